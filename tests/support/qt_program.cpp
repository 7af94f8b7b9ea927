// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/qt_program.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Gives the widget tests their user actions: clicking, typing, choosing from a list, pasting from
// the context menu and answering a message box. Widgets are looked up by control name, and a
// missing one fails the running test. QVERIFY returns only from the helper, so the calling test
// continues after such a failure.
void Click(const QtToolkit::QtForm& form, const char* name) {
  QPushButton* button = Find<QPushButton>(form, name);
  QVERIFY2(button != nullptr, name);
  QTest::mouseClick(button, Qt::LeftButton);
}

void Type(const QtToolkit::QtForm& form, const char* name, const QString& keys) {
  QWidget* box = Find<QWidget>(form, name);
  QVERIFY2(box != nullptr, name);
  QTest::keyClicks(box, keys);
}

void PressThroughAccessibility(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void PasteFromTheMenu(QLineEdit* edit) {
  QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit, &open);
  QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QAction* paste = nullptr;
  for (QAction* action : menu->actions()) {
    // The prefix is compared because Qt may append the shortcut to the action's text.
    if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"))) {
      paste = action;
    }
  }
  QVERIFY(paste != nullptr && paste->isEnabled());
  paste->trigger();
  menu->close();
}

void Choose(const QtToolkit::QtForm& form, const char* name, int index) {
  QComboBox* list = Find<QComboBox>(form, name);
  QVERIFY2(list != nullptr, name);
  QTest::mouseClick(list, Qt::LeftButton);
  QAbstractItemView* view = list->view();
  // If the click opened no popup, nothing is chosen.
  if (!view->isVisible()) return;
  // Home makes the start independent of the current choice; index 6 then takes six steps down.
  QTest::keyClick(view, Qt::Key_Home);
  for (int step = 0; step < index; ++step) QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
}

std::optional<ReadBox> ReadMessageBox(const std::function<void()>& show,
                                      std::chrono::milliseconds timeout) {
  std::optional<ReadBox> read;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    // Only the first box is read. Any later modal window stays open until the timeout, when it is
    // closed so that show() can return.
    if (box != nullptr && !read && !clock.hasExpired(timeout.count())) {
      read = ReadBox{box->text(), box->windowTitle()};
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
      } else {
        box->close();
      }
      return;
    }
    if (clock.hasExpired(timeout.count())) modal->close();
  });
  // The timer must run before show(), which blocks in the box's own event loop, where the polls
  // are then delivered. The result stays empty if no box was read in time.
  poll.start();
  show();
  return read;
}
