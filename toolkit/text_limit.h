// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// No number that the engine reads needs more than a few hundred characters, and a longer line
// takes Qt seconds to lay out; so a one-line text box, every number box, holds at most this many
// characters (code points). Text that would make it longer is refused whole.

#include <cstddef>

namespace Toolkit {

inline constexpr std::size_t kMostBoxCharacters = 65536;

}  // namespace Toolkit
