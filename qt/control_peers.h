// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One peer per control: it builds the control's widget from the control's current state and
// mirrors every later change of the logic onto it, with the widget's own signals blocked, so
// that only the user's actions come back as events.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "qt/user_action_gate.h"
#include "toolkit/desktop.h"
#include "toolkit/form.h"

namespace QtToolkit {

class WidgetPeer : public Toolkit::ControlPeer {
 public:
  WidgetPeer(Toolkit::ControlRow row, Toolkit::Desktop& desktop);
  WidgetPeer(const WidgetPeer&) = delete;
  WidgetPeer& operator=(const WidgetPeer&) = delete;
  ~WidgetPeer() override;

  // Places the control in its parent. A hidden control gets its widget only when it is first
  // made visible, so that screen readers never meet the state labels.
  void BuildIn(QWidget* parent);
  QWidget* Widget() const { return widget_; }
  const Toolkit::ControlRow& Row() const { return row_; }

  void ShowEnabled(bool enabled) override;
  void ShowVisible(bool visible) override;

 protected:
  // Creates the widget, owned by the parent, with the control's current content.
  virtual QWidget* Create(QWidget* parent) = 0;
  // The user's actions on the control go to the logic through the binding's one gate.
  bool PassUserAction(const std::function<void()>& action) const {
    return QtToolkit::PassUserAction(desktop_, widget_, action);
  }
  Toolkit::Desktop& DesktopRef() const { return desktop_; }

 private:
  void Build();

  Toolkit::ControlRow row_;
  Toolkit::Desktop& desktop_;
  QPointer<QWidget> parent_;
  QPointer<QWidget> widget_;
};

std::unique_ptr<WidgetPeer> MakePeer(const Toolkit::ControlRow& row, Toolkit::Desktop& desktop);

}  // namespace QtToolkit
