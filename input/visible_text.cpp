// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/visible_text.h"

#include "engine/utf8_characters.h"

namespace Functions {
namespace {

constexpr std::string_view kReplacementCharacter = "\uFFFD";

bool IsInvalidByte(std::string_view text, std::size_t offset, std::size_t length) {
  return length == 1 && static_cast<unsigned char>(text[offset]) >= 0x80;
}

}  // namespace

std::string VisibleText(std::string_view text, std::size_t most) {
  std::string visible;
  visible.reserve(most < text.size() / 4 ? 4 * (most + 1) : text.size());
  std::size_t characters = 0;
  // The kept bytes go in a run at a time, not a character at a time: in the browser's build
  // every call that may throw is a trip out of the WebAssembly and back.
  std::size_t run = 0;
  std::size_t offset = 0;
  while (offset < text.size() && characters <= most) {
    const std::size_t length = Utf8::CharacterLength(text, offset);
    const bool shown = !Utf8::IsControlOrFormat(Utf8::CharacterAt(text, offset));
    // A byte that is no UTF-8 shows as U+FFFD and goes in as that character, so that it cannot
    // join the bytes around a dropped character into a character of their own.
    const bool invalid = shown && IsInvalidByte(text, offset, length);
    if (!shown || invalid) {
      visible.append(text.substr(run, offset - run));
      if (invalid) visible += kReplacementCharacter;
      run = offset + length;
    }
    if (shown) ++characters;
    offset += length;
  }
  visible.append(text.substr(run, offset - run));
  return visible;
}

}  // namespace Functions
