// SPDX-License-Identifier: GPL-3.0-or-later
// The wrapped text view of the equation line shows, places the caret, selects and copies as
// Qt's read-only plain text edit does, side by side with one in the same font and size.

#include "qt/wrapped_text_view.h"

#include <QAccessible>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextOption>
#include <QtTest>

#include "qt/fonts.h"

namespace {

// The place of the equation line in its frame.
constexpr QSize kLineSize(457, 97);

QString Repeated(const char* piece, int times) {
  QString text;
  for (int time = 0; time < times; ++time) text += QLatin1String(piece);
  return text;
}

// The equation line's text at its limit: two full operands, a third that fills it, and "=".
QString FullLine() {
  const QString operand = QStringLiteral("1F,8") + QString(65536 - 4, u'0');
  QString line = operand + "[16]+" + operand + "[16]+";
  line += QStringLiteral("1F,8") + QString(132096 - line.size() - 4 - 28, u'0');
  return line + "[16]=1011110,100000000000[2]";
}

// Both widgets in the program's font, one above the other in a shown window.
struct SideBySide {
  SideBySide() {
    QFont font = QtToolkit::DefaultFont({});
    font.setPixelSize(10);
    window.setFont(font);
    reference = new QPlainTextEdit(&window);
    reference->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reference->setWordWrapMode(QTextOption::WrapAnywhere);
    reference->setReadOnly(true);
    reference->setGeometry(QRect(QPoint(0, 0), kLineSize));
    view = new QtToolkit::WrappedTextView(&window);
    view->setGeometry(QRect(QPoint(0, kLineSize.height() + 10), kLineSize));
    window.resize(kLineSize.width(), 2 * kLineSize.height() + 10);
    window.show();
  }
  void Show(const QString& text) {
    reference->setPlainText(text);
    view->SetText(text);
  }

  QWidget window;
  QPlainTextEdit* reference;
  QtToolkit::WrappedTextView* view;
};

enum class Scroll { Top, CaretAtEnd, Middle };

}  // namespace

class WrappedTextViewTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsAsQtsPlainTextEdit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectTo");
    const int top = int(Scroll::Top);
    QTest::newRow("empty") << QString() << top << 0 << 0;
    QTest::newRow("one row") << QStringLiteral("(12[10]+5[10])*3[10]=110011[2]") << top << 0 << 0;
    QTest::newRow("wrapped rows") << Repeated("1F,8[16]+(-A[16])*", 40) << top << 0 << 0;
    QTest::newRow("scrolled to the caret at the end")
        << Repeated("0123456789ABCDEF", 400) << int(Scroll::CaretAtEnd) << 0 << 0;
    QTest::newRow("scrolled by the bar")
        << Repeated("0123456789ABCDEF", 400) << int(Scroll::Middle) << 0 << 0;
    QTest::newRow("a selection over rows") << Repeated("12[10]+5[10]=", 30) << top << 7 << 201;
    QTest::newRow("line breaks") << QStringLiteral("1\nAB\r\n(5)\r2") << top << 0 << 0;
    QTest::newRow("the full line at its end") << FullLine() << int(Scroll::CaretAtEnd) << 0 << 0;
  }

  void drawsAsQtsPlainTextEdit() {
    QFETCH(QString, text);
    QFETCH(int, scroll);
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    SideBySide both;
    QVERIFY(QTest::qWaitForWindowExposed(&both.window));
    both.Show(text);
    QTextCursor cursor = both.reference->textCursor();
    if (selectFrom != selectTo) {
      cursor.setPosition(selectFrom);
      cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
      both.reference->setTextCursor(cursor);
      both.view->Select(selectFrom, selectTo);
    }
    if (Scroll(scroll) == Scroll::CaretAtEnd) {
      cursor.setPosition(static_cast<int>(text.size()));
      both.reference->setTextCursor(cursor);
      both.reference->ensureCursorVisible();
      both.view->SetCaretPosition(static_cast<int>(text.size()));
      both.view->EnsureCaretVisible();
    }
    if (Scroll(scroll) == Scroll::Middle) {
      both.reference->verticalScrollBar()->setValue(both.reference->verticalScrollBar()->maximum() /
                                                    2);
      both.view->verticalScrollBar()->setValue(both.view->verticalScrollBar()->maximum() / 2);
    }
    QCOMPARE(both.view->verticalScrollBar()->maximum(),
             both.reference->verticalScrollBar()->maximum());
    QCOMPARE(both.view->verticalScrollBar()->pageStep(),
             both.reference->verticalScrollBar()->pageStep());
    QCOMPARE(both.view->verticalScrollBar()->value(), both.reference->verticalScrollBar()->value());
    QCOMPARE(both.view->grab().toImage(), both.reference->grab().toImage());
  }

  // A click anywhere puts the caret where Qt puts it, on every row and between characters.
  void placesTheCaretAsQtDoes() {
    SideBySide both;
    QVERIFY(QTest::qWaitForWindowExposed(&both.window));
    both.Show(Repeated("1F,8[16]+(-A[16])*", 60));
    for (const int bar : {0, 3}) {
      both.reference->verticalScrollBar()->setValue(bar);
      both.view->verticalScrollBar()->setValue(bar);
      for (int y = 1; y < kLineSize.height() - 4; y += 5) {
        for (int x = 0; x < kLineSize.width() - 20; x += 3) {
          const QPoint at(x, y);
          QCOMPARE(both.view->PositionAt(at), both.reference->cursorForPosition(at).position());
        }
      }
    }
  }

  // A screen reader finds each character where the view draws it.
  void screenReadersFindTheCharactersWhereTheyAreDrawn() {
    SideBySide both;
    QVERIFY(QTest::qWaitForWindowExposed(&both.window));
    const QString text = Repeated("0123456789ABCDEF[]", 100);
    both.Show(text);
    both.view->SetCaretPosition(static_cast<int>(text.size()));
    both.view->EnsureCaretVisible();
    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(both.view)->textInterface();
    QVERIFY(reading != nullptr);
    QCOMPARE(reading->text(0, reading->characterCount()), text);
    for (const int at : {1700, 1750, 1799}) {
      const QRect character = reading->characterRect(at);
      QVERIFY(!character.isEmpty());
      QCOMPARE(reading->offsetAtPoint(character.center() - QPoint(character.width() / 4, 0)), at);
    }
  }

  // With the focus, each is drawn as the style draws a focused box.
  void drawsItsFocusAsQtsPlainTextEdit() {
    SideBySide both;
    QVERIFY(QTest::qWaitForWindowActive(&both.window));
    both.Show(Repeated("12[10]+5[10]=", 30));
    both.reference->setFocus();
    QTRY_VERIFY(both.reference->hasFocus());
    const QImage reference = both.reference->grab().toImage();
    both.view->setFocus();
    QTRY_VERIFY(both.view->hasFocus());
    QCOMPARE(both.view->grab().toImage(), reference);
  }

  void selectsAllAndCopiesByTheKeys() {
    SideBySide both;
    QVERIFY(QTest::qWaitForWindowExposed(&both.window));
    both.Show(QStringLiteral("12[10]+5[10]="));
    QTest::keyClick(both.view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(both.view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12[10]+5[10]="));
    QTest::mouseClick(both.view->viewport(), Qt::LeftButton, {}, QPoint(30, 8));
    QVERIFY(!both.view->HasSelection());
    QCOMPARE(both.view->CaretPosition(),
             both.reference->cursorForPosition(QPoint(30, 8)).position());
  }
};

QTEST_MAIN(WrappedTextViewTest)
#include "wrapped_text_view_test.moc"
