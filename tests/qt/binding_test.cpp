// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt binding driven like a user drives it: real key presses, mouse clicks, menus and
// shortcuts on the offscreen platform.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "qt/wrapped_text_view.h"

#include "qt/message_box.h"
#include "qt/qstring_conversion.h"
#include "qt/translations.h"
#include "tests/qt/small_form.h"
#include "tests/support/qt_program.h"
#include "tests/support/recording_desktop.h"

namespace {

namespace Key = Toolkit::Key;

// The action of a text box's own context menu, as the user would pick it, in the language of
// Qt's texts that the program installed.
void PickFromContextMenu(QLineEdit* edit, const char* entry) {
  const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    if (action->text().startsWith(QCoreApplication::translate("QLineEdit", entry)) &&
        action->isEnabled()) {
      action->trigger();
    }
  }
}

void PasteFromContextMenu(QLineEdit* edit) { PickFromContextMenu(edit, "&Paste"); }

// A shortcut pressed where the user is: in the control that has the focus.
void PressShortcut(const QtToolkit::QtForm& form, Qt::Key key) {
  // A window in which no control has taken the focus returns null here, and the key then goes to
  // the window itself. Ctrl is added to whatever key the caller names.
  QWidget* focused = form.Window()->focusWidget();
  QTest::keyClick(focused ? focused : form.Window(), key, Qt::ControlModifier);
}

// The names of the keypad's buttons: the window's digit keys, "," and "+/-".
std::vector<std::string> KeypadNames(Cool& cool) {
  // Controls are found by address, because a name is stored only in the window's table of rows.
  // Two keys plus sixteen digit keys give 18 addresses, and the names come back in the table's
  // order, not in the order of this list.
  std::vector<const Toolkit::Control*> keys{&cool.Command29, &cool.Command30};
  for (int value = 0; value < 16; ++value) keys.push_back(&cool.DigitKey(value));
  std::vector<std::string> names;
  for (const Toolkit::ControlRow& row : cool.Window().Controls()) {
    if (std::find(keys.begin(), keys.end(), row.control) != keys.end()) names.push_back(row.name);
  }
  return names;
}

}  // namespace

class BindingTest : public QObject {
  Q_OBJECT

 private slots:
  void keyDownRunsBeforeTheKeyAndLockedKeepsTheText();
  void aLockedBoxWithTheFocusShowsItsCaret();
  void movingTheCaretInTheEquationLineKeepsItsText();
  void keyDownGetsWindowsKeyCodes_data();
  void keyDownGetsWindowsKeyCodes();
  void pasteIsTakenWhateverKeyCameBefore();
  void shortcutsSwitchOnlyToTheOtherWindow();
  void tabFollowsTheTask();
  void hiddenWindowsKeepTheirState();
  void coolLoadsOnceAtTheFirstSwitchAndDisablesItsKeypad();
  void closingEitherWindowEndsTheProgram_data();
  void closingEitherWindowEndsTheProgram();
  void windowsHaveTheirSizeStackingAndNames();
  void messageBoxesHaveTheButtonsAndIconOfTheirStyle_data();
  void messageBoxesHaveTheButtonsAndIconOfTheirStyle();
  void aMessageBoxWaitsUntilItIsClosed();
  void textBoxMenusSpeakRussianWhereQtsTranslationsAreInstalled();
};

void BindingTest::keyDownRunsBeforeTheKeyAndLockedKeepsTheText() {
  SmallForm small;
  RecordingDesktop desktop;
  QtToolkit::QtForm form(small.form, desktop);
  // The handler swallows the letter keys, as the number boxes' filter does.
  small.Text1.OnKeyDown(
      [&](Toolkit::KeyCode key) { small.Text1.SetLocked(key >= Key::Letter('A')); });
  small.form.Show();
  small.Text1.SetText("");
  auto* edit = Find<QLineEdit>(form, "Text1");

  QTest::keyClicks(edit, "1x2");
  QCOMPARE(edit->text(), QStringLiteral("12"));
  QCOMPARE(small.Text1.Text(), "12");
  QCOMPARE(small.Text1.SelStart(), 2u);

  QTest::keyClick(edit, Qt::Key_Q);  // locks the box
  QTest::keyClick(edit, Qt::Key_Home);
  QCOMPARE(small.Text1.SelStart(), 0u);  // the caret still moves in a locked box
  small.Text1.SetLocked(true);
  small.Text1.OnKeyDown({});
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClick(edit, Qt::Key_End);
  QCOMPARE(small.Text1.SelStart(), 2u);  // a locked key moves the caret and types nothing
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_5);
  QCOMPARE(edit->text(), QStringLiteral("12"));
  QCOMPARE(small.Text1.Text(), "12");

  // An edit that no key made is refused by a box that is locked whole ...
  edit->selectAll();
  PickFromContextMenu(edit, "Delete");
  QCOMPARE(edit->text(), QStringLiteral("12"));
  QCOMPARE(small.Text1.Text(), "12");
  // ... and taken by one whose lock held only the key that set it.
  small.Text1.OnKeyDown([&](Toolkit::KeyCode) { small.Text1.SetLocked(true); });
  QTest::keyClick(edit, Qt::Key_Q);
  QVERIFY(small.Text1.Locked());
  edit->selectAll();
  PickFromContextMenu(edit, "Delete");
  QCOMPARE(small.Text1.Text(), "");
  small.Text1.OnKeyDown({});

  // The program's own sets work while the box is locked.
  small.Text1.SetText("7");
  QCOMPARE(edit->text(), QStringLiteral("7"));
  small.Text1.SetLocked(false);
  small.Text1.SetSelStart(1);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_9);
  QCOMPARE(small.Text1.Text(), "9");
}

// The caret is the only dark stroke of an empty box.
void BindingTest::aLockedBoxWithTheFocusShowsItsCaret() {
  SmallForm small;
  RecordingDesktop desktop;
  QtToolkit::QtForm form(small.form, desktop);
  small.Text1.SetText("");
  small.Text1.SetLocked(true);
  small.form.Show();
  QVERIFY(QTest::qWaitForWindowActive(form.Window()));
  auto* edit = Find<QLineEdit>(form, "Text1");
  edit->setFocus();
  // A box whose keys pass a KeyDown handler is locked key by key, never read-only between keys.
  QVERIFY(!edit->isReadOnly());
  const QImage shown = edit->grab().toImage();
  int dark = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 60 ? 1 : 0;
  }
  QVERIFY(dark > 0);
}

// The equation line holds what other programs put on the clipboard, line breaks and NUL
// included; clicking into it moves the caret and leaves it exactly as the logic wrote it.
void BindingTest::movingTheCaretInTheEquationLineKeepsItsText() {
  using namespace std::string_literals;
  QtProgram program;
  program.application.SwitchToExtended();
  Toolkit::TextBox& ans = program.application.Extended().Ans;
  const std::string line = "1\0F\r\n2[16]+"s;
  ans.SetText(line);
  // The equation line shows its latest text once the handler has returned to the event loop.
  QApplication::processEvents();
  auto* shown = Find<QtToolkit::WrappedTextView>(program.extended, "Ans");
  QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, QPoint(60, 5));
  QCOMPARE(ans.SelStart(), 3u);
  QCOMPARE(ans.Text(), line);
}

void BindingTest::keyDownGetsWindowsKeyCodes_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("code");
  const int none = Qt::NoModifier;
  const int keypad = Qt::KeypadModifier;
  QTest::newRow("digit") << int(Qt::Key_7) << none << int(Key::Digit(7));
  QTest::newRow("shifted digit is the digit key")
      << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << int(Key::Digit(1));
  QTest::newRow("letter with Ctrl")
      << int(Qt::Key_A) << int(Qt::ControlModifier) << int(Key::Letter('A'));
  QTest::newRow("comma key") << int(Qt::Key_Comma) << none << int(Key::Comma);
  QTest::newRow("period key") << int(Qt::Key_Period) << none << int(Key::Period);
  QTest::newRow("minus key") << int(Qt::Key_Minus) << none << int(Key::Minus);
  QTest::newRow("Russian letter on the A key") << 0x424 << none << int(Key::Letter('A'));
  QTest::newRow("keypad digit") << int(Qt::Key_3) << keypad << int(Key::KeypadDigit(3));
  QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << int(Key::KeypadMinus);
  QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << int(Key::KeypadPlus);
  QTest::newRow("keypad decimal") << int(Qt::Key_Period) << keypad << int(Key::KeypadDecimal);
  QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << int(Key::Backspace);
  QTest::newRow("delete") << int(Qt::Key_Delete) << none << int(Key::Delete);
  QTest::newRow("left arrow") << int(Qt::Key_Left) << none << int(Key::Left);
  // No key-down at all:
  QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << -1;
  QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << -1;
  QTest::newRow("Tab") << int(Qt::Key_Tab) << none << -1;
}

void BindingTest::keyDownGetsWindowsKeyCodes() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, code);
  SmallForm small;
  RecordingDesktop desktop;
  QtToolkit::QtForm form(small.form, desktop);
  small.form.Show();
  // One press of the key itself, as the window system delivers it with its modifiers held.
  QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
  // The event is handled before sendEvent returns, so the recorded list can be read at once.
  // QTest::keyClick would also press the modifier keys themselves, which would blur the rows about
  // Shift and Ctrl alone.
  QApplication::sendEvent(Find<QLineEdit>(form, "Text1"), &press);
  if (code < 0) {
    QVERIFY(small.keyDowns.empty());
    return;
  }
  // A failed QCOMPARE leaves the function, so front() is not reached with an empty list. The size
  // also shows that one press is not reported twice.
  QCOMPARE(small.keyDowns.size(), 1u);
  QCOMPARE(small.keyDowns.front(), code);
}

// Text that arrives without a key-down is not filtered, and no lock refuses it: the lock of the
// last key held that key alone.
void BindingTest::pasteIsTakenWhateverKeyCameBefore() {
  QtProgram program;
  Radixel& simple = program.application.Simple();
  Choose(program.simple, "Combo1", 8);  // base 10
  auto* edit = Find<QLineEdit>(program.simple, "Text1");
  QGuiApplication::clipboard()->setText(QStringLiteral("34"));

  QTest::keyClick(edit, Qt::Key_5);
  QCOMPARE(simple.Text1.Text(), "5");
  PasteFromContextMenu(edit);
  QCOMPARE(edit->text(), QStringLiteral("534"));
  QCOMPARE(simple.Text1.Text(), "534");

  QTest::keyClick(edit, Qt::Key_G);  // refused: the box is locked now
  QVERIFY(simple.Text1.Locked());
  PasteFromContextMenu(edit);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(edit->text(), QStringLiteral("5343434"));
  QCOMPARE(simple.Text1.Text(), "5343434");
  QVERIFY(program.desktop.Messages().empty());
}

void BindingTest::shortcutsSwitchOnlyToTheOtherWindow() {
  QtProgram program;
  // Without an active window the application has no focus widget and shortcuts do not fire, so the
  // test waits here and again after the switch.
  QVERIFY(QTest::qWaitForWindowActive(program.simple.Window()));
  // The number box has the focus; its key filter does not see the shortcuts.
  auto* number = Find<QLineEdit>(program.simple, "Text1");
  QCOMPARE(QApplication::focusWidget(), number);
  PressShortcut(program.simple, Qt::Key_O);
  Find<QAction>(program.simple, "help")->trigger();
  QVERIFY(program.simple.Window()->isVisible());
  // A window is built when it is first shown. A null pointer therefore proves more than a hidden
  // window would: neither Ctrl+O nor the help action has touched the other form.
  QVERIFY(program.extended.Window() == nullptr);

  PressShortcut(program.simple, Qt::Key_R);
  QVERIFY(!program.simple.Window()->isVisible());
  QVERIFY(program.extended.Window()->isVisible());

  QVERIFY(QTest::qWaitForWindowActive(program.extended.Window()));
  PressShortcut(program.extended, Qt::Key_R);
  Find<QAction>(program.extended, "Help")->trigger();
  QVERIFY(program.extended.Window()->isVisible());
  QVERIFY(!program.simple.Window()->isVisible());

  PressShortcut(program.extended, Qt::Key_O);
  QVERIFY(program.simple.Window()->isVisible());
  QVERIFY(!program.extended.Window()->isVisible());
  QVERIFY(program.desktop.Messages().empty());
}

namespace {

// Tab goes through the window's widgets in the form's own tab order, and from the last back to
// the first, so no other widget takes the focus on the way.
void TabThrough(const Toolkit::Form& form) {
  std::vector<std::string> order = form.TabOrder();
  order.push_back(order.front());
  for (const std::string& name : order) {
    QCOMPARE(QApplication::focusWidget()->objectName(), QtToolkit::FromUtf8(name));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

}  // namespace

// Tab goes through each window in the order of its task; it raises no key-down.
void BindingTest::tabFollowsTheTask() {
  QtProgram program;
  QVERIFY(QTest::qWaitForWindowActive(program.simple.Window()));
  TabThrough(program.application.Simple().Window());
  if (QTest::currentTestFailed()) return;

  program.application.SwitchToExtended();
  QVERIFY(QTest::qWaitForWindowActive(program.extended.Window()));
  // With base 16 every key of the keypad takes the focus.
  Choose(program.extended, "Combo3", 14);
  Find<QLineEdit>(program.extended, "Text3")->setFocus();
  TabThrough(program.application.Extended().Window());
  if (QTest::currentTestFailed()) return;
  QVERIFY(program.desktop.Messages().empty());
}

void BindingTest::hiddenWindowsKeepTheirState() {
  QtProgram program;
  Choose(program.simple, "Combo1", 6);  // base 8
  Type(program.simple, "Text1", "17");
  program.application.SwitchToExtended();
  Choose(program.extended, "Combo3", 8);  // base 10
  // The base has to be chosen first, because the digit keys are disabled without one and the click
  // would do nothing.
  Click(program.extended, "Command13");   // 5
  program.application.SwitchToSimple();

  QCOMPARE(Find<QLineEdit>(program.simple, "Text1")->text(), QStringLiteral("17"));
  QCOMPARE(Find<QComboBox>(program.simple, "Combo1")->currentText(), QStringLiteral("8"));
  program.application.SwitchToExtended();
  QCOMPARE(Find<QLineEdit>(program.extended, "Text3")->text(), QStringLiteral("5"));
  QCOMPARE(Find<QComboBox>(program.extended, "Combo3")->currentText(), QStringLiteral("10"));
  // The keypad must still match base 10, with 9 enabled and A disabled. Loading the window a
  // second time would have disabled both.
  QVERIFY(Find<QPushButton>(program.extended, "Command17")->isEnabled());   // 9
  QVERIFY(!Find<QPushButton>(program.extended, "Command19")->isEnabled());  // A
}

void BindingTest::coolLoadsOnceAtTheFirstSwitchAndDisablesItsKeypad() {
  QtProgram program;
  Cool& cool = program.application.Extended();
  QVERIFY(!cool.Window().Loaded());
  QVERIFY(program.extended.Window() == nullptr);

  program.application.SwitchToExtended();
  const std::vector<std::string> keypad = KeypadNames(cool);
  // The count guards the loops below: if names were missing from the table, the loops would check
  // fewer keys, or none, and still pass.
  QCOMPARE(keypad.size(), 18u);
  for (const std::string& key : keypad) {
    QVERIFY2(!Find<QPushButton>(program.extended, key.c_str())->isEnabled(), key.c_str());
  }
  QVERIFY(Find<QPushButton>(program.extended, "Command4")->isEnabled());  // "+"
  Choose(program.extended, "Combo3", 14);                                 // base 16
  program.application.SwitchToSimple();
  program.application.SwitchToExtended();
  // Loading disables the keypad. If the second switch loaded the window again, the keys that base
  // 16 enabled would be disabled here.
  for (const std::string& key : keypad) {
    QVERIFY2(Find<QPushButton>(program.extended, key.c_str())->isEnabled(), key.c_str());
  }
}

void BindingTest::closingEitherWindowEndsTheProgram_data() {
  QTest::addColumn<bool>("inExtended");
  QTest::addColumn<bool>("byButton");
  QTest::newRow("closing the simple window") << false << false;
  QTest::newRow("Закрыть in the simple window") << false << true;
  QTest::newRow("closing the extended window") << true << false;
  QTest::newRow("Закрыть in the extended window") << true << true;
}

void BindingTest::closingEitherWindowEndsTheProgram() {
  QFETCH(bool, inExtended);
  QFETCH(bool, byButton);
  QtProgram program;
  if (inExtended) program.application.SwitchToExtended();
  const QtToolkit::QtForm& shown = inExtended ? program.extended : program.simple;
  if (byButton) {
    Click(shown, "Command9");
  } else {
    shown.Window()->close();
  }
  QVERIFY(program.desktop.Ended());
  QVERIFY(!program.simple.Window()->isVisible());
  // The extended window does not exist until the first switch, so in the other two rows the
  // pointer is null and must not be followed.
  if (inExtended) QVERIFY(!program.extended.Window()->isVisible());
  // No handler runs after the end: "Перевести" would ask for the bases.
  Click(program.simple, "Command1");
  QVERIFY(program.desktop.Messages().empty());
  // The end leaves every event loop that runs after it; the program's own loop would return
  // now. Let one start and return, so that later tests get loops that run.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  // The quit queued above ends this loop if it is still running. Without it a loop that did start
  // would wait forever.
  QCOMPARE(QApplication::exec(), 0);
}

void BindingTest::windowsHaveTheirSizeStackingAndNames() {
  QtProgram program;
  QWidget* client = program.simple.Window()->centralWidget();
  QCOMPARE(client->size(), QSize(449, 414));
  // Equal minimum and maximum sizes mean that the user cannot resize the window. The size above is
  // that of the client area, without frame and title bar.
  QCOMPARE(program.simple.Window()->minimumSize(), program.simple.Window()->maximumSize());
  QCOMPARE(program.simple.Window()->windowTitle(), QStringLiteral("Обычный калькулятор"));
  QVERIFY(!program.simple.Window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!program.simple.Window()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  QCOMPARE(Find<QLineEdit>(program.simple, "Text1")->accessibleName(),
           QStringLiteral("Исходное число"));
  QCOMPARE(Find<QComboBox>(program.simple, "Combo1")->toolTip(),
           QStringLiteral("Система счисления исходного числа"));
  QVERIFY(!Find<QLineEdit>(program.simple, "Text4")->accessibleName().isEmpty());
  // The state controls never get a widget for a screen reader to find.
  QVERIFY(Find<QWidget>(program.simple, "lab") == nullptr);
  QVERIFY(Find<QWidget>(program.simple, "m1") == nullptr);

  program.application.SwitchToExtended();
  QCOMPARE(program.extended.Window()->centralWidget()->size(), QSize(491, 551));
  // The window's own keys over Frame2 are in front of it.
  QWidget* coolClient = program.extended.Window()->centralWidget();
  // childAt returns the topmost child at a point, so a frame lying over a key would be returned
  // instead of the button. The button's geometry is in its parent's coordinates, which fits only
  // because the keys are direct children of the client area.
  for (const char* key : {"Command21", "Command24", "Command28", "Command30"}) {
    auto* button = Find<QPushButton>(program.extended, key);
    QCOMPARE(coolClient->childAt(button->geometry().center()), button);
  }
}

void BindingTest::messageBoxesHaveTheButtonsAndIconOfTheirStyle_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("icon");
  QTest::addColumn<QStringList>("buttons");
  const QStringList ok{QStringLiteral("ОК")};
  QTest::newRow("0: OK") << 0 << int(QMessageBox::NoIcon) << ok;
  QTest::newRow("1: OK and Cancel") << 1 << int(QMessageBox::NoIcon)
                                    << QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")};
  QTest::newRow("48: OK, warning") << 48 << int(QMessageBox::Warning) << ok;
  QTest::newRow("64: OK, information") << 64 << int(QMessageBox::Information) << ok;
}

void BindingTest::messageBoxesHaveTheButtonsAndIconOfTheirStyle() {
  QFETCH(int, style);
  QFETCH(int, icon);
  QFETCH(QStringList, buttons);
  // The box is built but not shown, so its parts can be read without a modal loop that somebody
  // would have to end.
  const auto box = QtToolkit::MakeMessageBox({"Текст", "Ошибка", style}, nullptr);
  QCOMPARE(box->windowTitle(), QStringLiteral("Ошибка"));
  QCOMPARE(box->text(), QStringLiteral("Текст"));
  QCOMPARE(int(box->icon()), icon);
  QStringList shown;
  // The order of the buttons depends on the platform's dialog layout, so both lists are sorted and
  // only the set of captions counts.
  for (QAbstractButton* button : box->buttons()) shown << button->text();
  shown.sort();
  buttons.sort();
  QCOMPARE(shown, buttons);
}

void BindingTest::aMessageBoxWaitsUntilItIsClosed() {
  QtToolkit::QtDesktop desktop;
  const auto showBox = [&] {
    desktop.MessageBox({"Делить на ноль нельзя!", "Логическая ошибка", 0});
  };
  const std::optional<ReadBox> box = ReadMessageBox(showBox);
  QVERIFY2(box.has_value(), "no message box showed");
  QCOMPARE(box->prompt, QStringLiteral("Делить на ноль нельзя!"));
  QCOMPARE(box->title, QStringLiteral("Логическая ошибка"));
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void BindingTest::textBoxMenusSpeakRussianWhereQtsTranslationsAreInstalled() {
  QTranslator russian;
  if (!QtToolkit::InstallRussianTranslations(russian)) QSKIP("qtbase_ru is not installed");
  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  // The translator is removed before the check, because a failed check leaves the function at
  // once. The texts were copied and stay Russian.
  QCoreApplication::removeTranslator(&russian);
  // The mnemonic sign can stand inside a word and would break the search, so it is taken out
  // first.
  const QString shown = texts.join(' ').remove('&');
  QVERIFY2(shown.contains(QStringLiteral("Вставить")), qPrintable(shown));
}

// The macro supplies main() with a QApplication. The generated moc code is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BindingTest)
#include "binding_test.moc"
#include "toolkit/key_codes.h"
