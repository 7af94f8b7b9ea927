// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/key_codes.h"

#include <QtCore/qnamespace.h>
#include <array>
#include <utility>

namespace QtToolkit {
namespace {

using Toolkit::KeyCode;
namespace Key = Toolkit::Key;

struct Pair {
  int from;
  KeyCode to;
};

template <std::size_t N>
KeyCode Find(const std::array<Pair, N>& table, int from) {
  for (const Pair& pair : table) {
    if (pair.from == from) return pair.to;
  }
  return 0;
}

// XKB keycodes (evdev + 8) of a PC keyboard and the key each one is on a US keyboard. The keypad
// digits and its decimal key are left out: their meaning follows Num Lock, which the Qt key
// tells.
constexpr std::array<Pair, 87> kPhysicalKeys{{
    {9, 27},
    {10, Key::Digit(1)},
    {11, Key::Digit(2)},
    {12, Key::Digit(3)},
    {13, Key::Digit(4)},
    {14, Key::Digit(5)},
    {15, Key::Digit(6)},
    {16, Key::Digit(7)},
    {17, Key::Digit(8)},
    {18, Key::Digit(9)},
    {19, Key::Digit(0)},
    {20, Key::Minus},
    {21, 187},
    {22, Key::Backspace},
    {23, 9},
    {24, Key::Letter('Q')},
    {25, Key::Letter('W')},
    {26, Key::Letter('E')},
    {27, Key::Letter('R')},
    {28, Key::Letter('T')},
    {29, Key::Letter('Y')},
    {30, Key::Letter('U')},
    {31, Key::Letter('I')},
    {32, Key::Letter('O')},
    {33, Key::Letter('P')},
    {34, 219},
    {35, 221},
    {36, 13},
    {37, 17},
    {38, Key::Letter('A')},
    {39, Key::Letter('S')},
    {40, Key::Letter('D')},
    {41, Key::Letter('F')},
    {42, Key::Letter('G')},
    {43, Key::Letter('H')},
    {44, Key::Letter('J')},
    {45, Key::Letter('K')},
    {46, Key::Letter('L')},
    {47, 186},
    {48, 222},
    {49, 192},
    {50, 16},
    {51, 220},
    {52, Key::Letter('Z')},
    {53, Key::Letter('X')},
    {54, Key::Letter('C')},
    {55, Key::Letter('V')},
    {56, Key::Letter('B')},
    {57, Key::Letter('N')},
    {58, Key::Letter('M')},
    {59, Key::Comma},
    {60, 190},
    {61, 191},
    {62, 16},
    {63, 106},
    {64, 18},
    {65, 32},
    {66, 20},
    {67, 112},
    {68, 113},
    {69, 114},
    {70, 115},
    {71, 116},
    {72, 117},
    {73, 118},
    {74, 119},
    {75, 120},
    {76, 121},
    {77, 144},
    {78, 145},
    {82, Key::KeypadMinus},
    {86, 107},
    {94, 226},
    {95, 122},
    {96, 123},
    {104, 13},
    {105, 17},
    {106, 111},
    {107, 44},
    {108, 18},
    {127, 19},
    {133, 91},
    {134, 92},
}};

// The navigation block; also what the keypad keys give with Num Lock off.
constexpr std::array<Pair, 11> kNavigationKeys{{
    {110, 36},
    {111, 38},
    {112, 33},
    {113, 37},
    {114, 39},
    {115, 35},
    {116, 40},
    {117, 34},
    {118, 45},
    {119, Key::Delete},
    {135, 93},
}};

constexpr bool IsKeypadDigitOrDecimal(std::uint32_t keycode) {
  return (keycode >= 79 && keycode <= 81) || (keycode >= 83 && keycode <= 85) ||
         (keycode >= 87 && keycode <= 91);
}

// Keys that type no character.
constexpr std::array<Pair, 30> kFunctionKeys{{
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
}};

// Symbols of the main keyboard, shifted ones included, on the key that carries them on a US
// keyboard.
constexpr std::array<Pair, 32> kSymbolKeys{{
    {Qt::Key_ParenRight, Key::Digit(0)},
    {Qt::Key_Exclam, Key::Digit(1)},
    {Qt::Key_At, Key::Digit(2)},
    {Qt::Key_NumberSign, Key::Digit(3)},
    {Qt::Key_Dollar, Key::Digit(4)},
    {Qt::Key_Percent, Key::Digit(5)},
    {Qt::Key_AsciiCircum, Key::Digit(6)},
    {Qt::Key_Ampersand, Key::Digit(7)},
    {Qt::Key_Asterisk, Key::Digit(8)},
    {Qt::Key_ParenLeft, Key::Digit(9)},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, Key::Comma},
    {Qt::Key_Less, Key::Comma},
    {Qt::Key_Minus, Key::Minus},
    {Qt::Key_Underscore, Key::Minus},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
}};

// The keypad's own keys, told by the keypad modifier.
constexpr std::array<Pair, 7> kKeypadSymbols{{
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, Key::KeypadMinus},
    {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},
    {Qt::Key_Slash, 111},
    {Qt::Key_Enter, 13},
}};

// The Russian ЙЦУКЕН layout: each letter on its key of the US layout (А is on the key of F).
constexpr std::array<Pair, 33> kRussianLetters{{
    {0x419, Key::Letter('Q')},
    {0x426, Key::Letter('W')},
    {0x423, Key::Letter('E')},
    {0x41A, Key::Letter('R')},
    {0x415, Key::Letter('T')},
    {0x41D, Key::Letter('Y')},
    {0x413, Key::Letter('U')},
    {0x428, Key::Letter('I')},
    {0x429, Key::Letter('O')},
    {0x417, Key::Letter('P')},
    {0x425, 219},
    {0x42A, 221},
    {0x424, Key::Letter('A')},
    {0x42B, Key::Letter('S')},
    {0x412, Key::Letter('D')},
    {0x410, Key::Letter('F')},
    {0x41F, Key::Letter('G')},
    {0x420, Key::Letter('H')},
    {0x41E, Key::Letter('J')},
    {0x41B, Key::Letter('K')},
    {0x414, Key::Letter('L')},
    {0x416, 186},
    {0x42D, 222},
    {0x42F, Key::Letter('Z')},
    {0x427, Key::Letter('X')},
    {0x421, Key::Letter('C')},
    {0x41C, Key::Letter('V')},
    {0x418, Key::Letter('B')},
    {0x422, Key::Letter('N')},
    {0x42C, Key::Letter('M')},
    {0x411, Key::Comma},
    {0x42E, 190},
    {0x401, 192},
}};

// The key code from the Qt key alone.
KeyCode VirtualKeyOfQtKey(int qtKey, bool keypad) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    const int digit = qtKey - Qt::Key_0;
    return keypad ? Key::KeypadDigit(digit) : Key::Digit(digit);
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return Key::Letter(static_cast<char>(qtKey));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
    return static_cast<KeyCode>(qtKey - Qt::Key_F1 + 112);
  }
  if (keypad) {
    if (const KeyCode code = Find(kKeypadSymbols, qtKey)) return code;
  }
  if (const KeyCode code = Find(kFunctionKeys, qtKey)) return code;
  if (const KeyCode code = Find(kSymbolKeys, qtKey)) return code;
  return Find(kRussianLetters, qtKey);
}

}  // namespace

KeyCode VirtualKey(const KeyPress& press) {
  if (press.xkbKeycode != 0 && !IsKeypadDigitOrDecimal(press.xkbKeycode)) {
    if (const KeyCode code = Find(kPhysicalKeys, static_cast<int>(press.xkbKeycode))) return code;
    if (const KeyCode code = Find(kNavigationKeys, static_cast<int>(press.xkbKeycode))) {
      return code;
    }
  }
  return VirtualKeyOfQtKey(press.qtKey, press.keypad);
}

int ShiftState(bool shift, bool control, bool alt) {
  return (shift ? 1 : 0) | (control ? 2 : 0) | (alt ? 4 : 0);
}

}  // namespace QtToolkit
