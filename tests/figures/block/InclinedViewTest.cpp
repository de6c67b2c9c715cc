// The views of the block with an inclined front wall.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "design/Session.h"
#include "figures/block/BlockFigureFixture.h"
#include "figures/block/BlockViews.h"
#include "figures/block/InclinedBlockViews.h"

namespace {

using Labels = std::vector<std::string>;

class InclinedViewTest : public BlockFigureFixture {
 protected:
  void SetUp() override {
    BlockFigureFixture::SetUp();
    SetCase(Inclined());
  }
  static BlockDims Inclined() {
    BlockDims d;
    d.shape = 2;
    d.B = 5.0;
    d.H = 4.0;
    d.L = 3.5;
    d.Lz = 0.5;
    d.Ha = 1.5;
    return d;
  }
  void SetCase(const BlockDims& d) {
    SetBlock(d);
    SetLevels();
  }
  // 1000 figure units per metre, upper-left corner at (0, 0).
  Records Front(std::int32_t flags) {
    return Draw([&](ReportFiles::OutputFile& f) { BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{0, 0}, 5000, 4000, 2, flags, 0); });
  }
  Records Section(std::int32_t flags, double* width = nullptr) {
    return Draw([&](ReportFiles::OutputFile& f) {
      const BlockViews::SectionDrawn drawn =
          BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{0, 0}, 3500, 4000, PlaneRect(0, 4, 3.5, 0), 2, flags,
                                      nullptr, nullptr, Session::CurrentCase().吊筋(吊筋項目::重心位置));
      if (width) *width = drawn.depthWidth;
    });
  }
  Records Plan(std::int32_t flags) {
    return Draw([&](ReportFiles::OutputFile& f) { BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{0, 0}, 3500, 5000, 2, flags, 0,
                                                                          Session::CurrentCase().吊筋(吊筋項目::重心位置)); });
  }
};

// θ = 0.19740, yA = 3.92155, yB = 3.88233, X1 = 2.1.
TEST_F(InclinedViewTest, FrontViewOfTheWorkedExample) {
  const Records outline = {
      "L 0000 4000 0000 0000 0 05", "L 0000 0000 5000 0000 0 05", "L 5000 0000 5000 4000 0 05",
      "L 5000 4000 0000 4000 0 05", "L 0000 0078 2100 0078 0 05", "L 2100 0078 2300 0118 0 05",
      "L 2300 0118 2300 3300 0 05", "L 2300 3300 2100 3500 0 05", "L 2100 3500 0000 3500 0 05",
      "L 5000 0078 2900 0078 0 05", "L 2900 0078 2700 0118 0 05", "L 2700 0118 2700 3300 0 05",
      "L 2700 3300 2900 3500 0 05", "L 2900 3500 5000 3500 0 05", "L 2100 0078 2100 3500 0 03",
      "L 2900 0078 2900 3500 0 03", "L 0000 3300 2300 3300 0 03", "L 5000 3300 2700 3300 0 03"};
  for (std::int32_t flags : {0, 1, 4, 5}) EXPECT_EQ(Front(flags), outline) << flags;

  const Records r = Front(7);
  ASSERT_GT(r.size(), 19u);
  EXPECT_EQ(Records(r.begin(), r.begin() + 18), outline);
  // The centre line leaves off at the letters of the width's text above.
  EXPECT_EQ(r[18], "L 2500 4400 2500 -0100 3 01");
  const Labels labels = {"4.000", "0.078", "3.222", "0.200", "0.500", "5.000",
                         "2.100", "2.100", "0.400", "0.200", "0.200"};
  EXPECT_EQ(Texts(r), labels);
}

TEST_F(InclinedViewTest, SectionOutlineTwoWaysAndItsWidth) {
  struct Case {
    const char* name;
    double Ha;
    std::int32_t flags;
    std::size_t records;
  };
  const Case cases[] = {
      {"haunch below the bend", 1.5, 0x2001, 14},
      {"haunch at the bend", 0.7, 0x8001, 12},
      {"effective heights", 0.7, 0x4001, 12},
  };
  for (const Case& c : cases) {
    BlockDims d = Inclined();
    d.Ha = c.Ha;
    SetCase(d);
    double width = 0;
    const Records r = Section(c.flags, &width);
    EXPECT_EQ(r.size(), c.records) << c.name;
    EXPECT_EQ(width, 3500) << c.name;
    // The closing segment of the outline has no length.
    ASSERT_GE(r.size(), 7u);
    const auto f = Fields(r[6]);
    EXPECT_EQ(f[0], f[2]) << c.name;
    EXPECT_EQ(f[1], f[3]) << c.name;
    EXPECT_EQ(r[0], "L 0000 4000 0000 " + std::string(c.Ha == 1.5 ? "2500" : "3300") + " 0 05") << c.name;
  }
}

TEST_F(InclinedViewTest, SectionMainDimensionsAndLevels) {
  const Records r = Section(0x0007);
  // (Tz + Sh) sin(atan 5) = 0.588; the wall thickness and haunch square to
  // the face carry empty dimension texts and texts of their own.
  const Labels expected = {"4.000", "1.500", "2.500", "3.500", "0.500", "3.000", "0.588", "2.412", "0.500", "0.200",
                           "",      "0.400", "",      "0.200", "  -3.000", "  +1.000"};
  EXPECT_EQ(Texts(r), expected);
  const Records marks = LinesOf(r, " 0 02");
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(Fields(marks[0])[0], -580);
}

TEST_F(InclinedViewTest, SectionBaseSlabCheckPositions) {
  struct Case {
    std::int16_t baseSlabSt, positions;
    Labels check;
  };
  // The centre of the wall's foot 0.204 from the toe.
  const Case cases[] = {
      {0, 1, {"3.500", "0.204", "1.648", "1.648"}},
      {0, 0, {"3.500", "0.204", "3.296"}},
      {1, 1, {"3.500", "1.750", "1.750"}},
      {1, 0, {"3.500"}},
  };
  for (const Case& c : cases) {
    Block().SetBaseSlabSt(c.baseSlabSt);
    Block().Set検討底盤(c.positions);
    const Records r = Section(0x0100);
    Labels expected = {"  +2.000", "5.000", "0.500", "2.900", "1.600"};
    expected.insert(expected.end(), c.check.begin(), c.check.end());
    EXPECT_EQ(Texts(r), expected) << c.baseSlabSt << c.positions;
  }
}

// The soil A above the water hangs from the fill level, as the load
// computation measures it, and the chain goes on from its lower end.
TEST_F(InclinedViewTest, BackfillChainHasNoGapBelowItsFirstLine) {
  DesignCase& b = Block();
  b.Set形状標高(形状標高項目::天端高, 1.7);  // crown 0.2 above the fill
  b.Set土圧B層(true);
  b.Set形状標高(形状標高項目::裏込土境界線1, -0.5);
  b.Set検討底盤(0);
  SlabLayerLoads layers;
  b.底盤上載荷重(1, b.寸法(寸法項目::全奥行), 16, layers);
  const Records r = Draw([&](ReportFiles::OutputFile& f) {
    BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 500}, 1000, 1000, PlaneRect(0, 4.5, 3.5, 0), 4, 0x1105,
                                &layers);
  });
  // Extension lines of the chain 400 right of the back end (figure x 1200).
  std::vector<long> ends;
  for (const std::string& line : LinesOf(r, " 0 01")) {
    const auto f = Fields(line);
    if (f[0] == 1220 && f[2] == 1620) ends.push_back(f[1]);
  }
  // Soil A above the water from R.W.L. (744) to the fill (500), below it
  // from 944 to 744, soil B from the slab top (1389) to 944.
  EXPECT_EQ(ends, (std::vector<long>{744, 500, 944, 744, 1389, 944}));
  const Labels texts = Texts(r);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "1.100"), 1);
}

TEST_F(InclinedViewTest, SectionHangingBarsLastRowOnlyWithADistanceFromTheBackEnd) {
  struct Case {
    double l;
    Labels labels;
  };
  const Case cases[] = {
      {0.0, {"2.000", "2.882", "3.882", "1.000", "1.500", "2.000", "1.400", "0.100", "2.000", "θ1", "θ2", "θ3"}},
      {0.001,
       {"2.000", "2.882", "3.882", "1.000", "1.500", "2.000", "1.400", "0.100", "1.999", "0.001", "θ1", "θ2", "θ3"}},
  };
  for (const Case& c : cases) {
    SetBars(c.l, 2.0, 1.0, 2.0);
    const Records r = Draw([&](ReportFiles::OutputFile& f) {
      BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{500, 500}, 1200, 2500, PlaneRect(0, 4 + 1.0, 3.5, 0), 2, 0x0801,
                                  nullptr, nullptr, 1.5);
    });
    EXPECT_EQ(Texts(r), c.labels) << c.l;
  }
}

TEST_F(InclinedViewTest, PlanViewByFlags) {
  DesignCase& b = Block();
  SetBars(0.5, 2.0, 1.0, 2.0);
  b.Set吊筋(吊筋項目::重心位置, 1.5);
  struct Case {
    std::int32_t flags;
    std::size_t lines;  // line records of widths 5 and 3
    Labels labels;
  };
  const Case cases[] = {
      {7, 13, {"3.500", "0.500", "3.000", "5.000", "2.100", "2.100", "0.400", "0.200", "0.200"}},
      {0x2001, 13, {}},
      {0x801, 16, {"5.000", "1.500", "2.000", "1.500", "1.000", "3.500", "0.100", "2.900", "0.500", "1.400"}},
  };
  for (const Case& c : cases) {
    const Records r = Plan(c.flags);
    EXPECT_EQ(Texts(r), c.labels) << c.flags;
    EXPECT_EQ(LinesOf(r, " 0 05").size() + LinesOf(r, " 0 03").size(), c.lines) << c.flags;
    // The inner edge of the wall top and the haunch at its upper side.
    ASSERT_GE(r.size(), 7u);
    EXPECT_EQ(r[5], "L 0892 0000 0892 2100 0 03") << c.flags;
    EXPECT_EQ(r[6], "L 0892 2100 1088 2300 0 03") << c.flags;
  }
  // No distance from the back end: no last row of the bar chain.
  b.Set吊筋(吊筋項目::扶壁側設置幅, 0);
  EXPECT_EQ(Texts(Plan(0x801)),
            (Labels{"5.000", "1.500", "2.000", "1.500", "1.000", "3.500", "0.100", "3.400", "1.400"}));
}

// A front face without an inclined part (Ha = H) is drawn upright: every
// chapter's figure stays on the page, with Lz 0.5 and with Lz 0.
TEST_F(InclinedViewTest, FrontFaceWithoutInclinedPartStaysOnThePage) {
  for (double Lz : {0.5, 0.0}) {
    BlockDims d = Inclined();
    d.Ha = d.H;
    d.Lz = Lz;
    SetCase(d);
    DesignCase& b = Block();
    SetBars(0.5, 2.0, 1.0, 2.0);
    StoreCentreOfGravity();
    const double H = b.寸法(寸法項目::全高さ), L = b.寸法(寸法項目::全奥行);
    Records all;
    ASSERT_NO_THROW({
      for (const Records& r :
           {Draw([&](ReportFiles::OutputFile& f) {
              const double scale = BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{2500, 600}, 1500, 1800,
                                                               PlaneRect(0, H, std::max(5.0, L), 0), 1, 7).scale;
              BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{300, 600}, 1500, 1800, 12, 7, scale);
              BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{2500, 3300}, 1500, 1800, 10, 7, scale);
            }, "VT_108.PZK"),
            Draw([&](ReportFiles::OutputFile& f) {
              BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{1000, 600}, 1500, 1500, PlaneRect(0, H, L, 0), 1, 0x403);
            }, "VT_702.PZK"),
            Draw([&](ReportFiles::OutputFile& f) {
              const double scale = BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{500, 500}, 1200, 2500,
                                                               PlaneRect(0, H + b.吊筋(吊筋項目::吊点立上り高), L, 0), 2, 0x801, nullptr,
                                                               nullptr, b.吊筋(吊筋項目::重心位置)).scale;
              BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{500, 3500}, 1200, 1200, 10, 0x801, scale,
                                       b.吊筋(吊筋項目::重心位置));
            }, "VT_720.pzk")})
        all.insert(all.end(), r.begin(), r.end());
    }) << Lz;
    ASSERT_GT(all.size(), 100u) << Lz;
    for (size_t i = 0; i < all.size(); ++i) {
      const std::string& rec = all[i];
      if (rec.size() < 2 || rec[1] != ' ' || std::string("LYKAP").find(rec[0]) == std::string::npos) continue;
      for (long v : Fields(rec)) EXPECT_LE(std::labs(v), 9999) << Lz << ": " << rec;
      if (rec[0] == 'K') ++i;
    }
  }
}

}  // namespace
