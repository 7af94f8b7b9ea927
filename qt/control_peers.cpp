// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/control_peers.h"

#include "qt/accessibility.h"
#include "qt/caption_peers.h"
#include "qt/list_peer.h"
#include "qt/qstring_conversion.h"
#include "qt/text_box_peers.h"
#include "qt/twips.h"

namespace QtToolkit {

// Ties a control of the logic to its Qt widget for as long as the peer lives, and picks the peer
// class for each kind. The constructor only attaches; the widget comes from BuildIn, or from the
// first ShowVisible(true) after it for a control that starts hidden.
WidgetPeer::WidgetPeer(Toolkit::ControlRow row, Toolkit::Desktop& desktop)
    : row_(std::move(row)), desktop_(desktop) {
  row_.control->Attach(this);
}

// Detaches, so that the control does not keep a pointer to a destroyed peer.
WidgetPeer::~WidgetPeer() { row_.control->Attach(nullptr); }

void WidgetPeer::BuildIn(QWidget* parent) {
  parent_ = parent;
  if (row_.control->Visible()) Build();
}

void WidgetPeer::Build() {
  QWidget* widget = Create(parent_);
  widget->setObjectName(FromUtf8(row_.name));
  widget->setGeometry(PixelRect(row_.geometry));
  if (!row_.tooltip.empty()) widget->setToolTip(FromUtf8(row_.tooltip));
  NameForScreenReaders(*widget, row_);
  widget->setEnabled(row_.control->Enabled());
  widget->setVisible(true);
  // Set last: until here PassUserAction finds no widget and refuses, so signals raised during the
  // building do not reach the logic.
  widget_ = widget;
}

void WidgetPeer::ShowEnabled(bool enabled) {
  if (widget_) widget_->setEnabled(enabled);
}

void WidgetPeer::ShowVisible(bool visible) {
  if (widget_) {
    // Once built, the widget is hidden and shown again, not built anew.
    widget_->setVisible(visible);
  } else if (visible && parent_) {
    Build();
  }
}

std::unique_ptr<WidgetPeer> MakePeer(const Toolkit::ControlRow& row, Toolkit::Desktop& desktop) {
  switch (row.kind) {
    case Toolkit::ControlKind::Button:
      return std::make_unique<ButtonPeer>(row, desktop);
    case Toolkit::ControlKind::Frame:
      return std::make_unique<FramePeer>(row, desktop);
    case Toolkit::ControlKind::Label:
      return std::make_unique<LabelPeer>(row, desktop);
    case Toolkit::ControlKind::ComboBox:
      return std::make_unique<ListPeer>(row, desktop);
    case Toolkit::ControlKind::TextBox:
      if ((row.style & Toolkit::kMultiLine) != 0) {
        return std::make_unique<MultiLinePeer>(row, desktop);
      }
      return std::make_unique<LineEditPeer>(row, desktop);
  }
  // Reached when the kind matches no case.
  return nullptr;
}

}  // namespace QtToolkit
