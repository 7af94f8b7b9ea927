// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/choice_list.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <utility>

#include "qt/later.h"
namespace QtToolkit {
namespace {

// Sets a flag for as long as it lives.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { flag_ = was_; }

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {
  QObject::connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   [this](const QItemSelection& selected) { Marked(selected); });
  // The window that holds the open items.
  view()->window()->installEventFilter(this);
}

void ChoiceList::ShowChoice(int index) {
  const Raised marking(marking_);
  const QSignalBlocker blocker(this);
  setCurrentIndex(index);
  MarkChoice();
}

void ChoiceList::showPopup() {
  if (mayOpen_ && !mayOpen_()) return;
  const Raised marking(marking_);
  QComboBox::showPopup();
}

// Closed by a choice, Escape or a click elsewhere, the items mark the choice again once the
// choice, if any, has been made.
bool ChoiceList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched == view()->window()) {
    Later(this, [this] { MarkChoice(); });
  }
  return QComboBox::eventFilter(watched, event);
}

// The items of the closed list follow its choice unheard: the list tells its choice itself, and a
// screen reader reads the marks when it asks. Told, each step would also tell that an item has
// the focus, which stays on the list, and flood the screen reader. Only a screen reader's own
// mark, which the items told, is told when it is set back. (From Qt 6.8 on the list itself moves
// and marks its closed items with each step, so that this marking changes nothing more.)
void ChoiceList::MarkChoice(Told told) {
  const Raised marking(marking_);
  QItemSelectionModel* selection = view()->selectionModel();
  const QModelIndex chosen = model()->index(currentIndex(), modelColumn());
  if (view()->isVisible()) {
    if (chosen.isValid()) {
      selection->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    } else {
      selection->clear();
    }
    return;
  }
  {
    const QSignalBlocker unheard(selection);
    selection->setCurrentIndex(chosen, QItemSelectionModel::NoUpdate);
  }
  const QSignalBlocker unheard(told == Told::kMarks ? nullptr : selection);
  if (chosen.isValid()) {
    selection->select(chosen, QItemSelectionModel::ClearAndSelect);
  } else {
    selection->clearSelection();
  }
}

// A key of the closed list steps its choice. A typed key finds its item through the items,
// which would tell a screen reader of marks that the binding sets back at once, such as the item
// of the choice before: the items follow the choice unheard, and the choice is told once made.
void ChoiceList::keyPressEvent(QKeyEvent* event) {
  if (view()->isVisible()) {
    QComboBox::keyPressEvent(event);
    return;
  }
  const Raised stepping(steppingClosed_);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  const bool typed =
      !event->text().isEmpty() && event->text().at(0).isPrint() && event->key() != Qt::Key_Space;
  const QSignalBlocker unheard(typed ? view()->selectionModel() : nullptr);
#endif
  QComboBox::keyPressEvent(event);
}

void ChoiceList::Marked(const QItemSelection& selected) {
  if (marking_) return;
  if (view()->isVisible()) {
    MovedToMark();
    return;
  }
  const QModelIndexList items = selected.indexes();
  const int asked = items.size() == 1 ? items.front().row() : -1;
  MarkChoice(Told::kMarks);
  if (asked >= 0 && asked != currentIndex() && asked_) asked_(asked);
}

// In the open items the marked item is the one the user stands on, which Return chooses: a
// screen reader's mark of another item moves the user there, and its unmark of the item the user
// stands on is set back.
void ChoiceList::MovedToMark() {
  const Raised marking(marking_);
  QItemSelectionModel* selection = view()->selectionModel();
  const QModelIndex standing = selection->currentIndex();
  QModelIndex asked;
  for (const QModelIndex& item : selection->selectedIndexes()) {
    if (item != standing) asked = item;
  }
  if (asked.isValid()) {
    selection->setCurrentIndex(asked, QItemSelectionModel::ClearAndSelect);
  } else if (standing.isValid() && !selection->isSelected(standing)) {
    selection->select(standing, QItemSelectionModel::ClearAndSelect);
  }
}

}  // namespace QtToolkit
