// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QWidget>

#include "qt/message_box.h"
#include "qt/qstring_conversion.h"

namespace QtToolkit {

void QtDesktop::ShowMessageBox(const Toolkit::Message& message) {
  // The box waits inside the handler that shows it.
  const auto box = MakeMessageBox(message, QApplication::activeWindow());
  box->exec();
}

void QtDesktop::ClipboardClear() { QGuiApplication::clipboard()->clear(); }

void QtDesktop::ClipboardSetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(FromUtf8(text));
}

// Qt gives an empty text when another program's clipboard announced a text and then sent none:
// its owner went away mid-transfer, or stopped answering and Qt gave up waiting (after 5 s on
// X11). Qt cannot tell that from an announced empty text, which therefore counts as a failed read
// too; the program's own clipboard is read without a transfer and never fails.
std::optional<std::string> QtDesktop::ClipboardGetText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard->mimeData();
  if (data == nullptr || !data->hasText()) return std::string();
  const QString text = data->text();
  if (text.isEmpty() && !clipboard->ownsClipboard()) return std::nullopt;
  return ToUtf8(text);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// An announcement event, from the window where the user is: screen readers get it as
// AT-SPI's announcement and speak it wherever the focus is; polite, so that it follows what is
// being spoken rather than cutting it off.
void QtDesktop::Announce(const std::string& text) {
  QObject* window = QApplication::activeWindow();
  QAccessibleAnnouncementEvent announced(window != nullptr ? window : QCoreApplication::instance(),
                                         FromUtf8(text));
  Raise(announced);
}
#else
// Qt before 6.8 has no announcement event: a notification shows, which screen readers speak.
void QtDesktop::Announce(const std::string& text) {
  constexpr std::size_t kKept = 8;
  if (announcements_.size() == kKept) announcements_.pop_front();
  announcements_.push_back(
      std::make_unique<Announcement>(FromUtf8(text), QApplication::activeWindow()));
  QAccessibleEvent shown(announcements_.back()->Accessible(), QAccessible::ObjectShow);
  Raise(shown);
}
#endif

void QtDesktop::Raise(QAccessibleEvent& event) {
  if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}

void QtDesktop::EndProgram() {
  ended_ = true;
  for (QWidget* window : QApplication::topLevelWidgets()) window->close();
  QCoreApplication::exit(0);
}

}  // namespace QtToolkit
