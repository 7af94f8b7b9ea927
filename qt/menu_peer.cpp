// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/menu_peer.h"

#include <algorithm>

#include "qt/qstring_conversion.h"
#include "qt/user_action_gate.h"

namespace QtToolkit {

MenuPeer::MenuPeer(const Toolkit::MenuRow& row, const Toolkit::Desktop& desktop)
    : row_(row), desktop_(desktop) {
  // The destructor calls Attach on the same item again, so the item must outlive this peer.
  row_.item->Attach(this);
}

MenuPeer::~MenuPeer() { row_.item->Attach(nullptr); }

void MenuPeer::BuildOnBar(QMenuBar* bar, bool holdsItems) {
  window_ = bar->window();
  const QString caption = FromUtf8(row_.item->Caption());
  if (holdsItems) {
    menu_ = bar->addMenu(caption);
    menu_->setObjectName(FromUtf8(row_.name));
    action_ = menu_->menuAction();
    // Opening a menu is its Click.
    Toolkit::MenuItem* item = row_.item;
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this, item] { PassClick(item); });
  } else {
    action_ = bar->addAction(caption);
    Connect(action_);
  }
  action_->setObjectName(FromUtf8(row_.name));
  action_->setEnabled(row_.item->Enabled());
  action_->setVisible(row_.item->Visible());
}

void MenuPeer::BuildIn(QMenu* menu, QWidget* window) {
  window_ = window;
  action_ = menu->addAction(FromUtf8(row_.item->Caption()));
  action_->setObjectName(FromUtf8(row_.name));
  if (!row_.shortcut.empty()) {
    // PortableText reads key names such as Ctrl in the same form whatever the user's language.
    action_->setShortcut(QKeySequence(FromUtf8(row_.shortcut), QKeySequence::PortableText));
  }
  action_->setEnabled(row_.item->Enabled());
  action_->setVisible(row_.item->Visible());
  Connect(action_);
}

void MenuPeer::Connect(QAction* action) {
  Toolkit::MenuItem* item = row_.item;
  QObject::connect(action, &QAction::triggered, action, [this, item] { PassClick(item); });
}

// A menu shows with its window, so a screen reader's trigger of a hidden window's menu is refused.
void MenuPeer::PassClick(Toolkit::MenuItem* item) const {
  PassUserAction(desktop_, window_, [item] { item->UserClick(); });
}

void MenuPeer::ShowText(const std::string& caption) {
  // Both pointers are null before the build, and a caption set then is not lost, since the build
  // reads the item's current one.
  if (menu_) menu_->setTitle(FromUtf8(caption));
  if (action_) action_->setText(FromUtf8(caption));
}

void MenuPeer::ShowEnabled(bool enabled) {
  if (action_) action_->setEnabled(enabled);
}

void MenuPeer::ShowVisible(bool visible) {
  if (action_) action_->setVisible(visible);
}

// Each top-level peer is followed by the peers of its items: rows File, Help and Exit, with Exit's
// parent File, give File, Exit, Help. File becomes a menu and Help a plain action.
std::vector<std::unique_ptr<MenuPeer>> BuildMenus(const std::vector<Toolkit::MenuRow>& menus,
                                                  QMenuBar* bar, const Toolkit::Desktop& desktop) {
  std::vector<std::unique_ptr<MenuPeer>> peers;
  for (const Toolkit::MenuRow& top : menus) {
    if (!top.parent.empty()) continue;
    const bool holdsItems = std::any_of(menus.begin(), menus.end(),
                                        [&](const auto& item) { return item.parent == top.name; });
    auto& peer = peers.emplace_back(std::make_unique<MenuPeer>(top, desktop));
    peer->BuildOnBar(bar, holdsItems);
    // Taken before the loop because emplace_back may move the vector's storage and leave the peer
    // reference dangling. It is null for an entry without items, but then no row passes the parent
    // test below.
    QMenu* menu = peer->Menu();
    for (const Toolkit::MenuRow& item : menus) {
      if (item.parent != top.name) continue;
      peers.emplace_back(std::make_unique<MenuPeer>(item, desktop))->BuildIn(menu, bar->window());
    }
  }
  return peers;
}

}  // namespace QtToolkit
