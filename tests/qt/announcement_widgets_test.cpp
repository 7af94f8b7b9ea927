// SPDX-License-Identifier: GPL-3.0-or-later
// What the real widgets announce to screen readers: a result written by a command raises Qt's
// announcement event from the window where the command ran (before Qt 6.8, the showing of a
// notification in it), saying the result box's name as a screen reader knows it and the text the
// box shows; a refused command raises none, and nothing is added to what the windows show.

#include <QAccessible>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <functional>
#include <tuple>
#include <utility>

#include "tests/support/qt_program.h"

namespace {

constexpr int kBase2 = 0;
constexpr int kBase10 = 8;
const QString kSimple = QStringLiteral("Обычный калькулятор");
const QString kExtended = QStringLiteral("Расширенный калькулятор");

using Step = std::function<void(QtProgram&)>;

// The user works in the window: it is the active one, as the desktop makes it when it shows.
void Activate(const QtToolkit::QtForm& form) {
  form.Window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form.Window()));
}

// The text a box's widget shows a screen reader now.
QString ShownNow(const QtToolkit::QtForm& form, const char* name) {
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find<QWidget>(form, name));
  if (box == nullptr || box->textInterface() == nullptr) return QStringLiteral("<none>");
  return box->textInterface()->text(0, box->textInterface()->characterCount());
}

// A box as a screen reader reads it: its name, without a closing colon, and the text it shows.
QString AsRead(const QtToolkit::QtForm& form, const char* name) {
  // The equation line shows its text once the command has returned to the event loop.
  QCoreApplication::processEvents();
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find<QWidget>(form, name));
  if (box == nullptr || box->textInterface() == nullptr) return QStringLiteral("<none>");
  QString boxName = box->text(QAccessible::Name);
  if (boxName.endsWith(':')) boxName.chop(1);
  QAccessibleTextInterface* text = box->textInterface();
  return boxName + ": " + text->text(0, text->characterCount());
}

void SetUpConversion(QtProgram& program) {
  Activate(program.simple);
  Choose(program.simple, "Combo1", kBase10);
  Type(program.simple, "Text1", QStringLiteral("5"));
  Choose(program.simple, "Combo2", kBase2);
}

// 7 and 5 in base 10, the result written in base 2.
void SetUpArithmetic(QtProgram& program) {
  Activate(program.simple);
  for (const char* list : {"Combo3", "Combo5"}) Choose(program.simple, list, kBase10);
  Choose(program.simple, "Combo4", kBase2);
  Type(program.simple, "Text3", QStringLiteral("7"));
  Type(program.simple, "Text5", QStringLiteral("5"));
}

// 12 entered in base 10, the result base 2.
void SetUpChain(QtProgram& program) {
  program.application.SwitchToExtended();
  Activate(program.extended);
  Choose(program.extended, "Combo3", kBase10);
  Choose(program.extended, "Combo4", kBase2);
  for (const char* key : {"Command3", "Command10"}) Click(program.extended, key);
}

}  // namespace

Q_DECLARE_METATYPE(Step)

class AnnouncementWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void aResultIsAnnouncedWhereTheCommandRan_data();
  void aResultIsAnnouncedWhereTheCommandRan();
  void aRefusedCommandAnnouncesNothing_data();
  void aRefusedCommandAnnouncesNothing();
  void theAnnouncementAddsNothingToTheWindow();
  void theAnnouncementComesOnceTheWindowShowsTheCommand_data();
  void theAnnouncementComesOnceTheWindowShowsTheCommand();
  void aRefusedTypedKeyIsAnnouncedAndAChordIsNot();
  void theSignLabelIsReadAsItsSign();
};

void AnnouncementWidgetsTest::aResultIsAnnouncedWhereTheCommandRan_data() {
  QTest::addColumn<Step>("setUp");
  QTest::addColumn<Step>("command");
  QTest::addColumn<QString>("window");
  // The boxes as a screen reader reads them once the command has run, and the text of the
  // announcement.
  QTest::addColumn<std::function<QString(QtProgram&)>>("read");
  QTest::addColumn<QString>("text");

  const auto simpleBox = [](const char* name) {
    return std::function<QString(QtProgram&)>(
        [name](QtProgram& program) { return AsRead(program.simple, name); });
  };
  const auto click = [](const char* name, bool extended = false) {
    return Step([name, extended](QtProgram& program) {
      Click(extended ? program.extended : program.simple, name);
    });
  };
  QTest::newRow("Перевести") << Step(SetUpConversion) << click("Command1") << kSimple
                             << simpleBox("Text2")
                             << QStringLiteral("Полученный в результате перевода результат: 101");
  const QString result = QStringLiteral("Результат в заданной системе счисления: ");
  QTest::newRow("+") << Step(SetUpArithmetic) << click("Command4") << kSimple << simpleBox("Text4")
                     << result + "1100";
  QTest::newRow("-") << Step(SetUpArithmetic) << click("Command2") << kSimple << simpleBox("Text4")
                     << result + "10";
  QTest::newRow("*") << Step(SetUpArithmetic) << click("Command6") << kSimple << simpleBox("Text4")
                     << result + "100011";
  QTest::newRow("/") << Step(SetUpArithmetic) << click("Command5") << kSimple << simpleBox("Text4")
                     << result + "1,011001100110";

  const auto running = std::function<QString(QtProgram&)>(
      [](QtProgram& program) { return AsRead(program.extended, "Text4"); });
  QTest::newRow("operator of the chain") << Step(SetUpChain) << click("Command6", true) << kExtended
                                         << running << QStringLiteral("Текущий результат: 1100");
  QTest::newRow("= of the chain")
      << Step(SetUpChain) << click("Command1", true) << kExtended
      << std::function<QString(QtProgram&)>([](QtProgram& program) {
           return AsRead(program.extended, "Text4") + ". " + AsRead(program.extended, "Ans");
         })
      << QStringLiteral("Текущий результат: 1100. Строка уравнения: 12[10]=1100[2]");
}

void AnnouncementWidgetsTest::aResultIsAnnouncedWhereTheCommandRan() {
  QFETCH(Step, setUp);
  QFETCH(Step, command);
  QFETCH(QString, window);
  QFETCH(std::function<QString(QtProgram&)>, read);
  QFETCH(QString, text);
  QtProgram program;
  setUp(program);
  // The keypad keys of the set-up tell the input box, once the event loop has run.
  QCoreApplication::processEvents();
  const std::size_t before = program.desktop.Announcements().size();

  command(program);

  QTRY_COMPARE(program.desktop.Announcements().size(), before + 1);
  const RaisedAnnouncement& raised = program.desktop.Announcements().back();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Qt's own announcement, from the window, after what the screen reader is saying.
  QCOMPARE(raised.kind, QAccessible::Announcement);
  QCOMPARE(raised.role, QAccessible::Window);
  QCOMPARE(raised.politeness, QAccessible::AnnouncementPoliteness::Polite);
#else
  // A notification shows; a screen reader leaves out a label that repeats its name.
  QCOMPARE(raised.kind, QAccessible::ObjectShow);
  QCOMPARE(raised.role, QAccessible::Notification);
  QCOMPARE(raised.name, QString());
#endif
  QCOMPARE(raised.window, window);
  QCOMPARE(raised.said, QStringList{text});
  // Word for word what the screen reader would find on the result boxes themselves.
  QCOMPARE(raised.said.front(), read(program));
  QVERIFY(program.desktop.Messages().empty());
}

void AnnouncementWidgetsTest::aRefusedCommandAnnouncesNothing_data() {
  QTest::addColumn<Step>("setUp");
  QTest::addColumn<Step>("refused");
  QTest::newRow("Перевести without a base")
      << Step([](QtProgram&) {})
      << Step([](QtProgram& program) { Click(program.simple, "Command1"); });
  QTest::newRow("division by zero") << Step([](QtProgram& program) {
    for (const char* list : {"Combo3", "Combo4", "Combo5"}) Choose(program.simple, list, kBase10);
    Type(program.simple, "Text3", QStringLiteral("7"));
  }) << Step([](QtProgram& program) { Click(program.simple, "Command5"); });
  QTest::newRow("= after =") << Step([](QtProgram& program) {
    SetUpChain(program);
    Click(program.extended, "Command1");
  }) << Step([](QtProgram& program) { Click(program.extended, "Command1"); });
}

void AnnouncementWidgetsTest::aRefusedCommandAnnouncesNothing() {
  QFETCH(Step, setUp);
  QFETCH(Step, refused);
  QtProgram program;
  setUp(program);
  QCoreApplication::processEvents();
  const std::size_t before = program.desktop.Announcements().size();
  QVERIFY(program.desktop.Messages().empty());

  refused(program);
  QCoreApplication::processEvents();

  QCOMPARE(program.desktop.Messages().size(), std::size_t{1});
  QCOMPARE(program.desktop.Announcements().size(), before);
}

void AnnouncementWidgetsTest::theAnnouncementAddsNothingToTheWindow() {
  QtProgram program;
  SetUpConversion(program);
  QWidget* window = program.simple.Window();
  const auto widgets = window->findChildren<QWidget*>().size();
  const int accessibleChildren = QAccessible::queryAccessibleInterface(window)->childCount();

  // Each announcement is raised once the command has returned to the event loop.
  for (int run = 0; run < 10; ++run) {
    Click(program.simple, "Command1");
    QCoreApplication::processEvents();
  }

  QTRY_COMPARE(program.desktop.Announcements().size(), std::size_t{10});
  QCOMPARE(window->findChildren<QWidget*>().size(), widgets);
  QCOMPARE(QAccessible::queryAccessibleInterface(window)->childCount(), accessibleChildren);
}

void AnnouncementWidgetsTest::theAnnouncementComesOnceTheWindowShowsTheCommand_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("line");
  QTest::newRow("=") << QStringLiteral("Command1") << QStringLiteral("(12[10])*2[10]=11000[2]");
  QTest::newRow("+") << QStringLiteral("Command4") << QStringLiteral("(12[10])*2[10]+");
  QTest::newRow("Очистить") << QStringLiteral("Command7") << QString();
}

// Every change of the command is shown, and so sent to screen readers, before the announcement:
// also the equation line, which its widget shows once the command has returned. A screen reader
// that sheds events when too many come at once then sheds none of what the command told.
void AnnouncementWidgetsTest::theAnnouncementComesOnceTheWindowShowsTheCommand() {
  QFETCH(QString, button);
  QFETCH(QString, line);
  QtProgram program;
  SetUpChain(program);
  Click(program.extended, "Command6");
  Click(program.extended, "Command10");
  QCoreApplication::processEvents();
  const QString notRaised = QStringLiteral("<not raised>");
  QString shownWhenRaised = notRaised;
  program.desktop.whenRaised = [&] { shownWhenRaised = ShownNow(program.extended, "Ans"); };

  Click(program.extended, button.toLatin1().constData());

  QTRY_VERIFY(shownWhenRaised != notRaised);
  QCOMPARE(shownWhenRaised, line);
  program.desktop.whenRaised = nullptr;
}

// What the keyboard types, not the key's code, is told; a chord with Ctrl types nothing, and a
// refused key changes nothing on the screen.
void AnnouncementWidgetsTest::aRefusedTypedKeyIsAnnouncedAndAChordIsNot() {
  QtProgram program;
  Activate(program.simple);
  Choose(program.simple, "Combo1", kBase2);
  auto* edit = Find<QLineEdit>(program.simple, "Text1");
  QTest::keyClick(edit, Qt::Key_1);
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_A, Qt::ControlModifier}, std::pair{Qt::Key_C, Qt::ControlModifier},
        std::pair{Qt::Key_Left, Qt::NoModifier}}) {
    QTest::keyClick(edit, key, modifiers);
  }
  QCoreApplication::processEvents();
  QVERIFY(program.desktop.Announcements().empty());

  QTest::keyClick(edit, Qt::Key_2);
  QTest::keyClick(edit, Qt::Key_Period);

  QTRY_COMPARE(program.desktop.Announcements().size(), std::size_t{2});
  QCOMPARE(program.desktop.Announcements()[0].said,
           QStringList{QStringLiteral("Символ не принят: 2")});
  QCOMPARE(program.desktop.Announcements()[1].said,
           QStringList{QStringLiteral("Символ не принят: .")});
  QCOMPARE(edit->text(), QStringLiteral("1"));
  QVERIFY(program.desktop.Messages().empty());
}

// A screen reader's tree and its flat review read the operator label by its name: its sign, or
// while it shows none what it is, never the title of its frame.
void AnnouncementWidgetsTest::theSignLabelIsReadAsItsSign() {
  QtProgram program;
  SetUpArithmetic(program);
  QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(program.simple, "Label8"))
               ->text(QAccessible::Name),
           QStringLiteral("Знак операции"));
  Click(program.simple, "Command4");
  SetUpChain(program);
  Click(program.extended, "Command6");
  for (const auto& [form, label, sign] :
       {std::tuple{&program.simple, "Label8", "+"}, std::tuple{&program.extended, "T", "*"}}) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(Find<QWidget>(*form, label));
    QCOMPARE(read->text(QAccessible::Name), QString::fromLatin1(sign));
  }
}

QTEST_MAIN(AnnouncementWidgetsTest)
#include "announcement_widgets_test.moc"
