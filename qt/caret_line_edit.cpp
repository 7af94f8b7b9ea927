// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/caret_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "qt/accessibility.h"

namespace QtToolkit {

CaretLineEdit::CaretLineEdit(QWidget* parent) : QLineEdit(parent) {
  LetScreenReadersEditAsPastes();
}

void CaretLineEdit::Paste(const QString& text, int from, int to, bool dropped, Delivery delivery) {
  if (paste_) paste_(text, from, to, dropped, delivery);
}

void CaretLineEdit::PasteOverSelection(const QString& text) {
  const int from = hasSelectedText() ? selectionStart() : cursorPosition();
  Paste(text, from, hasSelectedText() ? selectionEnd() : from);
}

void CaretLineEdit::TakeInputMethods(bool take) {
  takesInputMethods_ = take;
  setAttribute(Qt::WA_InputMethodEnabled, take);
}

// An input method asks first whether the box takes its text.
QVariant CaretLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled && !takesInputMethods_) return false;
  return QLineEdit::inputMethodQuery(query);
}

// What an input method commits anyway (so does the menu's "Insert Unicode control character")
// does not reach a box that takes none.
void CaretLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!takesInputMethods_) {
    event->ignore();
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

// Qt draws no caret in a read-only box; draw a steady one in its place.
void CaretLineEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!isReadOnly() || !hasFocus() || hasSelectedText()) return;
  const QRect caret = cursorRect();
  QPainter painter(this);
  painter.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()),
                   palette().color(QPalette::Text));
}

namespace {

// What the key types as pressed: a chord with Ctrl, Alt or Meta is a command, and the text of an
// editing or moving key is no character of a number.
QString TypedText(const QKeyEvent& key) {
  if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
    return {};
  }
  const QString text = key.text();
  return !text.isEmpty() && text.at(0).isPrint() ? text : QString();
}

}  // namespace

bool CaretLineEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != this || event->type() != QEvent::KeyPress) {
    return QLineEdit::eventFilter(watched, event);
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.matches(QKeySequence::Paste)) {
    PasteOverSelection(QGuiApplication::clipboard()->text());
    return true;
  }
  if (typed_) typed_(TypedText(key));
  return false;
}

// The middle button pastes the selection of the X11 clipboard where it is released.
void CaretLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
    if (rect().contains(event->position().toPoint())) {
      const int at = cursorPositionAt(event->position().toPoint());
      Paste(clipboard->text(QClipboard::Selection), at, at);
    }
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// The standard menu, with its paste going the way of every paste.
void CaretLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The paste entry is the one that Qt connected to paste().
  for (QAction* action : menu->actions()) {
    if (QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
        QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
      QObject::connect(action, &QAction::triggered, this,
                       [this] { PasteOverSelection(QGuiApplication::clipboard()->text()); });
    }
  }
  menu->popup(event->globalPos());
}

// Text dragged in from elsewhere is a paste where it is dropped; text moved within the box
// brings no new character and is the box's own edit.
void CaretLineEdit::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (event->source() == this || !data || !data->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  const int at = cursorPositionAt(event->position().toPoint());
  Paste(data->text(), at, at, true);
}

}  // namespace QtToolkit
