// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small window of four controls whose handlers record what they see: enough to show the
// toolkit's shared rules on either toolkit.

#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/form.h"

struct SmallForm {
  SmallForm();

  Toolkit::Form form{"Small", "Маленькое окно", 4500, 3000};
  Toolkit::Frame Frame1;
  Toolkit::ComboBox Combo1;
  Toolkit::TextBox Text1;
  Toolkit::Button Command1;
  Toolkit::MenuItem mnuView, mnuOther, help;

  int loads = 0;
  int buttonClicks = 0;
  int menuClicks = 0;
  // The index the list held at each of its Clicks.
  std::vector<int> listClicks;
  // Key codes of the box's KeyDowns.
  std::vector<int> keyDowns;
  // When set, a Click that finds this index sets the list back to 0, nested.
  int refusedIndex = -1;
};
