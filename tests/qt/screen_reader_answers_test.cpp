// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader is answered at once and never told a false state. An edit that a full number
// box refuses returns to the screen reader before its message opens, and the box keeps its text.
// The items of a list, as a screen reader reads them, mark the list's choice: an item it selects
// or toggles is chosen as the user chooses it (the list's handler runs, and tells a refused base),
// or nothing changes; under an open message box nothing changes, and the list does not open.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "tests/support/qt_program.h"

namespace {

const QString kFull(65536, QLatin1Char('F'));
const QString kTooLong = QStringLiteral("Число выходит за пределы допустимого диапазона!");
const QString kWrongBase = QStringLiteral("Выбрана некорректная система счисления!");

// Runs `call`, as the accessibility bridge runs a screen reader's call, and tells whether the
// call returned without running the event loop, that is, without waiting in a message box.
bool AnsweredAtOnce(const std::function<void()>& call) {
  bool inCall = true;
  bool loopRanInCall = false;
  QTimer watch;
  watch.setSingleShot(true);
  QObject::connect(&watch, &QTimer::timeout, [&] { loopRanInCall = inCall; });
  watch.start(0);
  call();
  inCall = false;
  return !loopRanInCall;
}

// Runs `action` while the message box that `show` opens is open, then closes the box.
void UnderAnOpenBox(const std::function<void()>& show, const std::function<void()>& action) {
  bool done = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || done) return;
    done = true;
    action();
    box->button(QMessageBox::Ok)->click();
  });
  poll.start();
  show();
  QVERIFY(done);
}

enum class Route { Toggle, SelectRow, Press, ShowMenu };
enum class Window { Simple, Extended };

// A screen reader's action on the list's items, or on the list.
void Act(QComboBox* list, Route route, int item) {
  QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(list);
  QAccessibleInterface* items = QAccessible::queryAccessibleInterface(list->view());
  QVERIFY(combo != nullptr && items != nullptr && items->tableInterface() != nullptr);
  switch (route) {
    case Route::Toggle: {
      QAccessibleInterface* cell = items->tableInterface()->cellAt(item, 0);
      QVERIFY(cell != nullptr && cell->actionInterface() != nullptr);
      cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      break;
    }
    case Route::SelectRow:
      items->tableInterface()->selectRow(item);
      break;
    case Route::Press:
      combo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      break;
    case Route::ShowMenu:
      combo->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
      break;
  }
}

// The items a screen reader reads as marked.
std::vector<int> Marked(QComboBox* list) {
  QAccessibleInterface* items = QAccessible::queryAccessibleInterface(list->view());
  std::vector<int> marked;
  for (int row = 0; row < list->count(); ++row) {
    if (items->tableInterface()->cellAt(row, 0)->state().selected) marked.push_back(row);
  }
  return marked;
}

struct ListRow {
  const char* name;
  Window window;
  const char* list;
  // The base chosen before, by the user (-1: none), and "FF" typed into the list's box.
  int chosenBefore;
  bool typedFF;
  Route route;
  int item;
  int chosenAfter;
  QString told;
};

// Each list's box: the number box of a source base list, nullptr for a result base list.
const char* BoxOf(const ListRow& row) {
  const QString list = QString::fromLatin1(row.list);
  if (row.window == Window::Extended) return list == QLatin1String("Combo3") ? "Text3" : nullptr;
  if (list == QLatin1String("Combo1")) return "Text1";
  if (list == QLatin1String("Combo3")) return "Text3";
  if (list == QLatin1String("Combo5")) return "Text5";
  return nullptr;
}

Toolkit::ComboBox& LogicOf(ModalQtProgram& program, const ListRow& row) {
  Radixel& simple = program.application.Simple();
  Cool& cool = program.application.Extended();
  const QString list = QString::fromLatin1(row.list);
  if (row.window == Window::Extended)
    return list == QLatin1String("Combo3") ? cool.Combo3 : cool.Combo4;
  if (list == QLatin1String("Combo1")) return simple.Combo1;
  if (list == QLatin1String("Combo2")) return simple.Combo2;
  if (list == QLatin1String("Combo3")) return simple.Combo3;
  if (list == QLatin1String("Combo4")) return simple.Combo4;
  return simple.Combo5;
}

}  // namespace

Q_DECLARE_METATYPE(ListRow)

class ScreenReaderAnswersTest : public QObject {
  Q_OBJECT

 private slots:
  void aRefusedEditIsAnsweredBeforeItsMessage_data();
  void aRefusedEditIsAnsweredBeforeItsMessage();
  void anItemAskedForIsTheUsersChoiceOrNothing_data();
  void anItemAskedForIsTheUsersChoiceOrNothing();
  void underAnOpenBoxAListNeitherChangesNorOpens_data();
  void underAnOpenBoxAListNeitherChangesNorOpens();
  void itemsClosedWithoutAChoiceMarkTheChoice();
  void aMarkInTheOpenItemsIsWhatReturnChooses_data();
  void aMarkInTheOpenItemsIsWhatReturnChooses();
  void aBoxThatTakesNoEditIsReadOnly_data();
  void aBoxThatTakesNoEditIsReadOnly();
};

void ScreenReaderAnswersTest::aRefusedEditIsAnsweredBeforeItsMessage_data() {
  QTest::addColumn<bool>("setsContents");
  QTest::newRow("insert into a full box") << false;
  QTest::newRow("set contents past the limit") << true;
}

// Base 16 in the conversion; the number box holds all it can, or "FF".
void ScreenReaderAnswersTest::aRefusedEditIsAnsweredBeforeItsMessage() {
  QFETCH(bool, setsContents);
  ModalQtProgram program;
  Radixel& simple = program.application.Simple();
  Choose(program.simple, "Combo1", 14);
  Type(program.simple, "Text1", QStringLiteral("FF"));
  if (!setsContents) simple.Text1.SetText(kFull.toStdString());
  const QString before = QString::fromStdString(simple.Text1.Text());
  auto* box = Find<QLineEdit>(program.simple, "Text1");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  QVERIFY(accessible != nullptr && accessible->editableTextInterface() != nullptr);

  bool answered = false;
  const std::optional<ReadBox> told = ReadMessageBox([&] {
    answered = AnsweredAtOnce([&] {
      if (setsContents) {
        accessible->setText(QAccessible::Value, QString(65537, QLatin1Char('1')));
      } else {
        accessible->editableTextInterface()->insertText(0, QStringLiteral("1"));
      }
    });
    // The message opens once the call has returned, and waits in the event loop.
    QCoreApplication::processEvents();
  });
  QVERIFY(answered);
  QVERIFY(told.has_value());
  QCOMPARE(told->prompt, kTooLong);
  QCOMPARE(QString::fromStdString(simple.Text1.Text()), before);
  QCOMPARE(box->text(), before);
}

void ScreenReaderAnswersTest::anItemAskedForIsTheUsersChoiceOrNothing_data() {
  QTest::addColumn<ListRow>("row");
  const std::vector<ListRow> rows{
      {"conversion source, toggled", Window::Simple, "Combo1", -1, false, Route::Toggle, 8, 8, {}},
      {"conversion source, a base that FF does not fit", Window::Simple, "Combo1", 14, true,
       Route::Toggle, 0, 14, kWrongBase},
      {"conversion target, selected",
       Window::Simple,
       "Combo2",
       3,
       false,
       Route::SelectRow,
       8,
       8,
       {}},
      {"number A's base, selected",
       Window::Simple,
       "Combo3",
       14,
       false,
       Route::SelectRow,
       13,
       13,
       {}},
      {"number B's base, a base that FF does not fit", Window::Simple, "Combo5", 14, true,
       Route::SelectRow, 8, 14, kWrongBase},
      {"arithmetic result, toggled", Window::Simple, "Combo4", -1, false, Route::Toggle, 0, 0, {}},
      {"the chosen item toggled", Window::Simple, "Combo1", 8, false, Route::Toggle, 8, 8, {}},
      {"input base, toggled", Window::Extended, "Combo3", 14, false, Route::Toggle, 0, 0, {}},
      {"input base, a base that FF does not fit", Window::Extended, "Combo3", 14, true,
       Route::Toggle, 8, 14, kWrongBase},
      {"result base, selected", Window::Extended, "Combo4", 8, false, Route::SelectRow, 14, 14, {}},
  };
  for (const ListRow& row : rows) QTest::newRow(row.name) << row;
}

// What the screen reader reads afterwards, the list and the logic agree; a choice's handler ran:
// a refused base is told and set back, an accepted input base enables its keypad.
void ScreenReaderAnswersTest::anItemAskedForIsTheUsersChoiceOrNothing() {
  QFETCH(ListRow, row);
  ModalQtProgram program;
  if (row.window == Window::Extended) program.application.SwitchToExtended();
  const QtToolkit::QtForm& form =
      row.window == Window::Extended ? program.extended : program.simple;
  if (row.chosenBefore >= 0) Choose(form, row.list, row.chosenBefore);
  if (row.typedFF) Type(form, BoxOf(row), QStringLiteral("FF"));
  auto* list = Find<QComboBox>(form, row.list);
  QVERIFY(list != nullptr);

  bool answered = false;
  const std::optional<ReadBox> told = ReadMessageBox(
      [&] {
        answered = AnsweredAtOnce([&] { Act(list, row.route, row.item); });
        QCoreApplication::processEvents();
      },
      std::chrono::milliseconds(500));
  QVERIFY(answered);
  QCOMPARE(told.has_value() ? told->prompt : QString(), row.told);
  QCOMPARE(LogicOf(program, row).ListIndex(), row.chosenAfter);
  QCOMPARE(list->currentIndex(), row.chosenAfter);
  QCOMPARE(Marked(list), std::vector<int>{row.chosenAfter});
  if (row.window == Window::Extended && QString::fromLatin1(row.list) == QLatin1String("Combo3")) {
    // "2" is a digit of every base but 2.
    QCOMPARE(Find<QPushButton>(form, "Command10")->isEnabled(), row.chosenAfter != 0);
  }
}

void ScreenReaderAnswersTest::underAnOpenBoxAListNeitherChangesNorOpens_data() {
  QTest::addColumn<int>("window");
  QTest::addColumn<QString>("list");
  QTest::addColumn<int>("route");
  for (const Route route : {Route::Toggle, Route::SelectRow, Route::Press, Route::ShowMenu}) {
    const char* how = route == Route::Toggle      ? "toggle"
                      : route == Route::SelectRow ? "select"
                      : route == Route::Press     ? "press"
                                                  : "show menu";
    for (const char* list : {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"}) {
      QTest::addRow("simple %s, %s", list, how)
          << static_cast<int>(Window::Simple) << QString::fromLatin1(list)
          << static_cast<int>(route);
    }
    for (const char* list : {"Combo3", "Combo4"}) {
      QTest::addRow("extended %s, %s", list, how)
          << static_cast<int>(Window::Extended) << QString::fromLatin1(list)
          << static_cast<int>(route);
    }
  }
}

// A key typed into a number box before any base is chosen asks for one; the screen reader acts
// on a list of that window while the box is open.
void ScreenReaderAnswersTest::underAnOpenBoxAListNeitherChangesNorOpens() {
  QFETCH(int, window);
  QFETCH(QString, list);
  QFETCH(int, route);
  ModalQtProgram program;
  const bool extended = static_cast<Window>(window) == Window::Extended;
  if (extended) program.application.SwitchToExtended();
  const QtToolkit::QtForm& form = extended ? program.extended : program.simple;
  const QByteArray name = list.toLatin1();
  auto* combo = Find<QComboBox>(form, name.constData());
  QVERIFY(combo != nullptr);

  std::vector<int> markedUnderBox;
  bool openedUnderBox = false;
  UnderAnOpenBox([&] { Type(form, extended ? "Text3" : "Text1", QStringLiteral("5")); },
                 [&] {
                   Act(combo, static_cast<Route>(route), 8);
                   markedUnderBox = Marked(combo);
                   openedUnderBox = combo->view()->isVisible();
                 });
  QCoreApplication::processEvents();
  QVERIFY(!openedUnderBox);
  QCOMPARE(markedUnderBox, std::vector<int>{});
  QCOMPARE(Marked(combo), std::vector<int>{});
  QCOMPARE(combo->currentIndex(), -1);
  const ListRow row{"", static_cast<Window>(window), name.constData(), -1, false, {}, 0, 0, {}};
  QCOMPARE(LogicOf(program, row).ListIndex(), -1);
}

// The user opens the conversion's source base list, with base 8 chosen, moves down to another
// item and closes the list with Escape.
void ScreenReaderAnswersTest::itemsClosedWithoutAChoiceMarkTheChoice() {
  QtProgram program;
  Choose(program.simple, "Combo1", 6);
  auto* list = Find<QComboBox>(program.simple, "Combo1");
  QTest::mouseClick(list, Qt::LeftButton);
  QVERIFY(list->view()->isVisible());
  QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Down);
  QCOMPARE(Marked(list), std::vector<int>{8});
  QTest::keyClick(list->view(), Qt::Key_Escape);
  QTRY_VERIFY(!list->view()->isVisible());
  QTRY_COMPARE(Marked(list), std::vector<int>{6});
  QCOMPARE(program.application.Simple().Combo1.ListIndex(), 6);
}

void ScreenReaderAnswersTest::aMarkInTheOpenItemsIsWhatReturnChooses_data() {
  QTest::addColumn<Route>("route");
  QTest::addColumn<int>("item");
  QTest::addColumn<int>("chosen");
  QTest::newRow("16 toggled") << Route::Toggle << 14 << 14;
  QTest::newRow("16 selected through the items") << Route::SelectRow << 14 << 14;
  QTest::newRow("2 toggled") << Route::Toggle << 0 << 0;
  // The toggle would unmark the item the user stands on: it stays marked.
  QTest::newRow("the item stood on toggled") << Route::Toggle << 9 << 9;
}

// The user opens the conversion's source base list, with base 10 chosen, and moves down to 11;
// a screen reader then marks an item, and the user presses Return.
void ScreenReaderAnswersTest::aMarkInTheOpenItemsIsWhatReturnChooses() {
  QFETCH(Route, route);
  QFETCH(int, item);
  QFETCH(int, chosen);
  QtProgram program;
  Choose(program.simple, "Combo1", 8);
  auto* list = Find<QComboBox>(program.simple, "Combo1");
  QTest::mouseClick(list, Qt::LeftButton);
  QVERIFY(list->view()->isVisible());
  QTest::keyClick(list->view(), Qt::Key_Down);
  QCOMPARE(list->view()->currentIndex().row(), 9);

  Act(list, route, item);

  QCOMPARE(Marked(list), std::vector<int>{chosen});
  QCOMPARE(list->view()->currentIndex().row(), chosen);
  QTest::keyClick(list->view(), Qt::Key_Return);
  QTRY_VERIFY(!list->view()->isVisible());
  QCOMPARE(program.application.Simple().Combo1.ListIndex(), chosen);
  QCOMPARE(list->currentIndex(), chosen);
  QTRY_COMPARE(Marked(list), std::vector<int>{chosen});
}

void ScreenReaderAnswersTest::aBoxThatTakesNoEditIsReadOnly_data() {
  QTest::addColumn<bool>("extended");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("takesEdits");
  QTest::addColumn<bool>("offersEdits");
  QTest::newRow("an open number box") << false << "Text1"
                                      << "1" << true << true;
  QTest::newRow("a number box locked by a refused key") << false << "Text1"
                                                        << "G" << true << true;
  QTest::newRow("the conversion result") << false << "Text2"
                                         << "" << false << false;
  QTest::newRow("the arithmetic result") << false << "Text4"
                                         << "" << false << false;
  QTest::newRow("the input box, locked at start") << true << "Text3"
                                                  << "" << true << true;
  QTest::newRow("the running result") << true << "Text4"
                                      << "" << false << false;
  QTest::newRow("the equation line") << true << "Ans"
                                     << "" << false << true;
}

// Base 16 for the conversion's number, which the key typed last makes open or locked.
void ScreenReaderAnswersTest::aBoxThatTakesNoEditIsReadOnly() {
  QFETCH(bool, extended);
  QFETCH(QString, box);
  QFETCH(QString, typed);
  QFETCH(bool, takesEdits);
  QFETCH(bool, offersEdits);
  QtProgram program;
  if (extended) program.application.SwitchToExtended();
  const QtToolkit::QtForm& form = extended ? program.extended : program.simple;
  if (!typed.isEmpty()) {
    Choose(form, "Combo1", 14);
    Type(form, "Text1", typed);
  }
  const QByteArray name = box.toLatin1();
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(Find<QWidget>(form, name.constData()));
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->state().editable, takesEdits);
  QCOMPARE(accessible->state().readOnly, !takesEdits);
  QCOMPARE(accessible->editableTextInterface() != nullptr, offersEdits);
}

QTEST_MAIN(ScreenReaderAnswersTest)
#include "screen_reader_answers_test.moc"
