// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drop-down list: a <select> whose first, hidden option shows the caption while no item is
// chosen.

#include "toolkit/controls.h"
#include "web/control_peers.h"

namespace WebToolkit {

class ListPeer : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void ShowText(const std::string& caption) override;
  void ShowListIndex(int index) override;
  bool OnEvent(const val& event) override;

 protected:
  val Create() override;

 private:
  Toolkit::ComboBox& List() const;
  val caption_ = val::undefined();
};

}  // namespace WebToolkit
