// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The key codes of the number boxes: Windows virtual-key codes, handled as signed 16-bit
// integers, each named once here for the filter, both toolkits and their tests.

#include <cstdint>

namespace Toolkit {

using KeyCode = std::int16_t;

namespace Key {

// The keys that the number boxes' filter names.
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
// The function keys F1-F24 are 112-135: Function(1) is 112.
constexpr KeyCode Function(int number) { return static_cast<KeyCode>(111 + number); }

// The other keys a toolkit delivers, which the filter refuses.
constexpr KeyCode Tab = 9;
constexpr KeyCode Clear = 12;  // keypad 5 with Num Lock off
constexpr KeyCode Enter = 13;
constexpr KeyCode Shift = 16;
constexpr KeyCode Control = 17;
constexpr KeyCode Alt = 18;
constexpr KeyCode Pause = 19;
constexpr KeyCode CapsLock = 20;
constexpr KeyCode Escape = 27;
constexpr KeyCode Space = 32;
constexpr KeyCode PageUp = 33;
constexpr KeyCode PageDown = 34;
constexpr KeyCode End = 35;
constexpr KeyCode Home = 36;
constexpr KeyCode Left = 37;
constexpr KeyCode Up = 38;
constexpr KeyCode Right = 39;
constexpr KeyCode Down = 40;
constexpr KeyCode PrintScreen = 44;
constexpr KeyCode Insert = 45;
constexpr KeyCode LeftWindows = 91;
constexpr KeyCode RightWindows = 92;
constexpr KeyCode Menu = 93;  // the key that opens the context menu
constexpr KeyCode KeypadMultiply = 106;
constexpr KeyCode KeypadPlus = 107;
// The keypad's decimal key, whatever character the layout gives it.
constexpr KeyCode KeypadDecimal = 110;
constexpr KeyCode KeypadDivide = 111;
constexpr KeyCode NumLock = 144;
constexpr KeyCode ScrollLock = 145;
// The symbol keys, by what they carry on a US keyboard.
constexpr KeyCode Semicolon = 186;
constexpr KeyCode Equals = 187;
constexpr KeyCode Period = 190;
constexpr KeyCode Slash = 191;
constexpr KeyCode Grave = 192;  // the key left of 1
constexpr KeyCode LeftBracket = 219;
constexpr KeyCode Backslash = 220;
constexpr KeyCode RightBracket = 221;
constexpr KeyCode Apostrophe = 222;
// The extra key between the left Shift and Z of a 102-key keyboard.
constexpr KeyCode ExtraBackslash = 226;

}  // namespace Key
}  // namespace Toolkit
