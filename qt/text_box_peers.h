// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The peers of the text boxes: one line, or several lines for the equation line, which is
// read-only.

#include <QLineEdit>

#include "qt/caret_line_edit.h"
#include "qt/control_peers.h"
#include "qt/wrapped_text_view.h"
#include "toolkit/controls.h"

namespace QtToolkit {

class LineEditPeer : public WidgetPeer {
 public:
  using WidgetPeer::WidgetPeer;
  void ShowText(const std::string& text) override;
  void ShowLocked(bool locked) override;
  void ShowCaret(std::size_t characters) override;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  Toolkit::TextBox& Box() const;
  void Edited();
  void Pasted(const QString& text, int from, int to, bool dropped, Delivery delivery);
  void CaretMoved();
  QPointer<QLineEdit> edit_;
};

class MultiLinePeer : public WidgetPeer {
 public:
  using WidgetPeer::WidgetPeer;
  void ShowText(const std::string& text) override;
  void ShowLocked(bool locked) override;
  void ShowCaret(std::size_t characters) override;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  Toolkit::TextBox& Box() const;
  void Edited(const QString& text, int caret);
  void CaretMoved();
  void ShowLatestText();
  QPointer<WrappedTextView> edit_;
  bool textPending_ = false;
};

}  // namespace QtToolkit
