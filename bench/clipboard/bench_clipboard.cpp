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

#include "bench/limits/steps_at_the_limits.h"
#include "qt/qstring_conversion.h"
#include "tests/clipboard_texts/clipboard_texts.h"
#include "tests/support/qt_program.h"

namespace {

void RecallTypeAndCompute(benchmark::State& state, const ClipboardText& text) {
  for (auto _ : state) {
    state.PauseTiming();
    QtProgram program;
    Limits::OpenInBases16And2(program);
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

void OneStep(benchmark::State& state, const Limits::Step& step) {
  for (auto _ : state) {
    state.PauseTiming();
    QtProgram program;
    Limits::OpenInBases16And2(program);
    step.before(program);
    QApplication::processEvents();
    state.ResumeTiming();

    Limits::PerformWithTestEvents(program, step.act);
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
  for (const Limits::Step& step : Limits::StepsAtTheLimits()) {
    SampledAtTheLimits(benchmark::RegisterBenchmark(step.name, OneStep, step));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
