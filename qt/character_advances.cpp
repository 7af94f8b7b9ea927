// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/character_advances.h"

#include <QFontMetricsF>
#include <cmath>

namespace QtToolkit {
namespace {

int In64ths(qreal pixels) { return static_cast<int>(std::lround(pixels * 64)); }

}  // namespace

void CharacterAdvances::SetFont(const QFont& font) {
  font_ = font;
  latin_.fill({});
  others_.clear();
}

CharacterAdvances::Advance CharacterAdvances::Of(const QString& text, int at) {
  const char16_t unit = text.at(at).unicode();
  if (unit < latin_.size()) {
    Advance& known = latin_[unit];
    if (known.width < 0) known = Measure(text.mid(at, 1));
    return known;
  }
  const bool pair = QChar::isHighSurrogate(unit) && at + 1 < text.size() &&
                    QChar::isLowSurrogate(text.at(at + 1).unicode());
  const QString character = text.mid(at, pair ? 2 : 1);
  const auto known = others_.constFind(character);
  if (known != others_.constEnd()) return *known;
  return *others_.insert(character, Measure(character));
}

CharacterAdvances::Advance CharacterAdvances::Measure(const QString& character) const {
  const QFontMetricsF metrics(font_);
  const qreal bearing = character.size() == 1 ? metrics.rightBearing(character.at(0)) : 0;
  return {In64ths(metrics.horizontalAdvance(character)), bearing < 0 ? In64ths(-bearing) : 0};
}

}  // namespace QtToolkit
