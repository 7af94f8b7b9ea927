#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextOption>
#include <limits>

#include "qt/caret_line_edit.h"
#include "qt/key_down_filter.h"
#include "qt/result_box.h"
#include "qt/text_box_peers.h"
#include "qt/text_positions.h"
#include "qt/utf8.h"

namespace QtToolkit {

Toolkit::TextBox& LineEditPeer::Box() const {
  return *static_cast<Toolkit::TextBox*>(Row().control);
}

QWidget* LineEditPeer::Create(QWidget* parent) {
  Toolkit::TextBox& box = Box();
  edit_ = new CaretLineEdit(parent);
  // Qt's default limit would cut long results.
  edit_->setMaxLength(std::numeric_limits<int>::max());
  if ((Row().style & Toolkit::kDisabled) != 0) MakeResultReadable(*edit_, FromUtf8(Row().tooltip));
  ShowText(box.Text());
  ShowLocked(box.Locked());
  edit_->installEventFilter(new KeyDownFilter(box, DesktopRef(), edit_));
  QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { Edited(); });
  QObject::connect(edit_, &QLineEdit::cursorPositionChanged, edit_, [this] { CaretMoved(); });
  return edit_;
}

void LineEditPeer::Edited() {
  if (Ended()) return;
  const QString text = edit_->text();
  Box().UserEdited(ToUtf8(text), CharacterPosition(text, edit_->cursorPosition()));
}

// Only the caret moved: the box keeps its text exactly as the logic set it, also where Qt
// shows a byte that is no UTF-8 as a replacement character.
void LineEditPeer::CaretMoved() {
  if (Ended()) return;
  Box().UserMovedCaret(CharacterPosition(edit_->text(), edit_->cursorPosition()));
}

void LineEditPeer::ShowText(const std::string& text) {
  if (!edit_) return;
  const QSignalBlocker blocker(edit_);
  const QString shown = FromUtf8(text);
  edit_->setText(shown);
  // The caret stays where the logic put it, as far as the new text reaches.
  edit_->setCursorPosition(Utf16Position(shown, Box().SelStart()));
}

void LineEditPeer::ShowLocked(bool locked) {
  if (edit_) edit_->setReadOnly(locked);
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
  edit_ = new QPlainTextEdit(parent);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The equation line has no blanks to break at; searching for them makes a long line take
  // seconds to lay out, so it wraps at any character.
  edit_->setWordWrapMode(QTextOption::WrapAnywhere);
  edit_->setTabChangesFocus(true);
  ShowText(box.Text());
  ShowLocked(box.Locked());
  edit_->installEventFilter(new KeyDownFilter(box, DesktopRef(), edit_));
  QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] { Edited(); });
  QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, edit_, [this] { CaretMoved(); });
  return edit_;
}

void MultiLinePeer::Edited() {
  if (Ended()) return;
  const QString text = edit_->toPlainText();
  Box().UserEdited(ToUtf8(text), CharacterPosition(text, edit_->textCursor().position()));
}

// As in a one-line box: only the caret moved, the text stays as the logic set it.
void MultiLinePeer::CaretMoved() {
  if (Ended()) return;
  Box().UserMovedCaret(CharacterPosition(edit_->toPlainText(), edit_->textCursor().position()));
}

void MultiLinePeer::ShowText(const std::string& text) {
  if (!edit_) return;
  const QSignalBlocker blocker(edit_);
  edit_->setPlainText(FromUtf8(text));
  ShowCaret(Box().SelStart());
}

void MultiLinePeer::ShowLocked(bool locked) {
  if (edit_) edit_->setReadOnly(locked);
}

void MultiLinePeer::ShowCaret(std::size_t characters) {
  if (!edit_) return;
  const QSignalBlocker blocker(edit_);
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(Utf16Position(edit_->toPlainText(), characters));
  edit_->setTextCursor(cursor);
  edit_->ensureCursorVisible();
}

}  // namespace QtToolkit
