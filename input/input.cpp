// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/input.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/number_rules.h"
#include "engine/utf8.h"
#include "input/base_lists.h"
#include "input/messages.h"
#include "input/refused_key.h"
#include "toolkit/text_limit.h"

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

// '0', ',' and '-' are one byte each and no byte of a longer character equals them, so the
// clean-up may look at bytes while its positions stay those of characters.

// The end of the zeros that the clean-up removes from `from` on: each zero goes unless a comma
// stands right behind it.
std::size_t EndOfRemovableZeros(const std::string& text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && text[end] == '0' && !(end + 1 < text.size() && text[end + 1] == ','))
    ++end;
  return end;
}

bool StartsWithSign(const std::string& text) { return !text.empty() && text.front() == '-'; }

// One write per clean-up: the new text, then the caret at its end.
void Write(Toolkit::TextBox& box, std::string text) {
  const std::size_t length = Utf8::CharacterCount(text);
  box.SetText(std::move(text));
  box.SetSelStart(length);
}

// Removes the zeros that stand at `from` and, when `commaGetsZero`, puts a zero before a comma
// that then stands there, unless the box is full: that zero would make it longer than it may be.
// A text with nothing to clean is not written, so its caret stays.
void CleanFrom(Toolkit::TextBox& box, std::size_t from, bool commaGetsZero) {
  const std::string& text = box.Text();
  if (text.size() <= from) return;
  const std::size_t end = EndOfRemovableZeros(text, from);
  const bool addZero = commaGetsZero && end < text.size() && text[end] == ',' && !IsFull(box);
  if (end == from && !addZero) return;
  std::string cleaned;
  cleaned.reserve(text.size() - (end - from) + 1);
  cleaned.append(text, 0, from);
  if (addZero) cleaned += '0';
  cleaned.append(text, end);
  Write(box, std::move(cleaned));
}

// The 1-based character position of the first comma, 0 when there is none.
std::size_t CommaPosition(const std::string& text) {
  const std::size_t at = text.find(',');
  if (at == std::string::npos) return 0;
  return Utf8::CharacterCount(std::string_view(text).substr(0, at)) + 1;
}

bool AtMostCharacters(std::string_view text, std::size_t most) {
  // A character takes one to four bytes, so most texts are decided by their size alone.
  if (text.size() <= most) return true;
  if (text.size() > 4 * most) return false;
  return Utf8::CharacterCount(text) <= most;
}

// A full box refuses every key that would add a character.
bool FindsNoRoom(const Toolkit::TextBox& box, KeyCode key) {
  return key != Key::Backspace && key != Key::Delete && IsFull(box);
}

// The clean-up before the key may have filled the box with its zero: then the key finds no room.
void RefuseKeyWithoutRoom(Toolkit::TextBox& box, KeyCode key) {
  if (FindsNoRoom(box, key)) box.SetLocked(true);
}

int IndexFromCaption(const std::string& caption) {
  int index = 0;
  std::from_chars(caption.data(), caption.data() + caption.size(), index);
  return index;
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
  if (!IsNumberKey(key, listIndex, keypadMinusCounts) || FindsNoRoom(box, key)) {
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
  // The comma key never types its own character: the one comma always goes at the end.
  box.SetLocked(true);
  if (number.commaLabel.Caption() == "0") {
    number.commaLabel.SetCaption("1");
    Write(box, box.Text() + ",");
  }
  return true;
}

// The sign key of the extended window's box puts a leading "-" or takes it away; a full box
// takes no sign.
void ToggleSign(Toolkit::TextBox& box) {
  const std::string& text = box.Text();
  if (StartsWithSign(text)) {
    Write(box, text.substr(1));
  } else if (!IsFull(box)) {
    Write(box, "-" + text);
  }
  box.SetLocked(true);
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
  if (key == Key::Minus || key == Key::KeypadMinus) ToggleSign(number.box);
  NormalizeOperand(number.box);
  RefuseKeyWithoutRoom(number.box, key);
  TellRefusedKey(desktop, number.box, key, before);
}

void StripLeadingZeros(Toolkit::TextBox& box, KeyCode key) {
  if (key != Key::Comma) CleanFrom(box, 0, false);
}

void StripLeadingZerosAfterSign(Toolkit::TextBox& box, KeyCode key) {
  if (key != Key::Comma) CleanFrom(box, StartsWithSign(box.Text()) ? 1 : 0, false);
}

void NormalizeInput(Toolkit::TextBox& box) { CleanFrom(box, 0, true); }

void NormalizeOperand(Toolkit::TextBox& operand) {
  CleanFrom(operand, StartsWithSign(operand.Text()) ? 1 : 0, true);
}

bool FitsNumberBox(std::string_view text) {
  return AtMostCharacters(text, Toolkit::kMostBoxCharacters);
}

bool IsFull(const Toolkit::TextBox& box) {
  const std::string& text = box.Text();
  return text.size() >= Toolkit::kMostBoxCharacters &&
         Utf8::CharacterCount(text) >= Toolkit::kMostBoxCharacters;
}

bool FitsEquationLine(std::string_view text) {
  return AtMostCharacters(text, Toolkit::kMostLineCharacters);
}

std::string VisibleText(std::string_view text, std::size_t most) {
  std::string visible;
  visible.reserve(most < text.size() / 4 ? 4 * (most + 1) : text.size());
  std::size_t characters = 0;
  for (std::size_t offset = 0; offset < text.size() && characters <= most;) {
    const std::size_t length = Utf8::CharacterLength(text, offset);
    // A byte that is no UTF-8 reads as U+FFFD and shows as that character, so it stays.
    if (!Utf8::IsControlOrFormat(Utf8::CharacterAt(text, offset))) {
      visible.append(text, offset, length);
      ++characters;
    }
    offset += length;
  }
  return visible;
}

void RecallInto(Toolkit::Desktop& desktop, Toolkit::TextBox& box, std::string_view recalled) {
  // Past the box's limit the rest of a huge clipboard text need not be read: it is refused anyway.
  std::string visible = VisibleText(recalled, Toolkit::kMostBoxCharacters);
  if (!FitsNumberBox(visible)) {
    desktop.MessageBox(Messages::kOutOfRange);
    return;
  }
  box.SetText(std::move(visible));
}

void PasteIntoNumberBox(Toolkit::Desktop& desktop, Toolkit::TextBox& box,
                        const Toolkit::Paste& paste) {
  const std::string& text = box.Text();
  const std::size_t to = std::min(paste.to, Utf8::CharacterCount(text));
  const std::size_t from = std::min(paste.from, to);
  const std::size_t fromByte = Utf8::ByteOffsetOfCharacter(text, from);
  const std::size_t toByte = Utf8::ByteOffsetOfCharacter(text, to);
  const std::string pasted = VisibleText(paste.text, Toolkit::kMostBoxCharacters);
  std::string pastedIn;
  pastedIn.reserve(text.size() - (toByte - fromByte) + pasted.size());
  pastedIn.append(text, 0, fromByte).append(pasted).append(text, toByte);
  if (!FitsNumberBox(pastedIn)) {
    if (!paste.dropped) desktop.MessageBox(Messages::kOutOfRange);
    return;
  }
  box.SetText(std::move(pastedIn));
  box.SetSelStart(from + Utf8::CharacterCount(pasted));
}

bool FitsBase(std::string_view text, int base) {
  // Only the ASCII digits and letters A-F and a-f have a value above 0, so the bytes of a longer
  // character, all 0x80 or more, never make a base unfit.
  return std::all_of(text.begin(), text.end(), [base](char byte) {
    return DigitValue(static_cast<unsigned char>(byte)) < base;
  });
}

bool CheckBaseChoice(Toolkit::Desktop& desktop, Toolkit::ComboBox& list,
                     const Toolkit::TextBox& box, Toolkit::Label& acceptedIndex) {
  const int chosen = list.ListIndex();
  if (FitsBase(box.Text(), BaseLists::BaseAt(chosen))) {
    acceptedIndex.SetCaption(std::to_string(chosen));
    return true;
  }
  desktop.MessageBox(Messages::kWrongBase);
  // Setting the list back raises its Click again, which checks the restored base, nested.
  const int accepted = IndexFromCaption(acceptedIndex.Caption());
  if (list.ListIndex() != accepted) list.SetListIndex(accepted);
  return false;
}

}  // namespace Functions
