// SPDX-License-Identifier: GPL-3.0-or-later
// The time of a user's steps on hostile clipboard text, through the real Qt binding: "MR" into
// the extended window, a digit typed, "+", and "MR" with "=". And each step alone at the limits:
// with a full number box, with a full equation line, and the switches with both windows full.
// Each step at the limits is timed 15 times, one sample a repetition, beside a reference that is
// timed alike: a key typed into a bare line edit. Run with
// --benchmark_enable_random_interleaving=true, so that the machine's load meets all alike.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "qt/qstring_conversion.h"
#include "tests/clipboard_texts/clipboard_texts.h"
#include "tests/support/qt_program.h"
#include "toolkit/text_limit.h"

namespace {

// The extended window with input base 16 and result base 2.
void OpenInBases16And2(QtProgram& program) {
  program.application.SwitchToExtended();
  Choose(program.extended, "Combo3", 14);
  Choose(program.extended, "Combo4", 0);
}

void RecallTypeAndCompute(benchmark::State& state, const ClipboardText& text) {
  for (auto _ : state) {
    state.PauseTiming();
    QtProgram program;
    OpenInBases16And2(program);
    QApplication::clipboard()->setText(QtToolkit::FromUtf8(text.text));
    state.ResumeTiming();

    Click(program.extended, "Command26");
    QTest::keyClick(Find<QLineEdit>(program.extended, "Text3"), Qt::Key_5);
    Click(program.extended, "Command4");
    Click(program.extended, "Command26");
    Click(program.extended, "Command1");
    QApplication::processEvents();
    // A variable, not the constant text: keeping a constant is deprecated.
    const char* shown = program.application.Extended().Text4.Text().data();
    benchmark::DoNotOptimize(shown);
  }
}

// Operands of 31.5 in base 16 with a tail of zeros; at what a number box holds: 65 535
// characters, which a digit fills to 65 536, and 65 536 characters.
std::string Operand(std::size_t characters) { return "1F,8" + std::string(characters - 4, '0'); }
const std::string kBelowTheLimit = Operand(Toolkit::kMostBoxCharacters - 1);
const std::string kAtTheLimit = Operand(Toolkit::kMostBoxCharacters);

void Recall(QtProgram& program, const std::string& text) {
  QApplication::clipboard()->setText(QtToolkit::FromUtf8(text));
  Click(program.extended, "Command26");
}

void TypeDigit(QtProgram& program) {
  QTest::keyClick(Find<QLineEdit>(program.extended, "Text3"), Qt::Key_5);
}

// The window made the active one, as the user's click on it makes it: a list's closed popup
// stays the active window until then.
void Activate(const QtToolkit::QtForm& form) {
  form.Window()->activateWindow();
  if (!QTest::qWaitFor([&form] { return QApplication::activeWindow() == form.Window(); })) {
    qFatal("the window did not become the active one");
  }
}

// A shortcut pressed where the user is: in the control of the active window that has the focus.
void PressShortcut(const QtToolkit::QtForm& form, Qt::Key key) {
  QWidget* focused = form.Window()->focusWidget();
  QTest::keyClick(focused ? focused : form.Window(), key, Qt::ControlModifier);
}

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

// One step timed alone: what comes before it, the clipboard text of a recall included, untimed.
struct Step {
  const char* name;
  std::function<void(QtProgram&)> before;
  std::function<void(QtProgram&)> act;
};

std::vector<Step> StepsAtTheLimits() {
  const auto clipboard = [](const std::string& text) {
    return [text](QtProgram&) { QApplication::clipboard()->setText(QtToolkit::FromUtf8(text)); };
  };
  const auto recall = [](const std::string& text) {
    return [text](QtProgram& program) { Recall(program, text); };
  };
  const auto click = [](const char* name) {
    return [name](QtProgram& program) { Click(program.extended, name); };
  };
  const auto mr = click("Command26");
  const auto plus = click("Command4");
  const auto equals = click("Command1");
  const auto keypadFive = click("Command13");
  return {
      {"full box: MR", clipboard(kBelowTheLimit), mr},
      {"full box: a digit", recall(kBelowTheLimit), TypeDigit},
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
       TypeDigit},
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
         PressShortcut(program.extended, Qt::Key_O);
         Activate(program.simple);
       },
       [](QtProgram& program) { PressShortcut(program.simple, Qt::Key_R); }},
      {"both windows full: Ctrl+O", FillBothWindows,
       [](QtProgram& program) { PressShortcut(program.extended, Qt::Key_O); }},
  };
}

void OneStep(benchmark::State& state, const Step& step) {
  for (auto _ : state) {
    state.PauseTiming();
    QtProgram program;
    OpenInBases16And2(program);
    step.before(program);
    QApplication::processEvents();
    state.ResumeTiming();

    step.act(program);
    QApplication::processEvents();
    // A variable, not the constant text: keeping a constant is deprecated.
    const char* shown = program.application.Extended().Ans.Text().data();
    benchmark::DoNotOptimize(shown);
  }
}

// The reference: a digit typed into a bare line edit on the screen, and its drawing.
void KeyIntoABareLineEdit(benchmark::State& state) {
  QLineEdit edit;
  edit.setText(QStringLiteral("0"));
  edit.show();
  if (!QTest::qWaitForWindowExposed(&edit)) qFatal("the line edit was not shown");
  for (auto _ : state) {
    QTest::keyClick(&edit, Qt::Key_5);
    QApplication::processEvents();
  }
  benchmark::DoNotOptimize(edit.text().size());
}

double Worst(const std::vector<double>& samples) {
  return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

// Fifteen samples, reported as their median and their worst.
void SampledAtTheLimits(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(15)
      ->ComputeStatistics("worst", Worst)
      ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  for (const ClipboardText& text : HostileClipboardTexts()) {
    benchmark::RegisterBenchmark(text.name, RecallTypeAndCompute, text)
        ->Unit(benchmark::kMillisecond);
  }
  SampledAtTheLimits(
      benchmark::RegisterBenchmark("reference: a key into a bare line edit", KeyIntoABareLineEdit));
  for (const Step& step : StepsAtTheLimits()) {
    SampledAtTheLimits(benchmark::RegisterBenchmark(step.name, OneStep, step));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
