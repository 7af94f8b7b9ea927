// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad: which digit keys an input base enables, what each key appends, and typing into
// the input box.

#include "input/messages.h"
#include "tests/extended/cool_fixture.h"
#include "toolkit/key_codes.h"

namespace {

namespace Key = Toolkit::Key;

using KeypadTest = CoolTest;

// Expects the digit keys below the base and the comma and sign keys enabled, the others not.
void ExpectKeypadFor(Cool& cool, int base) {
  for (int value = 0; value < 16; ++value) {
    EXPECT_EQ(DigitKeyOf(cool.Window(), value).Enabled(), value < base)
        << "digit " << value << " in base " << base;
  }
  EXPECT_TRUE(cool.Command29.Enabled()) << "base " << base;
  EXPECT_TRUE(cool.Command30.Enabled()) << "base " << base;
}

TEST_F(KeypadTest, EveryAcceptedBaseEnablesExactlyItsDigits) {
  // Up and down again, so that a key enabled for a larger base is disabled for a smaller one.
  for (int base : {2, 16, 10, 3, 11, 15, 12, 8}) {
    cool.Combo3.UserChoose(BaseLists::IndexOf(base));
    ExpectKeypadFor(cool, base);
    EXPECT_EQ(cool.lab.Caption(), std::to_string(BaseLists::IndexOf(base)));
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(KeypadTest, ResultBaseEnablesNothing) {
  cool.Combo4.UserChoose(14);
  for (int value = 0; value < 16; ++value) EXPECT_FALSE(DigitKeyOf(cool.Window(), value).Enabled());
}

TEST_F(KeypadTest, RefusedBaseLeavesTheKeypadOfTheLastAcceptedBase) {
  cool.Combo3.UserChoose(14);
  Press("1F");
  cool.Combo3.UserChoose(8);

  EXPECT_EQ(desktop.TakeMessages(), std::vector{Shown(Messages::kWrongBase)});
  EXPECT_EQ(cool.Combo3.ListIndex(), 14);
  EXPECT_EQ(cool.lab.Caption(), "14");
  EXPECT_EQ(cool.Text3.Text(), "1F");
  ExpectKeypadFor(cool, 16);
}

// Recalled text fits neither the chosen base nor the restored one: the restore is refused too,
// and the keypad stays as the last accepted base set it.
TEST_F(KeypadTest, RecalledTextRefusedTwiceKeepsTheLastKeypad) {
  cool.Combo3.UserChoose(8);
  desktop.PutOnClipboard("1F");
  cool.Command26.UserClick();
  cool.Combo3.UserChoose(10);

  EXPECT_EQ(desktop.TakeMessages(),
            (std::vector{Shown(Messages::kWrongBase), Shown(Messages::kWrongBase)}));
  EXPECT_EQ(cool.Combo3.ListIndex(), 8);
  ExpectKeypadFor(cool, 10);
}

// After "Очистить" the list shows no base, yet lab still names the last accepted one: a refused
// choice goes back there, and the nested check enables the keypad of that base.
TEST_F(KeypadTest, RefusedChoiceAfterClearRestoresTheKeypadOfTheLastAcceptedBase) {
  cool.Combo3.UserChoose(14);
  cool.Command7.UserClick();
  desktop.PutOnClipboard("9");
  cool.Command26.UserClick();
  cool.Combo3.UserChoose(6);

  EXPECT_EQ(desktop.TakeMessages(), std::vector{Shown(Messages::kWrongBase)});
  EXPECT_EQ(cool.Combo3.ListIndex(), 14);
  ExpectKeypadFor(cool, 16);
}

// With no base accepted yet the list falls back to base 2, which the recalled text does not fit
// either: the message comes twice and no choice has enabled the keypad.
TEST_F(KeypadTest, RefusedChoiceBeforeAnyAcceptedBaseLeavesTheKeypadDisabled) {
  desktop.PutOnClipboard("5");
  cool.Command26.UserClick();
  cool.Combo3.UserChoose(2);

  EXPECT_EQ(desktop.TakeMessages(),
            (std::vector{Shown(Messages::kWrongBase), Shown(Messages::kWrongBase)}));
  EXPECT_EQ(cool.Combo3.ListIndex(), 0);
  EXPECT_EQ(cool.lab.Caption(), "0");
  for (int value = 0; value < 16; ++value) EXPECT_FALSE(DigitKeyOf(cool.Window(), value).Enabled());
  EXPECT_FALSE(cool.Command29.Enabled());
  EXPECT_FALSE(cool.Command30.Enabled());
}

TEST_F(KeypadTest, DigitKeysAppendAndCleanTheInputBox) {
  const PressRow rows[] = {
      {"zero on the start zero stays a single zero", "0", "0", "0"},
      {"a digit replaces the start zero", "0", "7", "7"},
      {"zero then a digit leaves the digit", "0", "07", "7"},
      {"zero after a digit is appended", "5", "0", "50"},
      {"zero on an empty box gives a zero", "", "0", "0"},
      {"a letter on an empty box", "", "B", "B"},
      {"a digit replaces the zero behind the sign", "-0", "5", "-5"},
      {"a digit after a lone comma gets its zero", ",", "5", "0,5"},
      {"zeros behind the comma stay", "0,", "00", "0,00"},
      {"the sign and a comma get a zero between", "-,", "5", "-0,5"},
  };
  cool.Combo3.UserChoose(14);
  for (const PressRow& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Text3.SetText(row.before);
    Press(row.keys);
    EXPECT_EQ(cool.Text3.Text(), row.after);
  }
}

TEST_F(KeypadTest, TypingAsksForABaseFirst) {
  TypeKey(cool.Text3, Key::Digit(5), "5");
  EXPECT_EQ(desktop.TakeMessages(), std::vector{Shown(Messages::kChooseBaseBeforeTyping)});
  EXPECT_EQ(cool.Text3.Text(), "0");
}

TEST_F(KeypadTest, TypingFollowsTheBaseAndTogglesTheSign) {
  cool.Combo3.UserChoose(8);
  TypeKeys(cool.Text3, "12");
  EXPECT_EQ(cool.Text3.Text(), "12");
  TypeKeys(cool.Text3, "-");
  EXPECT_EQ(cool.Text3.Text(), "-12");
  TypeKey(cool.Text3, Key::KeypadMinus, "-");
  EXPECT_EQ(cool.Text3.Text(), "12");
  TypeKeys(cool.Text3, ",5,A");  // a second comma and a letter beyond base 10 are swallowed
  EXPECT_EQ(cool.Text3.Text(), "12,5");
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
