// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Geometry in twips, 15 to a device-independent pixel, so Qt's own scaling serves high-DPI
// screens.

#include <QRect>

#include "toolkit/form.h"

namespace QtToolkit {

using Toolkit::kTwipsPerPixel;
using Toolkit::Pixels;

inline QRect PixelRect(const Toolkit::Geometry& geometry) {
  return {Pixels(geometry.left), Pixels(geometry.top), Pixels(geometry.width),
          Pixels(geometry.height)};
}

}  // namespace QtToolkit
