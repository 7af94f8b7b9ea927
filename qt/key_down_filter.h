// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Raises a text box's KeyDown before the key reaches its widget. The key then acts on the
// widget; a key that locked the box acts as on a read-only widget and keeps the text, though the
// caret still moves and the text can still be copied. Where the handler set a key character,
// the key types that instead of its own.

#include <QObject>
#include <QPointer>

#include "toolkit/controls.h"
#include "toolkit/desktop.h"

class QKeyEvent;

namespace QtToolkit {

class KeyDownFilter : public QObject {
 public:
  KeyDownFilter(Toolkit::TextBox& box, const Toolkit::Desktop& desktop, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TypeKeyCharacter(QObject* widget, const QKeyEvent& key);
  void ActLocked(QObject* widget, const QKeyEvent& key);
  void Send(QObject* widget, const QKeyEvent& key, const QString& text);

  Toolkit::TextBox& box_;
  const Toolkit::Desktop& desktop_;
  bool typing_ = false;  // the key, let through or held, is on its way to the widget
};

}  // namespace QtToolkit
