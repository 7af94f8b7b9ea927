// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/key_filter.h"

#include <algorithm>
#include <string>

#include "engine/number_rules.h"
#include "engine/utf8_characters.h"
#include "input/base_lists.h"
#include "input/box_limits.h"
#include "input/caret_write.h"
#include "input/clean_up.h"
#include "input/messages.h"
#include "input/refused_key.h"
#include "input/sign.h"

namespace Functions {
namespace {

namespace Key = Toolkit::Key;

// The digit that a digit, keypad-digit or letter key A-F stands for; -1 for any other key.
int DigitOfKey(KeyCode key) {
  if (Key::Digit(0) <= key && key <= Key::Digit(9)) return key - Key::Digit(0);
  if (Key::KeypadDigit(0) <= key && key <= Key::KeypadDigit(9)) return key - Key::KeypadDigit(0);
  if (Key::Letter('A') <= key && key <= Key::Letter('F')) return key - Key::Letter('A') + 10;
  return -1;
}

// The 1-based character position of the first comma, 0 when there is none.
std::size_t CommaPosition(const std::string& text) {
  const std::size_t at = text.find(',');
  if (at == std::string::npos) return 0;
  return Utf8::CharacterCount(std::string_view(text).substr(0, at)) + 1;
}

// A full box refuses every key that would add a character.
bool FindsNoRoom(const Toolkit::TextBox& box, KeyCode key) {
  return key != Key::Backspace && key != Key::Delete && IsFull(box);
}

// A key is judged once the clean-up before it has run, since its character goes in after that:
// a leading zero that the clean-up drops makes room for it, and the clean-up's zero before a
// comma may take the last room.
void RefuseKeyWithoutRoom(Toolkit::TextBox& box, KeyCode key) {
  if (FindsNoRoom(box, key)) box.SetLocked(true);
}

// The filter steps that both windows share: ask for a base, note the comma, let the key through
// or swallow it, and append the one comma by program. False when no base is chosen.
bool FilterKey(Toolkit::Desktop& desktop, const NumberBox& number, KeyCode key,
               bool keypadMinusCounts) {
  Toolkit::TextBox& box = number.box;
  const int listIndex = number.baseList.ListIndex();
  if (listIndex == -1) {
    box.SetLocked(true);
    desktop.MessageBox(Messages::kChooseBaseBeforeTyping);
    return false;
  }
  number.commaLabel.SetCaption(std::to_string(CommaPosition(box.Text())));
  if (!IsNumberKey(key, listIndex, keypadMinusCounts)) {
    box.SetLocked(true);
    return true;
  }
  box.SetLocked(false);
  // The box gets the digit the key stands for, whatever character the layout, Shift or Caps
  // Lock make of it.
  if (const int digit = DigitOfKey(key); digit >= 0) {
    box.SetKeyCharacter(std::string(1, DigitCharacter(digit)));
  }
  if (key != Key::Comma) return true;
  // The comma key never types its own character: the one comma always goes at the end, unless
  // the box is full.
  box.SetLocked(true);
  if (number.commaLabel.Caption() == "0" && !IsFull(box)) {
    number.commaLabel.SetCaption("1");
    WriteWithCaretAtEnd(box, box.Text() + ",");
  }
  return true;
}

}  // namespace

bool IsNumberKey(KeyCode key, int listIndex, bool keypadMinusCounts) {
  const int k = key;
  const int base = BaseLists::BaseAt(listIndex);
  // Above base 10 the digit-key range runs past 9 over codes that belong to no key, while the
  // keypad stops at its 9.
  const bool digitKey = Key::Digit(0) <= k && k < Key::Digit(0) + base;
  const bool keypadDigit = Key::KeypadDigit(0) <= k && k < Key::KeypadDigit(0) + std::min(base, 10);
  const bool letterKey = base > 10 && Key::Letter('A') <= k && k < Key::Letter('A') + base - 10;
  return digitKey || keypadDigit || letterKey || k == Key::Comma || k == Key::Minus ||
         k == Key::Delete || k == Key::Backspace || (keypadMinusCounts && k == Key::KeypadMinus);
}

void SimpleBoxKeyDown(Toolkit::Desktop& desktop, const NumberBox& number, KeyCode key) {
  const BeforeKey before = Before(number.box);
  if (!FilterKey(desktop, number, key, false)) return;
  StripLeadingZeros(number.box, key);
  NormalizeInput(number.box);
  RefuseKeyWithoutRoom(number.box, key);
  TellRefusedKey(desktop, number.box, key, before);
}

void OperandBoxKeyDown(Toolkit::Desktop& desktop, const NumberBox& number, KeyCode key) {
  const BeforeKey before = Before(number.box);
  if (!FilterKey(desktop, number, key, true)) return;
  StripLeadingZerosAfterSign(number.box, key);
  if (key == Key::Minus || key == Key::KeypadMinus) {
    ToggleSign(number.box);
    // The typed minus itself never reaches the box.
    number.box.SetLocked(true);
  }
  NormalizeOperand(number.box);
  RefuseKeyWithoutRoom(number.box, key);
  TellRefusedKey(desktop, number.box, key, before);
}

}  // namespace Functions
