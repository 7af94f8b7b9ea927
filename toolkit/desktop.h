// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a window reaches beyond its own controls: modal message boxes, the system clipboard,
// announcements for screen readers and ending the program.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Toolkit {

// Message box styles; no caller reads the button pressed.
enum MessageStyle : int {
  kOkOnly = 0,
  kOkCancel = 1,
  kWarning = 48,      // OK, warning icon
  kInformation = 64,  // OK, information icon
};

struct Message {
  std::string_view prompt;
  std::string_view title;
  int style = kOkOnly;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Modal: returns when the user has closed the box. The handler that showed it waits inside it,
  // so while it is open no action of the user reaches any handler.
  void MessageBox(const Message& message) {
    const OpenBox open(openBoxes_);
    ShowMessageBox(message);
  }
  // Every action of the user reaches the logic through here, whatever route it came by: it runs
  // unless a message box is open or the program has ended. Returns whether it ran.
  bool PassUserAction(const std::function<void()>& action) const {
    if (openBoxes_ > 0 || Ended()) return false;
    action();
    return true;
  }
  virtual void ClipboardClear() = 0;
  virtual void ClipboardSetText(const std::string& text) = 0;
  // Empty when the clipboard holds no text; none when its text could not be read: its owner
  // announced a text and then gave none, because it went away or stopped answering.
  virtual std::optional<std::string> ClipboardGetText() = 0;
  // Tells assistive technologies, where the user is and without moving the focus, what a command
  // has just written; nothing is shown on the screen.
  virtual void Announce(const std::string& text) = 0;
  // Closes every window at once; no further event runs.
  virtual void EndProgram() = 0;
  virtual bool Ended() const = 0;

 protected:
  // Shows the box and returns when the user has closed it.
  virtual void ShowMessageBox(const Message& message) = 0;

 private:
  // Counts a box as open for as long as it is shown, also when it is left by an exception.
  class OpenBox {
   public:
    explicit OpenBox(int& open) : open_(open) { ++open_; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
    ~OpenBox() { --open_; }

   private:
    int& open_;
  };

  int openBoxes_ = 0;
};

}  // namespace Toolkit
