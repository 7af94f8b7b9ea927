// SPDX-License-Identifier: GPL-3.0-or-later
// The program on Qt as main starts it: both windows carry the program's icon, drawn without an
// SVG renderer, and Qt's own texts are Russian while the program runs.

#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

#include "tests/support/qt_program.h"

namespace {

// Whether a library whose file name holds `part` is loaded into this process.
bool Loaded(const QByteArray& part) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part);
}

// The icon comes once the first window is drawn.
void ExpectTheIcon(const QtToolkit::QtForm& form) {
  QVERIFY(QTest::qWaitForWindowExposed(form.Window()));
  QTRY_VERIFY2(!form.Window()->windowIcon().availableSizes().isEmpty(),
               qPrintable(form.Window()->objectName()));
  const QIcon icon = form.Window()->windowIcon();
  for (const QSize& size : icon.availableSizes()) {
    QCOMPARE(icon.pixmap(size).size(), size);
  }
}

}  // namespace

class ProgramOnQtTest : public QObject {
  Q_OBJECT

 private slots:
  void bothWindowsCarryTheIconWithoutAnSvgRenderer();
  void qtsOwnTextsAreRussianWhileTheProgramRuns();
};

void ProgramOnQtTest::bothWindowsCarryTheIconWithoutAnSvgRenderer() {
  QtProgram program;
  ExpectTheIcon(program.simple);
  program.application.SwitchToExtended();
  ExpectTheIcon(program.extended);
  QVERIFY2(!Loaded("libqsvgicon"), "the SVG icon engine is loaded");
}

void ProgramOnQtTest::qtsOwnTextsAreRussianWhileTheProgramRuns() {
  const auto pasteIn = [](QLineEdit& edit) {
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    return texts.join(' ').remove('&');
  };
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                     QStringLiteral("/qtbase_ru.qm"))) {
    QSKIP("qtbase_ru is not installed");
  }
  QLineEdit edit;
  {
    const QtProgram program;
    const QString shown = pasteIn(edit);
    QVERIFY2(shown.contains(QStringLiteral("Вставить")), qPrintable(shown));
  }
  const QString after = pasteIn(edit);
  QVERIFY2(after.contains(QStringLiteral("Paste")), qPrintable(after));
}

QTEST_MAIN(ProgramOnQtTest)
#include "program_on_qt_test.moc"
