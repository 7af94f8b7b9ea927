// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/extended/cool_fixture.h"

#include <stdexcept>

using Toolkit::ControlKind;

// Finds the key by its exact tooltip, so tests need not know which control name carries which
// digit. The kind is checked before the cast, which is valid only for a button. A missing key
// throws, so the returned reference always names a real control.
Toolkit::Button& DigitKeyOf(const Toolkit::Form& window, int value) {
  const std::string tooltip = "Цифра " + std::to_string(value);
  for (const Toolkit::ControlRow& entry : window.Controls()) {
    if (entry.kind == ControlKind::Button && entry.tooltip == tooltip) {
      return static_cast<Toolkit::Button&>(*entry.control);
    }
  }
  throw std::logic_error("no digit key for " + tooltip);
}

CoolTest::CoolTest() {
  app.Start();
  app.SwitchToExtended();
}

void CoolTest::ChooseBases(int inputBase, int resultBase) {
  cool.Combo3.UserChoose(BaseLists::IndexOf(inputBase));
  cool.Combo4.UserChoose(BaseLists::IndexOf(resultBase));
}

namespace {

// Only capital letters count as digits, so 'F' gives 15 while 'f' gives -1, which sends Press on
// to its command keys.
int DigitValueOf(char key) {
  if (key >= '0' && key <= '9') return key - '0';
  if (key >= 'A' && key <= 'F') return key - 'A' + 10;
  return -1;
}

}  // namespace

// Digits are tried first and the rest go through the switch. An unknown character throws, so a
// mistyped key sequence cannot pass as a shorter one.
void CoolTest::Press(std::string_view keys) {
  for (char key : keys) {
    if (const int value = DigitValueOf(key); value >= 0) {
      DigitKeyOf(cool.Window(), value).UserClick();
      continue;
    }
    switch (key) {
      case ',':
        cool.Command29.UserClick();
        break;
      case '~':
        cool.Command30.UserClick();
        break;
      case '<':
        cool.Command27.UserClick();
        break;
      case '_':
        cool.Command28.UserClick();
        break;
      case '+':
        cool.Command4.UserClick();
        break;
      case '-':
        cool.Command2.UserClick();
        break;
      case '*':
        cool.Command6.UserClick();
        break;
      case '/':
        cool.Command5.UserClick();
        break;
      case '=':
        cool.Command1.UserClick();
        break;
      default:
        throw std::logic_error(std::string("no button for ") + key);
    }
  }
}

// One enabled control among these is enough for false, so false does not mean that the window is
// fully usable.
bool CoolTest::Finished() const {
  for (int value = 0; value < 16; ++value) {
    if (DigitKeyOf(cool.Window(), value).Enabled()) return false;
  }
  for (const Toolkit::Control* control :
       Controls{&cool.Command2, &cool.Command4, &cool.Command5, &cool.Command6, &cool.Command29,
                &cool.Command30, &cool.Combo3, &cool.Combo4}) {
    if (control->Enabled()) return false;
  }
  return true;
}
