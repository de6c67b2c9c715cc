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

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "figures/block/Figure01.h"
#include "figures/members/Figure10.h"
#include "figures/members/Figure11.h"
#include "figures/members/Figure30.h"
#include "figures/members/Figure31.h"
#include "figures/members/Figure40.h"
#include "figures/members/Figure41.h"
#include "figures/members/Figure50.h"
#include "figures/members/Figure51.h"
#include "limitstate/GenRun.h"
#include "limitstate/WholeCaseFooting.h"
#include "loads/CFaceList.h"
#include "loads/FhkLoads.h"

#include "FigureBench.h"

namespace {

using FigureBench::Figure;

// The figures of one load case (j 0 the normal case, 1 the second case).
void LoadCaseFigures(bool write, std::int16_t j) {
  CBlockInfo& b = Typedef::BlockInfo();
  const std::int16_t pattern = b.検討パターン();
  const std::int32_t key = j == 0 ? 16 : (pattern == 2 ? 64 : 32);
  const double L = b.寸法(3);
  const double top = b.標高Max(key) - b.据付高();
  const double bottom = b.標高Min(key) - b.据付高();
  const double m = b.荷重地盤max();
  Figure(j == 0 ? "VT_202A.PZK" : "VT_202B.PZK", write, [&](PrnSub90::OutputFile& f) {
    Figure01::DrawSectionView(Typedef::BlockInfo(), f, CPoint{200, 300}, 1400, 1400, CRect(0, top, L, bottom), 4, 0x100D);
    Figure11::DrawMaeLoad(Typedef::BlockInfo(), f, CPoint{2200, 300}, 1400, 1400, CRect(0, top, Figure11::LoadReach(Typedef::BlockInfo()), bottom), j);
  });
  Figure(j == 0 ? "VT_302a.PZK" : "VT_302b.PZK", write, [&](PrnSub90::OutputFile& f) {
    CPoint o{200, 500};
    const double w = Figure01::DrawSectionView(Typedef::BlockInfo(), f, o, 1000, 1000, CRect(0, b.形状標高(1) - b.据付高(), L, 0), 4,
                                               0x1105);
    o.x = o.x + 1000 - w;
    const double v = std::fabs(b.底盤上載荷重2007(static_cast<std::int16_t>(b.検討底盤() + 1), L, key));
    Figure31::DrawTeiReaction(Typedef::BlockInfo(), f, CPoint{o.x, 2200}, w, 700, CRect(0, 0, L, m), key);
    CRect surcharge(0, m, L, 0);
    Figure31::DrawTeiSurcharge(Typedef::BlockInfo(), f, CPoint{o.x, 3200}, w, 700, surcharge, key);
    Figure31::DrawTeiUplift(Typedef::BlockInfo(), f, CPoint{o.x, 4200}, w, 700, CRect(0, 0, L, m), key);
    Figure31::DrawTeiCombinedLoad(Typedef::BlockInfo(), f, CPoint{o.x, 5000}, w, 700, CRect(0, -v, L, m - v), key);
  });
  Figure(j == 0 ? "LG_302A.PZK" : "LG_302B.PZK", write, [&](PrnSub90::OutputFile& f) {
    CPoint o{200, 200};
    const double w = Figure01::DrawSectionView(Typedef::BlockInfo(), f, o, 1000, 1000, CRect(0, b.形状標高(1) - b.据付高(), L, 0), 4,
                                               0x1105);
    o.x = o.x + 1000 - w;
    CRect slid(0, m, L, 0);
    Figure31::DrawTeiLoadDG(Typedef::BlockInfo(), f, CPoint{o.x, 1800}, w, 700, slid);
    Figure31::DrawTeiReactionG(Typedef::BlockInfo(), f, CPoint{o.x, 2700}, w, 700, CRect(0, 0, L, m), key);
    slid = CRect(0, m, L, 0);
    Figure31::DrawTeiLoadTableG(Typedef::BlockInfo(), f, CPoint{o.x, 3600}, w, 700, slid, j);
    slid = CRect(0, m, L, 0);
    Figure31::DrawTeiBackPressureG(Typedef::BlockInfo(), f, CPoint{o.x, 4500}, w, 700, slid, key, j);
    Figure31::DrawTeiFrictionG(Typedef::BlockInfo(), f, CPoint{o.x, 5400}, w, 700, CRect(0, 0, L, m), key, j);
    Figure31::DrawTeiUpliftG(Typedef::BlockInfo(), f, CPoint{o.x, 6300}, w, 700, CRect(0, 0, L, m), key);
    for (std::int16_t s = 0; s < 2; ++s)
      Figure31::DrawTeiDesignLoadG(Typedef::BlockInfo(), f, CPoint{o.x, 7200.0 + 900 * s}, w, 700, CRect(0, 0, L, m), key, j, s);
  });
  Figure(j == 0 ? "VT_402a.PZK" : "VT_402b.PZK", write, [&](PrnSub90::OutputFile& f) {
    CPoint o{200, 500};
    const double w = Figure01::DrawSectionView(Typedef::BlockInfo(), f, o, 1000, 1000, CRect(0, b.形状標高(2) - b.据付高(), L, 0), 4,
                                               0x201);
    o.x = o.x + 1000 - w;
    Figure41::DrawFucReaction(Typedef::BlockInfo(), f, CPoint{o.x, 2200}, w, 700, CRect(0, 0, L, m), key);
    CRect slid(0, m, L, 0);
    Figure41::DrawFucSelfWeight(Typedef::BlockInfo(), f, CPoint{o.x, 3200}, w, 700, slid, key);
    Figure41::DrawFucUplift(Typedef::BlockInfo(), f, CPoint{o.x, 4200}, w, 700, CRect(0, 0, L, m), key);
    Figure41::DrawFucCombinedLoad(Typedef::BlockInfo(), f, CPoint{o.x, 5000}, w, 700, CRect(0, -20, L, m - 20), key);
  });
  Figure(j == 0 ? "LG_402A.PZK" : "LG_402B.PZK", write, [&](PrnSub90::OutputFile& f) {
    CPoint o{200, 200};
    const double w = Figure01::DrawSectionView(Typedef::BlockInfo(), f, o, 1000, 1000, CRect(0, b.形状標高(2) - b.据付高(), L, 0), 4,
                                               0x201);
    o.x = o.x + 1000 - w;
    CRect slid(0, m, L, 0);
    Figure41::DrawFucLoadDG(f, CPoint{o.x, 1800}, w, 700, slid, key);
    Figure41::DrawFucReactionG(Typedef::BlockInfo(), f, CPoint{o.x, 2700}, w, 700, CRect(0, 0, L, m), key);
    Figure41::DrawFucUpliftG(Typedef::BlockInfo(), f, CPoint{o.x, 3600}, w, 700, CRect(0, 0, L, m), key);
    for (std::int16_t s = 0; s < 2; ++s)
      Figure41::DrawFucDesignLoadG(Typedef::BlockInfo(), f, CPoint{o.x, 4500.0 + 900 * s}, w, 700, CRect(0, 0, L, m), key, j, s);
  });
  Figure(j == 0 ? "VT_502a.PZK" : "VT_502b.PZK", write, [&](PrnSub90::OutputFile& f) {
    CFaceList faces;
    Figure51::DrawFhkLoads(Typedef::BlockInfo(), f, FhkLoads::BuildFaces(Typedef::BlockInfo(), faces, j), CPoint{1000, 500}, 2500,
                           1500, CRect(0, top, 60, bottom), j);
  });
}

void DrawReport(bool write) {
  CBlockInfo& b = Typedef::BlockInfo();
  const double H = b.寸法(1), L = b.寸法(3), B = b.寸法(0);
  Figure("VT_108.PZK", write, [&](PrnSub90::OutputFile& f) {
    Figure01::DrawSectionView(Typedef::BlockInfo(), f, CPoint{2500, 600}, 1500, 1800, CRect(0, H, std::max(B, L), 0), 1, 7);
    Figure01::DrawFrontView(Typedef::BlockInfo(), f, CPoint{300, 600}, 1500, 1800, 12, 7);
    Figure01::DrawPlanView(Typedef::BlockInfo(), f, CPoint{2500, 3300}, 1500, 1800, 10, 7);
  });
  for (std::int16_t j = 0; j < 2; ++j) LoadCaseFigures(write, j);
  const CRect square(0, 1000, 1000, 0);
  Figure("VT_215.PZK", write, [&](PrnSub90::OutputFile& f) { Figure10::DrawMaeMomentShear(Typedef::BlockInfo(), f, CPoint{200, 200}, 1200, 1200, square); });
  Figure("VT_230.PZK", write, [&](PrnSub90::OutputFile& f) { Figure10::DrawMaeSectionLegend(f, CPoint{300, 200}, 1000, 1200, square); });
  Figure("VT_315.PZK", write, [&](PrnSub90::OutputFile& f) { Figure30::DrawTeiMomentShear(Typedef::BlockInfo(), f, CPoint{200, 100}, 1200, 1200, square); });
  Figure("VT_330.PZK", write, [&](PrnSub90::OutputFile& f) {
    Figure30::DrawTeiSectionLegend(Typedef::BlockInfo(), f, CPoint{100, 300}, 4000, 1200, CRect(0, 1000, 2000, 0));
  });
  Figure("VT_420.PZK", write, [&](PrnSub90::OutputFile& f) { Figure40::DrawFucMomentShear(Typedef::BlockInfo(), f, CPoint{400, 0}, 1200, 1200, square, 0); });
  Figure("LG_420.PZK", write, [&](PrnSub90::OutputFile& f) { Figure40::DrawFucMomentShear(Typedef::BlockInfo(), f, CPoint{400, 300}, 1000, 1000, square, 1); });
  Figure("VT_430.PZK", write, [&](PrnSub90::OutputFile& f) { Figure40::DrawFucSectionLegend(Typedef::BlockInfo(), f, CPoint{200, 100}, 1000, 1000, square); });
  // The effective-height figures with each counterfort overlay.
  const std::int32_t flags[] = {0x2001, 0x4001, -32767};
  const char* names[] = {"VT_525.PZK", "VT_527.PZK", "VT_529.PZK"};
  for (int i = 0; i < 3; ++i) {
    Figure(names[i], write, [&](PrnSub90::OutputFile& f) {
      Figure01::DrawSectionView(Typedef::BlockInfo(), f, CPoint{600, 700}, 1500, 1500, CRect(0, H, L, 0), 1, flags[i]);
      if (i == 2) Figure01::DrawPlanView(Typedef::BlockInfo(), f, CPoint{600, 3100}, 1500, 1500, 10, 0x2001);
    });
  }
  Figure("VT_526.PZK", write, [&](PrnSub90::OutputFile& f) {
    Figure50::DrawFhkFlangeWidthB1(Typedef::BlockInfo(), f, CPoint{300, 200}, 1500, 1200, CRect(0, 1000, 1500, 0));
  });
  Figure("VT_530.PZK", write, [&](PrnSub90::OutputFile& f) { Figure50::DrawFhkSectionLegend(f, CPoint{300, 300}, 1200, 1200, square); });
  Figure("VT_702.PZK", write, [&](PrnSub90::OutputFile& f) {
    Figure01::DrawSectionView(Typedef::BlockInfo(), f, CPoint{1000, 600}, 1500, 1500, CRect(0, H, L, 0), 1, 0x0403);
  });
  Figure("VT_720.PZK", write, [&](PrnSub90::OutputFile& f) {
    Figure01::DrawSectionView(Typedef::BlockInfo(), f, CPoint{500, 500}, 1200, 2500, CRect(0, H + b.吊筋(2), L, 0), 2, 0x0801);
    Figure01::DrawPlanView(Typedef::BlockInfo(), f, CPoint{500, 3500}, 1200, 1200, 10, 0x801);
  });
}

void Run(benchmark::State& state, bool write) {
  const auto pattern = static_cast<std::int16_t>(state.range(0));
  const double seconds = FigureBench::Run(
      state, "report_figures_bench_", write,
      [pattern] {
        Typedef::BarSizeLimit = 5;  // D19, as without an option file
        WholeCaseFooting::Set(pattern);
        GenRun::RunAll();
      },
      [write] { DrawReport(write); });
  state.counters[write ? "ratio_to_5ms" : "ratio_to_1ms"] = seconds / (write ? 5e-3 : 1e-3);
}

void BM_ReportFiguresIntoFiles(benchmark::State& state) { Run(state, true); }
void BM_ReportFiguresComputeOnly(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_ReportFiguresIntoFiles)->Arg(1)->Arg(2)->ArgName("pattern")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportFiguresComputeOnly)->Arg(1)->Arg(2)->ArgName("pattern")->Unit(benchmark::kMicrosecond);

}  // namespace
