// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/active_window_from_keys.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace QtToolkit {

ActiveWindowFromKeys::ActiveWindowFromKeys() {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    QCoreApplication::instance()->installEventFilter(this);
  }
}

bool ActiveWindowFromKeys::eventFilter(QObject* watched, QEvent* event) {
  // A key is offered as a shortcut before it is pressed, and Qt matches the menus' shortcuts
  // against the active window right after that offer.
  if (event->type() == QEvent::ShortcutOverride && event->spontaneous() &&
      QApplication::activeWindow() == nullptr && QGuiApplication::focusWindow() == nullptr &&
      QApplication::activePopupWidget() == nullptr) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->isVisible()) {
      // Qt 6.5 deprecates it for QWidget::activateWindow, which only asks the compositor, and
      // the compositor counts the window active already.
      QT_WARNING_PUSH
      QT_WARNING_DISABLE_DEPRECATED
      QApplication::setActiveWindow(widget->window());
      QT_WARNING_POP
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace QtToolkit
