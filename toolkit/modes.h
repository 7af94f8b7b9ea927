// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Toolkit {

// The "Режим" menu's two switches; the application shell keeps them.
class Modes {
 public:
  virtual ~Modes() = default;
  virtual void SwitchToExtended() = 0;
  virtual void SwitchToSimple() = 0;
};

}  // namespace Toolkit
