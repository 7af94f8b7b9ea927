#pragma once

// The desktop of the Qt program: modal message boxes, the system clipboard, and ending the
// program, which closes every window at once and leaves the event loop.

#include <string>
#include <vector>

#include "toolkit/desktop.h"

namespace QtToolkit {

struct RecordedMessage {
  std::string prompt;
  std::string title;
  int style = 0;
  bool operator==(const RecordedMessage&) const = default;
};

class QtDesktop : public Toolkit::Desktop {
 public:
  // Recorded boxes are kept instead of shown, for runs that nobody watches.
  enum class Boxes { Modal, Recorded };

  explicit QtDesktop(Boxes boxes = Boxes::Modal) : boxes_(boxes) {}

  void MessageBox(const Toolkit::Message& message) override;
  void ClipboardClear() override;
  void ClipboardSetText(const std::string& text) override;
  std::string ClipboardGetText() override;
  void EndProgram() override;
  bool Ended() const override { return ended_; }

  const std::vector<RecordedMessage>& Recorded() const { return recorded_; }

 private:
  Boxes boxes_;
  std::vector<RecordedMessage> recorded_;
  bool ended_ = false;
};

}  // namespace QtToolkit
