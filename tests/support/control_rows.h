// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's control table as the tests read it: the row of one control by its name.

#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/form.h"

inline const Toolkit::ControlRow& RowOf(const Toolkit::Form& window, std::string_view name) {
  for (const Toolkit::ControlRow& row : window.Controls()) {
    if (row.name == name) return row;
  }
  throw std::logic_error("no control " + std::string(name));
}
