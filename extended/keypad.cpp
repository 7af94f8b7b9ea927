// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "extended/cool.h"
#include "input/announcements.h"
#include "input/base_check.h"
#include "input/base_lists.h"
#include "input/box_limits.h"
#include "input/clean_up.h"
#include "input/key_filter.h"

Toolkit::Button& Cool::DigitKey(int value) {
  const std::array<Toolkit::Button*, 16> keys = {&Command18, &Command3,  &Command10, &Command11,
                                                 &Command12, &Command13, &Command14, &Command15,
                                                 &Command16, &Command17, &Command19, &Command20,
                                                 &Command21, &Command22, &Command23, &Command24};
  return *keys.at(static_cast<std::size_t>(value));
}

void Cool::DisableKeypad() {
  for (int value : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11, 12, 13, 14, 15}) {
    DigitKey(value).SetEnabled(false);
  }
  Command29.SetEnabled(false);
  Command30.SetEnabled(false);
}

void Cool::EnableKeypadFor(int base) {
  Command30.SetEnabled(true);
  Command29.SetEnabled(true);
  for (int value : {1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}) {
    DigitKey(value).SetEnabled(true);
  }
  // The keypad can never enter a digit that the input base does not have.
  for (int value = base; value < 16; ++value) DigitKey(value).SetEnabled(false);
}

void Cool::Form_Load() { DisableKeypad(); }

void Cool::Text3_KeyDown(Toolkit::KeyCode key) {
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
  AnnounceInput();
}

// A digit is taken when its whole step, the digit appended and then the clean-up, leaves the box
// within its limit: a leading zero that the clean-up drops makes room for it. The step is worked
// out on a box of its own, so that a refused digit leaves the input box as it was.
void Cool::DigitKey_Click(char digit) {
  Toolkit::TextBox step;
  step.SetText(Text3.Text() + digit);
  step.SetSelStart(Text3.SelStart());
  Functions::NormalizeOperand(step);
  if (Functions::FitsNumberBox(step.Text())) {
    Text3.SetText(step.Text());
    Text3.SetSelStart(step.SelStart());
  }
  AnnounceInput();
}

void Cool::AnnounceInput() { desktop_.Announce(Announcements::Results(window_, {&Text3})); }
