// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/limits/steps_at_the_limits.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "qt/qstring_conversion.h"
#include "toolkit/text_limit.h"

namespace Limits {

std::string Operand(std::size_t characters) { return "1F,8" + std::string(characters - 4, '0'); }
const std::string kBelowTheLimit = Operand(Toolkit::kMostBoxCharacters - 1);
const std::string kAtTheLimit = Operand(Toolkit::kMostBoxCharacters);

void OpenInBases16And2(QtProgram& program) {
  program.application.SwitchToExtended();
  Choose(program.extended, "Combo3", 14);
  Choose(program.extended, "Combo4", 0);
}

void Recall(QtProgram& program, const std::string& text) {
  QApplication::clipboard()->setText(QtToolkit::FromUtf8(text));
  Click(program.extended, "Command26");
}

// A list's closed popup stays the active window until the user clicks a window.
void Activate(const QtToolkit::QtForm& form) {
  form.Window()->activateWindow();
  if (!QTest::qWaitFor([&form] { return QApplication::activeWindow() == form.Window(); })) {
    qFatal("the window did not become the active one");
  }
}

namespace {

// Two operands at the box limit added up: the line holds 2 × 65 541 characters, the running
// result is 63, "111111" in base 2.
void AddTwoFullOperands(QtProgram& program) {
  for (int operand = 0; operand < 2; ++operand) {
    Recall(program, kAtTheLimit);
    Click(program.extended, "Command4");
  }
}

// The room that the line has left.
std::size_t Room(QtProgram& program) {
  return Toolkit::kMostLineCharacters - program.application.Extended().Ans.Text().size();
}

// The line filled to its limit by a third "+", and a full input box.
void FillTheLine(QtProgram& program) {
  AddTwoFullOperands(program);
  Recall(program, Operand(Room(program) - std::string("[16]+").size()));
  Click(program.extended, "Command4");
  Recall(program, kAtTheLimit);
}

// Both windows full: the line and the input box of the extended one, the three number boxes of
// the simple one.
void FillBothWindows(QtProgram& program) {
  FillTheLine(program);
  Radixel& simple = program.application.Simple();
  for (Toolkit::TextBox* box : {&simple.Text1, &simple.Text3, &simple.Text5}) {
    box->SetText(kAtTheLimit);
  }
  Activate(program.extended);
}

Action ClickOn(const char* button) {
  return {Action::Kind::kClick, false, button, Qt::Key_unknown};
}

}  // namespace

std::vector<Step> StepsAtTheLimits() {
  const auto clipboard = [](const std::string& text) {
    return [text](QtProgram&) { QApplication::clipboard()->setText(QtToolkit::FromUtf8(text)); };
  };
  const auto recall = [](const std::string& text) {
    return [text](QtProgram& program) { Recall(program, text); };
  };
  const Action mr = ClickOn("Command26");
  const Action plus = ClickOn("Command4");
  const Action equals = ClickOn("Command1");
  const Action keypadFive = ClickOn("Command13");
  const Action digit{Action::Kind::kKey, false, "Text3", Qt::Key_5};
  const Action paste{Action::Kind::kShortcut, false, "Text3", Qt::Key_V};
  return {
      {"full box: MR", clipboard(kBelowTheLimit), mr},
      // The input box takes pastes once a key has unlocked it.
      {"full box: Ctrl+V",
       [](QtProgram& program) {
         QTest::keyClick(Find<QWidget>(program.extended, "Text3"), Qt::Key_F);
         QApplication::clipboard()->setText(QtToolkit::FromUtf8(kBelowTheLimit));
       },
       paste},
      {"full box: a digit", recall(kBelowTheLimit), digit},
      {"full box: a keypad button", recall(kBelowTheLimit), keypadFive},
      {"full box: a keypad button refused", recall(kAtTheLimit), keypadFive},
      {"full box: +", recall(kAtTheLimit), plus},
      {"full box: MR again",
       [](QtProgram& program) {
         Recall(program, kAtTheLimit);
         Click(program.extended, "Command4");
         QApplication::clipboard()->setText(QtToolkit::FromUtf8(kAtTheLimit));
       },
       mr},
      {"full box: =",
       [](QtProgram& program) {
         Recall(program, kAtTheLimit);
         Click(program.extended, "Command4");
         Recall(program, kAtTheLimit);
       },
       equals},
      {"full line: + that fills it",
       [](QtProgram& program) {
         AddTwoFullOperands(program);
         Recall(program, Operand(Room(program) - std::string("[16]+").size()));
       },
       plus},
      // 63 + 31.5 is written "1011110,100000000000[2]" after the operand's "[16]=".
      {"full line: = that fills it",
       [](QtProgram& program) {
         AddTwoFullOperands(program);
         Recall(program,
                Operand(Room(program) - std::string("[16]=1011110,100000000000[2]").size()));
       },
       equals},
      {"full line: MR",
       [](QtProgram& program) {
         FillTheLine(program);
         Click(program.extended, "Command28");
         QApplication::clipboard()->setText(QtToolkit::FromUtf8(kAtTheLimit));
       },
       mr},
      {"full line: a digit",
       [](QtProgram& program) {
         FillTheLine(program);
         Recall(program, kBelowTheLimit);
       },
       digit},
      {"full line: a keypad button",
       [](QtProgram& program) {
         FillTheLine(program);
         Recall(program, kBelowTheLimit);
       },
       keypadFive},
      {"full line: + refused", FillTheLine, plus},
      {"full line: = refused", FillTheLine, equals},
      {"both windows full: Ctrl+R",
       [](QtProgram& program) {
         FillBothWindows(program);
         PerformWithTestEvents(program, {Action::Kind::kShortcut, false, nullptr, Qt::Key_O});
         Activate(program.simple);
       },
       {Action::Kind::kShortcut, true, nullptr, Qt::Key_R}},
      {"both windows full: Ctrl+O",
       FillBothWindows,
       {Action::Kind::kShortcut, false, nullptr, Qt::Key_O}},
  };
}

const QtToolkit::QtForm& FormOf(QtProgram& program, const Action& action) {
  return action.inSimpleWindow ? program.simple : program.extended;
}

// A shortcut goes where the user is: to the control of the active window that has the focus.
QWidget* TargetOf(QtProgram& program, const Action& action) {
  const QtToolkit::QtForm& form = FormOf(program, action);
  if (action.control != nullptr) return Find<QWidget>(form, action.control);
  QWidget* focused = form.Window()->focusWidget();
  return focused ? focused : form.Window();
}

void PerformWithTestEvents(QtProgram& program, const Action& action) {
  switch (action.kind) {
    case Action::Kind::kClick:
      Click(FormOf(program, action), action.control);
      return;
    case Action::Kind::kKey:
      QTest::keyClick(TargetOf(program, action), action.key);
      return;
    case Action::Kind::kShortcut:
      QTest::keyClick(TargetOf(program, action), action.key, Qt::ControlModifier);
      return;
  }
}

}  // namespace Limits
