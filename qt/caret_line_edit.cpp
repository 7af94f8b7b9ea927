// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/caret_line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "qt/text_positions.h"
#include "toolkit/text_limit.h"

namespace QtToolkit {
namespace {

std::size_t Characters(const QString& text) {
  return CharacterPosition(text, static_cast<int>(text.size()));
}

}  // namespace

// Qt draws no caret in a read-only box; draw a steady one in its place.
void CaretLineEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!isReadOnly() || !hasFocus() || hasSelectedText()) return;
  const QRect caret = cursorRect();
  QPainter painter(this);
  painter.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()),
                   palette().color(QPalette::Text));
}

bool CaretLineEdit::Fits(const QString& inserted, const QString& replaced) const {
  // Counted before anything is inserted: laying out an overlong line is what takes Qt seconds.
  return Characters(text()) - Characters(replaced) + Characters(inserted) <=
         Toolkit::kMostBoxCharacters;
}

void CaretLineEdit::PasteChecked() {
  if (isReadOnly()) return;
  if (Fits(QGuiApplication::clipboard()->text(), selectedText())) {
    paste();
  } else if (pasteTooLong_) {
    pasteTooLong_();
  }
}

void CaretLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Paste) {
    PasteChecked();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// The middle button pastes the selection of the X11 clipboard in place of nothing: the box's own
// selection is dropped first.
void CaretLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly() &&
      !Fits(clipboard->text(QClipboard::Selection), QString())) {
    if (pasteTooLong_) pasteTooLong_();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// The standard menu, with its paste checked like the key's.
void CaretLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The paste entry is the one that Qt connected to paste().
  for (QAction* action : menu->actions()) {
    if (QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
        QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
      QObject::connect(action, &QAction::triggered, this, [this] { PasteChecked(); });
    }
  }
  menu->popup(event->globalPos());
}

// A drop that would make the box too long is refused without a word, as a refused key is.
void CaretLineEdit::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (data && data->hasText() &&
      !Fits(data->text(), event->source() == this ? selectedText() : QString())) {
    event->ignore();
    return;
  }
  QLineEdit::dropEvent(event);
}

}  // namespace QtToolkit
