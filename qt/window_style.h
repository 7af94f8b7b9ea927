// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The style of the windows: the one the machine or the command line chose, less the icon of the
// menu bar's extension button. The button shows only when the menus do not fit the bar, which
// they always do, and its icon would load an icon engine and the image plugins before the first
// window maps.

namespace QtToolkit {

// Wraps the running application's style once; call it before the first window is made.
void LeaveTheMenuBarExtensionWithoutIcon();

}  // namespace QtToolkit
