#include "qt/form_window.h"

#include <QCloseEvent>

namespace QtToolkit {

FormWindow::FormWindow(std::function<void()> userClosed)
    : QMainWindow(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      userClosed_(std::move(userClosed)) {}

// A window's Unload never cancels the closing.
void FormWindow::closeEvent(QCloseEvent* event) {
  userClosed_();
  event->accept();
}

}  // namespace QtToolkit
