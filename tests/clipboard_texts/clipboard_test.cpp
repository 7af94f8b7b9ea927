// SPDX-License-Identifier: GPL-3.0-or-later
// Text that another program put on the clipboard reaches the extended window's input box through
// "MR" with every character that the box shows and none that it does not, stays so while the user
// types into it, and is read as it stands.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <string>

#include "input/messages.h"
#include "qt/qstring_conversion.h"
#include "tests/clipboard_texts/clipboard_texts.h"
#include "tests/support/qt_program.h"
#include "tests/support/shown_message.h"

class ClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void recallsTypesAndComputes_data();
  void recallsTypesAndComputes();
  void aFailedReadRecallsNothing();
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
// NUL, the line breaks and the right-to-left mark are gone, which leaves "1F".
constexpr Results kResults[] = {
    {"fraction digits one short of a full box", "10100011111", "10100111110"},
    {"a NUL character", "10100011111", "10100111110"},
    {"line breaks", "10100011111", "10100111110"},
    {"a right-to-left mark", "10100011111", "10100111110"},
    // "51", the emoji, "F" is 0x510F and "1", the emoji, "F" is 0x10F.
    {"an emoji", "101000100001111", "101001000011110"},
};

}  // namespace

void ClipboardTest::recallsTypesAndComputes_data() {
  QTest::addColumn<QByteArray>("recalled");
  QTest::addColumn<QByteArray>("shown");
  QTest::addColumn<QString>("afterPlus");
  QTest::addColumn<QString>("afterEquals");
  for (const ClipboardText& text : HostileClipboardTexts()) {
    const auto results = std::find_if(std::begin(kResults), std::end(kResults),
                                      [&](const Results& row) { return row.name == text.name; });
    QVERIFY2(results != std::end(kResults), text.name);
    QTest::newRow(text.name) << QByteArray::fromStdString(text.text)
                             << QByteArray::fromStdString(text.shown)
                             << QString::fromLatin1(results->afterPlus)
                             << QString::fromLatin1(results->afterEquals);
  }
}

// Input base 16, result base 2: "MR", the key 5, "+", then "MR" and "=".
void ClipboardTest::recallsTypesAndComputes() {
  QFETCH(QByteArray, recalled);
  QFETCH(QByteArray, shown);
  QFETCH(QString, afterPlus);
  QFETCH(QString, afterEquals);
  const std::string text = shown.toStdString();
  QtProgram program;
  program.application.SwitchToExtended();
  Cool& cool = program.application.Extended();
  Choose(program.extended, "Combo3", 14);
  Choose(program.extended, "Combo4", 0);
  const auto click = [&](const char* name) { Click(program.extended, name); };

  QApplication::clipboard()->setText(QtToolkit::FromUtf8(recalled.toStdString()));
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

namespace {

// Another program's clipboard that announces a text and then sends none: it went away
// mid-transfer, or stopped answering.
class SendsNoText : public QMimeData {
 public:
  QStringList formats() const override { return {QStringLiteral("text/plain")}; }
  bool hasFormat(const QString& type) const override { return formats().contains(type); }

 protected:
  QVariant retrieveData(const QString& /*type*/, QMetaType /*wanted*/) const override { return {}; }
};

}  // namespace

// The read fails: "MR" leaves the input box with what the user typed, and says why.
void ClipboardTest::aFailedReadRecallsNothing() {
  QtProgram program;
  program.application.SwitchToExtended();
  Cool& cool = program.application.Extended();
  Choose(program.extended, "Combo3", 8);
  Type(program.extended, "Text3", QStringLiteral("12"));
  QApplication::clipboard()->setMimeData(new SendsNoText);
  QVERIFY(!program.desktop.ClipboardGetText().has_value());

  Click(program.extended, "Command26");
  QCOMPARE(QtToolkit::FromUtf8(cool.Text3.Text()), QStringLiteral("12"));
  QCOMPARE(Find<QLineEdit>(program.extended, "Text3")->text(), QStringLiteral("12"));
  QCOMPARE(program.desktop.Messages(), std::vector{Shown(Messages::kClipboardNotRead)});
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
