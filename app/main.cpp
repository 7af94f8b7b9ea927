// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator: both windows on Qt, the simple one shown first.

#include <QApplication>
#include <QIcon>
#include <QTranslator>

#include "app/application.h"
#include "qt/qt_desktop.h"
#include "qt/qt_form.h"
#include "qt/translations.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  // Only "Закрыть" or closing a window ends the program; a switch hides one window first.
  QApplication::setQuitOnLastWindowClosed(false);
  // A desktop shell ties the windows to the menu entry by its name and shows the entry's icon;
  // the icon built into the program stands in where the installed one is not found.
  QGuiApplication::setDesktopFileName(QStringLiteral(RADIXEL_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(
      QStringLiteral(RADIXEL_APP_ID), QIcon(QStringLiteral(":/icons/" RADIXEL_APP_ID ".svg"))));
  QTranslator russian;
  QtToolkit::InstallRussianTranslations(russian);

  QtToolkit::QtDesktop desktop;
  Application application(desktop);
  QtToolkit::QtForm simple(application.Simple().Window(), desktop);
  QtToolkit::QtForm extended(application.Extended().Window(), desktop);
  application.Start();
  return QApplication::exec();
}
