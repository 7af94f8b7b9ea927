// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears from the extended window: each operator tells the running result,
// "=" the running result and the whole equation line; a refused command, or one whose division
// failed, only its message; every keypad key, ",", "+/-", "C" and "CE" what the input box then
// holds; "Очистить", "MS", "MR" and "MC" what they did.

#include <string>
#include <vector>

#include "tests/extended/cool_fixture.h"
#include "tests/support/told_once.h"
#include "toolkit/text_limit.h"

namespace {

using Heard = std::vector<std::string>;
using AnnouncedTest = CoolTest;

TEST_F(AnnouncedTest, EachOperatorAndEqualsTellTheirResults) {
  ChooseBases(10, 2);
  Press("12+5*3=");
  EXPECT_EQ(desktop.Announced(),
            (Heard{"Исходное число: 1", "Исходное число: 12", "Текущий результат: 1100",
                   "Исходное число: 5", "Текущий результат: 10001", "Исходное число: 3",
                   "Текущий результат: 110011. Строка уравнения: (12[10]+5[10])*3[10]=110011[2]"}));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(AnnouncedTest, EveryOperatorTellsTheRunningResult) {
  ChooseBases(10, 10);
  Press("7+2-1*3/");
  Heard results;
  for (const std::string& said : desktop.Announced()) {
    if (!said.starts_with("Исходное число")) results.push_back(said);
  }
  EXPECT_EQ(results, (Heard{"Текущий результат: 7", "Текущий результат: 9", "Текущий результат: 8",
                            "Текущий результат: 24"}));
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

// The key keeps the focus and Orca says only "пробел" of a key pressed with Space, so each key
// tells what the input box holds, also when it changed nothing.
TEST_F(AnnouncedTest, EveryKeypadAndEditingKeyTellsTheInputBox) {
  const PressRow rows[] = {
      {"the 0 key on 0", "0", "0", "0"},
      {"a digit on 0", "0", "7", "7"},
      {"a letter digit", "12", "F", "12F"},
      {"a second comma", "1,5", ",", "1,5"},
      {"the sign put in front", "5", "~", "-5"},
      {"the sign taken away", "-5", "~", "5"},
      {"C on one character", "5", "<", "пусто"},
      {"C on an empty box", "", "<", "пусто"},
      {"CE", "123", "_", "пусто"},
  };
  ChooseBases(16, 10);
  for (const PressRow& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Text3.SetText(row.before);
    Press(row.keys);
    EXPECT_EQ(desktop.Announced().back(), std::string("Исходное число: ") + row.after);
  }
}

// Each is heard once, in the words of what it did; a recall from an emptied memory as "пусто".
TEST_F(AnnouncedTest, TheClearAndTheMemoryKeysTellWhatTheyDid) {
  ChooseBases(10, 16);
  Press("31+0=");
  ExpectEachToldOnce(desktop,
                     {
                         {"MS", cool.Command8, "В памяти: 1F"},
                         {"MR", cool.Command26, "Введено из памяти: 1F"},
                         {"MC", cool.Command25, "Память очищена"},
                         {"MR of an emptied memory", cool.Command26, "Введено из памяти: пусто"},
                         {"Очистить", cool.Command7, "Очищено"},
                         {"MS of no running result", cool.Command8, "В памяти: пусто"},
                     });
}

// A recall that failed or was refused is told by its message alone.
TEST_F(AnnouncedTest, ARecallThatKeepsTheInputBoxTellsOnlyItsMessage) {
  ChooseBases(10, 16);
  const std::size_t before = desktop.Announced().size();
  desktop.PutUnreadableOnClipboard();
  cool.Command26.UserClick();
  desktop.PutOnClipboard(std::string(Toolkit::kMostBoxCharacters + 1, '1'));
  cool.Command26.UserClick();
  EXPECT_EQ(desktop.Messages().size(), 2u);
  EXPECT_EQ(desktop.Announced().size(), before);
}

TEST_F(AnnouncedTest, AKeyOnAFullInputBoxTellsItsLength) {
  ChooseBases(16, 10);
  cool.Text3.SetText(std::string(Toolkit::kMostBoxCharacters, '1'));
  for (const char* key : {"7", "0", ","}) {
    SCOPED_TRACE(key);
    Press(key);
    EXPECT_EQ(desktop.Announced().back(),
              "Исходное число: 65536 символов, начало 1111111111, конец 1111111111");
  }
}

}  // namespace
