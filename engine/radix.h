// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The radix engine: number text in a base from 2 to 16 read into a double and written back.
// Pure functions; the failures of engine/failures.h are thrown to the calling command.

#include <string>
#include <string_view>

namespace Functions {

// Reads UTF-8 number text in a base; ToDecimal("1F,8", 16) is 31.5.
double ToDecimal(std::string_view text, int base);

// Writes a value as number text in a base; FromDecimal(31.5, 2) is "11111,100000000000".
std::string FromDecimal(double value, int base);

}  // namespace Functions
