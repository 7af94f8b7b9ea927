// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The peer of a drop-down list.

#include "qt/choice_list.h"
#include "qt/control_peers.h"
#include "toolkit/controls.h"

namespace QtToolkit {

class ListPeer : public WidgetPeer {
 public:
  using WidgetPeer::WidgetPeer;
  void ShowText(const std::string& caption) override;
  void ShowListIndex(int index) override;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  Toolkit::ComboBox& List() const;
  void Choose(int index);
  void TellSteppedChoice();
  void AskedByScreenReader(int index);
  QPointer<ChoiceList> list_;
};

}  // namespace QtToolkit
