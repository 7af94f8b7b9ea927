// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How much a number box and the equation line hold, counted in characters.

#include <string_view>

#include "toolkit/controls.h"

namespace Functions {

// Whether a number box may hold the text: at most Toolkit::kMostBoxCharacters characters.
bool FitsNumberBox(std::string_view text);
// Whether the box holds as many characters as a number box may: a step that would leave it one
// longer, a key, a keypad button or the clean-up's zero, is refused.
bool IsFull(const Toolkit::TextBox& box);
// Whether the equation line may hold the text: at most Toolkit::kMostLineCharacters characters,
// counted as a number box counts them.
bool FitsEquationLine(std::string_view text);

}  // namespace Functions
