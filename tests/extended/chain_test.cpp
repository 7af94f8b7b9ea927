// SPDX-License-Identifier: GPL-3.0-or-later
// The operation chain: the equation line, the running result in the result base, "=" and the
// finished phase, the division trap and the refusals for missing bases.

#include "tests/extended/cool_fixture.h"

namespace {

using ChainTest = CoolTest;

// The messages of the chain, word for word with their titles and styles.
const ShownMessage kChooseBase{"Выберите систему счисления", "Ошибка", 0};
// "=" shares its text and title with the operators' refusal but has another style, so the two need
// separate constants.
const ShownMessage kChooseBaseForEquals{"Выберите систему счисления", "Ошибка", 48};
const ShownMessage kDivisionByZero{"Делить на ноль нельзя!", "Логическая ошибка", 0};
const ShownMessage kClearFirst{
    "Нажмите сначала кнопку 'Очистить' перед тем, как начать дальнейшие вычисления", "Ошибка", 64};

// Follows one chain through its three phases: 12 is 1100 in base 2, 12 + 5 = 17 is 10001, and 17 *
// 3 = 51 is 110011. Operands keep the base they were entered in, while only the running result is
// written in base 2.
TEST_F(ChainTest, WorkedChainFromBaseTenToBaseTwo) {
  ChooseBases(10, 2);

  Press("12+");
  EXPECT_EQ(cool.Ans.Text(), "12[10]+");
  EXPECT_EQ(cool.Text4.Text(), "1100");
  EXPECT_EQ(cool.SS.Caption(), "2");
  // An operator leaves "0" in the input box for the next operand; "=" leaves it empty, as checked
  // further down.
  EXPECT_EQ(cool.Text3.Text(), "0");
  EXPECT_EQ(cool.T.Caption(), "+");

  Press("5*");
  // The earlier part is put in parentheses when "*" arrives, because the sum is already evaluated
  // and the line must read in that order.
  EXPECT_EQ(cool.Ans.Text(), "(12[10]+5[10])*");
  EXPECT_EQ(cool.Text4.Text(), "10001");
  EXPECT_EQ(cool.Text3.Text(), "0");
  EXPECT_EQ(cool.T.Caption(), "*");
  EXPECT_FALSE(Finished());

  Press("3=");
  EXPECT_EQ(cool.Ans.Text(), "(12[10]+5[10])*3[10]=110011[2]");
  EXPECT_EQ(cool.Text4.Text(), "110011");
  EXPECT_EQ(cool.SS.Caption(), "2");
  EXPECT_EQ(cool.Text3.Text(), "");
  EXPECT_EQ(cool.T.Caption(), "");
  EXPECT_TRUE(Finished());
  // The editing, memory, clear and close commands stay usable.
  for (const Toolkit::Button* key :
       {&cool.Command1, &cool.Command7, &cool.Command8, &cool.Command9, &cool.Command25,
        &cool.Command26, &cool.Command27, &cool.Command28}) {
    EXPECT_TRUE(key->Enabled()) << key->Caption();
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

// Each row is a whole chain typed on a cleared window. The pending operator is the last one
// pressed, and is empty once "=" has ended the chain.
TEST_F(ChainTest, ChainsEvaluateFromLeftToRight) {
  struct Row {
    const char* name;
    int inputBase;
    int resultBase;
    const char* keys;
    const char* line;
    const char* running;
    const char* pending;
  };
  // Three rules meet in these lines. A negative operand gets its own parentheses, "*" and "/" wrap
  // what stands before them, and a quotient is rounded down to an integer. So 7~/2= shows
  // ((-7[10]))/2[10] with both pairs, and -3.5 becomes -4, not -3. Fractions are written with 12
  // digits, as in 1F,800000000000 for 31,5 in base 16.
  const Row rows[] = {
      {"negative first operand", 10, 10, "3~+", "(-3[10])+", "-3", "+"},
      {"negative first operand, then multiplication", 10, 10, "3~+4*", "((-3[10])+4[10])*", "1",
       "*"},
      {"negative result in base 2", 10, 2, "5-8=", "5[10]-8[10]=-11[2]", "-11", ""},
      {"negative result below one keeps its sign", 10, 10,
       "1-1,5=", "1[10]-1,5[10]=-0,500000000000[10]", "-0,500000000000", ""},
      {"negative operand in mid-chain", 10, 10, "5-3~=", "5[10]-(-3[10])=8[10]", "8", ""},
      {"negative operand multiplied", 10, 10, "2*3~=", "(2[10])*(-3[10])=-6[10]", "-6", ""},
      {"division first wraps the first operand", 10, 10, "12/", "(12[10])/", "12", "/"},
      {"multiplication first wraps the first operand", 10, 10, "12*", "(12[10])*", "12", "*"},
      {"multiplication does not take precedence", 10, 10, "2+3*4=", "(2[10]+3[10])*4[10]=20[10]",
       "20", ""},
      {"= alone converts", 16, 2, "1F=", "1F[16]=11111[2]", "11111", ""},
      {"fraction converted", 10, 16, "31,5=", "31,5[10]=1F,800000000000[16]", "1F,800000000000",
       ""},
      {"empty input box counts as 0 for an operator", 10, 10, "_+", "0[10]+", "0", "+"},
      {"empty input box counts as 0 for =", 10, 10, "7+_=", "7[10]+0[10]=7[10]", "7", ""},
      {"division rounds down", 10, 10, "7/2=", "(7[10])/2[10]=3[10]", "3", ""},
      {"division of a negative value rounds toward minus infinity", 10, 10,
       "7~/2=", "((-7[10]))/2[10]=-4[10]", "-4", ""},
      {"negative divisor rounds toward minus infinity", 10, 10, "7/2~=", "(7[10])/(-2[10])=-4[10]",
       "-4", ""},
      {"quotient below one", 10, 10, "1/4=", "(1[10])/4[10]=0[10]", "0", ""},
      {"quotient of base 16 digits rounds down", 16, 16, "F/2=", "(F[16])/2[16]=7[16]", "7", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one window, and a row that ends in "=" leaves the keypad and lists disabled.
    // The clear must come first, then the bases, and the keys last, since the enabled digit keys
    // follow the input base.
    cool.Command7.UserClick();
    ChooseBases(row.inputBase, row.resultBase);
    Press(row.keys);
    EXPECT_EQ(cool.Ans.Text(), row.line);
    EXPECT_EQ(cool.Text4.Text(), row.running);
    EXPECT_EQ(cool.T.Caption(), row.pending);
    EXPECT_EQ(cool.SS.Caption(), std::to_string(row.resultBase));
    EXPECT_TRUE(desktop.TakeMessages().empty());
  }
}

TEST_F(ChainTest, NewBasesApplyToTheNextEvaluation) {
  ChooseBases(10, 2);
  Press("12+");
  ASSERT_EQ(cool.Text4.Text(), "1100");

  // The running result is read back in base 2 before it is written in base 16.
  cool.Combo4.UserChoose(14);
  // 1100 read in base 2 is 12, and 12 + 5 = 17 is 11 in base 16. Reading the old text in the newly
  // chosen base would give another sum.
  Press("5+");
  EXPECT_EQ(cool.Text4.Text(), "11");
  EXPECT_EQ(cool.SS.Caption(), "16");

  cool.Combo3.UserChoose(14);
  Press("A=");
  // Each operand keeps the base it was entered in, so earlier parts of the line stay in base 10
  // after the input base changes. The value is 17 + 10 = 27, which is 1B.
  EXPECT_EQ(cool.Ans.Text(), "12[10]+5[10]+A[16]=1B[16]");
  EXPECT_EQ(cool.Text4.Text(), "1B");
}

// A failed division still adds its operand to the equation line, but leaves the running result as
// it was. "=" finishes the chain even then, and an operator becomes the pending one.
TEST_F(ChainTest, FailedDivisionKeepsTheRunningResult) {
  struct Row {
    const char* name;
    const char* keys;
    const char* line;
    const char* running;
    const char* pending;
    bool finished;
  };
  // A quotient too large to write is reported like a zero divisor: 2147483647 / 0,5 would be
  // 4294967294. In the last row 12/0 fails, 12 stays, and the later 12 + 5 gives 17.
  const Row rows[] = {
      {"division by zero, then =", "12/0=", "(12[10])/0[10]=12[10]", "12", "", true},
      {"zero by zero", "0/0+", "(0[10])/0[10]+", "0", "+", false},
      {"negative zero divisor", "12/~0=", "(12[10])/(-0[10])=12[10]", "12", "", true},
      {"empty divisor counts as zero", "12/_=", "(12[10])/0[10]=12[10]", "12", "", true},
      {"quotient beyond the writable range",
       "2147483647/0,5=", "(2147483647[10])/0,5[10]=2147483647[10]", "2147483647", "", true},
      {"the next operator applies to the unchanged running result",
       "12/0+5=", "(12[10])/0[10]+5[10]=17[10]", "17", "", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Command7.UserClick();
    ChooseBases(10, 10);
    Press(row.keys);
    // Exactly one message is expected for the whole key sequence, so the steps after the failure
    // must add none.
    EXPECT_EQ(desktop.TakeMessages(), std::vector{kDivisionByZero});
    EXPECT_EQ(cool.Ans.Text(), row.line);
    EXPECT_EQ(cool.Text4.Text(), row.running);
    EXPECT_EQ(cool.T.Caption(), row.pending);
    EXPECT_EQ(Finished(), row.finished);
    EXPECT_FALSE(desktop.Ended());
  }
}

// Changes the result base between the "/" and the failing divisor, so that the base of the running
// result and the chosen base differ when the division fails.
TEST_F(ChainTest, DivisionTrapKeepsTheOperandWhenTheChainGoesOn) {
  ChooseBases(10, 2);
  Press("12/");
  cool.Combo4.UserChoose(14);
  Press("0,0+");
  EXPECT_EQ(desktop.TakeMessages(), std::vector{kDivisionByZero});
  // Text4 and SS still name the old running result in base 2, and the input box is unchanged.
  EXPECT_EQ(cool.Text4.Text(), "1100");
  EXPECT_EQ(cool.SS.Caption(), "2");
  EXPECT_EQ(cool.Text3.Text(), "0,0");
  EXPECT_EQ(cool.T.Caption(), "+");
  // "_" empties the kept operand before 1 is entered. The old result is still read in base 2, so
  // 12 + 1 = 13 is written as D in the base chosen since.
  Press("_1=");
  EXPECT_EQ(cool.Text4.Text(), "D");
  EXPECT_EQ(cool.SS.Caption(), "16");
}

// "=" writes the running result with the base it is written in: after a failed division that is
// still the base of the running result, not the result base chosen since.
TEST_F(ChainTest, EqualsAfterAFailedDivisionNamesTheBaseOfTheRunningResult) {
  ChooseBases(10, 2);
  Press("12/");
  cool.Combo4.UserChoose(BaseLists::IndexOf(16));
  Press("0=");
  EXPECT_EQ(desktop.TakeMessages(), std::vector{kDivisionByZero});
  // The line ends in 1100[2], not C[16]: the unchanged text must stand with the base its digits
  // belong to.
  EXPECT_EQ(cool.Ans.Text(), "(12[10])/0[10]=1100[2]");
  EXPECT_EQ(cool.Text4.Text(), "1100");
  EXPECT_EQ(cool.SS.Caption(), "2");
  EXPECT_TRUE(Finished());
}

TEST_F(ChainTest, EqualsAfterTheEndChangesNothing) {
  ChooseBases(10, 2);
  Press("12+5=");
  // Empties the message list, so that the next comparison sees only what the second "=" shows.
  desktop.TakeMessages();
  // A snapshot of the whole window also catches a change in a control the test does not name.
  const std::vector<ControlState> before = StateOf(cool.Window());

  Press("=");
  EXPECT_EQ(desktop.TakeMessages(), std::vector{kClearFirst});
  EXPECT_EQ(StateOf(cool.Window()), before);

  // Even with both lists cleared of a choice, the ended chain is named first.
  cool.Combo3.SetText(BaseLists::kSourceCaption);
  Press("=");
  EXPECT_EQ(desktop.TakeMessages(), std::vector{kClearFirst});
}

// Tries all five commands against each way a base can be missing; each must show its own message
// and leave every recorded control as it was.
TEST_F(ChainTest, MissingBaseRefusesAndChangesNothing) {
  struct Row {
    const char* name;
    int inputIndex;
    int resultIndex;
  };
  const Row rows[] = {
      {"no base at all", -1, -1},
      {"no result base", 8, -1},
      {"no input base", -1, 8},
  };
  const struct {
    char key;
    ShownMessage message;
  } commands[] = {{'+', kChooseBase},
                  {'-', kChooseBase},
                  {'*', kChooseBase},
                  {'/', kChooseBase},
                  {'=', kChooseBaseForEquals}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Combo3.UserChoose(8);
    Press("_");
    // Only the sign of inputIndex matters here: a negative one takes back the choice made above by
    // restoring the caption, and any other leaves it. The result list is touched only for a
    // non-negative index, so it relies on the clear at the end of the previous row to be without a
    // choice.
    if (row.inputIndex < 0) cool.Combo3.SetText(BaseLists::kSourceCaption);
    if (row.resultIndex >= 0) cool.Combo4.UserChoose(row.resultIndex);
    // Taken once, after the setup. Since a refusal changes nothing, all five commands can be
    // compared with the same state.
    const std::vector<ControlState> before = StateOf(cool.Window());
    for (const auto& command : commands) {
      Press(std::string(1, command.key));
      EXPECT_EQ(desktop.TakeMessages(), std::vector{command.message}) << command.key;
      EXPECT_EQ(StateOf(cool.Window()), before) << command.key;
    }
    cool.Command7.UserClick();
  }
}

}  // namespace
