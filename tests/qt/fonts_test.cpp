// SPDX-License-Identifier: GPL-3.0-or-later
// The window's font is the largest size at which every caption fits, wherever its search starts,
// and every text box of both windows lays its text out in it without shaping.

#include "qt/fonts.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include "qt/wrapped_text_view.h"

#include "qt/twips.h"
#include "tests/support/qt_program.h"

namespace {

constexpr int kLargest = 12;
constexpr int kSmallest = 8;
// The room that the style gives a button around its caption, asked of the style itself.
int ButtonFrame() {
  const QPushButton button;
  QStyleOptionButton option;
  option.initFrom(&button);
  const QSize caption(100, 20);
  return button.style()
             ->sizeFromContents(QStyle::CT_PushButton, &option, caption, &button)
             .width() -
         caption.width();
}

const QString kCaption = QStringLiteral("Результат в заданной системе счисления");

QFont AtPixels(int pixels) {
  // The face and the largest size, as a table of captions that fit everywhere gets them.
  QFont font = QtToolkit::DefaultFont({});
  font.setPixelSize(pixels);
  return font;
}

// A button just wide enough for the caption at the given size.
Toolkit::ControlRow ButtonFor(int pixels) {
  const int width = QFontMetrics(AtPixels(pixels)).horizontalAdvance(kCaption) + ButtonFrame();
  return {nullptr,
          Toolkit::ControlKind::Button,
          "Command1",
          "",
          kCaption.toStdString(),
          "",
          {0, 0, width * QtToolkit::kTwipsPerPixel, 40 * QtToolkit::kTwipsPerPixel}};
}

}  // namespace

class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  void nothingToFitTakesTheLargestSize() {
    QCOMPARE(QtToolkit::DefaultFont({}).pixelSize(), kLargest);
  }

  void theLargestSizeAtWhichTheCaptionFits_data() {
    QTest::addColumn<int>("pixels");
    for (int pixels = kSmallest + 1; pixels <= kLargest; ++pixels) {
      QTest::newRow(QByteArray::number(pixels) + " px") << pixels;
    }
  }

  void theLargestSizeAtWhichTheCaptionFits() {
    QFETCH(int, pixels);
    const Toolkit::ControlRow row = ButtonFor(pixels);
    if (pixels < kLargest && ButtonFor(pixels + 1).geometry.width == row.geometry.width) {
      QSKIP("the face is as wide at the next size");
    }
    const std::vector<Toolkit::ControlRow> table = {row};
    QCOMPARE(QtToolkit::DefaultFont(table).pixelSize(), pixels);
    // A pixel narrower, the style has no room for the caption at that size.
    Toolkit::ControlRow narrower = row;
    narrower.geometry.width -= QtToolkit::kTwipsPerPixel;
    const std::vector<Toolkit::ControlRow> narrowerTable = {narrower};
    QVERIFY(QtToolkit::DefaultFont(narrowerTable).pixelSize() < pixels);
  }

  void aCaptionThatFitsNowhereGetsTheSmallestSize() {
    Toolkit::ControlRow row = ButtonFor(kSmallest);
    row.geometry.width = QtToolkit::kTwipsPerPixel;
    const std::vector<Toolkit::ControlRow> table = {row};
    QCOMPARE(QtToolkit::DefaultFont(table).pixelSize(), kSmallest);
  }

  // Shaping a box of 65 536 digits would double the time of each step that shows it.
  void everyTextBoxLaysOutWithoutShaping() {
    QtProgram program;
    program.application.SwitchToExtended();
    for (const QtToolkit::QtForm* form : {&program.simple, &program.extended}) {
      QList<QWidget*> boxes;
      for (QLineEdit* edit : form->Window()->findChildren<QLineEdit*>()) boxes.append(edit);
      for (QtToolkit::WrappedTextView* edit :
           form->Window()->findChildren<QtToolkit::WrappedTextView*>()) {
        boxes.append(edit);
      }
      QVERIFY(!boxes.isEmpty());
      for (const QWidget* box : boxes) {
        QVERIFY2((box->font().styleStrategy() & QFont::PreferNoShaping) != 0,
                 qPrintable(box->objectName()));
        QCOMPARE(box->font(), form->Window()->font());
      }
    }
  }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
