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
#include "tests/shell/program.h"
#include "tests/shell/widget_actions.h"

namespace {

void Click(Program& program, const char* name) {
  QTest::mouseClick(Find<QPushButton>(program.extended, name), Qt::LeftButton);
}

void RecallTypeAndCompute(benchmark::State& state, const ClipboardText& text) {
  for (auto _ : state) {
    state.PauseTiming();
    Program program;
    program.application.SwitchToExtended();
    ChooseItem(Find<QComboBox>(program.extended, "Combo3"), 14);
    ChooseItem(Find<QComboBox>(program.extended, "Combo4"), 0);
    QApplication::clipboard()->setText(QtToolkit::FromUtf8(text.text));
    state.ResumeTiming();

    Click(program, "Command26");
    QTest::keyClick(Find<QLineEdit>(program.extended, "Text3"), Qt::Key_5);
    Click(program, "Command4");
    Click(program, "Command26");
    Click(program, "Command1");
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
