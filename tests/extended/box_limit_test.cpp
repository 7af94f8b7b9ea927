// SPDX-License-Identifier: GPL-3.0-or-later
// The input box holds at most 65 536 characters, counted as the engine counts them: "MR" and the
// keys refuse whole any text that would make it longer, and keep everything up to that.

#include <string>

#include "input/messages.h"
#include "tests/extended/cool_fixture.h"
#include "toolkit/key_codes.h"

namespace {

namespace Key = Toolkit::Key;
using BoxLimitTest = CoolTest;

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
  struct Row {
    const char* name;
    std::string before;
    Toolkit::KeyCode key;
    const char* character;
    std::string after;
    bool locked;
  };
  const Row rows[] = {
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
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    cool.Text3.SetText(row.before);
    cool.Text3.SetSelStart(65536);
    TypeKey(cool.Text3, row.key, row.character);
    EXPECT_TRUE(cool.Text3.Text() == row.after);
    EXPECT_EQ(cool.Text3.Locked(), row.locked);
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
