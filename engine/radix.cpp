// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/radix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/decimal_reading.h"
#include "engine/failures.h"
#include "engine/number_rules.h"
#include "engine/utf8_characters.h"

namespace Functions {
namespace {

// The largest positional value of a digit read, and the largest whole part written.
constexpr std::uint64_t kLimit = 2147483647;

void RequireBase(int base) {
  if (base < 2 || base > 16) throw std::invalid_argument("the base must be from 2 to 16");
}

// value * base^position as an exact integer; above the limit it is an overflow failure. The
// power stops growing at the limit, so even a digit far to the left costs a few steps.
std::uint64_t PositionalValue(int value, int base, std::size_t position) {
  std::uint64_t power = 1;
  for (std::size_t k = 0; k < position; ++k) {
    power *= static_cast<std::uint64_t>(base);
    if (power > kLimit) throw OverflowFailure("a digit's positional value is above 2147483647");
  }
  const std::uint64_t positional = static_cast<std::uint64_t>(value) * power;
  if (positional > kLimit) throw OverflowFailure("a digit's positional value is above 2147483647");
  return positional;
}

// Only digits at positions 0 to 30 can be non-zero without failing, so the sum stays far
// inside 64 bits however long the text is.
double IntegerPart(std::string_view digits, int base) {
  std::size_t position = Utf8::CharacterCount(digits);
  std::uint64_t sum = 0;
  for (std::size_t at = 0; at < digits.size(); at += Utf8::CharacterLength(digits, at)) {
    --position;
    const int value = DigitValue(Utf8::CharacterAt(digits, at));
    if (value != 0) sum += PositionalValue(value, base, position);
  }
  return static_cast<double>(sum);
}

double FractionPart(std::string_view digits, int base) {
  double sum = 0;
  double j = 0;
  for (std::size_t at = 0; at < digits.size(); at += Utf8::CharacterLength(digits, at)) {
    ++j;
    const int value = DigitValue(Utf8::CharacterAt(digits, at));
    if (value == 0) continue;
    const double weight = std::pow(base, -j);
    // Once the weight is 0 every later digit adds 0 too.
    if (weight == 0) break;
    sum += value * weight;
  }
  return sum;
}

double ReadPositional(std::string_view text, int base) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const auto comma = text.find(',');
  double magnitude = IntegerPart(text.substr(0, comma), base);
  if (comma != std::string_view::npos) {
    magnitude = FractionPart(text.substr(comma + 1), base) + magnitude;
  }
  if (magnitude == 0) return 0;
  return negative ? -magnitude : magnitude;
}

std::string IntegerDigits(double whole, int base) {
  if (whole > static_cast<double>(kLimit)) {
    throw OverflowFailure("the whole part is above 2147483647");
  }
  auto n = static_cast<std::uint32_t>(whole);
  const auto divisor = static_cast<std::uint32_t>(base);
  std::string digits;
  while (n > 0) {
    const std::uint32_t r = n % divisor;
    digits += DigitCharacter(static_cast<int>(r));
    n = (n - r) / divisor;
  }
  if (digits.empty()) return "0";
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string FractionDigits(double x, int base) {
  std::string digits;
  for (int i = 0; i < 12; ++i) {
    const double p = base * x;
    const double d = Truncate(p);
    digits += DigitCharacter(static_cast<int>(d));
    x = p - d;
  }
  return digits;
}

}  // namespace

double ToDecimal(std::string_view text, int base) {
  RequireBase(base);
  if (base == 10) return ReadStrictDecimal(text);
  return ReadPositional(text, base);
}

std::string FromDecimal(double value, int base) {
  RequireBase(base);
  if (!std::isfinite(value)) throw OverflowFailure("not a finite number");
  const double magnitude = std::fabs(value);
  std::string text = IntegerDigits(Truncate(magnitude), base);
  // The fraction digits come from the decimal text form, never from the value itself.
  const std::string form = DecimalTextForm(magnitude);
  const auto comma = form.find(',');
  if (comma != std::string::npos) {
    text += ',';
    text += FractionDigits(ReadLeadingNumber("0." + form.substr(comma + 1)), base);
  }
  return value < 0 ? "-" + text : text;
}

}  // namespace Functions
