// SPDX-License-Identifier: GPL-3.0-or-later
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <limits>

#include "qt/caret_line_edit.h"
#include "qt/key_down_filter.h"
#include "qt/later.h"
#include "qt/qstring_conversion.h"
#include "qt/result_box.h"
#include "qt/text_box_peers.h"
#include "qt/text_positions.h"

namespace QtToolkit {

Toolkit::TextBox& LineEditPeer::Box() const {
  return *static_cast<Toolkit::TextBox*>(Row().control);
}

QWidget* LineEditPeer::Create(QWidget* parent) {
  Toolkit::TextBox& box = Box();
  auto* edit = new CaretLineEdit(parent);
  edit_ = edit;
  // Qt's default limit would cut long results; the box refuses overlong text itself, whole.
  edit_->setMaxLength(std::numeric_limits<int>::max());
  if ((Row().style & Toolkit::kDisabled) != 0) MakeResultReadable(*edit_, FromUtf8(Row().tooltip));
  edit->OnPaste([this](const QString& text, int from, int to, bool dropped, Delivery delivery) {
    Pasted(text, from, to, dropped, delivery);
  });
  edit->TakeInputMethods(!box.FiltersKeys());
  ShowText(box.Text());
  ShowLocked(box.Locked());
  edit_->installEventFilter(new KeyDownFilter(box, DesktopRef(), edit_));
  edit->OnKeyTypes([this](const QString& typed) { Box().UserTypes(ToUtf8(typed)); });
  edit->LookAtKeysFirst();
  QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { Edited(); });
  QObject::connect(edit_, &QLineEdit::cursorPositionChanged, edit_, [this] { CaretMoved(); });
  return edit_;
}

// A refused edit leaves the widget showing the logic's text.
void LineEditPeer::Edited() {
  const QString text = edit_->text();
  bool taken = false;
  PassUserAction([this, &text, &taken] {
    taken = Box().UserEdited(ToUtf8(text), CharacterPosition(text, edit_->cursorPosition()));
  });
  if (!taken) ShowText(Box().Text());
}

// The widget keeps its text: the box's logic writes it when it takes the paste. A paste
// delivered after its sender's answer is judged when it is made, at the places of the text it
// was made on, and an open message box still refuses it when it arrives.
void LineEditPeer::Pasted(const QString& text, int from, int to, bool dropped, Delivery delivery) {
  const QString shown = edit_->text();
  const Toolkit::Paste paste{ToUtf8(text), CharacterPosition(shown, std::min(from, to)),
                             CharacterPosition(shown, std::max(from, to)), dropped};
  const auto deliver = [this, paste] {
    PassUserAction([this, &paste] { Box().UserPaste(paste); });
  };
  if (delivery == Delivery::kNow) {
    deliver();
  } else if (PassUserAction([] {})) {
    Later(edit_, deliver);
  }
}

// Only the caret moved: the box keeps its text exactly as the logic set it, also where Qt
// shows a byte that is no UTF-8 as a replacement character.
void LineEditPeer::CaretMoved() {
  const bool passed = PassUserAction(
      [this] { Box().UserMovedCaret(CharacterPosition(edit_->text(), edit_->cursorPosition())); });
  if (!passed) ShowCaret(Box().SelStart());
}

void LineEditPeer::ShowText(const std::string& text) {
  if (!edit_) return;
  const QSignalBlocker blocker(edit_);
  const QString shown = FromUtf8(text);
  // Qt tells screen readers of every text set, also of the same text again, which is no change.
  if (shown != edit_->text()) edit_->setText(shown);
  // The caret stays where the logic put it, as far as the new text reaches.
  edit_->setCursorPosition(Utf16Position(shown, Box().SelStart()));
}

// A box whose keys pass its KeyDown handler is locked key by key, by its key filter: between
// keys it takes pastes and reads as editable. Another box is locked whole.
void LineEditPeer::ShowLocked(bool locked) {
  if (edit_) edit_->setReadOnly(locked && !Box().FiltersKeys());
}

void LineEditPeer::ShowCaret(std::size_t characters) {
  if (!edit_) return;
  const QSignalBlocker blocker(edit_);
  edit_->setCursorPosition(Utf16Position(edit_->text(), characters));
}

Toolkit::TextBox& MultiLinePeer::Box() const {
  return *static_cast<Toolkit::TextBox*>(Row().control);
}

QWidget* MultiLinePeer::Create(QWidget* parent) {
  Toolkit::TextBox& box = Box();
  edit_ = new WrappedTextView(parent);
  ShowLatestText();
  edit_->installEventFilter(new KeyDownFilter(box, DesktopRef(), edit_));
  edit_->OnEdit([this](const QString& text, int caret) { Edited(text, caret); });
  edit_->OnCaretMoved([this] { CaretMoved(); });
  return edit_;
}

// A locked line refuses a screen reader's edit too.
void MultiLinePeer::Edited(const QString& text, int caret) {
  bool taken = false;
  PassUserAction([this, &text, caret, &taken] {
    taken = Box().UserEdited(ToUtf8(text), CharacterPosition(text, caret));
  });
  if (!taken) ShowText(Box().Text());
}

// As in a one-line box: only the caret moved, the text stays as the logic set it.
void MultiLinePeer::CaretMoved() {
  const bool passed = PassUserAction(
      [this] { Box().UserMovedCaret(CharacterPosition(edit_->Text(), edit_->CaretPosition())); });
  if (!passed) ShowCaret(Box().SelStart());
}

// A command may set the equation line more than once, so the widget shows the line's latest
// text once the handler has returned to the event loop (or a message box of it waits).
void MultiLinePeer::ShowText(const std::string& /*text*/) {
  if (!edit_ || textPending_) return;
  textPending_ = true;
  Later(edit_, [this] { ShowLatestText(); });
}

void MultiLinePeer::ShowLatestText() {
  textPending_ = false;
  // The same text again raises nothing, so that a command's burst holds only what changed.
  const QString shown = FromUtf8(Box().Text());
  if (shown != edit_->Text()) edit_->SetText(shown);
  ShowCaret(Box().SelStart());
}

// The view takes no key that edits; the box's logic refuses every other edit of a locked line.
void MultiLinePeer::ShowLocked(bool /*locked*/) {}

void MultiLinePeer::ShowCaret(std::size_t characters) {
  if (!edit_) return;
  edit_->SetCaretPosition(Utf16Position(edit_->Text(), characters));
  edit_->EnsureCaretVisible();
}

}  // namespace QtToolkit
