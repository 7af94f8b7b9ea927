// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A screen reader reads a wrapped text view (the equation line) as it reads Qt's read-only plain
// text edit: its text, caret, selection and where each character stands. An edit it asks for
// goes to the view's edit handler, whose box answers it.

namespace QtToolkit {

void LetScreenReadersReadWrappedText();

}  // namespace QtToolkit
