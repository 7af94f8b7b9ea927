#include "qt/key_codes.h"

#include <QtCore/qnamespace.h>
#include <array>
#include <utility>

namespace QtToolkit {
namespace {

using Toolkit::KeyCode;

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
    {9, 27},   {10, 49},  {11, 50},  {12, 51},  {13, 52},  {14, 53},   {15, 54},  {16, 55},
    {17, 56},  {18, 57},  {19, 48},  {20, 189}, {21, 187}, {22, 8},    {23, 9},   {24, 81},
    {25, 87},  {26, 69},  {27, 82},  {28, 84},  {29, 89},  {30, 85},   {31, 73},  {32, 79},
    {33, 80},  {34, 219}, {35, 221}, {36, 13},  {37, 17},  {38, 65},   {39, 83},  {40, 68},
    {41, 70},  {42, 71},  {43, 72},  {44, 74},  {45, 75},  {46, 76},   {47, 186}, {48, 222},
    {49, 192}, {50, 16},  {51, 220}, {52, 90},  {53, 88},  {54, 67},   {55, 86},  {56, 66},
    {57, 78},  {58, 77},  {59, 188}, {60, 190}, {61, 191}, {62, 16},   {63, 106}, {64, 18},
    {65, 32},  {66, 20},  {67, 112}, {68, 113}, {69, 114}, {70, 115},  {71, 116}, {72, 117},
    {73, 118}, {74, 119}, {75, 120}, {76, 121}, {77, 144}, {78, 145},  {82, 109}, {86, 107},
    {94, 226}, {95, 122}, {96, 123}, {104, 13}, {105, 17}, {106, 111}, {107, 44}, {108, 18},
    {127, 19}, {133, 91}, {134, 92},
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
    {119, 46},
    {135, 93},
}};

constexpr bool IsKeypadDigitOrDecimal(std::uint32_t keycode) {
  return (keycode >= 79 && keycode <= 81) || (keycode >= 83 && keycode <= 85) ||
         (keycode >= 87 && keycode <= 91);
}

// Keys that type no character.
constexpr std::array<Pair, 30> kFunctionKeys{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},  {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},   {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},      {Qt::Key_AltGr, 18},    {Qt::Key_Pause, 19},   {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},      {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},    {Qt::Key_Down, 40},     {Qt::Key_Print, 44},   {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},   {Qt::Key_Meta, 91},     {Qt::Key_Super_L, 91}, {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},     {Qt::Key_NumLock, 144},
}};

// Symbols of the main keyboard, shifted ones included, on the key that carries them on a US
// keyboard.
constexpr std::array<Pair, 32> kSymbolKeys{{
    {Qt::Key_ParenRight, 48},   {Qt::Key_Exclam, 49},        {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},   {Qt::Key_Dollar, 52},        {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54},  {Qt::Key_Ampersand, 55},     {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},    {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},       {Qt::Key_Plus, 187},         {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},        {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},      {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},  {Qt::Key_QuoteDbl, 222},
}};

// The keypad's own keys, told by the keypad modifier.
constexpr std::array<Pair, 7> kKeypadSymbols{{
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},
    {Qt::Key_Slash, 111},
    {Qt::Key_Enter, 13},
}};

// The Russian ЙЦУКЕН layout: each letter on its key of the US layout (А is on the key of F).
constexpr std::array<Pair, 33> kRussianLetters{{
    {0x419, 81},  {0x426, 87},  {0x423, 69},  {0x41A, 82},  {0x415, 84},  {0x41D, 89}, {0x413, 85},
    {0x428, 73},  {0x429, 79},  {0x417, 80},  {0x425, 219}, {0x42A, 221}, {0x424, 65}, {0x42B, 83},
    {0x412, 68},  {0x410, 70},  {0x41F, 71},  {0x420, 72},  {0x41E, 74},  {0x41B, 75}, {0x414, 76},
    {0x416, 186}, {0x42D, 222}, {0x42F, 90},  {0x427, 88},  {0x421, 67},  {0x41C, 86}, {0x418, 66},
    {0x422, 78},  {0x42C, 77},  {0x411, 188}, {0x42E, 190}, {0x401, 192},
}};

}  // namespace

KeyCode VirtualKeyOfQtKey(int qtKey, bool keypad) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    return static_cast<KeyCode>(keypad ? qtKey - Qt::Key_0 + 96 : qtKey);
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<KeyCode>(qtKey);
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
