// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/caption_peers.h"

#include "qt/accessibility.h"
#include "qt/fonts.h"
#include "qt/qstring_conversion.h"

namespace QtToolkit {
namespace {

// Builds the Qt widgets for buttons, labels and frames and copies later caption changes onto them.
// The base class calls Create when the widget is first needed, and Create reads the caption the
// control has at that moment. A ShowText that comes earlier finds a null pointer and does nothing.
// Only the button sends anything back to the logic, through PassUserAction.
Qt::Alignment LabelAlignment(unsigned style) {
  // Centred wins where both style bits are set.
  if ((style & Toolkit::kCentred) != 0) return Qt::AlignHCenter | Qt::AlignTop;
  if ((style & Toolkit::kRightAligned) != 0) return Qt::AlignRight | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

QWidget* ButtonPeer::Create(QWidget* parent) {
  auto* control = static_cast<Toolkit::Button*>(Row().control);
  button_ = new QPushButton(FromUtf8(control->Caption()), parent);
  // The press is the user's request and passes the gate when it is made: Qt carries out a screen
  // reader's press as a click 100 ms later, by when a message box may have opened or closed.
  QObject::connect(button_, &QPushButton::pressed, button_, [this] {
    pressPending_ = true;
    // The empty action runs nothing; only the gate's answer is kept.
    pressPassed_ = PassUserAction([] {});
  });
  QObject::connect(button_, &QPushButton::clicked, button_, [this, control] {
    // A click with no press pending counts as requested. One whose press was refused is dropped,
    // even if the gate is open by now.
    const bool requested = !pressPending_ || pressPassed_;
    pressPending_ = false;
    if (requested) PassUserAction([control] { control->UserClick(); });
  });
  return button_;
}

void ButtonPeer::ShowText(const std::string& caption) {
  if (button_) button_->setText(FromUtf8(caption));
}

QWidget* LabelPeer::Create(QWidget* parent) {
  const auto* control = static_cast<const Toolkit::Label*>(Row().control);
  label_ = Row().accessibleName.empty()
               ? new QLabel(parent)
               : new NamedLabel(parent, (Row().style & Toolkit::kNamedByCaption) != 0);
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setAlignment(LabelAlignment(Row().style));
  if ((Row().style & Toolkit::kLargeFont) != 0) label_->setFont(LargeFont());
  if ((Row().style & Toolkit::kBordered) != 0) {
    label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label_->setLineWidth(1);
  }
  label_->setText(FromUtf8(control->Caption()));
  return label_;
}

void LabelPeer::ShowText(const std::string& caption) {
  // The cast gives null for a plain label and for one not built yet, so the second branch tests
  // the pointer again.
  if (auto* named = qobject_cast<NamedLabel*>(label_)) {
    named->ShowCaption(FromUtf8(caption));
  } else if (label_) {
    label_->setText(FromUtf8(caption));
  }
}

QWidget* FramePeer::Create(QWidget* parent) {
  const auto* control = static_cast<const Toolkit::Frame*>(Row().control);
  frame_ = new QGroupBox(FromUtf8(control->Caption()), parent);
  return frame_;
}

void FramePeer::ShowText(const std::string& caption) {
  if (frame_) frame_->setTitle(FromUtf8(caption));
}

}  // namespace QtToolkit
