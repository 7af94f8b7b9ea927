// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "input/messages.h"
#include "tests/simple/radixel_fixture.h"

namespace {

// Checks the two clear buttons and the hidden memory box m1. Command10 stores the conversion
// result and Command8 the arithmetic one, each into both the clipboard and m1; Command11 recalls
// m1 into Text1. Command3 clears the conversion frame and Command7 the arithmetic frame. Tests
// that need something to clear or store call BothResults first, which leaves "FF" in Text2 and
// "20" in Text4.
class ClearAndMemory : public RadixelFixture, public ::testing::Test {
 protected:
  // A conversion result in Text2 and an arithmetic result in Text4.
  void BothResults() {
    Choose(window.Combo1, 10);
    Choose(window.Combo2, 16);
    Type(window.Text1, "255");
    window.Command1.UserClick();
    // Hexadecimal 1F plus 1 is 31 + 1 = 32, written as 20 in base 16.
    Operands("1F", 16, "1", 10, 16);
    window.Command4.UserClick();
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(window.Text2.Text(), "FF");
    ASSERT_EQ(window.Text4.Text(), "20");
  }
};

TEST_F(ClearAndMemory, TheConversionClearLeavesTheOtherFrameAndTheHiddenState) {
  BothResults();
  window.Command10.UserClick();
  window.Command3.UserClick();
  EXPECT_EQ(window.Text1.Text(), "0");
  EXPECT_EQ(window.Text2.Text(), "");
  EXPECT_EQ(window.Combo1.ListIndex(), -1);
  EXPECT_EQ(window.Combo1.Text(), BaseLists::kSourceCaption);
  EXPECT_EQ(window.Combo2.ListIndex(), -1);
  EXPECT_EQ(window.Combo2.Text(), BaseLists::kTargetCaption);
  // The label keeps the list index of base 10, 10 - 2 = 8, although the list itself has no choice
  // any more.
  EXPECT_EQ(window.lab.Caption(), "8");
  EXPECT_EQ(window.m1.Text(), "FF");
  EXPECT_EQ(window.Text4.Text(), "20");
  EXPECT_EQ(window.Label8.Caption(), "+");
  window.Command1.UserClick();
  EXPECT_EQ(desktop.TakeMessages(), (std::vector<ShownMessage>{Shown(Messages::kChooseBase)}));
}

TEST_F(ClearAndMemory, TheArithmeticClearEmptiesTheSignToo) {
  BothResults();
  window.Command7.UserClick();
  EXPECT_EQ(window.Text3.Text(), "0");
  EXPECT_EQ(window.Text4.Text(), "");
  EXPECT_EQ(window.Text5.Text(), "0");
  EXPECT_EQ(window.Label8.Caption(), "");
  for (const Toolkit::ComboBox* list : {&window.Combo3, &window.Combo4, &window.Combo5})
    EXPECT_EQ(list->ListIndex(), -1);
  EXPECT_EQ(window.Combo3.Text(), BaseLists::kSourceCaption);
  EXPECT_EQ(window.Combo4.Text(), BaseLists::kTargetCaption);
  EXPECT_EQ(window.Combo5.Text(), BaseLists::kSourceCaption);
  // Index 14 stands for base 16, chosen for number A before the clear.
  EXPECT_EQ(window.l1.Caption(), "14");
  EXPECT_EQ(window.Text2.Text(), "FF");
  window.Command2.UserClick();
  EXPECT_EQ(desktop.TakeMessages(), (std::vector<ShownMessage>{Shown(Messages::kChooseBase)}));
}

TEST_F(ClearAndMemory, StoreFillsClipboardAndMemoryWhichEitherFrameShares) {
  BothResults();
  // Foreign text goes onto the clipboard first, so the check below proves that the store replaced
  // it.
  desktop.PutOnClipboard("from another program");
  window.Command8.UserClick();
  EXPECT_EQ(desktop.ClipboardGetText(), "20");
  EXPECT_EQ(window.m1.Text(), "20");
  window.Command11.UserClick();
  EXPECT_EQ(window.Text1.Text(), "20");
  // The second store overwrites the first: one memory serves both frames, and the last store wins.
  window.Command10.UserClick();
  EXPECT_EQ(desktop.ClipboardGetText(), "FF");
  EXPECT_EQ(window.m1.Text(), "FF");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(ClearAndMemory, RecallReadsTheMemoryNeverTheClipboard) {
  // Recalling the still empty memory replaces the starting "0" with an empty text.
  window.Command11.UserClick();
  EXPECT_EQ(window.Text1.Text(), "");
  BothResults();
  window.Command10.UserClick();
  // Clipboard and memory now differ, so the recalled text shows which of them was read; the two
  // clears in between must leave the memory alone.
  desktop.PutOnClipboard("777");
  window.Command3.UserClick();
  window.Command7.UserClick();
  window.Command11.UserClick();
  EXPECT_EQ(window.Text1.Text(), "FF");
}

TEST_F(ClearAndMemory, StoringAnEmptyResultEmptiesClipboardAndMemory) {
  BothResults();
  // "FF" is stored first, so that the empty store has something to wipe out.
  window.Command10.UserClick();
  window.Command7.UserClick();
  window.Command8.UserClick();
  EXPECT_EQ(desktop.ClipboardGetText(), "");
  EXPECT_EQ(window.m1.Text(), "");
  window.Command11.UserClick();
  EXPECT_EQ(window.Text1.Text(), "");
}

TEST_F(ClearAndMemory, RecalledTextGoesToTheEngineUnchecked) {
  Operands("0", 10, "31", 10, 16);
  window.Command2.UserClick();
  window.Command8.UserClick();
  ASSERT_EQ(window.m1.Text(), "-1F");
  // Base 2 is chosen while Text1 still holds "0"; after the recall the list would check "-1F" and
  // refuse.
  Choose(window.Combo1, 2);
  window.Command11.UserClick();
  EXPECT_EQ(window.Text1.Text(), "-1F");
  EXPECT_EQ(window.test.Caption(), "0");
  // Base 2 reads the digits F and 1 by their values: -(1*2 + 15).
  Choose(window.Combo2, 10);
  window.Command1.UserClick();
  EXPECT_EQ(window.Text2.Text(), "-17");
}

TEST_F(ClearAndMemory, RecalledTextThatFitsNoListedBaseIsRefusedTwice) {
  Operands("1F", 16, "0", 10, 16);
  window.Command4.UserClick();
  window.Command8.UserClick();
  Choose(window.Combo1, 10);
  window.Command11.UserClick();
  Choose(window.Combo1, 12);
  // One choice gives two messages: "1F" does not fit base 12, and when the list goes back to base
  // 10 the number fails the check there too.
  EXPECT_EQ(desktop.TakeMessages(), (std::vector<ShownMessage>(2, Shown(Messages::kWrongBase))));
  EXPECT_EQ(window.Combo1.ListIndex(), 8);
  EXPECT_EQ(window.lab.Caption(), "8");
  EXPECT_EQ(window.Text1.Text(), "1F");
}

}  // namespace
