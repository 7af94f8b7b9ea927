// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The key codes of the number boxes: Windows virtual-key codes, handled as signed 16-bit
// integers, each named once here for the filter, both toolkits and their tests.

#include <cstdint>

namespace Toolkit {

using KeyCode = std::int16_t;

namespace Key {

constexpr KeyCode Backspace = 8;
constexpr KeyCode Delete = 46;
constexpr KeyCode KeypadMinus = 109;
// The key that carries the comma on a US keyboard, whatever character the layout gives it.
constexpr KeyCode Comma = 188;
// The minus key of the main keyboard, right of 0.
constexpr KeyCode Minus = 189;

// The digit keys 0-9 of the main keyboard are 48-57: Digit(7) is 55.
constexpr KeyCode Digit(int digit) { return static_cast<KeyCode>(48 + digit); }
// The keypad digits 0-9 are 96-105: KeypadDigit(7) is 103.
constexpr KeyCode KeypadDigit(int digit) { return static_cast<KeyCode>(96 + digit); }
// The letter keys A-Z are 65-90: Letter('F') is 70.
constexpr KeyCode Letter(char letter) { return static_cast<KeyCode>(letter); }

}  // namespace Key
}  // namespace Toolkit
