// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two decimal readings share one reader: each finds the parts of a decimal number in its
// own pattern, and the parts are turned into a double the same way, whatever the locale.

#include <string_view>

namespace Functions {

// The parts of a decimal number found in a text; the views point into that text.
struct DecimalScan {
  bool matched = false;  // the pattern holds at least one digit
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  std::string_view exponent;  // optional sign and digits; empty when there is none
};

// The whole text as "-", digits, comma, digits; `matched` is false for anything else.
DecimalScan ScanStrictDecimal(std::string_view text);

// The longest start of the text of the form sign, digits, ".", digits, "E", sign, digits.
DecimalScan ScanLeadingNumber(std::string_view text);

// The double nearest to the scanned number; beyond the range of a double, infinity or zero.
double ReadScannedDecimal(const DecimalScan& scan);

}  // namespace Functions
