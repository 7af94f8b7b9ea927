// SPDX-License-Identifier: GPL-3.0-or-later
// A key that types a character and that a number box refuses is told to screen readers with
// that character; a key that acts, a key that types nothing (an editing or moving key, a chord
// with Ctrl) and a key pressed before a base is chosen, which has its message, are not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/input/box_fixture.h"
#include "toolkit/text_limit.h"

namespace {

namespace Key = Toolkit::Key;
using Heard = std::vector<std::string>;

struct Row {
  const char* name;
  BoxKind kind;
  int base;
  std::string before;
  Toolkit::KeyCode key;
  const char* typed;  // what the keyboard types for the key; empty for none
  Heard heard;
};

const std::string kFull(Toolkit::kMostBoxCharacters, '1');

TEST(RefusedKey, IsToldWithTheCharacterItTypes) {
  const Row rows[] = {
      {"a digit the base lacks",
       BoxKind::Simple,
       2,
       "1",
       Key::Digit(2),
       "2",
       {"Символ не принят: 2"}},
      {"the same on the clean-up's zero",
       BoxKind::Operand,
       2,
       "0",
       Key::Digit(2),
       "2",
       {"Символ не принят: 2"}},
      {"a letter", BoxKind::Simple, 16, "1", Key::Letter('G'), "g", {"Символ не принят: g"}},
      {"a letter of a Russian layout",
       BoxKind::Simple,
       10,
       "1",
       Key::Letter('A'),
       "ф",
       {"Символ не принят: ф"}},
      {"a sign", BoxKind::Simple, 10, "1", Key::Equals, "+", {"Символ не принят: +"}},
      {"the keypad's point",
       BoxKind::Operand,
       10,
       "1",
       Key::KeypadDecimal,
       ".",
       {"Символ не принят: ."}},
      {"a space", BoxKind::Simple, 10, "1", Key::Space, " ", {"Символ не принят: пробел"}},
      {"a second comma", BoxKind::Simple, 10, "1,5", Key::Comma, ",", {"Символ не принят: ,"}},
      {"a digit on a full box",
       BoxKind::Simple,
       10,
       kFull,
       Key::Digit(1),
       "1",
       {"Символ не принят: 1"}},
      {"a minus on a full box",
       BoxKind::Simple,
       10,
       kFull,
       Key::Minus,
       "-",
       {"Символ не принят: -"}},
      {"the sign on a full box",
       BoxKind::Operand,
       10,
       kFull,
       Key::Minus,
       "-",
       {"Символ не принят: -"}},
      // Not told:
      {"an accepted digit", BoxKind::Simple, 10, "1", Key::Digit(2), "2", {}},
      {"the first comma", BoxKind::Operand, 10, "1", Key::Comma, ",", {}},
      {"the sign put in front", BoxKind::Operand, 10, "1", Key::Minus, "-", {}},
      {"the sign taken from a full box",
       BoxKind::Operand,
       10,
       "-" + kFull.substr(1),
       Key::Minus,
       "-",
       {}},
      {"a minus typed", BoxKind::Simple, 10, "1", Key::Minus, "-", {}},
      {"a chord with Ctrl", BoxKind::Simple, 10, "1", Key::Letter('C'), "", {}},
      {"a moving key", BoxKind::Simple, 10, "1", Key::Left, "", {}},
      {"Backspace on a full box", BoxKind::Simple, 10, kFull, Key::Backspace, "", {}},
      {"no base chosen", BoxKind::Simple, 0, "1", Key::Letter('G'), "g", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NumberBoxFixture number(row.kind);
    if (row.base != 0) number.Choose(row.base);
    number.Set(row.before, row.before.size());
    TypeKey(number.box, row.key, row.typed);
    EXPECT_EQ(number.desktop.Announced(), row.heard);
    EXPECT_EQ(number.desktop.Messages().size(), row.base == 0 ? 1u : 0u);
  }
}

// The key's character is told only for its own key-down.
TEST(RefusedKey, TheCharacterIsForgottenAfterItsKeyDown) {
  NumberBoxFixture number(BoxKind::Simple);
  number.Choose(10);
  number.box.UserTypes("g");
  number.box.UserKeyDown(Key::Letter('G'));
  number.box.UserKeyDown(Key::Letter('G'));
  EXPECT_EQ(number.desktop.Announced(), Heard{"Символ не принят: g"});
}

}  // namespace
