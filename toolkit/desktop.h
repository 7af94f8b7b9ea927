#pragma once

// What a window reaches beyond its own controls: modal message boxes, the system clipboard
// and ending the program.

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
  // Modal: returns when the user has closed the box.
  virtual void MessageBox(const Message& message) = 0;
  virtual void ClipboardClear() = 0;
  virtual void ClipboardSetText(const std::string& text) = 0;
  // Empty when the clipboard holds no text.
  virtual std::string ClipboardGetText() = 0;
  // Closes every window at once; no further event runs.
  virtual void EndProgram() = 0;
  virtual bool Ended() const = 0;
};

}  // namespace Toolkit
