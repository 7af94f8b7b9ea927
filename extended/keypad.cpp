// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "extended/cool.h"
#include "input/base_lists.h"
#include "input/input.h"

Toolkit::Button& Cool::DigitKey(int value) {
  const std::array<Toolkit::Button*, 16> keys = {&Command18, &Command3,  &Command10, &Command11,
                                                 &Command12, &Command13, &Command14, &Command15,
                                                 &Command16, &Command17, &Command19, &Command20,
                                                 &Command21, &Command22, &Command23, &Command24};
  return *keys.at(static_cast<std::size_t>(value));
}

void Cool::DisableKeypad() {
  for (Toolkit::Button* key :
       {&Command3, &Command10, &Command11, &Command12, &Command13, &Command14, &Command15,
        &Command16, &Command17, &Command18, &Command19, &Command20, &Command21, &Command22,
        &Command23, &Command24, &Command29, &Command30}) {
    key->SetEnabled(false);
  }
}

void Cool::EnableKeypadFor(int base) {
  for (Toolkit::Button* key :
       {&Command30, &Command29, &Command3, &Command18, &Command24, &Command23, &Command22,
        &Command21, &Command20, &Command19, &Command17, &Command16, &Command15, &Command14,
        &Command13, &Command12, &Command11, &Command10}) {
    key->SetEnabled(true);
  }
  // The keypad can never enter a digit that the input base does not have.
  for (int value = base; value < 16; ++value) DigitKey(value).SetEnabled(false);
}

void Cool::Form_Load() { DisableKeypad(); }

void Cool::Text3_KeyDown(Toolkit::KeyCode key, int /*shift*/) {
  Functions::OperandBoxKeyDown(desktop_, {Text3, Combo3, test}, key);
}

void Cool::Combo3_Click() {
  // An accepted choice has already been recorded in lab; a refused one has been set back, and
  // the nested Click of that restore has enabled the keypad for the restored base.
  if (!Functions::CheckBaseChoice(desktop_, Combo3, Text3, lab)) return;
  EnableKeypadFor(BaseLists::BaseAt(Combo3.ListIndex()));
}

// The "0" key cleans before it appends, so a single zero can be entered. A digit that would make
// the input box longer than it may be is refused without a word, as a refused key is.
void Cool::Command18_Click() {
  Functions::NormalizeOperand(Text3);
  if (!Functions::IsFull(Text3)) Text3.SetText(Text3.Text() + "0");
}

void Cool::DigitKey_Click(char digit) {
  if (Functions::IsFull(Text3)) return;
  Text3.SetText(Text3.Text() + digit);
  Functions::NormalizeOperand(Text3);
}
