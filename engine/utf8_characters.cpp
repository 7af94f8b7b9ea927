// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/utf8_characters.h"

namespace Functions::Utf8 {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The valid range of the second byte depends on the lead byte (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool SecondByteFits(unsigned char lead, unsigned char second) {
  if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
  if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
  if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
  if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
  return IsContinuation(second);
}

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The characters of the categories Cc and Cf, as ranges of code points (Unicode 15).
struct Range {
  char32_t first;
  char32_t last;
};
constexpr Range kControlOrFormat[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

}  // namespace

bool IsControlOrFormat(char32_t character) noexcept {
  for (const Range& range : kControlOrFormat) {
    if (character < range.first) return false;
    if (character <= range.last) return true;
  }
  return false;
}

std::size_t CharacterLength(std::string_view text, std::size_t offset) noexcept {
  const auto lead = static_cast<unsigned char>(text[offset]);
  const std::size_t length = SequenceLength(lead);
  if (length <= 1 || offset + length > text.size()) return 1;
  if (!SecondByteFits(lead, static_cast<unsigned char>(text[offset + 1]))) return 1;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[offset + i]))) return 1;
  }
  return length;
}

char32_t CharacterAt(std::string_view text, std::size_t offset) noexcept {
  const auto lead = static_cast<unsigned char>(text[offset]);
  const std::size_t length = CharacterLength(text, offset);
  if (length == 1) return lead < 0x80 ? char32_t{lead} : char32_t{0xFFFD};
  const unsigned char leadBits = length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07;
  char32_t code = lead & leadBits;
  for (std::size_t i = 1; i < length; ++i) {
    code = (code << 6) | (static_cast<unsigned char>(text[offset + i]) & 0x3F);
  }
  return code;
}

std::size_t CharacterCount(std::string_view text) noexcept {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); offset += CharacterLength(text, offset)) {
    ++count;
  }
  return count;
}

std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t characterIndex) noexcept {
  std::size_t offset = 0;
  for (std::size_t i = 0; i < characterIndex && offset < text.size(); ++i) {
    offset += CharacterLength(text, offset);
  }
  return offset;
}

}  // namespace Functions::Utf8
