// SPDX-License-Identifier: GPL-3.0-or-later
// The time of a user's steps on hostile clipboard text, through the real Qt binding: "MR" into
// the extended window, a digit typed, "+", and "MR" with "=", and each of these steps alone with
// operands as long as a number box holds.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "qt/utf8.h"
#include "tests/clipboard_texts/clipboard_texts.h"
#include "tests/support/qt_program.h"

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
    benchmark::DoNotOptimize(program.application.Extended().Text4.Text());
  }
}

// Operands at what a number box holds: 65 535 characters, which the digit fills to 65 536, and
// 65 536 characters recalled for the second operand. Input base 16, result base 2.
const std::string kFirstOperand = "1F," + std::string(65531, '0') + "8";
const std::string kSecondOperand = "1F," + std::string(65532, '0') + "8";

struct Step {
  const char* name;
  std::function<void(QtProgram&)> act;
};

std::vector<Step> StepsAtTheLimit() {
  const auto recall = [](const std::string& text) {
    return [text](QtProgram& program) {
      QApplication::clipboard()->setText(QtToolkit::FromUtf8(text));
      Click(program.extended, "Command26");
    };
  };
  return {
      {"at the limit: MR", recall(kFirstOperand)},
      {"at the limit: a digit",
       [](QtProgram& program) {
         QTest::keyClick(Find<QLineEdit>(program.extended, "Text3"), Qt::Key_5);
       }},
      {"at the limit: +", [](QtProgram& program) { Click(program.extended, "Command4"); }},
      {"at the limit: MR again", recall(kSecondOperand)},
      {"at the limit: =", [](QtProgram& program) { Click(program.extended, "Command1"); }},
  };
}

// Times one step alone: the steps before it run untimed, and the clipboard is set untimed too.
void OneStepAtTheLimit(benchmark::State& state, std::size_t step) {
  const std::vector<Step> steps = StepsAtTheLimit();
  for (auto _ : state) {
    state.PauseTiming();
    QtProgram program;
    OpenInBases16And2(program);
    for (std::size_t before = 0; before < step; ++before) steps[before].act(program);
    const bool recalls = step == 0 || step == 3;
    if (recalls) {
      QApplication::clipboard()->setText(
          QtToolkit::FromUtf8(step == 0 ? kFirstOperand : kSecondOperand));
    }
    QApplication::processEvents();
    state.ResumeTiming();

    if (recalls) {
      Click(program.extended, "Command26");
    } else {
      steps[step].act(program);
    }
    QApplication::processEvents();
    benchmark::DoNotOptimize(program.application.Extended().Text4.Text());
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  for (const ClipboardText& text : HostileClipboardTexts()) {
    benchmark::RegisterBenchmark(text.name, RecallTypeAndCompute, text)
        ->Unit(benchmark::kMillisecond);
  }
  const std::vector<Step> steps = StepsAtTheLimit();
  for (std::size_t step = 0; step < steps.size(); ++step) {
    benchmark::RegisterBenchmark(steps[step].name, OneStepAtTheLimit, step)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
