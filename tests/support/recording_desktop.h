// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt program's desktop with its message boxes recorded instead of shown, and the events of
// its announcements recorded instead of handed to assistive technologies, for runs on real
// widgets that nobody watches; the clipboard is the system's.

#include <functional>
#include <vector>

// Brings QAccessible, QString and QStringList; the support of the tests includes no Qt header of
// its own.
#include "qt/qt_desktop.h"
#include "tests/support/shown_message.h"

// An announcement as a screen reader receives it: the event and the object it comes from with
// its role and name, what it says, and the name of its window. Qt's announcement event comes
// from the window and says its message, with its politeness; the notification of Qt before 6.8
// shows in the window and says its labels.
struct RaisedAnnouncement {
  QAccessible::Event kind;
  QAccessible::Role role;
  QString name;
  QStringList said;
  QString window;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessible::AnnouncementPoliteness politeness;
#endif
};

class RecordingDesktop : public QtToolkit::QtDesktop {
 public:
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  const std::vector<RaisedAnnouncement>& Announcements() const { return announcements_; }
  // Runs as each announcement is raised, to look at what the widgets show at that moment.
  std::function<void()> whenRaised;

 protected:
  void ShowMessageBox(const Toolkit::Message& message) override {
    messages_.push_back(Shown(message));
  }
  void Raise(QAccessibleEvent& event) override {
    QAccessibleInterface* source = event.accessibleInterface();
    const QString name = source->text(QAccessible::Name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Another event is recorded by its kind alone, which no announcement has.
    const auto* announced = dynamic_cast<const QAccessibleAnnouncementEvent*>(&event);
    announcements_.push_back(
        {event.type(), source->role(), name,
         announced != nullptr ? QStringList{announced->message()} : QStringList{}, name,
         announced != nullptr ? announced->politeness()
                              : QAccessible::AnnouncementPoliteness::Assertive});
#else
    QStringList labels;
    for (int index = 0; index < source->childCount(); ++index) {
      const QAccessibleInterface* child = source->child(index);
      if (child->role() == QAccessible::StaticText) labels << child->text(QAccessible::Name);
    }
    const QAccessibleInterface* parent = source->parent();
    announcements_.push_back({event.type(), source->role(), name, labels,
                              parent != nullptr ? parent->text(QAccessible::Name) : QString()});
#endif
    if (whenRaised) whenRaised();
  }

 private:
  std::vector<ShownMessage> messages_;
  std::vector<RaisedAnnouncement> announcements_;
};
