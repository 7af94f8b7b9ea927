// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/caption_peers.h"

namespace WebToolkit {
namespace {

void ShowGreyed(const val& element, bool enabled) {
  if (enabled) {
    RemoveAttribute(element, "aria-disabled");
  } else {
    SetAttribute(element, "aria-disabled", "true");
  }
}

}  // namespace

val ButtonPeer::Create() {
  const auto& button = static_cast<const Toolkit::Button&>(*Row().control);
  val element = WebToolkit::Create("button", "button");
  element.set("type", val("button"));
  element.set("textContent", Utf8(button.Caption()));
  Listen(element, "click", *this);
  return element;
}

bool ButtonPeer::OnEvent(const val& /*click*/) {
  auto* button = static_cast<Toolkit::Button*>(Row().control);
  PassUserAction([button] { button->UserClick(); });
  return true;
}

void ButtonPeer::ShowText(const std::string& caption) {
  if (!Element().isUndefined()) Element().set("textContent", Utf8(caption));
}

val LabelPeer::Create() {
  const auto& label = static_cast<const Toolkit::Label&>(*Row().control);
  const unsigned style = Row().style;
  val element = WebToolkit::Create("label", "label");
  if ((style & Toolkit::kCentred) != 0) element["classList"].call<void>("add", val("centred"));
  if ((style & Toolkit::kRightAligned) != 0) element["classList"].call<void>("add", val("right"));
  if ((style & Toolkit::kLargeFont) != 0) element["classList"].call<void>("add", val("large"));
  if ((style & Toolkit::kBordered) != 0) element["classList"].call<void>("add", val("bordered"));
  element.set("textContent", Utf8(label.Caption()));
  SetAttribute(element, "aria-label", NameOf(label.Caption()));
  return element;
}

// A label is known by its caption; one with an accessible name by that name, and one named by
// its caption, such as the sign of an operation, by its accessible name only while the caption
// is empty.
std::string_view LabelPeer::NameOf(std::string_view caption) const {
  if (Row().accessibleName.empty()) return caption;
  if ((Row().style & Toolkit::kNamedByCaption) != 0 && !caption.empty()) return caption;
  return Row().accessibleName;
}

void LabelPeer::ShowText(const std::string& caption) {
  if (Element().isUndefined()) return;
  Element().set("textContent", Utf8(caption));
  SetAttribute(Element(), "aria-label", NameOf(caption));
}

void LabelPeer::ShowEnabled(bool enabled) {
  if (!Element().isUndefined()) ShowGreyed(Element(), enabled);
}

val FramePeer::Create() {
  const auto& frame = static_cast<const Toolkit::Frame&>(*Row().control);
  val element = WebToolkit::Create("div", "frame");
  SetAttribute(element, "role", "group");
  const std::string captionId = IdOf("caption");
  val line = WebToolkit::Create("div", "frame-line");
  SetAttribute(line, "aria-hidden", "true");
  caption_ = WebToolkit::Create("span", "frame-caption");
  caption_.set("id", Utf8(captionId));
  caption_.set("textContent", Utf8(frame.Caption()));
  SetAttribute(element, "aria-labelledby", captionId);
  element.call<void>("append", line, caption_);
  return element;
}

void FramePeer::ShowText(const std::string& caption) {
  if (!caption_.isUndefined()) caption_.set("textContent", Utf8(caption));
}

void FramePeer::ShowEnabled(bool enabled) {
  if (!Element().isUndefined()) ShowGreyed(Element(), enabled);
}

}  // namespace WebToolkit
