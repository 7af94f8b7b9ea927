// SPDX-License-Identifier: GPL-3.0-or-later
// What a number box shows is all it holds, on the real widgets: text recalled with "MR" or pasted
// loses the characters that the box does not show and computes with the ones it does; and no
// input method writes into a number box, so a dead key and a letter act as the letter's key.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "qt/qstring_conversion.h"
#include "tests/support/qt_program.h"

namespace {

struct InvisibleRow {
  const char* name;
  QString text;
  QString shown;
  QString decimal;  // the value in base 10 of the text read in base 16
};

const QList<InvisibleRow>& InvisibleRows() {
  static const QList<InvisibleRow> rows{
      {"a trailing line break", QStringLiteral("FF\n"), "FF", "255"},
      {"NUL",
       QString::fromUtf8("1\0"
                         "2",
                         3),
       "12", "18"},
      {"line breaks inside", QStringLiteral("1\r\n2\n"), "12", "18"},
      {"a soft hyphen", QStringLiteral("1\u00AD2"), "12", "18"},
      {"a zero-width space", QStringLiteral("1\u200B2"), "12", "18"},
      {"a left-to-right mark", QStringLiteral("\u200E12"), "12", "18"},
      {"a right-to-left override", QStringLiteral("\u202E12"), "12", "18"},
      {"a word joiner", QStringLiteral("1\u20602"), "12", "18"},
      {"a byte-order mark", QStringLiteral("\uFEFF12"), "12", "18"},
      // A visible character stays and counts 0, as every foreign character does.
      {"an emoji", QStringLiteral("1\U0001F600F"), QStringLiteral("1\U0001F600F"), "271"},
  };
  return rows;
}

void AddInvisibleRows() {
  QTest::addColumn<int>("index");
  for (qsizetype index = 0; index < InvisibleRows().size(); ++index) {
    QTest::newRow(InvisibleRows()[index].name) << static_cast<int>(index);
  }
}

// What the platform's compose input context does with a dead key and a letter: where the box
// takes input methods it swallows both keys and commits the composed character; elsewhere both
// keys reach the box as they are.
void TypeDeadKeyAndLetter(QLineEdit* box, Qt::Key letter, const QString& typed,
                          const QString& composed) {
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QApplication::sendEvent(box, &query);
  if (query.value(Qt::ImEnabled).toBool()) {
    QInputMethodEvent commit;
    commit.setCommitString(composed);
    QApplication::sendEvent(box, &commit);
    return;
  }
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Click, box, letter, typed, Qt::NoModifier);
}

}  // namespace

class ShownTextTest : public QObject {
  Q_OBJECT

 private slots:
  void recallKeepsOnlyWhatTheBoxShows_data() { AddInvisibleRows(); }
  void recallKeepsOnlyWhatTheBoxShows();
  void aPasteKeepsOnlyWhatTheBoxShows_data() { AddInvisibleRows(); }
  void aPasteKeepsOnlyWhatTheBoxShows();
  void aDeadKeyAndALetterActAsTheLetterKey();
};

// "MR" in the extended window with bases 16 and 10, then "=".
void ShownTextTest::recallKeepsOnlyWhatTheBoxShows() {
  QFETCH(int, index);
  const InvisibleRow& row = InvisibleRows()[index];
  QtProgram program;
  program.application.SwitchToExtended();
  Cool& cool = program.application.Extended();
  Choose(program.extended, "Combo3", 14);
  Choose(program.extended, "Combo4", 8);
  QApplication::clipboard()->setText(row.text);
  Click(program.extended, "Command26");
  QCOMPARE(QtToolkit::FromUtf8(cool.Text3.Text()), row.shown);
  QCOMPARE(Find<QLineEdit>(program.extended, "Text3")->text(), row.shown);
  Click(program.extended, "Command1");
  QCOMPARE(QtToolkit::FromUtf8(cool.Text4.Text()), row.decimal);
  QVERIFY(program.desktop.Messages().empty());
}

// The whole text of Text1 selected and pasted over, base 16, then converted to base 10.
void ShownTextTest::aPasteKeepsOnlyWhatTheBoxShows() {
  QFETCH(int, index);
  const InvisibleRow& row = InvisibleRows()[index];
  QtProgram program;
  Radixel& simple = program.application.Simple();
  Choose(program.simple, "Combo1", 14);
  auto* edit = Find<QLineEdit>(program.simple, "Text1");
  edit->selectAll();
  QApplication::clipboard()->setText(row.text);
  PasteFromTheMenu(edit);
  QCOMPARE(QtToolkit::FromUtf8(simple.Text1.Text()), row.shown);
  QCOMPARE(edit->text(), row.shown);
  Choose(program.simple, "Combo2", 8);
  Click(program.simple, "Command1");
  QCOMPARE(QtToolkit::FromUtf8(simple.Text2.Text()), row.decimal);
  QVERIFY(program.desktop.Messages().empty());
}

// Text1 holds "1"; the acute dead key then the letter E or A, in base 16 and in base 2.
void ShownTextTest::aDeadKeyAndALetterActAsTheLetterKey() {
  struct Case {
    const char* name;
    int base;
    Qt::Key letter;
    const char* typed;
    const char* composed;
    const char* after;
  };
  const Case cases[] = {
      {"E accepted in base 16", 16, Qt::Key_E, "e", "é", "1E"},
      {"A accepted in base 16", 16, Qt::Key_A, "a", "á", "1A"},
      {"E refused in base 2", 2, Qt::Key_E, "e", "é", "1"},
  };
  for (const Case& typing : cases) {
    QtProgram program;
    Radixel& simple = program.application.Simple();
    Choose(program.simple, "Combo1", typing.base - 2);
    auto* edit = Find<QLineEdit>(program.simple, "Text1");
    QTest::keyClick(edit, Qt::Key_1);
    TypeDeadKeyAndLetter(edit, typing.letter, QString::fromUtf8(typing.typed),
                         QString::fromUtf8(typing.composed));
    QVERIFY2(simple.Text1.Text() == typing.after, typing.name);
    QVERIFY2(edit->text() == QString::fromLatin1(typing.after), typing.name);
  }
  // What an input method commits even so does not reach the box.
  QtProgram program;
  Choose(program.simple, "Combo1", 14);
  auto* edit = Find<QLineEdit>(program.simple, "Text1");
  QTest::keyClick(edit, Qt::Key_1);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("éñü"));
  QApplication::sendEvent(edit, &commit);
  QCOMPARE(QtToolkit::FromUtf8(program.application.Simple().Text1.Text()), QStringLiteral("1"));
  QCOMPARE(edit->text(), QStringLiteral("1"));
}

QTEST_MAIN(ShownTextTest)
#include "shown_text_test.moc"
