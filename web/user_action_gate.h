// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one road of every action of the user, whatever element it comes from, to the logic.

#include <functional>

#include "web/dom.h"
#include "web/page_desktop.h"

namespace WebToolkit {

// Runs the action through the desktop's gate (no open message box, the program not ended) when
// the element it came from shows and the program waits for nothing else: a hidden control, or
// a control of a hidden window, takes nothing. Returns whether it ran.
inline bool PassUserAction(const PageDesktop& desktop, const val& element,
                           const std::function<void()>& action) {
  return !desktop.Waiting() && Shows(element) && desktop.PassUserAction(action);
}

}  // namespace WebToolkit
