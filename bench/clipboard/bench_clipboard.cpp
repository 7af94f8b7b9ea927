// The time of a user's steps on hostile clipboard text, through the real Qt binding: "MR" into
// the extended window, a digit typed, "+", and "MR" with "=".

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "qt/utf8.h"
#include "tests/hardening/clipboard_texts.h"
#include "tests/support/qt_program.h"

namespace {

void RecallTypeAndCompute(benchmark::State& state, const ClipboardText& text) {
  for (auto _ : state) {
    state.PauseTiming();
    QtProgram program;
    program.application.SwitchToExtended();
    Choose(program.extended, "Combo3", 14);
    Choose(program.extended, "Combo4", 0);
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

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  for (const ClipboardText& text : HostileClipboardTexts()) {
    benchmark::RegisterBenchmark(text.name, RecallTypeAndCompute, text)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
