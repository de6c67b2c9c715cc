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
    b.Set潮位(潮位項目::RWL, -1.0);
    b.Set検討前壁(0, 0.5);
    SetBars(0.5, 2.0, 1.0, 2.0);
    b.Set吊筋(吊筋項目::重心位置, 1.6);
  }

  // The views of every chapter into the file number f; returns the drawn
  // widths of the sections.
  // Every figure's views, the front and plan views at the scale of the
  // section before them; the sections' widths and scales, in turn.
  std::vector<double> DrawAll(ReportFiles::OutputFile& f) {
    DesignCase& b = Block();
    const double H = b.寸法(寸法項目::全高さ), L = b.寸法(寸法項目::全奥行), B = b.寸法(寸法項目::全幅);
    std::vector<double> drawn;
    const auto section = [&](const BlockViews::SectionDrawn& s) {
      drawn.push_back(s.depthWidth);
      drawn.push_back(s.scale);
      return s.scale;
    };
    double scale = section(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{2500, 600}, 1500, 1800, PlaneRect(0, H, std::max(B, L), 0), 1, 7));
    BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{300, 600}, 1500, 1800, 12, 7, scale);
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{2500, 3300}, 1500, 1800, 10, 7, scale);
    section(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 300}, 1400, 1400, PlaneRect(0, H + 1, L, -0.5), 4, 0x100D));
    section(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 500}, 1000, 1000, PlaneRect(0, 4.5, L, 0), 4, 0x1105, &layers_));
    section(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 500}, 1000, 1000, PlaneRect(0, H, L, 0), 4, 0x0201));
    for (std::int32_t flags : {0x2001, 0x4001, -32767}) {
      scale = section(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{600, 700}, 1500, 1500, PlaneRect(0, H, L, 0), 1, flags,
                                                  nullptr, nullptr, b.吊筋(吊筋項目::重心位置)));
      BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{600, 3100}, 1500, 1500, 10, 0x2001, scale);
    }
    section(BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{1000, 600}, 1500, 1500, PlaneRect(0, H, L, 0), 1, 0x0403));
    scale = section(
        BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{500, 500}, 1200, 2500, PlaneRect(0, H + b.吊筋(吊筋項目::吊点立上り高), L, 0), 2, 0x0801,
                                    nullptr, nullptr, b.吊筋(吊筋項目::重心位置)));
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{500, 3500}, 1200, 1200, 10, 0x801, scale, b.吊筋(吊筋項目::重心位置));
    return drawn;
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
    b.底盤上載荷重(1, b.寸法(寸法項目::全奥行), 16, layers_);
    std::vector<double> written;
    const Records r = Draw([&](ReportFiles::OutputFile& f) { written = DrawAll(f); });
    ASSERT_GT(r.size(), 300u) << shape;

    std::vector<double> computed;
    EXPECT_TRUE(Draw([&](ReportFiles::OutputFile&) { computed = DrawAll(FigureWriter::ComputeOnly()); }).empty()) << shape;
    EXPECT_EQ(computed, written) << shape;
    // The sections still give their scales.
    for (std::size_t i = 1; i < computed.size(); i += 2) EXPECT_GT(computed[i], 0) << shape << " " << i;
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
                b.底盤上載荷重(static_cast<std::int16_t>(positions + 1), b.寸法(寸法項目::全奥行), 16, layers_);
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

// No view keeps a scale for a later one: the figures of a block are the
// same drawn first or after those of another block of each shape type,
// and a front view given no scale fits itself as in a fresh program.
TEST_F(BlockViewsSweepTest, AFigureDependsOnNoFigureDrawnBefore) {
  SetCase(BlockDims{});
  const Records first = Draw([&](ReportFiles::OutputFile& f) { DrawAll(f); });
  const Records frontFirst = Draw([&](ReportFiles::OutputFile& f) {
    BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{0, 0}, 4000, 6000, 12, 1, 0);
  });
  for (std::int16_t shape : {2, 1, 3}) {
    BlockDims other;
    other.shape = shape;
    other.H = 7.0;
    SetCase(other);
    Draw([&](ReportFiles::OutputFile& f) { DrawAll(f); });
  }
  SetCase(BlockDims{});
  EXPECT_EQ(Draw([&](ReportFiles::OutputFile& f) { DrawAll(f); }), first);
  EXPECT_EQ(Draw([&](ReportFiles::OutputFile& f) {
              BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{0, 0}, 4000, 6000, 12, 1, 0);
            }),
            frontFirst);
}

}  // namespace
