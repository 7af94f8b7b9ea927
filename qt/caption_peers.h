// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The peers of the controls that show a caption: buttons, labels and frames.

#include <QGroupBox>
#include <QLabel>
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
  // A press waits for its click; whether it passed the gate when it was made.
  bool pressPending_ = false;
  bool pressPassed_ = false;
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

}  // namespace QtToolkit
