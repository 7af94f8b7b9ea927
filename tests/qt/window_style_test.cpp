// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' style leaves the menu bar's hidden extension button without an icon, whose
// loading would delay the first window, and is set up once however many programs start.

#include <QApplication>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

#include "tests/support/qt_program.h"

class WindowStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void theMenuBarsExtensionButtonHasNoIcon() {
    QtProgram program;
    program.application.SwitchToExtended();
    for (const QtToolkit::QtForm* form : {&program.simple, &program.extended}) {
      const auto* extension =
          form->Window()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
      QVERIFY(extension != nullptr);
      QVERIFY(extension->icon().isNull());
    }
  }

  // Each program of a run wrapping the style again would make every call of the style go
  // through one more layer.
  void aSecondProgramKeepsTheStyle() {
    const QStyle* first = nullptr;
    {
      const QtProgram program;
      first = QApplication::style();
    }
    const QtProgram again;
    QCOMPARE(QApplication::style(), first);
  }
};

QTEST_MAIN(WindowStyleTest)
#include "window_style_test.moc"
