// Drawing the load sketch of the schematic page on a picture box of
// 900 by 500 pixels, as entering the page or changing its tab does.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "platform/Fakes.h"
#include "program/ProgramState.h"
#include "base/Numerics.h"
#include "ui/sketch/CanvasWidget.h"
#include "ui/sketch/LoadSketch.h"

namespace {

// A block with a footing under 6 m of backfill and every panel of the
// pull-back tab: two earth-pressure layers, residual water, pull-back,
// a triangular reaction and uplift.
void PullBackCase() {
  DesignCase& bi = Session::CurrentCase();
  bi.Set形状種類(0);
  const double dims[][2] = {{1, 6.0}, {2, 0.8}, {4, 4.0}, {5, 0.5}, {7, 1.0}, {8, 0.5},
                            {9, 0.3}, {13, 0.3}, {14, 1.0}, {15, 1.0}};
  for (const auto& d : dims) bi.Set寸法(static_cast<寸法項目>(static_cast<std::int32_t>(d[0])), d[1]);
  bi.Set形状標高(形状標高項目::ブロック据付高, -4.0);
  bi.Set形状標高(形状標高項目::天端高, 2.0);
  bi.Set形状標高(形状標高項目::盛土高, 2.0);
  bi.Set潮位(潮位項目::HWL, 1.5);
  bi.Set潮位(潮位項目::RWL, 0.5);
  bi.Set検討パターン(2);
  bi.Set残留水圧考慮(true);
  bi.Set揚圧力考慮(true);
  bi.Set荷重土圧数(1, 4);
  const double levels[4] = {2.0, 0.0, 0.0, -4.0}, earth[4] = {0, 12, 10, 30};
  for (std::int16_t i = 0; i < 4; ++i) {
    bi.Set荷重土圧(i, 2, levels[i]);
    bi.Set荷重土圧(i, 64, earth[i]);
  }
  for (std::int16_t i = 0; i < 2; ++i) {
    bi.Set荷重残留水圧(i, 2, i == 0 ? 1.0 : -2.0);
    bi.Set荷重残留水圧(i, 256, i == 0 ? 0 : 8);
  }
  const double pullLevels[3] = {1.0, -1.0, -4.0}, pull[3] = {0, 6, 6};
  for (std::int16_t i = 0; i < 3; ++i) {
    bi.Set荷重引波圧(i, 1, pullLevels[i]);
    bi.Set荷重引波圧(i, 128, pull[i]);
  }
  bi.Set荷重地盤反力(地盤反力項目::前端強度, 64, 120);
  bi.Set荷重地盤反力(地盤反力項目::後端強度, 64, Numerics::NoValue);
  bi.Set荷重地盤反力(地盤反力項目::接地長, 64, 3.0);
  bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 20);
  bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
}

void BM_DrawGeneralSketch(benchmark::State& state) {
  Platform::FakePlatform fake;
  ProgramState::ResetProgram();
  PullBackCase();
  CanvasWidget canvas;
  canvas.resize(900, 500);
  for (auto _ : state) LoadSketch::DrawGeneralSketch(Session::CurrentCase(), canvas, 1);
  ProgramState::ResetProgram();
}
BENCHMARK(BM_DrawGeneralSketch)->Unit(benchmark::kMillisecond);

}  // namespace
