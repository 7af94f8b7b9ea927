// SPDX-License-Identifier: GPL-3.0-or-later
// The extended window as loaded: its first state, its keypad's place, and what a switch away and
// back keeps.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/extended/cool_fixture.h"
#include "tests/support/control_rows.h"

namespace {

using WindowTest = CoolTest;

// Until an input base is accepted no digit is known to be valid, so the digit, comma and sign keys
// start disabled.
TEST_F(WindowTest, LoadLeavesTheKeypadDisabledAndEverythingElseAsDefined) {
  for (int value = 0; value < 16; ++value) {
    EXPECT_FALSE(DigitKeyOf(cool.Window(), value).Enabled()) << "digit " << value;
  }
  EXPECT_FALSE(cool.Command29.Enabled());
  EXPECT_FALSE(cool.Command30.Enabled());
  // These work without an input base; recall, for one, may fill the box before a base is chosen.
  for (const Toolkit::Control* control :
       Controls{&cool.Command1, &cool.Command2, &cool.Command4, &cool.Command5, &cool.Command6,
                &cool.Command7, &cool.Command8, &cool.Command9, &cool.Command25, &cool.Command26,
                &cool.Command27, &cool.Command28, &cool.Combo3, &cool.Combo4}) {
    EXPECT_TRUE(control->Enabled());
  }
  // The first digit key replaces this zero instead of following it: 7 gives "7", not "07".
  EXPECT_EQ(cool.Text3.Text(), "0");
  EXPECT_TRUE(cool.Text3.Locked());
  EXPECT_FALSE(cool.Text4.Enabled());
  EXPECT_TRUE(cool.Ans.Locked());
  // Index -1 means that no entry is chosen, and the list then shows its prompt. The prompts are
  // written out here, so a changed wording fails the test.
  EXPECT_EQ(cool.Combo3.ListIndex(), -1);
  EXPECT_EQ(cool.Combo3.Text(), "Из СС");
  EXPECT_EQ(cool.Combo4.Text(), "В СС");
  // The bases run from 2 to 16, so an entry's index is its base minus 2: index 8 is base 10 and
  // index 14 is base 16.
  EXPECT_EQ(cool.Combo3.Items().front(), "2");
  EXPECT_EQ(cool.Combo3.Items().back(), "16");
  EXPECT_EQ(cool.Combo4.Items(), cool.Combo3.Items());
  // Already 0 although no base has been accepted, so a choice refused at this point falls back to
  // index 0, base 2.
  EXPECT_EQ(cool.lab.Caption(), "0");
  EXPECT_EQ(cool.test.Caption(), "0");
  EXPECT_FALSE(cool.SS.Visible());
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(WindowTest, KeepsItsTextsStylesAndMenus) {
  const Toolkit::Form& window = cool.Window();
  EXPECT_EQ(window.Caption(), "Расширенный калькулятор");
  EXPECT_EQ(window.ClientWidth(), 7365);
  EXPECT_EQ(window.ClientHeight(), 8265);
  // Every control of the window has its row, once, and there is no other row: thirty buttons,
  // the input box, the running result and the equation line, two lists, two frames, the labels.
  std::vector<std::string> controls = Numbered("Command", 30);
  for (const char* name :
       {"Text3", "Text4", "Ans", "Combo3", "Combo4", "Frame1", "Frame2", "Label1", "Label2",
        "Label4", "Label5", "Label6", "T", "lab", "test", "SS"}) {
    controls.emplace_back(name);
  }
  std::sort(controls.begin(), controls.end());
  ASSERT_EQ(SortedNames(window), controls);
  EXPECT_EQ(window.Controls().front().name, "Command30");
  EXPECT_EQ(window.Controls().back().name, "SS");

  // Two spaces in one tooltip; the delete key and the digit twelve are both a Latin C.
  EXPECT_EQ(RowOf(window, "Combo4").tooltip, "Система счисления  конечного результата");
  EXPECT_EQ(RowOf(window, "Command6").tooltip, "Знак умножить");
  EXPECT_EQ(RowOf(window, "Command27").caption, "C");
  EXPECT_EQ(RowOf(window, "Command27").tooltip, "Удалить один символ");
  EXPECT_EQ(RowOf(window, "Command21").caption, "C");
  EXPECT_EQ(RowOf(window, "Command21").tooltip, "Цифра 12");
  EXPECT_EQ(RowOf(window, "Command29").tooltip, "Запятая, отделяющая целую часть от дробной");
  EXPECT_EQ(RowOf(window, "Label6").caption, "Исходное число в системе счисления:");
  EXPECT_EQ(RowOf(window, "Label4").caption, "В какой системе счисления:");
  EXPECT_EQ(cool.Label2.Caption(), "Буфер обмена:");
  EXPECT_EQ(cool.Frame1.Caption(), "Строка уравнения");
  EXPECT_EQ(cool.Frame2.Caption(), "Числовой калькулятор");

  // The six keys over the frame and "Закрыть" belong to the window itself.
  for (const char* name :
       {"Command21", "Command22", "Command23", "Command24", "Command28", "Command30", "Command9"}) {
    EXPECT_EQ(RowOf(window, name).frame, "") << name;
  }
  EXPECT_EQ(RowOf(window, "Command29").frame, "Frame2");
  EXPECT_EQ(RowOf(window, "Ans").frame, "Frame1");

  EXPECT_EQ(RowOf(window, "Ans").style, Toolkit::kMultiLine | Toolkit::kLocked);
  EXPECT_EQ(RowOf(window, "T").style,
            Toolkit::kCentred | Toolkit::kLargeFont | Toolkit::kNamedByCaption);
  EXPECT_EQ(RowOf(window, "Label5").style, Toolkit::kRightAligned | Toolkit::kLargeFont);
  EXPECT_EQ(RowOf(window, "Label1").style, Toolkit::kBordered);
  for (const char* name : {"lab", "test", "SS"}) {
    EXPECT_EQ(RowOf(window, name).style,
              Toolkit::kInvisible | Toolkit::kCentred | Toolkit::kLargeFont)
        << name;
  }

  struct Menu {
    std::string name, parent, caption, shortcut;
    bool operator==(const Menu&) const = default;
  };
  std::vector<Menu> menus;
  for (const Toolkit::MenuRow& menu : window.Menus()) {
    menus.push_back({menu.name, menu.parent, menu.caption, menu.shortcut});
  }
  EXPECT_EQ(menus, (std::vector<Menu>{{"mnuview", "", "Режим", ""},
                                      {"mnuSimple", "mnuview", "Обычный", "Ctrl+O"},
                                      {"mnuWide", "mnuview", "Расширенный", "Ctrl+R"},
                                      {"Help", "", "Справка", ""}}));
}

// The keys of the frame and the six keys of the window over it make one keypad; in window
// coordinates its digits stand in four columns and four rows: C D E F, 8 9 A B, 4 5 6 7, 0 1 2 3.
// Tab goes from the number and its bases through the keypad in its own order (C to F, 8, 9, A, B,
// 4 to 7, 0 to 3, ",", "+/-"), the operators, "=", the editing and memory commands, "Очистить",
// the equation line and "Закрыть"; the running result and the hidden state take no input.
TEST_F(WindowTest, TabFollowsTheTask) {
  const std::vector<std::string> order{
      "Text3",     "Combo3",    "Combo4",    "Command21", "Command22", "Command23", "Command24",
      "Command16", "Command17", "Command19", "Command20", "Command12", "Command13", "Command14",
      "Command15", "Command18", "Command3",  "Command10", "Command11", "Command29", "Command30",
      "Command4",  "Command2",  "Command6",  "Command5",  "Command1",  "Command28", "Command27",
      "Command8",  "Command25", "Command26", "Command7",  "Ans",       "Command9"};
  EXPECT_EQ(cool.Window().TabOrder(), order);
}

// The keys of the frame and the six keys of the window over it make one keypad; in window
// coordinates its digits stand in four columns and four rows: C D E F, 8 9 A B, 4 5 6 7, 0 1 2 3.
TEST_F(WindowTest, KeypadFormsOneGridInWindowCoordinates) {
  const Toolkit::Form& window = cool.Window();
  // Finds the control by its address, not its name, and converts its position to window
  // coordinates. A position inside a frame counts from the frame's corner, so the frame's own
  // offset is added, for one level of frames only.
  auto windowPlace = [&](const Toolkit::Control& control) {
    for (const Toolkit::ControlRow& entry : window.Controls()) {
      if (entry.control != &control) continue;
      Toolkit::Geometry place = entry.geometry;
      for (const Toolkit::ControlRow& frame : window.Controls()) {
        if (frame.name == entry.frame) {
          place.left += frame.geometry.left;
          place.top += frame.geometry.top;
        }
      }
      return place;
    }
    // ASSERT cannot be used in a lambda that returns a value. This records the failure and goes on
    // with a zero position, which the checks of the caller then reject as well.
    ADD_FAILURE() << "control not in the table";
    return Toolkit::Geometry{};
  };
  // Digit 6 is in column 6 % 4 = 2 and, counted from the top, row 3 - 6 / 4 = 2, so it stands at
  // left 2760 + 1200 = 3960 and top 2280 + 960 = 3240.
  for (int value = 0; value < 16; ++value) {
    const Toolkit::Geometry place = windowPlace(DigitKeyOf(window, value));
    EXPECT_EQ(place.left, 2760 + 600 * (value % 4)) << "digit " << value;
    EXPECT_EQ(place.top, 2280 + 480 * (3 - value / 4)) << "digit " << value;
  }
  // The comma and the sign stand one step of 480 below the digits 0 and 1, whose top is 3720.
  EXPECT_EQ(windowPlace(cool.Command29).left, 2760);
  EXPECT_EQ(windowPlace(cool.Command29).top, 4200);
  EXPECT_EQ(windowPlace(cool.Command30).left, 3360);
  EXPECT_EQ(windowPlace(cool.Command30).top, 4200);
  // CE, C, MS, MC, MR, Очистить from top to bottom in one column.
  int top = 1800;
  // The list order is the expected order on screen. The sixth key ends at 1800 + 5 * 480 = 4200,
  // level with the comma key.
  for (const Toolkit::Control* key : Controls{&cool.Command28, &cool.Command27, &cool.Command8,
                                              &cool.Command25, &cool.Command26, &cool.Command7}) {
    EXPECT_EQ(windowPlace(*key).left, 5520);
    EXPECT_EQ(windowPlace(*key).top, top);
    top += 480;
  }
}

TEST_F(WindowTest, SwitchingAwayAndBackKeepsEveryControl) {
  ChooseBases(10, 2);
  // Stops in mid-chain, with "+" pending and 5 still in the box, so the switch has unfinished work
  // to lose.
  Press("12+5");
  const std::vector<ControlState> before = StateOf(cool.Window());

  cool.mnuSimple.UserClick();
  EXPECT_FALSE(cool.Window().Visible());
  // The way back goes through the application because this window, with its menu, is hidden. The
  // reference cool is used again afterwards, so the switch must keep the same window object.
  app.SwitchToExtended();

  EXPECT_EQ(StateOf(cool.Window()), before);
  EXPECT_EQ(cool.T.Caption(), "+");
}

TEST_F(WindowTest, ClosingOrCloseButtonEndsTheProgram) {
  cool.Command9.UserClick();
  EXPECT_TRUE(desktop.Ended());

  // The first desktop has already ended, so only a fresh program can show that closing the window
  // ends it too. The desktop is declared before the application that uses it and is therefore
  // destroyed after it.
  DesktopDouble otherDesktop;
  Application other(otherDesktop);
  other.Start();
  other.SwitchToExtended();
  other.Extended().Window().UserClose();
  EXPECT_TRUE(otherDesktop.Ended());
}

// Choosing the mode that is already shown must neither hide the window nor reset its controls.
TEST_F(WindowTest, OwnModeAndHelpDoNothing) {
  const std::vector<ControlState> before = StateOf(cool.Window());
  cool.mnuWide.UserClick();
  cool.Help.UserClick();
  EXPECT_TRUE(cool.Window().Visible());
  EXPECT_EQ(StateOf(cool.Window()), before);
  EXPECT_FALSE(desktop.Ended());
}

}  // namespace
