// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/radix.h"
#include "tests/engine/engine_tables.h"

namespace {

// Runs the shared reading tables through ToDecimal, then checks what they cannot show: the sign of
// a zero, very long texts, the order of summation and the refused bases.
TEST(ToDecimal, Table) { EngineTables::CheckReadCases(); }

TEST(ToDecimal, Failures) { EngineTables::CheckReadFailureCases(); }

TEST(ToDecimal, ZeroMagnitudeIsPositiveZeroWhateverTheSign) {
  for (const char* text : {"-", "-0", "-0,0", "--", "-\xD0\x96", "-,"}) {
    // Base 10 is left out because it refuses texts such as "-" and "--".
    for (const int base : {2, 8, 16}) {
      SCOPED_TRACE(std::string(text) + " in base " + std::to_string(base));
      const double value = Functions::ToDecimal(text, base);
      EXPECT_EQ(value, 0);
      // Needed besides the comparison, which -0 would pass as well.
      EXPECT_FALSE(std::signbit(value));
    }
  }
}

TEST(ToDecimal, MillionCharacterTexts) {
  struct Row {
    const char* name;
    std::string text;
    int base;
    double expected;
  };
  std::string cyrillic;
  for (int i = 0; i < 1'000'000; ++i) cyrillic += "\xD0\x96";
  // With F digits in base 16 the sum is 1 - 2^-52 after thirteen of them, the fourteenth rounds it
  // to 1, and the rest are too small to change it.
  const std::vector<Row> rows = {
      {"zeros in front", std::string(999'999, '0') + "1", 16, 1},
      {"letters in front", cyrillic + "1", 2, 1},
      {"fraction digits far right add nothing", "0," + std::string(999'998, 'F'), 16, 1.0},
      {"zero fraction digits", "1," + std::string(999'998, '0'), 3, 1},
      {"negative zero digits", "-" + cyrillic, 16, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Functions::ToDecimal(row.text, row.base), row.expected);
  }
}

TEST(ToDecimal, FractionDigitsAreSummedInOrder) {
  // Each digit adds value * base^-j to a sum that starts from 0; for these texts that sum ends
  // one bit below the exact fraction, which a reading from the right or by division would give.
  struct Row {
    const char* text;
    int base;
    double inOrder;
    double exact;
  };
  // ",432" in base 7 is 4/7 + 3/49 + 2/343 = 219/343 on paper.
  const std::vector<Row> rows = {
      {",432", 7, 0x1.46e75ec9841adp-1, 219.0 / 343},
      {"0,00211", 3, 0x1.72d4ce7c5010dp-4, 22.0 / 243},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // If both doubles were equal, the row could not tell the two ways of summing apart.
    ASSERT_NE(row.inOrder, row.exact);
    EXPECT_EQ(Functions::ToDecimal(row.text, row.base), row.inOrder);
  }
}

TEST(ToDecimal, BaseOutsideTwoToSixteenIsRefused) {
  for (const int base : {-1, 0, 1, 17}) {
    SCOPED_TRACE(base);
    EXPECT_THROW(Functions::ToDecimal("1", base), std::invalid_argument);
  }
}

}  // namespace
