// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floating-point std::to_chars and std::from_chars for a standard library that lacks them
// (the libc++ of Emscripten 3.1.6), as the standard defines them through printf and strtod. The
// web build includes this header before every source only where the compiler's library needs
// it, so that the logic folders build unchanged.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

#if defined(RADIXEL_NEEDS_FLOAT_TO_CHARS)
// As printf's %.<precision>g writes, for the general format that the program uses.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format /*format*/,
                                int precision) {
  const int room = static_cast<int>(last - first);
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
  if (length < 0 || length > room) return {last, errc::value_too_large};
  for (int at = 0; at < length; ++at) first[at] = buffer[at];
  return {first + length, errc{}};
}
#endif

#if defined(RADIXEL_NEEDS_FLOAT_FROM_CHARS)
// As strtod reads in the C locale, which is the page's only locale; a value beyond the range of
// a double, or one so small that it reads as zero, is out of range and leaves `value` as it was.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format /*format*/ = chars_format::general) {
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(text.c_str(), &end);
  const auto consumed = end - text.c_str();
  if (consumed == 0) return {first, errc::invalid_argument};
  if (errno == ERANGE && (read == 0 || std::isinf(read))) {
    return {first + consumed, errc::result_out_of_range};
  }
  value = read;
  return {first + consumed, errc{}};
}
#endif

}  // namespace std
