// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The leading "-" of the extended window's input box, which only its sign keys put or take away.

#include <string>

#include "toolkit/controls.h"

namespace Functions {

bool StartsWithSign(const std::string& text);

// The sign key of the extended window's box puts a leading "-" or takes it away; a full box
// takes no sign.
void ToggleSign(Toolkit::TextBox& box);

}  // namespace Functions
