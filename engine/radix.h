#pragma once

// The radix engine: number text in a base from 2 to 16 read into a double and written back.
// Pure functions; failures are thrown to the calling command, which decides what the user sees.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Functions {

// Any failure of the engine.
class EngineFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number beyond a limit of the engine, e.g. ToDecimal("80000000", 16).
class OverflowFailure : public EngineFailure {
 public:
  using EngineFailure::EngineFailure;
};

// Decimal text that the strict decimal reading refuses, e.g. ToDecimal("1-2", 10).
class InvalidNumberFailure : public EngineFailure {
 public:
  using EngineFailure::EngineFailure;
};

// Reads UTF-8 number text in a base; ToDecimal("1F,8", 16) is 31.5.
double ToDecimal(std::string_view text, int base);

// Writes a value as number text in a base; FromDecimal(31.5, 2) is "11111,100000000000".
std::string FromDecimal(double value, int base);

}  // namespace Functions

#include "engine/number_rules.h"
