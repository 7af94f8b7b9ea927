// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the switches between the windows and the end of the program, on the test double.

#include "app/application.h"

#include <gtest/gtest.h>

#include "tests/support/desktop_double.h"

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  // Runs after all members below are initialised, so each test begins with the program already
  // started.
  ApplicationTest() { application.Start(); }

  // The order of these members matters: application takes desktop, and the two references point at
  // windows inside application.
  DesktopDouble desktop;
  Application application{desktop};
  Radixel& simple = application.Simple();
  Cool& extended = application.Extended();
};

TEST_F(ApplicationTest, StartUpShowsOnlyTheSimpleWindowAndLeavesTheOtherUnloaded) {
  EXPECT_TRUE(simple.Window().Loaded());
  EXPECT_TRUE(simple.Window().Visible());
  EXPECT_FALSE(extended.Window().Loaded());
  EXPECT_FALSE(extended.Window().Visible());
  // Cool's Load disables the keypad; it has not run.
  EXPECT_TRUE(extended.Command3.Enabled());
  EXPECT_TRUE(extended.Command29.Enabled());
}

TEST_F(ApplicationTest, OnlyTheOtherModesItemSwitches) {
  // Neither item may load or show the other window; the item for the current mode is not a switch.
  simple.mnuSimple.UserClick();
  simple.help.UserClick();
  EXPECT_TRUE(simple.Window().Visible());
  EXPECT_FALSE(extended.Window().Loaded());

  simple.mnuShir.UserClick();
  EXPECT_FALSE(simple.Window().Visible());
  EXPECT_TRUE(extended.Window().Visible());

  extended.mnuWide.UserClick();
  extended.Help.UserClick();
  EXPECT_TRUE(extended.Window().Visible());
  EXPECT_FALSE(simple.Window().Visible());

  extended.mnuSimple.UserClick();
  EXPECT_TRUE(simple.Window().Visible());
  EXPECT_FALSE(extended.Window().Visible());
  // The whole round of clicks, the two help items included, must bring up no message box.
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(ApplicationTest, CoolLoadsOnceAtTheFirstSwitchAndBothWindowsKeepTheirState) {
  // In both lists the index is the base less 2, so 6 stands for base 8 and 14 for base 16.
  simple.Combo1.UserChoose(6);  // base 8
  TypeKeys(simple.Text1, "17");
  simple.mnuShir.UserClick();
  // Disabled keys are the trace that Load leaves. The steps after this turn keys on again, so a
  // second Load would show at the end of the test.
  EXPECT_FALSE(extended.Command3.Enabled());
  EXPECT_FALSE(extended.Command30.Enabled());

  extended.Combo3.UserChoose(14);  // base 16
  TypeKeys(extended.Text3, "A");
  extended.mnuSimple.UserClick();
  EXPECT_EQ(simple.Text1.Text(), "17");
  EXPECT_EQ(simple.Combo1.ListIndex(), 6);

  simple.mnuShir.UserClick();
  EXPECT_EQ(extended.Text3.Text(), "A");
  EXPECT_EQ(extended.Combo3.ListIndex(), 14);
  // A second Load would have disabled the keypad again.
  EXPECT_TRUE(extended.Command24.Enabled());
  EXPECT_TRUE(extended.Command30.Enabled());
}

TEST_F(ApplicationTest, ClosingOrZakrytInEitherWindowEndsTheProgram) {
  struct Row {
    const char* name;
    // A plain function pointer, so the lambdas in the rows capture nothing and get their program
    // as an argument.
    void (*end)(Application&);
  };
  const Row rows[] = {
      {"Закрыть in the simple window", [](Application& a) { a.Simple().Command9.UserClick(); }},
      {"closing the simple window", [](Application& a) { a.Simple().Window().UserClose(); }},
      {"Закрыть in the extended window",
       [](Application& a) {
         // The extended window is not loaded at start-up, so the row has to switch to it before it
         // can be used or closed.
         a.SwitchToExtended();
         a.Extended().Command9.UserClick();
       }},
      {"closing the extended window",
       [](Application& a) {
         a.SwitchToExtended();
         a.Extended().Window().UserClose();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs its own desktop and program: a shared desktop would already have ended after
    // the first row, and the later rows would prove nothing.
    DesktopDouble fresh;
    Application program(fresh);
    program.Start();
    row.end(program);
    EXPECT_TRUE(fresh.Ended());
  }
}

}  // namespace
