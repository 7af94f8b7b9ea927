// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows at their first showing at scale 2 on a screen of 1280 × 1024 pixels: the
// extended one is taller than the screen, and still its title bar and menu bar are on it.

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/qt_program.h"

namespace {

// The offscreen platform's own configuration: one screen of 1280 × 1024 pixels.
constexpr char kScreen[] =
    R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024}]})";

void ExpectOnTheScreenAtTheTop(const QMainWindow& window, const QRect& available) {
  const QRect frame = window.frameGeometry();
  QVERIFY2(frame.top() >= available.top(), qPrintable(window.objectName()));
  QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(),
           qPrintable(window.objectName()));
  const QWidget* menus = window.menuBar();
  QVERIFY(menus->mapToGlobal(QPoint()).y() >= available.top());
}

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void bothWindowsStartOnTheScreenWithTheirMenus();
};

void WindowPlacementTest::bothWindowsStartOnTheScreenWithTheirMenus() {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  QCOMPARE(available.size(), QSize(640, 512));
  QtProgram program;
  QMainWindow* simple = program.simple.Window();
  QVERIFY(QTest::qWaitForWindowExposed(simple));
  ExpectOnTheScreenAtTheTop(*simple, available);
  // The simple window fits: it stands in the middle.
  QVERIFY(std::abs(simple->frameGeometry().center().y() - available.center().y()) <= 1);

  program.application.SwitchToExtended();
  QMainWindow* extended = program.extended.Window();
  QVERIFY(QTest::qWaitForWindowExposed(extended));
  QVERIFY(extended->frameGeometry().height() > available.height());
  ExpectOnTheScreenAtTheTop(*extended, available);
  QVERIFY(std::abs(extended->frameGeometry().center().x() - available.center().x()) <= 1);
}

int main(int argc, char* argv[]) {
  const QTemporaryDir folder;
  QFile screen(folder.filePath(QStringLiteral("screen.json")));
  if (!folder.isValid() || !screen.open(QIODevice::WriteOnly) || screen.write(kScreen) < 0) {
    return 1;
  }
  screen.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication qt(argc, argv);
  WindowPlacementTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_placement_test.moc"
