// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A key that types a character and that a number box refuses (a digit its base lacks, a letter,
// a sign, a second comma, any key on a full box) is told to screen readers; nothing changes on
// the screen. Editing and moving keys, and chords with Ctrl or Alt, type no character and are
// never told.

#include "toolkit/controls.h"
#include "toolkit/desktop.h"

namespace Functions {

// How the box stood before a key-down, to tell afterwards whether the key acted.
struct BeforeKey {
  bool comma = false;  // the text held a comma
  bool sign = false;   // the text began with "-"
};

BeforeKey Before(const Toolkit::TextBox& box);

// Once the key-down has run with a base chosen: a key that types a character and did not act,
// neither reaching the box (it is locked) nor appending the comma or toggling the sign that the
// program writes in its place, is told.
void TellRefusedKey(Toolkit::Desktop& desktop, const Toolkit::TextBox& box, Toolkit::KeyCode key,
                    BeforeKey before);

}  // namespace Functions
