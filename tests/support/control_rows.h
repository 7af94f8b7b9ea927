// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's control table as the tests read it: the row of one control by its name, and the
// names of all its rows.

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/form.h"

inline const Toolkit::ControlRow& RowOf(const Toolkit::Form& window, std::string_view name) {
  for (const Toolkit::ControlRow& row : window.Controls()) {
    if (row.name == name) return row;
  }
  throw std::logic_error("no control " + std::string(name));
}

// The names of the window's rows in alphabetical order, each control's once; a control that has
// two rows, or a row that names no control, throws.
inline std::vector<std::string> SortedNames(const Toolkit::Form& window) {
  std::vector<std::string> names;
  std::set<const Toolkit::Control*> controls;
  for (const Toolkit::ControlRow& row : window.Controls()) {
    if (row.control == nullptr || !controls.insert(row.control).second) {
      throw std::logic_error("a row with no control of its own: " + row.name);
    }
    names.push_back(row.name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Designer names with a number, from 1 to `last`: Command1 to Command30.
inline std::vector<std::string> Numbered(const std::string& stem, int last) {
  std::vector<std::string> names;
  for (int number = 1; number <= last; ++number) names.push_back(stem + std::to_string(number));
  return names;
}
