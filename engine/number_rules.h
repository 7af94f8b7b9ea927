// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of number text shared by the engine and the input discipline.

#include <string>

namespace Functions {

// Value of one character: "0"-"9" give 0-9, "A"-"F" and "a"-"f" give 10-15, anything else 0.
// DigitValue(U'F') and DigitValue(U'f') are 15; DigitValue(U'G') is 0.
int DigitValue(char32_t character);

// Character of a digit value 0..15; DigitCharacter(11) is 'B'.
char DigitCharacter(int value);

// The 15-significant-digit decimal form with a comma, whatever the locale; 31.5 gives "31,5".
std::string DecimalTextForm(double value);

// Drops the fraction toward zero; Truncate(-2.7) is -2.
double Truncate(double value);

}  // namespace Functions
