// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/form_window.h"

#include <QCloseEvent>

namespace QtToolkit {

FormWindow::FormWindow(std::function<bool()> userClosed)
    : QMainWindow(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      userClosed_(std::move(userClosed)) {}

// A window's Unload never cancels the closing; an open message box does.
void FormWindow::closeEvent(QCloseEvent* event) {
  if (userClosed_()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace QtToolkit
