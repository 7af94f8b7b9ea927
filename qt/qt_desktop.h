// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop of the Qt program: modal message boxes, the system clipboard, and ending the
// program, which closes every window at once and leaves the event loop.

#include <string>

#include "toolkit/desktop.h"

namespace QtToolkit {

class QtDesktop : public Toolkit::Desktop {
 public:
  void ClipboardClear() override;
  void ClipboardSetText(const std::string& text) override;
  std::string ClipboardGetText() override;
  void EndProgram() override;
  bool Ended() const override { return ended_; }

 protected:
  void ShowMessageBox(const Toolkit::Message& message) override;

 private:
  bool ended_ = false;
};

}  // namespace QtToolkit
