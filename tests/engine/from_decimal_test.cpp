// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/radix.h"
#include "tests/engine/engine_tables.h"

namespace {

// Runs the shared writing tables through FromDecimal and checks that a base outside 2 to 16 is
// refused.
TEST(FromDecimal, Table) { EngineTables::CheckWriteCases(); }

TEST(FromDecimal, OverflowsInEveryBase) { EngineTables::CheckWriteFailureCases(); }

TEST(FromDecimal, BaseOutsideTwoToSixteenIsRefused) {
  // 1 and 17 lie just outside the range; 1.5 itself can be written, so only the base can cause the
  // exception.
  for (const int base : {-1, 0, 1, 17}) {
    SCOPED_TRACE(base);
    EXPECT_THROW(Functions::FromDecimal(1.5, base), std::invalid_argument);
  }
}

}  // namespace
