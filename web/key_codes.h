// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The key codes of the number boxes from what the browser tells of a key: the physical key
// (KeyboardEvent.code), so that every layout types as a US keyboard's key would, or, where a key
// has no physical code (a phone's on-screen keyboard), the character it inserts.

#include <string_view>

#include "toolkit/key_codes.h"

namespace WebToolkit {

// `code` is KeyboardEvent.code ("KeyF", "Digit7", "Numpad7"); `key` is KeyboardEvent.key, read
// only for the keypad, whose digits and decimal key follow Num Lock. 0 for a key of no code.
Toolkit::KeyCode VirtualKey(std::string_view code, std::string_view key);

// The key that types `character` (one character, UTF-8) on a US keyboard, or on the Russian
// layout for a Cyrillic letter; 0 for a character that no key of those types.
Toolkit::KeyCode KeyOfCharacter(std::string_view character);

}  // namespace WebToolkit
