// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two readings of decimal text: the strict one of base 10 and the lenient one that takes
// the number at the start of a text.

#include <string_view>

namespace Functions {

// Reads a whole decimal text ("-12,5"); throws InvalidNumberFailure for anything else.
double ReadStrictDecimal(std::string_view text);

// Reads the number at the start of a text, never failing; "12,5" gives 12.
double ReadLeadingNumber(std::string_view text);

}  // namespace Functions
