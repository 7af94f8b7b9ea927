// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's steps at the limits of the extended window, each alone: with a full number box,
// with a full equation line, and the switches with both windows full. What comes before a step,
// the clipboard text of a recall included, is set up first; the step itself is one user action,
// which a benchmark makes through Qt's test events or through the window system.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/qt_program.h"

class QWidget;

namespace Limits {

// Operands of 31.5 in base 16 with a tail of zeros; at what a number box holds: 65 535
// characters, which a digit fills to 65 536, and 65 536 characters.
std::string Operand(std::size_t characters);
extern const std::string kBelowTheLimit;
extern const std::string kAtTheLimit;

// The extended window with input base 16 and result base 2.
void OpenInBases16And2(QtProgram& program);
// "MR" with the text on the clipboard.
void Recall(QtProgram& program, const std::string& text);
// The window made the active one, as the user's click on it makes it.
void Activate(const QtToolkit::QtForm& form);

// One user action: a click on a button, a key typed into the input box, or a shortcut with Ctrl
// pressed in the window's focused control.
struct Action {
  enum class Kind { kClick, kKey, kShortcut };
  Kind kind;
  bool inSimpleWindow;
  const char* control;  // the button clicked or the box typed into
  Qt::Key key;
};

struct Step {
  const char* name;
  std::function<void(QtProgram&)> before;
  Action act;
};

std::vector<Step> StepsAtTheLimits();

// The window the action is made in, and the widget it goes to.
const QtToolkit::QtForm& FormOf(QtProgram& program, const Action& action);
QWidget* TargetOf(QtProgram& program, const Action& action);
// The action made with Qt's test events.
void PerformWithTestEvents(QtProgram& program, const Action& action);

}  // namespace Limits
