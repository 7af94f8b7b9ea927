#include "qt/caret_line_edit.h"

#include <QPainter>

namespace QtToolkit {

// Qt draws no caret in a read-only box; draw a steady one in its place.
void CaretLineEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!isReadOnly() || !hasFocus() || hasSelectedText()) return;
  const QRect caret = cursorRect();
  QPainter painter(this);
  painter.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()),
                   palette().color(QPalette::Text));
}

}  // namespace QtToolkit
