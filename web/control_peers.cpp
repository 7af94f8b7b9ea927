// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/control_peers.h"

#include <string>

#include "web/caption_peers.h"
#include "web/list_peer.h"
#include "web/text_box_peers.h"

namespace WebToolkit {
namespace {

std::string PixelsText(int twips) { return std::to_string(Toolkit::Pixels(twips)) + "px"; }

void Place(const val& element, const Toolkit::Geometry& geometry, int layer) {
  val style = element["style"];
  style.set("left", Utf8(PixelsText(geometry.left)));
  style.set("top", Utf8(PixelsText(geometry.top)));
  style.set("width", Utf8(PixelsText(geometry.width)));
  style.set("height", Utf8(PixelsText(geometry.height)));
  style.set("zIndex", val(std::to_string(layer)));
}

}  // namespace

ElementPeer::ElementPeer(Toolkit::ControlRow row, PageDesktop& desktop)
    : row_(std::move(row)), desktop_(desktop) {
  row_.control->Attach(this);
}

ElementPeer::~ElementPeer() { row_.control->Attach(nullptr); }

void ElementPeer::BuildIn(const val& holder, int layer, std::string_view form) {
  form_ = form;
  element_ = Create();
  element_["classList"].call<void>("add", val("control"));
  SetAttribute(element_, "data-name", row_.name);
  Place(element_, row_.geometry, layer);
  if (!row_.tooltip.empty()) SetAttribute(element_, "title", row_.tooltip);
  if (const std::string_view name = Toolkit::ScreenReaderName(row_); !name.empty()) {
    SetAttribute(element_, "aria-label", name);
  }
  // A control with a twin is told apart by more than its tooltip.
  if (const std::string_view description = Toolkit::ScreenReaderDescription(row_);
      description != row_.tooltip) {
    SetAttribute(element_, "aria-description", description);
  }
  ShowEnabled(row_.control->Enabled());
  ShowVisible(row_.control->Visible());
  holder.call<void>("append", element_);
}

std::string ElementPeer::IdOf(std::string_view part) const {
  return form_ + "-" + row_.name + "-" + std::string(part);
}

void ElementPeer::SetTabIndex(int index) {
  tabIndex_ = index;
  element_.set("tabIndex", val(index));
}

void ElementPeer::ShowEnabled(bool enabled) {
  if (!element_.isUndefined()) element_.set("disabled", val(!enabled));
}

void ElementPeer::ShowVisible(bool visible) {
  if (element_.isUndefined()) return;
  if (visible) {
    RemoveAttribute(element_, "hidden");
  } else {
    SetAttribute(element_, "hidden", "");
  }
}

std::unique_ptr<ElementPeer> MakePeer(const Toolkit::ControlRow& row, PageDesktop& desktop) {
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
      return std::make_unique<LineBoxPeer>(row, desktop);
  }
  return nullptr;
}

}  // namespace WebToolkit
