// Every block figure of one case (the general drawing, the two lifting
// figures and the sections of the front-wall, base-slab, footing and
// counterfort chapters with the counterfort plan) drawn into its figure
// files, and the same computed with the compute-only file number.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/block/BlockViews.h"

#include "FigureBench.h"

namespace {

// FigureBench::Run calls this once, after the program reset and before the timed loop, so every
// pass draws the same case. Whatever is not set here keeps the value the reset left.
void MakeCase() {
  DesignCase& b = Session::CurrentCase();
  b.Set形状種類(0);
  b.SetNCounterfort(1);
  const double dims[][2] = {{0, 4.0}, {1, 3.0}, {2, 0.5},  {4, 3.0},  {5, 0.4},  {7, 1.0},  {8, 0.3},
                            {9, 0.2}, {12, 0.4}, {13, 0.2}, {14, 0.5}, {15, 0.5}, {16, 2.0}, {17, 1.0}};
  // The item number shares a double array with its value and is cast back before it names a 寸法項目;
  // small whole numbers such as 17 survive the round trip exactly.
  for (const auto& d : dims) b.Set寸法(static_cast<寸法項目>(static_cast<std::int32_t>(d[0])), d[1]);
  b.Set形状標高(形状標高項目::天端高, 2.0);
  b.Set形状標高(形状標高項目::盛土高, 1.5);
  b.Set形状標高(形状標高項目::ブロック据付高, -3.0);
  b.Set形状標高(形状標高項目::裏込土境界線1, -0.5);
  b.Set潮位(潮位項目::RWL, 0.4);
  b.Set土圧B層(true);
  b.Set検討前壁(0, 0.5);
  b.Set吊筋(吊筋項目::扶壁側設置幅, 0.5);
  b.Set吊筋(吊筋項目::吊筋間隔大, 2.0);
  b.Set吊筋(吊筋項目::吊点立上り高, 1.0);
  b.Set吊筋(吊筋項目::扶壁側設置高, 2.0);
  b.Set吊筋(吊筋項目::重心位置, 1.9);
  b.Set吊筋数(1);
  // Reads the depth back from the case, so it has to come after the loop that stores the
  // dimensions.
  b.底盤上載荷重(1, b.寸法(寸法項目::全奥行), 16);
}

// Each pass makes the same view calls whether write is true or false; only the output file handed
// to them differs.
void DrawAll(bool write) {
  DesignCase& b = Session::CurrentCase();
  const double H = b.寸法(寸法項目::全高さ), L = b.寸法(寸法項目::全奥行), B = b.寸法(寸法項目::全幅);
  FigureBench::Figure("VT_108.PZK", write, [&](ReportFiles::OutputFile& f) {
    // This view goes first because the scale it returns is passed to the other two. Its rectangle
    // takes the larger of width and depth, where the later section views take the depth alone.
    const double scale =
        BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{2500, 600}, 1500, 1800, PlaneRect(0, H, std::max(B, L), 0), 1, 7).scale;
    // Shares the 600 of the section view's point, as the plan view below shares its 2500, and both
    // use its scale.
    BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{300, 600}, 1500, 1800, 12, 7, scale);
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{2500, 3300}, 1500, 1800, 10, 7, scale);
  });
  FigureBench::Figure("VT_202a.pzk", write, [&](ReportFiles::OutputFile& f) {
    // The rectangle reaches 1 above the block's height and 0.5 below zero.
    BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 300}, 1400, 1400, PlaneRect(0, H + 1, L, -0.5), 4, 0x100D);
  });
  FigureBench::Figure("VT_302a.pzk", write, [&](ReportFiles::OutputFile& f) {
    // The 4.5 is fixed and does not follow the height set in MakeCase.
    BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 500}, 1000, 1000, PlaneRect(0, 4.5, L, 0), 4, 0x1105);
  });
  FigureBench::Figure("VT_402a.pzk", write, [&](ReportFiles::OutputFile& f) {
    BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 500}, 1000, 1000, PlaneRect(0, H, L, 0), 4, 0x0201);
  });
  FigureBench::Figure("VT_529.PZK", write, [&](ReportFiles::OutputFile& f) {
    const double scale =
        BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{600, 700}, 1500, 1500, PlaneRect(0, H, L, 0), 1, 0x2001).scale;
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{600, 3100}, 1500, 1500, 10, 0x2001, scale);
  });
  FigureBench::Figure("VT_702.PZK", write, [&](ReportFiles::OutputFile& f) {
    BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{1000, 600}, 1500, 1500, PlaneRect(0, H, L, 0), 1, 0x0403);
  });
  FigureBench::Figure("VT_720.PZK", write, [&](ReportFiles::OutputFile& f) {
    // The rectangle is raised by the lifting point's rise, 1.0 in MakeCase, above the block's
    // height.
    const double scale =
        BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{500, 500}, 1200, 2500, PlaneRect(0, H + b.吊筋(吊筋項目::吊点立上り高), L, 0), 2, 0x0801).scale;
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{500, 3500}, 1200, 1200, 10, 0x801, scale);
  });
}

// The flag goes to both sides and must agree: FigureBench::Run empties the print folder before a
// pass only when it is true, and DrawAll then creates the files anew.
void Run(benchmark::State& state, bool write) {
  FigureBench::Run(state, "block_figures_bench_", write, MakeCase, [write] { DrawAll(write); });
}

void BM_BlockFiguresIntoFiles(benchmark::State& state) { Run(state, true); }
void BM_BlockFiguresComputeOnly(benchmark::State& state) { Run(state, false); }
// Since both benchmarks draw the same views, the gap between their times is the cost of going
// through files.
BENCHMARK(BM_BlockFiguresIntoFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockFiguresComputeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
