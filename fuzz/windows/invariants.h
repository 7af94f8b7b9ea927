#pragma once

// What must hold after every user event, whatever the events were.

#include <cstddef>
#include <vector>

#include "app/application.h"
#include "tests/support/desktop_double.h"

// Stops the fuzzer with a finding when a condition fails.
void Check(bool condition, const char* what);

// Every message shown since `from` is one of the system's own, with its title and style.
void CheckMessages(const std::vector<ShownMessage>& messages, std::size_t from);

// Without a memory recall, no number box ever holds more than one comma.
void CheckOneCommaPerBox(Application& app);

// The extended window's running result, its base and the pending operator.
class ChainWatch {
 public:
  // Call before a click on a button of the extended window.
  void BeforeClick(Cool& cool, const Toolkit::Button& button);
  // Call after every event; `shownBefore` is the number of messages before the event.
  void AfterEvent(Cool& cool, const DesktopDouble& desktop, std::size_t shownBefore);

 private:
  bool evaluated_ = false;  // an evaluation ran since load or clear
  bool evaluating_ = false;
  bool clearing_ = false;
};
