// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "qt/later.h"
#include "qt/message_box.h"
#include "qt/qstring_conversion.h"

namespace QtToolkit {

void QtDesktop::ShowMessageBox(const Toolkit::Message& message) {
  // The box waits inside the handler that shows it.
  const auto box = MakeMessageBox(message, QApplication::activeWindow());
  // exec runs an event loop of its own, so queued work such as a pending text update is done
  // before this returns.
  box->exec();
}

void QtDesktop::ClipboardClear() { QGuiApplication::clipboard()->clear(); }

void QtDesktop::ClipboardSetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(FromUtf8(text));
}

// A read fails when another program owns the clipboard and gives no text: it never names its
// formats, because it hangs or went away while Qt waited (Qt gives up after 5 s on X11), or it
// names a text and then sends none. Qt gives no formats for a clipboard without an owner too, but
// at once; an owner that answers names its formats at once as well, so a read that took about as
// long as Qt's wait and brought none had no answer. The formats are asked for once: Qt asks the
// owner again on every question while it has none, and would wait again each time. An announced
// empty text counts as failed, as Qt cannot tell it from one never sent; the program's own
// clipboard is read without a transfer and never fails.
std::optional<std::string> QtDesktop::ClipboardGetText() {
  constexpr qint64 kNoAnswerMs = 1000;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  QElapsedTimer asked;
  asked.start();
  const QMimeData* data = clipboard->mimeData();
  const QStringList formats = data != nullptr ? data->formats() : QStringList();
  if (formats.isEmpty()) {
    if (asked.elapsed() >= kNoAnswerMs) return std::nullopt;
    return std::string();
  }
  if (!data->hasText()) return std::string();
  // One format is read: the text Qt gives asks for UTF-8 text first and then for plain text, and
  // would wait for an owner that sends neither once for each.
  const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
  const QString text = formats.contains(utf8) ? QString::fromUtf8(data->data(utf8)) : data->text();
  if (text.isEmpty() && !clipboard->ownsClipboard()) return std::nullopt;
  return ToUtf8(text);
}

namespace {

// The window where the user is: the active one, or, while a list's pop-up is the active window,
// the window of the list, which outlasts its pop-up.
QWidget* WhereTheUserIs() {
  QWidget* window = QApplication::activeWindow();
  if (window != nullptr && window->windowType() == Qt::Popup && window->parentWidget() != nullptr) {
    return window->parentWidget()->window();
  }
  return window;
}

}  // namespace

// A command's changes raise their own events, some once it has returned to the event loop (the
// equation line's text); the announcement is raised after them all, so that a screen reader that
// sheds events it has no room for sheds none of it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// An announcement event, from the window where the user is: screen readers get it as
// AT-SPI's announcement and speak it wherever the focus is; polite, so that it follows what is
// being spoken rather than cutting it off.
void QtDesktop::Announce(const std::string& text) {
  QObject* window = WhereTheUserIs();
  const QPointer<QObject> source = window != nullptr ? window : QCoreApplication::instance();
  Later(&announcing_, [this, source, told = FromUtf8(text)] {
    if (source.isNull()) return;
    QAccessibleAnnouncementEvent announced(source.data(), told);
    Raise(announced);
  });
}
#else
// Qt before 6.8 has no announcement event: a notification shows, which screen readers speak.
void QtDesktop::Announce(const std::string& text) {
  constexpr std::size_t kKept = 8;
  if (announcements_.size() == kKept) announcements_.pop_front();
  announcements_.push_back(std::make_unique<Announcement>(FromUtf8(text), WhereTheUserIs()));
  Announcement* shown = announcements_.back().get();
  Later(shown, [this, shown] {
    QAccessibleEvent showing(shown->Accessible(), QAccessible::ObjectShow);
    Raise(showing);
  });
}
#endif

void QtDesktop::Raise(QAccessibleEvent& event) {
  if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}

void QtDesktop::EndProgram() {
  // Set before the windows close: QtForm then lets each close through at once, without running the
  // form's close handler.
  ended_ = true;
  for (QWidget* window : QApplication::topLevelWidgets()) window->close();
  // exit only tells the loop to stop; the calling handler still runs on, so code after a user
  // action checks Ended().
  QCoreApplication::exit(0);
}

}  // namespace QtToolkit
