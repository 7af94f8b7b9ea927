// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/wrapped_text_view.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "qt/wrapped_text_accessible.h"

namespace QtToolkit {
namespace {

// The margin that Qt's plain text edit keeps around its text, its document's default.
constexpr int kMargin = 4;

bool BreaksLine(QChar character) {
  return character == u'\n' || character == u'\r' || character == QChar::ParagraphSeparator ||
         character == QChar::LineSeparator;
}

bool InWord(QChar character) { return character.isLetterOrNumber() || character == u'_'; }

}  // namespace

WrappedTextView::WrappedTextView(QWidget* parent) : QAbstractScrollArea(parent) {
  LetScreenReadersReadWrappedText();
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  advances_.SetFont(font());
  Rewrap();
}

void WrappedTextView::SetText(const QString& text) {
  const QString old = text_;
  text_ = text;
  caret_ = std::min(caret_, static_cast<int>(text_.size()));
  anchor_ = caret_;
  Rewrap();
  viewport()->update();
  TellScreenReadersTextChanged(old);
}

void WrappedTextView::Select(int from, int to) {
  anchor_ = std::clamp(from, 0, static_cast<int>(text_.size()));
  MoveCaret(to, true, true);
}

void WrappedTextView::MoveCaret(int position, bool keepAnchor, bool byUser) {
  const int before = caret_;
  const bool selected = HasSelection();
  caret_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  if (!keepAnchor) anchor_ = caret_;
  if (before == caret_ && selected == HasSelection()) return;
  viewport()->update();
  TellScreenReadersCaretMoved();
  if (byUser && before != caret_ && caretMoved_) caretMoved_();
}

void WrappedTextView::Copy() const {
  if (HasSelection()) {
    QGuiApplication::clipboard()->setText(
        text_.mid(SelectionStart(), SelectionEnd() - SelectionStart()));
  }
}

// Wraps as Qt's text layout wraps at any character: a row is full when the next character and
// the part of its glyph beyond its advance would pass the width; a row takes one character at
// least.
void WrappedTextView::Rewrap() {
  rows_.clear();
  const qreal available = viewport()->width() - 2 * kMargin;
  const long long width =
      available > 0 ? std::llround(available * 64) : std::numeric_limits<int>::max() * 64LL;
  const int size = static_cast<int>(text_.size());
  int from = 0;
  long long used = 0;
  for (int at = 0; at < size;) {
    const QChar character = text_.at(at);
    if (BreaksLine(character)) {
      rows_.push_back({from, at});
      at += character == u'\r' && at + 1 < size && text_.at(at + 1) == u'\n' ? 2 : 1;
      from = at;
      used = 0;
      continue;
    }
    const CharacterAdvances::Advance advance = advances_.Of(text_, at);
    if (at > from && used + advance.width + advance.overhang > width) {
      rows_.push_back({from, at});
      from = at;
      used = 0;
    }
    used += advance.width;
    at += character.isHighSurrogate() && at + 1 < size && text_.at(at + 1).isLowSurrogate() ? 2 : 1;
  }
  rows_.push_back({from, size});
  AdjustScrollBar();
}

// The scroll bar counts rows: its range ends where the last rows fill the view, as in Qt's plain
// text edit.
void WrappedTextView::AdjustScrollBar() {
  const int rows = static_cast<int>(rows_.size());
  const qreal height = RowHeight();
  const qreal visible = viewport()->height() - kMargin - 1;
  const qreal total = rows * height + kMargin;
  int fromBottom = rows;
  if (total > visible) {
    const int first = static_cast<int>(std::ceil((total - visible) / height - 1e-9));
    fromBottom = rows - std::min(first, rows);
  }
  verticalScrollBar()->setRange(0, std::max(0, rows - fromBottom));
  verticalScrollBar()->setPageStep(fromBottom);
  verticalScrollBar()->setSingleStep(1);
}

int WrappedTextView::RowOf(int position) const {
  const auto after = std::upper_bound(rows_.begin(), rows_.end(), position,
                                      [](int at, const Row& row) { return at < row.from; });
  return static_cast<int>(after - rows_.begin()) - 1;
}

// The height of a row's text, and the whole pixels that a row takes.
qreal WrappedTextView::TextHeight() const {
  const QFontMetricsF metrics(font());
  return metrics.ascent() + metrics.descent() + std::max<qreal>(0, metrics.leading());
}

qreal WrappedTextView::RowHeight() const { return std::ceil(TextHeight()); }

// How far the text is scrolled: the first row shown starts at the top of the view, below the
// top margin while it is the text's first, else where the text of the row above it ends.
qreal WrappedTextView::ScrolledBy() const {
  const int first = FirstVisibleRow();
  return first == 0 ? -kMargin : (first - 1) * RowHeight() + TextHeight();
}

qreal WrappedTextView::RowTop(int row) const { return row * RowHeight() - ScrolledBy(); }

int WrappedTextView::FirstVisibleRow() const {
  return std::clamp(verticalScrollBar()->value(), 0, static_cast<int>(rows_.size()) - 1);
}

void WrappedTextView::EnsureCaretVisible() {
  const int row = RowOf(caret_);
  const qreal height = RowHeight();
  if (row < FirstVisibleRow()) {
    verticalScrollBar()->setValue(row);
  } else if (RowTop(row) + height > viewport()->height()) {
    const int top =
        static_cast<int>(std::ceil(((row + 1) * height - viewport()->height()) / height));
    verticalScrollBar()->setValue(top);
  }
}

QRect WrappedTextView::CharacterRect(int position) const {
  const int row = RowOf(position);
  long long x = 0;
  for (int at = rows_[row].from; at < position && at < rows_[row].to; ++at) {
    x += advances_.Of(text_, at).width;
  }
  const int width = position < rows_[row].to ? advances_.Of(text_, position).width : 0;
  return QRectF(kMargin + static_cast<qreal>(x) / 64, RowTop(row), static_cast<qreal>(width) / 64,
                RowHeight())
      .toAlignedRect();
}

// As Qt's plain text edit finds the place of a point: above the text its start, below it its
// end, between the text of two rows the place between them; and on a row the nearer side of the
// character under the point, short of the last character of a row that wraps.
int WrappedTextView::PositionAt(const QPoint& point) const {
  // Qt finds the place of a point scrolled by whole pixels, though it draws the text scrolled by
  // parts of one.
  const qreal y = point.y() + std::trunc(ScrolledBy());
  if (y < 0) return 0;
  const int row = static_cast<int>(std::floor(y / RowHeight()));
  if (row >= static_cast<int>(rows_.size())) return static_cast<int>(text_.size());
  const Row& shown = rows_[row];
  if (y - row * RowHeight() >= TextHeight()) return shown.to;
  const bool wraps = row + 1 < static_cast<int>(rows_.size()) && rows_[row + 1].from == shown.to;
  const int last = wraps ? shown.to - 1 : shown.to;
  const long long target = std::llround((point.x() - kMargin) * 64.0);
  long long x = 0;
  for (int at = shown.from; at < shown.to; ++at) {
    const int width = advances_.Of(text_, at).width;
    if (target <= x + width / 2) return at;
    x += width;
  }
  return target < x ? shown.to : last;
}

void WrappedTextView::DrawRow(QPainter& painter, int row, qreal top) const {
  const Row& shown = rows_[row];
  QTextLayout layout(text_.mid(shown.from, shown.to - shown.from), font(), viewport());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLeadingIncluded(true);
  // A row is laid out as one line, wider than any view.
  line.setLineWidth(1e7);
  line.setPosition(QPointF(kMargin, 0));
  layout.endLayout();
  QList<QTextLayout::FormatRange> selections;
  const int from = std::max(SelectionStart(), shown.from);
  const int to = std::min(SelectionEnd(), shown.to);
  if (HasSelection() && from < to) {
    QTextLayout::FormatRange selection;
    selection.start = from - shown.from;
    selection.length = to - from;
    selection.format.setBackground(palette().brush(QPalette::Highlight));
    selection.format.setForeground(palette().brush(QPalette::HighlightedText));
    selections.append(selection);
  }
  layout.draw(&painter, QPointF(0, top), selections);
}

void WrappedTextView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  const qreal height = viewport()->height();
  for (int row = FirstVisibleRow(); row < static_cast<int>(rows_.size()); ++row) {
    const qreal top = RowTop(row);
    if (top >= height) break;
    DrawRow(painter, row, top);
  }
}

void WrappedTextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Rewrap();
}

void WrappedTextView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    advances_.SetFont(font());
    Rewrap();
  }
}

void WrappedTextView::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

// As Qt's read-only plain text edit: copy and select all, and the keys that scroll.
void WrappedTextView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
  } else if (event->matches(QKeySequence::Copy)) {
    Copy();
  } else if (event->key() == Qt::Key_Space) {
    verticalScrollBar()->triggerAction((event->modifiers() & Qt::ShiftModifier) != 0
                                           ? QAbstractSlider::SliderPageStepSub
                                           : QAbstractSlider::SliderPageStepAdd);
  } else if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier) {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  } else if (event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier) {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  } else {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  event->accept();
}

void WrappedTextView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  selecting_ = true;
  MoveCaret(PositionAt(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0,
            true);
}

void WrappedTextView::mouseMoveEvent(QMouseEvent* event) {
  if (!selecting_ || (event->buttons() & Qt::LeftButton) == 0) return;
  const QPoint at = event->position().toPoint();
  if (at.y() < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (at.y() > viewport()->height()) {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
  MoveCaret(PositionAt(at), true, true);
}

// A selection made with the mouse is the X11 clipboard's selection, as in every text box.
void WrappedTextView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  selecting_ = false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (HasSelection() && clipboard->supportsSelection()) {
    clipboard->setText(text_.mid(SelectionStart(), SelectionEnd() - SelectionStart()),
                       QClipboard::Selection);
  }
}

void WrappedTextView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int at = PositionAt(event->position().toPoint());
  int from = at;
  int to = at;
  while (from > 0 && InWord(text_.at(from - 1))) --from;
  while (to < text_.size() && InWord(text_.at(to))) ++to;
  if (from == to && to < text_.size()) ++to;
  Select(from, to);
}

// The menu of Qt's read-only text, in Qt's own words.
void WrappedTextView::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
                                  [this] { Copy(); });
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(HasSelection());
  menu->addSeparator();
  QAction* all = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"),
                                 this, [this] { SelectAll(); });
  all->setShortcut(QKeySequence::SelectAll);
  all->setEnabled(!text_.isEmpty());
  menu->popup(event->globalPos());
}

void WrappedTextView::TellScreenReadersTextChanged(const QString& old) {
  if (!QAccessible::isActive()) return;
  QAccessibleTextUpdateEvent event(this, 0, old, text_);
  QAccessible::updateAccessibility(&event);
}

void WrappedTextView::TellScreenReadersCaretMoved() {
  if (!QAccessible::isActive()) return;
  if (HasSelection()) {
    QAccessibleTextSelectionEvent event(this, SelectionStart(), SelectionEnd());
    event.setCursorPosition(caret_);
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleTextCursorEvent event(this, caret_);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace QtToolkit
