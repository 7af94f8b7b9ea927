// The extended window as loaded: its first state, its keypad's place, and what a switch away and
// back keeps.

#include "tests/extended/cool_fixture.h"

namespace {

using WindowTest = CoolTest;

TEST_F(WindowTest, LoadLeavesTheKeypadDisabledAndEverythingElseAsDefined) {
  for (int value = 0; value < 16; ++value) {
    EXPECT_FALSE(DigitKeyOf(cool.Window(), value).Enabled()) << "digit " << value;
  }
  EXPECT_FALSE(cool.Command29.Enabled());
  EXPECT_FALSE(cool.Command30.Enabled());
  for (const Toolkit::Control* control :
       Controls{&cool.Command1, &cool.Command2, &cool.Command4, &cool.Command5, &cool.Command6,
                &cool.Command7, &cool.Command8, &cool.Command9, &cool.Command25, &cool.Command26,
                &cool.Command27, &cool.Command28, &cool.Combo3, &cool.Combo4}) {
    EXPECT_TRUE(control->Enabled());
  }
  EXPECT_EQ(cool.Text3.Text(), "0");
  EXPECT_TRUE(cool.Text3.Locked());
  EXPECT_FALSE(cool.Text4.Enabled());
  EXPECT_TRUE(cool.Ans.Locked());
  EXPECT_EQ(cool.Combo3.ListIndex(), -1);
  EXPECT_EQ(cool.Combo3.Text(), "Из СС");
  EXPECT_EQ(cool.Combo4.Text(), "В СС");
  EXPECT_EQ(cool.Combo3.Items().front(), "2");
  EXPECT_EQ(cool.Combo3.Items().back(), "16");
  EXPECT_EQ(cool.Combo4.Items(), cool.Combo3.Items());
  EXPECT_EQ(cool.lab.Caption(), "0");
  EXPECT_EQ(cool.test.Caption(), "0");
  EXPECT_FALSE(cool.SS.Visible());
  EXPECT_TRUE(desktop.Messages().empty());
}

// The keys of the frame and the six keys of the window over it make one keypad; in window
// coordinates its digits stand in four columns and four rows: C D E F, 8 9 A B, 4 5 6 7, 0 1 2 3.
TEST_F(WindowTest, KeypadFormsOneGridInWindowCoordinates) {
  const Toolkit::Form& window = cool.Window();
  auto windowPlace = [&](const Toolkit::Control& control) {
    for (const Toolkit::ControlSpec& spec : window.Controls()) {
      if (spec.control != &control) continue;
      Toolkit::Geometry place = spec.geometry;
      for (const Toolkit::ControlSpec& frame : window.Controls()) {
        if (frame.name == spec.frame) {
          place.left += frame.geometry.left;
          place.top += frame.geometry.top;
        }
      }
      return place;
    }
    ADD_FAILURE() << "control not in the table";
    return Toolkit::Geometry{};
  };
  for (int value = 0; value < 16; ++value) {
    const Toolkit::Geometry place = windowPlace(DigitKeyOf(window, value));
    EXPECT_EQ(place.left, 2760 + 600 * (value % 4)) << "digit " << value;
    EXPECT_EQ(place.top, 2280 + 480 * (3 - value / 4)) << "digit " << value;
  }
  EXPECT_EQ(windowPlace(cool.Command29).left, 2760);
  EXPECT_EQ(windowPlace(cool.Command29).top, 4200);
  EXPECT_EQ(windowPlace(cool.Command30).left, 3360);
  EXPECT_EQ(windowPlace(cool.Command30).top, 4200);
  // CE, C, MS, MC, MR, Очистить from top to bottom in one column.
  int top = 1800;
  for (const Toolkit::Control* key : Controls{&cool.Command28, &cool.Command27, &cool.Command8,
                                              &cool.Command25, &cool.Command26, &cool.Command7}) {
    EXPECT_EQ(windowPlace(*key).left, 5520);
    EXPECT_EQ(windowPlace(*key).top, top);
    top += 480;
  }
}

TEST_F(WindowTest, SwitchingAwayAndBackKeepsEveryControl) {
  ChooseBases(10, 2);
  Press("12+5");
  const std::vector<ControlState> before = StateOf(cool.Window());

  cool.mnuSimple.UserClick();
  EXPECT_FALSE(cool.Window().Visible());
  app.SwitchToExtended();

  EXPECT_EQ(StateOf(cool.Window()), before);
  EXPECT_EQ(cool.T.Caption(), "+");
}

TEST_F(WindowTest, ClosingOrCloseButtonEndsTheProgram) {
  cool.Command9.UserClick();
  EXPECT_TRUE(desktop.Ended());

  DesktopDouble otherDesktop;
  Application other(otherDesktop);
  other.Start();
  other.SwitchToExtended();
  other.Extended().Window().UserClose();
  EXPECT_TRUE(otherDesktop.Ended());
}

TEST_F(WindowTest, OwnModeAndHelpDoNothing) {
  const std::vector<ControlState> before = StateOf(cool.Window());
  cool.mnuWide.UserClick();
  cool.Help.UserClick();
  EXPECT_TRUE(cool.Window().Visible());
  EXPECT_EQ(StateOf(cool.Window()), before);
  EXPECT_FALSE(desktop.Ended());
}

}  // namespace
