/*
 * Gives buttons, labels, frames, lists and text boxes the Qt widgets that stand for them on
 * screen. A peer's Create makes the widget under the given parent, and a QPointer refers to it,
 * turning null once Qt deletes it. State then runs both ways: the Show methods write the logic's
 * state to the widget, while Edited and CaretMoved carry the user's changes in a text box back.
 */
#pragma once

// The peers of each kind of control.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "qt/control_peers.h"
#include "toolkit/controls.h"

namespace QtToolkit {

class ButtonPeer : public WidgetPeer {
 public:
  using WidgetPeer::WidgetPeer;
  void ShowText(const std::string& caption) override;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  QPointer<QPushButton> button_;
};

class LabelPeer : public WidgetPeer {
 public:
  using WidgetPeer::WidgetPeer;
  void ShowText(const std::string& caption) override;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  QPointer<QLabel> label_;
};

class FramePeer : public WidgetPeer {
 public:
  using WidgetPeer::WidgetPeer;
  void ShowText(const std::string& caption) override;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  QPointer<QGroupBox> frame_;
};

class ListPeer : public WidgetPeer {
 public:
  using WidgetPeer::WidgetPeer;
  void ShowText(const std::string& caption) override;
  void ShowListIndex(int index) override;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  // The row's control must really be a ComboBox, since the cast to it is unchecked.
  Toolkit::ComboBox& List() const;
  QPointer<QComboBox> list_;
};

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
  // QPlainTextEdit's textChanged also fires for text the program sets, so such writes must block
  // the widget's signals or they would come back as user edits.
  void Edited();
  void CaretMoved();
  QPointer<QPlainTextEdit> edit_;
};

}  // namespace QtToolkit
