// SPDX-License-Identifier: GPL-3.0-or-later
#include "extended/calculate.h"

#include <cmath>
#include <string>

#include "engine/failures.h"
#include "engine/radix.h"
#include "extended/cool.h"
#include "input/base_lists.h"

namespace Functions {
namespace {

double Apply(const std::string& pending, double left, double right) {
  if (pending == "+") return left + right;
  if (pending == "-") return left - right;
  if (pending == "*") return left * right;
  // With no pending operator the running result stays as it is.
  return left;
}

// The division trap: a zero divisor, or a quotient that cannot be written, is a failed division.
std::string Divide(double left, double right, int base) {
  if (right == 0) throw DivisionFailure();
  try {
    return FromDecimal(std::floor(left / right), base);
  } catch (const EngineFailure&) {
    throw DivisionFailure();
  }
}

}  // namespace

std::string Calculate(const Cool& cool, const std::string& operand) {
  const int inputBase = BaseLists::BaseAt(cool.Combo3.ListIndex());
  const int resultBase = BaseLists::BaseAt(cool.Combo4.ListIndex());
  if (cool.Text4.Text().empty()) return FromDecimal(ToDecimal(operand, inputBase), resultBase);
  // The running result is read back in the base it was written in, so that the result base may
  // change between two evaluations.
  const double right = ToDecimal(operand, inputBase);
  const double running = ToDecimal(cool.Text4.Text(), std::stoi(cool.SS.Caption()));
  const std::string& pending = cool.T.Caption();
  if (pending == "/") return Divide(running, right, resultBase);
  return FromDecimal(Apply(pending, running, right), resultBase);
}

void WriteRunningResult(Cool& cool, std::string running) {
  cool.SS.SetCaption(std::to_string(BaseLists::BaseAt(cool.Combo4.ListIndex())));
  cool.Text4.SetText(std::move(running));
  cool.Text3.SetText("0");
}

}  // namespace Functions
