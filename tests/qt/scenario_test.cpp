// SPDX-License-Identifier: GPL-3.0-or-later
// Users' roads through the simple window on real widgets; the extended window's are in
// tests/extended/cool_widgets_test.cpp.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "tests/support/qt_program.h"

class ScenarioTest : public QObject {
  Q_OBJECT

 private slots:
  void convertsOctal17Comma4ToBinary();
  void aRefusedBaseIsSetBackOnTheList();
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

QTEST_MAIN(ScenarioTest)
#include "scenario_test.moc"
