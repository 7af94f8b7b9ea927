// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/announcement.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QRect>
#include <utility>

namespace QtToolkit {
namespace {

// A notification with no children, named by its text, in the window where the user is.
class AnnouncementAccessible : public QAccessibleObject {
 public:
  explicit AnnouncementAccessible(Announcement* announcement)
      : QAccessibleObject(announcement), announcement_(announcement) {}

  QAccessibleInterface* parent() const override {
    QWidget* window = announcement_->Window();
    return window != nullptr ? QAccessible::queryAccessibleInterface(window)
                             : QAccessible::queryAccessibleInterface(qApp);
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? announcement_->Text() : QString();
  }
  QAccessible::State state() const override { return {}; }
  // Over the window, for tools that ask where it is; nothing is drawn there.
  QRect rect() const override {
    const QAccessibleInterface* window = parent();
    return window != nullptr ? window->rect() : QRect();
  }

 private:
  Announcement* announcement_;
};

}  // namespace

Announcement::Announcement(QString text, QWidget* window)
    : text_(std::move(text)), window_(window) {}

QAccessibleInterface* Announcement::Accessible() {
  if (accessible_ == nullptr) {
    // Qt's accessibility cache owns the interface and deletes it with the announcement.
    accessible_ = new AnnouncementAccessible(this);
    QAccessible::registerAccessibleInterface(accessible_);
  }
  return accessible_;
}

}  // namespace QtToolkit
