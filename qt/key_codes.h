// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Windows virtual-key codes that the number boxes' key filter judges, from a Qt key press:
// by the physical key where the platform gives its XKB keycode, by the Qt key otherwise.

#include <cstdint>

#include "toolkit/controls.h"

namespace QtToolkit {

struct KeyPress {
  int qtKey = 0;                 // Qt::Key
  bool keypad = false;           // Qt::KeypadModifier
  std::uint32_t xkbKeycode = 0;  // 0 where the platform gives none
};

// The key code of a press; 0 for a key that has none.
Toolkit::KeyCode VirtualKey(const KeyPress& press);

}  // namespace QtToolkit
