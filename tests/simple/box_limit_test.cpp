// SPDX-License-Identifier: GPL-3.0-or-later
// A number box of the simple window holds at most 65 536 characters: the clean-up puts no zero
// before the leading comma of a full box, and a key is judged on what the clean-up before it
// leaves: its zero may take the last room, a leading zero it drops makes room.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/simple/radixel_fixture.h"
#include "toolkit/key_codes.h"

namespace {

namespace Key = Toolkit::Key;

class BoxLimitTest : public RadixelFixture, public ::testing::Test {};

TEST_F(BoxLimitTest, TheCleanUpPutsNoZeroPastTheLimit) {
  const std::string ones(65534, '1');
  struct Row {
    const char* name;
    std::string before;
    Toolkit::KeyCode key;
    const char* character;
    std::string after;
  };
  const Row rows[] = {
      {"a refused key, the zero fills the box", "," + ones, Key::Letter('Z'), "z", "0," + ones},
      {"a refused key on a full box", ",1" + ones, Key::Letter('Z'), "z", ",1" + ones},
      {"a digit, the zero fills the box and the digit finds no room", "," + ones, Key::Digit(5),
       "5", "0," + ones},
      {"a digit on a full box", ",1" + ones, Key::Digit(5), "5", ",1" + ones},
      {"Backspace on a full box, no zero first", ",1" + ones, Key::Backspace, "",
       ",1" + ones.substr(1)},
      {"a digit with room for the zero and the digit", "," + ones.substr(1), Key::Digit(5), "5",
       "0," + ones.substr(1) + "5"},
      // The zero that the clean-up drops before the key makes room for it.
      {"a digit on a full box whose leading zero goes", "0" + ones + "1", Key::Digit(5), "5",
       ones + "15"},
      {"a keypad digit on a full box whose leading zero goes", "0" + ones + "1",
       Key::KeypadDigit(1), "1", ones + "11"},
      {"a digit on a full box whose zero is no leading one", "-0" + ones, Key::Digit(5), "5",
       "-0" + ones},
  };
  const std::pair<Toolkit::TextBox*, Toolkit::ComboBox*> boxes[] = {
      {&window.Text1, &window.Combo1},
      {&window.Text3, &window.Combo3},
      {&window.Text5, &window.Combo5}};
  for (const auto& [box, list] : boxes) {
    Choose(*list, 10);
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      box->SetText(row.before);
      box->SetSelStart(row.before.size());
      TypeKey(*box, row.key, row.character);
      EXPECT_TRUE(box->Text() == row.after) << box->Text().size() << " characters";
    }
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
