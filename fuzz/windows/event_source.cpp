// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/windows/event_source.h"

#include <array>
#include <string_view>

#include "toolkit/key_codes.h"

namespace {

namespace Key = Toolkit::Key;

// The keys the number boxes care about, and a few they refuse (arrows, Home, End, Shift, Enter).
// clang-format off
constexpr std::array<Toolkit::KeyCode, 40> kInterestingKeys{
    Key::Backspace, Key::Delete,
    Key::Digit(0), Key::Digit(1), Key::Digit(2), Key::Digit(3), Key::Digit(4),
    Key::Digit(5), Key::Digit(6), Key::Digit(7), Key::Digit(8), Key::Digit(9),
    Key::Letter('A'), Key::Letter('B'), Key::Letter('C'), Key::Letter('D'), Key::Letter('E'),
    Key::Letter('F'), Key::Letter('G'), Key::Letter('Z'),
    Key::KeypadDigit(0), Key::KeypadDigit(1), Key::KeypadDigit(2), Key::KeypadDigit(3),
    Key::KeypadDigit(5), Key::KeypadDigit(9), Key::KeypadPlus, Key::KeypadMinus, Key::KeypadDecimal,
    Key::Comma, Key::Minus, Key::Period, Key::Slash, Key::Left, Key::Right, Key::Home, Key::End,
    Key::Shift, Key::Enter, Key::Space};
// clang-format on

constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

// Relies on digits, capital letters and keypad digits each having consecutive key codes, so an
// offset from the first gives the character. Keys without a case here, such as Backspace or Home,
// give an empty string, which KeyPress takes as typing nothing.
std::string UsCharacter(Toolkit::KeyCode code, bool shift) {
  if (code >= Key::Digit(0) && code <= Key::Digit(9)) {
    const int digit = code - Key::Digit(0);
    // The table is indexed by the digit itself, so it starts with the character of Shift+0:
    // Shift+2 reads index 2, "@".
    return std::string(1, shift ? kShiftedDigits[digit] : static_cast<char>('0' + digit));
  }
  if (code >= Key::Letter('A') && code <= Key::Letter('Z')) {
    const char capital = static_cast<char>('A' + code - Key::Letter('A'));
    return std::string(1, shift ? capital : static_cast<char>(capital - 'A' + 'a'));
  }
  if (code >= Key::KeypadDigit(0) && code <= Key::KeypadDigit(9)) {
    return std::string(1, static_cast<char>('0' + code - Key::KeypadDigit(0)));
  }
  switch (code) {
    case Key::KeypadPlus:
      return "+";
    case Key::KeypadMinus:
      return "-";
    case Key::KeypadDecimal:
      return ".";
    case Key::Comma:
      return shift ? "<" : ",";
    case Key::Minus:
      return shift ? "_" : "-";
    case Key::Period:
      return shift ? ">" : ".";
    case Key::Slash:
      return shift ? "?" : "/";
    case Key::Space:
      return " ";
    default:
      return {};
  }
}

// The Russian layout on the same physical keys: letters become Cyrillic, and the comma sits on
// the key of the US slash, with Shift.
std::string RussianCharacter(Toolkit::KeyCode code, bool shift) {
  // Entries are strings because a Cyrillic letter takes more than one byte in UTF-8.
  static constexpr std::array<std::string_view, 6> kLettersAtoF{"ф", "и", "с", "в", "у", "а"};
  if (code >= Key::Letter('A') && code <= Key::Letter('F')) {
    return std::string(kLettersAtoF[code - Key::Letter('A')]);
  }
  if (code > Key::Letter('F') && code <= Key::Letter('Z')) return "ы";
  switch (code) {
    case Key::Comma:
      return "б";
    case Key::Period:
      return "ю";
    case Key::Slash:
      return shift ? "," : ".";
    default:
      // Digits, the minus key, space and the keypad type the same as on the US layout here, also
      // with Shift.
      return UsCharacter(code, shift);
  }
}

}  // namespace

// The first byte packs three choices: a low half of 15 asks for a raw key code, bit 0x10 is Shift
// and bit 0x20 the Russian layout. So 0x3F means a raw code, with Shift, in Russian.
KeyPress EventSource::Key() {
  const std::uint8_t how = Byte();
  KeyPress key;
  if (how % 16 == 15) {
    key.code = static_cast<Toolkit::KeyCode>(Byte() | (Byte() << 8));
  } else {
    // The remainder keeps the index within the 40 keys: byte 45 gives index 5, the digit 3.
    // Used-up input reads as 0 and gives Backspace.
    key.code = kInterestingKeys[Byte() % kInterestingKeys.size()];
  }
  const bool shift = (how & 0x10) != 0;
  key.character =
      (how & 0x20) != 0 ? RussianCharacter(key.code, shift) : UsCharacter(key.code, shift);
  return key;
}

// Takes at most 31 bytes and stops early when the input ends, so no padding zeros enter the text.
std::string EventSource::Text() {
  const std::uint8_t length = Byte();
  std::string text;
  for (std::uint8_t i = 0; i < length % 32 && !Empty(); ++i)
    text.push_back(static_cast<char>(Byte()));
  // 255 % 32 is 31, so the pattern has up to 31 bytes and the result 40000 to 40030. An empty
  // pattern would never let the loop end, hence the "0".
  if (length == 255) {
    // A long recalled text: the pattern repeated to some tens of kilobytes.
    const std::string pattern = text.empty() ? std::string("0") : text;
    while (text.size() < 40000) text += pattern;
  }
  return text;
}

// The range starts at 0 to 255 and spans 0 to 7 places, so it may be empty.
Toolkit::Paste EventSource::Paste() {
  Toolkit::Paste paste;
  paste.text = Text();
  paste.from = Byte();
  paste.to = paste.from + Byte() % 8;
  paste.dropped = Byte() % 2 == 0;
  return paste;
}
