// SPDX-License-Identifier: GPL-3.0-or-later
// A paste or a drop that would make a number box hold more than 65 536 characters is refused
// whole on the real widgets; the paste is told with the out-of-range message, the drop is not.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <string>

#include "tests/support/qt_program.h"

namespace {

void Drop(QLineEdit* edit, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at(edit->width() - 2, 5);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drop);
}

// Base 16 chosen and the key 1 typed, so that Text1 holds "1" and is unlocked.
QLineEdit* NumberOneInBase16(QtProgram& program) {
  Choose(program.simple, "Combo1", 14);
  auto* edit = Find<QLineEdit>(program.simple, "Text1");
  QTest::keyClick(edit, Qt::Key_1);
  return edit;
}

const ShownMessage kTooLong{"Число выходит за пределы допустимого диапазона!", "Ошибка", 48};

}  // namespace

class BoxLimitWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void aPastePastTheLimitIsRefusedAndTold();
  void aDropPastTheLimitIsRefusedSilently();
};

void BoxLimitWidgetsTest::aPastePastTheLimitIsRefusedAndTold() {
  QtProgram program;
  Radixel& simple = program.application.Simple();
  QLineEdit* edit = NumberOneInBase16(program);
  QCOMPARE(QString::fromStdString(simple.Text1.Text()), QStringLiteral("1"));

  QApplication::clipboard()->setText(QString(65536, QLatin1Char('F')));
  PasteFromTheMenu(edit);
  QCOMPARE(QString::fromStdString(simple.Text1.Text()), QStringLiteral("1"));
  QCOMPARE(edit->text(), QStringLiteral("1"));
  QCOMPARE(program.desktop.Messages(), std::vector<ShownMessage>{kTooLong});

  // Up to the limit the box keeps exactly what was pasted.
  QApplication::clipboard()->setText(QString(65535, QLatin1Char('F')));
  PasteFromTheMenu(edit);
  QVERIFY(simple.Text1.Text() == "1" + std::string(65535, 'F'));
  QCOMPARE(edit->text().size(), 65536);
  QCOMPARE(program.desktop.Messages().size(), std::size_t{1});
}

void BoxLimitWidgetsTest::aDropPastTheLimitIsRefusedSilently() {
  QtProgram program;
  Radixel& simple = program.application.Simple();
  QLineEdit* edit = NumberOneInBase16(program);

  Drop(edit, QString(65536, QLatin1Char('F')));
  QCOMPARE(QString::fromStdString(simple.Text1.Text()), QStringLiteral("1"));
  QCOMPARE(edit->text(), QStringLiteral("1"));

  Drop(edit, QStringLiteral("A"));
  QCOMPARE(QString::fromStdString(simple.Text1.Text()), QStringLiteral("1A"));
  QVERIFY(program.desktop.Messages().empty());
}

QTEST_MAIN(BoxLimitWidgetsTest)
#include "box_limit_widgets_test.moc"
