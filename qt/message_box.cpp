// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/message_box.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QIcon>
#include <QStyle>
#include <QVariant>

#include "qt/qstring_conversion.h"

namespace QtToolkit {
namespace {

// The icon is the style's 16s; the messages use none, the warning and the information icon.
QMessageBox::Icon IconOf(int style) {
  // The mask drops the low digit, which holds the buttons: 0x31 becomes 0x30 before the
  // comparison.
  switch (style & 0x70) {
    case Toolkit::kWarning:
      return QMessageBox::Warning;
    case Toolkit::kInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// Where the style gives the buttons of a box icons, it makes a new icon each time it is asked, and
// every new icon is a new key of Qt's pixmap cache once it is drawn: a box with icons of its own
// would leave a cache entry behind for every box. The style keeps the first icon of each kind,
// and every box draws that one.
void ShareButtonIcon(QAbstractButton& button, QStyle& style, QStyle::StandardPixmap kind) {
  if (button.icon().isNull()) return;
  const QByteArray name = "radixelButtonIcon" + QByteArray::number(kind);
  QVariant kept = style.property(name.constData());
  if (!kept.isValid()) {
    kept = QVariant::fromValue(style.standardIcon(kind));
    style.setProperty(name.constData(), kept);
  }
  button.setIcon(kept.value<QIcon>());
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const Toolkit::Message& message, QWidget* parent) {
  const bool withCancel = (message.style & 0x0f) == Toolkit::kOkCancel;
  auto box = std::make_unique<QMessageBox>(
      IconOf(message.style), FromUtf8(message.title), FromUtf8(message.prompt),
      withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("MessageBox"));
  box->setWindowModality(Qt::ApplicationModal);
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  ok->setText(QStringLiteral("ОК"));
  ShareButtonIcon(*ok, *box->style(), QStyle::SP_DialogOkButton);
  if (withCancel) {
    QAbstractButton* cancel = box->button(QMessageBox::Cancel);
    cancel->setText(QStringLiteral("Отмена"));
    ShareButtonIcon(*cancel, *box->style(), QStyle::SP_DialogCancelButton);
  }
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  return box;
}

}  // namespace QtToolkit
