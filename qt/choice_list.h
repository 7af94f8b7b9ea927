// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drop-down list whose items, open or not, mark the list's choice and no other. A screen
// reader reaches the items of a closed list too (it selects or toggles one): such a mark is not
// taken by the items but asked of the list's owner as a choice; while the items are open, the
// marked item is only the one the user moves over, until the list closes, and a screen reader's
// mark there moves the user to that item, so that Return chooses the item it marked.

#include <QComboBox>
#include <QItemSelection>
#include <functional>

namespace QtToolkit {

class ChoiceList : public QComboBox {
 public:
  explicit ChoiceList(QWidget* parent);

  // Whether the items may open now; a "Press" of a screen reader opens them as a click does.
  void OnOpen(std::function<bool()> mayOpen) { mayOpen_ = std::move(mayOpen); }
  // A screen reader's mark of an item of the closed list: the index of the item it asks for.
  void OnItemAsked(std::function<void(int index)> asked) { asked_ = std::move(asked); }

  // Shows the choice at `index` (-1: none) and marks its item alone.
  void ShowChoice(int index);
  void showPopup() override;
  // Whether the choice being made was stepped to by a key on the closed list (Up, Down, Home,
  // End, Page Up, Page Down or a typed item), which Qt before 6.8 tells a screen reader nothing
  // of.
  bool SteppedClosed() const { return steppingClosed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class Told { kNothing, kMarks };
  void MarkChoice(Told told = Told::kNothing);
  void Marked(const QItemSelection& selected);
  void MovedToMark();

  std::function<bool()> mayOpen_;
  std::function<void(int)> asked_;
  bool marking_ = false;
  bool steppingClosed_ = false;
};

}  // namespace QtToolkit
