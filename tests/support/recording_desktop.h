// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt program's desktop with its message boxes recorded instead of shown, for runs on real
// widgets that nobody watches; the clipboard is the system's.

#include <vector>

#include "qt/qt_desktop.h"
#include "tests/support/shown_message.h"

class RecordingDesktop : public QtToolkit::QtDesktop {
 public:
  const std::vector<ShownMessage>& Messages() const { return messages_; }

 protected:
  void ShowMessageBox(const Toolkit::Message& message) override {
    messages_.push_back(Shown(message));
  }

 private:
  std::vector<ShownMessage> messages_;
};
