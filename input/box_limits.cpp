// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/box_limits.h"

#include "engine/utf8_characters.h"
#include "toolkit/text_limit.h"

namespace Functions {
namespace {

bool AtMostCharacters(std::string_view text, std::size_t most) {
  // A character takes one to four bytes, so most texts are decided by their size alone.
  if (text.size() <= most) return true;
  if (text.size() > 4 * most) return false;
  return Utf8::CharacterCount(text) <= most;
}

}  // namespace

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

}  // namespace Functions
