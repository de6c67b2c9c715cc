// Every block view as the report chapters call it: the compute-only file
// number writes nothing, and every shape type and switch gives finite
// records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "design/Session.h"
#include "figures/block/BlockFigureFixture.h"
#include "figures/block/BlockViews.h"
#include "figures/block/InclinedBlockViews.h"
#include "printfile/FigureWriter.h"
#include "program/ProgramState.h"

namespace {

class BlockViewsSweepTest : public BlockFigureFixture {
 protected:
  void SetCase(const BlockDims& d) {
    SetBlock(d);
    SetLevels();
    DesignCase& b = Block();
    b.Set潮位(2, -1.0);
    b.Set検討前壁(0, 0.5);
    SetBars(0.5, 2.0, 1.0, 2.0);
    b.Set吊筋(4, 1.6);
  }

  // The views of every chapter into the file number f; returns the drawn
  // widths of the sections.
  std::vector<double> DrawAll(ReportFiles::OutputFile& f) {
    DesignCase& b = Block();
    const double H = b.寸法(1), L = b.寸法(3), B = b.寸法(0);
    std::vector<double> widths;
    widths.push_back(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{2500, 600}, 1500, 1800, PlaneRect(0, H, std::max(B, L), 0), 1, 7));
    BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{300, 600}, 1500, 1800, 12, 7);
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{2500, 3300}, 1500, 1800, 10, 7);
    widths.push_back(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 300}, 1400, 1400, PlaneRect(0, H + 1, L, -0.5), 4, 0x100D));
    widths.push_back(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 500}, 1000, 1000, PlaneRect(0, 4.5, L, 0), 4, 0x1105, &layers_));
    widths.push_back(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 500}, 1000, 1000, PlaneRect(0, H, L, 0), 4, 0x0201));
    for (std::int32_t flags : {0x2001, 0x4001, -32767}) {
      widths.push_back(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{600, 700}, 1500, 1500, PlaneRect(0, H, L, 0), 1, flags));
      BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{600, 3100}, 1500, 1500, 10, 0x2001);
    }
    widths.push_back(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{1000, 600}, 1500, 1500, PlaneRect(0, H, L, 0), 1, 0x0403));
    widths.push_back(
        BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{500, 500}, 1200, 2500, PlaneRect(0, H + b.吊筋(2), L, 0), 2, 0x0801));
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{500, 3500}, 1200, 1200, 10, 0x801);
    return widths;
  }

  // The base slab's loads at the back end, as the base-slab chapter works
  // them out before its figure.
  SlabLayerLoads layers_;
};

TEST_F(BlockViewsSweepTest, ComputeOnlyFileNumberWritesNothing) {
  for (std::int16_t shape : {0, 1, 2, 3}) {
    BlockDims d;
    d.shape = shape;
    d.nfhk = shape == 0 ? 1 : 0;
    SetCase(d);
    DesignCase& b = Block();
    b.Set土圧B層(true);
    b.Set吊筋状態(1);
    b.Set吊筋数(1);
    b.底盤上載荷重2007(1, b.寸法(3), 16, layers_);
    std::vector<double> written;
    const Records r = Draw([&](ReportFiles::OutputFile& f) { written = DrawAll(f); });
    ASSERT_GT(r.size(), 300u) << shape;

    BlockViews::Reset();
    InclinedBlockViews::Reset();
    std::vector<double> computed;
    EXPECT_TRUE(Draw([&](ReportFiles::OutputFile&) { computed = DrawAll(FigureWriter::ComputeOnly()); }).empty()) << shape;
    EXPECT_EQ(computed, written) << shape;
    // The sections still set the common scale of their shape type.
    EXPECT_GT(shape == 2 ? InclinedBlockViews::DrawScale : BlockViews::DrawScale, 0) << shape;
  }
}

TEST_F(BlockViewsSweepTest, EveryShapeAndSwitchGivesFiniteRecords) {
  int cases = 0;
  for (std::int16_t shape : {0, 1, 2, 3})
    for (std::int16_t nfhk : {0, 1})
      for (std::int16_t bars : {0, 1, 2})
        for (std::int16_t hole : {0, 1})
          for (std::int16_t baseSlabSt : {0, 1})
            for (std::int16_t positions : {0, 1})
              for (int layers : {1, 2, 3}) {
                BlockDims d;
                d.shape = shape;
                d.nfhk = nfhk;
                d.cfBack = layers == 3 ? 0.1 : 0.5;  // a haunch offset in some cases
                SetCase(d);
                DesignCase& b = Block();
                b.Set吊筋数(bars);
                b.Set吊筋状態(hole);
                b.SetBaseSlabSt(baseSlabSt);
                b.Set検討底盤(positions);
                b.Set土圧B層(layers >= 2);
                b.Set土圧C層(layers == 3);
                b.底盤上載荷重2007(static_cast<std::int16_t>(positions + 1), b.寸法(3), 16, layers_);
                const std::string what = "shape " + std::to_string(shape) + " nfhk " + std::to_string(nfhk) +
                                         " bars " + std::to_string(bars) + " hole " + std::to_string(hole) +
                                         " teiSt " + std::to_string(baseSlabSt) + " positions " +
                                         std::to_string(positions) + " layers " + std::to_string(layers);
                Records r;
                ASSERT_NO_THROW(r = Draw([&](ReportFiles::OutputFile& f) { DrawAll(f); })) << what;
                ASSERT_GT(r.size(), 300u) << what;
                ++cases;
              }
  EXPECT_EQ(cases, 576);
}

}  // namespace

namespace {

TEST_F(BlockViewsSweepTest, ProgramResetClearsBothCommonScales) {
  SetCase(BlockDims{});
  Draw([&](ReportFiles::OutputFile& f) { DrawAll(f); });
  BlockDims inclined;
  inclined.shape = 2;
  SetCase(inclined);
  Draw([&](ReportFiles::OutputFile& f) { DrawAll(f); });
  ASSERT_GT(BlockViews::DrawScale, 0);
  ASSERT_GT(InclinedBlockViews::DrawScale, 0);
  ProgramState::ResetProgram();
  EXPECT_EQ(BlockViews::DrawScale, 0);
  EXPECT_EQ(InclinedBlockViews::DrawScale, 0);
}

}  // namespace
