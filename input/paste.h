// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The paste into a number box: text that arrives whole by the keys, the menu, the mouse, a drop
// or a screen reader's edit.

#include "toolkit/controls.h"
#include "toolkit/desktop.h"

namespace Functions {

// The paste handler of a number box: the pasted text loses the characters that the box does not
// show and goes in at its place, unfiltered, with the caret after it. A paste that would make the
// box hold more than it can is refused whole, and told unless it was dropped with the mouse.
void PasteIntoNumberBox(Toolkit::Desktop& desktop, Toolkit::TextBox& box,
                        const Toolkit::Paste& paste);

}  // namespace Functions
