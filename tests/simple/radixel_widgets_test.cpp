// SPDX-License-Identifier: GPL-3.0-or-later
// The simple window on the real Qt widgets, driven by real key and mouse events.

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "input/base_lists.h"
#include "simple/radixel.h"
#include "tests/support/qt_program.h"

using BaseLists::IndexOf;

// Drives the simple window through real Qt widgets with synthetic key and mouse events. Each test
// builds its own QtProgram, finds widgets by control name in program.simple, and reads the
// window's own controls through program.application.Simple(). Comparing the widget's text with the
// control's text shows that the two stay in step. Message boxes are recorded by program.desktop,
// so none of them blocks a test.
class RadixelWidgets : public QObject {
  Q_OBJECT

 private slots:
  void theRoadOfATypicalRequest() {
    QtProgram program;
    Radixel& window = program.application.Simple();
    Choose(program.simple, "Combo1", IndexOf(8));
    QLineEdit* text1 = Find<QLineEdit>(program.simple, "Text1");
    QTest::keyClicks(text1, "17");
    QTest::keyClick(text1, Qt::Key_Comma);
    QTest::keyClick(text1, Qt::Key_4);
    QCOMPARE(text1->text(), QString("17,4"));
    QCOMPARE(window.Text1.Text(), std::string("17,4"));
    Choose(program.simple, "Combo2", IndexOf(2));
    Click(program.simple, "Command1");
    QCOMPARE(Find<QLineEdit>(program.simple, "Text2")->text(), QString("1111,100000000000"));
    QVERIFY(program.desktop.Messages().empty());
  }

  // In base 2 the keys 1, 0, 2, 1 leave "101", because the 2 is refused. The period and the 2 of
  // the keypad change nothing either.
  void aRefusedKeyNeverReachesTheBox() {
    QtProgram program;
    Radixel& window = program.application.Simple();
    Choose(program.simple, "Combo3", IndexOf(2));
    QLineEdit* text3 = Find<QLineEdit>(program.simple, "Text3");
    QTest::keyClicks(text3, "1021");
    QTest::keyClick(text3, Qt::Key_Period);
    QTest::keyClick(text3, Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(text3->text(), QString("101"));
    QCOMPARE(window.Text3.Text(), std::string("101"));
  }

  void theCommaGoesToTheEndAndTheMinusToTheCaret() {
    QtProgram program;
    Radixel& window = program.application.Simple();
    Choose(program.simple, "Combo5", IndexOf(10));
    QLineEdit* text5 = Find<QLineEdit>(program.simple, "Text5");
    QTest::keyClicks(text5, "12");
    // With the caret between 1 and 2 the minus lands there and gives "1-2".
    text5->setCursorPosition(1);
    QTest::keyClick(text5, Qt::Key_Minus);
    QCOMPARE(text5->text(), QString("1-2"));
    // The caret is moved away from the end again, so a comma at the end can only come from the key
    // handling. The second comma adds nothing, since the number already has one.
    text5->setCursorPosition(1);
    QTest::keyClick(text5, Qt::Key_Comma);
    QTest::keyClick(text5, Qt::Key_Comma);
    QCOMPARE(text5->text(), QString("1-2,"));
    QCOMPARE(window.Text5.Text(), std::string("1-2,"));
  }

  // Backspace is refused like the digit, so the "0" survives and each of the two keys brings its
  // own message.
  void withoutABaseEveryKeyAsksForOne() {
    QtProgram program;
    QLineEdit* text1 = Find<QLineEdit>(program.simple, "Text1");
    QTest::keyClick(text1, Qt::Key_1);
    QTest::keyClick(text1, Qt::Key_Backspace);
    QCOMPARE(text1->text(), QString("0"));
    const ShownMessage ask{"Перед началом работы выберите систему счисления!", "Ошибка", 1};
    QCOMPARE(program.desktop.Messages().size(), std::size_t{2});
    QVERIFY(program.desktop.Messages().front() == ask);
  }

  void aRecalledNumberThatFitsNeitherBaseIsRefusedTwice() {
    QtProgram program;
    Radixel& window = program.application.Simple();
    auto* combo1 = Find<QComboBox>(program.simple, "Combo1");
    Choose(program.simple, "Combo1", IndexOf(10));
    // The memory is filled directly, which spares the test an arithmetic run to obtain "1F".
    window.m1.SetText("1F");
    Click(program.simple, "Command11");
    Choose(program.simple, "Combo1", IndexOf(12));
    const ShownMessage refused{"Выбрана некорректная система счисления!", "Ошибка", 48};
    QCOMPARE(program.desktop.Messages(), (std::vector<ShownMessage>(2, refused)));
    // The widget must show the base that was set back, not the 12 the user picked; index 8 is base
    // 10, as the list starts at 2.
    QCOMPARE(combo1->currentText(), QString("10"));
    QCOMPARE(window.Combo1.ListIndex(), 8);
    QCOMPARE(Find<QLineEdit>(program.simple, "Text1")->text(), QString("1F"));
  }

  // One character below what a number box holds, so that the key still adds its digit.
  void aRecalledLongTextStaysWholeAndCleansAtOneKey() {
    QtProgram program;
    Radixel& window = program.application.Simple();
    Choose(program.simple, "Combo1", IndexOf(10));
    // That is 1000 zeros and 64535 sevens, 65535 characters in all.
    const std::string recalled = std::string(1000, '0') + std::string(65535 - 1000, '7');
    window.m1.SetText(recalled);
    Click(program.simple, "Command11");
    QLineEdit* text1 = Find<QLineEdit>(program.simple, "Text1");
    QCOMPARE(text1->text().size(), qsizetype(recalled.size()));
    // The caret goes to the end so that the 5 is appended after the sevens.
    text1->end(false);
    QTest::keyClick(text1, Qt::Key_5);
    // The key drops the 1000 leading zeros and adds one digit: 65535 - 1000 + 1 = 64536.
    QCOMPARE(text1->text().size(), qsizetype(recalled.size() - 1000 + 1));
    QCOMPARE(window.Text1.Text(), std::string(65535 - 1000, '7') + "5");
  }
};

// QTEST_MAIN supplies main with the application object that widgets need. The moc output is
// included below because a Q_OBJECT class defined in a source file needs its generated code in the
// same translation unit.
QTEST_MAIN(RadixelWidgets)
#include "radixel_widgets_test.moc"
