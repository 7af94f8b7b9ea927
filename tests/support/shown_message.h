// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A message box as a test saw it: prompt, title and style. The test double and the Qt desktop
// that records its boxes both keep them so.

#include <string>

#include "toolkit/desktop.h"

struct ShownMessage {
  std::string prompt;
  std::string title;
  int style = 0;
  bool operator==(const ShownMessage&) const = default;
};

inline ShownMessage Shown(const Toolkit::Message& message) {
  return {std::string(message.prompt), std::string(message.title), message.style};
}
