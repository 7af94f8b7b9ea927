// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "input/messages.h"
#include "tests/simple/radixel_fixture.h"
#include "toolkit/key_codes.h"

namespace {

namespace Key = Toolkit::Key;

enum class Op { Add, Subtract, Multiply, Divide };

class Arithmetic : public RadixelFixture, public ::testing::Test {
 protected:
  // The button numbers do not follow the order of Op, so the tests go through this one mapping.
  void Press(Op op) {
    switch (op) {
      case Op::Add:
        return window.Command4.UserClick();
      case Op::Subtract:
        return window.Command2.UserClick();
      case Op::Multiply:
        return window.Command6.UserClick();
      case Op::Divide:
        return window.Command5.UserClick();
    }
  }
  // A fresh frame, the two numbers typed in their bases, and the button pressed.
  void Compute(std::string_view a, int baseA, std::string_view b, int baseB, int result, Op op) {
    window.Command7.UserClick();
    Operands(a, baseA, b, baseB, result);
    Press(op);
  }
  // A shown result ("2", "+") that a failing command must leave, and both numbers back at "0".
  void ShowASumAndEmptyTheNumbers() {
    Compute("1", 10, "1", 10, 10, Op::Add);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(window.Text4.Text(), "2");
    window.Text3.SetText("0");
    window.Text5.SetText("0");
  }
};

TEST_F(Arithmetic, ResultsInTheResultBaseWithTheOperatorSign) {
  struct Row {
    const char* name;
    const char* a;
    int baseA;
    const char* b;
    int baseB;
    int result;
    Op op;
    const char* text;
    const char* sign;
  };
  // Worked values: 1F is 31 and 101 is 5, giving 36; 3 * 10 = 30 is 1E in base 16; -1 / 4 = -0.25
  // is -0,01 in base 2, written with twelve digits. An exact zero is written 0, while 0 - 0,00001
  // is written -0.
  const Row rows[] = {
      {"numbers in two bases add", "1F", 16, "101", 2, 10, Op::Add, "36", "+"},
      {"the engine writes a negative sum", "-5", 10, "-3", 10, 2, Op::Add, "-1000", "+"},
      {"the first number is the left operand of -", "1", 10, "4", 10, 10, Op::Subtract, "-3", "-"},
      {"equal numbers differ by an unsigned zero", "7", 8, "111", 2, 16, Op::Subtract, "0", "-"},
      {"a tiny negative difference keeps its sign", "0", 10, "0,00001", 10, 10, Op::Subtract, "-0",
       "-"},
      {"- of a fraction", "0,1", 10, "0,2", 10, 10, Op::Subtract, "-0,100000000000", "-"},
      {"a product in base 16", "3", 4, "A", 16, 16, Op::Multiply, "1E", "*"},
      {"the first number is the dividend", "1", 10, "4", 10, 10, Op::Divide, "0,250000000000", "/"},
      {"the engine writes a negative quotient", "-1", 10, "4", 10, 2, Op::Divide, "-0,010000000000",
       "/"},
      {"a whole quotient has no fraction", "A", 16, "2", 10, 2, Op::Divide, "101", "/"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Compute(row.a, row.baseA, row.b, row.baseB, row.result, row.op);
    EXPECT_EQ(window.Text4.Text(), row.text);
    EXPECT_EQ(window.Label8.Caption(), row.sign);
    // Messages are taken after every row, so one that appears is reported against the row that
    // caused it.
    EXPECT_TRUE(desktop.TakeMessages().empty());
  }
}

TEST_F(Arithmetic, TheQuotientIsRoundedToFiveDecimalsHalfToEven) {
  struct Row {
    const char* name;
    const char* a;
    const char* b;
    const char* rounded;  // the rounded quotient written in base 16
  };
  // 1/64 = 0.015625 and 5/64 = 0.078125 lie halfway and go down to the even digit; 3/64 =
  // 0.046875 goes up to the even digit; 1/3 is cut at its fifth digit.
  const Row rows[] = {
      {"1/64 goes down to 0.01562", "1", "64", "0,03FFAC1D29DC"},
      {"3/64 goes up to 0.04688", "3", "64", "0,0C0053E2D623"},
      {"5/64 goes down to 0.07812", "5", "64", "0,13FFAC1D29DC"},
      {"-1/64 goes up to -0.01562", "-1", "64", "-0,03FFAC1D29DC"},
      {"1/3 gives 0.33333", "1", "3", "0,55551D68C692"},
      {"2/3 gives 0.66667", "2", "3", "0,AAAAE297396D"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Base 16 makes the rounding visible. 1/64 is exactly 0,04 there, but the quotient is first
    // rounded to 0.01562, which is written 0,03FFAC1D29DC. An unrounded quotient would fail this
    // comparison.
    Compute(row.a, 10, row.b, 10, 16, Op::Divide);
    EXPECT_EQ(window.Text4.Text(), row.rounded);
  }
}

TEST_F(Arithmetic, EveryCommandAsksForItsThreeBases) {
  const std::vector<ShownMessage> ask{Shown(Messages::kChooseBase)};
  for (Op op : {Op::Add, Op::Subtract, Op::Multiply, Op::Divide}) {
    Press(op);
    EXPECT_EQ(desktop.TakeMessages(), ask);
  }
  // Combo3 and Combo5 give the operands their bases, but Combo4, the base of the result, is still
  // not chosen. That one gap is enough for each of the four commands to ask again.
  Choose(window.Combo3, 10);
  Choose(window.Combo5, 10);
  for (Op op : {Op::Add, Op::Subtract, Op::Multiply, Op::Divide}) {
    Press(op);
    EXPECT_EQ(desktop.TakeMessages(), ask);
  }
  // Eight refused commands have left the result and the sign empty.
  EXPECT_EQ(window.Text4.Text(), "");
  EXPECT_EQ(window.Label8.Caption(), "");
}

TEST_F(Arithmetic, TheDivisionTrapKeepsTheLastResultAndSign) {
  struct Row {
    const char* name;
    // A std::string because one row builds its number by concatenation; a const char* into that
    // temporary would dangle.
    std::string a;
    int baseA;
    const char* b;
    int baseB;
  };
  // The trap covers more than a zero divisor. 7FFFFFFF is 2147483647, and divided by 0,1 it gives
  // about 21474836470, too large to write. 10^300 divided by 10^-10 is 10^310, above the largest
  // double of about 1.8 * 10^308. Both end in the same message as a division by zero.
  const Row rows[] = {
      {"a zero divisor", "5", 10, "0", 10},
      {"zero by zero", "0", 10, "0", 16},
      {"a divisor written 0,0", "1", 2, "0,0", 2},
      {"a quotient the engine cannot write", "7FFFFFFF", 16, "0,1", 10},
      {"a quotient beyond a double", "1" + std::string(300, '0'), 10, "0,0000000001", 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Besides the result and sign to be kept, this leaves base 10 chosen in Combo4, so the
    // division is not refused for want of a result base.
    ShowASumAndEmptyTheNumbers();
    Choose(window.Combo3, row.baseA);
    Choose(window.Combo5, row.baseB);
    Type(window.Text3, row.a);
    Type(window.Text5, row.b);
    Press(Op::Divide);
    EXPECT_EQ(desktop.TakeMessages(),
              (std::vector<ShownMessage>{Shown(Messages::kDivisionByZero)}));
    EXPECT_EQ(window.Text4.Text(), "2");
    EXPECT_EQ(window.Label8.Caption(), "+");
  }
  // The rows compare with the constant, so its wording is pinned here once.
  EXPECT_EQ(Shown(Messages::kDivisionByZero),
            (ShownMessage{"Делить на ноль нельзя!", "Логическая ошибка", 0}));
}

// Failures outside the division trap show the engine failure's message and change nothing.
TEST_F(Arithmetic, EngineFailuresShowTheirMessageAndChangeNothing) {
  struct Row {
    const char* name;
    std::string a;
    int baseA;
    std::string b;
    Op op;
    // The message differs by cause: text that is not a number gives kInvalidNumber, a value too
    // large to read, hold or write gives kOutOfRange.
    const Toolkit::Message& message;
  };
  // The second number has no base column, because Combo5 stays at 10 from the sum shown before
  // each row. Around the limit, 7FFFFFFF + 1 is 2147483648 and -7FFFFFFF - 10 is -2147483657, both
  // refused. 10^400 does not fit a double, and infinity less infinity is not a number, yet it too
  // ends as out of range. The division row has a zero divisor as well, but the empty dividend is
  // what gets reported.
  const Row rows[] = {
      {"an empty number A", "", 10, "1", Op::Add, Messages::kInvalidNumber},
      {"a minus alone", "-", 10, "1", Op::Multiply, Messages::kInvalidNumber},
      {"a minus typed behind the digits", "5-", 10, "1", Op::Subtract, Messages::kInvalidNumber},
      {"the dividend is read before the trap", "", 10, "0", Op::Divide, Messages::kInvalidNumber},
      {"a digit beyond the readable range", "80000000", 16, "1", Op::Add, Messages::kOutOfRange},
      {"a sum beyond the writable range", "7FFFFFFF", 16, "1", Op::Add, Messages::kOutOfRange},
      {"a product beyond the writable range", "10000", 16, "100000", Op::Multiply,
       Messages::kOutOfRange},
      {"a number too long for a double", "1" + std::string(400, '0'), 10, "1", Op::Add,
       Messages::kOutOfRange},
      {"infinity less infinity", "1" + std::string(400, '0'), 10, "1" + std::string(400, '0'),
       Op::Subtract, Messages::kOutOfRange},
      {"a difference beyond the writable range", "-7FFFFFFF", 16, "10", Op::Subtract,
       Messages::kOutOfRange},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShowASumAndEmptyTheNumbers();
    Choose(window.Combo3, row.baseA);
    Type(window.Text3, row.a);
    // An empty row types no character, so the box would keep the 0 it was set to; one Backspace
    // removes it.
    if (row.a.empty()) TypeKey(window.Text3, Key::Backspace);
    Type(window.Text5, row.b);
    Press(row.op);
    EXPECT_EQ(desktop.TakeMessages(), (std::vector<ShownMessage>{Shown(row.message)}));
    EXPECT_EQ(window.Text4.Text(), "2");
    EXPECT_EQ(window.Label8.Caption(), "+");
    // A failed command reports its message and the program goes on.
    EXPECT_FALSE(desktop.Ended());
  }
}

TEST_F(Arithmetic, OperandsAreLeftAsTheyWere) {
  // 1F is 31, and 31 * -1 = -31 is -11111 in base 2. The checks after the result show that the
  // command reads its operands without rewriting them in the result's base.
  Compute("1F", 16, "-1", 10, 2, Op::Multiply);
  EXPECT_EQ(window.Text4.Text(), "-11111");
  EXPECT_EQ(window.Text3.Text(), "1F");
  EXPECT_EQ(window.Text5.Text(), "-1");
  // Bases start at 2, so base 16 stands at index 14.
  EXPECT_EQ(window.Combo3.ListIndex(), 14);
  EXPECT_EQ(window.l1.Caption(), "14");
  EXPECT_EQ(window.m1.Text(), "");
}

}  // namespace
