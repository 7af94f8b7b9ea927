// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/list_peer.h"

namespace WebToolkit {

Toolkit::ComboBox& ListPeer::List() const {
  return *static_cast<Toolkit::ComboBox*>(Row().control);
}

val ListPeer::Create() {
  val list = WebToolkit::Create("select", "list");
  caption_ = WebToolkit::Create("option");
  caption_.set("hidden", val(true));
  caption_.set("disabled", val(true));
  list.call<void>("append", caption_);
  for (const std::string& item : List().Items()) {
    val option = WebToolkit::Create("option");
    option.set("textContent", Utf8(item));
    list.call<void>("append", option);
  }
  if (List().ListIndex() < 0) caption_.set("textContent", Utf8(List().Text()));
  list.set("selectedIndex", val(List().ListIndex() + 1));
  Listen(list, "change", *this);
  return list;
}

// The user's choice; a refused one leaves the list showing the logic's.
bool ListPeer::OnEvent(const val& /*change*/) {
  const int index = Element()["selectedIndex"].as<int>() - 1;
  Toolkit::ComboBox& list = List();
  if (!PassUserAction([&list, index] { list.UserChoose(index); })) ShowListIndex(list.ListIndex());
  return true;
}

void ListPeer::ShowText(const std::string& caption) {
  if (caption_.isUndefined()) return;
  caption_.set("textContent", Utf8(caption));
  if (!Element().isUndefined()) Element().set("selectedIndex", val(0));
}

void ListPeer::ShowListIndex(int index) {
  if (Element().isUndefined()) return;
  if (index < 0) caption_.set("textContent", Utf8(List().Text()));
  Element().set("selectedIndex", val(index + 1));
}

}  // namespace WebToolkit
