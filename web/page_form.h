// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Binds one window of the logic to a panel of the page: a title bar with the caption and a close
// button, the menu bar and the client area with an element for every control. The panel is in
// the page from the start, hidden until the window is shown, so that the page's outline is the
// same whichever window shows.

#include <memory>
#include <vector>

#include "toolkit/form.h"
#include "web/control_peers.h"
#include "web/dom.h"
#include "web/menu_peer.h"
#include "web/page_desktop.h"

namespace WebToolkit {

class PageForm : public Toolkit::FormPeer, public EventSink {
 public:
  PageForm(Toolkit::Form& form, PageDesktop& desktop);
  PageForm(const PageForm&) = delete;
  PageForm& operator=(const PageForm&) = delete;
  ~PageForm() override;

  void ShowWindow() override;
  void HideWindow() override;
  // The close button of the title bar, and the window's shortcuts, which are the page's keys.
  bool OnEvent(const val& event) override;

 private:
  void Build();
  void PlaceControls(const val& client);
  void OrderTabs();
  bool Shortcut(const val& event);

  Toolkit::Form& form_;
  PageDesktop& desktop_;
  std::vector<std::unique_ptr<ElementPeer>> peers_;
  std::vector<std::unique_ptr<MenuPeer>> menus_;
  val panel_ = val::undefined();
  val close_ = val::undefined();
  val firstStop_ = val::undefined();
  bool shown_ = false;
};

}  // namespace WebToolkit
