#pragma once

// What a user does to real widgets, with real mouse and key events.

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "qt/qt_form.h"

// A widget of a shown window, by its control's name.
template <class W>
W* Find(const QtToolkit::QtForm& form, const char* name) {
  return form.Window() ? form.Window()->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

// Opens the list with the mouse and picks the item with the keys of the open list; a disabled
// list does not open.
inline void ChooseItem(QComboBox* list, int index) {
  QTest::mouseClick(list, Qt::LeftButton);
  QAbstractItemView* view = list->view();
  if (!view->isVisible()) return;
  QTest::keyClick(view, Qt::Key_Home);
  for (int step = 0; step < index; ++step) QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
}
