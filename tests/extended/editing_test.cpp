// SPDX-License-Identifier: GPL-3.0-or-later
// The editing keys, "Очистить" and the memory, which is the clipboard.

#include "input/messages.h"
#include "tests/extended/cool_fixture.h"

namespace {

using EditingTest = CoolTest;

TEST_F(EditingTest, EditingKeysChangeTheInputBoxOnly) {
  const PressRow rows[] = {
      {"comma appended", "12", ",", "12,"},
      {"second comma ignored", "1,5", ",", "1,5"},
      {"comma on an empty box stands alone", "", ",", ","},
      {"sign put in front", "0", "~", "-0"},
      {"sign removed again", "0", "~~", "0"},
      {"sign on an empty box stands alone", "", "~", "-"},
      {"sign in front of a fraction", "0,5", "~", "-0,5"},
      {"C on an empty box", "", "<", ""},
      {"C on one character empties", "7", "<", ""},
      {"C removes the last character", "-12,5", "<<", "-12"},
      {"CE empties", "-12,5", "_", ""},
  };
  cool.Combo3.UserChoose(8);
  for (const PressRow& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Text3.SetText(row.before);
    const std::vector<ControlState> before = StateOf(cool.Window());
    Press(row.keys);
    EXPECT_EQ(cool.Text3.Text(), row.after);
    std::vector<ControlState> expected = before;
    for (ControlState& state : expected) {
      if (state.name == "Text3") state.text = row.after;
    }
    EXPECT_EQ(StateOf(cool.Window()), expected);
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

// "+/-" and the minus keys are one sign toggle: the same text, the caret at its end. Only the keys
// lock the box, against their own typed "-"; after "+/-" the box takes a paste as before.
TEST_F(EditingTest, SignButtonAndMinusKeysToggleAlike) {
  struct Row {
    const char* before;
    const char* after;
    std::size_t caret;
  };
  const Row rows[] = {
      {"5", "-5", 2}, {"-5", "5", 1}, {"12,5", "-12,5", 5}, {"", "-", 1}, {"-", "", 0}};
  cool.Combo3.UserChoose(8);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.before);
    for (const Toolkit::KeyCode key : {Toolkit::Key::Minus, Toolkit::Key::KeypadMinus}) {
      cool.Text3.SetText(row.before);
      cool.Text3.SetSelStart(0);
      TypeKey(cool.Text3, key, "-");
      EXPECT_EQ(cool.Text3.Text(), row.after);
      EXPECT_EQ(cool.Text3.SelStart(), row.caret);
      EXPECT_TRUE(cool.Text3.Locked());
    }
    cool.Text3.SetText(row.before);
    cool.Text3.SetSelStart(0);
    cool.Text3.SetLocked(false);
    Press("~");
    EXPECT_EQ(cool.Text3.Text(), row.after);
    EXPECT_EQ(cool.Text3.SelStart(), row.caret);
    EXPECT_FALSE(cool.Text3.Locked());
  }
}

// Text from another program may hold any character; "C" removes one whole character of it.
TEST_F(EditingTest, DeleteRemovesAWholeCharacter) {
  desktop.PutOnClipboard("1ж€");
  cool.Command26.UserClick();
  cool.Command27.UserClick();
  EXPECT_EQ(cool.Text3.Text(), "1ж");
  cool.Command27.UserClick();
  EXPECT_EQ(cool.Text3.Text(), "1");
}

TEST_F(EditingTest, ClearAfterTheEndOpensANewChain) {
  ChooseBases(10, 2);
  Press("12+5=");
  cool.Command8.UserClick();
  const std::string labBefore = cool.lab.Caption();

  cool.Command7.UserClick();

  EXPECT_EQ(cool.Text3.Text(), "0");
  EXPECT_EQ(cool.Text4.Text(), "");
  EXPECT_EQ(cool.T.Caption(), "");
  EXPECT_EQ(cool.Ans.Text(), "");
  EXPECT_EQ(cool.Combo3.ListIndex(), -1);
  EXPECT_EQ(cool.Combo3.Text(), BaseLists::kSourceCaption);
  EXPECT_EQ(cool.Combo4.ListIndex(), -1);
  EXPECT_EQ(cool.Combo4.Text(), BaseLists::kTargetCaption);
  for (const Toolkit::Control* control : Controls{&cool.Command2, &cool.Command4, &cool.Command5,
                                                  &cool.Command6, &cool.Combo3, &cool.Combo4}) {
    EXPECT_TRUE(control->Enabled());
  }
  for (int value = 0; value < 16; ++value) EXPECT_FALSE(DigitKeyOf(cool.Window(), value).Enabled());
  EXPECT_FALSE(cool.Command29.Enabled());
  EXPECT_FALSE(cool.Command30.Enabled());
  // Kept: the base of the old running result, the accepted index, the comma state, the memory.
  EXPECT_EQ(cool.SS.Caption(), "2");
  EXPECT_EQ(cool.lab.Caption(), labBefore);
  EXPECT_EQ(cool.test.Caption(), "0");
  EXPECT_EQ(cool.Label1.Caption(), "10001");
  EXPECT_EQ(desktop.ClipboardGetText(), "10001");

  // The new chain starts over with a first operand.
  ChooseBases(10, 10);
  Press("4=");
  EXPECT_EQ(cool.Ans.Text(), "4[10]=4[10]");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(EditingTest, MemoryGoesThroughTheClipboard) {
  ChooseBases(10, 2);
  Press("12+5*3=");
  ASSERT_EQ(cool.Text4.Text(), "110011");

  cool.Command8.UserClick();
  EXPECT_EQ(desktop.ClipboardGetText(), "110011");
  EXPECT_EQ(cool.Label1.Caption(), "110011");

  // Recalled into base 10, the digits are read as a decimal number.
  cool.Command7.UserClick();
  ChooseBases(10, 10);
  cool.Command26.UserClick();
  EXPECT_EQ(cool.Text3.Text(), "110011");
  Press("+1=");
  EXPECT_EQ(cool.Text4.Text(), "110012");

  cool.Command25.UserClick();
  EXPECT_EQ(desktop.ClipboardGetText(), "");
  EXPECT_EQ(cool.Label1.Caption(), "");
  cool.Command26.UserClick();
  EXPECT_EQ(cool.Text3.Text(), "");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(EditingTest, MemoryStoreWithoutRunningResultEmptiesBoth) {
  desktop.PutOnClipboard("something");
  cool.Command8.UserClick();
  EXPECT_EQ(desktop.ClipboardGetText(), "");
  EXPECT_EQ(cool.Label1.Caption(), "");
}

// The display keeps what was stored here; recall takes whatever the clipboard holds, unchecked,
// also before an input base is chosen.
TEST_F(EditingTest, RecallTakesAnyClipboardText) {
  ChooseBases(10, 16);
  Press("255=");
  cool.Command8.UserClick();
  desktop.PutOnClipboard("xyz-,ЖF");
  cool.Command7.UserClick();

  cool.Command26.UserClick();
  EXPECT_EQ(cool.Text3.Text(), "xyz-,ЖF");
  EXPECT_EQ(cool.Label1.Caption(), "FF");
  EXPECT_EQ(cool.Combo3.ListIndex(), -1);
  EXPECT_TRUE(desktop.Messages().empty());
}

// A read of the clipboard that failed (its owner went away or stopped mid-transfer) brings no text,
// not an empty one: the input box keeps what the user typed, nothing else changes, and the user is
// told.
TEST_F(EditingTest, RecallWhoseReadFailedLeavesTheWindowAsItWasAndSaysSo) {
  ChooseBases(10, 2);
  Press("12");
  desktop.PutUnreadableOnClipboard();
  const std::vector<ControlState> before = StateOf(cool.Window());

  cool.Command26.UserClick();

  EXPECT_EQ(StateOf(cool.Window()), before);
  EXPECT_EQ(desktop.TakeMessages(), std::vector{Shown(Messages::kClipboardNotRead)});
  // A clipboard that holds no text still empties the box, without a word.
  desktop.PutOnClipboard("");
  cool.Command26.UserClick();
  EXPECT_EQ(cool.Text3.Text(), "");
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
