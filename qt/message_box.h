// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The modal message box of a style: its buttons and icon, with Russian button texts.

#include <QMessageBox>
#include <memory>

#include "toolkit/desktop.h"

namespace QtToolkit {

std::unique_ptr<QMessageBox> MakeMessageBox(const Toolkit::Message& message, QWidget* parent);

}  // namespace QtToolkit
