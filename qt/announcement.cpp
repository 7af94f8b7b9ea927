// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/announcement.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QRect>
#include <utility>

namespace QtToolkit {
namespace {

// Over the window, for tools that ask where it is; nothing is drawn there.
QRect WindowRect(const Announcement& announcement) {
  QWidget* window = announcement.Window();
  return window != nullptr ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) : QRect();
}

// The notification: no name, one label, in the window where the user is.
class NotificationAccessible : public QAccessibleObject {
 public:
  explicit NotificationAccessible(Announcement* announcement)
      : QAccessibleObject(announcement), announcement_(announcement) {}

  QAccessibleInterface* parent() const override {
    QWidget* window = announcement_->Window();
    return window != nullptr ? QAccessible::queryAccessibleInterface(window)
                             : QAccessible::queryAccessibleInterface(qApp);
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? announcement_->Label() : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == announcement_->Label() ? 0 : -1;
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QString text(QAccessible::Text /*kind*/) const override { return {}; }
  QAccessible::State state() const override { return {}; }
  QRect rect() const override { return WindowRect(*announcement_); }

 private:
  Announcement* announcement_;
};

// The announced text, as a label of the notification.
class LabelAccessible : public QAccessibleObject {
 public:
  LabelAccessible(QObject* label, Announcement* announcement)
      : QAccessibleObject(label), announcement_(announcement) {}

  QAccessibleInterface* parent() const override { return announcement_->Accessible(); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? announcement_->Text() : QString();
  }
  QAccessible::State state() const override { return {}; }
  QRect rect() const override { return WindowRect(*announcement_); }

 private:
  Announcement* announcement_;
};

}  // namespace

Announcement::Announcement(QString text, QWidget* window)
    : text_(std::move(text)), window_(window) {}

// Qt's accessibility cache owns each interface and deletes it with the object it belongs to.
QAccessibleInterface* Announcement::Accessible() {
  if (accessible_ == nullptr) {
    accessible_ = new NotificationAccessible(this);
    QAccessible::registerAccessibleInterface(accessible_);
  }
  return accessible_;
}

QAccessibleInterface* Announcement::Label() {
  if (labelAccessible_ == nullptr) {
    labelAccessible_ = new LabelAccessible(&label_, this);
    QAccessible::registerAccessibleInterface(labelAccessible_);
  }
  return labelAccessible_;
}

}  // namespace QtToolkit
