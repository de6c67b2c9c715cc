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

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/members/FrontWallSketches.h"
#include "figures/members/FrontWallLoadDiagram.h"
#include "figures/members/BaseSlabSketches.h"
#include "figures/members/BaseSlabLoadDiagrams.h"
#include "limitstate/LimitStateResults.h"
#include "platform/Fakes.h"
#include "printfile/ReportFiles.h"
#include "program/ProgramState.h"
// The front-wall case of the tests.
#include "../tests/figures/members/FrontWallCase.h"
#include "support/TestLastRun.h"

namespace {

// The front-wall case of the tests with residual water, four check
// positions and dynamic water over 5 m (500 curve lines), on a block with
// a footing, base 6.0 m long, three base-slab sections, both reactions,
// uplift, and the engine's base-slab loads filled by hand.
void SetCase(std::int16_t pattern) {
  // The test case is laid down first and the setters below are applied on top, so where both give
  // an item, the value here stands.
  FrontWallCase(pattern, true);
  DesignCase& bi = Session::CurrentCase();
  bi.Set形状種類(1);
  bi.Set寸法(寸法項目::全幅, 5.0);
  bi.Set寸法(寸法項目::奥行長, 4.0);
  bi.Set寸法(寸法項目::前壁厚, 0.4);
  bi.Set寸法(寸法項目::フーチング長, 2.0);
  bi.Set寸法(寸法項目::扶壁間長, 2.5);
  bi.Set寸法(寸法項目::張出長, 1.25);
  bi.SetNCounterfort(1);
  bi.SetBaseSlabSt(1);
  bi.Set検討底盤(1);
  bi.Set形状標高(形状標高項目::天端高, 3.5);
  bi.Set形状標高(形状標高項目::盛土高, 5.5);
  bi.Set潮位(潮位項目::RWL, -5.0);
  bi.SetDsSw(1);
  bi.SetDsLv(5.0);
  bi.SetDsKh(0.2);
  bi.SetDsHH(5.0);
  for (std::int16_t i = 0; i < 4; ++i) bi.Set検討前壁(i, 0.5 + 1.5 * i);
  // DrawFigures takes its keys from Target荷重, so the reaction is stored under several. Key 16 has
  // a strength at both ends, 140 and 70; keys 32 and 64 have Numerics::NoValue at the rear, which
  // leaves 140 at the front and the contact length 4.05.
  for (std::int32_t key : {16, 32, 64}) {
    bi.Set荷重地盤反力(地盤反力項目::前端強度, key, 140);
    bi.Set荷重地盤反力(地盤反力項目::後端強度, key, key == 16 ? 70 : Numerics::NoValue);
    bi.Set荷重地盤反力(地盤反力項目::接地長, key, 4.05);
  }
  bi.Set揚圧力考慮(true);
  bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 20);
  bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
  bi.Set限界状態揚圧力考慮(true);
  bi.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 20);
  bi.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
  bi.SetK2007Sw(1);
  // 6.0 is the end of the base (4.0 + 2.0), and the fourth entry repeats the contact length 4.05
  // set above, so the positions are not in ascending order and those two numbers have to change
  // together.
  const double x[4] = {2.0, 4.0, 6.0, 4.05};
  for (int p = 0; p < 4; ++p) {
    LastResults().baseSlab.loadsAt[p].x = x[p];
    // Both cases get the same values. From p = 0 to 3 the friction runs 20, 10, 0, -10 and the
    // ultimate load 40, 10, -20, -50, so both change sign along the base. The loads are chosen one
    // by one, not summed: at p = 0 the parts add up to 50 beside an ultimate load of 40.
    for (int c = 0; c < 2; ++c) {
      LastResults().baseSlab.SlabLayers.DeadLoad[p][c] = -60 - 10 * p;
      LastResults().baseSlab.loadsAt[p].groundReaction[c] = 100 - 30 * p;
      LastResults().baseSlab.loadsAt[p].surcharge[c] = -10;
      LastResults().baseSlab.loadsAt[p].friction[c] = 20 - 10 * p;
      LastResults().baseSlab.loadsAt[p].backPressure[c] = -5 * p;
      LastResults().baseSlab.load[p].ultimate[c] = 40 - 30 * p;
      LastResults().baseSlab.load[p].service = 30 - 25 * p;
    }
  }
}

// Puts every figure into the one open file. Both passes of the loop use the same points, so the
// second case is drawn over the first: the result serves for timing, not for reading.
void DrawFigures(ReportFiles::OutputFile& f) {
  DesignCase& bi = Session::CurrentCase();
  const double D = bi.寸法(寸法項目::全奥行), R = bi.荷重地盤max();
  for (std::int16_t i = 0; i < 2; ++i) {
    const std::int32_t key = bi.Target荷重(i);
    // Levels are taken relative to 据付高, with the upper one given first.
    const PlaneRect front(0, bi.標高Max(key) - bi.据付高(), FrontWallLoadDiagram::LoadReach(Session::CurrentCase()), bi.標高Min(key) - bi.据付高());
    FrontWallLoadDiagram::DrawFrontWallLoad(Session::CurrentCase(), f, PlanePoint{2200, 300}, 1400, 1400, front, i);
    BaseSlabLoadDiagrams::DrawBaseSlabReaction(Session::CurrentCase(), f, PlanePoint{600, 2200}, 600, 700, PlaneRect(0, 0, D, R), key);
    // Same ranges as PlaneRect(0, 0, D, R) with the vertical ends exchanged. This one, dead, table
    // and back are built anew in each pass, so no call can pass on a changed rectangle to another
    // figure.
    PlaneRect surcharge(0, R, D, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabSurcharge(Session::CurrentCase(), f, PlanePoint{600, 3200}, 600, 700, surcharge, key);
    BaseSlabLoadDiagrams::DrawBaseSlabUplift(Session::CurrentCase(), f, PlanePoint{600, 4200}, 600, 700, PlaneRect(0, 0, D, R), key);
    // The range keeps its height R but starts at -100, which makes room for loads below zero.
    BaseSlabLoadDiagrams::DrawBaseSlabCombinedLoad(Session::CurrentCase(), f, PlanePoint{600, 5000}, 600, 700, PlaneRect(0, -100, D, R - 100), key);
    PlaneRect dead(0, R, D, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabLoadDLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 2000}, 600, 500, dead, LastResults().baseSlab.SlabLayers);
    BaseSlabLoadDiagrams::DrawBaseSlabReactionLimitState(Session::CurrentCase(), f, PlanePoint{600, 2800}, 600, 500, PlaneRect(0, 0, D, R), key);
    PlaneRect table(0, R, D, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabLoadTableLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 3600}, 600, 500, table, i);
    PlaneRect back(0, R, D, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabBackPressureLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 200}, 600, 700, back, key, i);
    BaseSlabLoadDiagrams::DrawBaseSlabFrictionLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 1000}, 600, 700, PlaneRect(0, 0, D, R), key, i);
    BaseSlabLoadDiagrams::DrawBaseSlabUpliftLimitState(Session::CurrentCase(), f, PlanePoint{600, 1800}, 600, 700, PlaneRect(0, 0, D, R), key);
    // From -100 to 100 whatever R is; the ultimate loads filled in by SetCase, 40 down to -50, fit
    // inside.
    BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 2600}, 600, 500, PlaneRect(0, -100, D, 100), key, i, 0);
  }
  // The sketches and legends below depend on neither key nor i, so they are drawn once, in fixed
  // ranges.
  const PlaneRect square(0, 1000, 1000, 0);
  FrontWallSketches::DrawFrontWallMomentShear(Session::CurrentCase(), f, PlanePoint{200, 200}, 1200, 1200, square);
  FrontWallSketches::DrawFrontWallSectionLegend(f, PlanePoint{300, 200}, 1000, 1200, square);
  BaseSlabSketches::DrawBaseSlabMomentShear(Session::CurrentCase(), f, PlanePoint{200, 100}, 1200, 1200, square);
  BaseSlabSketches::DrawBaseSlabSectionLegend(Session::CurrentCase(), f, PlanePoint{100, 300}, 4000, 1200, PlaneRect(0, 1000, 2000, 0));
}

void BM_FrontWallAndBaseSlabFigures(benchmark::State& state) {
  Platform::FakePlatform fake;
  const auto folder =
      std::filesystem::temp_directory_path() / ("member_figures_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // The reset precedes the folder and the case, so that it cannot undo them.
  ProgramState::ResetProgram();
  Session::SetProgramFolder(folder);
  SetCase(static_cast<std::int16_t>(state.range(0)));

  for (auto _ : state) {
    // Opening and closing the file are part of the measured time.
    auto file = ReportFiles::OpenFigureFile("BENCH.PZK", "図", 45, 60);
    DrawFigures(file);
    file.Close();
  }
  // The fake collects messages from the setup on, so one raised there also fails the run.
  if (!fake.ui.messages.empty()) state.SkipWithError(fake.ui.messages[0].text.c_str());

  ProgramState::ResetProgram();
  // Both patterns run in one process and so share this folder name; removing it lets each start
  // with an empty folder.
  std::filesystem::remove_all(folder);
}
// Pattern 1 draws the dynamic-water curve, pattern 2 the wave pull-back.
BENCHMARK(BM_FrontWallAndBaseSlabFigures)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
