// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/clean_up.h"

#include <string>

#include "input/box_limits.h"
#include "input/caret_write.h"
#include "input/sign.h"

namespace Functions {
namespace {

namespace Key = Toolkit::Key;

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
  WriteWithCaretAtEnd(box, std::move(cleaned));
}

}  // namespace

void StripLeadingZeros(Toolkit::TextBox& box, Toolkit::KeyCode key) {
  if (key != Key::Comma) CleanFrom(box, 0, false);
}

void StripLeadingZerosAfterSign(Toolkit::TextBox& box, Toolkit::KeyCode key) {
  if (key != Key::Comma) CleanFrom(box, StartsWithSign(box.Text()) ? 1 : 0, false);
}

void NormalizeInput(Toolkit::TextBox& box) { CleanFrom(box, 0, true); }

void NormalizeOperand(Toolkit::TextBox& operand) {
  CleanFrom(operand, StartsWithSign(operand.Text()) ? 1 : 0, true);
}

}  // namespace Functions
