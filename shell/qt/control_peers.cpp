/*
 * Binds toolkit controls to Qt widgets that are built only when they are to be seen. MakePeer
 * chooses the peer class by kind, the constructor attaches the peer to its control, BuildIn
 * supplies the parent, and Build creates and dresses the widget. After that ShowEnabled and
 * ShowVisible act on the widget; before it, a request to show the control triggers the build.
 */
#include "shell/qt/control_peers.h"

#include "shell/qt/peer_kinds.h"
#include "shell/qt/text_positions.h"
#include "shell/qt/twips.h"

namespace QtToolkit {

WidgetPeer::WidgetPeer(Toolkit::ControlSpec spec, const Toolkit::Desktop& desktop)
    : spec_(std::move(spec)), desktop_(desktop) {
  spec_.control->Attach(this);
}

// Detaches the peer so that the control keeps no pointer to a destroyed object. The control must
// therefore outlive its peer.
WidgetPeer::~WidgetPeer() { spec_.control->Attach(nullptr); }

void WidgetPeer::BuildIn(QWidget* parent) {
  parent_ = parent;
  // A control that starts hidden gets no widget here; parent_ is kept so that ShowVisible(true)
  // can build it later.
  if (spec_.control->Visible()) Build();
}

void WidgetPeer::Build() {
  QWidget* widget = Create(parent_);
  widget->setObjectName(FromUtf8(spec_.name));
  widget->setGeometry(PixelRect(spec_.geometry));
  if (!spec_.tooltip.empty()) widget->setToolTip(FromUtf8(spec_.tooltip));
  // Buttons, labels and frames are announced by their captions; a box or a list by its tooltip,
  // or by the caption of what names it.
  const bool named =
      spec_.kind == Toolkit::ControlKind::TextBox || spec_.kind == Toolkit::ControlKind::ComboBox;
  if (spec_.kind == Toolkit::ControlKind::Label) {
    // A label keeps its caption as its name: the caption is what it shows.
    if (!spec_.accessibleName.empty()) {
      widget->setAccessibleDescription(FromUtf8(spec_.accessibleName));
    }
  } else if (!spec_.accessibleName.empty()) {
    widget->setAccessibleName(FromUtf8(spec_.accessibleName));
  } else if (named) {
    widget->setAccessibleName(FromUtf8(spec_.tooltip));
  }
  // ShowEnabled drops changes while there is no widget, so the current state is fetched from the
  // control.
  widget->setEnabled(spec_.control->Enabled());
  widget->setVisible(true);
  widget_ = widget;
}

void WidgetPeer::ShowEnabled(bool enabled) {
  if (widget_) widget_->setEnabled(enabled);
}

void WidgetPeer::ShowVisible(bool visible) {
  if (widget_) {
    widget_->setVisible(visible);
  } else if (visible && parent_) {
    Build();
  }
}

std::unique_ptr<WidgetPeer> MakePeer(const Toolkit::ControlSpec& spec,
                                     const Toolkit::Desktop& desktop) {
  switch (spec.kind) {
    case Toolkit::ControlKind::Button:
      return std::make_unique<ButtonPeer>(spec, desktop);
    case Toolkit::ControlKind::Frame:
      return std::make_unique<FramePeer>(spec, desktop);
    case Toolkit::ControlKind::Label:
      return std::make_unique<LabelPeer>(spec, desktop);
    case Toolkit::ControlKind::ComboBox:
      return std::make_unique<ListPeer>(spec, desktop);
    case Toolkit::ControlKind::TextBox:
      // The style is a set of flags, so the bit is tested alone; other flags may be set beside it.
      if ((spec.style & Toolkit::kMultiLine) != 0) {
        return std::make_unique<MultiLinePeer>(spec, desktop);
      }
      return std::make_unique<LineEditPeer>(spec, desktop);
  }
  return nullptr;
}

}  // namespace QtToolkit
