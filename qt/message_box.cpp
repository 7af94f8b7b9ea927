// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/message_box.h"

#include <QPushButton>

#include "qt/qstring_conversion.h"

namespace QtToolkit {
namespace {

// The icon is the style's 16s; the messages use none, the warning and the information icon.
QMessageBox::Icon IconOf(int style) {
  switch (style & 0x70) {
    case Toolkit::kWarning:
      return QMessageBox::Warning;
    case Toolkit::kInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const Toolkit::Message& message, QWidget* parent) {
  const bool withCancel = (message.style & 0x0f) == Toolkit::kOkCancel;
  auto box = std::make_unique<QMessageBox>(
      IconOf(message.style), FromUtf8(message.title), FromUtf8(message.prompt),
      withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("MessageBox"));
  box->setWindowModality(Qt::ApplicationModal);
  box->button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
  if (withCancel) box->button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  return box;
}

}  // namespace QtToolkit
