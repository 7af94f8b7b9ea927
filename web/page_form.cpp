// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_form.h"

#include <algorithm>
#include <map>
#include <string>

#include "web/user_action_gate.h"

namespace WebToolkit {
namespace {

std::string PixelsText(int twips) { return std::to_string(Toolkit::Pixels(twips)) + "px"; }

// "Ctrl+O" is the O key with Ctrl, by its physical key, so that every layout keeps it.
bool Matches(const val& event, const std::string& shortcut) {
  constexpr std::string_view kCtrl = "Ctrl+";
  if (!shortcut.starts_with(kCtrl) || shortcut.size() != kCtrl.size() + 1) return false;
  if (!event["ctrlKey"].as<bool>() || event["altKey"].as<bool>() || event["shiftKey"].as<bool>()) {
    return false;
  }
  return StringOf(event["code"]) == "Key" + shortcut.substr(kCtrl.size());
}

}  // namespace

PageForm::PageForm(Toolkit::Form& form, PageDesktop& desktop) : form_(form), desktop_(desktop) {
  form_.Attach(this);
  Build();
}

PageForm::~PageForm() { form_.Attach(nullptr); }

void PageForm::ShowWindow() {
  RemoveAttribute(panel_, "hidden");
  if (!shown_ && !firstStop_.isUndefined()) firstStop_.call<void>("focus");
  shown_ = true;
}

void PageForm::HideWindow() { SetAttribute(panel_, "hidden", ""); }

void PageForm::Build() {
  const std::string& name = form_.Name();
  panel_ = Create("section", "window");
  SetAttribute(panel_, "data-form", name);
  SetAttribute(panel_, "aria-labelledby", name + "-title");
  SetAttribute(panel_, "hidden", "");

  val title = Create("div", "title-bar");
  val caption = Create("span", "caption");
  caption.set("id", Utf8(name + "-title"));
  caption.set("textContent", Utf8(form_.Caption()));
  close_ = Create("button", "close");
  close_.set("type", val("button"));
  SetAttribute(close_, "data-name", "close");
  SetAttribute(close_, "aria-label", "Закрыть окно");
  SetAttribute(close_, "title", "Закрыть");
  close_.set("textContent", Utf8("✕"));
  Listen(close_, "click", *this);
  title.call<void>("append", caption, close_);

  val bar = Create("div", "menu-bar");
  SetAttribute(bar, "role", "menubar");
  menus_ = BuildMenus(form_.Menus(), bar, desktop_);

  val client = Create("div", "client");
  client["style"].set("width", Utf8(PixelsText(form_.ClientWidth())));
  client["style"].set("height", Utf8(PixelsText(form_.ClientHeight())));
  PlaceControls(client);
  OrderTabs();

  panel_.call<void>("append", title, bar, client);
  desktop_.Page().call<void>("append", panel_);
  // The menus' shortcuts are the window's before any box hears the key, as on the desktop.
  ListenFirst(Document(), "keydown", *this);
  Listen(Document(), "mousedown", *this);
}

// Frames first, so that every control can be placed in its frame; a control stands in front of
// the ones defined after it.
void PageForm::PlaceControls(const val& client) {
  const auto& rows = form_.Controls();
  for (const Toolkit::ControlRow& row : rows) peers_.push_back(MakePeer(row, desktop_));
  std::map<std::string, val> frames;
  const auto layer = [&rows](std::size_t index) { return static_cast<int>(rows.size() - index); };
  for (std::size_t index = 0; index < peers_.size(); ++index) {
    ElementPeer& peer = *peers_[index];
    if (peer.Row().kind != Toolkit::ControlKind::Frame) continue;
    peer.BuildIn(client, layer(index), form_.Name());
    frames.emplace(peer.Row().name, peer.Element());
  }
  for (std::size_t index = 0; index < peers_.size(); ++index) {
    ElementPeer& peer = *peers_[index];
    if (peer.Row().kind == Toolkit::ControlKind::Frame) continue;
    const auto frame = frames.find(peer.Row().frame);
    peer.BuildIn(frame != frames.end() ? frame->second : client, layer(index), form_.Name());
  }
}

// Tab follows the window's own order of its task; the first control of it that takes input has
// the focus when the window first opens.
void PageForm::OrderTabs() {
  const std::vector<std::string>& order = form_.TabOrder();
  for (const auto& peer : peers_) {
    const auto rank = std::find(order.begin(), order.end(), peer->Row().name) - order.begin();
    if (static_cast<std::size_t>(rank) == order.size()) continue;
    peer->SetTabIndex(static_cast<int>(rank) + 1);
    // A box that takes no input stays out of the order until it does.
    if (!peer->Row().control->Enabled()) peer->ShowEnabled(false);
  }
  for (const std::string& name : order) {
    const auto peer = std::find_if(peers_.begin(), peers_.end(),
                                   [&name](const auto& each) { return each->Row().name == name; });
    if (peer != peers_.end() && (*peer)->Row().control->Enabled()) {
      firstStop_ = (*peer)->Element();
      return;
    }
  }
}

bool PageForm::OnEvent(const val& event) {
  const std::string type = StringOf(event["type"]);
  if (type == "keydown") return Shortcut(event);
  if (type == "mousedown") {
    // A click elsewhere closes an open menu.
    const val bar = event["target"].call<val>("closest", val(".menu-bar"));
    if (bar.isNull() || !panel_.call<bool>("contains", bar)) {
      for (const auto& menu : menus_) menu->ClosePopup();
    }
    return true;
  }
  // The windows close when the program ends; while a message box is open the close is refused
  // and the window stays.
  PassUserAction(desktop_, close_, [this] {
    form_.UserClose();
    if (!desktop_.Ended() && form_.Visible()) form_.Hide();
  });
  return true;
}

bool PageForm::Shortcut(const val& event) {
  if (!Shows(panel_)) return true;
  for (const auto& menu : menus_) {
    if (menu->Row().shortcut.empty() || !Matches(event, menu->Row().shortcut)) continue;
    menu->ClosePopup();
    menu->PassClick();
    return false;
  }
  return true;
}

}  // namespace WebToolkit
