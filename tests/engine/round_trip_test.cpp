// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/number_rules.h"
#include "engine/radix.h"
#include "tests/engine/written_form.h"

namespace {

// Decimal numbers of at most 15 significant digits whose first digit stands for 10^-4 or more,
// so that their decimal text form is plain and shows exactly these digits.
std::vector<double> PlainValues(int count) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> integerDigits(0, 9);
  std::uniform_int_distribution<int> leadingZeros(0, 3);
  std::uniform_int_distribution<long long> bigWhole(1'000'000'000, 2'147'483'647);
  std::vector<double> values;
  while (static_cast<int>(values.size()) < count) {
    const int wholeDigits = integerDigits(random);
    std::string text = random() % 2 ? "-" : "";
    std::string whole;
    if (wholeDigits == 9 && random() % 2) {
      whole = std::to_string(bigWhole(random));
    } else {
      whole = wholeDigits == 0 ? "0" : std::to_string(1 + digit(random));
      for (int i = 1; i < wholeDigits; ++i) whole += static_cast<char>('0' + digit(random));
    }
    std::string fraction(wholeDigits == 0 ? static_cast<std::size_t>(leadingZeros(random)) : 0,
                         '0');
    const int room = 15 - (wholeDigits == 0 ? 0 : static_cast<int>(whole.size()));
    const int fractionDigits = std::uniform_int_distribution<int>(1, room)(random);
    for (int i = 0; i < fractionDigits; ++i) fraction += static_cast<char>('0' + digit(random));
    // Without integer digits the first fraction digit after the zeros is significant.
    if (wholeDigits == 0)
      fraction[fraction.size() - static_cast<std::size_t>(fractionDigits)] =
          static_cast<char>('1' + digit(random) % 9);
    text.append(whole).append(".").append(fraction);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    values.push_back(value);
  }
  return values;
}

TEST(RoundTrip, WrittenTextReadsBackUpToTwelveFractionDigits) {
  for (const double value : PlainValues(4000)) {
    ASSERT_EQ(Functions::DecimalTextForm(value).find('E'), std::string::npos) << value;
    const double ulp = std::fabs(std::nextafter(value, 2 * value + 1) - value);
    for (int base = 2; base <= 16; ++base) {
      const std::string text = Functions::FromDecimal(value, base);
      SCOPED_TRACE(text + " in base " + std::to_string(base));
      ASSERT_TRUE(EngineTables::HasWrittenForm(text, base));
      const double back = Functions::ToDecimal(text, base);
      EXPECT_NEAR(back, value, std::pow(base, -12.0) + ulp + 1e-15);
    }
  }
}

TEST(RoundTrip, NegativeBase16FractionReadsBack) {
  EXPECT_EQ(Functions::FromDecimal(-31.5, 16), "-1F,800000000000");
  EXPECT_EQ(Functions::ToDecimal("-1F,800000000000", 16), -31.5);
}

TEST(RoundTrip, ScientificFormDoesNotRoundTrip) {
  // The form 1,5E-05 puts 0.000005 into the fraction digits, so the text reads back as that.
  const double back = Functions::ToDecimal(Functions::FromDecimal(0.000015, 16), 16);
  EXPECT_NEAR(back, 0.000005, 1e-14);
}

}  // namespace
