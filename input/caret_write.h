// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the key filter, the clean-up and the sign write a number box.

#include <string>

#include "toolkit/controls.h"

namespace Functions {

// One write per step: the new text, then the caret at its end.
void WriteWithCaretAtEnd(Toolkit::TextBox& box, std::string text);

}  // namespace Functions
