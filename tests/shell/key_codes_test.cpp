// The one table from Qt's key presses to the Windows key codes that the number boxes judge.

#include "qt/key_codes.h"

#include <gtest/gtest.h>

#include <Qt>

namespace {

using QtToolkit::KeyPress;
using QtToolkit::VirtualKey;

struct Row {
  const char* name;
  // In order: the Qt key, whether it is on the keypad, and the scan code, with 0 for none. A scan
  // code outranks the character: a comma on key 61 gives 191, and without a scan code it gives
  // 188. On the keypad the Qt key still matters, because Num Lock changes the meaning of one
  // place: key 79 gives 103 as Key_7 and 36 as Key_Home.
  KeyPress press;
  // A Windows virtual key code, or 0 where the key has none. Digit keys are 48 plus the digit, so
  // 7 gives 55; keypad digits are 96 plus the digit, so 7 gives 103; letters are their capital's
  // ASCII code, so A gives 65.
  int expected;
};

// XKB keycodes of a PC keyboard: 10-19 the digit row, 20 the minus key, 38 the key of A,
// 59 the comma key, 60 the period key, 79-91 the keypad, 110-119 the navigation block.
const Row kRows[] = {
    {"digit key by its place", {Qt::Key_7, false, 16}, 55},
    {"shift with a digit key is still the digit key", {Qt::Key_Ampersand, false, 16}, 55},
    {"shifted zero key", {Qt::Key_ParenRight, false, 19}, 48},
    {"Latin A key on a Russian layout", {0x424, false, 38}, 65},
    {"comma key on a Russian layout gives Б", {0x411, false, 59}, 188},
    {"comma key on a US layout", {Qt::Key_Comma, false, 59}, 188},
    {"a comma typed with Shift on the slash key of a Russian layout is the slash key",
     {Qt::Key_Comma, false, 61},
     191},
    {"minus key", {Qt::Key_Minus, false, 20}, 189},
    {"backspace", {Qt::Key_Backspace, false, 22}, 8},
    {"delete", {Qt::Key_Delete, false, 119}, 46},
    {"home", {Qt::Key_Home, false, 110}, 36},
    {"left arrow", {Qt::Key_Left, false, 113}, 37},
    {"keypad digit with Num Lock", {Qt::Key_7, true, 79}, 103},
    {"keypad zero with Num Lock", {Qt::Key_0, true, 90}, 96},
    {"keypad digit without Num Lock is navigation", {Qt::Key_Home, true, 79}, 36},
    {"keypad decimal with Num Lock", {Qt::Key_Period, true, 91}, 110},
    {"keypad decimal on a Russian layout", {Qt::Key_Comma, true, 91}, 110},
    {"keypad decimal without Num Lock is delete", {Qt::Key_Delete, true, 91}, 46},
    {"keypad minus", {Qt::Key_Minus, true, 82}, 109},
    {"keypad plus", {Qt::Key_Plus, true, 86}, 107},
    {"shift key", {Qt::Key_Shift, false, 50}, 16},
    // Without a scan code (other platforms, synthetic events) the Qt key decides.
    {"digit by Qt key", {Qt::Key_4, false, 0}, 52},
    {"shifted digit by Qt key on a US layout", {Qt::Key_Exclam, false, 0}, 49},
    {"letter by Qt key", {Qt::Key_F, false, 0}, 70},
    {"Russian letter on the key of A", {0x424, false, 0}, 65},
    {"Russian Б on the comma key", {0x411, false, 0}, 188},
    {"comma by Qt key", {Qt::Key_Comma, false, 0}, 188},
    {"period by Qt key", {Qt::Key_Period, false, 0}, 190},
    {"keypad digit by Qt key", {Qt::Key_9, true, 0}, 105},
    {"keypad minus by Qt key", {Qt::Key_Minus, true, 0}, 109},
    {"keypad plus by Qt key", {Qt::Key_Plus, true, 0}, 107},
    {"keypad decimal by Qt key", {Qt::Key_Period, true, 0}, 110},
    {"minus by Qt key", {Qt::Key_Minus, false, 0}, 189},
    {"backspace by Qt key", {Qt::Key_Backspace, false, 0}, 8},
    {"delete by Qt key", {Qt::Key_Delete, false, 0}, 46},
    {"end by Qt key", {Qt::Key_End, false, 0}, 35},
    {"down arrow by Qt key", {Qt::Key_Down, false, 0}, 40},
    {"F1 by Qt key", {Qt::Key_F1, false, 0}, 112},
    {"a key with no code", {Qt::Key_VolumeUp, false, 0}, 0},
};

TEST(KeyCodes, EveryRowOfTheTable) {
  // EXPECT_EQ does not stop the loop, so one run reports every wrong row, and the trace names each
  // of them.
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(VirtualKey(row.press), row.expected);
  }
}

TEST(KeyCodes, ShiftStateCountsShiftCtrlAndAlt) {
  EXPECT_EQ(QtToolkit::ShiftState(false, false, false), 0);
  EXPECT_EQ(QtToolkit::ShiftState(true, false, false), 1);
  EXPECT_EQ(QtToolkit::ShiftState(false, true, false), 2);
  // The states are bits that add up: 1 for the first argument, 2 for the second and 4 for the
  // third, so all three give 7.
  EXPECT_EQ(QtToolkit::ShiftState(true, true, true), 7);
}

}  // namespace
