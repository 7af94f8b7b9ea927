#include "fuzz/windows/event_source.h"

#include <array>
#include <string_view>

namespace {

// The keys the number boxes care about, and a few they refuse.
constexpr std::array<Toolkit::KeyCode, 40> kInterestingKeys{
    8,  46, 48, 49, 50,  51,  52,  53,  54,  55,  56,  57,  65,  66, 67, 68, 69, 70, 71, 90,
    96, 97, 98, 99, 101, 105, 107, 109, 110, 188, 189, 190, 191, 37, 39, 36, 35, 16, 13, 32};

constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

std::string UsCharacter(Toolkit::KeyCode code, bool shift) {
  if (code >= 48 && code <= 57) {
    return std::string(1, shift ? kShiftedDigits[code - 48] : static_cast<char>(code));
  }
  if (code >= 65 && code <= 90) return std::string(1, static_cast<char>(shift ? code : code + 32));
  if (code >= 96 && code <= 105) return std::string(1, static_cast<char>('0' + code - 96));
  switch (code) {
    case 107:
      return "+";
    case 109:
      return "-";
    case 110:
      return ".";
    case 188:
      return shift ? "<" : ",";
    case 189:
      return shift ? "_" : "-";
    case 190:
      return shift ? ">" : ".";
    case 191:
      return shift ? "?" : "/";
    case 32:
      return " ";
    default:
      return {};
  }
}

// The Russian layout on the same physical keys: letters become Cyrillic, and the comma sits on
// the key of the US slash, with Shift.
std::string RussianCharacter(Toolkit::KeyCode code, bool shift) {
  static constexpr std::array<std::string_view, 6> kLettersAtoF{"ф", "и", "с", "в", "у", "а"};
  if (code >= 65 && code <= 70) return std::string(kLettersAtoF[code - 65]);
  if (code > 70 && code <= 90) return "ы";
  switch (code) {
    case 188:
      return "б";
    case 190:
      return "ю";
    case 191:
      return shift ? "," : ".";
    default:
      return UsCharacter(code, shift);
  }
}

}  // namespace

KeyPress EventSource::Key() {
  const std::uint8_t how = Byte();
  KeyPress key;
  if (how % 16 == 15) {
    key.code = static_cast<Toolkit::KeyCode>(Byte() | (Byte() << 8));
  } else {
    key.code = kInterestingKeys[Byte() % kInterestingKeys.size()];
  }
  const bool shift = (how & 0x10) != 0;
  key.character =
      (how & 0x20) != 0 ? RussianCharacter(key.code, shift) : UsCharacter(key.code, shift);
  return key;
}

std::string EventSource::Text() {
  const std::uint8_t length = Byte();
  std::string text;
  for (std::uint8_t i = 0; i < length % 32 && !Empty(); ++i)
    text.push_back(static_cast<char>(Byte()));
  if (length == 255) {
    // A long recalled text: the pattern repeated to some tens of kilobytes.
    const std::string pattern = text.empty() ? std::string("0") : text;
    while (text.size() < 40000) text += pattern;
  }
  return text;
}
