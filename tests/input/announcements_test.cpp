// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of a result: the box's name and its text, a text too long to
// listen to by its length and its ends.

#include "input/announcements.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/form.h"

namespace {

using Announcements::Told;

// The limit is 200 characters: up to there the text is told whole, from 201 on by its length and
// its first and last ten characters, a minus sign counting as one.
TEST(Announcements, ALongTextIsToldByItsLengthAndItsEnds) {
  struct Row {
    const char* name;
    std::string text;
    std::string told;
  };
  const std::string digits = "0123456789";
  // The noun follows the Russian plural rules: 201 and 221 take the singular, 202 the form for two
  // to four, and 211 the plural although it ends in 1. The last row has 1 + 210 + 10 = 221
  // characters but 232 bytes, so a count of bytes would show.
  const Row rows[] = {
      {"200 characters are told whole", std::string(200, '1'), std::string(200, '1')},
      {"201 characters: символ", "-" + std::string(190, '7') + "ABCDEFGHIJ",
       "201 символ, начало -777777777, конец ABCDEFGHIJ"},
      {"202 characters: символа", digits + std::string(182, '0') + digits,
       "202 символа, начало 0123456789, конец 0123456789"},
      {"205 characters: символов", std::string(205, '1'),
       "205 символов, начало 1111111111, конец 1111111111"},
      {"211 characters: символов", std::string(211, '1'),
       "211 символов, начало 1111111111, конец 1111111111"},
      {"65 536 characters", std::string(65536, 'F'),
       "65536 символов, начало FFFFFFFFFF, конец FFFFFFFFFF"},
      // Counted and cut in characters, never inside one: each of these is two bytes.
      {"letters of two bytes", "ж" + std::string(210, '0') + "ёёёёёёёёёё",
       "221 символ, начало ж000000000, конец ёёёёёёёёёё"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Told(row.text), row.told);
  }
}

// A name given in the row wins over the tooltip, which serves only when there is no name.
TEST(Announcements, EachBoxByTheNameItIsKnownBy) {
  // The window's rows hold the addresses of these boxes, so they are declared first and outlive
  // it.
  Toolkit::TextBox byName, byTooltip, withColon;
  Toolkit::Form window("Window", "Окно", 1000, 1000);
  window.SetControls({
      {&byName,
       Toolkit::ControlKind::TextBox,
       "Text1",
       "",
       "",
       "Подсказка",
       {},
       Toolkit::kDisabled,
       "Текущий результат"},
      {&byTooltip, Toolkit::ControlKind::TextBox, "Text2", "", "", "Полученный результат", {}},
      {&withColon,
       Toolkit::ControlKind::TextBox,
       "Text3",
       "",
       "",
       "",
       {},
       Toolkit::kDisabled,
       "Результат:"},
  });
  byName.SetText("1100");
  byTooltip.SetText("-0,5");
  withColon.SetText(std::string(300, '1'));

  EXPECT_EQ(Announcements::Results(window, {&byName}), "Текущий результат: 1100");
  EXPECT_EQ(Announcements::Results(window, {&byTooltip}), "Полученный результат: -0,5");
  // Several results are joined by a full stop. The colon that ends the third box's name is not
  // doubled, and its 300 characters are shortened here too.
  EXPECT_EQ(Announcements::Results(window, {&byName, &withColon}),
            "Текущий результат: 1100. Результат: 300 символов, начало 1111111111, конец "
            "1111111111");
}

}  // namespace
