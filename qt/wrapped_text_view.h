// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A read-only view of a long text wrapped at any character, as Qt's read-only plain text edit
// shows it (the same rows, margins, scroll bar, mouse selection, copy and menu), that lays out
// and draws only the rows on the screen. Each character has a fixed advance in the font, as the
// characters of numbers have in a face laid out without shaping, so the rows are found by adding
// up advances instead of laying the whole text out.

#include <QAbstractScrollArea>
#include <QString>
#include <functional>
#include <vector>

#include "qt/character_advances.h"

namespace QtToolkit {

class WrappedTextView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // Told of an edit that a screen reader asks for: the text it would make, and the caret there.
  using EditHandler = std::function<void(const QString& text, int caret)>;

  explicit WrappedTextView(QWidget* parent);

  void SetText(const QString& text);
  const QString& Text() const { return text_; }

  // Positions in UTF-16 units. Setting the caret ends the selection; the program's setting is
  // not told back, the user's is.
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position) { MoveCaret(position, false, false); }
  void UserSetsCaret(int position) { MoveCaret(position, false, true); }
  bool HasSelection() const { return anchor_ != caret_; }
  int SelectionStart() const { return std::min(anchor_, caret_); }
  int SelectionEnd() const { return std::max(anchor_, caret_); }
  void Select(int from, int to);
  void SelectAll() { Select(0, static_cast<int>(text_.size())); }
  void Copy() const;
  void EnsureCaretVisible();

  // Where the character at `position` is drawn, and the position nearest a point, both in the
  // viewport's coordinates.
  QRect CharacterRect(int position) const;
  int PositionAt(const QPoint& point) const;

  void OnCaretMoved(std::function<void()> handler) { caretMoved_ = std::move(handler); }
  void OnEdit(EditHandler handler) { edit_ = std::move(handler); }
  // What a screen reader's edit passes on; the view itself never changes its text on an edit.
  void AskForEdit(const QString& text, int caret) const {
    if (edit_) edit_(text, caret);
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct Row {
    int from;  // the first character of the row
    int to;    // past its last shown character, before a line break that ends it
  };

  void Rewrap();
  void AdjustScrollBar();
  int RowOf(int position) const;
  qreal TextHeight() const;
  qreal RowHeight() const;
  qreal ScrolledBy() const;
  qreal RowTop(int row) const;
  int FirstVisibleRow() const;
  void MoveCaret(int position, bool keepAnchor, bool byUser);
  void DrawRow(QPainter& painter, int row, qreal top) const;
  void TellScreenReadersTextChanged(const QString& old);
  void TellScreenReadersCaretMoved();

  QString text_;
  std::vector<Row> rows_;
  // Measured as characters are met, also while drawing.
  mutable CharacterAdvances advances_;
  int caret_ = 0;
  int anchor_ = 0;
  bool selecting_ = false;
  std::function<void()> caretMoved_;
  EditHandler edit_;
};

}  // namespace QtToolkit
