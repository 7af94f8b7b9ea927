// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>

#include "input/base_lists.h"
#include "input/key_filter.h"
#include "tests/support/desktop_double.h"

namespace {

// A key-down in a box holding a megabyte of recalled text behind a thousand leading zeros: the
// clean-up removes the zeros and writes the box once.
void KeyDownOnAMegabyte(benchmark::State& state) {
  const std::string recalled = std::string(1000, '0') + std::string(1 << 20, '7') + ",5";
  DesktopDouble desktop;
  Toolkit::TextBox box;
  Toolkit::ComboBox list;
  Toolkit::Label comma;
  list.SetItems(BaseLists::Items());
  list.SetListIndex(8);
  const Functions::NumberBox number{box, list, comma};
  for (auto _ : state) {
    state.PauseTiming();
    box.SetText(recalled);
    state.ResumeTiming();
    Functions::SimpleBoxKeyDown(desktop, number, Toolkit::Key::Digit(5));
    benchmark::DoNotOptimize(box.Text().data());
  }
  if (box.Text().size() != recalled.size() - 1000)
    state.SkipWithError("the zeros were not removed");
}
BENCHMARK(KeyDownOnAMegabyte)->Unit(benchmark::kMicrosecond);

}  // namespace
