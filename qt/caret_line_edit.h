#pragma once

// A one-line text box that keeps showing its caret while it is locked: a locked number box
// still has the focus and the caret the next accepted key types at.

#include <QLineEdit>

namespace QtToolkit {

class CaretLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace QtToolkit
