// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Number text is UTF-8 and every count and position of the number rules is in characters.
// A byte that does not start a valid sequence counts as one character of its own. Nothing here
// throws, which keeps the loops over a long text free of the exception handling of each call.

#include <cstddef>
#include <string_view>

namespace Functions::Utf8 {

// Byte length of the character that starts at byte `offset` (1 for an invalid byte).
std::size_t CharacterLength(std::string_view text, std::size_t offset) noexcept;

// The character at byte `offset`; an invalid byte gives U+FFFD.
char32_t CharacterAt(std::string_view text, std::size_t offset) noexcept;

// Number of characters in the text.
std::size_t CharacterCount(std::string_view text) noexcept;

// Whether the character is a Unicode control or format character (general category Cc or Cf):
// NUL, line breaks, tab, soft hyphen, zero-width spaces and joiners, direction marks, word
// joiner, byte-order mark and the like, which a text box does not show as a character.
bool IsControlOrFormat(char32_t character) noexcept;

// Byte offset where the character with the given 0-based index starts (text.size() past the end).
std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t characterIndex) noexcept;

}  // namespace Functions::Utf8
