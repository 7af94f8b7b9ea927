// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An announcement for screen readers: an accessible object of the role notification, with the
// announced text as its name, that is shown to assistive technologies in the window where the
// user is, and only to them: it is no widget and draws nothing. A screen reader speaks a
// notification when it shows, wherever the focus is, and keeps it among the messages it can
// read again.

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
  // What assistive technologies see of it.
  QAccessibleInterface* Accessible();

 private:
  QString text_;
  QPointer<QWidget> window_;
  QAccessibleInterface* accessible_ = nullptr;
};

}  // namespace QtToolkit
