// SPDX-License-Identifier: GPL-3.0-or-later
// The extended window on real Qt widgets, driven with real key and mouse events on the
// offscreen platform: the keypad follows the input base, typing toggles the sign, and a short
// chain shows in the equation line and the running result.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "input/base_lists.h"
#include "tests/support/qt_program.h"

namespace {

void ClickAll(const QtProgram& program, std::initializer_list<const char*> names) {
  for (const char* name : names) Click(program.extended, name);
}

}  // namespace

class CoolWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void digitKeysFollowTheInputBase() {
    QtProgram program;
    program.application.SwitchToExtended();
    QPushButton* one = Find<QPushButton>(program.extended, "Command3");
    QPushButton* two = Find<QPushButton>(program.extended, "Command10");
    QPushButton* letterA = Find<QPushButton>(program.extended, "Command19");
    QPushButton* letterF = Find<QPushButton>(program.extended, "Command24");
    QVERIFY(one && two && letterA && letterF);
    QVERIFY(!one->isEnabled());
    QVERIFY(!letterF->isEnabled());

    auto* inputBase = Find<QComboBox>(program.extended, "Combo3");
    QVERIFY(inputBase);
    Choose(program.extended, "Combo3", 0);  // base 2
    QVERIFY(one->isEnabled());
    QVERIFY(!two->isEnabled());
    Choose(program.extended, "Combo3", 14);  // base 16
    QVERIFY(letterF->isEnabled());
    Choose(program.extended, "Combo3", 8);  // base 10
    QVERIFY(two->isEnabled());
    QVERIFY(!letterA->isEnabled());

    // A disabled key takes no click.
    auto* operand = Find<QLineEdit>(program.extended, "Text3");
    QVERIFY(operand);
    QTest::mouseClick(letterA, Qt::LeftButton);
    QCOMPARE(operand->text(), QStringLiteral("0"));
    QVERIFY(program.desktop.Messages().empty());
  }

  void typingTogglesTheSign() {
    QtProgram program;
    program.application.SwitchToExtended();
    auto* operand = Find<QLineEdit>(program.extended, "Text3");
    QVERIFY(operand);
    Choose(program.extended, "Combo3", 8);
    operand->setFocus();
    QTest::keyClicks(operand, QStringLiteral("12"));
    QCOMPARE(operand->text(), QStringLiteral("12"));
    QTest::keyClick(operand, Qt::Key_Minus);
    QCOMPARE(operand->text(), QStringLiteral("-12"));
    QTest::keyClick(operand, Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(operand->text(), QStringLiteral("12"));
    QTest::keyClick(operand, Qt::Key_A);  // no digit of base 10
    QCOMPARE(operand->text(), QStringLiteral("12"));
  }

  void shortChainShowsInTheWidgets() {
    QtProgram program;
    program.application.SwitchToExtended();
    Choose(program.extended, "Combo3", 8);  // input base 10
    Choose(program.extended, "Combo4", 0);  // result base 2
    ClickAll(program, {"Command3", "Command10", "Command4", "Command13", "Command1"});

    auto* line = Find<QPlainTextEdit>(program.extended, "Ans");
    auto* running = Find<QLineEdit>(program.extended, "Text4");
    QVERIFY(line && running);
    // The equation line shows its latest text once the handler has returned to the event loop.
    QApplication::processEvents();
    QCOMPARE(line->toPlainText(), QStringLiteral("12[10]+5[10]=10001[2]"));
    QCOMPARE(running->text(), QStringLiteral("10001"));
    QVERIFY(!running->isEnabled());
    QVERIFY(!Find<QPushButton>(program.extended, "Command4")->isEnabled());
    QVERIFY(!Find<QComboBox>(program.extended, "Combo3")->isEnabled());

    // "Очистить" shows the lists' captions again, and a new chain starts on them.
    ClickAll(program, {"Command7"});
    auto* inputBase = Find<QComboBox>(program.extended, "Combo3");
    auto* resultBase = Find<QComboBox>(program.extended, "Combo4");
    QVERIFY(inputBase->isEnabled() && resultBase->isEnabled());
    QCOMPARE(inputBase->currentIndex(), -1);
    QCOMPARE(inputBase->placeholderText(), QString::fromUtf8(BaseLists::kSourceCaption));
    QCOMPARE(resultBase->placeholderText(), QString::fromUtf8(BaseLists::kTargetCaption));
    QApplication::processEvents();
    QCOMPARE(line->toPlainText(), QString());
    QCOMPARE(running->text(), QString());
    Choose(program.extended, "Combo3", 8);
    Choose(program.extended, "Combo4", 8);
    ClickAll(program, {"Command12", "Command1"});
    QApplication::processEvents();
    QCOMPARE(line->toPlainText(), QStringLiteral("4[10]=4[10]"));
    QVERIFY(program.desktop.Messages().empty());
  }
};

QTEST_MAIN(CoolWidgetsTest)
#include "cool_widgets_test.moc"
