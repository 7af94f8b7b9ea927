// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window_placement.h"

#include <algorithm>

namespace QtToolkit {

// Centres first, then clamps left and top only, so a frame that is too large runs off the right or
// bottom.
QPoint FirstPlace(const QSize& frame, const QRect& available) {
  QRect place(QPoint(), frame);
  place.moveCenter(available.center());
  return {std::max(place.left(), available.left()), std::max(place.top(), available.top())};
}

}  // namespace QtToolkit
