// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's or a voice tool's edit of a text box acts as the same text pasted at that
// place: refused by a disabled box, the equation line, under an open message box, in a window
// that does not show and past the limit of a number box (told as a paste is told), otherwise
// taken as the user's edit, also by a number box that the last key locked. Afterwards the widget,
// its accessible text and the program agree, and the next command computes with that text. A press
// is judged when it is made, not when Qt carries it out.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "qt/wrapped_text_view.h"

#include "qt/qstring_conversion.h"
#include "tests/support/qt_program.h"

namespace {

// The recording desktop that, while its next message box is open, runs one action of the user,
// as a screen reader reaches a window while the box waits.
class UnderBoxDesktop : public RecordingDesktop {
 public:
  void WhileNextBoxIsOpen(std::function<void()> action) { whileOpen_ = std::move(action); }

 protected:
  void ShowMessageBox(const Toolkit::Message& message) override {
    RecordingDesktop::ShowMessageBox(message);
    if (const std::function<void()> action = std::exchange(whileOpen_, nullptr)) action();
  }

 private:
  std::function<void()> whileOpen_;
};

using Program = ProgramOn<UnderBoxDesktop>;

enum class Edit { SetContents, Insert, Delete, Replace, Cut };
// Open: the box takes the user's text; Locked: the last key locked it; Disabled: a result box;
// UnderBox: a refused base choice's message is open; Full: the box holds all it can; Hidden: its
// window does not show.
enum class State { Open, Locked, Disabled, UnderBox, Full, Hidden };
enum class Box { Text1, Text2, Text3, Text4, Text5, CoolText3, CoolText4, Ans };

struct Row {
  const char* name;
  Box box;
  State state;
  Edit edit;
  int from;
  int to;
  QString text;
  // The box's text afterwards, in the widget, its accessible text and the program.
  QString kept;
  // The running or converted result of the next command, for an edit that was taken.
  QString computed = {};
  bool toldTooLong = false;
  // Where the caret stands after an edit that was taken, in characters; -1 where it does not
  // matter.
  int caret = -1;
};

const QString kFull(65536, QLatin1Char('F'));

// Base 16 is chosen for every number box, which holds "FF" ("F" in the extended window); the
// results are written in base 10.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows{
      {"set contents of an open box", Box::Text1, State::Open, Edit::SetContents, 0, 0, "12", "12",
       "18"},
      {"insert into an open box", Box::Text1, State::Open, Edit::Insert, 1, 1, "0", "F0F", "3855"},
      {"delete in an open box", Box::Text1, State::Open, Edit::Delete, 0, 1, "", "F", "15"},
      {"replace in an open box", Box::Text1, State::Open, Edit::Replace, 1, 2, "A", "FA", "250"},
      // A screen reader may name a range end first.
      {"replace a range given end first", Box::Text1, State::Open, Edit::Replace, 2, 1, "A", "FA",
       "250", false, 2},
      {"delete a range given end first", Box::Text1, State::Open, Edit::Delete, 1, 0, "", "F", "15",
       false, 0},
      // A letter of two bytes and an emoji of four, which Qt counts as two characters of its own.
      {"insert characters of several bytes",
       Box::Text1,
       State::Open,
       Edit::Insert,
       1,
       1,
       QStringLiteral("Ж\U0001F600"),
       QStringLiteral("FЖ\U0001F600F"),
       {},
       false,
       3},
      {"cut in an open box", Box::Text1, State::Open, Edit::Cut, 0, 1, "", "F", "15"},
      {"set contents with invisible characters", Box::Text1, State::Open, Edit::SetContents, 0, 0,
       QStringLiteral("1\u200B2\n"), "12", "18"},
      {"insert into number A", Box::Text3, State::Open, Edit::Insert, 2, 2, "1", "FF1", "4081"},
      {"set contents of the extended window's open box", Box::CoolText3, State::Open,
       Edit::SetContents, 0, 0, "12", "12", "18"},
      // A lock holds the key that set it and no edit after it.
      {"set contents of a locked box", Box::Text1, State::Locked, Edit::SetContents, 0, 0, "12",
       "12", "18"},
      {"insert into a locked box", Box::Text1, State::Locked, Edit::Insert, 0, 0, "1", "1FF",
       "511"},
      {"delete in locked number B", Box::Text5, State::Locked, Edit::Delete, 0, 2, "", ""},
      {"insert into the extended window's box, locked at start", Box::CoolText3, State::Locked,
       Edit::Insert, 0, 0, "1", "10", "16"},
      {"set contents of the conversion result", Box::Text2, State::Disabled, Edit::SetContents, 0,
       0, "999", "255"},
      {"insert into the arithmetic result", Box::Text4, State::Disabled, Edit::Insert, 0, 0, "9",
       "255"},
      {"set contents of the running result", Box::CoolText4, State::Disabled, Edit::SetContents, 0,
       0, "999", "15"},
      {"set contents of the equation line", Box::Ans, State::Locked, Edit::SetContents, 0, 0,
       "2+2=5", "F[16]+"},
      {"insert into the equation line", Box::Ans, State::Locked, Edit::Insert, 0, 0, "3", "F[16]+"},
      {"set contents under an open message box", Box::Text1, State::UnderBox, Edit::SetContents, 0,
       0, "12", "FF"},
      {"insert under an open message box", Box::Text1, State::UnderBox, Edit::Insert, 0, 0, "999",
       "FF"},
      {"delete under an open message box", Box::CoolText3, State::UnderBox, Edit::Delete, 0, 1, "",
       "F"},
      {"set contents past the limit",
       Box::Text1,
       State::Open,
       Edit::SetContents,
       0,
       0,
       QString(65537, QLatin1Char('1')),
       "FF",
       {},
       true},
      {"insert into a full box", Box::Text1, State::Full, Edit::Insert, 0, 0, "1", kFull, {}, true},
      {"replace in a full box, as long as before", Box::Text1, State::Full, Edit::Replace, 0, 1,
       "1", "1" + kFull.mid(1)},
      {"set contents in the hidden window", Box::CoolText3, State::Hidden, Edit::SetContents, 0, 0,
       "12", "F"},
  };
  return rows;
}

const QtToolkit::QtForm& FormOf(const Program& program, Box box) {
  const bool extended = box == Box::CoolText3 || box == Box::CoolText4 || box == Box::Ans;
  return extended ? program.extended : program.simple;
}

const char* NameOf(Box box) {
  switch (box) {
    case Box::Text1:
      return "Text1";
    case Box::Text2:
      return "Text2";
    case Box::Text3:
    case Box::CoolText3:
      return "Text3";
    case Box::Text4:
    case Box::CoolText4:
      return "Text4";
    case Box::Text5:
      return "Text5";
    case Box::Ans:
      return "Ans";
  }
  return "";
}

Toolkit::TextBox& LogicOf(Program& program, Box box) {
  Radixel& simple = program.application.Simple();
  Cool& cool = program.application.Extended();
  switch (box) {
    case Box::Text1:
      return simple.Text1;
    case Box::Text2:
      return simple.Text2;
    case Box::Text3:
      return simple.Text3;
    case Box::Text4:
      return simple.Text4;
    case Box::Text5:
      return simple.Text5;
    case Box::CoolText3:
      return cool.Text3;
    case Box::CoolText4:
      return cool.Text4;
    case Box::Ans:
      return cool.Ans;
  }
  return simple.Text1;
}

QString ShownText(QWidget* widget) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
  return qobject_cast<QtToolkit::WrappedTextView*>(widget)->Text();
}

// The edit as a screen reader's bridge sends it; a cut is the copy of the range, then its delete.
void EditThroughAccessibility(QWidget* widget, const Row& row) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(accessible != nullptr);
  QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
  // A disabled box offers no edit; setting its value is refused all the same.
  QCOMPARE(editable != nullptr, widget->isEnabled());
  if (editable == nullptr && row.edit != Edit::SetContents) return;
  switch (row.edit) {
    case Edit::SetContents:
      accessible->setText(QAccessible::Value, row.text);
      break;
    case Edit::Insert:
      editable->insertText(row.from, row.text);
      break;
    case Edit::Delete:
      editable->deleteText(row.from, row.to);
      break;
    case Edit::Replace:
      editable->replaceText(row.from, row.to, row.text);
      break;
    case Edit::Cut:
      QGuiApplication::clipboard()->setText(accessible->textInterface()->text(row.from, row.to));
      editable->deleteText(row.from, row.to);
      break;
  }
}

// The window shows, with base 16 for its number boxes and base 10 for its results, and the
// row's box in the row's state; the edit is made under the message box of a refused base choice
// for UnderBox.
QWidget* Prepare(Program& program, const Row& row, const std::function<void()>& edit) {
  Radixel& simple = program.application.Simple();
  const bool extended = &FormOf(program, row.box) == &program.extended;
  if (extended) {
    program.application.SwitchToExtended();
    Choose(program.extended, "Combo3", 14);
    Choose(program.extended, "Combo4", 8);
    // The box starts locked; the key F unlocks it.
    if (row.box != Box::CoolText3 || row.state != State::Locked) {
      Type(program.extended, "Text3", QStringLiteral("F"));
    }
    if (row.box == Box::Ans || row.box == Box::CoolText4) Click(program.extended, "Command4");
    if (row.state == State::Hidden) program.application.SwitchToSimple();
  } else {
    const char* list = row.box == Box::Text3   ? "Combo3"
                       : row.box == Box::Text5 ? "Combo5"
                                               : "Combo1";
    const char* number = row.box == Box::Text3   ? "Text3"
                         : row.box == Box::Text5 ? "Text5"
                                                 : "Text1";
    Choose(program.simple, list, 14);
    Type(program.simple, number, QStringLiteral("FF"));
    if (row.state == State::Locked) Type(program.simple, number, QStringLiteral("G"));
    if (row.box == Box::Text2) {
      Choose(program.simple, "Combo2", 8);
      Click(program.simple, "Command1");
    }
    if (row.box == Box::Text4) {
      Choose(program.simple, "Combo3", 14);
      Type(program.simple, "Text3", QStringLiteral("FF"));
      Choose(program.simple, "Combo5", 14);
      Choose(program.simple, "Combo4", 8);
      Click(program.simple, "Command4");
    }
    if (row.state == State::Full) simple.Text1.SetText(kFull.toStdString());
  }
  QWidget* widget = Find<QWidget>(FormOf(program, row.box), NameOf(row.box));
  if (row.state == State::UnderBox) {
    program.desktop.WhileNextBoxIsOpen(edit);
    Choose(FormOf(program, row.box), extended ? "Combo3" : "Combo1", 0);
  } else {
    edit();
  }
  return widget;
}

// The next command: the conversion, "+" with B = 0, or "=" of the extended window.
QString Computed(Program& program, Box box) {
  Radixel& simple = program.application.Simple();
  switch (box) {
    case Box::Text1:
      Choose(program.simple, "Combo2", 8);
      Click(program.simple, "Command1");
      return QString::fromStdString(simple.Text2.Text());
    case Box::Text3:
      Choose(program.simple, "Combo5", 14);
      Choose(program.simple, "Combo4", 8);
      Click(program.simple, "Command4");
      return QString::fromStdString(simple.Text4.Text());
    case Box::CoolText3:
      Click(program.extended, "Command1");
      return QString::fromStdString(program.application.Extended().Text4.Text());
    default:
      return {};
  }
}

const ShownMessage kTooLong{"Число выходит за пределы допустимого диапазона!", "Ошибка", 48};

}  // namespace

class ScreenReaderEditsTest : public QObject {
  Q_OBJECT

 private slots:
  void anEditActsAsAPasteAtItsPlace_data();
  void anEditActsAsAPasteAtItsPlace();
  void aQuickSecondEditWaitsNotUnderTheFirstsMessage();
  void aPressInTheHiddenWindowDoesNothing();
  void aPressUnderABoxThatClosesSoonDoesNothing_data();
  void aPressUnderABoxThatClosesSoonDoesNothing();
};

void ScreenReaderEditsTest::anEditActsAsAPasteAtItsPlace_data() {
  QTest::addColumn<int>("index");
  for (std::size_t index = 0; index < Rows().size(); ++index) {
    QTest::newRow(Rows()[index].name) << static_cast<int>(index);
  }
}

void ScreenReaderEditsTest::anEditActsAsAPasteAtItsPlace() {
  QFETCH(int, index);
  const Row& row = Rows()[static_cast<std::size_t>(index)];
  Program program;
  QWidget* widget = nullptr;
  std::size_t messagesBefore = 0;
  widget = Prepare(program, row, [&] {
    messagesBefore = program.desktop.Messages().size();
    EditThroughAccessibility(Find<QWidget>(FormOf(program, row.box), NameOf(row.box)), row);
  });
  QVERIFY(widget != nullptr);
  // The equation line shows its latest text once back in the event loop.
  QCoreApplication::processEvents();

  const QString logic = QtToolkit::FromUtf8(LogicOf(program, row.box).Text());
  QCOMPARE(logic, row.kept);
  QCOMPARE(ShownText(widget), logic);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QCOMPARE(accessible->text(QAccessible::Value), logic);
  QAccessibleTextInterface* text = accessible->textInterface();
  QCOMPARE(text->text(0, text->characterCount()), logic);

  const std::vector<ShownMessage>& shown = program.desktop.Messages();
  const std::vector<ShownMessage> told(shown.begin() + static_cast<std::ptrdiff_t>(messagesBefore),
                                       shown.end());
  QCOMPARE(told,
           row.toldTooLong ? std::vector<ShownMessage>{kTooLong} : std::vector<ShownMessage>{});
  if (row.caret >= 0) {
    QCOMPARE(LogicOf(program, row.box).SelStart(), static_cast<std::size_t>(row.caret));
    // The widget counts a character beyond the Basic Multilingual Plane twice.
    int position = 0;
    for (int character = 0; character < row.caret; ++character) {
      position += logic.at(position).isHighSurrogate() ? 2 : 1;
    }
    QCOMPARE(qobject_cast<QLineEdit*>(widget)->cursorPosition(), position);
  }
  if (!row.computed.isEmpty()) QCOMPARE(Computed(program, row.box), row.computed);
}

// Two edits sent before the program has answered either, base 16 chosen for "FF": the first,
// past the limit, opens its message box, and the second, which came while none was open, is
// refused under it all the same.
void ScreenReaderEditsTest::aQuickSecondEditWaitsNotUnderTheFirstsMessage() {
  ModalQtProgram program;
  Radixel& simple = program.application.Simple();
  Choose(program.simple, "Combo1", 14);
  Type(program.simple, "Text1", QStringLiteral("FF"));
  auto* edit = Find<QLineEdit>(program.simple, "Text1");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
  QVERIFY(accessible != nullptr);
  const std::optional<ReadBox> read = ReadMessageBox([&] {
    accessible->setText(QAccessible::Value, QString(65537, QLatin1Char('1')));
    accessible->setText(QAccessible::Value, QStringLiteral("12"));
    QCoreApplication::processEvents();
  });
  QVERIFY(read.has_value());
  QCOMPARE(read->prompt, QString::fromStdString(kTooLong.prompt));
  QCOMPARE(QtToolkit::FromUtf8(simple.Text1.Text()), QStringLiteral("FF"));
  QCOMPARE(edit->text(), QStringLiteral("FF"));
}

namespace {

// Longer than Qt's animation of a press.
constexpr int kPressCarriedOut = 300;

}  // namespace

// Bases 10 and 10, "5" "+" in the extended window, then back to the simple one: a press on "+"
// of the hidden window does not reach it.
void ScreenReaderEditsTest::aPressInTheHiddenWindowDoesNothing() {
  Program program;
  program.application.SwitchToExtended();
  Cool& cool = program.application.Extended();
  Choose(program.extended, "Combo3", 8);
  Choose(program.extended, "Combo4", 8);
  Type(program.extended, "Text3", QStringLiteral("5"));
  Click(program.extended, "Command4");
  Type(program.extended, "Text3", QStringLiteral("4"));
  program.application.SwitchToSimple();

  PressThroughAccessibility(Find<QPushButton>(program.extended, "Command4"));
  QTest::qWait(kPressCarriedOut);
  QCOMPARE(QtToolkit::FromUtf8(cool.Ans.Text()), QStringLiteral("5[10]+"));
  QCOMPARE(QtToolkit::FromUtf8(cool.Text4.Text()), QStringLiteral("5"));
}

void ScreenReaderEditsTest::aPressUnderABoxThatClosesSoonDoesNothing_data() {
  QTest::addColumn<int>("closesAfter");
  QTest::newRow("the box closes at once") << 0;
  QTest::newRow("the box closes 50 ms later") << 50;
  QTest::newRow("the box closes 90 ms later") << 90;
}

// "5" typed into Text1 with no base chosen asks for a base; "Очистить" pressed under that box
// would set Text1 to "0".
void ScreenReaderEditsTest::aPressUnderABoxThatClosesSoonDoesNothing() {
  QFETCH(int, closesAfter);
  ModalQtProgram program;
  Radixel& simple = program.application.Simple();
  Choose(program.simple, "Combo1", 8);
  Type(program.simple, "Text1", QStringLiteral("5"));
  auto* clear = Find<QPushButton>(program.simple, "Command3");
  bool pressed = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || pressed) return;
    pressed = true;
    PressThroughAccessibility(clear);
    QTimer::singleShot(closesAfter, box, [box] { box->button(QMessageBox::Ok)->click(); });
  });
  poll.start();
  // "Перевести" with no target base asks for one.
  Click(program.simple, "Command1");
  poll.stop();
  QVERIFY(pressed);
  QTest::qWait(kPressCarriedOut);
  QCOMPARE(QtToolkit::FromUtf8(simple.Text1.Text()), QStringLiteral("5"));
}

QTEST_MAIN(ScreenReaderEditsTest)
#include "screen_reader_edits_test.moc"
