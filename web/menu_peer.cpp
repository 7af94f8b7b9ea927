// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/menu_peer.h"

#include <algorithm>

#include "web/user_action_gate.h"

namespace WebToolkit {

MenuPeer::MenuPeer(const Toolkit::MenuRow& row, const PageDesktop& desktop)
    : row_(row), desktop_(desktop) {
  row_.item->Attach(this);
}

MenuPeer::~MenuPeer() { row_.item->Attach(nullptr); }

void MenuPeer::BuildOnBar(const val& bar, bool holdsItems) {
  element_ = Create("button", "menu-title");
  element_.set("type", val("button"));
  SetAttribute(element_, "role", "menuitem");
  SetAttribute(element_, "data-name", row_.name);
  caption_ = element_;
  element_.set("textContent", Utf8(row_.item->Caption()));
  bar.call<void>("append", element_);
  if (holdsItems) {
    SetAttribute(element_, "aria-haspopup", "menu");
    SetAttribute(element_, "aria-expanded", "false");
    popup_ = Create("div", "menu-popup");
    SetAttribute(popup_, "role", "menu");
    SetAttribute(popup_, "aria-label", row_.item->Caption());
    SetAttribute(popup_, "hidden", "");
    bar.call<void>("append", popup_);
    Listen(popup_, "keydown", *this);
  }
  Listen(element_, "click", *this);
  ShowEnabled(row_.item->Enabled());
  ShowVisible(row_.item->Visible());
}

void MenuPeer::BuildIn(const MenuPeer& top) {
  top_ = &top;
  element_ = Create("button", "menu-item");
  element_.set("type", val("button"));
  SetAttribute(element_, "role", "menuitem");
  SetAttribute(element_, "data-name", row_.name);
  caption_ = Create("span", "menu-caption");
  caption_.set("textContent", Utf8(row_.item->Caption()));
  element_.call<void>("append", caption_);
  if (!row_.shortcut.empty()) {
    val shortcut = Create("span", "menu-shortcut");
    shortcut.set("textContent", Utf8(row_.shortcut));
    SetAttribute(element_, "aria-keyshortcuts", row_.shortcut);
    element_.call<void>("append", shortcut);
  }
  top.popup_.call<void>("append", element_);
  Listen(element_, "click", *this);
  ShowEnabled(row_.item->Enabled());
  ShowVisible(row_.item->Visible());
}

// Opening a menu is its Click; an item closes its menu first.
bool MenuPeer::OnEvent(const val& event) {
  if (StringOf(event["type"]) == "keydown") {
    if (StringOf(event["key"]) == "Escape") {
      ClosePopup();
      element_.call<void>("focus");
    }
    return true;
  }
  if (top_ != nullptr) {
    top_->ClosePopup();
    PassClick();
    return true;
  }
  if (popup_.isUndefined()) {
    PassClick();
    return true;
  }
  const bool opening = popup_["hidden"].as<bool>();
  if (!opening) {
    ClosePopup();
    return true;
  }
  if (!WebToolkit::PassUserAction(desktop_, element_, [] {})) return true;
  popup_["style"].set("left", Utf8(std::to_string(element_["offsetLeft"].as<int>()) + "px"));
  popup_.set("hidden", val(false));
  SetAttribute(element_, "aria-expanded", "true");
  PassClick();
  const val first = popup_.call<val>("querySelector", val("button:not([hidden])"));
  if (!first.isNull()) first.call<void>("focus");
  return true;
}

// A menu shows with its window, so a click in a hidden window's menu is refused; an item is
// judged by its entry on the bar, since a shortcut reaches it while its menu is closed.
void MenuPeer::PassClick() const {
  Toolkit::MenuItem* item = row_.item;
  const val& shown = top_ != nullptr ? top_->element_ : element_;
  WebToolkit::PassUserAction(desktop_, shown, [item] { item->UserClick(); });
}

void MenuPeer::ClosePopup() const {
  val popup = popup_;
  if (popup.isUndefined()) return;
  popup.set("hidden", val(true));
  SetAttribute(element_, "aria-expanded", "false");
}

void MenuPeer::ShowText(const std::string& caption) {
  if (!caption_.isUndefined()) caption_.set("textContent", Utf8(caption));
}

void MenuPeer::ShowEnabled(bool enabled) {
  if (!element_.isUndefined()) element_.set("disabled", val(!enabled));
}

void MenuPeer::ShowVisible(bool visible) {
  if (!element_.isUndefined()) element_.set("hidden", val(!visible));
}

std::vector<std::unique_ptr<MenuPeer>> BuildMenus(const std::vector<Toolkit::MenuRow>& menus,
                                                  const val& bar, const PageDesktop& desktop) {
  std::vector<std::unique_ptr<MenuPeer>> peers;
  for (const Toolkit::MenuRow& top : menus) {
    if (!top.parent.empty()) continue;
    const bool holdsItems = std::any_of(menus.begin(), menus.end(),
                                        [&](const auto& item) { return item.parent == top.name; });
    auto& topPeer = peers.emplace_back(std::make_unique<MenuPeer>(top, desktop));
    topPeer->BuildOnBar(bar, holdsItems);
    const MenuPeer& holder = *topPeer;
    for (const Toolkit::MenuRow& item : menus) {
      if (item.parent != top.name) continue;
      peers.emplace_back(std::make_unique<MenuPeer>(item, desktop))->BuildIn(holder);
    }
  }
  return peers;
}

}  // namespace WebToolkit
