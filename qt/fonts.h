// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two fonts of the windows: the large one of the sign and state labels, and the default of
// every other control, chosen so that each caption fits its control.

#include <QFont>
#include <vector>

#include "toolkit/form.h"

namespace QtToolkit {

// "MS Sans Serif" 13.5 pt, or the machine's sans-serif family in its place.
QFont LargeFont();

// The largest size of a small sans-serif face, 12 px at most and 8 px at least, at which every
// caption of the table fits: a button's on one line, a label's within its height, wrapped at its
// width. A caption that does not fit at a size does not fit at a larger one. Text in it is laid
// out without shaping where its script does not need shaping.
QFont DefaultFont(const std::vector<Toolkit::ControlRow>& controls);

}  // namespace QtToolkit
