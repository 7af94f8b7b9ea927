// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/utf8_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
  const char* name;
  std::string text;
  std::vector<char32_t> characters;
};

// Every character of the text in order, as the number rules see them.
std::vector<char32_t> Characters(std::string_view text) {
  std::vector<char32_t> characters;
  for (std::size_t at = 0; at < text.size(); at += Functions::Utf8::CharacterLength(text, at)) {
    characters.push_back(Functions::Utf8::CharacterAt(text, at));
  }
  return characters;
}

TEST(Utf8, CharactersOfValidAndInvalidText) {
  constexpr char32_t kBad = U'\uFFFD';
  const std::vector<Row> rows = {
      {"empty", "", {}},
      {"ASCII", "1F,8", {U'1', U'F', U',', U'8'}},
      {"two-byte Cyrillic",
       "\xD0\x91"
       "1",
       {U'\u0411', U'1'}},
      {"three-byte full-width F", "\xEF\xBC\xA6", {U'\uFF26'}},
      {"four-byte emoji",
       "\xF0\x9F\x98\x80"
       "A",
       {U'\U0001F600', U'A'}},
      {"lone continuation byte",
       "\x80"
       "1",
       {kBad, U'1'}},
      {"byte that never starts a character", "\xFF", {kBad}},
      {"overlong two-byte form", "\xC0\xAF", {kBad, kBad}},
      {"overlong three-byte form", "\xE0\x80\xAF", {kBad, kBad, kBad}},
      {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"largest character", "\xF4\x8F\xBF\xBF", {U'\U0010FFFF'}},
      {"sequence cut by the end", "1\xE2\x82", {U'1', kBad, kBad}},
      {"sequence cut by an ASCII byte",
       "\xE2\x82"
       "1",
       {kBad, kBad, U'1'}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Characters(row.text), row.characters);
    EXPECT_EQ(Functions::Utf8::CharacterCount(row.text), row.characters.size());
  }
}

TEST(Utf8, ByteOffsetOfCharacter) {
  const std::string text =
      "1\xD0\x96\xF0\x9F\x98\x80\xFF"
      "F";
  const std::vector<std::size_t> offsets = {0, 1, 3, 7, 8, 9, 9};
  for (std::size_t index = 0; index < offsets.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Functions::Utf8::ByteOffsetOfCharacter(text, index), offsets[index]);
  }
}

}  // namespace
