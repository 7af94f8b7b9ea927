// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a window stands when it is first shown.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace QtToolkit {

// The top left corner of a window frame of this size: centred on the available area where it
// fits; otherwise at the area's top or left edge, so that the title bar and the menu bar stay
// on the screen.
QPoint FirstPlace(const QSize& frame, const QRect& available);

}  // namespace QtToolkit
