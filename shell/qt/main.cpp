// The calculator: both windows on Qt, the simple one shown first.

#include <QApplication>
#include <QTranslator>

#include "shell/app/application.h"
#include "shell/qt/qt_desktop.h"
#include "shell/qt/qt_form.h"
#include "shell/qt/translations.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  // Only "Закрыть" or closing a window ends the program; a switch hides one window first.
  QApplication::setQuitOnLastWindowClosed(false);
  QTranslator russian;
  QtToolkit::InstallRussianTranslations(russian);

  QtToolkit::QtDesktop desktop;
  Application application(desktop);
  QtToolkit::QtForm simple(application.Simple().Window(), desktop);
  QtToolkit::QtForm extended(application.Extended().Window(), desktop);
  application.Start();
  return QApplication::exec();
}
