// SPDX-License-Identifier: GPL-3.0-or-later
// While a message box of the program is open, the handler that showed it waits inside it, and no
// action of the user reaches another handler, whatever route it comes by.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>

#include "tests/support/qt_program.h"

namespace {

// A screen reader's "activate", waited for: the press acts after its animation, and the button is
// up again once it has.
void PressAndWait(QAbstractButton* button) {
  PressThroughAccessibility(button);
  QTRY_VERIFY(!button->isDown());
}

int OpenBoxes() {
  int open = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible()) ++open;
  }
  return open;
}

// Runs `whileOpen` once the box that `showing` opens is up, then closes that box with OK. Meanwhile
// it counts the boxes open at once, closes any second box, so that every box's wait returns, and
// closes whatever modal window is still open after the timeout, so that a missing box fails
// instead of waiting for ever.
void WithBoxOpen(const std::function<void()>& showing, const std::function<void()>& whileOpen,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
  QPointer<QMessageBox> first;
  bool seen = false;
  int mostOpen = 0;
  QElapsedTimer clock;
  clock.start();

  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    mostOpen = std::max(mostOpen, OpenBoxes());
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (first != nullptr && widget != first && qobject_cast<QMessageBox*>(widget) &&
          widget->isVisible()) {
        widget->close();
      }
    }
    if (clock.hasExpired(timeout.count())) {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
  });

  // A second timer, so that the watch goes on while this handler waits in the presses: a timer
  // does not fire again while its own handler runs.
  QTimer act;
  act.setInterval(10);
  QObject::connect(&act, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    act.stop();
    first = box;
    seen = true;
    whileOpen();
    mostOpen = std::max(mostOpen, OpenBoxes());
    QCOMPARE(mostOpen, 1);
    QVERIFY(first != nullptr);
    QTest::mouseClick(first->button(QMessageBox::Ok), Qt::LeftButton);
  });

  watch.start();
  act.start();
  showing();
  QVERIFY(seen);
}

}  // namespace

class MessageBoxGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void aClearPressedUnderTheDivisionMessageChangesNothing();
  void pressesUnderAMessageOpenNoSecondBox();
  void closingAWindowUnderAMessageIsRefused();
};

// Bases 16 and 16, 5 "/" "CE" "=": "Очистить" pressed while "Делить на ноль нельзя!" is open.
void MessageBoxGuardTest::aClearPressedUnderTheDivisionMessageChangesNothing() {
  ModalQtProgram program;
  program.application.SwitchToExtended();
  Cool& cool = program.application.Extended();
  Choose(program.extended, "Combo3", 14);
  Choose(program.extended, "Combo4", 14);
  QTest::keyClick(Find<QLineEdit>(program.extended, "Text3"), Qt::Key_5);
  Click(program.extended, "Command5");
  Click(program.extended, "Command28");

  auto* clear = Find<QPushButton>(program.extended, "Command7");
  WithBoxOpen([&] { Click(program.extended, "Command1"); }, [&] { PressAndWait(clear); });

  QCOMPARE(QString::fromStdString(cool.Ans.Text()), QStringLiteral("(5[16])/0[16]=5[16]"));
  QCOMPARE(cool.Combo3.ListIndex(), 14);
  QCOMPARE(cool.Combo4.ListIndex(), 14);
  QVERIFY(!cool.Command2.Enabled());
  QVERIFY(!cool.Command4.Enabled());
  QCOMPARE(QString::fromStdString(cool.Text4.Text()), QStringLiteral("5"));
}

// Five presses of "Перевести" while its message is open: still the one box.
void MessageBoxGuardTest::pressesUnderAMessageOpenNoSecondBox() {
  ModalQtProgram program;
  auto* convert = Find<QPushButton>(program.simple, "Command1");
  WithBoxOpen([&] { QTest::mouseClick(convert, Qt::LeftButton); },
              [&] {
                for (int press = 0; press < 5; ++press) PressAndWait(convert);
              });
  QCOMPARE(OpenBoxes(), 0);
}

void MessageBoxGuardTest::closingAWindowUnderAMessageIsRefused() {
  ModalQtProgram program;
  auto* convert = Find<QPushButton>(program.simple, "Command1");
  WithBoxOpen([&] { QTest::mouseClick(convert, Qt::LeftButton); },
              [&] { program.simple.Window()->close(); });
  QVERIFY(!program.desktop.Ended());
  QVERIFY(program.simple.Window()->isVisible());
  QVERIFY(program.application.Simple().Window().Visible());
}

QTEST_MAIN(MessageBoxGuardTest)
#include "message_box_guard_test.moc"
