// SPDX-License-Identifier: GPL-3.0-or-later
// The input box holds at most 65 536 characters, counted as the engine counts them: "MR", the
// keys, the keypad buttons and the clean-up refuse whole any text that would make it longer, and
// keep everything up to that.

#include <string>

#include "input/messages.h"
#include "tests/extended/cool_fixture.h"
#include "toolkit/key_codes.h"
#include "toolkit/text_limit.h"

namespace {

namespace Key = Toolkit::Key;

using BoxLimitTest = CoolTest;

// A key typed into the input box: the box before, the key and the character it types, and the box
// after with its locked state.
struct KeyRow {
  const char* name;
  std::string before;
  Toolkit::KeyCode key;
  const char* character;
  std::string after;
  bool locked;
};

constexpr std::size_t kFull = Toolkit::kMostBoxCharacters;

// "Ж" is two bytes, so a text of it at the limit holds twice as many bytes as characters.
std::string Repeated(const std::string& character, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += character;
  return text;
}

TEST_F(BoxLimitTest, RecallKeepsTextUpToTheLimitAndRefusesLongerText) {
  struct Row {
    const char* name;
    std::string recalled;
    bool taken;
  };
  const Row rows[] = {
      {"one-byte characters at the limit", std::string(65536, '1'), true},
      {"two-byte characters at the limit", Repeated("Ж", 65536), true},
      {"one character more", std::string(65537, '1'), false},
      {"two-byte characters past the limit", Repeated("Ж", 65537), false},
      {"megabytes", std::string(50 << 20, 'F'), false},
  };
  cool.Combo3.UserChoose(14);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Text3.SetText("12");
    const std::vector<ControlState> before = StateOf(cool.Window());
    desktop.PutOnClipboard(row.recalled);
    cool.Command26.UserClick();
    if (row.taken) {
      EXPECT_TRUE(cool.Text3.Text() == row.recalled);
      EXPECT_TRUE(desktop.TakeMessages().empty());
    } else {
      EXPECT_EQ(StateOf(cool.Window()), before);
      EXPECT_EQ(desktop.TakeMessages(),
                (std::vector<ShownMessage>{
                    {"Число выходит за пределы допустимого диапазона!", "Ошибка", 48}}));
    }
  }
}

// At the limit a key that would add a character is refused like any refused key; the keys that
// remove one still work, and so does the sign key that takes the "-" away.
TEST_F(BoxLimitTest, AFullBoxRefusesEveryKeyThatAddsACharacter) {
  cool.Combo3.UserChoose(14);
  const std::string full(65536, '1');
  const KeyRow rows[] = {
      {"a digit", full, Key::Digit(5), "5", full, true},
      {"a letter", full, Key::Letter('F'), "f", full, true},
      {"the comma key", full, Key::Comma, "", full, true},
      {"the sign key puts no sign", full, Key::Minus, "-", full, true},
      {"the sign key takes the sign away", "-" + full.substr(1), Key::Minus, "-", full.substr(1),
       true},
      {"Backspace", full, Key::Backspace, "", full.substr(1), false},
      {"a digit one below the limit", full.substr(1), Key::Digit(5), "5", full.substr(1) + "5",
       false},
  };
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Text3.SetText(row.before);
    cool.Text3.SetSelStart(65536);
    TypeKey(cool.Text3, row.key, row.character);
    EXPECT_TRUE(cool.Text3.Text() == row.after);
    EXPECT_EQ(cool.Text3.Locked(), row.locked);
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

// The keypad, "," and "+/-" add a character one below the limit and refuse it, silently, at the
// limit; so does the clean-up's zero before a leading comma, whichever route runs it.
TEST_F(BoxLimitTest, KeypadCommaSignAndCleanUpStopAtTheLimit) {
  const std::string ones(kFull - 1, '1');  // one below the limit
  const std::string full = ones + "1";
  const std::string zeros(kFull, '0');
  // A leading comma and ones, of 65 535 and 65 536 characters.
  const std::string commaBelow = "," + std::string(kFull - 2, '1');
  const std::string commaFull = commaBelow + "1";
  struct Row {
    const char* name;
    std::string before;
    const char* keys;
    std::string after;
  };
  const Row rows[] = {
      {"a digit key one below the limit", ones, "5", ones + "5"},
      {"a digit key at the limit", full, "5", full},
      {"a letter key at the limit", full, "F", full},
      {"\"0\" one below the limit", ones, "0", ones + "0"},
      {"\"0\" at the limit", full, "0", full},
      {"\"0\" cleans first, and a full box of zeros then has room", zeros, "0", "0"},
      // A digit is judged on its whole step, the digit appended and then the clean-up.
      {"\"1\" on a full box of zeros is taken: the clean-up drops the zeros", zeros, "1", "1"},
      {"\"1\" on a full box of a zero and ones is taken", "0" + ones, "1", full},
      {"\"F\" behind a sign and a zero at the limit is taken", "-0" + ones.substr(1), "F",
       "-" + ones.substr(1) + "F"},
      {"\",\" one below the limit", ones, ",", ones + ","},
      {"\",\" at the limit", full, ",", full},
      {"\"+/-\" one below the limit", ones, "~", "-" + ones},
      {"\"+/-\" at the limit", full, "~", full},
      {"\"+/-\" takes the sign away at the limit", "-" + ones, "~", ones},
      {"a digit's clean-up gives a leading comma its zero up to the limit",
       "," + std::string(kFull - 3, '1'), "1", "0" + commaBelow},
      {"a digit's clean-up puts no zero past the limit", commaBelow, "1", commaFull},
      {"\"0\" gets its zero in, then finds no room for its own", commaBelow, "0", "0" + commaBelow},
      {"\"0\" on a full box with a leading comma changes nothing", commaFull, "0", commaFull},
  };
  cool.Combo3.UserChoose(BaseLists::IndexOf(16));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Text3.SetText(row.before);
    Press(row.keys);
    EXPECT_TRUE(cool.Text3.Text() == row.after) << cool.Text3.Text().size() << " characters";
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

// A typed key runs the clean-up before it acts and is judged on what the clean-up leaves: a
// leading zero that it drops makes room for the key, and its zero before a comma may take the
// last room.
TEST_F(BoxLimitTest, TypedKeyIsJudgedOnTheBoxTheCleanUpLeaves) {
  const std::string ones(kFull - 2, '1');
  const KeyRow rows[] = {
      {"a digit one below the limit", "," + ones, Key::Digit(5), "5", "0," + ones, true},
      {"a digit at the limit", ",1" + ones, Key::Digit(5), "5", ",1" + ones, true},
      {"a digit behind the sign one below the limit", "-," + ones.substr(1), Key::Digit(5), "5",
       "-0," + ones.substr(1), true},
      {"Backspace still acts", "," + ones, Key::Backspace, "", "0," + ones.substr(1), false},
      {"a digit with room to spare", "," + ones.substr(1), Key::Digit(5), "5",
       "0," + ones.substr(1) + "5", false},
      {"a digit on a full box whose leading zero goes", "0" + ones + "1", Key::Digit(5), "5",
       ones + "15", false},
      {"a keypad digit on a full box whose leading zero goes", "0" + ones + "1",
       Key::KeypadDigit(1), "1", ones + "11", false},
      {"a digit on a full box whose zero behind the sign goes", "-0" + ones, Key::Digit(5), "5",
       "-" + ones + "5", false},
      {"the sign on a full box whose leading zero goes", "0" + ones + "1", Key::Minus, "-",
       "-" + ones + "1", true},
  };
  cool.Combo3.UserChoose(BaseLists::IndexOf(16));
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Text3.SetText(row.before);
    cool.Text3.SetSelStart(kFull);
    TypeKey(cool.Text3, row.key, row.character);
    EXPECT_TRUE(cool.Text3.Text() == row.after) << cool.Text3.Text().size() << " characters";
    EXPECT_EQ(cool.Text3.Locked(), row.locked);
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
