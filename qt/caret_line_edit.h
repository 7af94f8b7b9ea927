// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A one-line text box that keeps showing its caret while it is read-only, as a box locked whole
// is (a number box is read-only only while a key that locked it acts). Text pasted into it by any
// route (the keys, the menu, the middle button, a drop from elsewhere, a screen reader's edit)
// never goes in by itself: it goes to the box's logic as a paste, which writes the box.

#include <QLineEdit>
#include <functional>

namespace QtToolkit {

// When a paste reaches the box's logic: at once, or once its sender has had its answer, for a
// sender that waits for one (a screen reader's edit) and must not wait in a message box that the
// paste opens.
enum class Delivery { kNow, kAfterAnswer };

class CaretLineEdit : public QLineEdit {
 public:
  // What the box does with a paste of `text` in place of the UTF-16 range from `from` to `to`.
  using PasteHandler =
      std::function<void(const QString& text, int from, int to, bool dropped, Delivery delivery)>;
  // Told what a pressed key types: empty for a key that types no character.
  using TypedHandler = std::function<void(const QString& typed)>;

  explicit CaretLineEdit(QWidget* parent);

  void OnPaste(PasteHandler handler) { paste_ = std::move(handler); }
  void OnKeyTypes(TypedHandler handler) { typed_ = std::move(handler); }
  // Looks at every key press before the other filters of the box's keys: the keyboard's paste
  // (Ctrl+V, Shift+Insert) is the paste of the box's menu and goes no further; of any other key
  // the typed handler hears what it types. The filter installed last looks first, so call this
  // once the others are installed.
  void LookAtKeysFirst() { installEventFilter(this); }
  // The one end of every route of pasted text.
  void Paste(const QString& text, int from, int to, bool dropped = false,
             Delivery delivery = Delivery::kNow);
  // Whether input methods and compose sequences may write into the box.
  void TakeInputMethods(bool take);
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  // Where the caret is drawn, for a screen reader that asks where a character stands.
  QRect CaretRect() const { return cursorRect(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // Pastes in place of the selection, or at the caret.
  void PasteOverSelection(const QString& text);

  PasteHandler paste_;
  TypedHandler typed_;
  bool takesInputMethods_ = true;
};

}  // namespace QtToolkit
