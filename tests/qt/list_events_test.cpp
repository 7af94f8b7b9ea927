// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told while a closed list's choice moves by its keys: the new choice,
// as the list holds it once its handler has run (before Qt 6.8 the program announces it, from
// Qt 6.8 on the list tells it itself), and the binding's marking of the closed items tells
// nothing, neither a focus that they do not have nor their marks, also where a typed item is
// found through them, so that a blind user's quick steps through a list raise a few events each
// and do not flood the screen reader, which then drops the announcement of the next result. The
// items still read as marking the list's choice. Qt's view of the items tells a screen reader of a
// change of its current or marked item when its selection signals it; the offscreen platform has no
// accessibility bridge, so the test listens to those signals.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QList>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <functional>
#include <vector>

#include "tests/support/qt_program.h"

namespace {

using Step = std::function<void(QtProgram&, QComboBox*)>;

}  // namespace

Q_DECLARE_METATYPE(Step)

class ListEventsTest : public QObject {
  Q_OBJECT

 private slots:
  void aClosedListsItemsTellNothing_data();
  void aClosedListsItemsTellNothing();
};

void ListEventsTest::aClosedListsItemsTellNothing_data() {
  QTest::addColumn<bool>("extended");
  QTest::addColumn<QByteArray>("list");
  // The base chosen before (the item's index), and "FF" typed into the simple window's source
  // box, which base 16 holds and base 2 refuses.
  QTest::addColumn<int>("chosenBefore");
  QTest::addColumn<bool>("typedFF");
  QTest::addColumn<Step>("step");
  QTest::addColumn<int>("chosenAfter");

  const auto keys = [](const std::vector<Qt::Key>& pressed) {
    return Step([pressed](QtProgram&, QComboBox* list) {
      for (const Qt::Key key : pressed) QTest::keyClick(list, key);
    });
  };
  // What the program tells of the list's choice, as the list then holds it, one step after another.
  QTest::addColumn<QStringList>("told");

  QTest::newRow("Down on the source base")
      << false << QByteArray("Combo1") << 6 << false << keys({Qt::Key_Down, Qt::Key_Down}) << 8
      << QStringList{"9", "10"};
  QTest::newRow("Home on a result base") << false << QByteArray("Combo4") << 8 << false
                                         << keys({Qt::Key_Home}) << 0 << QStringList{"2"};
  QTest::newRow("End and Page Up on the extended input base")
      << true << QByteArray("Combo3") << 8 << false << keys({Qt::Key_End, Qt::Key_PageUp}) << 13
      << QStringList{"16", "15"};
  QTest::newRow("Up on the extended result base")
      << true << QByteArray("Combo4") << 8 << false << keys({Qt::Key_Up}) << 7 << QStringList{"9"};
  // The typed item is found through the items, which tell nothing of it.
  QTest::newRow("8 typed on the source base")
      << false << QByteArray("Combo1") << 14 << false << keys({Qt::Key_8}) << 6 << QStringList{"8"};
  QTest::newRow("1 typed twice on the extended input base")
      << true << QByteArray("Combo3") << -1 << false << keys({Qt::Key_1, Qt::Key_1}) << 9
      << QStringList{"10", "11"};
  QTest::newRow("a refused base is set back") << false << QByteArray("Combo1") << 14 << true
                                              << keys({Qt::Key_Home}) << 14 << QStringList{"16"};
  QTest::newRow("Очистить") << false << QByteArray("Combo1") << 8 << false
                            << Step([](QtProgram& program, QComboBox*) {
                                 Click(program.simple, "Command3");
                               })
                            << -1 << QStringList{"Очищено"};
}

void ListEventsTest::aClosedListsItemsTellNothing() {
  QFETCH(bool, extended);
  QFETCH(QByteArray, list);
  QFETCH(int, chosenBefore);
  QFETCH(bool, typedFF);
  QFETCH(Step, step);
  QFETCH(int, chosenAfter);
  QFETCH(QStringList, told);
  QtProgram program;
  if (extended) program.application.SwitchToExtended();
  const QtToolkit::QtForm& form = extended ? program.extended : program.simple;
  if (chosenBefore >= 0) Choose(form, list.constData(), chosenBefore);
  if (typedFF) Type(form, "Text1", QStringLiteral("FF"));
  auto* combo = Find<QComboBox>(form, list.constData());
  QVERIFY(combo != nullptr && !combo->view()->isVisible());
  combo->setFocus();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  QItemSelectionModel* items = combo->view()->selectionModel();
  QSignalSpy current(items, &QItemSelectionModel::currentChanged);
  QSignalSpy marks(items, &QItemSelectionModel::selectionChanged);
#endif
  const std::size_t announcedBefore = program.desktop.Announcements().size();

  step(program, combo);
  QCoreApplication::processEvents();

  QCOMPARE(combo->currentIndex(), chosenAfter);
  // The marked rows, as a screen reader's Selection reads them.
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(combo->view());
  QVERIFY(read != nullptr && read->tableInterface() != nullptr);
  QCOMPARE(read->tableInterface()->selectedRows(),
           chosenAfter < 0 ? QList<int>{} : QList<int>{chosenAfter});
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Before Qt 6.8 a closed list leaves its items alone, and the binding marks them unheard; from
  // Qt 6.8 on the list itself moves and marks them with each step.
  QCOMPARE(current.count(), 0);
  QCOMPARE(marks.count(), 0);
#endif
  // The refused base was told, and set back.
  QCOMPARE(program.desktop.Messages().size(), std::size_t{typedFF ? 1U : 0U});
  // Before Qt 6.8 the program tells each step's choice; from Qt 6.8 on the list tells it itself,
  // and the program tells only what its commands did.
  QStringList announced;
  const auto& announcements = program.desktop.Announcements();
  for (std::size_t index = announcedBefore; index < announcements.size(); ++index) {
    announced << announcements[index].said;
  }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  told.removeIf([](const QString& said) {
    bool base = false;
    said.toInt(&base);
    return base;
  });
#endif
  QCOMPARE(announced, told);
}

QTEST_MAIN(ListEventsTest)
#include "list_events_test.moc"
