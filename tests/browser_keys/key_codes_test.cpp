// SPDX-License-Identifier: GPL-3.0-or-later
// The page's key codes, checked against what a browser reports for keys whose Windows key codes
// are known from outside: KeyboardEvent.code names the physical key, KeyboardEvent.key what the
// layout and Num Lock make of it.

#include <gtest/gtest.h>

#include <string_view>

#include "toolkit/key_codes.h"
#include "web/key_codes.h"

namespace {

using Toolkit::KeyCode;

struct PhysicalKey {
  std::string_view what;
  std::string_view code;
  std::string_view key;
  KeyCode expected;
};

TEST(BrowserKeyCodes, PhysicalKeysTypeAsOnAUsKeyboard) {
  const PhysicalKey rows[] = {
      {"a digit of the main keyboard", "Digit7", "7", 55},
      {"a Russian layout's а is the F key", "KeyF", "а", 70},
      {"the comma key types б on the Russian layout", "Comma", "б", 188},
      {"the Russian layout's comma is on the slash key", "Slash", ",", 191},
      {"a shifted digit is still its digit key", "Digit8", "*", 56},
      {"a keypad digit with Num Lock on", "Numpad7", "7", 103},
      {"the same keypad key with Num Lock off moves home", "Numpad7", "Home", 36},
      {"keypad 5 with Num Lock off is Clear", "Numpad5", "Clear", 12},
      {"the keypad's decimal key, a comma on the Russian layout", "NumpadDecimal", ",", 110},
      {"the keypad's decimal key with Num Lock off deletes", "NumpadDecimal", "Delete", 46},
      {"the keypad's minus", "NumpadSubtract", "-", 109},
      {"the main keyboard's minus", "Minus", "-", 189},
      {"the keypad's Enter is Enter", "NumpadEnter", "Enter", 13},
      {"the extra key of a 102-key keyboard", "IntlBackslash", "\\", 226},
      {"the right Ctrl", "ControlRight", "Control", 17},
      {"a function key", "F12", "F12", 123},
      {"a key beyond the function keys' range", "F25", "F25", 0},
      {"a key no PC keyboard of the table has", "Lang1", "HangulMode", 0},
      {"no physical code, as a phone's keyboard sends", "", "Unidentified", 0},
  };
  for (const PhysicalKey& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(WebToolkit::VirtualKey(row.code, row.key), row.expected);
  }
}

struct Character {
  std::string_view what;
  std::string_view character;
  KeyCode expected;
};

TEST(BrowserKeyCodes, ACharacterWithoutAKeyIsTheKeyThatTypesIt) {
  const Character rows[] = {
      {"a digit", "7", 55},
      {"a capital hex digit", "F", 70},
      {"a small letter is its letter key", "f", 70},
      {"a Cyrillic letter is its key of the Russian layout", "ф", 65},
      {"a capital Cyrillic letter too", "Б", 188},
      {"the comma", ",", 188},
      {"the minus", "-", 189},
      {"a shifted symbol is its key", "+", 187},
      {"a character of no key", "€", 0},
      {"more than one character is no key", "10", 0},
  };
  for (const Character& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(WebToolkit::KeyOfCharacter(row.character), row.expected);
  }
}

}  // namespace
