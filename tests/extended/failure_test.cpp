// SPDX-License-Identifier: GPL-3.0-or-later
// An engine failure outside a division: the user is told, every control stays as it was before
// the command, the equation line included, and the program goes on.

#include "input/messages.h"
#include "tests/extended/cool_fixture.h"

namespace {

using FailureTest = CoolTest;

// Each row stops one command short of the failure, so the snapshot taken there is what the window
// must still equal afterwards.
TEST_F(FailureTest, FailedEvaluationLeavesEveryControl) {
  struct Row {
    const char* name;
    int inputBase;
    int resultBase;
    const char* keys;      // before the failing command
    const char* recalled;  // recalled by "MR" after the keys, unless null
    const char* command;
    Toolkit::Message message;
  };
  // In the keys, "_" empties the box and "~" toggles the sign, so "5+_~" leaves a lone "-" as the
  // second operand. The range rows pass the ends of a signed 32-bit number: "2147483647~-2"
  // computes -2147483647 - 2 = -2147483649, and 65536*65536 is 4294967296.
  const Row rows[] = {
      {"lone minus as the first operand", 10, 10, "_~", nullptr, "+", Messages::kInvalidNumber},
      {"lone minus ends no chain", 10, 10, "5+_~", nullptr, "=", Messages::kInvalidNumber},
      {"lone comma under a pending division is no division failure", 10, 10, "12/_,", nullptr, "=",
       Messages::kInvalidNumber},
      {"lone comma multiplied", 10, 2, "3*_,", nullptr, "*", Messages::kInvalidNumber},
      {"letters recalled into base 10", 10, 10, "", "abc", "=", Messages::kInvalidNumber},
      {"long text recalled into base 16", 16, 16, "5+", "100000000", "*", Messages::kOutOfRange},
      {"long text recalled under a pending division", 16, 16, "5/", "80000000", "-",
       Messages::kOutOfRange},
      {"first operand beyond the writable range", 10, 10, "2147483648", nullptr, "=",
       Messages::kOutOfRange},
      {"sum beyond the writable range", 10, 2, "2147483647+1", nullptr, "+", Messages::kOutOfRange},
      {"difference beyond the writable range", 10, 10, "2147483647~-2", nullptr, "=",
       Messages::kOutOfRange},
      {"product beyond the writable range", 10, 16, "65536*65536", nullptr, "/",
       Messages::kOutOfRange},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one window; without this, the chain and operand that the failed command left
    // in place would run into the next row's keys.
    cool.Command7.UserClick();
    ChooseBases(row.inputBase, row.resultBase);
    Press(row.keys);
    // Recall does not check the text against the base, which is how "abc" gets into the box under
    // base 10.
    if (row.recalled != nullptr) {
      desktop.PutOnClipboard(row.recalled);
      cool.Command26.UserClick();
    }
    // A message from the setup would be mistaken for the command's. ASSERT leaves the whole test,
    // so later rows do not run either.
    ASSERT_TRUE(desktop.TakeMessages().empty());
    const std::vector<ControlState> before = StateOf(cool.Window());

    Press(row.command);

    EXPECT_EQ(desktop.TakeMessages(), std::vector{Shown(row.message)});
    EXPECT_EQ(StateOf(cool.Window()), before);
    EXPECT_FALSE(desktop.Ended());
  }
}

TEST_F(FailureTest, MendedOperandEvaluatesOnTheSameLine) {
  ChooseBases(10, 10);
  // The second "+" fails on the lone "-", so the first "+" stays pending and the box keeps its
  // sign.
  Press("5+_~+");
  EXPECT_EQ(desktop.TakeMessages(), std::vector{Shown(Messages::kInvalidNumber)});
  EXPECT_EQ(cool.Ans.Text(), "5[10]+");
  EXPECT_EQ(cool.Text3.Text(), "-");

  // The digit joins the sign left in the box, giving 5 + (-2) = 3.
  Press("2=");
  EXPECT_EQ(cool.Ans.Text(), "5[10]+(-2[10])=3[10]");
  EXPECT_EQ(cool.Text4.Text(), "3");
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
