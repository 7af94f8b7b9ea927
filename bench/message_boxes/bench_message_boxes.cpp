// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of the program over many message boxes, shown as the program shows them (modal, over
// the active window, each closed by the user): what the first hundred boxes leave behind is the
// cost of having shown a box at all; the next thousands must leave nothing more.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "input/messages.h"
#include "tests/support/qt_program.h"

namespace {

constexpr int kFirstBoxes = 100;
constexpr int kAllBoxes = 10'000;
constexpr double kMostGrowthMiB = 1.0;

// Resident memory now, from the kernel's count of resident pages.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// The boxes of each style that the program shows: no icon, the warning and the information icon.
constexpr std::array kMessages{Messages::kChooseBase, Messages::kChooseBaseWarning,
                               Messages::kClearFirst};

// Closes the open box once it is on the screen and drawn, as the user sees it before pressing OK;
// until then it looks again from the event loop.
void CloseWhenDrawn() {
  QWidget* box = QApplication::activeModalWidget();
  if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) {
    QTimer::singleShot(1, CloseWhenDrawn);
    return;
  }
  box->repaint();
  box->close();
}

// Shows boxes until `shown` reaches `until`, each closed once it is drawn.
void ShowBoxes(ModalQtProgram& program, int& shown, int until) {
  for (; shown < until; ++shown) {
    QTimer::singleShot(0, CloseWhenDrawn);
    program.desktop.MessageBox(kMessages[static_cast<std::size_t>(shown) % kMessages.size()]);
  }
}

void MessageBoxes(benchmark::State& state, bool& grewTooMuch) {
  for (auto _ : state) {
    ModalQtProgram program;
    int shown = 0;
    ShowBoxes(program, shown, kFirstBoxes);
    const double first = ResidentMiB();
    ShowBoxes(program, shown, kAllBoxes);
    const double all = ResidentMiB();
    state.counters["rss_after_100_MiB"] = first;
    state.counters["rss_after_10000_MiB"] = all;
    state.counters["growth_MiB"] = all - first;
    if (all - first > kMostGrowthMiB) {
      grewTooMuch = true;
      const std::string error = "the resident memory grew from " + std::to_string(first) +
                                " MiB to " + std::to_string(all) + " MiB, by more than 1 MiB";
      state.SkipWithError(error.c_str());
    }
  }
}

}  // namespace

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

}  // namespace

// Exits with 1 when the boxes grew the memory, so that a run on demand tells it plainly. It runs on
// the desktop's own platform, as the program does: the offscreen one gives the buttons no icons.
// A sanitizer build keeps freed memory in quarantine and its own records beside every block, so
// its resident memory says nothing of the program's: it refuses to judge, with status 2.
int main(int argc, char** argv) {
  if (kSanitized) {
    std::fputs(
        "bench_message_boxes: a sanitizer build's memory says nothing of the program's; "
        "run it from a release build (README, Performance)\n",
        stderr);
    return 2;
  }
  QApplication app(argc, argv);
  bool grewTooMuch = false;
  benchmark::RegisterBenchmark(
      "MessageBoxes", [&grewTooMuch](benchmark::State& state) { MessageBoxes(state, grewTooMuch); })
      ->Iterations(1)
      ->Unit(benchmark::kSecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return grewTooMuch ? 1 : 0;
}
