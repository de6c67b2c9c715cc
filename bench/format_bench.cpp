// The number formatters the report run, the figures and the grids call for
// every value they write: fixed-width fields (FormatFixed), plain numbers
// (FormatVar, FormatNumber) and the keys of the print description lines.
// Each round formats the same table of values and masks, taken from the
// report chapters.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "base/Format.h"

namespace {

const double kValues[] = {0.0,    1.5,       -1.5,     0.0004,    -0.0004, 7.405,   -7.405, 12.345,
                          99.995, 1401.2,    -1401.2,  12345.678, 0.176,   102.345, 3.14159, 1e-10,
                          250.0,  -0.5,      0.041667, 86.41969,  19.1,    1234567.5, 2.675, 0.00392};
const char* const kMasks[] = {"###0.000", "#0.000", "   #0.000  ", "  ###0.00  ", "####0.000  ", "#0.000000  ",
                              "   ###0.0  ", "+##0.000", "        ##0  ", "#0.00", "0.00", "0000"};
constexpr std::size_t kCases = std::size(kValues) * std::size(kMasks);

// Every mask over every value, through one formatter.
template <class Format>
void EveryMaskAndValue(benchmark::State& state, Format format) {
  for (auto _ : state)
    for (const char* mask : kMasks)
      for (double v : kValues) benchmark::DoNotOptimize(format(v, mask));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCases));
}

void BM_FormatFixed(benchmark::State& state) {
  EveryMaskAndValue(state, [](double v, const char* mask) { return FormatFixed(v, mask); });
}
BENCHMARK(BM_FormatFixed);

void BM_FormatVar(benchmark::State& state) {
  EveryMaskAndValue(state, [](double v, const char* mask) { return FormatVar(v, mask).Text(); });
}
BENCHMARK(BM_FormatVar);

void BM_FormatNumber(benchmark::State& state) {
  EveryMaskAndValue(state, [](double v, const char* mask) { return FormatNumber(v, mask); });
}
BENCHMARK(BM_FormatNumber);

// The keys of the value and text lines: small whole numbers with "00  "
// and "000 ".
void BM_FormatLineKeys(benchmark::State& state) {
  for (auto _ : state)
    for (int key = 0; key < 100; ++key) {
      benchmark::DoNotOptimize(FormatVar(key, "00  ").Text());
      benchmark::DoNotOptimize(FormatVar(key, "000 ").Text());
    }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 200));
}
BENCHMARK(BM_FormatLineKeys);

// A text that reads as a number, as the input fields hand it over.
void BM_FormatFixedText(benchmark::State& state) {
  const NumberOrText texts[] = {NumberOrText("1.5"), NumberOrText(" -12.25 "), NumberOrText("1401.2"), NumberOrText("D19"), NumberOrText("")};
  for (auto _ : state)
    for (const NumberOrText& t : texts) benchmark::DoNotOptimize(FormatFixed(t, "###0.000"));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * std::size(texts)));
}
BENCHMARK(BM_FormatFixedText);

}  // namespace
