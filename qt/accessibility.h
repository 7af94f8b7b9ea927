// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader says of each control: a name that tells it apart from the others of its
// window, the tooltip as its description, and for a label named apart from its caption, the
// caption it shows as its text. What it may change in a one-line box.

#include <QLabel>

#include "toolkit/form.h"

namespace QtToolkit {

// Names the control's widget after the row: by the row's own accessible name where it has one,
// else a box or a list by its tooltip, and a button, a label or a frame by its caption.
void NameForScreenReaders(QWidget& widget, const Toolkit::ControlRow& row);

// A screen reader reads a one-line box (a CaretLineEdit) as Qt's own line edit would, and every
// edit it makes there (set the contents, insert, delete, replace, and so cut and paste) is a
// paste at that place, which the box's logic answers.
void LetScreenReadersEditAsPastes();

// A label whose name is not what it shows, such as the display of the memory; or, when it is
// named by its caption, whose name is what it shows and its own name only while it shows nothing,
// such as the sign of an operation.
class NamedLabel : public QLabel {
  Q_OBJECT

 public:
  NamedLabel(QWidget* parent, bool namedByCaption);
  bool NamedByCaption() const { return namedByCaption_; }
  // Shows the caption and tells a screen reader that the label's text, and maybe its name,
  // changed.
  void ShowCaption(const QString& caption);

 private:
  bool namedByCaption_;
};

}  // namespace QtToolkit
