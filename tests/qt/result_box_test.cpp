// SPDX-License-Identifier: GPL-3.0-or-later
// A disabled result box on the real widgets: its whole value can be read, from its tooltip while
// the box is too narrow for it, and its text is drawn dark enough against its background.

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <cmath>

#include "tests/support/qt_program.h"

namespace {

constexpr int kBase2 = 0;
constexpr int kBase10 = 8;
constexpr char kConversionTooltip[] = "Полученный в результате перевода результат";

// What the tooltip of a box shows when the mouse rests on it.
QString ShownTooltip(QLineEdit* box) {
  const QPoint centre = box->rect().center();
  QHelpEvent rest(QEvent::ToolTip, centre, box->mapToGlobal(centre));
  QApplication::sendEvent(box, &rest);
  QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return shown;
}

// The relative luminance of a colour, as WCAG defines it.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace

class ResultBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void aLongResultCanBeReadInFull_data();
  void aLongResultCanBeReadInFull();
  void disabledResultsAreDarkEnoughToRead();
};

void ResultBoxTest::aLongResultCanBeReadInFull_data() {
  QTest::addColumn<QString>("number");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("tooltip");
  const QString own = QString::fromUtf8(kConversionTooltip);
  const QString whole = QStringLiteral("1111111111111111111111111111111,100000000000");
  QTest::newRow("too long for the box: the value under the tooltip")
      << QStringLiteral("2147483647,5") << whole << own + '\n' + whole;
  QTest::newRow("one that fits: the tooltip alone")
      << QStringLiteral("5") << QStringLiteral("101") << own;
}

// 2147483647,5 from base 10 in base 2: 44 characters in a box made for about 30.
void ResultBoxTest::aLongResultCanBeReadInFull() {
  QFETCH(QString, number);
  QFETCH(QString, result);
  QFETCH(QString, tooltip);
  QtProgram program;
  Choose(program.simple, "Combo1", kBase10);
  Type(program.simple, "Text1", number);
  Choose(program.simple, "Combo2", kBase2);
  Click(program.simple, "Command1");

  auto* box = Find<QLineEdit>(program.simple, "Text2");
  QCOMPARE(box->text(), result);
  QVERIFY(!box->isEnabled());
  QCOMPARE(ShownTooltip(box), tooltip);
  // A screen reader reads the value from the box itself; its description stays the tooltip.
  QCOMPARE(box->accessibleDescription(), QString::fromUtf8(kConversionTooltip));
  QVERIFY(program.desktop.Messages().empty());
}

void ResultBoxTest::disabledResultsAreDarkEnoughToRead() {
  QtProgram program;
  // The arithmetic result, which has no tooltip of its own, shows the value alone.
  Choose(program.simple, "Combo3", kBase10);
  Type(program.simple, "Text3", QStringLiteral("2147483647,5"));
  Choose(program.simple, "Combo5", kBase10);
  Choose(program.simple, "Combo4", kBase2);
  Click(program.simple, "Command4");
  auto* sum = Find<QLineEdit>(program.simple, "Text4");
  QCOMPARE(ShownTooltip(sum), QStringLiteral("1111111111111111111111111111111,100000000000"));

  program.application.SwitchToExtended();
  for (QLineEdit* box : {Find<QLineEdit>(program.simple, "Text2"), sum,
                         Find<QLineEdit>(program.extended, "Text4")}) {
    QVERIFY(!box->isEnabled());
    const QPalette& palette = box->palette();
    const double contrast = Contrast(palette.color(QPalette::Disabled, QPalette::Text),
                                     palette.color(QPalette::Disabled, QPalette::Base));
    QVERIFY2(contrast >= 4.5, qPrintable(box->objectName() + ": " + QString::number(contrast)));
  }
}

QTEST_MAIN(ResultBoxTest)
#include "result_box_test.moc"
