// Drawing the member figures of the front-wall and base-slab chapters of
// one case into a figure file: the front-wall load diagrams of both cases
// (the seismic one with its dynamic-water curve, or the wave pull-back
// one), the load diagrams of both base-slab chapters, the moment sketches
// and the section legends.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "base/Math01.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "figures/members/Figure10.h"
#include "figures/members/Figure11.h"
#include "figures/members/Figure30.h"
#include "figures/members/Figure31.h"
#include "limitstate/LimitStateResults.h"
#include "platform/Fakes.h"
#include "printfile/PrnSub90.h"
#include "program/ProgramState.h"
// The front-wall case of the tests.
#include "../tests/figures/members/FrontWallCase.h"

namespace {

// The front-wall case of the tests with residual water, four check
// positions and dynamic water over 5 m (500 curve lines), on a block with
// a footing, base 6.0 m long, three base-slab sections, both reactions,
// uplift, and the engine's base-slab loads filled by hand.
void SetCase(std::int16_t pattern) {
  FrontWallCase(pattern, true);
  CBlockInfo& bi = Typedef::BlockInfo();
  bi.Set形状種類(1);
  bi.Set寸法(0, 5.0);
  bi.Set寸法(4, 4.0);
  bi.Set寸法(5, 0.4);
  bi.Set寸法(7, 2.0);
  bi.Set寸法(16, 2.5);
  bi.Set寸法(17, 1.25);
  bi.SetNFhk(1);
  bi.SetTeiSt(1);
  bi.Set検討底盤(1);
  bi.Set形状標高(0, 3.5);
  bi.Set形状標高(1, 5.5);
  bi.Set潮位(2, -5.0);
  bi.SetDsSw(1);
  bi.SetDsLv(5.0);
  bi.SetDsKh(0.2);
  bi.SetDsHH(5.0);
  for (std::int16_t i = 0; i < 4; ++i) bi.Set検討前壁(i, 0.5 + 1.5 * i);
  for (std::int32_t key : {16, 32, 64}) {
    bi.Set荷重地盤反力(0, key, 140);
    bi.Set荷重地盤反力(1, key, key == 16 ? 70 : Math01::NoValue);
    bi.Set荷重地盤反力(2, key, 4.05);
  }
  bi.Set揚圧力考慮(true);
  bi.Set荷重揚圧力(0, 20);
  bi.Set荷重揚圧力(1, 1.0);
  bi.Set揚圧力考慮G(true);
  bi.Set荷重揚圧力G(0, 20);
  bi.Set荷重揚圧力G(1, 1.0);
  bi.SetK2007Sw(1);
  const double x[4] = {2.0, 4.0, 6.0, 4.05};
  for (int p = 0; p < 4; ++p) {
    LastResults().baseSlab.PosX[p] = x[p];
    for (int c = 0; c < 2; ++c) {
      Typedef::BlockInfo().SlabLayers.DeadLoad[p][c] = -60 - 10 * p;
      LastResults().baseSlab.GroundReact[p][c] = 100 - 30 * p;
      LastResults().baseSlab.Surcharge[p][c] = -10;
      LastResults().baseSlab.Friction[p][c] = 20 - 10 * p;
      LastResults().baseSlab.BackPres[p][c] = -5 * p;
      LastResults().baseSlab.PdUlt[p][c] = 40 - 30 * p;
      LastResults().baseSlab.PdSrv[p][c] = 30 - 25 * p;
    }
  }
}

void DrawFigures(PrnSub90::OutputFile& f) {
  CBlockInfo& bi = Typedef::BlockInfo();
  const double D = bi.寸法(3), R = bi.荷重地盤max();
  for (std::int16_t i = 0; i < 2; ++i) {
    const std::int32_t key = bi.Target荷重(i);
    const CRect front(0, bi.標高Max(key) - bi.据付高(), Figure11::LoadReach(Typedef::BlockInfo()), bi.標高Min(key) - bi.据付高());
    Figure11::DrawMaeLoad(Typedef::BlockInfo(), f, CPoint{2200, 300}, 1400, 1400, front, i);
    Figure31::DrawTeiReaction(Typedef::BlockInfo(), f, CPoint{600, 2200}, 600, 700, CRect(0, 0, D, R), key);
    CRect surcharge(0, R, D, 0);
    Figure31::DrawTeiSurcharge(Typedef::BlockInfo(), f, CPoint{600, 3200}, 600, 700, surcharge, key);
    Figure31::DrawTeiUplift(Typedef::BlockInfo(), f, CPoint{600, 4200}, 600, 700, CRect(0, 0, D, R), key);
    Figure31::DrawTeiCombinedLoad(Typedef::BlockInfo(), f, CPoint{600, 5000}, 600, 700, CRect(0, -100, D, R - 100), key);
    CRect dead(0, R, D, 0);
    Figure31::DrawTeiLoadDG(Typedef::BlockInfo(), f, CPoint{600, 2000}, 600, 500, dead);
    Figure31::DrawTeiReactionG(Typedef::BlockInfo(), f, CPoint{600, 2800}, 600, 500, CRect(0, 0, D, R), key);
    CRect table(0, R, D, 0);
    Figure31::DrawTeiLoadTableG(Typedef::BlockInfo(), f, CPoint{600, 3600}, 600, 500, table, i);
    CRect back(0, R, D, 0);
    Figure31::DrawTeiBackPressureG(Typedef::BlockInfo(), f, CPoint{600, 200}, 600, 700, back, key, i);
    Figure31::DrawTeiFrictionG(Typedef::BlockInfo(), f, CPoint{600, 1000}, 600, 700, CRect(0, 0, D, R), key, i);
    Figure31::DrawTeiUpliftG(Typedef::BlockInfo(), f, CPoint{600, 1800}, 600, 700, CRect(0, 0, D, R), key);
    Figure31::DrawTeiDesignLoadG(Typedef::BlockInfo(), f, CPoint{600, 2600}, 600, 500, CRect(0, -100, D, 100), key, i, 0);
  }
  const CRect square(0, 1000, 1000, 0);
  Figure10::DrawMaeMomentShear(Typedef::BlockInfo(), f, CPoint{200, 200}, 1200, 1200, square);
  Figure10::DrawMaeSectionLegend(f, CPoint{300, 200}, 1000, 1200, square);
  Figure30::DrawTeiMomentShear(Typedef::BlockInfo(), f, CPoint{200, 100}, 1200, 1200, square);
  Figure30::DrawTeiSectionLegend(Typedef::BlockInfo(), f, CPoint{100, 300}, 4000, 1200, CRect(0, 1000, 2000, 0));
}

void BM_FrontWallAndBaseSlabFigures(benchmark::State& state) {
  Platform::FakePlatform fake;
  const auto folder =
      std::filesystem::temp_directory_path() / ("member_figures_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  ProgramState::ResetProgram();
  Typedef::SetProgramFolder(folder);
  SetCase(static_cast<std::int16_t>(state.range(0)));

  for (auto _ : state) {
    auto file = PrnSub90::OpenFigureFile("BENCH.PZK", "図", 45, 60);
    DrawFigures(file);
    file.Close();
  }
  if (!fake.ui.messages.empty()) state.SkipWithError(fake.ui.messages[0].text.c_str());

  ProgramState::ResetProgram();
  std::filesystem::remove_all(folder);
}
// Pattern 1 draws the dynamic-water curve, pattern 2 the wave pull-back.
BENCHMARK(BM_FrontWallAndBaseSlabFigures)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
