#pragma once

// A window of the program: fixed size, a close button but no minimise or maximise button, kept
// out of the task bar where the platform allows it. Closing it is the form's Unload.

#include <QMainWindow>
#include <functional>

namespace QtToolkit {

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(std::function<void()> userClosed);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> userClosed_;
};

}  // namespace QtToolkit
