// SPDX-License-Identifier: GPL-3.0-or-later
// The equation line holds a chain of two operands as long as a number box holds; a command whose
// pieces would make it longer than its limit is refused whole before it changes anything, and
// the one that brings it to the limit exactly is taken.

#include <string>

#include "tests/extended/cool_fixture.h"
#include "toolkit/text_limit.h"

namespace {

using LineLimitTest = CoolTest;

constexpr std::size_t kFull = 65536;

const ShownMessage kOutOfRange{"Число выходит за пределы допустимого диапазона!", "Ошибка", 48};

// Number text of this many characters that reads as 1 in any base: zeros, then a "1".
std::string One(std::size_t characters) { return std::string(characters - 1, '0') + "1"; }

class FullChain : public LineLimitTest {
 protected:
  void Recall(const std::string& text) {
    desktop.PutOnClipboard(text);
    cool.Command26.UserClick();
  }
  // Input and result base 16, and two operands as long as a number box holds added up: the line
  // then holds 2 × 65 541 characters, and the running result is 2.
  void AddTwoFullOperands() {
    ChooseBases(16, 16);
    Recall(One(kFull));
    Press("+");
    Recall(One(kFull));
    Press("+");
    ASSERT_EQ(cool.Ans.Text().size(), 2 * (kFull + 5));
    ASSERT_EQ(cool.Text4.Text(), "2");
  }
  // The room left in the line.
  std::size_t Room() const { return Toolkit::kMostLineCharacters - cool.Ans.Text().size(); }
};

TEST_F(FullChain, ACommandThatWouldPassTheLimitIsRefusedAndOneThatReachesItIsTaken) {
  struct Row {
    const char* name;
    char command;
    std::size_t pieces;  // what the command adds besides its operand
    const char* running;
  };
  const Row rows[] = {
      // Each evaluates the pending 2 + 1.
      {"+ appends the operand, its base and its sign", '+', 5, "3"},
      {"* wraps the line in one more pair of parentheses", '*', 7, "3"},
      // "=" writes "3[16]" after the operand's "[16]=".
      {"= counts the running result that it appends with its base", '=', 10, "3"},
  };
  for (const Row& row : rows) {
    for (const bool passes : {true, false}) {
      SCOPED_TRACE(std::string(row.name) + (passes ? ", one character past" : ", exactly"));
      cool.Command7.UserClick();
      AddTwoFullOperands();
      const std::string operand = One(Room() - row.pieces + (passes ? 1 : 0));
      Recall(operand);
      const std::vector<ControlState> before = StateOf(cool.Window());
      Press(std::string(1, row.command));
      if (passes) {
        EXPECT_EQ(desktop.TakeMessages(), std::vector{kOutOfRange});
        EXPECT_EQ(StateOf(cool.Window()), before);
        EXPECT_FALSE(Finished());
      } else {
        EXPECT_TRUE(desktop.TakeMessages().empty());
        EXPECT_EQ(cool.Ans.Text().size(), Toolkit::kMostLineCharacters);
        EXPECT_EQ(cool.Text4.Text(), row.running);
        EXPECT_EQ(cool.T.Caption(), row.command == '=' ? "" : std::string(1, row.command));
      }
    }
  }
}

// A full line takes no further command; the pending operator and the running result wait, and
// "Очистить" starts a new chain.
TEST_F(FullChain, AFullLineRefusesEveryCommandUntilCleared) {
  AddTwoFullOperands();
  Recall(One(Room() - 5));
  Press("+");
  ASSERT_EQ(cool.Ans.Text().size(), Toolkit::kMostLineCharacters);
  Press("1");
  const std::vector<ControlState> before = StateOf(cool.Window());
  for (const char command : {'+', '-', '*', '/', '='}) {
    Press(std::string(1, command));
    EXPECT_EQ(desktop.TakeMessages(), std::vector{kOutOfRange}) << command;
    EXPECT_EQ(StateOf(cool.Window()), before) << command;
  }
  cool.Command7.UserClick();
  ChooseBases(10, 10);
  Press("2+3=");
  EXPECT_EQ(cool.Ans.Text(), "2[10]+3[10]=5[10]");
}

// The longest chain of two operands at the box limit: the first negative, so in parentheses, the
// second multiplied, and the longest running result, "-", 31 binary digits and 12 fraction digits.
TEST_F(LineLimitTest, AChainOfTwoFullOperandsFits) {
  ChooseBases(16, 2);
  const std::string minusOne = "-" + One(kFull - 1);
  const std::string largest = std::string(kFull - 10, '0') + "7FFFFFFF,8";
  desktop.PutOnClipboard(minusOne);
  cool.Command26.UserClick();
  Press("*");
  desktop.PutOnClipboard(largest);
  cool.Command26.UserClick();
  Press("=");
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_TRUE(Finished());
  EXPECT_EQ(cool.Text4.Text(), "-1111111111111111111111111111111,100000000000");
  EXPECT_TRUE(cool.Ans.Text() ==
              "((" + minusOne + "[16]))*" + largest + "[16]=" + cool.Text4.Text() + "[2]");
}

}  // namespace
