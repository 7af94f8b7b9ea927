// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/key_codes.h"

#include <span>

namespace WebToolkit {
namespace {

using Toolkit::KeyCode;
namespace Key = Toolkit::Key;

template <typename From>
struct Pair {
  From from;
  KeyCode to;
};

template <typename From>
KeyCode Find(std::span<const Pair<From>> table, std::string_view from) {
  for (const Pair<From>& pair : table) {
    if (pair.from == from) return pair.to;
  }
  return 0;
}

using Named = Pair<std::string_view>;

// The physical keys of a PC keyboard by KeyboardEvent.code, each as it is on a US keyboard. The
// keypad's digits and decimal key are told apart by Num Lock, below.
constexpr Named kPhysicalKeys[] = {
    {"Escape", Key::Escape},
    {"Minus", Key::Minus},
    {"Equal", Key::Equals},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"BracketLeft", Key::LeftBracket},
    {"BracketRight", Key::RightBracket},
    {"Enter", Key::Enter},
    {"ControlLeft", Key::Control},
    {"ControlRight", Key::Control},
    {"Semicolon", Key::Semicolon},
    {"Quote", Key::Apostrophe},
    {"Backquote", Key::Grave},
    {"ShiftLeft", Key::Shift},
    {"ShiftRight", Key::Shift},
    {"Backslash", Key::Backslash},
    {"Comma", Key::Comma},
    {"Period", Key::Period},
    {"Slash", Key::Slash},
    {"AltLeft", Key::Alt},
    {"AltRight", Key::Alt},
    {"Space", Key::Space},
    {"CapsLock", Key::CapsLock},
    {"NumLock", Key::NumLock},
    {"ScrollLock", Key::ScrollLock},
    {"NumpadMultiply", Key::KeypadMultiply},
    {"NumpadSubtract", Key::KeypadMinus},
    {"NumpadAdd", Key::KeypadPlus},
    {"NumpadDivide", Key::KeypadDivide},
    {"NumpadEnter", Key::Enter},
    {"IntlBackslash", Key::ExtraBackslash},
    {"PrintScreen", Key::PrintScreen},
    {"Pause", Key::Pause},
    {"Home", Key::Home},
    {"ArrowUp", Key::Up},
    {"PageUp", Key::PageUp},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"End", Key::End},
    {"ArrowDown", Key::Down},
    {"PageDown", Key::PageDown},
    {"Insert", Key::Insert},
    {"Delete", Key::Delete},
    {"MetaLeft", Key::LeftWindows},
    {"OSLeft", Key::LeftWindows},
    {"MetaRight", Key::RightWindows},
    {"OSRight", Key::RightWindows},
    {"ContextMenu", Key::Menu},
};

// What a keypad key does with Num Lock off, by KeyboardEvent.key.
constexpr Named kKeypadMoves[] = {
    {"Home", Key::Home},      {"ArrowUp", Key::Up},     {"PageUp", Key::PageUp},
    {"ArrowLeft", Key::Left}, {"Clear", Key::Clear},    {"ArrowRight", Key::Right},
    {"End", Key::End},        {"ArrowDown", Key::Down}, {"PageDown", Key::PageDown},
    {"Insert", Key::Insert},  {"Delete", Key::Delete},
};

// Symbols, shifted ones included, on the key that carries them on a US keyboard.
constexpr Named kSymbols[] = {
    {")", Key::Digit(0)},    {"!", Key::Digit(1)},     {"@", Key::Digit(2)},
    {"#", Key::Digit(3)},    {"$", Key::Digit(4)},     {"%", Key::Digit(5)},
    {"^", Key::Digit(6)},    {"&", Key::Digit(7)},     {"*", Key::Digit(8)},
    {"(", Key::Digit(9)},    {";", Key::Semicolon},    {":", Key::Semicolon},
    {"=", Key::Equals},      {"+", Key::Equals},       {",", Key::Comma},
    {"<", Key::Comma},       {"-", Key::Minus},        {"_", Key::Minus},
    {".", Key::Period},      {">", Key::Period},       {"/", Key::Slash},
    {"?", Key::Slash},       {"`", Key::Grave},        {"~", Key::Grave},
    {"[", Key::LeftBracket}, {"{", Key::LeftBracket},  {"\\", Key::Backslash},
    {"|", Key::Backslash},   {"]", Key::RightBracket}, {"}", Key::RightBracket},
    {"'", Key::Apostrophe},  {"\"", Key::Apostrophe},  {" ", Key::Space},
};

// The Russian ЙЦУКЕН layout: each letter, capital and small, on its key of the US layout (А is on
// the key of F).
constexpr Named kRussianLetters[] = {
    {"Й", Key::Letter('Q')}, {"й", Key::Letter('Q')},  {"Ц", Key::Letter('W')},
    {"ц", Key::Letter('W')}, {"У", Key::Letter('E')},  {"у", Key::Letter('E')},
    {"К", Key::Letter('R')}, {"к", Key::Letter('R')},  {"Е", Key::Letter('T')},
    {"е", Key::Letter('T')}, {"Н", Key::Letter('Y')},  {"н", Key::Letter('Y')},
    {"Г", Key::Letter('U')}, {"г", Key::Letter('U')},  {"Ш", Key::Letter('I')},
    {"ш", Key::Letter('I')}, {"Щ", Key::Letter('O')},  {"щ", Key::Letter('O')},
    {"З", Key::Letter('P')}, {"з", Key::Letter('P')},  {"Х", Key::LeftBracket},
    {"х", Key::LeftBracket}, {"Ъ", Key::RightBracket}, {"ъ", Key::RightBracket},
    {"Ф", Key::Letter('A')}, {"ф", Key::Letter('A')},  {"Ы", Key::Letter('S')},
    {"ы", Key::Letter('S')}, {"В", Key::Letter('D')},  {"в", Key::Letter('D')},
    {"А", Key::Letter('F')}, {"а", Key::Letter('F')},  {"П", Key::Letter('G')},
    {"п", Key::Letter('G')}, {"Р", Key::Letter('H')},  {"р", Key::Letter('H')},
    {"О", Key::Letter('J')}, {"о", Key::Letter('J')},  {"Л", Key::Letter('K')},
    {"л", Key::Letter('K')}, {"Д", Key::Letter('L')},  {"д", Key::Letter('L')},
    {"Ж", Key::Semicolon},   {"ж", Key::Semicolon},    {"Э", Key::Apostrophe},
    {"э", Key::Apostrophe},  {"Я", Key::Letter('Z')},  {"я", Key::Letter('Z')},
    {"Ч", Key::Letter('X')}, {"ч", Key::Letter('X')},  {"С", Key::Letter('C')},
    {"с", Key::Letter('C')}, {"М", Key::Letter('V')},  {"м", Key::Letter('V')},
    {"И", Key::Letter('B')}, {"и", Key::Letter('B')},  {"Т", Key::Letter('N')},
    {"т", Key::Letter('N')}, {"Ь", Key::Letter('M')},  {"ь", Key::Letter('M')},
    {"Б", Key::Comma},       {"б", Key::Comma},        {"Ю", Key::Period},
    {"ю", Key::Period},      {"Ё", Key::Grave},        {"ё", Key::Grave},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "Digit7" is 7, "F12" is 12: the number after a prefix, or -1.
int NumberAfter(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix) || text.size() == prefix.size()) return -1;
  int number = 0;
  for (const char c : text.substr(prefix.size())) {
    if (!IsDigit(c)) return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

KeyCode KeypadKey(std::string_view code, std::string_view key) {
  if (const int digit = NumberAfter(code, "Numpad"); digit >= 0 && digit <= 9) {
    if (key.size() == 1 && IsDigit(key[0])) return Key::KeypadDigit(digit);
    return Find<std::string_view>(kKeypadMoves, key);
  }
  if (code == "NumpadDecimal" || code == "NumpadComma") {
    return key == "Delete" ? Key::Delete : Key::KeypadDecimal;
  }
  return 0;
}

}  // namespace

KeyCode VirtualKey(std::string_view code, std::string_view key) {
  if (const int digit = NumberAfter(code, "Digit"); digit >= 0 && digit <= 9) {
    return Key::Digit(digit);
  }
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return Key::Letter(code[3]);
  }
  if (const int number = NumberAfter(code, "F"); number >= 1 && number <= 24) {
    return Key::Function(number);
  }
  if (const KeyCode keypad = KeypadKey(code, key)) return keypad;
  return Find<std::string_view>(kPhysicalKeys, code);
}

KeyCode KeyOfCharacter(std::string_view character) {
  if (character.size() == 1) {
    const char c = character[0];
    if (IsDigit(c)) return Key::Digit(c - '0');
    if (c >= 'A' && c <= 'Z') return Key::Letter(c);
    if (c >= 'a' && c <= 'z') return Key::Letter(static_cast<char>(c - 'a' + 'A'));
  }
  if (const KeyCode symbol = Find<std::string_view>(kSymbols, character)) return symbol;
  return Find<std::string_view>(kRussianLetters, character);
}

}  // namespace WebToolkit
