// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop of the Qt program: modal message boxes, the system clipboard, announcements for
// screen readers, and ending the program, which closes every window at once and leaves the event
// loop.

#include <QAccessible>
#include <QObject>
#include <optional>
#include <string>

#include "toolkit/desktop.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <deque>
#include <memory>

#include "qt/announcement.h"
#endif

namespace QtToolkit {

class QtDesktop : public Toolkit::Desktop {
 public:
  void ClipboardClear() override;
  void ClipboardSetText(const std::string& text) override;
  std::optional<std::string> ClipboardGetText() override;
  // Told from the active window: Qt's announcement event, or on Qt before 6.8 a notification.
  void Announce(const std::string& text) override;
  void EndProgram() override;
  bool Ended() const override { return ended_; }

 protected:
  void ShowMessageBox(const Toolkit::Message& message) override;
  // Hands the event of an announcement to assistive technologies, when one listens.
  virtual void Raise(QAccessibleEvent& event);

 private:
  bool ended_ = false;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // A screen reader reads a notification some time after its event, so the latest few stay.
  std::deque<std::unique_ptr<Announcement>> announcements_;
#else
  // What the announcements still to be raised belong to, so that they go with the desktop.
  QObject announcing_;
#endif
};

}  // namespace QtToolkit
