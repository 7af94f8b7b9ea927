// The simple window on the real Qt widgets, driven by real key and mouse events.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "qt/qt_form.h"
#include "simple/radixel.h"
#include "tests/shell/widget_actions.h"
#include "tests/simple/radixel_fixture.h"
#include "tests/support/recording_desktop.h"

namespace {

struct Running {
  RecordingDesktop desktop;
  ModesDouble modes;
  Radixel window{desktop, modes};
  QtToolkit::QtForm form{window.Window(), desktop};

  Running() { window.Window().Show(); }

  template <typename Widget>
  Widget* Find(const char* name) {
    auto* widget = form.Window()->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no widget %s", name);
    return widget;
  }
  QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }

  // Walks the list down to the base with the arrow key, as a user may; every step is a choice.
  void ChooseByKeys(const char* list, int base) {
    QComboBox* combo = Find<QComboBox>(list);
    while (combo->currentIndex() < base - 2) QTest::keyClick(combo, Qt::Key_Down);
  }
};

}  // namespace

class RadixelWidgets : public QObject {
  Q_OBJECT

 private slots:
  void theRoadOfATypicalRequest() {
    Running run;
    run.ChooseByKeys("Combo1", 8);
    QLineEdit* text1 = run.Box("Text1");
    QTest::keyClicks(text1, "17");
    QTest::keyClick(text1, Qt::Key_Comma);
    QTest::keyClick(text1, Qt::Key_4);
    QCOMPARE(text1->text(), QString("17,4"));
    QCOMPARE(run.window.Text1.Text(), std::string("17,4"));
    run.ChooseByKeys("Combo2", 2);
    QTest::mouseClick(run.Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(run.Box("Text2")->text(), QString("1111,100000000000"));
    QVERIFY(run.desktop.Messages().empty());
  }

  void aRefusedKeyNeverReachesTheBox() {
    Running run;
    run.ChooseByKeys("Combo3", 2);
    QLineEdit* text3 = run.Box("Text3");
    QTest::keyClicks(text3, "1021");
    QTest::keyClick(text3, Qt::Key_Period);
    QTest::keyClick(text3, Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(text3->text(), QString("101"));
    QCOMPARE(run.window.Text3.Text(), std::string("101"));
  }

  void theCommaGoesToTheEndAndTheMinusToTheCaret() {
    Running run;
    run.ChooseByKeys("Combo5", 10);
    QLineEdit* text5 = run.Box("Text5");
    QTest::keyClicks(text5, "12");
    text5->setCursorPosition(1);
    QTest::keyClick(text5, Qt::Key_Minus);
    QCOMPARE(text5->text(), QString("1-2"));
    text5->setCursorPosition(1);
    QTest::keyClick(text5, Qt::Key_Comma);
    QTest::keyClick(text5, Qt::Key_Comma);
    QCOMPARE(text5->text(), QString("1-2,"));
    QCOMPARE(run.window.Text5.Text(), std::string("1-2,"));
  }

  void withoutABaseEveryKeyAsksForOne() {
    Running run;
    QLineEdit* text1 = run.Box("Text1");
    QTest::keyClick(text1, Qt::Key_1);
    QTest::keyClick(text1, Qt::Key_Backspace);
    QCOMPARE(text1->text(), QString("0"));
    const ShownMessage ask{"Перед началом работы выберите систему счисления!", "Ошибка", 1};
    QCOMPARE(run.desktop.Messages().size(), std::size_t{2});
    QVERIFY(run.desktop.Messages().front() == ask);
  }

  void aRecalledNumberThatFitsNeitherBaseIsRefusedTwice() {
    Running run;
    auto* combo1 = run.Find<QComboBox>("Combo1");
    ChooseItem(combo1, 8);  // base 10
    run.window.m1.SetText("1F");
    QTest::mouseClick(run.Find<QPushButton>("Command11"), Qt::LeftButton);
    ChooseItem(combo1, 10);  // base 12
    const ShownMessage refused{"Выбрана некорректная система счисления!", "Ошибка", 48};
    QCOMPARE(run.desktop.Messages(), (std::vector<ShownMessage>(2, refused)));
    QCOMPARE(combo1->currentText(), QString("10"));
    QCOMPARE(run.window.Combo1.ListIndex(), 8);
    QCOMPARE(run.Box("Text1")->text(), QString("1F"));
  }

  // One character below what a number box holds, so that the key still adds its digit.
  void aRecalledLongTextStaysWholeAndCleansAtOneKey() {
    Running run;
    run.ChooseByKeys("Combo1", 10);
    const std::string recalled = std::string(1000, '0') + std::string(65535 - 1000, '7');
    run.window.m1.SetText(recalled);
    QTest::mouseClick(run.Find<QPushButton>("Command11"), Qt::LeftButton);
    QLineEdit* text1 = run.Box("Text1");
    QCOMPARE(text1->text().size(), qsizetype(recalled.size()));
    text1->end(false);
    QTest::keyClick(text1, Qt::Key_5);
    QCOMPARE(text1->text().size(), qsizetype(recalled.size() - 1000 + 1));
    QCOMPARE(run.window.Text1.Text(), std::string(65535 - 1000, '7') + "5");
  }
};

QTEST_MAIN(RadixelWidgets)
#include "radixel_widgets_test.moc"
