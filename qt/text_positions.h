// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The logic counts positions in characters (code points); Qt counts UTF-16 units.

#include <QString>
#include <cstddef>

namespace QtToolkit {

// The UTF-16 position after that many characters, at most the end of the text.
int Utf16Position(const QString& text, std::size_t characters);
// The number of characters before a UTF-16 position.
std::size_t CharacterPosition(const QString& text, int utf16);

}  // namespace QtToolkit
