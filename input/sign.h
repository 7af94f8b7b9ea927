// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The leading "-" of the extended window's input box, which only its sign keys put or take away.

#include <string>

#include "toolkit/controls.h"

namespace Functions {

bool StartsWithSign(const std::string& text);

// The one sign toggle of the extended window's input box, for its minus keys and for "+/-" alike:
// a leading "-" goes away, or one is put in front unless the box is full. The caret goes to the
// end, as after every write of the key filter and the clean-up; the minus keys then also lock the
// box, so that the typed minus never reaches it.
void ToggleSign(Toolkit::TextBox& box);

}  // namespace Functions
