// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator: both windows on Qt, the simple one shown first.

#include <QApplication>

#include "app/program_on_qt.h"
#include "qt/qt_desktop.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  QtToolkit::QtDesktop desktop;
  const ProgramOnQt program(desktop);
  return QApplication::exec();
}
