// SPDX-License-Identifier: GPL-3.0-or-later
// Text that another program put on the clipboard reaches the extended window's input box through
// "MR" exactly as it was, stays so while the user types into it, and is read as it stands.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <string>

#include "qt/utf8.h"
#include "tests/hardening/clipboard_texts.h"
#include "tests/support/qt_program.h"

class ClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void recallsTypesAndComputes_data();
  void recallsTypesAndComputes();
};

namespace {

// The running result in base 2 after "+" (the typed text alone) and after "=" (the typed text
// plus the recalled one), both read in base 16 with every foreign character as the digit 0.
struct Results {
  const char* name;
  const char* afterPlus;
  const char* afterEquals;
};

// "51F" is 1311 and "1F" 31; the 8 behind 65 531 fraction zeros lies too far right to count.
constexpr Results kResults[] = {
    {"fraction digits one short of a full box", "10100011111", "10100111110"},
    // "51", NUL, "F" is 0x510F and "1", NUL, "F" is 0x10F.
    {"a NUL character", "101000100001111", "101001000011110"},
    // "51", LF, "F", CR, LF is 0x510F00 and "1", LF, "F", CR, LF is 0x10F00.
    {"line breaks", "10100010000111100000000", "10100100001111000000000"},
    // "5", RLM, "1F" is 0x501F and RLM, "1F" is 0x1F.
    {"a right-to-left mark", "101000000011111", "101000000111110"},
    {"an emoji", "101000100001111", "101001000011110"},
};

}  // namespace

void ClipboardTest::recallsTypesAndComputes_data() {
  QTest::addColumn<QByteArray>("recalled");
  QTest::addColumn<QString>("afterPlus");
  QTest::addColumn<QString>("afterEquals");
  for (const ClipboardText& text : HostileClipboardTexts()) {
    const auto results = std::find_if(std::begin(kResults), std::end(kResults),
                                      [&](const Results& row) { return row.name == text.name; });
    QVERIFY2(results != std::end(kResults), text.name);
    QTest::newRow(text.name) << QByteArray::fromStdString(text.text)
                             << QString::fromLatin1(results->afterPlus)
                             << QString::fromLatin1(results->afterEquals);
  }
}

// Input base 16, result base 2: "MR", the key 5, "+", then "MR" and "=".
void ClipboardTest::recallsTypesAndComputes() {
  QFETCH(QByteArray, recalled);
  QFETCH(QString, afterPlus);
  QFETCH(QString, afterEquals);
  const std::string text = recalled.toStdString();
  QtProgram program;
  program.application.SwitchToExtended();
  Cool& cool = program.application.Extended();
  Choose(program.extended, "Combo3", 14);
  Choose(program.extended, "Combo4", 0);
  const auto click = [&](const char* name) { Click(program.extended, name); };

  QApplication::clipboard()->setText(QtToolkit::FromUtf8(text));
  click("Command26");
  QVERIFY(cool.Text3.Text() == text);
  auto* input = Find<QLineEdit>(program.extended, "Text3");
  QCOMPARE(input->text(), QtToolkit::FromUtf8(text));

  // "MR" leaves the caret at the start, where the digit goes in; nothing else of the recalled
  // text changes.
  input->setFocus();
  QCOMPARE(cool.Text3.SelStart(), 0u);
  QTest::keyClick(input, Qt::Key_5);
  QVERIFY(cool.Text3.Text() == "5" + text);

  click("Command4");
  QVERIFY(program.desktop.Messages().empty());
  QCOMPARE(QString::fromStdString(cool.Text4.Text()), afterPlus);

  click("Command26");
  click("Command1");
  QVERIFY(program.desktop.Messages().empty());
  QCOMPARE(QString::fromStdString(cool.Text4.Text()), afterEquals);
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
