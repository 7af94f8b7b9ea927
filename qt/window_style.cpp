// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window_style.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

namespace QtToolkit {
namespace {

class WithoutExtensionIcon : public QProxyStyle {
 public:
  // Takes over the application's style as its base.
  WithoutExtensionIcon() : QProxyStyle(QApplication::style()) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton) return {};
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

}  // namespace

void LeaveTheMenuBarExtensionWithoutIcon() {
  // Once for the application, however many programs it starts, as the tests do; the application
  // owns the style it is given.
  if (dynamic_cast<const WithoutExtensionIcon*>(QApplication::style()) != nullptr) return;
  QApplication::setStyle(new WithoutExtensionIcon);
}

}  // namespace QtToolkit
