// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One peer per control: it builds the control's element from the control's current state,
// mirrors every later change of the logic onto it, and reports the user's actions on it back to
// the logic through the binding's one gate.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/form.h"
#include "web/dom.h"
#include "web/page_desktop.h"
#include "web/user_action_gate.h"

namespace WebToolkit {

class ElementPeer : public Toolkit::ControlPeer, public EventSink {
 public:
  ElementPeer(Toolkit::ControlRow row, PageDesktop& desktop);
  ElementPeer(const ElementPeer&) = delete;
  ElementPeer& operator=(const ElementPeer&) = delete;
  ~ElementPeer() override;

  // Places the control's element in its holder, stacked as `layer` (higher is in front), in the
  // window named `form`.
  void BuildIn(const val& holder, int layer, std::string_view form);
  val Element() const { return element_; }
  const Toolkit::ControlRow& Row() const { return row_; }

  void ShowEnabled(bool enabled) override;
  void ShowVisible(bool visible) override;
  bool OnEvent(const val& /*event*/) override { return true; }
  // The control's place in the window's Tab order, from 1; 0 for the page's reading order.
  void SetTabIndex(int index);

 protected:
  // Creates the element with the control's current content and listens to its events.
  virtual val Create() = 0;
  bool PassUserAction(const std::function<void()>& action) const {
    return WebToolkit::PassUserAction(desktop_, element_, action);
  }
  PageDesktop& DesktopRef() const { return desktop_; }
  int TabIndex() const { return tabIndex_; }
  // An id of the page for a part of the control's element: "Radixel-Frame1-caption".
  std::string IdOf(std::string_view part) const;

 private:
  Toolkit::ControlRow row_;
  PageDesktop& desktop_;
  val element_ = val::undefined();
  std::string form_;
  int tabIndex_ = 0;
};

std::unique_ptr<ElementPeer> MakePeer(const Toolkit::ControlRow& row, PageDesktop& desktop);

}  // namespace WebToolkit
