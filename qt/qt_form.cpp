// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_form.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <map>

#include "qt/fonts.h"
#include "qt/qstring_conversion.h"
#include "qt/twips.h"
#include "qt/user_action_gate.h"
#include "qt/window_placement.h"

namespace QtToolkit {

QtForm::QtForm(Toolkit::Form& form, Toolkit::Desktop& desktop) : form_(form), desktop_(desktop) {
  form_.Attach(this);
}

QtForm::~QtForm() {
  form_.Attach(nullptr);
  // The widgets go before the peers whose controls they report to.
  window_.reset();
}

void QtForm::ShowWindow() {
  const bool first = !window_;
  if (first) {
    Build();
    // Centred on the screen at the first showing; later the window stays where it was.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      window_->move(FirstPlace(window_->frameGeometry().size(), screen->availableGeometry()));
    }
  }
  window_->show();
  if (first && firstStop_) firstStop_->setFocus();
  window_->activateWindow();
}

void QtForm::HideWindow() {
  if (window_) window_->hide();
}

// The windows close when the program ends; while a message box is open the close is refused
// and the window stays.
bool QtForm::UserClosed() {
  if (desktop_.Ended()) return true;
  return PassUserAction(desktop_, window_.get(), [this] {
    form_.UserClose();
    if (!desktop_.Ended() && form_.Visible()) form_.Hide();
  });
}

void QtForm::Build() {
  window_ = std::make_unique<FormWindow>([this] { return UserClosed(); });
  window_->setObjectName(FromUtf8(form_.Name()));
  window_->setWindowTitle(FromUtf8(form_.Caption()));
  window_->setFont(DefaultFont(form_.Controls()));
  // The controls are made in the window's client area, so that each of them takes the window's
  // font at once instead of again when the area moves into the window.
  auto* client = new QWidget;
  window_->setCentralWidget(client);
  client->setFixedSize(Pixels(form_.ClientWidth()), Pixels(form_.ClientHeight()));
  PlaceControls(client);
  OrderTabs(client);
  menus_ = BuildMenus(form_.Menus(), window_->menuBar(), desktop_);
  window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
  window_->adjustSize();
}

// Frames first, so that every control can be placed in its frame; then the stacking of the
// window's definition, in which a control stands in front of the ones defined after it.
void QtForm::PlaceControls(QWidget* client) {
  std::map<std::string, QWidget*> frames;
  for (const Toolkit::ControlRow& row : form_.Controls()) {
    peers_.push_back(MakePeer(row, desktop_));
  }
  for (const auto& peer : peers_) {
    if (peer->Row().kind != Toolkit::ControlKind::Frame) continue;
    peer->BuildIn(client);
    frames[peer->Row().name] = peer->Widget();
  }
  for (const auto& peer : peers_) {
    if (peer->Row().kind == Toolkit::ControlKind::Frame) continue;
    const auto frame = frames.find(peer->Row().frame);
    peer->BuildIn(frame != frames.end() && frame->second ? frame->second : client);
  }
  for (auto peer = peers_.rbegin(); peer != peers_.rend(); ++peer) {
    if (QWidget* widget = (*peer)->Widget()) widget->raise();
  }
}

// Tab follows the window's own order of its task; a control that it leaves out comes after, in
// reading order, row by row and left to right. The first control that takes input has the focus
// when the window first opens.
void QtForm::OrderTabs(QWidget* client) {
  struct Stop {
    std::size_t rank;
    QPoint place;
    QWidget* widget;
  };
  const std::vector<std::string>& order = form_.TabOrder();
  std::vector<Stop> stops;
  for (const auto& peer : peers_) {
    QWidget* widget = peer->Widget();
    if (widget && (widget->focusPolicy() & Qt::TabFocus) != 0) {
      const auto rank = std::find(order.begin(), order.end(), peer->Row().name) - order.begin();
      stops.push_back({static_cast<std::size_t>(rank), widget->mapTo(client, QPoint()), widget});
    }
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.place.y() != b.place.y() ? a.place.y() < b.place.y() : a.place.x() < b.place.x();
  });
  for (std::size_t stop = 1; stop < stops.size(); ++stop) {
    QWidget::setTabOrder(stops[stop - 1].widget, stops[stop].widget);
  }
  const auto first = std::find_if(stops.begin(), stops.end(),
                                  [](const Stop& stop) { return stop.widget->isEnabled(); });
  if (first != stops.end()) firstStop_ = first->widget;
}

}  // namespace QtToolkit
