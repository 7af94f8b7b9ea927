// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A menu entry's peer: a menu of the menu bar, or an action in one or on the bar itself. Its
// shortcut belongs to the action, so a shortcut raises the item's Click like a click does.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <vector>

#include "toolkit/desktop.h"
#include "toolkit/form.h"

namespace QtToolkit {

class MenuPeer : public Toolkit::ControlPeer {
 public:
  MenuPeer(const Toolkit::MenuRow& row, const Toolkit::Desktop& desktop);
  MenuPeer(const MenuPeer&) = delete;
  MenuPeer& operator=(const MenuPeer&) = delete;
  ~MenuPeer() override;

  // A top-level entry that holds items becomes a menu; any other entry an action.
  void BuildOnBar(QMenuBar* bar, bool holdsItems);
  // An entry of `menu`, on the menu bar of `window`.
  void BuildIn(QMenu* menu, QWidget* window);
  QMenu* Menu() const { return menu_; }

  void ShowText(const std::string& caption) override;
  void ShowEnabled(bool enabled) override;
  void ShowVisible(bool visible) override;

 private:
  void Connect(QAction* action);
  void PassClick(Toolkit::MenuItem* item) const;

  Toolkit::MenuRow row_;
  const Toolkit::Desktop& desktop_;
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
  QPointer<QWidget> window_;
};

// Builds the window's menu bar from its menu table.
std::vector<std::unique_ptr<MenuPeer>> BuildMenus(const std::vector<Toolkit::MenuRow>& menus,
                                                  QMenuBar* bar, const Toolkit::Desktop& desktop);

}  // namespace QtToolkit
