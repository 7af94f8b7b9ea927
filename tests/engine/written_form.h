// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form in which the engine writes number text: an optional "-", integer digits without a
// leading zero unless they are "0", and optionally a comma with exactly 12 fraction digits, every
// digit below the base.

#include <cstddef>
#include <string_view>

namespace EngineTables {

inline bool IsDigitOfBase(char character, int base) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  const std::size_t value = kDigits.find(character);
  return value != std::string_view::npos && static_cast<int>(value) < base;
}

inline bool AllDigitsOfBase(std::string_view digits, int base) {
  for (const char character : digits) {
    if (!IsDigitOfBase(character, base)) return false;
  }
  return true;
}

inline bool HasWrittenForm(std::string_view text, int base) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t comma = text.find(',');
  const std::string_view integer = text.substr(0, comma);
  if (integer.empty() || !AllDigitsOfBase(integer, base)) return false;
  if (integer.size() > 1 && integer.front() == '0') return false;
  if (comma == std::string_view::npos) return true;
  const std::string_view fraction = text.substr(comma + 1);
  return fraction.size() == 12 && AllDigitsOfBase(fraction, base);
}

}  // namespace EngineTables
