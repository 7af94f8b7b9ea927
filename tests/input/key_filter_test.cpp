#include <gtest/gtest.h>

#include "input/input.h"
#include "input/messages.h"
#include "tests/input/box_fixture.h"

namespace {

using Functions::IsNumberKey;

struct KeyRow {
  const char* name;
  int base;
  Toolkit::KeyCode key;
  bool accepted;
};

TEST(IsNumberKey, AcceptsTheKeysOfTheBaseOnly) {
  const KeyRow rows[] = {
      {"base 2 takes 0", 2, 48, true},
      {"base 2 takes 1", 2, 49, true},
      {"base 2 refuses the key 2", 2, 50, false},
      {"the code below the digit keys", 16, 47, false},
      {"base 2 takes keypad 0", 2, 96, true},
      {"base 2 takes keypad 1", 2, 97, true},
      {"base 2 refuses keypad 2", 2, 98, false},
      {"the code below the keypad digits", 16, 95, false},
      {"base 8 takes 7", 8, 55, true},
      {"base 8 refuses 8", 8, 56, false},
      {"base 8 takes keypad 7", 8, 103, true},
      {"base 8 refuses keypad 8", 8, 104, false},
      {"base 9 refuses keypad 9", 9, 105, false},
      {"base 10 takes 9", 10, 57, true},
      {"base 10 takes keypad 9", 10, 105, true},
      {"base 10 refuses the keypad's multiply", 10, 106, false},
      {"base 10 refuses code 58, which is no key", 10, 58, false},
      {"base 10 refuses A", 10, 65, false},
      {"base 11 counts code 58, which is no key", 11, 58, true},
      {"base 11 refuses code 59", 11, 59, false},
      {"base 11 takes A", 11, 65, true},
      {"base 11 refuses B", 11, 66, false},
      {"base 12 takes every keypad digit", 12, 105, true},
      {"base 16 counts codes up to 63", 16, 63, true},
      {"base 16 refuses code 64", 16, 64, false},
      {"base 16 takes F", 16, 70, true},
      {"base 16 refuses G", 16, 71, false},
      {"the keypad stops at 9 in base 16", 16, 106, false},
      {"the comma key in base 2", 2, 188, true},
      {"the minus key in base 2", 2, 189, true},
      {"Delete in base 2", 2, 46, true},
      {"Backspace in base 2", 2, 8, true},
      {"the period key", 16, 190, false},
      {"the keypad decimal point", 16, 110, false},
      {"the keypad plus", 16, 107, false},
      {"the left arrow", 16, 37, false},
      {"Home", 16, 36, false},
      {"Shift", 16, 16, false},
      {"a negative code", 16, -1, false},
  };
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsNumberKey(row.key, row.base - 2, false), row.accepted);
    // The keypad minus is the only key that the extended window counts differently.
    EXPECT_EQ(IsNumberKey(row.key, row.base - 2, true), row.accepted);
  }
}

TEST(IsNumberKey, KeypadMinusCountsOnlyForTheOperandBox) {
  EXPECT_FALSE(IsNumberKey(109, 8, false));
  EXPECT_TRUE(IsNumberKey(109, 8, true));
}

class SimpleBoxKeys : public ::testing::Test {
 protected:
  NumberBoxFixture f{BoxKind::Simple};
};

TEST_F(SimpleBoxKeys, NoBaseLocksTheBoxAndAsksForOneAtEveryKey) {
  TypeKey(f.box, 49, "1");
  TypeKey(f.box, 37);  // an arrow key, which would change nothing
  EXPECT_EQ(f.box.Text(), "0");
  EXPECT_TRUE(f.box.Locked());
  EXPECT_EQ(f.comma.Caption(), "0");
  const ShownMessage ask = Shown(Messages::kChooseBaseBeforeTyping);
  EXPECT_EQ(f.desktop.Messages(), (std::vector<ShownMessage>{ask, ask}));
  EXPECT_EQ(ask, (ShownMessage{"Перед началом работы выберите систему счисления!", "Ошибка", 1}));

  f.Choose(2);
  TypeKey(f.box, 49, "1");
  EXPECT_FALSE(f.box.Locked());
  EXPECT_EQ(f.box.Text(), "1");
  EXPECT_EQ(f.desktop.Messages().size(), 2u);
}

TEST_F(SimpleBoxKeys, RefusedKeysLeaveTheTextButStillCleanIt) {
  f.Choose(2);
  TypeKeys(f.box, "101");
  TypeKey(f.box, 50, "2");
  TypeKey(f.box, 98, "2");
  TypeKey(f.box, 190, ".");
  TypeKey(f.box, 110, ",");
  TypeKey(f.box, 109, "-");
  EXPECT_EQ(f.box.Text(), "101");
  EXPECT_TRUE(f.box.Locked());

  f.Set("0", 1);
  TypeKey(f.box, 37);
  EXPECT_EQ(f.box.Text(), "");
  EXPECT_TRUE(f.desktop.Messages().empty());
}

TEST_F(SimpleBoxKeys, DigitsReplaceTheStartingZero) {
  f.Choose(16);
  TypeKeys(f.box, "0F0");
  EXPECT_EQ(f.box.Text(), "F0");
  TypeKey(f.box, 8);
  EXPECT_EQ(f.box.Text(), "F");
}

TEST_F(SimpleBoxKeys, TheCommaKeyAppendsOneCommaAtTheEnd) {
  f.Choose(10);
  f.Set("12", 1);
  TypeKey(f.box, 188, ",");
  EXPECT_EQ(f.box.Text(), "12,");
  EXPECT_EQ(f.box.SelStart(), 3u);
  EXPECT_EQ(f.comma.Caption(), "1");
  EXPECT_TRUE(f.box.Locked());

  TypeKey(f.box, 53, "5");
  TypeKey(f.box, 188, ",");
  EXPECT_EQ(f.box.Text(), "12,5");
  EXPECT_EQ(f.comma.Caption(), "3");

  f.Set("1,2", 0);
  TypeKey(f.box, 188, ",");
  EXPECT_EQ(f.box.Text(), "1,2");
  EXPECT_EQ(f.box.SelStart(), 0u);
}

TEST_F(SimpleBoxKeys, TheCommaKeepsTheZeroInFrontOfIt) {
  f.Choose(10);
  TypeKey(f.box, 188, ",");
  EXPECT_EQ(f.box.Text(), "0,");
  TypeKey(f.box, 53, "5");
  EXPECT_EQ(f.box.Text(), "0,5");

  f.Set("", 0);
  TypeKey(f.box, 188, ",");
  EXPECT_EQ(f.box.Text(), "0,");
  EXPECT_EQ(f.box.SelStart(), 2u);
}

TEST_F(SimpleBoxKeys, TheCommaLabelCountsCharactersNotBytes) {
  f.Choose(10);
  f.Set("Жё1,5", 5);  // recalled text, not typed
  TypeKey(f.box, 37);
  EXPECT_EQ(f.comma.Caption(), "4");
  f.Set("15", 2);
  TypeKey(f.box, 37);
  EXPECT_EQ(f.comma.Caption(), "0");
}

TEST_F(SimpleBoxKeys, TheMinusIsTypedLikeAnyCharacter) {
  f.Choose(10);
  f.Set("12", 2);
  TypeKey(f.box, 189, "-");
  EXPECT_EQ(f.box.Text(), "12-");
  f.Set("12", 1);
  TypeKey(f.box, 189, "-");
  TypeKey(f.box, 189, "-");
  EXPECT_EQ(f.box.Text(), "1--2");
  // Zeros behind a leading minus stay in this box.
  f.Set("-0", 2);
  TypeKey(f.box, 53, "5");
  EXPECT_EQ(f.box.Text(), "-05");
}

TEST_F(SimpleBoxKeys, AZeroLeftInFrontOfDigitsGoesAtTheNextKey) {
  f.Choose(10);
  TypeKeys(f.box, ",5");
  EXPECT_EQ(f.box.Text(), "0,5");
  f.box.SetSelStart(2);
  TypeKey(f.box, 8);  // Backspace deletes the comma
  EXPECT_EQ(f.box.Text(), "05");
  TypeKey(f.box, 39);
  EXPECT_EQ(f.box.Text(), "5");
}

class OperandBoxKeys : public ::testing::Test {
 protected:
  NumberBoxFixture f{BoxKind::Operand};
};

TEST_F(OperandBoxKeys, EitherMinusTogglesALeadingSign) {
  f.Choose(10);
  f.Set("5", 0);
  TypeKey(f.box, 189, "-");
  EXPECT_EQ(f.box.Text(), "-5");
  EXPECT_EQ(f.box.SelStart(), 2u);
  EXPECT_TRUE(f.box.Locked());
  TypeKey(f.box, 109, "-");
  EXPECT_EQ(f.box.Text(), "5");
  f.Set("0,5", 3);
  TypeKey(f.box, 109, "-");
  EXPECT_EQ(f.box.Text(), "-0,5");
}

TEST_F(OperandBoxKeys, TheSignOnALoneZeroLeavesTheSignAlone) {
  f.Choose(10);
  TypeKey(f.box, 189, "-");
  EXPECT_EQ(f.box.Text(), "-");
  TypeKey(f.box, 53, "5");
  EXPECT_EQ(f.box.Text(), "-5");
}

TEST_F(OperandBoxKeys, ZerosBehindTheSignGo) {
  f.Choose(10);
  f.Set("-0", 2);
  TypeKey(f.box, 55, "7");
  EXPECT_EQ(f.box.Text(), "-7");
  TypeKey(f.box, 188, ",");
  EXPECT_EQ(f.box.Text(), "-7,");
  f.Set("-", 1);
  TypeKey(f.box, 188, ",");
  EXPECT_EQ(f.box.Text(), "-0,");
}

TEST_F(OperandBoxKeys, NoBaseAsksForOne) {
  TypeKey(f.box, 189, "-");
  EXPECT_EQ(f.box.Text(), "0");
  EXPECT_EQ(f.desktop.Messages(),
            (std::vector<ShownMessage>{Shown(Messages::kChooseBaseBeforeTyping)}));
}

}  // namespace
