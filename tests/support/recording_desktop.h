// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt program's desktop with its message boxes recorded instead of shown, and the events of
// its announcements recorded instead of handed to assistive technologies, for runs on real
// widgets that nobody watches; the clipboard is the system's.

#include <vector>

// Brings QAccessible, QString and QStringList; the support of the tests includes no Qt header of
// its own.
#include "qt/qt_desktop.h"
#include "tests/support/shown_message.h"

// An announcement as a screen reader receives it: the event, and the object it is about with
// its name, the names of the labels in it and the name of its window.
struct RaisedAnnouncement {
  QAccessible::Event kind;
  QAccessible::Role role;
  QString name;
  QStringList labels;
  QString window;
};

class RecordingDesktop : public QtToolkit::QtDesktop {
 public:
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  const std::vector<RaisedAnnouncement>& Announcements() const { return announcements_; }

 protected:
  void ShowMessageBox(const Toolkit::Message& message) override {
    messages_.push_back(Shown(message));
  }
  void Raise(QAccessibleEvent& event) override {
    QAccessibleInterface* shown = event.accessibleInterface();
    QStringList labels;
    for (int index = 0; index < shown->childCount(); ++index) {
      const QAccessibleInterface* child = shown->child(index);
      if (child->role() == QAccessible::StaticText) labels << child->text(QAccessible::Name);
    }
    const QAccessibleInterface* parent = shown->parent();
    announcements_.push_back({event.type(), shown->role(), shown->text(QAccessible::Name), labels,
                              parent != nullptr ? parent->text(QAccessible::Name) : QString()});
  }

 private:
  std::vector<ShownMessage> messages_;
  std::vector<RaisedAnnouncement> announcements_;
};
