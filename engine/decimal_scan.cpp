// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/decimal_scan.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace Functions {
namespace {

bool IsDecimalDigit(char character) { return character >= '0' && character <= '9'; }

std::size_t DigitsEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDecimalDigit(text[at])) ++at;
  return at;
}

bool IsSign(std::string_view text, std::size_t at) {
  return at < text.size() && (text[at] == '+' || text[at] == '-');
}

// Mantissa digits and point, both readings alike; returns where the mantissa ends.
std::size_t ScanMantissa(std::string_view text, std::size_t at, char point, DecimalScan& scan) {
  const std::size_t integerEnd = DigitsEnd(text, at);
  scan.integerDigits = text.substr(at, integerEnd - at);
  if (integerEnd >= text.size() || text[integerEnd] != point) {
    scan.matched = !scan.integerDigits.empty();
    return integerEnd;
  }
  const std::size_t fractionEnd = DigitsEnd(text, integerEnd + 1);
  scan.fractionDigits = text.substr(integerEnd + 1, fractionEnd - integerEnd - 1);
  scan.matched = !scan.integerDigits.empty() || !scan.fractionDigits.empty();
  return fractionEnd;
}

// The exponent's value, held far inside the range of long long: any exponent this large
// already puts the number beyond the range of a double.
long long SaturatedExponent(std::string_view exponent) {
  constexpr long long kCeiling = 1'000'000'000;
  long long value = 0;
  for (const char character : exponent) {
    if (!IsDecimalDigit(character)) continue;
    value = std::min(kCeiling, value * 10 + (character - '0'));
  }
  return exponent.starts_with('-') ? -value : value;
}

// The decimal exponent of the first significant digit: positive for a number too large for a
// double, negative for one too small. Only the direction is needed.
long long RoughMagnitude(const DecimalScan& scan) {
  const auto integerLead = scan.integerDigits.find_first_not_of('0');
  long long magnitude = 0;
  if (integerLead != std::string_view::npos) {
    magnitude = static_cast<long long>(scan.integerDigits.size() - integerLead) - 1;
  } else {
    const auto fractionLead = scan.fractionDigits.find_first_not_of('0');
    if (fractionLead == std::string_view::npos) return 0;
    magnitude = -static_cast<long long>(fractionLead) - 1;
  }
  return magnitude + SaturatedExponent(scan.exponent);
}

}  // namespace

DecimalScan ScanStrictDecimal(std::string_view text) {
  DecimalScan scan;
  std::size_t at = 0;
  if (text.starts_with('-')) {
    scan.negative = true;
    at = 1;
  }
  const std::size_t end = ScanMantissa(text, at, ',', scan);
  if (end != text.size()) scan.matched = false;
  return scan;
}

DecimalScan ScanLeadingNumber(std::string_view text) {
  DecimalScan scan;
  std::size_t at = 0;
  if (IsSign(text, 0)) {
    scan.negative = text[0] == '-';
    at = 1;
  }
  at = ScanMantissa(text, at, '.', scan);
  if (!scan.matched || at >= text.size() || (text[at] != 'E' && text[at] != 'e')) return scan;
  // An "E" without digits after it is not part of the number.
  const std::size_t exponentStart = at + 1;
  const std::size_t digitsStart = IsSign(text, exponentStart) ? exponentStart + 1 : exponentStart;
  const std::size_t exponentEnd = DigitsEnd(text, digitsStart);
  if (exponentEnd > digitsStart) {
    scan.exponent = text.substr(exponentStart, exponentEnd - exponentStart);
  }
  return scan;
}

double ReadScannedDecimal(const DecimalScan& scan) {
  std::string number;
  number.reserve(scan.integerDigits.size() + scan.fractionDigits.size() + scan.exponent.size() + 4);
  if (scan.negative) number += '-';
  number += scan.integerDigits;
  if (scan.integerDigits.empty()) number += '0';
  if (!scan.fractionDigits.empty()) {
    number += '.';
    number += scan.fractionDigits;
  }
  if (!scan.exponent.empty()) {
    number += 'e';
    number += scan.exponent.starts_with('+') ? scan.exponent.substr(1) : scan.exponent;
  }
  double value = 0;
  const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
  if (read.ec == std::errc::result_out_of_range) {
    value = RoughMagnitude(scan) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    if (scan.negative) value = -value;
  }
  return value;
}

}  // namespace Functions
