// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The failures the engine throws to the calling command, which decides what the user sees.

#include <stdexcept>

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

}  // namespace Functions
