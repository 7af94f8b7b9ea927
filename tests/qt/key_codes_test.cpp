// SPDX-License-Identifier: GPL-3.0-or-later
// The one table from Qt's key presses to the Windows key codes that the number boxes judge.

#include "qt/key_codes.h"

#include <QtTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Key = Toolkit::Key;

class KeyCodesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRowOfTheTable_data();
  void everyRowOfTheTable();
  void everyKeyOfBothLayouts_data();
  void everyKeyOfBothLayouts();
};

namespace {

// The values must be streamed in the order the columns are added, each with its column's type.
// With qtKey as int, a row can give a Qt::Key or a bare code point such as 0x424.
void Row(const char* name, int qtKey, bool keypad, std::uint32_t xkbKeycode, int expected) {
  QTest::newRow(name) << qtKey << keypad << xkbKeycode << expected;
}

}  // namespace

// XKB keycodes of a PC keyboard: 10-19 the digit row, 20 the minus key, 38 the key of A,
// 59 the comma key, 60 the period key, 79-91 the keypad, 110-119 the navigation block.
void KeyCodesTest::everyRowOfTheTable_data() {
  QTest::addColumn<int>("qtKey");
  QTest::addColumn<bool>("keypad");
  QTest::addColumn<std::uint32_t>("xkbKeycode");
  QTest::addColumn<int>("expected");

  // Keycode 10 is the 1 key, so 16 is the 7.
  Row("digit key by its place", Qt::Key_7, false, 16, Key::Digit(7));
  Row("shift with a digit key is still the digit key", Qt::Key_Ampersand, false, 16, Key::Digit(7));
  // The zero key ends the row: 19 gives 0, not 10.
  Row("shifted zero key", Qt::Key_ParenRight, false, 19, Key::Digit(0));
  Row("Latin A key on a Russian layout", 0x424, false, 38, Key::Letter('A'));
  Row("comma key on a Russian layout gives Б", 0x411, false, 59, Key::Comma);
  Row("comma key on a US layout", Qt::Key_Comma, false, 59, Key::Comma);
  // Same Qt key as the row above; only keycode 61 instead of 59 tells the two apart.
  Row("a comma typed with Shift on the slash key of a Russian layout is the slash key",
      Qt::Key_Comma, false, 61, Key::Slash);
  Row("minus key", Qt::Key_Minus, false, 20, Key::Minus);
  Row("backspace", Qt::Key_Backspace, false, 22, Key::Backspace);
  Row("delete", Qt::Key_Delete, false, 119, Key::Delete);
  Row("home", Qt::Key_Home, false, 110, Key::Home);
  Row("left arrow", Qt::Key_Left, false, 113, Key::Left);
  Row("keypad digit with Num Lock", Qt::Key_7, true, 79, Key::KeypadDigit(7));
  Row("keypad zero with Num Lock", Qt::Key_0, true, 90, Key::KeypadDigit(0));
  // Keycode 79 also stands for the keypad 7 above, so here the Qt key has to decide.
  Row("keypad digit without Num Lock is navigation", Qt::Key_Home, true, 79, Key::Home);
  Row("keypad decimal with Num Lock", Qt::Key_Period, true, 91, Key::KeypadDecimal);
  Row("keypad decimal on a Russian layout", Qt::Key_Comma, true, 91, Key::KeypadDecimal);
  Row("keypad decimal without Num Lock is delete", Qt::Key_Delete, true, 91, Key::Delete);
  Row("keypad minus", Qt::Key_Minus, true, 82, Key::KeypadMinus);
  Row("keypad plus", Qt::Key_Plus, true, 86, Key::KeypadPlus);
  Row("shift key", Qt::Key_Shift, false, 50, Key::Shift);
  // Without a scan code (other platforms, synthetic events) the Qt key decides.
  Row("digit by Qt key", Qt::Key_4, false, 0, Key::Digit(4));
  Row("shifted digit by Qt key on a US layout", Qt::Key_Exclam, false, 0, Key::Digit(1));
  Row("letter by Qt key", Qt::Key_F, false, 0, Key::Letter('F'));
  Row("Russian letter on the key of A", 0x424, false, 0, Key::Letter('A'));
  Row("Russian Б on the comma key", 0x411, false, 0, Key::Comma);
  Row("comma by Qt key", Qt::Key_Comma, false, 0, Key::Comma);
  Row("period by Qt key", Qt::Key_Period, false, 0, Key::Period);
  // Without a keycode, the keypad flag alone separates this from a 9 of the digit row.
  Row("keypad digit by Qt key", Qt::Key_9, true, 0, Key::KeypadDigit(9));
  Row("keypad minus by Qt key", Qt::Key_Minus, true, 0, Key::KeypadMinus);
  Row("keypad plus by Qt key", Qt::Key_Plus, true, 0, Key::KeypadPlus);
  Row("keypad decimal by Qt key", Qt::Key_Period, true, 0, Key::KeypadDecimal);
  Row("minus by Qt key", Qt::Key_Minus, false, 0, Key::Minus);
  Row("backspace by Qt key", Qt::Key_Backspace, false, 0, Key::Backspace);
  Row("delete by Qt key", Qt::Key_Delete, false, 0, Key::Delete);
  Row("end by Qt key", Qt::Key_End, false, 0, Key::End);
  Row("down arrow by Qt key", Qt::Key_Down, false, 0, Key::Down);
  Row("F1 by Qt key", Qt::Key_F1, false, 0, Key::Function(1));
  // 0 is the answer for a key outside the table.
  Row("a key with no code", Qt::Key_VolumeUp, false, 0, 0);
}

void KeyCodesTest::everyRowOfTheTable() {
  QFETCH(int, qtKey);
  QFETCH(bool, keypad);
  QFETCH(std::uint32_t, xkbKeycode);
  QFETCH(int, expected);
  // QCOMPARE needs one type on both sides; the braces give int and reject a narrowing conversion.
  QCOMPARE(int{QtToolkit::VirtualKey({qtKey, keypad, xkbKeycode})}, expected);
}

namespace {

// The US keyboard's keys that carry a symbol, by their Windows key code.
constexpr std::pair<char, int> kUsSymbolKeys[] = {
    {'-', Key::Minus},        {'=', Key::Equals},     {'[', Key::LeftBracket},
    {']', Key::RightBracket}, {';', Key::Semicolon},  {'\'', Key::Apostrophe},
    {',', Key::Comma},        {'.', Key::Period},     {'/', Key::Slash},
    {'`', Key::Grave},        {'\\', Key::Backslash},
};

// The Windows key code of a key by the character it carries on a US keyboard.
int UsKeyOf(char character) {
  if (character >= '0' && character <= '9') return Key::Digit(character - '0');
  if (character >= 'A' && character <= 'Z') return Key::Letter(character);
  for (const auto& [symbol, key] : kUsSymbolKeys) {
    if (symbol == character) return key;
  }
  return 0;
}

// One row of keys as both layouts print it, plain and with Shift, from the XKB keycode of its
// first key on: the keys of a row have keycodes one after another.
struct LayoutRow {
  std::uint32_t firstKeycode;
  const char* us;
  const char* usShifted;
  std::u16string_view russian;
  std::u16string_view russianShifted;
};

constexpr LayoutRow kLayoutRows[] = {
    {10, "1234567890-=", "!@#$%^&*()_+", u"1234567890-=", u"!\"№;%:?*()_+"},
    {24, "QWERTYUIOP[]", "QWERTYUIOP{}", u"ЙЦУКЕНГШЩЗХЪ", u"ЙЦУКЕНГШЩЗХЪ"},
    {38, "ASDFGHJKL;'", "ASDFGHJKL:\"", u"ФЫВАПРОЛДЖЭ", u"ФЫВАПРОЛДЖЭ"},
    {49, "`", "~", u"Ё", u"Ё"},
    {51, "\\", "|", u"\\", u"/"},
    {52, "ZXCVBNM,./", "ZXCVBNM<>?", u"ЯЧСМИТЬБЮ.", u"ЯЧСМИТЬБЮ,"},
};

// The Qt key of a printed character: the code of the character, capital for a letter.
int QtKeyOf(char16_t character) { return QChar(character).toUpper().unicode(); }

bool IsCyrillic(char16_t character) { return character >= 0x400 && character <= 0x4FF; }

void KeyRow(const QString& name, int qtKey, std::uint32_t xkbKeycode, int expected) {
  QTest::newRow(qPrintable(name)) << qtKey << false << xkbKeycode << expected;
}

}  // namespace

// Every key that types a character, checked against the two layouts as they are printed: a key
// gives the code of its US character, whichever character of either layout it types, with Shift
// or without. Where the platform gives the keycode, the place decides; without it the Qt key
// alone, which tells a US character's key and every Russian letter's key, but not the Russian
// layout's other characters, whose Qt keys are those of US keys elsewhere.
void KeyCodesTest::everyKeyOfBothLayouts_data() {
  QTest::addColumn<int>("qtKey");
  QTest::addColumn<bool>("keypad");
  QTest::addColumn<std::uint32_t>("xkbKeycode");
  QTest::addColumn<int>("expected");

  for (const LayoutRow& row : kLayoutRows) {
    for (std::size_t place = 0; row.us[place] != '\0'; ++place) {
      const auto keycode = static_cast<std::uint32_t>(row.firstKeycode + place);
      const char us = row.us[place];
      const int expected = UsKeyOf(us);
      const QString key = QStringLiteral("the key of %1 (%2)").arg(QLatin1Char(us)).arg(keycode);
      const std::array<char16_t, 4> characters{char16_t(us), char16_t(row.usShifted[place]),
                                               row.russian[place], row.russianShifted[place]};
      for (auto typed = characters.begin(); typed != characters.end(); ++typed) {
        if (std::find(characters.begin(), typed, *typed) != typed) continue;
        const QString typing = key + QStringLiteral(" typing ") + QString(QChar(*typed));
        KeyRow(typing, QtKeyOf(*typed), keycode, expected);
        const bool usCharacter = typed - characters.begin() < 2;
        if (usCharacter || IsCyrillic(*typed)) {
          KeyRow(typing + QStringLiteral(" by its Qt key"), QtKeyOf(*typed), 0, expected);
        }
      }
    }
  }
}

void KeyCodesTest::everyKeyOfBothLayouts() { everyRowOfTheTable(); }

QTEST_GUILESS_MAIN(KeyCodesTest)
#include "key_codes_test.moc"
