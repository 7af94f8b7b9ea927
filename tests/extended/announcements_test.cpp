// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears from the extended window: each operator tells the running result,
// "=" the running result and the whole equation line; a refused command, or one whose division
// failed, only its message; the keypad, the editing keys and the clear tell nothing.

#include <string>
#include <vector>

#include "tests/extended/cool_fixture.h"

namespace {

using Heard = std::vector<std::string>;
using AnnouncedTest = CoolTest;

TEST_F(AnnouncedTest, EachOperatorAndEqualsTellTheirResults) {
  ChooseBases(10, 2);
  Press("12+5*3=");
  EXPECT_EQ(desktop.Announced(),
            (Heard{"Текущий результат: 1100", "Текущий результат: 10001",
                   "Текущий результат: 110011. Строка уравнения: (12[10]+5[10])*3[10]=110011[2]"}));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(AnnouncedTest, EveryOperatorTellsTheRunningResult) {
  ChooseBases(10, 10);
  Press("7+2-1*3/");
  EXPECT_EQ(desktop.Announced(), (Heard{"Текущий результат: 7", "Текущий результат: 9",
                                        "Текущий результат: 8", "Текущий результат: 24"}));
}

TEST_F(AnnouncedTest, ALongEquationLineIsToldByItsLengthAndItsEnds) {
  ChooseBases(10, 10);
  std::string keys;
  for (int i = 0; i < 40; ++i) keys += "1+";
  Press(keys + "1=");
  // Forty times 1[10]+, then 1[10]=41[10]: 252 characters.
  EXPECT_EQ(desktop.Announced().back(),
            "Текущий результат: 41. Строка уравнения: 252 символа, начало 1[10]+1[10, конец "
            "10]=41[10]");
}

TEST_F(AnnouncedTest, ARefusedCommandOrAFailedDivisionTellsOnlyItsMessage) {
  struct Row {
    const char* name;
    bool bases;
    const char* keys;  // before the command
    const char* command;
  };
  const Row rows[] = {
      {"operator without a base", false, "5", "+"},
      {"equals without a base", false, "5", "="},
      {"equals after equals", true, "5=", "="},
      {"division by zero, then an operator", true, "12/0", "+"},
      {"division by zero, then equals", true, "12/0", "="},
      {"a lone comma evaluated", true, "_,", "+"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Command7.UserClick();
    if (row.bases) ChooseBases(10, 10);
    Press(row.keys);
    desktop.TakeMessages();
    const std::size_t heard = desktop.Announced().size();
    Press(row.command);
    EXPECT_EQ(desktop.TakeMessages().size(), 1u);
    EXPECT_EQ(desktop.Announced().size(), heard);
  }
}

TEST_F(AnnouncedTest, KeysThatWriteNoResultTellNothing) {
  ChooseBases(16, 10);
  // Every digit, ",", "+/-", "C", "CE", then the clear.
  Press("0123456789ABCDEF,~<_");
  cool.Command7.UserClick();
  EXPECT_TRUE(desktop.Announced().empty());
}

}  // namespace
