// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_on_qt.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QPixmap>

#include "qt/translations.h"

namespace {

// The icon built into the program, from its PNGs: neither an icon engine nor an SVG renderer is
// loaded before the first window shows.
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
  QApplication::setWindowIcon(WindowIcon());
  QtToolkit::InstallRussianTranslations(russian_);
}

ProgramOnQt::ProgramOnQt(Toolkit::Desktop& desktop)
    : application(desktop),
      simple(application.Simple().Window(), desktop),
      extended(application.Extended().Window(), desktop) {
  application.Start();
}
