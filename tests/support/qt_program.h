// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tests on real widgets: the program on the Qt binding, started as main starts it, and
// what a user does to its widgets with real mouse and key events on the offscreen platform.

#include <QLineEdit>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "app/program_on_qt.h"
#include "qt/qt_desktop.h"
#include "qt/qt_form.h"
#include "tests/support/recording_desktop.h"

// The desktop comes first, so that it outlives the program on it.
template <class DesktopOnQt>
struct DesktopOf {
  DesktopOnQt desktop;
};

// The program started as main starts it, on a desktop of its own: the simple window shows at
// once; the extended one is built at its first showing.
template <class DesktopOnQt>
struct ProgramOn : DesktopOf<DesktopOnQt>, ProgramOnQt {
  ProgramOn() : ProgramOnQt(this->desktop) {}
};

// With message boxes recorded instead of shown, for runs that nobody watches.
using QtProgram = ProgramOn<RecordingDesktop>;
// With modal message boxes that wait, as the user meets them.
using ModalQtProgram = ProgramOn<QtToolkit::QtDesktop>;

// The widget that shows a control, or the action of a menu entry, by its name; nullptr while the
// window is not built and where nothing of this type has the name.
template <class W>
W* Find(const QtToolkit::QtForm& form, const char* name) {
  return form.Window() ? form.Window()->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

// Clicks a button with the mouse.
void Click(const QtToolkit::QtForm& form, const char* name);

// Types keys into a box, one key press for each character.
void Type(const QtToolkit::QtForm& form, const char* name, const QString& keys);

// What a screen reader's "activate" sends: the accessibility interface's press action, which Qt
// carries out as an animated click 100 ms later.
void PressThroughAccessibility(QWidget* widget);

// Pastes the clipboard's text through the box's own context menu, as the mouse's right button
// does; the menu speaks the language of Qt's texts that the program installed.
void PasteFromTheMenu(QLineEdit* edit);

// Opens a list with the mouse and picks the item at `index` with the keys of the open list; a
// disabled list does not open, so nothing is chosen.
void Choose(const QtToolkit::QtForm& form, const char* name, int index);

// A modal message box as the user reads it.
struct ReadBox {
  QString prompt;
  QString title;
};

// Runs `show`, which is to show a modal message box and wait in it, reads the box and closes it
// with its OK button. Nothing when no box shows within the timeout; whatever modal window shows
// later is closed unread, so the test fails instead of waiting for ever.
std::optional<ReadBox> ReadMessageBox(const std::function<void()>& show,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(5));
