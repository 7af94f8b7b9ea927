// The extended window on real Qt widgets, driven with real key and mouse events on the
// offscreen platform: the keypad follows the input base, typing toggles the sign, and a short
// chain shows in the equation line and the running result.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/application.h"
#include "qt/qt_form.h"
#include "tests/support/recording_desktop.h"

namespace {

// The program with both windows bound to Qt, switched to the extended window.
struct Program {
  Program() {
    application.Start();
    application.SwitchToExtended();
  }

  template <typename Widget>
  Widget* Find(const char* name) const {
    return extended.Window()->findChild<Widget*>(QString::fromLatin1(name));
  }

  RecordingDesktop desktop;
  Application application{desktop};
  QtToolkit::QtForm simple{application.Simple().Window(), desktop};
  QtToolkit::QtForm extended{application.Extended().Window(), desktop};
};

// Chooses a list item with the keyboard, as a user does: Home for the first, then Down.
void ChooseWithKeys(QComboBox* list, int index) {
  QTest::keyClick(list, Qt::Key_Home);
  for (int step = 0; step < index; ++step) QTest::keyClick(list, Qt::Key_Down);
}

void ClickAll(const Program& program, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    QPushButton* button = program.Find<QPushButton>(name);
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
  }
}

}  // namespace

class CoolWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void digitKeysFollowTheInputBase() {
    Program program;
    QPushButton* one = program.Find<QPushButton>("Command3");
    QPushButton* two = program.Find<QPushButton>("Command10");
    QPushButton* letterA = program.Find<QPushButton>("Command19");
    QPushButton* letterF = program.Find<QPushButton>("Command24");
    QVERIFY(one && two && letterA && letterF);
    QVERIFY(!one->isEnabled());
    QVERIFY(!letterF->isEnabled());

    auto* inputBase = program.Find<QComboBox>("Combo3");
    QVERIFY(inputBase);
    ChooseWithKeys(inputBase, 0);  // base 2
    QVERIFY(one->isEnabled());
    QVERIFY(!two->isEnabled());
    ChooseWithKeys(inputBase, 14);  // base 16
    QVERIFY(letterF->isEnabled());
    ChooseWithKeys(inputBase, 8);  // base 10
    QVERIFY(two->isEnabled());
    QVERIFY(!letterA->isEnabled());

    // A disabled key takes no click.
    auto* operand = program.Find<QLineEdit>("Text3");
    QVERIFY(operand);
    QTest::mouseClick(letterA, Qt::LeftButton);
    QCOMPARE(operand->text(), QStringLiteral("0"));
    QVERIFY(program.desktop.Messages().empty());
  }

  void typingTogglesTheSign() {
    Program program;
    auto* operand = program.Find<QLineEdit>("Text3");
    QVERIFY(operand);
    ChooseWithKeys(program.Find<QComboBox>("Combo3"), 8);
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
    Program program;
    ChooseWithKeys(program.Find<QComboBox>("Combo3"), 8);  // input base 10
    ChooseWithKeys(program.Find<QComboBox>("Combo4"), 0);  // result base 2
    ClickAll(program, {"Command3", "Command10", "Command4", "Command13", "Command1"});

    auto* line = program.Find<QPlainTextEdit>("Ans");
    auto* running = program.Find<QLineEdit>("Text4");
    QVERIFY(line && running);
    // The equation line shows its latest text once the handler has returned to the event loop.
    QApplication::processEvents();
    QCOMPARE(line->toPlainText(), QStringLiteral("12[10]+5[10]=10001[2]"));
    QCOMPARE(running->text(), QStringLiteral("10001"));
    QVERIFY(!running->isEnabled());
    QVERIFY(!program.Find<QPushButton>("Command4")->isEnabled());
    QVERIFY(!program.Find<QComboBox>("Combo3")->isEnabled());

    // "Очистить" shows the lists' captions again, and a new chain starts on them.
    ClickAll(program, {"Command7"});
    auto* inputBase = program.Find<QComboBox>("Combo3");
    auto* resultBase = program.Find<QComboBox>("Combo4");
    QVERIFY(inputBase->isEnabled() && resultBase->isEnabled());
    QCOMPARE(inputBase->currentIndex(), -1);
    QCOMPARE(inputBase->placeholderText(), QStringLiteral("Из СС"));
    QCOMPARE(resultBase->placeholderText(), QStringLiteral("В СС"));
    QApplication::processEvents();
    QCOMPARE(line->toPlainText(), QString());
    QCOMPARE(running->text(), QString());
    ChooseWithKeys(inputBase, 8);
    ChooseWithKeys(resultBase, 8);
    ClickAll(program, {"Command12", "Command1"});
    QApplication::processEvents();
    QCOMPARE(line->toPlainText(), QStringLiteral("4[10]=4[10]"));
    QVERIFY(program.desktop.Messages().empty());
  }
};

QTEST_MAIN(CoolWidgetsTest)
#include "cool_widgets_test.moc"
