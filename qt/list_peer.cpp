// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/list_peer.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include "qt/qstring_conversion.h"

namespace QtToolkit {

Toolkit::ComboBox& ListPeer::List() const {
  return *static_cast<Toolkit::ComboBox*>(Row().control);
}

QWidget* ListPeer::Create(QWidget* parent) {
  list_ = new QComboBox(parent);
  for (const std::string& item : List().Items()) list_->addItem(FromUtf8(item));
  // The caption shown while no base is chosen reads like any other text of the window.
  QPalette palette = list_->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::PlaceholderText, palette.color(group, QPalette::Text));
  }
  list_->setPalette(palette);
  list_->setPlaceholderText(FromUtf8(List().Text()));
  list_->setCurrentIndex(List().ListIndex());
  // activated comes from the user only, and also when the same item is chosen again. A refused
  // choice leaves the list showing the logic's.
  QObject::connect(list_, &QComboBox::activated, list_, [this](int index) {
    if (!PassUserAction([this, index] { List().UserChoose(index); })) {
      ShowListIndex(List().ListIndex());
    }
  });
  return list_;
}

void ListPeer::ShowText(const std::string& caption) {
  if (!list_) return;
  const QSignalBlocker blocker(list_);
  list_->setPlaceholderText(FromUtf8(caption));
  list_->setCurrentIndex(-1);
  SelectChoiceInItems();
}

void ListPeer::ShowListIndex(int index) {
  if (!list_) return;
  const QSignalBlocker blocker(list_);
  // With no choice the list shows its caption again.
  if (index < 0) list_->setPlaceholderText(FromUtf8(List().Text()));
  list_->setCurrentIndex(index);
  SelectChoiceInItems();
}

// The items, open or not, mark the list's own choice and no other: the item last clicked stays
// marked when the program sets the choice back or clears it.
void ListPeer::SelectChoiceInItems() {
  QItemSelectionModel* selection = list_->view()->selectionModel();
  const QModelIndex chosen = list_->model()->index(list_->currentIndex(), list_->modelColumn());
  if (chosen.isValid()) {
    selection->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
  } else {
    selection->clear();
  }
}

}  // namespace QtToolkit
