// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a box keeps of a text that arrives whole, pasted or recalled: the characters it shows.

#include <string>
#include <string_view>

namespace Functions {

// The text without the characters that a box does not show: the Unicode control and format
// characters (NUL, line breaks, soft hyphen, zero-width spaces, direction marks...), and with each
// byte that is no UTF-8 written as U+FFFD, the character a box shows for it. Reading stops once
// more than `most` characters are kept, which is enough to tell that the text does not fit.
std::string VisibleText(std::string_view text, std::size_t most = std::string_view::npos);

}  // namespace Functions
