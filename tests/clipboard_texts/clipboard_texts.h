// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts that other programs may leave on the clipboard, each still a number in base 16 once
// the characters that a box does not show are gone and its other foreign characters count as the
// digit 0.

#include <string>
#include <vector>

struct ClipboardText {
  const char* name;
  std::string text;
  std::string shown;  // what a number box holds of it: the characters it shows
};

inline std::vector<ClipboardText> HostileClipboardTexts() {
  using namespace std::string_literals;
  const std::string full = "1F," + std::string(65531, '0') + "8";
  return {
      // The digit typed into it fills the box to exactly what it holds.
      {"fraction digits one short of a full box", full, full},
      {"a NUL character", "1\0F"s, "1F"},
      {"line breaks", "1\nF\r\n", "1F"},
      {"a right-to-left mark", "\u200F1F", "1F"},
      {"an emoji", "1\U0001F600F", "1\U0001F600F"},
  };
}
