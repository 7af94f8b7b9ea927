// SPDX-License-Identifier: GPL-3.0-or-later
// Per-call cost of the two engine operations, beside a bare std::to_chars of the same values.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "engine/radix.h"

namespace {

// Typical values: whole numbers, short fractions, a negative number, the largest whole part.
const std::vector<double> kValues = {31.5, 0.1, 12345.678, -255.99609375, 2147483647.0, 7};

// Called before the timed loop, so writing the texts is not charged to ToDecimal. Read back in the
// same base they stay within the limit: 2147483647 in base 2 is 31 ones, the top one worth 2^30.
std::vector<std::string> TextsInBase(int base) {
  std::vector<std::string> texts;
  texts.reserve(kValues.size());
  for (const double value : kValues) texts.push_back(Functions::FromDecimal(value, base));
  return texts;
}

void ToCharsBaseline(benchmark::State& state) {
  std::array<char, 40> buffer{};
  for (auto _ : state) {
    for (const double value : kValues) {
      const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 15);
      // Benchmark keeps a variable it may change; keeping a constant is deprecated.
      char* end = written.ptr;
      benchmark::DoNotOptimize(end);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(ToCharsBaseline);

void FromDecimal(benchmark::State& state) {
  const int base = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (const double value : kValues)
      benchmark::DoNotOptimize(Functions::FromDecimal(value, base));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(FromDecimal)->DenseRange(2, 16);

void ToDecimal(benchmark::State& state) {
  const int base = static_cast<int>(state.range(0));
  const std::vector<std::string> texts = TextsInBase(base);
  for (auto _ : state) {
    for (const std::string& text : texts)
      benchmark::DoNotOptimize(Functions::ToDecimal(text, base));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(ToDecimal)->DenseRange(2, 16);

constexpr std::size_t kMegabyte = 1 << 20;

void ToDecimalMegabyte(benchmark::State& state, const std::string& text, int base) {
  for (auto _ : state) benchmark::DoNotOptimize(Functions::ToDecimal(text, base));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}

// The tail takes eight characters, so the text is exactly a megabyte. IntegerPart skips a zero
// before computing its power; a non-zero digit this far left would be an overflow failure.
std::string MegabyteOfIntegerZeros() { return std::string(kMegabyte - 8, '0') + "7FFF,ABC"; }
// 16^-269 is 0 as a double, so FractionPart stops at the 269th digit, yet the bytes per second
// count the whole text.
std::string MegabyteOfFractionDigits() { return "1," + std::string(kMegabyte - 2, 'F'); }
// Two bytes a character and no comma, so IntegerPart walks all 524 288 characters, each worth 0.
std::string MegabyteOfCyrillic() {
  std::string text;
  while (text.size() < kMegabyte) text += "\xD0\x96";
  return text;
}
// Base 10 takes the strict reading, which scans and copies every digit before converting.
std::string MegabyteOfDecimalDigits() { return "0," + std::string(kMegabyte - 2, '7'); }

BENCHMARK_CAPTURE(ToDecimalMegabyte, integer_zeros_base16, MegabyteOfIntegerZeros(), 16);
BENCHMARK_CAPTURE(ToDecimalMegabyte, fraction_digits_base16, MegabyteOfFractionDigits(), 16);
BENCHMARK_CAPTURE(ToDecimalMegabyte, cyrillic_base2, MegabyteOfCyrillic(), 2);
BENCHMARK_CAPTURE(ToDecimalMegabyte, decimal_digits_base10, MegabyteOfDecimalDigits(), 10);

}  // namespace
