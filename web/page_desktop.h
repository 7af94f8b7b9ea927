// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's world outside its windows, in the page: modal message boxes that the handler
// waits inside, the system clipboard through the browser's Clipboard API, a live region for
// screen readers, and the end of the program, after which the page offers to start it again.

#include <optional>
#include <string>

#include "toolkit/desktop.h"
#include "web/dom.h"

namespace WebToolkit {

class PageDesktop : public Toolkit::Desktop {
 public:
  // The windows, the message boxes and the live region go into `page`.
  explicit PageDesktop(val page);
  PageDesktop(const PageDesktop&) = delete;
  PageDesktop& operator=(const PageDesktop&) = delete;

  const val& Page() const { return page_; }

  void ClipboardClear() override;
  void ClipboardSetText(const std::string& text) override;
  std::optional<std::string> ClipboardGetText() override;
  void Announce(const std::string& text) override;
  void EndProgram() override;
  bool Ended() const override { return ended_; }

  // While the program waits for the browser (a clipboard read), the page takes no other action of
  // the user: the browser can resume only one wait at a time.
  bool Waiting() const { return waiting_ > 0; }

 protected:
  void ShowMessageBox(const Toolkit::Message& message) override;

 private:
  val page_;
  val announcements_ = val::undefined();
  int waiting_ = 0;
  bool ended_ = false;
};

}  // namespace WebToolkit
