// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "input/base_check.h"
#include "input/base_lists.h"
#include "input/messages.h"
#include "tests/support/desktop_double.h"

namespace {

using Functions::FitsBase;

// Checks that a source base is accepted only when the number text fits it. The table asks FitsBase
// directly, while the fixture's tests drive CheckBaseChoice through the list's click. An accepted
// choice leaves its list index in the label; a refused one shows a message and sets the list back
// to the index the label holds. If that moves the list, it clicks again, and a second check runs
// inside the first.
TEST(FitsBase, EveryCharacterMustBeADigitOfTheBase) {
  struct Row {
    const char* name;
    const char* text;
    int base;
    bool fits;
  };
  const Row rows[] = {
      {"the digit 2 is too big for base 2", "12", 2, false},
      {"12 fits base 3", "12", 3, true},
      {"F is too big for base 15", "1F", 15, false},
      {"1F fits base 16", "1F", 16, true},
      {"the fraction digit counts", "0,5", 5, false},
      {"0,5 fits base 6", "0,5", 6, true},
      {"minus and comma count zero", "-1,1", 2, true},
      {"a lowercase f is too big for base 2", "f", 2, false},
      {"a lowercase f is too big for base 15", "1f", 15, false},
      {"1f fits base 16", "1f", 16, true},
      {"a lowercase letter after f counts zero", "g", 2, true},
      {"an empty text fits", "", 2, true},
      {"a Cyrillic letter counts zero", "Ж", 2, true},
      {"the first unfit digit decides", "1G9", 9, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FitsBase(row.text, row.base), row.fits);
  }
}

// A source-base list, its box and its accepted-index label, the list's Click wired to the check.
class BaseChoice : public ::testing::Test {
 protected:
  BaseChoice() {
    list.SetItems(BaseLists::Items());
    box.SetText("0");
    // Index 0 is base 2, so a refusal before any accepted choice sets the list back to base 2.
    accepted.SetCaption("0");
    list.OnClick(
        [this] { results.push_back(Functions::CheckBaseChoice(desktop, list, box, accepted)); });
  }

  // The index is the base minus 2: 16 becomes 14 and 10 becomes 8.
  void Choose(int base) { list.UserChoose(BaseLists::IndexOf(base)); }
  std::vector<ShownMessage> Refusals(std::size_t count) {
    return std::vector<ShownMessage>(count, Shown(Messages::kWrongBase));
  }

  DesktopDouble desktop;
  Toolkit::ComboBox list;
  Toolkit::TextBox box;
  Toolkit::Label accepted;
  // What each check returned, in the order the checks ended: a nested one ends first.
  std::vector<bool> results;
};

TEST_F(BaseChoice, TheStartTextFitsEveryBase) {
  Choose(16);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(accepted.Caption(), "14");
  Choose(2);
  EXPECT_EQ(accepted.Caption(), "0");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(BaseChoice, ARefusedChoiceIsSetBackAndCheckedAgain) {
  Choose(16);
  box.SetText("A");
  Choose(10);
  EXPECT_EQ(desktop.Messages(), Refusals(1));
  EXPECT_EQ(Shown(Messages::kWrongBase),
            (ShownMessage{"Выбрана некорректная система счисления!", "Ошибка", 48}));
  EXPECT_EQ(list.ListIndex(), 14);
  EXPECT_EQ(accepted.Caption(), "14");
  // The choice of 16; then the nested check of 16 ends inside the refused 10.
  EXPECT_EQ(results, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(box.Text(), "A");
}

TEST_F(BaseChoice, RecalledTextThatFitsNeitherBaseShowsTheMessageTwice) {
  Choose(10);
  box.SetText("1F");
  Choose(12);
  // F is too big for base 12, and also for base 10, to which the list is set back, so the nested
  // check refuses too. By then the list already stands at index 8, and no third check follows.
  EXPECT_EQ(desktop.Messages(), Refusals(2));
  EXPECT_EQ(list.ListIndex(), 8);
  EXPECT_EQ(accepted.Caption(), "8");
  EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
}

TEST_F(BaseChoice, BeforeAnyAcceptedChoiceTheListFallsBackToBase2) {
  box.SetText("9");
  Choose(5);
  EXPECT_EQ(desktop.Messages(), Refusals(2));
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(accepted.Caption(), "0");
}

TEST_F(BaseChoice, ChoosingTheBaseTheLabelHoldsShowsTheMessageOnce) {
  box.SetText("12");
  Choose(2);
  // The list is set back to index 0, where it already stands, so no nested check adds a second
  // message.
  EXPECT_EQ(desktop.Messages(), Refusals(1));
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(BaseChoice, AfterTheListLostItsChoiceTheLabelStillDecides) {
  Choose(16);
  list.SetText(BaseLists::kSourceCaption);  // what a clear does
  box.SetText("F");
  Choose(10);
  // The set-back takes 14 from the label, not from the list's lost choice. F fits base 16, so the
  // nested check stays silent.
  EXPECT_EQ(desktop.Messages(), Refusals(1));
  EXPECT_EQ(list.ListIndex(), 14);
}

}  // namespace
