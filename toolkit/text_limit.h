// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// No number that the engine reads needs more than a few hundred characters, and a longer line
// takes Qt seconds to lay out; so a one-line text box, every number box, holds at most this many
// characters (code points). Text that would make it longer is refused whole.

#include <cstddef>

namespace Toolkit {

inline constexpr std::size_t kMostBoxCharacters = 65536;

// The equation line, counted the same way, holds a chain of two operands as long as a number box
// holds, with their bases, signs and parentheses and the running result (at most 45 characters);
// a command that would make it longer is refused whole.
inline constexpr std::size_t kMostLineCharacters = 2 * kMostBoxCharacters + 1024;

}  // namespace Toolkit
