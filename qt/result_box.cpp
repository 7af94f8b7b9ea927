// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/result_box.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace QtToolkit {
namespace {

// The room a QLineEdit leaves between its contents and the text on either side.
constexpr int kLineEditTextMargin = 2;

// The width the box draws its text in, as QLineEdit lays it out.
int TextWidth(const QLineEdit& box) {
  QStyleOptionFrame panel;
  panel.initFrom(&box);
  panel.rect = box.contentsRect();
  panel.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &box) : 0;
  panel.state |= QStyle::State_Sunken;
  const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &box);
  return contents.marginsRemoved(box.textMargins()).width() - 2 * kLineEditTextMargin;
}

// The tooltip the box shows now: its own, with the whole value under it while the value is cut.
QString ResultTooltip(const QLineEdit& box, const QString& tooltip) {
  const QString value = box.text();
  if (box.fontMetrics().horizontalAdvance(value) <= TextWidth(box)) return tooltip;
  return tooltip.isEmpty() ? value : tooltip + QLatin1Char('\n') + value;
}

// Sets the tooltip just before it shows, so it follows every value and the box's size.
class WholeValueTip : public QObject {
 public:
  WholeValueTip(QLineEdit& box, QString tooltip)
      : QObject(&box), box_(box), tooltip_(std::move(tooltip)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip) box_.setToolTip(ResultTooltip(box_, tooltip_));
    return QObject::eventFilter(watched, event);
  }

 private:
  QLineEdit& box_;
  QString tooltip_;
};

}  // namespace

void MakeResultReadable(QLineEdit& box, const QString& tooltip) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Disabled, QPalette::Text,
                   palette.color(QPalette::Active, QPalette::Text));
  box.setPalette(palette);
  box.installEventFilter(new WholeValueTip(box, tooltip));
}

}  // namespace QtToolkit
