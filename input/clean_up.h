// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The leading-zero clean-up of the number boxes: the loops of a key-down and the two clean-ups
// that end it, NormalizeInput for the simple window's boxes and NormalizeOperand for the extended
// window's input box.

#include "toolkit/controls.h"
#include "toolkit/key_codes.h"

namespace Functions {

// The key-down loops: drop leading zeros before the key acts (nothing for the comma key).
void StripLeadingZeros(Toolkit::TextBox& box, Toolkit::KeyCode key);
void StripLeadingZerosAfterSign(Toolkit::TextBox& box, Toolkit::KeyCode key);

// Leading zeros out, a leading comma gets its zero, unless the box is full; a leading "-" is left
// alone.
void NormalizeInput(Toolkit::TextBox& box);
// The same behind a leading "-" of the extended window's input box.
void NormalizeOperand(Toolkit::TextBox& operand);

}  // namespace Functions
