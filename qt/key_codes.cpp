// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/key_codes.h"

#include <QtCore/qnamespace.h>
#include <span>

namespace QtToolkit {
namespace {

using Toolkit::KeyCode;
namespace Key = Toolkit::Key;

// Turns a key press into a key code named by the key's place on a US keyboard. VirtualKey looks
// first at the physical keycode, in the main table and then the navigation table, so that the
// layout in use does not change the answer. Where that gives nothing, VirtualKeyOfQtKey works from
// the Qt key and the keypad flag, through ranges first and tables after. Each lookup answers 0 for
// no match, which sends the search on to the next table. The tables are constant and nothing is
// kept between calls.
struct Pair {
  int from;
  KeyCode to;
};

// Scans from the start and returns the first match, so if a table held two pairs with the same
// `from`, the later one would be unreachable.
KeyCode Find(std::span<const Pair> table, int from) {
  for (const Pair& pair : table) {
    if (pair.from == from) return pair.to;
  }
  // Callers test the result as a condition, so 0 must stay free to mean no match: a pair that
  // mapped to 0 would look like a missing one.
  return 0;
}

// XKB keycodes (evdev + 8) of a PC keyboard and the key each one is on a US keyboard. The keypad
// digits and its decimal key are left out: their meaning follows Num Lock, which the Qt key
// tells.
constexpr Pair kPhysicalKeys[] = {
    {9, Key::Escape},          {10, Key::Digit(1)},      {11, Key::Digit(2)},
    {12, Key::Digit(3)},       {13, Key::Digit(4)},      {14, Key::Digit(5)},
    {15, Key::Digit(6)},       {16, Key::Digit(7)},      {17, Key::Digit(8)},
    {18, Key::Digit(9)},       {19, Key::Digit(0)},      {20, Key::Minus},
    {21, Key::Equals},         {22, Key::Backspace},     {23, Key::Tab},
    {24, Key::Letter('Q')},    {25, Key::Letter('W')},   {26, Key::Letter('E')},
    {27, Key::Letter('R')},    {28, Key::Letter('T')},   {29, Key::Letter('Y')},
    {30, Key::Letter('U')},    {31, Key::Letter('I')},   {32, Key::Letter('O')},
    {33, Key::Letter('P')},    {34, Key::LeftBracket},   {35, Key::RightBracket},
    {36, Key::Enter},          {37, Key::Control},       {38, Key::Letter('A')},
    {39, Key::Letter('S')},    {40, Key::Letter('D')},   {41, Key::Letter('F')},
    {42, Key::Letter('G')},    {43, Key::Letter('H')},   {44, Key::Letter('J')},
    {45, Key::Letter('K')},    {46, Key::Letter('L')},   {47, Key::Semicolon},
    {48, Key::Apostrophe},     {49, Key::Grave},         {50, Key::Shift},
    {51, Key::Backslash},      {52, Key::Letter('Z')},   {53, Key::Letter('X')},
    {54, Key::Letter('C')},    {55, Key::Letter('V')},   {56, Key::Letter('B')},
    {57, Key::Letter('N')},    {58, Key::Letter('M')},   {59, Key::Comma},
    {60, Key::Period},         {61, Key::Slash},         {62, Key::Shift},
    {63, Key::KeypadMultiply}, {64, Key::Alt},           {65, Key::Space},
    {66, Key::CapsLock},       {67, Key::Function(1)},   {68, Key::Function(2)},
    {69, Key::Function(3)},    {70, Key::Function(4)},   {71, Key::Function(5)},
    {72, Key::Function(6)},    {73, Key::Function(7)},   {74, Key::Function(8)},
    {75, Key::Function(9)},    {76, Key::Function(10)},  {77, Key::NumLock},
    {78, Key::ScrollLock},     {82, Key::KeypadMinus},   {86, Key::KeypadPlus},
    {94, Key::ExtraBackslash}, {95, Key::Function(11)},  {96, Key::Function(12)},
    {104, Key::Enter},         {105, Key::Control},      {106, Key::KeypadDivide},
    {107, Key::PrintScreen},   {108, Key::Alt},          {127, Key::Pause},
    {133, Key::LeftWindows},   {134, Key::RightWindows},
};

// The navigation block and the menu key. The keypad keys that act as Home, the arrows, Delete
// and the rest with Num Lock off are not in it: they are told by their Qt key, which follows
// Num Lock.
constexpr Pair kNavigationKeys[] = {
    {110, Key::Home},   {111, Key::Up},     {112, Key::PageUp}, {113, Key::Left},
    {114, Key::Right},  {115, Key::End},    {116, Key::Down},   {117, Key::PageDown},
    {118, Key::Insert}, {119, Key::Delete}, {135, Key::Menu},
};

// The gaps in the ranges are deliberate: 82 and 86 are the keypad's minus and plus, which do not
// depend on Num Lock and stand in kPhysicalKeys. So 82 gives false and is found there as
// KeypadMinus, while 83 gives true and is left to its Qt key.
constexpr bool IsKeypadDigitOrDecimal(std::uint32_t keycode) {
  return (keycode >= 79 && keycode <= 81) || (keycode >= 83 && keycode <= 85) ||
         (keycode >= 87 && keycode <= 91);
}

// Keys that type no character.
constexpr Pair kFunctionKeys[] = {
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Clear, Key::Clear},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_AltGr, Key::Alt},
    {Qt::Key_Pause, Key::Pause},
    {Qt::Key_CapsLock, Key::CapsLock},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Print, Key::PrintScreen},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Meta, Key::LeftWindows},
    {Qt::Key_Super_L, Key::LeftWindows},
    {Qt::Key_Super_R, Key::RightWindows},
    {Qt::Key_Menu, Key::Menu},
    {Qt::Key_NumLock, Key::NumLock},
};

// Symbols of the main keyboard, shifted ones included, on the key that carries them on a US
// keyboard.
constexpr Pair kSymbolKeys[] = {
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
    {Qt::Key_Semicolon, Key::Semicolon},
    {Qt::Key_Colon, Key::Semicolon},
    {Qt::Key_Equal, Key::Equals},
    {Qt::Key_Plus, Key::Equals},
    {Qt::Key_Comma, Key::Comma},
    {Qt::Key_Less, Key::Comma},
    {Qt::Key_Minus, Key::Minus},
    {Qt::Key_Underscore, Key::Minus},
    {Qt::Key_Period, Key::Period},
    {Qt::Key_Greater, Key::Period},
    {Qt::Key_Slash, Key::Slash},
    {Qt::Key_Question, Key::Slash},
    {Qt::Key_QuoteLeft, Key::Grave},
    {Qt::Key_AsciiTilde, Key::Grave},
    {Qt::Key_BracketLeft, Key::LeftBracket},
    {Qt::Key_BraceLeft, Key::LeftBracket},
    {Qt::Key_Backslash, Key::Backslash},
    {Qt::Key_Bar, Key::Backslash},
    {Qt::Key_BracketRight, Key::RightBracket},
    {Qt::Key_BraceRight, Key::RightBracket},
    {Qt::Key_Apostrophe, Key::Apostrophe},
    {Qt::Key_QuoteDbl, Key::Apostrophe},
};

// The keypad's own keys, told by the keypad modifier.
constexpr Pair kKeypadSymbols[] = {
    {Qt::Key_Asterisk, Key::KeypadMultiply},
    {Qt::Key_Plus, Key::KeypadPlus},
    {Qt::Key_Minus, Key::KeypadMinus},
    {Qt::Key_Period, Key::KeypadDecimal},
    {Qt::Key_Comma, Key::KeypadDecimal},
    {Qt::Key_Slash, Key::KeypadDivide},
    {Qt::Key_Enter, Key::Enter},
};

// The Russian ЙЦУКЕН layout: each letter on its key of the US layout (А is on the key of F).
constexpr Pair kRussianLetters[] = {
    {0x419, Key::Letter('Q')}, {0x426, Key::Letter('W')}, {0x423, Key::Letter('E')},
    {0x41A, Key::Letter('R')}, {0x415, Key::Letter('T')}, {0x41D, Key::Letter('Y')},
    {0x413, Key::Letter('U')}, {0x428, Key::Letter('I')}, {0x429, Key::Letter('O')},
    {0x417, Key::Letter('P')}, {0x425, Key::LeftBracket}, {0x42A, Key::RightBracket},
    {0x424, Key::Letter('A')}, {0x42B, Key::Letter('S')}, {0x412, Key::Letter('D')},
    {0x410, Key::Letter('F')}, {0x41F, Key::Letter('G')}, {0x420, Key::Letter('H')},
    {0x41E, Key::Letter('J')}, {0x41B, Key::Letter('K')}, {0x414, Key::Letter('L')},
    {0x416, Key::Semicolon},   {0x42D, Key::Apostrophe},  {0x42F, Key::Letter('Z')},
    {0x427, Key::Letter('X')}, {0x421, Key::Letter('C')}, {0x41C, Key::Letter('V')},
    {0x418, Key::Letter('B')}, {0x422, Key::Letter('N')}, {0x42C, Key::Letter('M')},
    {0x411, Key::Comma},       {0x42E, Key::Period},      {0x401, Key::Grave},
};

// The key code from the Qt key alone.
KeyCode VirtualKeyOfQtKey(int qtKey, bool keypad) {
  // Qt numbers the digit keys in a row, so the difference is the digit itself: Qt::Key_7 gives 7,
  // which becomes the keypad's 7 or the main keyboard's 7 by the flag.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    const int digit = qtKey - Qt::Key_0;
    return keypad ? Key::KeypadDigit(digit) : Key::Digit(digit);
  }
  // Qt's letter keys have the values of the ASCII capitals, so within this range the cast to char
  // loses nothing: 0x51 becomes 'Q'.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return Key::Letter(static_cast<char>(qtKey));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
    // Function keys count from 1, hence the added one: Qt::Key_F12 is 11 past F1 and gives
    // Function(12). F13 to F24 are not in kPhysicalKeys and can be found only here.
    return Key::Function(qtKey - Qt::Key_F1 + 1);
  }
  // Must come before kSymbolKeys, which holds the same signs for the main keyboard: Qt::Key_Plus
  // is KeypadPlus with the flag and Equals without it. A keypad key that is not a sign, such as
  // Home with Num Lock off, finds nothing here and goes on to kFunctionKeys.
  if (keypad) {
    if (const KeyCode code = Find(kKeypadSymbols, qtKey)) return code;
  }
  if (const KeyCode code = Find(kFunctionKeys, qtKey)) return code;
  // This table and kFunctionKeys share no Qt key, so the order of the two does not affect the
  // result.
  if (const KeyCode code = Find(kSymbolKeys, qtKey)) return code;
  // Qt gives a Cyrillic letter key as the Unicode value of its capital, so 0x410 finds
  // Letter('F'). This is the last table: its 0 is the final answer for an unknown key.
  return Find(kRussianLetters, qtKey);
}

}  // namespace

// The place of the key outranks the character it types: keycode 24 gives Letter('Q') whether Qt
// reports Q or the Russian 0x419. Keycode 79, the keypad's 7, is decided by the Qt key instead:
// Qt::Key_7 with the keypad flag gives KeypadDigit(7), and Qt::Key_Home gives Home.
KeyCode VirtualKey(const KeyPress& press) {
  // A keycode of 0 stands for none. Neither table lists the keypad digits or decimal key, and this
  // test keeps them out of the lookup altogether.
  if (press.xkbKeycode != 0 && !IsKeypadDigitOrDecimal(press.xkbKeycode)) {
    if (const KeyCode code = Find(kPhysicalKeys, static_cast<int>(press.xkbKeycode))) return code;
    // No keycode is in both tables, so this one is reached only by keys the main table lacks, such
    // as 110 for Home.
    if (const KeyCode code = Find(kNavigationKeys, static_cast<int>(press.xkbKeycode))) {
      return code;
    }
  }
  // Also takes a keycode that neither table lists, so an unusual key still gets a code if its Qt
  // key is known.
  return VirtualKeyOfQtKey(press.qtKey, press.keypad);
}

}  // namespace QtToolkit
