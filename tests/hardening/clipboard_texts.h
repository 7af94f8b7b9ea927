// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts that other programs may leave on the clipboard, each still a number in base 16 once
// its foreign characters count as the digit 0.

#include <string>
#include <vector>

struct ClipboardText {
  const char* name;
  std::string text;
};

inline std::vector<ClipboardText> HostileClipboardTexts() {
  using namespace std::string_literals;
  return {
      // The digit typed into it fills the box to exactly what it holds.
      {"fraction digits one short of a full box", "1F," + std::string(65531, '0') + "8"},
      {"a NUL character", "1\0F"s},
      {"line breaks", "1\nF\r\n"},
      {"a right-to-left mark", "\u200F1F"},
      {"an emoji", "1\U0001F600F"},
  };
}
