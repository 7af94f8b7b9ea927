// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/visible_text.h"

#include "engine/utf8_characters.h"

namespace Functions {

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

}  // namespace Functions
