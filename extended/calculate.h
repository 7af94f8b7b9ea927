// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>

class Cool;

namespace Functions {

// A failed division of the chain: a zero divisor, or a quotient that cannot be written.
class DivisionFailure : public std::exception {
 public:
  const char* what() const noexcept override { return "failed division"; }
};

// Applies the pending operator of the extended window to its running result and its operand,
// and writes the running result in the result base. The first operand of a chain becomes the
// running result itself. A failed division throws DivisionFailure and any other failure its
// EngineFailure, both before a control has changed.
void Calculate(Cool& cool);

}  // namespace Functions
