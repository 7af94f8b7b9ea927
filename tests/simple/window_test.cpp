// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "input/messages.h"
#include "tests/simple/radixel_fixture.h"
#include "tests/support/control_rows.h"
#include "toolkit/key_codes.h"

namespace {

namespace Key = Toolkit::Key;

// Pins the window's starting state, its texts and control table, its menus, and the pairing of
// each number box with its own base list and labels. The control table is read by name through
// Row, while behaviour is exercised through the window's members. Switches of mode are counted by
// the Modes double, and messages and the end of the program are recorded by the desktop double.
class RadixelWindow : public RadixelFixture, public ::testing::Test {
 protected:
  // An unknown name throws std::logic_error from RowOf, so a misspelt control fails the test
  // instead of matching nothing.
  const Toolkit::ControlRow& Row(std::string_view name) { return RowOf(window.Window(), name); }
};

TEST_F(RadixelWindow, StartsWithNumberBoxesAtZeroAndNoBase) {
  EXPECT_EQ(window.Window().Caption(), "Обычный калькулятор");
  for (const Toolkit::TextBox* box : {&window.Text1, &window.Text3, &window.Text5}) {
    EXPECT_EQ(box->Text(), "0");
    EXPECT_FALSE(box->Locked());
  }
  for (const Toolkit::TextBox* box : {&window.Text2, &window.Text4, &window.m1})
    EXPECT_EQ(box->Text(), "");
  EXPECT_FALSE(window.Text2.Enabled());
  EXPECT_FALSE(window.Text4.Enabled());
  EXPECT_FALSE(window.m1.Visible());
  for (const Toolkit::ComboBox* list :
       {&window.Combo1, &window.Combo2, &window.Combo3, &window.Combo4, &window.Combo5}) {
    EXPECT_EQ(list->ListIndex(), -1);
    // Bases 2 to 16 make fifteen items, which puts a base at index base - 2. The ASSERT stops the
    // test before front() and back() could touch an empty list.
    ASSERT_EQ(list->Items().size(), 15u);
    EXPECT_EQ(list->Items().front(), "2");
    EXPECT_EQ(list->Items().back(), "16");
  }
  EXPECT_EQ(window.Combo1.Text(), "Из СС");
  EXPECT_EQ(window.Combo2.Text(), "В СС");
  EXPECT_EQ(window.Combo4.Text(), "В СС");
  for (const Toolkit::Label* label :
       {&window.lab, &window.l1, &window.l2, &window.test, &window.t1, &window.t2}) {
    EXPECT_EQ(label->Caption(), "0");
    EXPECT_FALSE(label->Visible());
  }
  EXPECT_EQ(window.Label8.Caption(), "");
}

// The two "Очистить" and the two "MS" read apart by their frames, and show the same tooltip.
TEST_F(RadixelWindow, AlikeControlsOfTheTwoFramesReadApart) {
  std::set<std::pair<std::string, std::string>> heard;
  for (const Toolkit::ControlRow& row : window.Window().Controls()) {
    if (row.kind != Toolkit::ControlKind::Button) continue;
    EXPECT_TRUE(heard.emplace(row.caption, Toolkit::ScreenReaderDescription(row)).second)
        << row.name;
  }
  for (const auto& [twin, frame] : {std::pair{"Command3", "Перевод"},
                                    {"Command10", "Перевод"},
                                    {"Command7", "Числовой"},
                                    {"Command8", "Числовой"}}) {
    SCOPED_TRACE(twin);
    EXPECT_NE(Toolkit::ScreenReaderDescription(Row(twin)).find(frame), std::string_view::npos);
    EXPECT_EQ(Row(twin).tooltip.find(frame), std::string::npos);
  }
}

TEST_F(RadixelWindow, KeepsTheTextsWithTheirSpacesColonsAndLetters) {
  // Latin A and B with two spaces and two colons; Cyrillic А and В in the operator tooltips.
  EXPECT_EQ(window.Label6.Caption(), "Исходное число A  в заданной системе счисления::");
  EXPECT_EQ(window.Label7.Caption(), "Исходное число B  в заданной системе счисления::");
  EXPECT_EQ(Row("Command6").tooltip, "Перемножить числа \u0410 и \u0412");
  EXPECT_EQ(Row("Command2").tooltip, "Вычесть числа \u0410 и \u0412");
  EXPECT_EQ(Row("Combo4").tooltip, "Система счисления  конечного результата");
  EXPECT_EQ(Row("Text4").accessibleName, "Результат в заданной системе счисления:");
  EXPECT_EQ(Row("Label8").style,
            Toolkit::kCentred | Toolkit::kLargeFont | Toolkit::kNamedByCaption);
  EXPECT_EQ(Row("lab").style, Toolkit::kInvisible | Toolkit::kCentred | Toolkit::kLargeFont);
  EXPECT_EQ(Row("Command9").frame, "");
  EXPECT_EQ(Row("Command11").frame, "Frame1");
  EXPECT_EQ(Row("test").geometry.left, 240);
  EXPECT_EQ(Row("l2").geometry.left, 3240);
  // Every control of the window has its row, once, and there is no other row: eleven buttons,
  // the five boxes and the hidden memory, five lists, two frames, the labels and the hidden state.
  std::vector<std::string> controls = Numbered("Command", 11);
  for (const char* name :
       {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "m1",     "Combo1", "Combo2", "Combo3",
        "Combo4", "Combo5", "Frame1", "Frame2", "Label1", "Label2", "Label3", "Label6", "Label7",
        "Label8", "l1",     "l2",     "t1",     "t2",     "test",   "lab"}) {
    controls.emplace_back(name);
  }
  std::sort(controls.begin(), controls.end());
  ASSERT_EQ(SortedNames(window.Window()), controls);
  EXPECT_EQ(window.Window().Controls().front().name, "Command9");
}

// Tab goes through each frame's task, from its numbers and bases to its commands, then to
// "Закрыть"; the result boxes and the hidden state take no input and are left out.
TEST_F(RadixelWindow, TabFollowsEachFramesTask) {
  const std::vector<std::string> order{"Text1",     "Combo1",   "Combo2",   "Command1", "Command11",
                                       "Command10", "Command3", "Text3",    "Combo3",   "Text5",
                                       "Combo5",    "Combo4",   "Command4", "Command2", "Command6",
                                       "Command5",  "Command7", "Command8", "Command9"};
  EXPECT_EQ(window.Window().TabOrder(), order);
}

TEST_F(RadixelWindow, MenusSwitchOnlyToTheExtendedWindow) {
  const auto& menus = window.Window().Menus();
  // Checked with ASSERT because the lines below index into the menus.
  ASSERT_EQ(menus.size(), 4u);
  EXPECT_EQ(menus[1].shortcut, "Ctrl+O");
  EXPECT_EQ(menus[2].shortcut, "Ctrl+R");
  EXPECT_EQ(window.help.Caption(), "Справка");
  window.mnuSimple.UserClick();
  window.help.UserClick();
  window.mnuView.UserClick();
  // The count is read before mnuShir is clicked, which proves that the three clicks above switch
  // nothing.
  EXPECT_EQ(modes.toExtended, 0);
  window.mnuShir.UserClick();
  EXPECT_EQ(modes.toExtended, 1);
  EXPECT_EQ(modes.toSimple, 0);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(RadixelWindow, CloseAndTheCloseButtonEndTheProgram) {
  window.Command9.UserClick();
  EXPECT_TRUE(desktop.Ended());
  // The second window gets a desktop of its own, since the first one has already ended and stays
  // so.
  DesktopDouble other;
  Radixel second(other, modes);
  second.Window().Show();
  second.Window().UserClose();
  EXPECT_TRUE(other.Ended());
}

TEST_F(RadixelWindow, EachBoxWorksWithItsOwnListAndLabels) {
  Choose(window.Combo3, 16);
  TypeKeys(window.Text3, "1F,");
  EXPECT_EQ(window.Text3.Text(), "1F,");
  EXPECT_EQ(window.l1.Caption(), "14");
  // Only t1 moves for number A; test and t2, which go with the other boxes, keep their "0".
  EXPECT_EQ(window.t1.Caption(), "1");
  EXPECT_EQ(window.test.Caption(), "0");
  EXPECT_EQ(window.t2.Caption(), "0");

  // Combo5 and Combo1 have no base yet, and the 16 chosen in Combo3 does not count for them. Both
  // keys are refused and each brings a message.
  TypeKey(window.Text5, Key::Digit(1), "1");
  TypeKey(window.Text1, Key::Digit(1), "1");
  EXPECT_EQ(window.Text5.Text(), "0");
  EXPECT_EQ(window.Text1.Text(), "0");
  EXPECT_EQ(desktop.TakeMessages(),
            (std::vector<ShownMessage>(2, Shown(Messages::kChooseBaseBeforeTyping))));

  Choose(window.Combo5, 2);
  // The 1 replaces the starting "0" and the 2 is refused in base 2.
  TypeKeys(window.Text5, "12");
  EXPECT_EQ(window.Text5.Text(), "1");
  Choose(window.Combo1, 8);
  TypeKeys(window.Text1, "78");
  EXPECT_EQ(window.Text1.Text(), "7");
  // Base 8 has index 8 - 2 = 6, while l2 below reads "0" for base 2.
  EXPECT_EQ(window.lab.Caption(), "6");
  EXPECT_EQ(window.l2.Caption(), "0");
}

TEST_F(RadixelWindow, EachSourceListChecksItsOwnBoxAndSetsItselfBack) {
  struct Row {
    const char* name;
    Toolkit::ComboBox& list;
    Toolkit::TextBox& box;
    const Toolkit::Label& accepted;
  };
  const Row rows[] = {
      {"the number to convert", window.Combo1, window.Text1, window.lab},
      {"number A", window.Combo3, window.Text3, window.l1},
      {"number B", window.Combo5, window.Text5, window.l2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Choose(row.list, 16);
    TypeKeys(row.box, "A");
    Choose(row.list, 10);
    // One message only: the list returns to base 16, where "A" fits, so the way back raises no
    // second refusal.
    EXPECT_EQ(desktop.TakeMessages(), (std::vector<ShownMessage>{Shown(Messages::kWrongBase)}));
    EXPECT_EQ(row.list.ListIndex(), 14);
    EXPECT_EQ(row.accepted.Caption(), "14");
    // The other boxes still hold their "0", which fits base 10.
    for (const Row& other : rows) {
      // Rows are told apart by the address of their list, as the struct holds references to the
      // window's controls.
      if (&other.list == &row.list) continue;
      Choose(other.list, 10);
      EXPECT_EQ(other.accepted.Caption(), "8");
    }
    EXPECT_TRUE(desktop.TakeMessages().empty());
    // Both frames are cleared before the next row. Otherwise the "A" left in this row's box would
    // make its list refuse base 10 when a later row chooses it there.
    window.Command3.UserClick();
    window.Command7.UserClick();
  }
  // The target lists have no check.
  window.Text1.SetText("F");
  window.Text3.SetText("F");
  // "F" is no digit of base 2, so a check like that of the source lists would show a message here.
  Choose(window.Combo4, 2);
  Choose(window.Combo2, 2);
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
