// Text that another program put on the clipboard reaches the extended window's input box through
// "MR" exactly as it was, stays so while the user types into it, and is read as it stands.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "engine/radix.h"
#include "engine/utf8.h"
#include "qt/utf8.h"
#include "tests/hardening/clipboard_texts.h"
#include "tests/shell/program.h"
#include "tests/shell/widget_actions.h"

class ClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void recallsTypesAndComputes_data();
  void recallsTypesAndComputes();
};

void ClipboardTest::recallsTypesAndComputes_data() {
  QTest::addColumn<QByteArray>("recalled");
  for (const ClipboardText& text : HostileClipboardTexts()) {
    QTest::newRow(text.name) << QByteArray::fromStdString(text.text);
  }
}

// Input base 16, result base 2: "MR", a digit key, "+", then "MR" and "=".
void ClipboardTest::recallsTypesAndComputes() {
  QFETCH(QByteArray, recalled);
  const std::string text = recalled.toStdString();
  Program program;
  program.application.SwitchToExtended();
  Cool& cool = program.application.Extended();
  ChooseItem(Find<QComboBox>(program.extended, "Combo3"), 14);
  ChooseItem(Find<QComboBox>(program.extended, "Combo4"), 0);
  const auto click = [&](const char* name) {
    QTest::mouseClick(Find<QPushButton>(program.extended, name), Qt::LeftButton);
  };

  QApplication::clipboard()->setText(QtToolkit::FromUtf8(text));
  click("Command26");
  QVERIFY(cool.Text3.Text() == text);
  auto* input = Find<QLineEdit>(program.extended, "Text3");
  QCOMPARE(input->text(), QtToolkit::FromUtf8(text));

  // The digit goes in at the caret; nothing else of the recalled text changes.
  input->setFocus();
  const std::size_t caret = cool.Text3.SelStart();
  QTest::keyClick(input, Qt::Key_5);
  std::string typed = text;
  typed.insert(Functions::Utf8::ByteOffsetOfCharacter(text, caret), "5");
  QVERIFY(cool.Text3.Text() == typed);

  click("Command4");
  QVERIFY(program.desktop.Messages().empty());
  QVERIFY(cool.Text4.Text() == Functions::FromDecimal(Functions::ToDecimal(typed, 16), 2));

  click("Command26");
  click("Command1");
  QVERIFY(program.desktop.Messages().empty());
  const double sum = Functions::ToDecimal(typed, 16) + Functions::ToDecimal(text, 16);
  QVERIFY(cool.Text4.Text() == Functions::FromDecimal(sum, 2));
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
