// Every figure file of a full case as the report chapters of both load
// cases draw them: the block drawings with their overlays and every member
// figure (front wall, base slab, footing and counterfort, both design
// methods), on the whole case with a footing whose limit-state results the
// engine has filled. One pass should stay under 5 ms into the files and
// under 1 ms with the compute-only file number; the counters "ratio_to_5ms"
// and "ratio_to_1ms" are the mean time of a pass over those floors.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/block/BlockViews.h"
#include "figures/members/FrontWallSketches.h"
#include "figures/members/FrontWallLoadDiagram.h"
#include "figures/members/BaseSlabSketches.h"
#include "figures/members/BaseSlabLoadDiagrams.h"
#include "figures/members/FootingSketches.h"
#include "figures/members/FootingLoadDiagrams.h"
#include "figures/members/CounterfortSketches.h"
#include "figures/members/CounterfortLoadFigure.h"
#include "limitstate/EngineRun.h"
#include "limitstate/WholeCaseFooting.h"
#include "loads/LoadFaces.h"
#include "loads/CounterfortLoads.h"

#include "FigureBench.h"
#include "support/TestLastRun.h"

namespace {

using FigureBench::Figure;

// The figures of one load case (j 0 the normal case, 1 the second case).
void LoadCaseFigures(bool write, std::int16_t j) {
  // A reference to the open case, not a copy, so each pass reads the levels and sizes that the
  // set-up of the run left there.
  DesignCase& b = Session::CurrentCase();
  const std::int16_t pattern = b.検討パターン();
  // The key picks the load state that the levels and loads below are asked for. Case 0 keeps 16
  // under either pattern, while case 1 depends on it: pattern 1 gives 32 and pattern 2 gives 64,
  // so the two benchmark arguments between them reach all three keys.
  const std::int32_t key = j == 0 ? 16 : (pattern == 2 ? 64 : 32);
  const double L = b.寸法(寸法項目::全奥行);
  // Heights in the figures count from the installation level, not from the datum: a highest level
  // of 3.5 over an installation level of -8.5 becomes 12. The ranges whose lower bound is 0 rest
  // on the same shift.
  const double top = b.標高Max(key) - b.据付高();
  const double bottom = b.標高Min(key) - b.据付高();
  // One maximum serves as the vertical range of the slab and footing load diagrams, so within a
  // figure they share a range and can be compared by eye.
  const double m = b.荷重地盤max();
  Figure(j == 0 ? "VT_202A.PZK" : "VT_202B.PZK", write, [&](ReportFiles::OutputFile& f) {
    BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 300}, 1400, 1400, PlaneRect(0, top, L, bottom), 4, 0x100D);
    // The load diagram takes the section's top, bottom, box height and y of 300, so both cover the
    // same levels side by side. Only the horizontal range differs: it comes from the reach of the
    // loads instead of the block's depth.
    FrontWallLoadDiagram::DrawFrontWallLoad(Session::CurrentCase(), f, PlanePoint{2200, 300}, 1400, 1400, PlaneRect(0, top, FrontWallLoadDiagram::LoadReach(Session::CurrentCase()), bottom), j);
  });
  Figure(j == 0 ? "VT_302a.PZK" : "VT_302b.PZK", write, [&](ReportFiles::OutputFile& f) {
    PlanePoint o{200, 500};
    const double w = BlockViews::DrawSectionView(Session::CurrentCase(), f, o, 1000, 1000, PlaneRect(0, b.形状標高(形状標高項目::盛土高) - b.据付高(), L, 0), 4,
                                               0x1105, &LastResults().baseSlab.SlabLayers).depthWidth;
    // The section may come out narrower than its box of 1000. Moving x by the unused width makes
    // the diagrams below, drawn w wide, end at the right edge of that box: with w = 800, x goes
    // from 200 to 400 and the diagrams run from 400 to 1200.
    o.x = o.x + 1000 - w;
    // Size of the load on the slab at the far end of the depth, without its sign. It only serves
    // to shift the range of the combined diagram below.
    const double v = std::fabs(b.底盤上載荷重(static_cast<std::int16_t>(b.検討底盤() + 1), L, key));
    BaseSlabLoadDiagrams::DrawBaseSlabReaction(Session::CurrentCase(), f, PlanePoint{o.x, 2200}, w, 700, PlaneRect(0, 0, L, m), key);
    PlaneRect surcharge(0, m, L, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabSurcharge(Session::CurrentCase(), f, PlanePoint{o.x, 3200}, w, 700, surcharge, key);
    BaseSlabLoadDiagrams::DrawBaseSlabUplift(Session::CurrentCase(), f, PlanePoint{o.x, 4200}, w, 700, PlaneRect(0, 0, L, m), key);
    // The range is moved down by v but keeps its height m, so the combined load has room on both
    // sides of zero at the same span as the other diagrams. With m = 200 and v = 30 it runs from
    // -30 to 170.
    BaseSlabLoadDiagrams::DrawBaseSlabCombinedLoad(Session::CurrentCase(), f, PlanePoint{o.x, 5000}, w, 700, PlaneRect(0, -v, L, m - v), key);
  });
  Figure(j == 0 ? "LG_302A.PZK" : "LG_302B.PZK", write, [&](ReportFiles::OutputFile& f) {
    PlanePoint o{200, 200};
    // The slab layers come from the last engine run, so the results must have been kept before
    // this figure is drawn.
    const double w = BlockViews::DrawSectionView(Session::CurrentCase(), f, o, 1000, 1000, PlaneRect(0, b.形状標高(形状標高項目::盛土高) - b.据付高(), L, 0), 4,
                                               0x1105, &LastResults().baseSlab.SlabLayers).depthWidth;
    o.x = o.x + 1000 - w;
    PlaneRect slid(0, m, L, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabLoadDLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{o.x, 1800}, w, 700, slid, LastResults().baseSlab.SlabLayers);
    BaseSlabLoadDiagrams::DrawBaseSlabReactionLimitState(Session::CurrentCase(), f, PlanePoint{o.x, 2700}, w, 700, PlaneRect(0, 0, L, m), key);
    // Set back to the full range before the next call, and again before the one after, so that
    // each diagram starts from 0 to m whatever the call before left in the variable.
    slid = PlaneRect(0, m, L, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabLoadTableLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{o.x, 3600}, w, 700, slid, j);
    slid = PlaneRect(0, m, L, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabBackPressureLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{o.x, 4500}, w, 700, slid, key, j);
    BaseSlabLoadDiagrams::DrawBaseSlabFrictionLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{o.x, 5400}, w, 700, PlaneRect(0, 0, L, m), key, j);
    BaseSlabLoadDiagrams::DrawBaseSlabUpliftLimitState(Session::CurrentCase(), f, PlanePoint{o.x, 6300}, w, 700, PlaneRect(0, 0, L, m), key);
    // Two design load diagrams, at y 7200 and 8100. The first term is written as a double because
    // an integer sum inside the braces would be a narrowing conversion, which does not compile.
    for (std::int16_t s = 0; s < 2; ++s)
      BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{o.x, 7200.0 + 900 * s}, w, 700, PlaneRect(0, 0, L, m), key, j, s);
  });
  Figure(j == 0 ? "VT_402a.PZK" : "VT_402b.PZK", write, [&](ReportFiles::OutputFile& f) {
    PlanePoint o{200, 500};
    // The footing's section reaches up to the block's top level, where the slab figures go up to
    // the fill level, and it is given no slab layers.
    const double w = BlockViews::DrawSectionView(Session::CurrentCase(), f, o, 1000, 1000, PlaneRect(0, b.形状標高(形状標高項目::ブロック天端高) - b.据付高(), L, 0), 4,
                                               0x201).depthWidth;
    o.x = o.x + 1000 - w;
    FootingLoadDiagrams::DrawFootingReaction(Session::CurrentCase(), f, PlanePoint{o.x, 2200}, w, 700, PlaneRect(0, 0, L, m), key);
    PlaneRect slid(0, m, L, 0);
    FootingLoadDiagrams::DrawFootingSelfWeight(Session::CurrentCase(), f, PlanePoint{o.x, 3200}, w, 700, slid, key);
    FootingLoadDiagrams::DrawFootingUplift(Session::CurrentCase(), f, PlanePoint{o.x, 4200}, w, 700, PlaneRect(0, 0, L, m), key);
    // The same downward shift as in the slab's combined diagram, but by a fixed 20 instead of a
    // load taken from the case.
    FootingLoadDiagrams::DrawFootingCombinedLoad(Session::CurrentCase(), f, PlanePoint{o.x, 5000}, w, 700, PlaneRect(0, -20, L, m - 20), key);
  });
  Figure(j == 0 ? "LG_402A.PZK" : "LG_402B.PZK", write, [&](ReportFiles::OutputFile& f) {
    PlanePoint o{200, 200};
    const double w = BlockViews::DrawSectionView(Session::CurrentCase(), f, o, 1000, 1000, PlaneRect(0, b.形状標高(形状標高項目::ブロック天端高) - b.据付高(), L, 0), 4,
                                               0x201).depthWidth;
    o.x = o.x + 1000 - w;
    PlaneRect slid(0, m, L, 0);
    FootingLoadDiagrams::DrawFootingLoadDLimitState(LastResults(), f, PlanePoint{o.x, 1800}, w, 700, slid, key);
    FootingLoadDiagrams::DrawFootingReactionLimitState(Session::CurrentCase(), f, PlanePoint{o.x, 2700}, w, 700, PlaneRect(0, 0, L, m), key);
    FootingLoadDiagrams::DrawFootingUpliftLimitState(Session::CurrentCase(), f, PlanePoint{o.x, 3600}, w, 700, PlaneRect(0, 0, L, m), key);
    for (std::int16_t s = 0; s < 2; ++s)
      FootingLoadDiagrams::DrawFootingDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{o.x, 4500.0 + 900 * s}, w, 700, PlaneRect(0, 0, L, m), key, j, s);
  });
  Figure(j == 0 ? "VT_502a.PZK" : "VT_502b.PZK", write, [&](ReportFiles::OutputFile& f) {
    // The list is local to the drawing, so every pass builds the faces afresh and their cost is
    // part of the measured time. It has to outlive the drawing call, which works on what was built
    // from it.
    LoadFaceList faces;
    CounterfortLoadFigure::DrawCounterfortLoads(Session::CurrentCase(), f, CounterfortLoads::BuildFaces(Session::CurrentCase(), faces, j), PlanePoint{1000, 500}, 2500,
                           1500, PlaneRect(0, top, 60, bottom), j);
  });
}

// One pass of the benchmark: the general views, the figures of both load cases, then the member
// figures. It only reads the case and the last results, so both must be in place before the first
// pass.
void DrawReport(bool write) {
  DesignCase& b = Session::CurrentCase();
  const double H = b.寸法(寸法項目::全高さ), L = b.寸法(寸法項目::全奥行), B = b.寸法(寸法項目::全幅);
  // The section is drawn first because its scale is handed to the front and plan views, which
  // keeps all three at one scale. Its range is as wide as the larger of width and depth: with B =
  // 12 and L = 8 it is 12 wide, so the shared scale allows for the front view as well.
  Figure("VT_108.PZK", write, [&](ReportFiles::OutputFile& f) {
    const double scale =
        BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{2500, 600}, 1500, 1800, PlaneRect(0, H, std::max(B, L), 0), 1, 7).scale;
    BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{300, 600}, 1500, 1800, 12, 7, scale);
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{2500, 3300}, 1500, 1800, 10, 7, scale);
  });
  for (std::int16_t j = 0; j < 2; ++j) LoadCaseFigures(write, j);
  const PlaneRect square(0, 1000, 1000, 0);
  Figure("VT_215.PZK", write, [&](ReportFiles::OutputFile& f) { FrontWallSketches::DrawFrontWallMomentShear(Session::CurrentCase(), f, PlanePoint{200, 200}, 1200, 1200, square); });
  Figure("VT_230.PZK", write, [&](ReportFiles::OutputFile& f) { FrontWallSketches::DrawFrontWallSectionLegend(f, PlanePoint{300, 200}, 1000, 1200, square); });
  Figure("VT_315.PZK", write, [&](ReportFiles::OutputFile& f) { BaseSlabSketches::DrawBaseSlabMomentShear(Session::CurrentCase(), f, PlanePoint{200, 100}, 1200, 1200, square); });
  Figure("VT_330.PZK", write, [&](ReportFiles::OutputFile& f) {
    BaseSlabSketches::DrawBaseSlabSectionLegend(Session::CurrentCase(), f, PlanePoint{100, 300}, 4000, 1200, PlaneRect(0, 1000, 2000, 0));
  });
  Figure("VT_420.PZK", write, [&](ReportFiles::OutputFile& f) { FootingSketches::DrawFootingMomentShear(Session::CurrentCase(), f, PlanePoint{400, 0}, 1200, 1200, square, 0); });
  // The footing sketch is drawn a second time with a last argument of 1 instead of 0, so both
  // variants of the drawing are timed.
  Figure("LG_420.PZK", write, [&](ReportFiles::OutputFile& f) { FootingSketches::DrawFootingMomentShear(Session::CurrentCase(), f, PlanePoint{400, 300}, 1000, 1000, square, 1); });
  Figure("VT_430.PZK", write, [&](ReportFiles::OutputFile& f) { FootingSketches::DrawFootingSectionLegend(Session::CurrentCase(), f, PlanePoint{200, 100}, 1000, 1000, square); });
  // The effective-height figures with each counterfort overlay.
  const std::int32_t flags[] = {0x2001, 0x4001, -32767};
  // Names and flags are read with the same index and must stay in step. The last flag, -32767, is
  // 0x8001 as a signed 16-bit number; held in 32 bits it becomes 0xFFFF8001, so its upper half is
  // set too, unlike the two before it.
  const char* names[] = {"VT_525.PZK", "VT_527.PZK", "VT_529.PZK"};
  for (int i = 0; i < 3; ++i) {
    Figure(names[i], write, [&](ReportFiles::OutputFile& f) {
      // No slab layers are passed here; the last run's results go in as the final argument
      // instead. The scale returned is used only by the third figure.
      const double scale = BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{600, 700}, 1500, 1500,
                                                       PlaneRect(0, H, L, 0), 1, flags[i], nullptr, &LastResults())
                               .scale;
      if (i == 2) BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{600, 3100}, 1500, 1500, 10, 0x2001, scale);
    });
  }
  Figure("VT_526.PZK", write, [&](ReportFiles::OutputFile& f) {
    CounterfortSketches::DrawCounterfortFlangeWidthB1(Session::CurrentCase(), f, PlanePoint{300, 200}, 1500, 1200, PlaneRect(0, 1000, 1500, 0));
  });
  Figure("VT_530.PZK", write, [&](ReportFiles::OutputFile& f) { CounterfortSketches::DrawCounterfortSectionLegend(f, PlanePoint{300, 300}, 1200, 1200, square); });
  Figure("VT_702.PZK", write, [&](ReportFiles::OutputFile& f) {
    BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{1000, 600}, 1500, 1500, PlaneRect(0, H, L, 0), 1, 0x0403);
  });
  Figure("VT_720.PZK", write, [&](ReportFiles::OutputFile& f) {
    // The range reaches above the block's height H by the rise of the hanging point, so that what
    // stands over the top still falls inside it: H = 10 with a rise of 0.5 gives a top of 10.5.
    // The plan view then takes over the resulting scale.
    const double scale =
        BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{500, 500}, 1200, 2500, PlaneRect(0, H + b.吊筋(吊筋項目::吊点立上り高), L, 0), 2, 0x0801).scale;
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{500, 3500}, 1200, 1200, 10, 0x801, scale);
  });
}

// Shared by both benchmarks. The first function passed on prepares the case for the pattern, the
// second draws one pass; write decides between real files and the compute-only file number, and
// with it the name and limit of the counter.
void Run(benchmark::State& state, bool write) {
  const auto pattern = static_cast<std::int16_t>(state.range(0));
  const double seconds = FigureBench::Run(
      state, "report_figures_bench_", write,
      [pattern] {
        Session::CurrentCase().Installation().barSizeLimit = 5;  // D19, as without an option file
        // The case has to be set before the engine runs, since the engine takes the open case as
        // its input.
        WholeCaseFooting::Set(pattern);
        // The figures read these results through LastResults(), among them the slab layers and the
        // limit-state loads. They are kept together with the case they were computed from; a
        // change to the case after this point would leave the two out of step.
        TestLastRun().Keep(EngineRun::RunAll(Session::CurrentCase()).results, Session::CurrentCase());
      },
      [write] { DrawReport(write); });
  // The time is in seconds, so the limits are too: a pass of 2 ms into files gives 0.4, and one of
  // 0.8 ms without files gives 0.8. Above 1 the limit is exceeded, but that is only reported and
  // does not fail the run.
  state.counters[write ? "ratio_to_5ms" : "ratio_to_1ms"] = seconds / (write ? 5e-3 : 1e-3);
}

void BM_ReportFiguresIntoFiles(benchmark::State& state) { Run(state, true); }
void BM_ReportFiguresComputeOnly(benchmark::State& state) { Run(state, false); }
// Patterns 1 and 2 are both timed because the second load case uses another key under each. The
// microsecond unit affects only the printed times, not the ratio counters.
BENCHMARK(BM_ReportFiguresIntoFiles)->Arg(1)->Arg(2)->ArgName("pattern")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportFiguresComputeOnly)->Arg(1)->Arg(2)->ArgName("pattern")->Unit(benchmark::kMicrosecond);

}  // namespace
