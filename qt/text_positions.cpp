// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/text_positions.h"

#include <algorithm>

namespace QtToolkit {

// Walks from the start, taking a surrogate pair as one character of two units: in a letter, a pair
// and a letter, 2 characters give position 3. A lone surrogate counts as one character.
int Utf16Position(const QString& text, std::size_t characters) {
  qsizetype at = 0;
  for (std::size_t counted = 0; counted < characters && at < text.size(); ++counted) {
    const bool pair =
        text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    at += pair ? 2 : 1;
  }
  return static_cast<int>(at);
}

std::size_t CharacterPosition(const QString& text, int utf16) {
  std::size_t characters = 0;
  const qsizetype end = std::min<qsizetype>(utf16, text.size());
  for (qsizetype at = 0; at < end; ++at) {
    // The low half of a pair adds nothing, as its high half was already counted: in that same text
    // position 3 gives 2.
    if (!text[at].isLowSurrogate() || at == 0 || !text[at - 1].isHighSurrogate()) ++characters;
  }
  return characters;
}

}  // namespace QtToolkit
