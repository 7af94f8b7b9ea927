// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_rules.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Functions {
namespace {

constexpr std::string_view kDigitAlphabet = "0123456789ABCDEF";

// to_chars writes what %.15g writes; the decimal text form is %.15G with the comma, so the
// point becomes a comma and the letters ("e", "inf", "nan") become capitals.
std::string InTextFormSpelling(std::string_view written) {
  std::string form;
  form.reserve(written.size());
  for (const char character : written) {
    if (character == '.') {
      form += ',';
    } else if (character >= 'a' && character <= 'z') {
      form += static_cast<char>(character - 'a' + 'A');
    } else {
      form += character;
    }
  }
  return form;
}

}  // namespace

int DigitValue(char32_t character) {
  if (character >= U'0' && character <= U'9') return static_cast<int>(character - U'0');
  if (character >= U'A' && character <= U'F') return static_cast<int>(character - U'A') + 10;
  // Lower-case hex, as other programs write it, means what it shows.
  if (character >= U'a' && character <= U'f') return static_cast<int>(character - U'a') + 10;
  return 0;
}

char DigitCharacter(int value) { return kDigitAlphabet.at(static_cast<std::size_t>(value)); }

std::string DecimalTextForm(double value) {
  // A negative zero is shown as the zero it equals.
  if (value == 0) return "0";
  std::array<char, 40> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::general, 15);
  return InTextFormSpelling(
      std::string_view(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())));
}

double Truncate(double value) { return std::trunc(value); }

}  // namespace Functions
