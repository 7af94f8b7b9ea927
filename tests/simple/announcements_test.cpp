// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears from the simple window: each command that writes a result
// announces the result box by its name with the new result; a refused command only its message;
// the clears and the memory what they did.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/simple/radixel_fixture.h"
#include "tests/support/told_once.h"

namespace {

using Heard = std::vector<std::string>;

class Announced : public RadixelFixture, public ::testing::Test {};

TEST_F(Announced, TheConversionTellsItsResult) {
  Choose(window.Combo1, 10);
  Type(window.Text1, "5");
  Choose(window.Combo2, 2);
  window.Command1.UserClick();
  // Text1 still holds 5 in base 10, so the second conversion starts from the same number. Its
  // result is also 5, and the list of announcements keeps both, in the order of the clicks.
  Choose(window.Combo2, 16);
  window.Command1.UserClick();
  EXPECT_EQ(desktop.Announced(), (Heard{"Полученный в результате перевода результат: 101",
                                        "Полученный в результате перевода результат: 5"}));
}

TEST_F(Announced, EachArithmeticCommandTellsItsResult) {
  const std::string named = "Результат в заданной системе счисления: ";
  // 30 and 15, the results written in base 2.
  Operands("1E", 16, "17", 8, 2);
  ExpectEachToldOnce(desktop, {
                                  {"sum", window.Command4, named + "101101"},
                                  {"difference", window.Command2, named + "1111"},
                                  {"product", window.Command6, named + "111000010"},
                                  {"quotient", window.Command5, named + "10"},
                              });
}

TEST_F(Announced, TheClearsAndTheMemoryTellWhatTheyDid) {
  Operands("1E", 16, "1", 10, 16);
  window.Command4.UserClick();
  Choose(window.Combo1, 10);
  Choose(window.Combo2, 2);
  Type(window.Text1, "5");
  window.Command1.UserClick();
  ExpectEachToldOnce(desktop,
                     {
                         {"MS of the sum", window.Command8, "В памяти: 1F"},
                         {"MR", window.Command11, "Введено из памяти: 1F"},
                         {"MS of the conversion", window.Command10, "В памяти: 101"},
                         {"Очистить of the conversion", window.Command3, "Очищено"},
                         {"Очистить of the arithmetic", window.Command7, "Очищено"},
                         {"MS of a cleared result", window.Command8, "В памяти: пусто"},
                         {"MR of an empty memory", window.Command11, "Введено из памяти: пусто"},
                     });
}

TEST_F(Announced, ARefusedCommandTellsOnlyItsMessage) {
  struct Row {
    const char* name;
    void (*prepare)(Radixel&);
    decltype(&Radixel::Command1) command;
  };
  const Row rows[] = {
      {"conversion without a base", [](Radixel&) {}, &Radixel::Command1},
      {"sum without a base", [](Radixel&) {}, &Radixel::Command4},
      {"conversion of an empty number",
       [](Radixel& w) {
         Choose(w.Combo1, 10);
         Choose(w.Combo2, 2);
         w.Text1.SetText("");
       },
       &Radixel::Command1},
      {"division by zero",
       [](Radixel& w) {
         Choose(w.Combo3, 10);
         Choose(w.Combo4, 10);
         Choose(w.Combo5, 10);
         Type(w.Text3, "5");
       },
       &Radixel::Command5},
      {"product beyond the writable range",
       [](Radixel& w) {
         Choose(w.Combo3, 10);
         Choose(w.Combo4, 10);
         Choose(w.Combo5, 10);
         Type(w.Text3, "65536");
         Type(w.Text5, "65536");
       },
       &Radixel::Command6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DesktopDouble desktop;
    ModesDouble modes;
    Radixel fresh(desktop, modes);
    fresh.Window().Show();
    row.prepare(fresh);
    (fresh.*row.command).UserClick();
    EXPECT_EQ(desktop.Messages().size(), 1u);
    EXPECT_TRUE(desktop.Announced().empty());
  }
}

}  // namespace
