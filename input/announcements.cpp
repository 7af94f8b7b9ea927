// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/announcements.h"

#include "engine/utf8_characters.h"

using Functions::Utf8::ByteOffsetOfCharacter;
using Functions::Utf8::CharacterCount;

namespace Announcements {
namespace {

// "символ" after a count: 1, 21, 101 символ; 2 to 4, 22 символа; 5 to 20, 25 символов.
std::string Characters(std::size_t count) {
  const std::size_t lastTwo = count % 100;
  const std::size_t last = count % 10;
  const char* noun = "символов";
  // A remainder of 11 to 14 keeps the default noun whatever the last digit: 111 leaves 11 and
  // stays "символов", while 121 leaves 21 and becomes "символ".
  if (lastTwo < 11 || lastTwo > 14) {
    if (last == 1) noun = "символ";
    if (last >= 2 && last <= 4) noun = "символа";
  }
  return std::to_string(count) + " " + noun;
}

// The name a screen reader knows a box by, without a closing colon, which the announcement writes
// itself.
std::string_view NameOf(const Toolkit::Form& window, const Toolkit::TextBox& box) {
  for (const Toolkit::ControlRow& row : window.Controls()) {
    // Boxes are matched by address, so an equal text or name does not count.
    if (row.control != &box) continue;
    std::string_view name = Toolkit::ScreenReaderName(row);
    if (name.ends_with(':')) name.remove_suffix(1);
    return name;
  }
  return {};
}

}  // namespace

std::string Told(std::string_view text) {
  if (text.empty()) return "пусто";
  const std::size_t count = CharacterCount(text);
  if (count <= kLongestSpoken) return std::string(text);
  const std::size_t firstEnd = ByteOffsetOfCharacter(text, kEndCharacters);
  const std::size_t lastStart = ByteOffsetOfCharacter(text, count - kEndCharacters);
  return Characters(count) + ", начало " + std::string(text.substr(0, firstEnd)) + ", конец " +
         std::string(text.substr(lastStart));
}

std::string RefusedKey(std::string_view typed) {
  // A blank would be heard as nothing.
  return "Символ не принят: " + (typed == " " ? std::string("пробел") : std::string(typed));
}

std::string Stored(std::string_view text) { return "В памяти: " + Told(text); }

std::string Recalled(std::string_view text) { return "Введено из памяти: " + Told(text); }

std::string Results(const Toolkit::Form& window,
                    std::initializer_list<const Toolkit::TextBox*> boxes) {
  std::string told;
  for (const Toolkit::TextBox* box : boxes) {
    // After the first box the string holds at least ": ", so even a nameless, empty box is
    // followed by the separator.
    if (!told.empty()) told += ". ";
    told += std::string(NameOf(window, *box)) + ": " + Told(box->Text());
  }
  return told;
}

}  // namespace Announcements
