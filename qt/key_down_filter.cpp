// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/key_down_filter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QWidget>

#include "qt/key_codes.h"
#include "qt/qstring_conversion.h"
#include "qt/user_action_gate.h"

namespace QtToolkit {
namespace {

// XKB keycodes come as the native scan code on X11 and Wayland only.
bool ScanCodesAreXkb() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

KeyPress PressOf(const QKeyEvent& event) {
  return {event.key(), event.modifiers().testFlag(Qt::KeypadModifier),
          ScanCodesAreXkb() ? event.nativeScanCode() : 0};
}

// A modifier pressed on its way to a chord (Shift+1, Ctrl+R) is no key-down of its own, so that a
// box with no base does not ask for one before the chord is complete.
bool IsModifier(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
      return true;
    default:
      return false;
  }
}

// Makes a text widget read-only for as long as it lives, and then as it was: a widget locked
// for good stays read-only.
class ReadOnlyWhile {
 public:
  explicit ReadOnlyWhile(QObject* widget)
      : line_(qobject_cast<QLineEdit*>(widget)),
        lines_(qobject_cast<QPlainTextEdit*>(widget)),
        was_(line_ != nullptr ? line_->isReadOnly() : lines_ != nullptr && lines_->isReadOnly()) {
    Set(true);
  }
  ReadOnlyWhile(const ReadOnlyWhile&) = delete;
  ReadOnlyWhile& operator=(const ReadOnlyWhile&) = delete;
  ~ReadOnlyWhile() { Set(was_); }
  bool Holds() const { return line_ != nullptr || lines_ != nullptr; }

 private:
  void Set(bool readOnly) const {
    if (line_ != nullptr) line_->setReadOnly(readOnly);
    if (lines_ != nullptr) lines_->setReadOnly(readOnly);
  }

  QLineEdit* line_;
  QPlainTextEdit* lines_;
  bool was_;
};

}  // namespace

KeyDownFilter::KeyDownFilter(Toolkit::TextBox& box, const Toolkit::Desktop& desktop,
                             QObject* parent)
    : QObject(parent), box_(box), desktop_(desktop) {}

bool KeyDownFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || typing_) return QObject::eventFilter(watched, event);
  if (desktop_.Ended()) return true;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // Tab moves between the controls before any box sees it.
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || IsModifier(key.key())) {
    return false;
  }
  const bool passed = PassUserAction(desktop_, qobject_cast<QWidget*>(watched),
                                     [&] { box_.UserKeyDown(VirtualKey(PressOf(key))); });
  // A refused key never reaches the box.
  if (!passed || desktop_.Ended()) return true;
  if (box_.Locked()) {
    ActLocked(watched, key);
    return true;
  }
  if (box_.KeyCharacter().empty()) return false;
  TypeKeyCharacter(watched, key);
  return true;
}

// The same key, with the same modifiers, acts on the widget as the original would, with the
// box's key character as its text.
void KeyDownFilter::TypeKeyCharacter(QObject* widget, const QKeyEvent& key) {
  Send(widget, key, FromUtf8(box_.KeyCharacter()));
}

// The lock holds its own key and nothing after it: the widget is read-only while that key acts,
// so that the key types and deletes nothing and still moves the caret, and between keys a
// number box takes a paste and reads as editable. (Qt tells assistive technologies nothing of a
// change of the read-only state alone.)
void KeyDownFilter::ActLocked(QObject* widget, const QKeyEvent& key) {
  const ReadOnlyWhile held(widget);
  if (held.Holds()) Send(widget, key, key.text());
}

// Sent through the application, which hands a key that the widget ignores on to its parent.
void KeyDownFilter::Send(QObject* widget, const QKeyEvent& key, const QString& text) {
  QKeyEvent sent(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                 key.nativeVirtualKey(), key.nativeModifiers(), text, key.isAutoRepeat(),
                 static_cast<quint16>(key.count()), key.device());
  const QScopedValueRollback<bool> typing(typing_, true);
  QCoreApplication::sendEvent(widget, &sent);
}

}  // namespace QtToolkit
