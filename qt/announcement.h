// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An announcement for screen readers where Qt has no announcement event of its own (before
// Qt 6.8): an accessible object of the role notification that holds the announced text in a
// label, shown to assistive technologies in the window where the user is, and only to them: it
// is no widget and draws nothing. A screen reader speaks a notification when it shows, wherever
// the focus is, flashes its labels on a braille display and keeps them among the messages it can
// read again. The notification itself has no name, which would hide a label that repeats it.

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace QtToolkit {

class Announcement : public QObject {
  Q_OBJECT

 public:
  // window may be nullptr: the announcement then belongs to the program as a whole.
  Announcement(QString text, QWidget* window);

  const QString& Text() const { return text_; }
  QWidget* Window() const { return window_; }
  // The notification, and the label in it, as assistive technologies see them.
  QAccessibleInterface* Accessible();
  QAccessibleInterface* Label();

 private:
  QString text_;
  QPointer<QWidget> window_;
  // What the label's accessible belongs to, so that it goes with the announcement.
  QObject label_;
  QAccessibleInterface* accessible_ = nullptr;
  QAccessibleInterface* labelAccessible_ = nullptr;
};

}  // namespace QtToolkit
