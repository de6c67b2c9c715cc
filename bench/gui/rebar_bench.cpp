// Leaving a bar box of the reinforcement page under the allowable stress
// method, which must stay under 5 ms: a pitch box of the front wall of a
// block with two counterforts and all four check positions in use, so that
// the leave stores the form, refreshes the page and fills the two-sided
// front-wall grid (four positions, two faces: 120 section checks).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/AppMain.h"
#include "app/MainWindow.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "platform/Fakes.h"
#include "program/ProgramState.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/FormData.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/PageReinforcement.h"

namespace {

void TwoCounterfortCase() {
  CBlockInfo& bi = Typedef::BlockInfo();
  bi.Set形状種類(0);
  bi.SetNFhk(1);
  bi.Set検討パターン(1);
  const double dims[][2] = {{0, 5.0},  {1, 4.0},  {2, 0.5},  {4, 3.0},  {5, 0.5},  {7, 1.0},  {8, 0.5},
                            {9, 0.2},  {12, 0.4}, {13, 0.3}, {14, 0.6}, {15, 0.5}, {16, 3.0}, {17, 0.8}};
  for (const auto& d : dims) bi.Set寸法(static_cast<std::int32_t>(d[0]), d[1]);
  bi.Set形状標高(0, 0.5);
  bi.Set形状標高(1, 0.5);
  bi.Set形状標高(3, -3.5);
  bi.Set荷重土圧数(0, 2);
  bi.Set荷重土圧数(1, 2);
  const double levels[2] = {0.5, -3.0}, normal[2] = {0, 35}, second[2] = {5, 54};
  for (std::int16_t i = 0; i < 2; ++i) {
    bi.Set荷重土圧(i, 1, levels[i]);
    bi.Set荷重土圧(i, 2, levels[i]);
    bi.Set荷重土圧(i, 16, normal[i]);
    bi.Set荷重土圧(i, 32, second[i]);
  }
  for (std::int16_t p = 0; p < 4; ++p) {
    bi.Set検討前壁(p, 0.5 + 0.8 * p);
    bi.Set前壁鉄筋種別(p, 0, 6);
    bi.Set前壁鉄筋ピッチ(p, 200);
    bi.Set前壁鉄筋種別海側(p, 0, 5);
    bi.Set前壁鉄筋ピッチ海側(p, 250);
  }
}

void BM_LeaveFrontWallPitch(benchmark::State& state) {
  Platform::FakePlatform fake;
  ProgramState::ResetProgram();
  auto w = AppMain::Main();
  InputPages& pages = w->Pages();
  TwoCounterfortCase();
  DataToForm(pages);
  pages.ShowInputPage(5);
  TextBox* box = pages.rebar->txt前壁鉄筋ピッチ[5];
  bool wide = false;
  for (auto _ : state) {
    state.PauseTiming();
    box->setText(wide ? "250" : "225");
    wide = !wide;
    state.ResumeTiming();
    box->onLeave();
  }
  // Every position of both faces was checked.
  const FlexGrid& grid = *pages.rebar->grd鉄筋計算[0];
  if (grid.TextMatrix(2, 4).isEmpty() || grid.TextMatrix(2, 8).isEmpty())
    state.SkipWithError("the front-wall grid was not filled");
  w.reset();
  QApplication::processEvents();
}
BENCHMARK(BM_LeaveFrontWallPitch)->Unit(benchmark::kMillisecond);

}  // namespace
