// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A one-line text box that keeps showing its caret while it is locked: a locked number box
// still has the focus and the caret the next accepted key types at. It refuses whole any paste
// or drop that would make it hold more than Toolkit::kMostBoxCharacters characters.

#include <QClipboard>
#include <QLineEdit>
#include <functional>

namespace QtToolkit {

class CaretLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  // Runs when a paste is refused for its length, so that the user is told.
  void OnPasteTooLong(std::function<void()> refused) { pasteTooLong_ = std::move(refused); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Whether the box still fits once `inserted` replaces what `replaced` characters span.
  bool Fits(const QString& inserted, const QString& replaced) const;
  // Pastes the clipboard's text in place of the selection, or tells that it is too long.
  void PasteChecked();

  std::function<void()> pasteTooLong_;
};

}  // namespace QtToolkit
