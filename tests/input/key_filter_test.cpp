// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/key_filter.h"
#include "input/messages.h"
#include "tests/input/box_fixture.h"

namespace {

using Functions::IsNumberKey;
namespace Key = Toolkit::Key;

// Checks which keys a number box accepts and what they do to its text. IsNumberKey is asked
// directly with a key and a list index; the other tests send keys through NumberBoxFixture, whose
// key-down handler runs before the character arrives. That handler cleans the text, updates the
// comma label and locks the box when the character must not land. The simple box treats the minus
// as a plain character, while the operand box toggles a leading sign with it.
struct KeyRow {
  const char* name;
  int base;
  Toolkit::KeyCode key;
  bool accepted;
};

TEST(IsNumberKey, AcceptsTheKeysOfTheBaseOnly) {
  // The base counts key codes upward from the 0 key, so base 11 reaches one code past the 9 key
  // and base 16 six, besides the letters from A on. Keypad digits are counted on their own and end
  // at 9.
  const KeyRow rows[] = {
      {"base 2 takes 0", 2, Key::Digit(0), true},
      {"base 2 takes 1", 2, Key::Digit(1), true},
      {"base 2 refuses the key 2", 2, Key::Digit(2), false},
      {"the code below the digit keys", 16, Key::Digit(0) - 1, false},
      {"base 2 takes keypad 0", 2, Key::KeypadDigit(0), true},
      {"base 2 takes keypad 1", 2, Key::KeypadDigit(1), true},
      {"base 2 refuses keypad 2", 2, Key::KeypadDigit(2), false},
      {"the code below the keypad digits", 16, Key::KeypadDigit(0) - 1, false},
      {"base 8 takes 7", 8, Key::Digit(7), true},
      {"base 8 refuses 8", 8, Key::Digit(8), false},
      {"base 8 takes keypad 7", 8, Key::KeypadDigit(7), true},
      {"base 8 refuses keypad 8", 8, Key::KeypadDigit(8), false},
      {"base 9 refuses keypad 9", 9, Key::KeypadDigit(9), false},
      {"base 10 takes 9", 10, Key::Digit(9), true},
      {"base 10 takes keypad 9", 10, Key::KeypadDigit(9), true},
      {"base 10 refuses the keypad's multiply", 10, Key::KeypadMultiply, false},
      {"base 10 refuses the code after the 9 key, which is no key", 10, Key::Digit(9) + 1, false},
      {"base 10 refuses A", 10, Key::Letter('A'), false},
      {"base 11 counts the code after the 9 key, which is no key", 11, Key::Digit(9) + 1, true},
      {"base 11 refuses the second code after the 9 key", 11, Key::Digit(9) + 2, false},
      {"base 11 takes A", 11, Key::Letter('A'), true},
      {"base 11 refuses B", 11, Key::Letter('B'), false},
      {"base 12 takes every keypad digit", 12, Key::KeypadDigit(9), true},
      {"base 16 counts up to the sixth code after the 9 key", 16, Key::Digit(9) + 6, true},
      {"base 16 refuses the seventh code after the 9 key", 16, Key::Digit(9) + 7, false},
      {"base 16 takes F", 16, Key::Letter('F'), true},
      {"base 16 refuses G", 16, Key::Letter('G'), false},
      {"the keypad stops at 9 in base 16", 16, Key::KeypadDigit(9) + 1, false},
      {"the comma key in base 2", 2, Key::Comma, true},
      {"the minus key in base 2", 2, Key::Minus, true},
      {"Delete in base 2", 2, Key::Delete, true},
      {"Backspace in base 2", 2, Key::Backspace, true},
      {"the period key", 16, Key::Period, false},
      {"the keypad decimal point", 16, Key::KeypadDecimal, false},
      {"the keypad plus", 16, Key::KeypadPlus, false},
      {"the left arrow", 16, Key::Left, false},
      {"Home", 16, Key::Home, false},
      {"Shift", 16, Key::Shift, false},
      {"a negative code", 16, -1, false},
  };
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The filter takes the list index, not the base: base 16 goes in as 14.
    EXPECT_EQ(IsNumberKey(row.key, row.base - 2, false), row.accepted);
    // The keypad minus is the only key that the extended window counts differently.
    EXPECT_EQ(IsNumberKey(row.key, row.base - 2, true), row.accepted);
  }
}

TEST(IsNumberKey, KeypadMinusCountsOnlyForTheOperandBox) {
  // Index 8 is base 10.
  EXPECT_FALSE(IsNumberKey(Key::KeypadMinus, 8, false));
  EXPECT_TRUE(IsNumberKey(Key::KeypadMinus, 8, true));
}

class SimpleBoxKeys : public ::testing::Test {
 protected:
  NumberBoxFixture f{BoxKind::Simple};
};

TEST_F(SimpleBoxKeys, NoBaseLocksTheBoxAndAsksForOneAtEveryKey) {
  TypeKey(f.box, Key::Digit(1), "1");
  // The arrow asks for a base as well, which makes two messages for two keys.
  TypeKey(f.box, Key::Left);  // an arrow key, which would change nothing
  EXPECT_EQ(f.box.Text(), "0");
  EXPECT_TRUE(f.box.Locked());
  EXPECT_EQ(f.comma.Caption(), "0");
  const ShownMessage ask = Shown(Messages::kChooseBaseBeforeTyping);
  EXPECT_EQ(f.desktop.Messages(), (std::vector<ShownMessage>{ask, ask}));
  EXPECT_EQ(ask, (ShownMessage{"Перед началом работы выберите систему счисления!", "Ошибка", 1}));

  f.Choose(2);
  TypeKey(f.box, Key::Digit(1), "1");
  // Choosing a base does not have to unlock the box; the next accepted key does, before its
  // character is typed.
  EXPECT_FALSE(f.box.Locked());
  EXPECT_EQ(f.box.Text(), "1");
  EXPECT_EQ(f.desktop.Messages().size(), 2u);
}

TEST_F(SimpleBoxKeys, RefusedKeysLeaveTheTextButStillCleanIt) {
  f.Choose(2);
  TypeKeys(f.box, "101");
  TypeKey(f.box, Key::Digit(2), "2");
  TypeKey(f.box, Key::KeypadDigit(2), "2");
  TypeKey(f.box, Key::Period, ".");
  // The key decides, not its character: this one gives a comma and is still refused.
  TypeKey(f.box, Key::KeypadDecimal, ",");
  TypeKey(f.box, Key::KeypadMinus, "-");
  EXPECT_EQ(f.box.Text(), "101");
  EXPECT_TRUE(f.box.Locked());

  f.Set("0", 1);
  // The arrow is a refused key, yet its key-down still removes the lone zero and leaves the box
  // empty.
  TypeKey(f.box, Key::Left);
  EXPECT_EQ(f.box.Text(), "");
  EXPECT_TRUE(f.desktop.Messages().empty());
}

TEST_F(SimpleBoxKeys, DigitsReplaceTheStartingZero) {
  f.Choose(16);
  // Each key-down cleans what the key before it left: the typed 0 goes when F comes, while the
  // last 0 stands behind F and stays.
  TypeKeys(f.box, "0F0");
  EXPECT_EQ(f.box.Text(), "F0");
  TypeKey(f.box, Key::Backspace);
  EXPECT_EQ(f.box.Text(), "F");
}

TEST_F(SimpleBoxKeys, TheCommaKeyAppendsOneCommaAtTheEnd) {
  f.Choose(10);
  f.Set("12", 1);
  TypeKey(f.box, Key::Comma, ",");
  // The comma goes to the end although the caret stood between 1 and 2, and the caret follows it
  // to 3.
  EXPECT_EQ(f.box.Text(), "12,");
  EXPECT_EQ(f.box.SelStart(), 3u);
  // Right after the comma is appended the label holds 1 as a mere mark. The position, 3 in 12,5,
  // is written at the next key.
  EXPECT_EQ(f.comma.Caption(), "1");
  // The handler has put the comma in itself; the lock keeps the keyboard's own comma from adding a
  // second one.
  EXPECT_TRUE(f.box.Locked());

  TypeKey(f.box, Key::Digit(5), "5");
  TypeKey(f.box, Key::Comma, ",");
  EXPECT_EQ(f.box.Text(), "12,5");
  EXPECT_EQ(f.comma.Caption(), "3");

  f.Set("1,2", 0);
  TypeKey(f.box, Key::Comma, ",");
  EXPECT_EQ(f.box.Text(), "1,2");
  EXPECT_EQ(f.box.SelStart(), 0u);
}

TEST_F(SimpleBoxKeys, TheCommaKeepsTheZeroInFrontOfIt) {
  f.Choose(10);
  // The start zero survives because the zero loop skips the comma key; any digit key would have
  // removed it.
  TypeKey(f.box, Key::Comma, ",");
  EXPECT_EQ(f.box.Text(), "0,");
  TypeKey(f.box, Key::Digit(5), "5");
  EXPECT_EQ(f.box.Text(), "0,5");

  f.Set("", 0);
  TypeKey(f.box, Key::Comma, ",");
  EXPECT_EQ(f.box.Text(), "0,");
  EXPECT_EQ(f.box.SelStart(), 2u);
}

TEST_F(SimpleBoxKeys, TheCommaLabelCountsCharactersNotBytes) {
  f.Choose(10);
  f.Set("Жё1,5", 5);  // recalled text, not typed
  TypeKey(f.box, Key::Left);
  // The position counts from 1, so 0 is free to mean no comma. Counted in bytes, the comma would
  // stand at 6.
  EXPECT_EQ(f.comma.Caption(), "4");
  f.Set("15", 2);
  TypeKey(f.box, Key::Left);
  EXPECT_EQ(f.comma.Caption(), "0");
}

TEST_F(SimpleBoxKeys, TheMinusIsTypedLikeAnyCharacter) {
  f.Choose(10);
  f.Set("12", 2);
  TypeKey(f.box, Key::Minus, "-");
  EXPECT_EQ(f.box.Text(), "12-");
  f.Set("12", 1);
  TypeKey(f.box, Key::Minus, "-");
  TypeKey(f.box, Key::Minus, "-");
  // Both minuses go in at the caret, which moves from 1 to 2 after the first.
  EXPECT_EQ(f.box.Text(), "1--2");
  // Zeros behind a leading minus stay in this box.
  f.Set("-0", 2);
  TypeKey(f.box, Key::Digit(5), "5");
  EXPECT_EQ(f.box.Text(), "-05");
}

TEST_F(SimpleBoxKeys, AZeroLeftInFrontOfDigitsGoesAtTheNextKey) {
  f.Choose(10);
  TypeKeys(f.box, ",5");
  EXPECT_EQ(f.box.Text(), "0,5");
  f.box.SetSelStart(2);
  TypeKey(f.box, Key::Backspace);  // Backspace deletes the comma
  // The clean-up ran at key-down, when the text was still 0,5 and its zero belonged to the comma.
  // Only afterwards did Backspace make it 05.
  EXPECT_EQ(f.box.Text(), "05");
  TypeKey(f.box, Key::Right);
  // The arrow is refused but brings the next clean-up, which now finds a leading zero.
  EXPECT_EQ(f.box.Text(), "5");
}

class OperandBoxKeys : public ::testing::Test {
 protected:
  NumberBoxFixture f{BoxKind::Operand};
};

TEST_F(OperandBoxKeys, EitherMinusTogglesALeadingSign) {
  f.Choose(10);
  f.Set("5", 0);
  TypeKey(f.box, Key::Minus, "-");
  EXPECT_EQ(f.box.Text(), "-5");
  // The sign goes in front wherever the caret is, and the caret ends behind the text.
  EXPECT_EQ(f.box.SelStart(), 2u);
  // The lock keeps the minus character from being typed on top of the sign already set.
  EXPECT_TRUE(f.box.Locked());
  TypeKey(f.box, Key::KeypadMinus, "-");
  EXPECT_EQ(f.box.Text(), "5");
  // The zero before a comma is kept, so only the sign is added here.
  f.Set("0,5", 3);
  TypeKey(f.box, Key::KeypadMinus, "-");
  EXPECT_EQ(f.box.Text(), "-0,5");
}

TEST_F(OperandBoxKeys, TheSignOnALoneZeroLeavesTheSignAlone) {
  f.Choose(10);
  TypeKey(f.box, Key::Minus, "-");
  // The start zero is a leading zero and goes, so the digit typed next follows the sign directly.
  EXPECT_EQ(f.box.Text(), "-");
  TypeKey(f.box, Key::Digit(5), "5");
  EXPECT_EQ(f.box.Text(), "-5");
}

TEST_F(OperandBoxKeys, ZerosBehindTheSignGo) {
  f.Choose(10);
  f.Set("-0", 2);
  TypeKey(f.box, Key::Digit(7), "7");
  EXPECT_EQ(f.box.Text(), "-7");
  TypeKey(f.box, Key::Comma, ",");
  EXPECT_EQ(f.box.Text(), "-7,");
  f.Set("-", 1);
  // The comma behind a bare sign gets its zero, as it does in an empty simple box.
  TypeKey(f.box, Key::Comma, ",");
  EXPECT_EQ(f.box.Text(), "-0,");
}

TEST_F(OperandBoxKeys, NoBaseAsksForOne) {
  TypeKey(f.box, Key::Minus, "-");
  // Without a base the minus sets no sign, and the start zero is not cleaned away either.
  EXPECT_EQ(f.box.Text(), "0");
  EXPECT_EQ(f.desktop.Messages(),
            (std::vector<ShownMessage>{Shown(Messages::kChooseBaseBeforeTyping)}));
}

// An accepted digit or letter key gives the box the digit it stands for, whatever character the
// layout, Shift or AltGr make of it; the comma key still appends its comma.
TEST(TypedDigits, EveryNumberBoxGetsTheDigitOfTheKey) {
  // Key and character are given apart, so a row can pair a key with a character that its layout or
  // modifier produces.
  struct Press {
    Toolkit::KeyCode key;
    const char* character;  // what the keyboard gives
  };
  struct Row {
    const char* name;
    int base;
    std::vector<Press> presses;
    const char* text;
  };
  const Row rows[] = {
      {"letter keys without Shift", 16, {{Key::Letter('A'), "a"}, {Key::Letter('B'), "b"}}, "AB"},
      {"digit keys with Shift", 10, {{Key::Digit(1), "!"}, {Key::Digit(2), "@"}}, "12"},
      {"a Russian layout",
       16,
       {{Key::Letter('A'), "ф"}, {Key::Comma, "б"}, {Key::Digit(1), "1"}},
       "A,1"},
      {"Shift and 3 on a Russian layout", 10, {{Key::Digit(3), "№"}}, "3"},
      {"AltGr and a digit key", 10, {{Key::Digit(1), "¹"}}, "1"},
      {"keypad digits", 10, {{Key::KeypadDigit(0), "0"}, {Key::KeypadDigit(9), "9"}}, "9"},
  };
  for (const BoxKind kind : {BoxKind::Simple, BoxKind::Operand}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + (kind == BoxKind::Simple ? ", simple" : ", operand"));
      // A new fixture for every row brings back the start zero. In the keypad row that zero goes
      // at the first key and the typed 0 at the second, which leaves 9.
      NumberBoxFixture f{kind};
      f.Choose(row.base);
      // For the Russian layout the A key writes A instead of ф, and the comma key appends its
      // comma while б is dropped.
      for (const Press& press : row.presses) TypeKey(f.box, press.key, press.character);
      EXPECT_EQ(f.box.Text(), row.text);
    }
  }
}

}  // namespace
