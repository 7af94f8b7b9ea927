// SPDX-License-Identifier: GPL-3.0-or-later
// The extended window on real Qt widgets, driven with real key and mouse events on the
// offscreen platform: the keypad follows the input base, typing toggles the sign, and a chain
// shows in the equation line, the running result and the memory.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "qt/wrapped_text_view.h"

#include "input/base_lists.h"
#include "tests/support/qt_program.h"

using BaseLists::IndexOf;

class CoolWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void digitKeysFollowTheInputBase() {
    QtProgram program;
    program.application.SwitchToExtended();
    // The digit keys 0, 1, 2, 9, A and F, and the comma key.
    for (const char* name : {"Command18", "Command3", "Command10", "Command17", "Command19",
                             "Command24", "Command29"}) {
      QVERIFY2(Find<QPushButton>(program.extended, name) != nullptr, name);
    }
    const auto enabled = [&](const char* key) {
      return Find<QPushButton>(program.extended, key)->isEnabled();
    };
    QVERIFY(!enabled("Command3"));
    QVERIFY(!enabled("Command24"));

    Choose(program.extended, "Combo3", IndexOf(2));
    QVERIFY(enabled("Command18") && enabled("Command3") && enabled("Command29"));
    QVERIFY(!enabled("Command10") && !enabled("Command24"));
    Choose(program.extended, "Combo3", IndexOf(16));
    QVERIFY(enabled("Command10") && enabled("Command24"));
    Choose(program.extended, "Combo3", IndexOf(10));
    QVERIFY(enabled("Command10") && enabled("Command17"));
    QVERIFY(!enabled("Command19") && !enabled("Command24"));

    // A disabled key takes no click.
    auto* operand = Find<QLineEdit>(program.extended, "Text3");
    QVERIFY(operand);
    QTest::mouseClick(Find<QPushButton>(program.extended, "Command19"), Qt::LeftButton);
    QCOMPARE(operand->text(), QStringLiteral("0"));
    QVERIFY(program.desktop.Messages().empty());
  }

  void typingTogglesTheSign() {
    QtProgram program;
    program.application.SwitchToExtended();
    auto* operand = Find<QLineEdit>(program.extended, "Text3");
    QVERIFY(operand);
    Choose(program.extended, "Combo3", IndexOf(10));
    operand->setFocus();
    QTest::keyClicks(operand, QStringLiteral("12"));
    QCOMPARE(operand->text(), QStringLiteral("12"));
    QTest::keyClick(operand, Qt::Key_Minus);
    QCOMPARE(operand->text(), QStringLiteral("-12"));
    QTest::keyClick(operand, Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(operand->text(), QStringLiteral("-122"));
    QTest::keyClick(operand, Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(operand->text(), QStringLiteral("122"));
    QTest::keyClick(operand, Qt::Key_A);  // no digit of base 10
    QCOMPARE(operand->text(), QStringLiteral("122"));
    Click(program.extended, "Command30");  // "+/-"
    QCOMPARE(operand->text(), QStringLiteral("-122"));
    QCOMPARE(program.application.Extended().Text3.Text(), "-122");
    // "+/-" leaves the caret at the end, as the minus keys do: the next key goes behind the digits.
    QCOMPARE(operand->cursorPosition(), 4);
    QTest::keyClick(operand, Qt::Key_5);
    QCOMPARE(operand->text(), QStringLiteral("-1225"));
  }

  // 12 + 5, times 3, in base 10 written in base 2; "MS" puts the result on the clipboard, and
  // "Очистить" starts a new chain.
  void aChainShowsInTheWidgets() {
    QtProgram program;
    program.application.SwitchToExtended();
    Choose(program.extended, "Combo3", IndexOf(10));
    Choose(program.extended, "Combo4", IndexOf(2));
    auto* operand = Find<QLineEdit>(program.extended, "Text3");
    auto* line = Find<QtToolkit::WrappedTextView>(program.extended, "Ans");
    auto* running = Find<QLineEdit>(program.extended, "Text4");
    QVERIFY(operand && line && running);
    QTest::keyClicks(operand, "12");
    Click(program.extended, "Command4");  // "+"
    QCOMPARE(running->text(), QStringLiteral("1100"));
    QCOMPARE(Find<QLabel>(program.extended, "T")->text(), QStringLiteral("+"));
    Click(program.extended, "Command13");  // 5
    Click(program.extended, "Command6");   // "*"
    Click(program.extended, "Command11");  // 3
    Click(program.extended, "Command1");   // "="
    // The equation line shows its latest text once the handler has returned to the event loop.
    QApplication::processEvents();
    QCOMPARE(line->Text(), QStringLiteral("(12[10]+5[10])*3[10]=110011[2]"));
    QTest::keyClick(line, Qt::Key_Backspace);  // the equation line is locked
    QTest::keyClick(line, Qt::Key_7);
    QCOMPARE(line->Text(), QStringLiteral("(12[10]+5[10])*3[10]=110011[2]"));
    QCOMPARE(program.application.Extended().Ans.Text(), "(12[10]+5[10])*3[10]=110011[2]");
    QCOMPARE(running->text(), QStringLiteral("110011"));
    QVERIFY(!running->isEnabled());
    QVERIFY(!Find<QPushButton>(program.extended, "Command4")->isEnabled());
    QVERIFY(!Find<QComboBox>(program.extended, "Combo3")->isEnabled());
    Click(program.extended, "Command8");  // "MS"
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("110011"));
    QCOMPARE(Find<QLabel>(program.extended, "Label1")->text(), QStringLiteral("110011"));

    // "Очистить" shows the lists' captions again, and a new chain starts on them.
    Click(program.extended, "Command7");
    auto* inputBase = Find<QComboBox>(program.extended, "Combo3");
    auto* resultBase = Find<QComboBox>(program.extended, "Combo4");
    QVERIFY(inputBase->isEnabled() && resultBase->isEnabled());
    QCOMPARE(inputBase->currentIndex(), -1);
    QCOMPARE(inputBase->placeholderText(), QString::fromUtf8(BaseLists::kSourceCaption));
    QCOMPARE(resultBase->placeholderText(), QString::fromUtf8(BaseLists::kTargetCaption));
    QApplication::processEvents();
    QCOMPARE(line->Text(), QString());
    QCOMPARE(running->text(), QString());
    Choose(program.extended, "Combo3", IndexOf(10));
    Choose(program.extended, "Combo4", IndexOf(10));
    Click(program.extended, "Command12");  // 4
    Click(program.extended, "Command1");
    QApplication::processEvents();
    QCOMPARE(line->Text(), QStringLiteral("4[10]=4[10]"));
    QVERIFY(program.desktop.Messages().empty());
  }

  // 12 + 5 on the keypad, in base 10 written in base 2: "=" ends the chain with its result.
  void aSumEndedByEqualsShowsInTheWidgets() {
    QtProgram program;
    program.application.SwitchToExtended();
    Choose(program.extended, "Combo3", IndexOf(10));
    Choose(program.extended, "Combo4", IndexOf(2));
    for (const char* key : {"Command3", "Command10", "Command4", "Command13", "Command1"}) {
      Click(program.extended, key);  // 1, 2, "+", 5, "="
    }
    auto* line = Find<QtToolkit::WrappedTextView>(program.extended, "Ans");
    auto* running = Find<QLineEdit>(program.extended, "Text4");
    QVERIFY(line && running);
    QApplication::processEvents();
    QCOMPARE(line->Text(), QStringLiteral("12[10]+5[10]=10001[2]"));
    QCOMPARE(running->text(), QStringLiteral("10001"));
    QCOMPARE(Find<QLineEdit>(program.extended, "Text3")->text(), QString());
    QVERIFY(!running->isEnabled());
    QVERIFY(!Find<QPushButton>(program.extended, "Command4")->isEnabled());
    QVERIFY(!Find<QComboBox>(program.extended, "Combo3")->isEnabled());
    QVERIFY(program.desktop.Messages().empty());
  }
};

QTEST_MAIN(CoolWidgetsTest)
#include "cool_widgets_test.moc"
