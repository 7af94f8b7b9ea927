// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_on_qt.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include "qt/translations.h"
#include "qt/window_style.h"

namespace {

// The icon built into the program, from its PNGs: neither an icon engine nor an SVG renderer is
// loaded.
QIcon WindowIcon() {
  QIcon icon;
  QDirIterator pngs(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
  while (pngs.hasNext()) icon.addPixmap(QPixmap(pngs.next()));
  return icon;
}

}  // namespace

QtApplicationSetUp::QtApplicationSetUp() {
  // A switch hides one window before it shows the other.
  QApplication::setQuitOnLastWindowClosed(false);
  // A desktop shell ties the windows to the menu entry by its name.
  QGuiApplication::setDesktopFileName(QStringLiteral(RADIXEL_APP_ID));
  QtToolkit::InstallRussianTranslations(russian_);
  QtToolkit::LeaveTheMenuBarExtensionWithoutIcon();
}

QtApplicationSetUp::IconAfterFirstDrawing::IconAfterFirstDrawing() {
  QCoreApplication::instance()->installEventFilter(this);
}

bool QtApplicationSetUp::IconAfterFirstDrawing::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose) {
    const auto* window = qobject_cast<const QWindow*>(watched);
    if (window != nullptr && window->isExposed()) {
      QCoreApplication::instance()->removeEventFilter(this);
      // Runs once the window has drawn itself for this expose.
      QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(WindowIcon()); });
    }
  }
  return false;
}

ProgramOnQt::ProgramOnQt(Toolkit::Desktop& desktop)
    : application(desktop),
      simple(application.Simple().Window(), desktop),
      extended(application.Extended().Window(), desktop) {
  application.Start();
}
