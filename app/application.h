// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application shell: owns both windows, shows the simple one at start-up and keeps the
// "Режим" menu's switches. It knows only the toolkit contract, so it runs on the test double too.

#include "extended/cool.h"
#include "simple/radixel.h"
#include "toolkit/desktop.h"
#include "toolkit/modes.h"

class Application : public Toolkit::Modes {
 public:
  explicit Application(Toolkit::Desktop& desktop);

  // Loads and shows the simple window; the extended one stays unloaded.
  void Start();
  void SwitchToExtended() override;
  void SwitchToSimple() override;

  Radixel& Simple() { return radixel_; }
  Cool& Extended() { return cool_; }

 private:
  Radixel radixel_;
  Cool cool_;
};
