// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The advance of each character in a font laid out without shaping, and how far its glyph
// reaches past it, in 64ths of a pixel as Qt's line breaking adds them up. Each character is
// measured once.

#include <QFont>
#include <QHash>
#include <QString>
#include <array>

namespace QtToolkit {

class CharacterAdvances {
 public:
  struct Advance {
    int width = -1;    // what the character adds to a row; -1 while it is not measured
    int overhang = 0;  // how far its glyph reaches past its advance, where it does
  };

  void SetFont(const QFont& font);
  // The character that starts at `at`; a surrogate pair is one character.
  Advance Of(const QString& text, int at);

 private:
  Advance Measure(const QString& character) const;

  QFont font_;
  std::array<Advance, 256> latin_{};
  QHash<QString, Advance> others_;
};

}  // namespace QtToolkit
