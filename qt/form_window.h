// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window of the program: fixed size, a close button but no minimise or maximise button, kept
// out of the task bar where the platform allows it. Closing it is the form's Unload.

#include <QMainWindow>
#include <functional>

namespace QtToolkit {

class FormWindow : public QMainWindow {
 public:
  // `userClosed` runs the form's Unload and says whether the window may close.
  explicit FormWindow(std::function<bool()> userClosed);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<bool()> userClosed_;
};

}  // namespace QtToolkit
