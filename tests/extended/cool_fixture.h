// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The extended window on the test double, reached as a user reaches it: the program starts on
// the simple window and switches to the extended one, which loads it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "extended/cool.h"
#include "input/base_lists.h"
#include "tests/support/desktop_double.h"
#include "tests/support/window_state.h"

using Controls = std::initializer_list<const Toolkit::Control*>;

// A row of the tables that press buttons on the input box: its text before, the buttons as
// CoolTest::Press spells them, and its text after.
struct PressRow {
  const char* name;
  const char* before;
  const char* keys;
  const char* after;
};

// The digit key whose tooltip names this digit value ("Цифра 12").
Toolkit::Button& DigitKeyOf(const Toolkit::Form& window, int value);

class CoolTest : public ::testing::Test {
 protected:
  CoolTest();

  // Chooses an input base and a result base in the lists, as the user does.
  void ChooseBases(int inputBase, int resultBase);
  // Clicks buttons of the window, one per character:
  //   0-9 A-F  the digit keys        ,  the comma key     ~  "+/-"
  //   <        "C" (one character)   _  "CE"
  //   + - * / =  the operators and "="
  void Press(std::string_view keys);
  // Whether the window stands in the finished phase: operators, keypad, "," "+/-" and both
  // lists disabled.
  bool Finished() const;

  DesktopDouble desktop;
  Application app{desktop};
  Cool& cool = app.Extended();
};
