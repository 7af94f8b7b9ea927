// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The key filter of the number boxes: which keys a box takes for its base, the one comma, the
// sign keys of the extended window's box, and the key-down steps of both windows around them.

#include "toolkit/controls.h"
#include "toolkit/desktop.h"

namespace Functions {

using Toolkit::KeyCode;

// A number box with the controls its discipline works on.
struct NumberBox {
  Toolkit::TextBox& box;
  Toolkit::ComboBox& baseList;
  Toolkit::Label& commaLabel;  // scratch state of the key filter
};

// Whether a key may change a number box whose base list has the given index (0..14).
// The keypad minus counts only in the extended window's box.
bool IsNumberKey(KeyCode key, int listIndex, bool keypadMinusCounts);

// Key-down of a number box of the simple window: filter, plain clean-up, NormalizeInput.
void SimpleBoxKeyDown(Toolkit::Desktop& desktop, const NumberBox& number, KeyCode key);
// Key-down of the extended window's input box: filter, sign toggle, NormalizeOperand.
void OperandBoxKeyDown(Toolkit::Desktop& desktop, const NumberBox& number, KeyCode key);

}  // namespace Functions
