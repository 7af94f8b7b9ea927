// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "input/messages.h"
#include "tests/simple/radixel_fixture.h"
#include "toolkit/key_codes.h"

namespace {

namespace Key = Toolkit::Key;

// Runs whole conversions on the simple window: bases are chosen in Combo1 and Combo2, a number is
// typed into Text1, Command1 is clicked and Text2 is read. Messages land in the desktop double
// instead of on the screen. TakeMessages empties that record, so an expectation built on it sees
// only what came after the previous take.
class Conversion : public RadixelFixture, public ::testing::Test {};

// Octal 17 is 1*8 + 7 = 15, binary 1111, and the fraction 4/8 is binary 0,1, which the result pads
// with zeros to twelve places.
TEST_F(Conversion, TheRoadOfATypicalRequest) {
  Choose(window.Combo1, 8);
  Type(window.Text1, "17,4");
  EXPECT_EQ(window.Text1.Text(), "17,4");
  Choose(window.Combo2, 2);
  window.Command1.UserClick();
  EXPECT_EQ(window.Text2.Text(), "1111,100000000000");
  // Again, with the same result and the number left as it was.
  window.Command1.UserClick();
  EXPECT_EQ(window.Text2.Text(), "1111,100000000000");
  EXPECT_EQ(window.Text1.Text(), "17,4");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(Conversion, AsksForBothBasesAndChangesNothing) {
  const std::vector<ShownMessage> ask{Shown(Messages::kChooseBase)};
  EXPECT_EQ(ask.front(), (ShownMessage{"Выберите систему счисления", "Ошибка", 0}));
  window.Command1.UserClick();
  EXPECT_EQ(desktop.TakeMessages(), ask);
  Choose(window.Combo2, 16);
  window.Command1.UserClick();
  EXPECT_EQ(desktop.TakeMessages(), ask);

  Choose(window.Combo1, 10);
  Type(window.Text1, "255");
  window.Command1.UserClick();
  EXPECT_EQ(window.Text2.Text(), "FF");
  // With the caption back in place of a base the click asks again, and the earlier "FF" stays.
  window.Combo2.SetText(BaseLists::kTargetCaption);
  window.Command1.UserClick();
  EXPECT_EQ(desktop.TakeMessages(), ask);
  EXPECT_EQ(window.Text2.Text(), "FF");
}

// Equal bases are no short cut to a copy: "0,50" comes back with twelve fraction digits.
TEST_F(Conversion, TheSameBaseGivesTheEngineWriting) {
  Choose(window.Combo1, 10);
  Choose(window.Combo2, 10);
  Type(window.Text1, "0,50");
  window.Command1.UserClick();
  EXPECT_EQ(window.Text2.Text(), "0,500000000000");
}

// An engine failure shows its message and leaves the result as it was.
TEST_F(Conversion, EngineFailuresShowTheirMessageAndKeepTheResult) {
  struct Row {
    const char* name;
    int source;
    int target;
    const char* keys;
    const Toolkit::Message& message;
  };
  // Hexadecimal 80000000 is 8*16^7 = 2147483648, the same value as in the last row and one above
  // the largest signed 32-bit integer.
  const Row rows[] = {
      {"an empty box in base 10", 10, 2, "", Messages::kInvalidNumber},
      {"a minus alone in base 10", 10, 2, "-", Messages::kInvalidNumber},
      {"a digit beyond the readable range", 16, 2, "80000000", Messages::kOutOfRange},
      {"a value beyond the writable range", 10, 2, "2147483648", Messages::kOutOfRange},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    window.Command3.UserClick();
    Choose(window.Combo1, row.source);
    Choose(window.Combo2, row.target);
    Type(window.Text1, "1");
    // Converting "1" first gives Text2 a result that the failing click could disturb.
    window.Command1.UserClick();
    const std::string before = window.Text2.Text();
    window.Text1.SetText("0");
    Type(window.Text1, row.keys);
    // A row without keys would leave the valid "0" in the box, so Backspace takes it out.
    if (std::string_view(row.keys).empty()) TypeKey(window.Text1, Key::Backspace);
    const std::string typed = window.Text1.Text();
    window.Command1.UserClick();
    EXPECT_EQ(desktop.TakeMessages(), (std::vector<ShownMessage>{Shown(row.message)}));
    EXPECT_EQ(window.Text2.Text(), before);
    EXPECT_EQ(window.Text1.Text(), typed);
    EXPECT_FALSE(desktop.Ended());
  }
  // The rows compare against the message constants themselves; the literals here pin the wording
  // and the style.
  EXPECT_EQ(Shown(Messages::kOutOfRange),
            (ShownMessage{"Число выходит за пределы допустимого диапазона!", "Ошибка", 48}));
  EXPECT_EQ(Shown(Messages::kInvalidNumber),
            (ShownMessage{"Введено некорректное число!", "Ошибка", 48}));
}

}  // namespace
