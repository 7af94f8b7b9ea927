// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The input discipline of the number boxes: the key filter, the leading-zero clean-up and the
// check that the typed digits fit a newly chosen base. Shared by both windows.

#include <string>
#include <string_view>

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

// The key-down loops: drop leading zeros before the key acts (nothing for the comma key).
void StripLeadingZeros(Toolkit::TextBox& box, KeyCode key);
void StripLeadingZerosAfterSign(Toolkit::TextBox& box, KeyCode key);

// Leading zeros out, a leading comma gets its zero, unless the box is full; a leading "-" is left
// alone.
void NormalizeInput(Toolkit::TextBox& box);
// The same behind a leading "-" of the extended window's input box.
void NormalizeOperand(Toolkit::TextBox& operand);

// Whether a number box may hold the text: at most Toolkit::kMostBoxCharacters characters.
bool FitsNumberBox(std::string_view text);
// Whether the box holds as many characters as a number box may: whatever would add one more, a
// key, a keypad button or the clean-up's zero, is refused.
bool IsFull(const Toolkit::TextBox& box);
// Whether the equation line may hold the text: at most Toolkit::kMostLineCharacters characters,
// counted as a number box counts them.
bool FitsEquationLine(std::string_view text);

// The text without the characters that a box does not show: the Unicode control and format
// characters (NUL, line breaks, soft hyphen, zero-width spaces, direction marks...). Reading stops
// once more than `most` characters are kept, which is enough to tell that the text does not fit.
std::string VisibleText(std::string_view text, std::size_t most = std::string_view::npos);

// "MR" into a number box: the recalled text goes in with its visible characters only, unchecked
// against the base; more than the box holds is refused whole and told.
void RecallInto(Toolkit::Desktop& desktop, Toolkit::TextBox& box, std::string_view recalled);

// The paste handler of a number box: the pasted text loses the characters that the box does not
// show and goes in at its place, unfiltered, with the caret after it. A paste that would make the
// box hold more than it can is refused whole, and told unless it was dropped with the mouse.
void PasteIntoNumberBox(Toolkit::Desktop& desktop, Toolkit::TextBox& box,
                        const Toolkit::Paste& paste);

// Whether every character of the text has a digit value below the base.
bool FitsBase(std::string_view text, int base);

// The Click of a source-base list: accepts the choice (returns true, the label records it) or
// shows the refusal and sets the list back to the label's index, which checks again, nested.
bool CheckBaseChoice(Toolkit::Desktop& desktop, Toolkit::ComboBox& list,
                     const Toolkit::TextBox& box, Toolkit::Label& acceptedIndex);

}  // namespace Functions
