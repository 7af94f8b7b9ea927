// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "MR" of a number box: a stored or clipboard text put into the box.

#include <string_view>

#include "toolkit/controls.h"
#include "toolkit/desktop.h"

namespace Functions {

// "MR" into a number box: the recalled text goes in with its visible characters only, unchecked
// against the base; more than the box holds is refused whole and told. What went in is told to
// screen readers.
void RecallInto(Toolkit::Desktop& desktop, Toolkit::TextBox& box, std::string_view recalled);

}  // namespace Functions
