// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

class Cool;

namespace Functions {

// A failed division of the chain: a zero divisor, or a quotient that cannot be written.
class DivisionFailure : public std::exception {
 public:
  const char* what() const noexcept override { return "failed division"; }
};

// Applies the pending operator of the extended window to its running result and the operand,
// and gives the next running result in the result base; the first operand of a chain becomes the
// running result itself. It changes no control, so that a command can still be refused once it
// knows what it would write. A failed division throws DivisionFailure, any other failure its
// EngineFailure.
std::string Calculate(const Cool& cool, const std::string& operand);

// Writes the running result that Calculate gave: Text4, SS := the result base, Text3 := "0".
void WriteRunningResult(Cool& cool, std::string running);

}  // namespace Functions
