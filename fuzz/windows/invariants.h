// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What must hold after every user event, whatever the events were. Each check states a rule of
// the program and reads what the windows show against it, without computing a result again: the
// equation line is read piece by piece from the old line and the command's operand, a running
// result is only read back in its base.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/application.h"
#include "tests/support/desktop_double.h"
#include "tests/support/window_state.h"

// Stops the fuzzer with a finding when a condition fails.
void Check(bool condition, const char* what);

// Watches both windows around each user event. `target` is the button clicked or the list
// chosen, nullptr for any other event.
class Watch {
 public:
  Watch(Application& app, const DesktopDouble& desktop) : app_(app), desktop_(desktop) {}

  // The box that the next event pastes into, nullptr for any other event; before Before.
  void Pasting(const Toolkit::TextBox* box);
  void Before(const Toolkit::Control* target);
  void After();

 private:
  // The event's messages, shown since Before.
  bool Showed(const Toolkit::Message& message) const;
  bool ShowedEngineFailure() const;
  bool OnExtended() const;

  void CheckOneWindowShows() const;
  void CheckRollback() const;
  void CheckEquationLine() const;
  void CheckRunningResult();
  void CheckNeutralOperand() const;
  void CheckKeypad() const;
  void CheckAcceptedIndexes() const;
  void CheckCommas();
  void CheckPaste() const;
  void CheckVisibleNumberBoxes() const;
  void CheckLimits() const;

  // The operator of an enabled operator button or of "=" that can evaluate: both bases chosen
  // and, for "=", the chain still open; 0 when the event runs no evaluation.
  char EvaluatingSign() const;
  // The number of digit keys enabled, which must be those of the values below it.
  std::optional<int> KeypadBase() const;

  Application& app_;
  const DesktopDouble& desktop_;
  const Toolkit::Control* target_ = nullptr;
  std::size_t shownBefore_ = 0;
  std::vector<ControlState> simpleBefore_;
  std::vector<ControlState> extendedBefore_;
  // What the evaluating command found before it ran.
  char sign_ = 0;
  std::string operandBefore_;
  int inputBaseBefore_ = -1;
  int resultBaseBefore_ = -1;
  std::string lineBefore_;
  std::string runningBefore_;
  std::string runningBaseBefore_;
  std::string pendingBefore_;
  bool chainOpenBefore_ = true;
  std::optional<int> keypadBefore_;
  bool evaluated_ = false;  // an evaluation ran since load or clear
  bool clearingBefore_ = false;
  // Number boxes that "MR" or a paste filled since their text last became "0" or empty: their
  // text did not pass the key filter.
  std::set<const Toolkit::TextBox*> unfiltered_;
  const Toolkit::TextBox* pasted_ = nullptr;
  bool pastedTakes_ = false;  // the box pasted into was enabled
};
