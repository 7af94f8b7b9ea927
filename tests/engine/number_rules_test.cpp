// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_rules.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/decimal_reading.h"
#include "tests/engine/engine_tables.h"

namespace {

// Checks the small rules under the number conversions: digit values, the 15-digit decimal text
// form, the two decimal readings and truncation. Shared tables cover the named cases. The text
// form is also compared with printf over about 40,000 values from GeneratedValues, which a second
// test reuses for rules that need no reference.
TEST(DigitAlphabet, ValuesOfCharacters) {
  struct Row {
    const char* name;
    char32_t character;
    int value;
  };
  const std::vector<Row> rows = {
      {"zero", U'0', 0},
      {"nine", U'9', 9},
      {"A", U'A', 10},
      {"F", U'F', 15},
      {"lower-case a", U'a', 10},
      {"lower-case f", U'f', 15},
      {"lower-case g after f", U'g', 0},
      {"G after F", U'G', 0},
      {"comma", U',', 0},
      {"minus", U'-', 0},
      {"blank", U' ', 0},
      {"full-width F", U'\uFF26', 0},
      {"full-width 5", U'\uFF15', 0},
      {"Cyrillic A", U'\u0410', 0},
      {"Cyrillic small a", U'\u0430', 0},
      {"replacement character", U'\uFFFD', 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Functions::DigitValue(row.character), row.value);
  }
}

// Walks all sixteen values both ways. Letters are written in upper case only, although the
// lower-case ones read as digits too.
TEST(DigitAlphabet, CharacterOfEveryValueReadsBack) {
  const std::string expected = "0123456789ABCDEF";
  for (int value = 0; value < 16; ++value) {
    EXPECT_EQ(Functions::DigitCharacter(value), expected[static_cast<std::size_t>(value)]);
    EXPECT_EQ(Functions::DigitValue(static_cast<char32_t>(Functions::DigitCharacter(value))),
              value);
  }
}

// 16 and -1 are the nearest values outside the alphabet; they must throw and not index past its
// ends.
TEST(DigitAlphabet, ValueOutsideTheAlphabetIsRefused) {
  EXPECT_THROW(Functions::DigitCharacter(16), std::out_of_range);
  EXPECT_THROW(Functions::DigitCharacter(-1), std::out_of_range);
}

TEST(DecimalTextForm, Table) { EngineTables::CheckFormCases(); }

// What %.15G writes, with the comma; the test runs in the "C" locale, where it writes a point.
std::string PrintfForm(double value) {
  char buffer[64];
  // Fifteen digits with sign, point, leading zeros and exponent stay far below 64 characters, so
  // nothing is cut off.
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  std::string form = buffer;
  for (char& character : form) {
    if (character == '.') character = ',';
  }
  return form;
}

std::vector<double> GeneratedValues() {
  // The fixed seed makes a failure repeat on the next run of the same build.
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    const auto bits = random();
    // A random bit pattern can be any double, including NaN, infinities and subnormals, but few
    // land where the form is plain. The next line adds values between 1e-30 and 1e31 for that.
    values.push_back(std::bit_cast<double>(bits));
    values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  }
  // Values at the edges of the rounding to 15 digits and of the plain form.
  for (int power = -6; power <= 16; ++power) {
    const double edge = std::pow(10.0, power);
    values.push_back(edge);
    values.push_back(std::nextafter(edge, 0.0));
    values.push_back(std::nextafter(edge, 2 * edge));
    // For the edge 1 this is about 0.9999999999999995, close to the midpoint between
    // 0.999999999999999 and 1, where rounding to 15 digits can go either way.
    values.push_back(edge * (1 - 5e-16));
  }
  values.push_back(std::numeric_limits<double>::infinity());
  values.push_back(std::numeric_limits<double>::denorm_min());
  return values;
}

TEST(DecimalTextForm, IsPrintfUpperGWithTheComma) {
  ASSERT_STREQ(std::localeconv()->decimal_point, ".");
  for (const double value : GeneratedValues()) {
    // The form differs from printf on purpose only for the zero, which never shows a minus.
    if (value == 0 || std::isnan(value)) continue;
    for (const double signedValue : {value, -value}) {
      // ASSERT stops at the first mismatch, and the bits identify the value exactly where its
      // decimal text might not.
      ASSERT_EQ(Functions::DecimalTextForm(signedValue), PrintfForm(signedValue))
          << "bits " << std::bit_cast<std::uint64_t>(signedValue);
    }
  }
}

TEST(DecimalTextForm, NeverEndsInACommaNorShowsANegativeZero) {
  for (const double value : GeneratedValues()) {
    const std::string form = Functions::DecimalTextForm(value);
    // Must be an ASSERT, since back() on an empty string is undefined.
    ASSERT_FALSE(form.empty());
    EXPECT_NE(form.back(), ',') << form;
    EXPECT_NE(form, "-0");
  }
}

TEST(StrictDecimalReading, Table) { EngineTables::CheckStrictDecimalCases(); }

TEST(StrictDecimalReading, Refusals) { EngineTables::CheckStrictDecimalRefusals(); }

// Length alone must neither overflow nor lose precision: a million zeros add nothing, and a
// million threes lie so close to 1/3 that both round to the same double.
TEST(StrictDecimalReading, MillionDigits) {
  EXPECT_EQ(Functions::ReadStrictDecimal(std::string(1'000'000, '0') + ",25"), 0.25);
  EXPECT_EQ(Functions::ReadStrictDecimal("0," + std::string(1'000'000, '3')), 1.0 / 3);
}

TEST(LeadingNumberReading, Table) { EngineTables::CheckLeadingNumberCases(); }

TEST(Truncation, DropsTheFractionTowardZero) {
  struct Row {
    const char* name;
    double value;
    double expected;
  };
  // -2.7 tells truncation from floor, which would give -3, and 1e300 fits no integer type, so a
  // detour through one would fail.
  const std::vector<Row> rows = {
      {"positive", 2.7, 2},
      {"negative", -2.7, -2},
      {"below one", 0.9, 0},
      {"whole", 5, 5},
      {"just below a whole", std::nextafter(3.0, 0.0), 2},
      {"large", 1e300, 1e300},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Functions::Truncate(row.value), row.expected);
  }
}

}  // namespace
