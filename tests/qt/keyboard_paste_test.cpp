// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's paste (Ctrl+V, Shift+Insert) in a number box is the paste of the box's menu, in
// both windows: no key-down sees it, the box takes it or refuses it as it takes the menu's, with
// the same message past the limit, and a refused one leaves the box and its lock as they were.
// No lock refuses it: a lock holds the key that set it and nothing after.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "tests/support/qt_program.h"
#include "toolkit/text_limit.h"

namespace {

constexpr int kBase10 = 8;
constexpr int kBase16 = 14;

const ShownMessage kTooLong{"Число выходит за пределы допустимого диапазона!", "Ошибка", 48};

using Paste = std::function<void(QLineEdit*)>;

// Where a number box stands: what it holds, whether it is locked, what the widget shows.
struct Standing {
  std::string text;
  bool locked;
  QString shown;
  bool readOnly;
  bool operator==(const Standing&) const = default;
};

Standing StandingOf(const Toolkit::TextBox& box, const QLineEdit* edit) {
  return {box.Text(), box.Locked(), edit->text(), edit->isReadOnly()};
}

// Each number box of both windows, with its base list and a typed key that unlocks it.
struct NumberBox {
  bool extended;
  const char* box;
  const char* list;
};

const NumberBox kBoxes[] = {
    {false, "Text1", "Combo1"},
    {false, "Text3", "Combo3"},
    {false, "Text5", "Combo5"},
    {true, "Text3", "Combo3"},
};

// Text of the clipboard dragged in from elsewhere and dropped at the end of the box, as far as
// the box lets the drag move over it.
void DropTheClipboard(QLineEdit* edit) {
  QMimeData data;
  data.setText(QGuiApplication::clipboard()->text());
  const QPoint at(edit->width() - 2, edit->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &move);
  if (!move.isAccepted()) return;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drop);
}

// The menu's paste, beside the keys, and a drop where a row asks for it.
void AddRows(bool withDrop = false) {
  QTest::addColumn<NumberBox>("number");
  QTest::addColumn<Paste>("paste");
  const Paste ctrlV = [](QLineEdit* edit) {
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  };
  const Paste shiftInsert = [](QLineEdit* edit) {
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
  };
  const Paste menu = [](QLineEdit* edit) { PasteFromTheMenu(edit); };
  for (const NumberBox& number : kBoxes) {
    const QByteArray name = QByteArray(number.extended ? "Cool." : "Radixel.") + number.box;
    QTest::newRow(name + " Ctrl+V") << number << ctrlV;
    QTest::newRow(name + " Shift+Insert") << number << shiftInsert;
    QTest::newRow(name + " menu") << number << menu;
    if (withDrop) QTest::newRow(name + " drop") << number << Paste(DropTheClipboard);
  }
}

Toolkit::TextBox& BoxOf(QtProgram& program, const NumberBox& number) {
  Toolkit::Form& window = number.extended ? program.application.Extended().Window()
                                          : program.application.Simple().Window();
  for (const Toolkit::ControlRow& row : window.Controls()) {
    if (row.name == number.box) return *static_cast<Toolkit::TextBox*>(row.control);
  }
  qFatal("no box %s", number.box);
}

struct OpenBox {
  QLineEdit* edit;
  Toolkit::TextBox& box;
};

// The box's window shown and active, with the box's base chosen.
OpenBox Open(QtProgram& program, const NumberBox& number, int base) {
  if (number.extended) program.application.SwitchToExtended();
  const QtToolkit::QtForm& form = number.extended ? program.extended : program.simple;
  form.Window()->activateWindow();
  Choose(form, number.list, base);
  return {Find<QLineEdit>(form, number.box), BoxOf(program, number)};
}

}  // namespace

Q_DECLARE_METATYPE(NumberBox)
Q_DECLARE_METATYPE(Paste)

class KeyboardPasteTest : public QObject {
  Q_OBJECT

 private slots:
  void aPasteOverTheSelectedZeroIsTaken_data() { AddRows(); }
  void aPasteOverTheSelectedZeroIsTaken();
  void aPasteAfterAMovingKeyIsTaken_data() { AddRows(true); }
  void aPasteAfterAMovingKeyIsTaken();
  void theInputBoxTakesAPasteAfterAnyLock_data();
  void theInputBoxTakesAPasteAfterAnyLock();
  void aPastePastTheLimitIsToldAndChangesNothing_data() { AddRows(); }
  void aPastePastTheLimitIsToldAndChangesNothing();
};

// The key filter never sees the paste's keys: the "0" is replaced, not cleaned away first.
void KeyboardPasteTest::aPasteOverTheSelectedZeroIsTaken() {
  QFETCH(NumberBox, number);
  QFETCH(Paste, paste);
  QtProgram program;
  const auto [edit, box] = Open(program, number, kBase16);
  // An accepted key first, so that the extended window's box, locked at start, takes pastes.
  QTest::keyClick(edit, Qt::Key_0);
  QCOMPARE(box.Text(), "0");
  QVERIFY(!box.Locked());
  edit->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("1f"));

  paste(edit);

  QCOMPARE(StandingOf(box, edit), (Standing{"1f", false, QStringLiteral("1f"), false}));
  QVERIFY(program.desktop.Messages().empty());
}

// End types nothing and locks the box, as every key that its base refuses does; the lock holds
// End alone and the paste goes in, the box still locked for the next key.
void KeyboardPasteTest::aPasteAfterAMovingKeyIsTaken() {
  QFETCH(NumberBox, number);
  QFETCH(Paste, paste);
  QtProgram program;
  const auto [edit, box] = Open(program, number, kBase16);
  QTest::keyClicks(edit, "1F");
  QGuiApplication::clipboard()->setText(QStringLiteral("2A"));
  QTest::keyClick(edit, Qt::Key_End);
  QCOMPARE(StandingOf(box, edit), (Standing{"1F", true, QStringLiteral("1F"), false}));

  paste(edit);

  QCOMPARE(StandingOf(box, edit), (Standing{"1F2A", true, QStringLiteral("1F2A"), false}));
  QCOMPARE(edit->cursorPosition(), 4);
  QVERIFY(program.desktop.Messages().empty());
  // The next key is judged by the key filter as before: G is no digit of base 16.
  QTest::keyClick(edit, Qt::Key_G);
  QCOMPARE(StandingOf(box, edit), (Standing{"1F2A", true, QStringLiteral("1F2A"), false}));
}

void KeyboardPasteTest::theInputBoxTakesAPasteAfterAnyLock_data() {
  QTest::addColumn<int>("base");  // -1: none chosen
  QTest::addColumn<QString>("keys");
  QTest::addColumn<int>("messages");
  QTest::addColumn<Paste>("paste");
  const Paste ctrlV = [](QLineEdit* edit) {
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  };
  const Paste menu = [](QLineEdit* edit) { PasteFromTheMenu(edit); };
  QTest::newRow("locked at start, Ctrl+V") << -1 << QString() << 0 << ctrlV;
  QTest::newRow("locked at start, menu") << -1 << QString() << 0 << menu;
  QTest::newRow("after a key with no base chosen") << -1 << QStringLiteral("5") << 1 << ctrlV;
  QTest::newRow("after a refused key") << kBase10 << QStringLiteral("5G") << 0 << menu;
}

void KeyboardPasteTest::theInputBoxTakesAPasteAfterAnyLock() {
  QFETCH(int, base);
  QFETCH(QString, keys);
  QFETCH(int, messages);
  QFETCH(Paste, paste);
  QtProgram program;
  program.application.SwitchToExtended();
  program.extended.Window()->activateWindow();
  if (base >= 0) Choose(program.extended, "Combo3", base);
  auto* edit = Find<QLineEdit>(program.extended, "Text3");
  Toolkit::TextBox& box = program.application.Extended().Text3;
  if (!keys.isEmpty()) QTest::keyClicks(edit, keys);
  QCOMPARE(program.desktop.Messages().size(), static_cast<std::size_t>(messages));
  const std::string before = box.Text();
  QVERIFY(box.Locked());
  QVERIFY(!edit->isReadOnly());
  edit->setCursorPosition(static_cast<int>(edit->text().size()));
  QGuiApplication::clipboard()->setText(QStringLiteral("7"));

  paste(edit);

  QCOMPARE(box.Text(), before + "7");
  QCOMPARE(edit->text(), QString::fromStdString(before + "7"));
  QCOMPARE(program.desktop.Messages().size(), static_cast<std::size_t>(messages));
}

void KeyboardPasteTest::aPastePastTheLimitIsToldAndChangesNothing() {
  QFETCH(NumberBox, number);
  QFETCH(Paste, paste);
  QtProgram program;
  const auto [edit, box] = Open(program, number, kBase16);
  QTest::keyClick(edit, Qt::Key_1);
  QGuiApplication::clipboard()->setText(
      QString(static_cast<int>(Toolkit::kMostBoxCharacters), QLatin1Char('F')));
  const Standing before = StandingOf(box, edit);
  QCOMPARE(before, (Standing{"1", false, QStringLiteral("1"), false}));

  paste(edit);

  QCOMPARE(StandingOf(box, edit), before);
  QCOMPARE(program.desktop.Messages(), std::vector{kTooLong});
}

QTEST_MAIN(KeyboardPasteTest)
#include "keyboard_paste_test.moc"
