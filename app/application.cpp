// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

Application::Application(Toolkit::Desktop& desktop)
    : radixel_(desktop, *this), cool_(desktop, *this) {}

void Application::Start() { radixel_.Window().Show(); }

// Each switch hides the current window before it shows the other one.
void Application::SwitchToExtended() {
  radixel_.Window().Hide();
  cool_.Window().Show();
}

void Application::SwitchToSimple() {
  cool_.Window().Hide();
  radixel_.Window().Show();
}
