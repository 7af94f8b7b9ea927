// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Binds one window of the logic to a Qt window. The widgets are built at the window's first
// showing, from the form's control table and menus, so a window that is never shown costs
// nothing at start-up.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "qt/control_peers.h"
#include "qt/form_window.h"
#include "qt/menu_peer.h"
#include "toolkit/desktop.h"
#include "toolkit/form.h"

namespace QtToolkit {

class QtForm : public Toolkit::FormPeer {
 public:
  QtForm(Toolkit::Form& form, Toolkit::Desktop& desktop);
  QtForm(const QtForm&) = delete;
  QtForm& operator=(const QtForm&) = delete;
  ~QtForm() override;

  void ShowWindow() override;
  void HideWindow() override;

  // The Qt window; nullptr until the form is first shown.
  FormWindow* Window() const { return window_.get(); }

 private:
  void Build();
  void PlaceControls(QWidget* client);
  void OrderTabs(QWidget* client);
  // Whether the window may close.
  bool UserClosed();

  Toolkit::Form& form_;
  Toolkit::Desktop& desktop_;
  std::vector<std::unique_ptr<WidgetPeer>> peers_;
  std::vector<std::unique_ptr<MenuPeer>> menus_;
  std::unique_ptr<FormWindow> window_;
  QPointer<QWidget> firstStop_;
};

}  // namespace QtToolkit
