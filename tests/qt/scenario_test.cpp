// SPDX-License-Identifier: GPL-3.0-or-later
// Users' roads through both windows on real widgets.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/qt_program.h"

class ScenarioTest : public QObject {
  Q_OBJECT

 private slots:
  void convertsOctal17Comma4ToBinary();
  void aRefusedBaseIsSetBackOnTheList();
  void coolEnablesTheDigitKeysOfItsBase();
  void coolTypesWithTheSignToggle();
  void coolRunsAChainIntoTheEquationLine();
};

// Base 8 chosen, the keys 1, 7, comma and 4 typed, base 2 as the target, "Перевести".
void ScenarioTest::convertsOctal17Comma4ToBinary() {
  QtProgram program;
  Choose(program.simple, "Combo1", 6);
  auto* number = Find<QLineEdit>(program.simple, "Text1");
  QTest::keyClick(number, Qt::Key_1);
  QTest::keyClick(number, Qt::Key_7);
  QTest::keyClick(number, Qt::Key_Comma);
  QTest::keyClick(number, Qt::Key_4);
  QCOMPARE(number->text(), QStringLiteral("17,4"));
  Choose(program.simple, "Combo2", 0);
  Click(program.simple, "Command1");
  QCOMPARE(Find<QLineEdit>(program.simple, "Text2")->text(), QStringLiteral("1111,100000000000"));
  QVERIFY(program.desktop.Messages().empty());
}

// 17 does not fit base 2: the refusal, and the list shows base 8 again.
void ScenarioTest::aRefusedBaseIsSetBackOnTheList() {
  QtProgram program;
  Choose(program.simple, "Combo1", 6);
  Type(program.simple, "Text1", "17");
  Choose(program.simple, "Combo1", 0);
  auto* list = Find<QComboBox>(program.simple, "Combo1");
  QCOMPARE(program.desktop.Messages(),
           (std::vector<ShownMessage>{{"Выбрана некорректная система счисления!", "Ошибка", 48}}));
  QCOMPARE(list->currentText(), QStringLiteral("8"));
  QCOMPARE(program.application.Simple().Combo1.ListIndex(), 6);
}

void ScenarioTest::coolEnablesTheDigitKeysOfItsBase() {
  QtProgram program;
  program.application.SwitchToExtended();
  const auto enabled = [&](const char* key) {
    return Find<QPushButton>(program.extended, key)->isEnabled();
  };
  Choose(program.extended, "Combo3", 0);  // base 2
  QVERIFY(enabled("Command18") && enabled("Command3") && enabled("Command29"));
  QVERIFY(!enabled("Command10") && !enabled("Command24"));
  Choose(program.extended, "Combo3", 14);  // base 16
  QVERIFY(enabled("Command10") && enabled("Command24"));
  Choose(program.extended, "Combo3", 8);  // base 10
  QVERIFY(enabled("Command17") && !enabled("Command19") && !enabled("Command24"));
}

void ScenarioTest::coolTypesWithTheSignToggle() {
  QtProgram program;
  program.application.SwitchToExtended();
  Choose(program.extended, "Combo3", 8);
  auto* operand = Find<QLineEdit>(program.extended, "Text3");
  QTest::keyClick(operand, Qt::Key_5);
  QTest::keyClick(operand, Qt::Key_Minus);
  QCOMPARE(operand->text(), QStringLiteral("-5"));
  QTest::keyClick(operand, Qt::Key_2, Qt::KeypadModifier);
  QTest::keyClick(operand, Qt::Key_Minus, Qt::KeypadModifier);
  QCOMPARE(operand->text(), QStringLiteral("52"));
  QTest::keyClick(operand, Qt::Key_A);   // no letter in base 10
  Click(program.extended, "Command30");  // "+/-"
  QCOMPARE(operand->text(), QStringLiteral("-52"));
  QCOMPARE(program.application.Extended().Text3.Text(), "-52");
}

// 12 + 5, times 3, in base 10 written in base 2; "MS" puts the result on the clipboard.
void ScenarioTest::coolRunsAChainIntoTheEquationLine() {
  QtProgram program;
  program.application.SwitchToExtended();
  Choose(program.extended, "Combo3", 8);
  Choose(program.extended, "Combo4", 0);
  auto* operand = Find<QLineEdit>(program.extended, "Text3");
  QTest::keyClicks(operand, "12");
  Click(program.extended, "Command4");  // "+"
  QCOMPARE(Find<QLineEdit>(program.extended, "Text4")->text(), QStringLiteral("1100"));
  QCOMPARE(Find<QLabel>(program.extended, "T")->text(), QStringLiteral("+"));
  Click(program.extended, "Command13");  // 5
  Click(program.extended, "Command6");   // "*"
  Click(program.extended, "Command11");  // 3
  Click(program.extended, "Command1");   // "="
  auto* line = Find<QPlainTextEdit>(program.extended, "Ans");
  // The equation line shows its latest text once the handler has returned to the event loop.
  QApplication::processEvents();
  QCOMPARE(line->toPlainText(), QStringLiteral("(12[10]+5[10])*3[10]=110011[2]"));
  QTest::keyClick(line, Qt::Key_Backspace);  // the equation line is locked
  QTest::keyClick(line, Qt::Key_7);
  QCOMPARE(line->toPlainText(), QStringLiteral("(12[10]+5[10])*3[10]=110011[2]"));
  QCOMPARE(program.application.Extended().Ans.Text(), "(12[10]+5[10])*3[10]=110011[2]");
  QCOMPARE(Find<QLineEdit>(program.extended, "Text4")->text(), QStringLiteral("110011"));
  QVERIFY(!Find<QComboBox>(program.extended, "Combo3")->isEnabled());
  Click(program.extended, "Command8");  // "MS"
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("110011"));
  QCOMPARE(Find<QLabel>(program.extended, "Label1")->text(), QStringLiteral("110011"));
}

QTEST_MAIN(ScenarioTest)
#include "scenario_test.moc"
