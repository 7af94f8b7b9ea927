// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/desktop.h"
#include "web/dom.h"

namespace WebToolkit {

// Shows the message as an alert dialog over the whole page, which holds both windows, and
// returns when the user has closed it; the focus is back where it was.
void RunMessageBox(const val& page, const Toolkit::Message& message);

}  // namespace WebToolkit
