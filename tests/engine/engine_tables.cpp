// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/engine_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/decimal_reading.h"
#include "engine/failures.h"
#include "engine/number_rules.h"
#include "engine/radix.h"

namespace EngineTables {
namespace {

// The rows here fix, case by case, how the functions of Functions read and write numbers, and the
// loops below them run each row. A table function builds a new vector on every call, and its Check
// function walks that vector, names the row in a trace and compares with an EXPECT macro, so one
// failing row does not hide the later ones. Reading rows go through ToDecimal, ReadStrictDecimal
// or ReadLeadingNumber, writing rows through FromDecimal or DecimalTextForm. Nothing is kept
// between calls, so a test may run the checks in any order and under any locale it has set.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Takes a string and not a char because a Cyrillic letter is two bytes in UTF-8, while
// std::string(n, c) can repeat only one byte. Zero or fewer times gives the empty text.
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Turns the table's enum value into the exception type that ToDecimal must throw. Whatever is not
// kOverflow is checked as an invalid number, so a new enumerator needs its own branch here.
// Another exception type, or none, fails the row.
void ExpectFailure(Failure failure, const std::string& text, int base) {
  if (failure == Failure::kOverflow) {
    EXPECT_THROW(Functions::ToDecimal(text, base), Functions::OverflowFailure);
  } else {
    EXPECT_THROW(Functions::ToDecimal(text, base), Functions::InvalidNumberFailure);
  }
}

}  // namespace

// Outside base 10 a character that is no digit counts as 0 but keeps its place: "5-" in base 8 is
// 5 * 8 + 0 = 40. Only the first minus is a sign and only the first comma separates, so "1,1,1" in
// base 2 is 1 + 1/2 + 0/4 + 1/8 = 1.625. A digit above the base keeps its value: "12" in base 2 is
// 1 * 2 + 2 = 4. The rows in base 10 hold only well-formed decimals.
std::vector<ReadCase> ReadCases() {
  // The limit 2147483647 applies to each digit's own contribution and not to the sum. In base 3,
  // "1" and nineteen "2" give 3^19 + (3^19 - 1) = 2324522933, which is above the limit, yet no
  // single digit exceeds it. Likewise the highest of 28 F in base 2 adds 15 * 2^27 = 2013265920,
  // which still fits. Zeros add nothing at any position, so forty of them in front do no harm.
  return {
      {"digits and a fraction in base 16", "1F,8", 16, 31.5},
      {"plain binary", "101", 2, 5},
      {"leading minus makes it negative", "-101", 2, -5},
      {"sign comes from the minus, not from the first digit", "-A", 16, -10},
      {"negative fraction", "-0,1", 2, -0.5},
      {"empty integer digits", ",1", 2, 0.5},
      {"empty fraction digits", "1,", 2, 1},
      {"empty text is zero", "", 2, 0},
      {"minus alone is zero", "-", 2, 0},
      {"second minus counts as a zero digit", "--5", 16, -5},
      {"second comma counts as a zero fraction digit", "1,1,1", 2, 1.625},
      {"two commas in a row", "1,,1", 2, 1.25},
      {"integer digit above the base counts with its value", "12", 2, 4},
      {"fraction digit above the base counts with its value", ",5", 2, 2.5},
      {"letter digit above the base", "1,F", 2, 8.5},
      {"lower-case a is the digit ten", "a", 16, 10},
      {"lower-case hex from another program", "ff", 16, 255},
      {"lower-case digits and a fraction", "1f,8", 16, 31.5},
      {"lower-case letter digit above the base", "1,f", 2, 8.5},
      {"full-width letter is no digit", "\xEF\xBC\xA6", 16, 0},
      {"letter after F counts zero but keeps its place", "Z9", 16, 9},
      {"trailing minus is a zero digit", "5-", 8, 40},
      {"blank after the sign is a zero digit", "- 1", 2, -1},
      {"leading zeros", "00000000001", 16, 1},
      {"many leading zeros never fail", std::string(40, '0') + "1", 2, 1},
      {"two fraction digits in base 16", "FF,FF", 16, 255.99609375},
      {"largest base-16 number that fits", "7FFFFFFF", 16, 2147483647},
      {"thirty-one binary ones", std::string(31, '1'), 2, 2147483647},
      {"sum above the limit does not fail in base 3", "1" + std::string(19, '2'), 3, 2324522933.0},
      {"sum above the limit does not fail in base 2", std::string(28, 'F'), 2, 4026531825.0},
      {"E is a digit, not an exponent", "1E400", 16, 123904},
      {"base 7", "66", 7, 48},
      {"small fraction digit far right", "0,0000000000001", 16, 0x1p-52},
      {"Cyrillic letter is one fraction digit",
       ",\xD0\x91"
       "1",
       2, 0.25},
      {"Cyrillic letter is one integer digit", "1\xD0\x96", 2, 2},
      {"emoji is one digit", "1\xF0\x9F\x98\x80", 2, 2},
      {"positions count characters, not bytes", "1" + Repeat("\xD0\x96", 7), 16, 268435456},
      {"invalid byte is one digit", "1\xFF", 2, 2},
      {"each byte of a cut sequence is one digit", "1\xE2\x82", 2, 4},
      {"decimal with a comma", "12,5", 10, 12.5},
      {"negative decimal", "-0,5", 10, -0.5},
      {"decimal without integer digits", ",5", 10, 0.5},
      {"decimal leading zeros", "007", 10, 7},
  };
}

// The overflow rows each hold a digit whose own contribution passes 2147483647, with positions
// counted from 0 at the comma or the end of the text. The invalid rows are all in base 10, where a
// malformed text is refused: "--5" is -5 in base 16 but an error here, and the empty text is 0 in
// base 2 but an error here.
std::vector<ReadFailureCase> ReadFailureCases() {
  const auto overflow = Failure::kOverflow;
  const auto invalid = Failure::kInvalidNumber;
  // An 8 at position 7 in base 16 is 8 * 16^7 = 2147483648, one more than the limit, while a 7
  // there still fits. The minus is no help, so -2147483648 is out of reach too. An F at position
  // 28 in base 2 gives 15 * 2^28 = 4026531840, so the digit's full value counts even though it
  // lies above the base.
  return {
      {"8 at position 7 in base 16", "80000000", 16, overflow},
      {"1 at position 8 in base 16", "100000000", 16, overflow},
      {"eight F in base 16", "FFFFFFFF", 16, overflow},
      {"minus does not lift the limit", "-80000000", 16, overflow},
      {"1 at position 31 in base 2", "1" + std::string(31, '0'), 2, overflow},
      {"2 at position 19 in base 3", "2" + std::string(19, '0'), 3, overflow},
      {"digit above the base at a high position", "F" + std::string(28, '0'), 2, overflow},
      {"position counted in characters", "8" + Repeat("\xD0\x96", 7), 16, overflow},
      {"non-zero digit a million places left", "1" + std::string(1'000'000, '0'), 16, overflow},
      {"overflow before a fraction", "1" + std::string(100, '0') + ",5", 7, overflow},
      {"empty decimal", "", 10, invalid},
      {"minus alone in base 10", "-", 10, invalid},
      {"comma alone in base 10", ",", 10, invalid},
      {"minus between digits", "1-2", 10, invalid},
      {"two minus signs", "--5", 10, invalid},
      {"two commas", "1,2,3", 10, invalid},
      {"letter in base 10", "1F", 10, invalid},
      {"trailing minus in base 10", "5-", 10, invalid},
      {"blank in base 10", " 5", 10, invalid},
      {"full stop in base 10", "1.5", 10, invalid},
  };
}

// The whole part comes from the value itself, the fraction from its form of 15 significant digits.
// For 1.9999999999999998 that form is "2", without a comma, so no fraction is written, while the
// whole part is still 1; the result is "1". One third in base 3 starts from 0,333333333333333,
// slightly less than 1/3, which gives 0,0222... and not 0,1.
std::vector<WriteCase> WriteCases() {
  // A fraction always gets twelve digits, cut off and not rounded: 0.1 in base 2 would go on with
  // a 1 after 0,000110011001. In a scientific form the text after the comma is the fraction,
  // exponent included, so 1,5E-05 supplies 0.5E-05. The form 1E-05 has no comma and leaves just
  // "0", or "-0" for the negative value, whereas negative zero itself is written "0".
  return {
      {"zero", 0, 2, "0"},
      {"negative zero is no negative number", -0.0, 16, "0"},
      {"five in binary", 5, 2, "101"},
      {"two base-16 digits", 255, 16, "FF"},
      {"base itself", 16, 16, "10"},
      {"octal", 100, 8, "144"},
      {"base 10 takes the same steps", 10, 10, "10"},
      {"binary fraction", 31.5, 2, "11111,100000000000"},
      {"base-16 fraction", 31.5, 16, "1F,800000000000"},
      {"octal fraction", 31.5, 8, "37,400000000000"},
      {"decimal fraction gets twelve digits", 12.5, 10, "12,500000000000"},
      {"one tenth in base 10", 0.1, 10, "0,100000000000"},
      {"fraction digit written as a letter", 0.625, 16, "0,A00000000000"},
      {"pi to six digits", 3.14159, 16, "3,243F3E0370CD"},
      {"last binary digit is not rounded", 0.1, 2, "0,000110011001"},
      {"last base-16 digit is not rounded", 0.1, 16, "0,199999999999"},
      {"one third from its 15-digit form", 1.0 / 3, 3, "0,022222222222"},
      {"fraction from the 15 significant digits", 123456789.123456789, 16, "75BCD15,1F9AE0C17657"},
      {"two base-16 fraction digits", 255.99609375, 16, "FF,FF0000000000"},
      {"small plain fraction", 0.0001, 2, "0,000000000000"},
      {"scientific form without a comma", 0.00001, 2, "0"},
      {"scientific form's exponent applies", 0.000015, 16, "0,000053E2D623"},
      {"tiny scientific form", 1.5e-300, 16, "0,000000000000"},
      {"form rounds to a whole number", 1.9999999999999998, 10, "1"},
      {"just below one", 0.9999999999999999, 16, "0"},
      {"negative integer", -5, 2, "-101"},
      {"negative fraction", -0.5, 2, "-0,100000000000"},
      {"negative base-16 fraction", -31.5, 16, "-1F,800000000000"},
      {"tiny negative keeps its minus", -0.00001, 16, "-0"},
      {"largest whole part", 2147483647, 16, "7FFFFFFF"},
      {"largest whole part in binary", 2147483647, 2, std::string(31, '1')},
      {"largest whole part with a fraction", 2147483647.5, 16, "7FFFFFFF,800000000000"},
      {"smallest negative whole part", -2147483647.5, 16, "-7FFFFFFF,800000000000"},
      {"form rounds up to 2147483648", 2147483647.9999998, 16, "7FFFFFFF"},
  };
}

// There is no base column because these values must fail in every base. The whole part decides:
// 2147483647.5 can still be written, 2147483648 cannot, and the same holds below zero. Infinities
// and NaN count as overflow as well, not as a separate failure.
std::vector<WriteFailureCase> WriteFailureCases() {
  return {
      {"2147483648", 2147483648.0},
      {"-2147483648", -2147483648.0},
      {"fraction above the limit", 4294967296.5},
      {"largest double", std::numeric_limits<double>::max()},
      {"infinity", kInfinity},
      {"negative infinity", -kInfinity},
      {"NaN", kNaN},
      {"negative NaN", -kNaN},
  };
}

// The choice between plain and scientific is made after rounding to 15 digits.
// 9.999999999999999e-05 rounds up to 0.0001 and is plain, while 999999999999999.6 rounds up to
// 10^15 and becomes 1E+15. Plain covers decimal exponents from -4 to 14, and an exponent is
// written with at least two digits.
std::vector<FormCase> FormCases() {
  return {
      {"comma for the point", 31.5, "31,5"},
      {"rounded at 15 digits", 0.1 + 0.2, "0,3"},
      {"one third", 1.0 / 3, "0,333333333333333"},
      {"smallest plain exponent", 0.0001, "0,0001"},
      {"rounds up into the plain form", 9.999999999999999e-05, "0,0001"},
      {"scientific below 0.0001", 0.00001, "1E-05"},
      {"scientific with a fraction", 0.000015, "1,5E-05"},
      {"scientific keeps its digits", 0.00009999, "9,999E-05"},
      {"ten digits and a fraction", 2147483647.5, "2147483647,5"},
      {"fifteen integer digits stay plain", 999999999999999.0, "999999999999999"},
      {"sixteen integer digits are scientific", 1e15, "1E+15"},
      {"rounds up into the scientific form", 999999999999999.6, "1E+15"},
      {"three-digit exponent", 1e100, "1E+100"},
      {"three-digit negative exponent", 1e-100, "1E-100"},
      {"keeps 15 significant digits", 123456789.123456789, "123456789,123457"},
      {"whole after rounding has no comma", 1.9999999999999998, "2"},
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "0"},
      {"negative value", -31.5, "-31,5"},
      {"smallest double", 5e-324, "4,94065645841247E-324"},
      {"largest double", std::numeric_limits<double>::max(), "1,79769313486232E+308"},
      {"infinity", kInfinity, "INF"},
      {"negative infinity", -kInfinity, "-INF"},
      {"NaN", kNaN, "NAN"},
  };
}

// A strict decimal is an optional leading minus, then digits with at most one comma and at least
// one digit on either side of it. Size is no reason for refusal: 1 with 400 zeros reads as
// infinity, and a 1 behind 400 fraction zeros reads as 0.
std::vector<DecimalCase> StrictDecimalCases() {
  return {
      {"comma as the separator", "12,5", 12.5},
      {"negative fraction", "-0,5", -0.5},
      {"digits after the comma only", ",5", 0.5},
      {"digits before the comma only", "5,", 5},
      {"minus and digits after the comma", "-,5", -0.5},
      {"leading zeros", "007", 7},
      {"zero", "0", 0},
      {"zeros on both sides", "0000,0000", 0},
      {"one tenth", "0,1", 0.1},
      {"thirty digits", "123456789012345678901234567890", 123456789012345678901234567890.0},
      {"beyond the range is infinity", "1" + std::string(400, '0'),
       std::numeric_limits<double>::infinity()},
      {"negative beyond the range", "-1" + std::string(400, '0'),
       -std::numeric_limits<double>::infinity()},
      {"below the range is zero", "0," + std::string(400, '0') + "1", 0},
  };
}

// Several of these would be accepted by strtod, such as " 5", "+5", "1e5", "inf" and "0x10", so
// the strict reading cannot simply hand the text to it. The last three are characters outside
// ASCII, which never count as digits here.
std::vector<std::string> StrictDecimalRefusals() {
  return {"",    "-",   ",",    "-,",    "1-2",      "--5",          "1,2,3",   "12,5,", "A",
          "a",   "1F",  "5-",   " 5",    "5 ",       "\t5",          "+5",      "1.5",   "1e5",
          "inf", "nan", "0x10", "1 000", "\xD0\x96", "\xEF\xBC\x95", "\xD9\xA3"};
}

// This reading takes the longest number at the start and ignores the rest, and gives 0 where no
// number starts. Its separator is the full stop, so "12,5" is 12. Blanks, tabs and line feeds are
// dropped before reading, even inside a number, but a carriage return ends it. An E belongs to the
// number only if a digit follows it or its sign.
std::vector<DecimalCase> LeadingNumberCases() {
  // Mantissa and exponent have to be weighed together: 1 with 500 zeros is beyond a double, yet
  // with E-500 it is exactly 1. A zero mantissa stays 0 whatever the exponent, even one that no
  // 64-bit integer holds.
  return {
      {"integer", "16", 16},
      {"comma ends the number", "12,5", 12},
      {"full stop", "0.625", 0.625},
      {"exponent", "0.5E-05", 0.000005},
      {"lower-case exponent with plus", "0.5e+05", 50000},
      {"empty text", "", 0},
      {"minus alone", "-", 0},
      {"letter first", "A", 0},
      {"comma alone", ",", 0},
      {"Cyrillic letter first",
       "\xD0\x96"
       "5",
       0},
      {"blanks dropped everywhere", " 1 2 ", 12},
      {"tabs and line feeds dropped", "\t-\n3", -3},
      {"blanks inside the exponent dropped", "1 e 2", 100},
      {"carriage return is not dropped", "1\r2", 1},
      {"plus sign", "+7", 7},
      {"E without digits is not read", "1E", 1},
      {"E and sign without digits is not read", "1E+", 1},
      {"stops after the exponent", "2e-1x", 0.2},
      {"stops at a letter", "12abc", 12},
      {"point first", ".5", 0.5},
      {"point last", "5.", 5},
      {"point alone", ".", 0},
      {"second point ends it", "1.2.3", 1.2},
      {"two signs", "--5", 0},
      {"exponent without a number", "E5", 0},
      {"negative with point first", "-.5e1", -5},
      {"huge exponent is infinity", "1E400", std::numeric_limits<double>::infinity()},
      {"huge negative is minus infinity", "-1E400", -std::numeric_limits<double>::infinity()},
      {"tiny exponent is zero", "1E-400", 0},
      {"exponent beyond any integer", "1E99999999999999999999",
       std::numeric_limits<double>::infinity()},
      {"zero with a huge exponent", "0E99999999999999999999", 0},
      {"long mantissa, balancing exponent", "1" + std::string(500, '0') + "E-500", 1},
  };
}

// EXPECT_EQ on doubles is exact, so an expected value must be the very double that the reading
// yields; 255.99609375, for instance, is 255 + 15/16 + 15/256 without rounding. It also takes -0
// and 0 as equal, so these rows say nothing about the sign of a zero.
void CheckReadCases() {
  for (const ReadCase& row : ReadCases()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Functions::ToDecimal(row.text, row.base), row.expected);
  }
}

void CheckReadFailureCases() {
  for (const ReadFailureCase& row : ReadFailureCases()) {
    // The trace lasts until the end of this pass of the loop, so it also labels a failure reported
    // from inside ExpectFailure.
    SCOPED_TRACE(row.name);
    ExpectFailure(row.failure, row.text, row.base);
  }
}

void CheckWriteCases() {
  for (const WriteCase& row : WriteCases()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Functions::FromDecimal(row.value, row.base), row.expected);
  }
}

void CheckWriteFailureCases() {
  for (const WriteFailureCase& row : WriteFailureCases()) {
    SCOPED_TRACE(row.name);
    // Runs each row in all fifteen bases. The inner trace adds the base to the row's name, without
    // which a failure would not tell which base went wrong.
    for (int base = 2; base <= 16; ++base) {
      SCOPED_TRACE(base);
      EXPECT_THROW(Functions::FromDecimal(row.value, base), Functions::OverflowFailure);
    }
  }
}

void CheckFormCases() {
  for (const FormCase& row : FormCases()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Functions::DecimalTextForm(row.value), row.expected);
  }
}

void CheckStrictDecimalCases() {
  for (const DecimalCase& row : StrictDecimalCases()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Functions::ReadStrictDecimal(row.text), row.expected);
  }
}

void CheckStrictDecimalRefusals() {
  for (const std::string& text : StrictDecimalRefusals()) {
    // These rows have no name, so the text itself is the trace; the quotes keep the empty text and
    // outer blanks visible.
    SCOPED_TRACE("\"" + text + "\"");
    EXPECT_THROW(Functions::ReadStrictDecimal(text), Functions::InvalidNumberFailure);
  }
}

void CheckLeadingNumberCases() {
  for (const DecimalCase& row : LeadingNumberCases()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Functions::ReadLeadingNumber(row.text), row.expected);
  }
}

}  // namespace EngineTables
