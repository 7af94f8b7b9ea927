// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The menus of a window: a menu bar of top-level entries, each opening its items, if it has
// any; an item shows its shortcut, which the window carries out.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "web/dom.h"
#include "web/page_desktop.h"

namespace WebToolkit {

class MenuPeer : public Toolkit::ControlPeer, public EventSink {
 public:
  MenuPeer(const Toolkit::MenuRow& row, const PageDesktop& desktop);
  MenuPeer(const MenuPeer&) = delete;
  MenuPeer& operator=(const MenuPeer&) = delete;
  ~MenuPeer() override;

  // A top-level entry on the bar; one that holds items gets a popup for them.
  void BuildOnBar(const val& bar, bool holdsItems);
  // An item in the popup of its top-level entry.
  void BuildIn(const MenuPeer& top);
  const Toolkit::MenuRow& Row() const { return row_; }
  // The user's click, also by the shortcut.
  void PassClick() const;
  void ClosePopup() const;

  void ShowText(const std::string& caption) override;
  void ShowEnabled(bool enabled) override;
  void ShowVisible(bool visible) override;
  bool OnEvent(const val& event) override;

 private:
  Toolkit::MenuRow row_;
  const PageDesktop& desktop_;
  val element_ = val::undefined();
  val caption_ = val::undefined();
  val popup_ = val::undefined();
  const MenuPeer* top_ = nullptr;
};

std::vector<std::unique_ptr<MenuPeer>> BuildMenus(const std::vector<Toolkit::MenuRow>& menus,
                                                  const val& bar, const PageDesktop& desktop);

}  // namespace WebToolkit
