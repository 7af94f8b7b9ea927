// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a window shows, control by control, so that a test or the fuzzer can tell that a command
// left it exactly as it was.

#include <ostream>
#include <string>
#include <vector>

#include "toolkit/form.h"

// What one control shows: its text or caption, its list index, and its states.
struct ControlState {
  std::string name;
  std::string text;
  int listIndex = -1;
  bool enabled = true;
  bool visible = true;
  bool locked = false;
  bool operator==(const ControlState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ControlState& state);

// Every control of the window, in the order of its control table.
std::vector<ControlState> StateOf(const Toolkit::Form& window);
