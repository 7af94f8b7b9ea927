// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell_quote.h"

#include <cstdint>

namespace CommandLine {
namespace {

// The length of the printable UTF-8 character at the start of `text`, or 0 where its first byte
// is to be escaped: a control character (C0, DEL, C1), or a byte of no well-formed character.
std::size_t PrintableLength(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
  const std::uint8_t first = byte(0);
  if (first < 0x80) return first >= 0x20 && first != 0x7F ? 1 : 0;
  const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
  if (length == 0 || first > 0xF4 || text.size() < length) return 0;
  std::uint32_t code = first & (0x7F >> length);
  for (std::size_t at = 1; at < length; ++at) {
    if ((byte(at) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at) & 0x3F);
  }
  constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return code >= 0xA0 ? length : 0;
}

std::string Escaped(std::uint8_t byte) {
  switch (byte) {
    case '\a':
      return "\\a";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '\v':
      return "\\v";
    default:
      return {'\\', static_cast<char>('0' + (byte >> 6)),
              static_cast<char>('0' + ((byte >> 3) & 7)), static_cast<char>('0' + (byte & 7))};
  }
}

bool AllPrintable(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = PrintableLength(text.substr(at));
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace

std::string ShellQuoted(std::string_view text) {
  // A single quote alone reads most plainly inside double quotes, where nothing else is special.
  if (text.find('\'') != std::string_view::npos &&
      text.find_first_of("\"$`\\!") == std::string_view::npos && AllPrintable(text)) {
    return "\"" + std::string(text) + "\"";
  }
  std::string quoted = "'";
  bool escaping = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = PrintableLength(text.substr(at));
    if (length == 0) {
      if (!escaping) quoted += "'$'";
      escaping = true;
      quoted += Escaped(static_cast<std::uint8_t>(text[at]));
      ++at;
      continue;
    }
    // A quote closes the quoting, whichever it is, and opens '...' again after itself.
    if (text[at] == '\'') {
      quoted += "'\\''";
    } else {
      if (escaping) quoted += "''";
      quoted.append(text, at, length);
    }
    escaping = false;
    at += length;
  }
  return quoted + "'";
}

}  // namespace CommandLine
