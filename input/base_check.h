// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check that the digits already in a number box fit a newly chosen source base.

#include <string_view>

#include "toolkit/controls.h"
#include "toolkit/desktop.h"

namespace Functions {

// Whether every character of the text has a digit value below the base.
bool FitsBase(std::string_view text, int base);

// The Click of a source-base list: accepts the choice (returns true, the label records it) or
// shows the refusal and sets the list back to the label's index, which checks again, nested.
bool CheckBaseChoice(Toolkit::Desktop& desktop, Toolkit::ComboBox& list,
                     const Toolkit::TextBox& box, Toolkit::Label& acceptedIndex);

}  // namespace Functions
