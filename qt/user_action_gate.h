// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one road of every action of the user, whatever widget it comes from, to the logic.

#include <QWidget>
#include <functional>

#include "toolkit/desktop.h"

namespace QtToolkit {

// Runs the action through the desktop's gate (no open message box, the program not ended) when
// the widget it came from shows: a hidden control, or a control of a hidden window, which a
// screen reader can still reach, takes nothing. Returns whether it ran.
inline bool PassUserAction(const Toolkit::Desktop& desktop, const QWidget* widget,
                           const std::function<void()>& action) {
  return widget != nullptr && widget->isVisible() && desktop.PassUserAction(action);
}

}  // namespace QtToolkit
