// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/list_peer.h"

#include "qt/later.h"
#include "qt/qstring_conversion.h"

namespace QtToolkit {

Toolkit::ComboBox& ListPeer::List() const {
  return *static_cast<Toolkit::ComboBox*>(Row().control);
}

QWidget* ListPeer::Create(QWidget* parent) {
  list_ = new ChoiceList(parent);
  for (const std::string& item : List().Items()) list_->addItem(FromUtf8(item));
  // The caption shown while no base is chosen reads like any other text of the window.
  QPalette palette = list_->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::PlaceholderText, palette.color(group, QPalette::Text));
  }
  list_->setPalette(palette);
  list_->setPlaceholderText(FromUtf8(List().Text()));
  list_->ShowChoice(List().ListIndex());
  // activated comes from the user only, and also when the same item is chosen again.
  QObject::connect(list_, &QComboBox::activated, list_, [this](int index) { Choose(index); });
  // Opening the items is the user's action too.
  list_->OnOpen([this] { return PassUserAction([] {}); });
  list_->OnItemAsked([this](int index) { AskedByScreenReader(index); });
  return list_;
}

// The list's own choice (activated) comes only from keys, the wheel or the open items, which no
// hidden list and no list under a message box receives; a screen reader's asked choice leaves the
// list's choice as it was. So a refused choice has nothing shown to set back.
void ListPeer::Choose(int index) {
  if (!PassUserAction([this, index] { List().UserChoose(index); })) return;
  if (list_ && list_->SteppedClosed()) TellSteppedChoice();
}

// A choice stepped to on the closed list is told as the list then holds it, once its handler
// has run (a refused base is set back): from Qt 6.8 on the list tells it itself, with each step;
// before, it tells a screen reader nothing.
void ListPeer::TellSteppedChoice() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  DesktopRef().Announce(List().Text());
#endif
}

// The user's choice, judged when it is asked for and made once the screen reader has had its
// answer, so that a message of the choice does not hold it.
void ListPeer::AskedByScreenReader(int index) {
  if (!PassUserAction([] {})) return;
  Later(list_, [this, index] { Choose(index); });
}

void ListPeer::ShowText(const std::string& caption) {
  if (!list_) return;
  const QString shown = FromUtf8(caption);
  // The same caption again with no choice is no change, which Qt would still tell screen
  // readers of, as a new name and a new selection.
  if (shown == list_->placeholderText() && list_->currentIndex() < 0) return;
  list_->setPlaceholderText(shown);
  list_->ShowChoice(-1);
}

void ListPeer::ShowListIndex(int index) {
  if (!list_) return;
  // With no choice the list shows its caption again.
  if (index < 0) list_->setPlaceholderText(FromUtf8(List().Text()));
  list_->ShowChoice(index);
}

}  // namespace QtToolkit
