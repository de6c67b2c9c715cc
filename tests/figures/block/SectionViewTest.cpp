// The cross-section of the shape types with a vertical front wall and its
// overlays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/Format.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/block/BlockFigureFixture.h"
#include "figures/block/BlockViews.h"

namespace {

using Labels = std::vector<std::string>;

class SectionViewTest : public BlockFigureFixture {
 protected:
  void SetUp() override {
    BlockFigureFixture::SetUp();
    SetCase(BlockDims{});
  }
  void SetCase(const BlockDims& d) {
    SetBlock(d);
    SetLevels();
  }
  // 1000 figure units per metre, the toe at figure x 0 and the underside at
  // figure y 3000.
  Records Section(std::int32_t flags, double* width = nullptr, double* scale = nullptr) {
    return Draw([&](ReportFiles::OutputFile& f) {
      const BlockViews::SectionDrawn drawn =
          BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{0, 0}, 4000, 3000, PlaneRect(0, 3, 4, 0), 2, flags,
                                      nullptr, nullptr, Session::CurrentCase().吊筋(吊筋項目::重心位置));
      if (width) *width = drawn.depthWidth;
      if (scale) *scale = drawn.scale;
    });
  }
};

TEST_F(SectionViewTest, OutlineOfTheLevelFooting) {
  BlockDims d;
  d.shape = 1;
  SetCase(d);
  double width = 0;
  const Records expected = {
      "L 1000 2500 1000 0000 0 05", "L 1000 0000 1600 0000 0 05", "L 1600 0000 1900 0000 0 05",
      "L 1900 0000 4000 2000 0 05", "L 4000 2000 4000 2500 0 05", "L 4000 2500 4000 3000 0 05",
      "L 4000 3000 0000 3000 0 05", "L 0000 3000 0000 2700 0 05",
      // The footing top up to the haunch start Sh before the front face.
      "L 0000 2700 0800 2700 0 05", "L 0800 2700 1000 2500 0 05",
      "L 1400 0000 1400 2300 0 04", "L 1400 2300 1600 2500 0 04", "L 1600 2500 4000 2500 0 04",
      "L 1600 0000 1600 2500 0 03", "L 1400 2300 4000 2300 0 03"};
  double scale = 0;
  EXPECT_EQ(Section(1, &width, &scale), expected);
  EXPECT_EQ(width, 4000);
  EXPECT_EQ(scale, 1000);
}

TEST_F(SectionViewTest, DimensionStagesByFlagWordAndShape) {
  const Labels main0 = {"3.000", "3.000", "0.400", "0.500", "2.100", "4.000",
                        "1.000", "3.000", "0.400", "2.600", "0.500", "0.500"};
  const Labels detail0 = {"0.300", "0.200", "2.500", "0.200", "0.200"};
  const Labels levels = {"  -3.000", "   0.000"};
  Labels general0 = main0;
  general0.insert(general0.end(), detail0.begin(), detail0.end());
  general0.insert(general0.end(), levels.begin(), levels.end());
  struct Case {
    const char* name;
    std::int16_t shape;
    double cfBack;
    std::int32_t flags;
    Labels labels;
    long levelLeft;  // x of the level marks' left end (toe at 0)
  };
  const Case cases[] = {
      {"general drawing", 0, 0.5, 0x0007, general0, -580},
      {"no footing", 3, 0.5, 0x0007,
       {"3.000", "3.000", "0.400", "0.500", "2.100", "3.000", "0.400", "2.600", "0.500", "0.500", "0.200", "0.200",
        "  -3.000", "   0.000"},
       -580},
      {"no counterfort height at the back end", 1, 0.0, 0x0007,
       {"3.000", "3.000", "0.400", "0.500", "2.100", "4.000", "1.000", "3.000", "0.400", "2.600", "0.500", "0.300",
        "0.200", "2.500", "0.200", "0.200", "  -3.000", "   0.000"},
       -580},
      // The counterfort flag words add, after the main dimensions, the slab
      // thickness and the one check-section range with its mark, then the
      // overlay of the flag word (the allowable-stress check values of the
      // horizontal sections of a new case).
      {"counterfort chapter", 0, 0.5, -32767,
       {"3.000", "3.000", "0.400", "0.500", "2.100", "4.000", "1.000", "3.000", "0.400", "2.600", "0.500", "0.500",
        "0.500", "2.500", "(Ａ)", "α", " (0.0)", "d1=   0.0", "d= 292.0"},
       0},
      {"counterfort chapter, section heights", 0, 0.5, 0x4001,
       {"3.000", "3.000", "0.400", "0.500", "2.100", "4.000", "1.000", "3.000", "0.400", "2.600", "0.500", "0.500",
        "0.500", "2.500", "(Ａ)", " (h1=300.0)"},
       0},
      {"front-wall chapter", 0, 0.5, 0x0005, levels, -330},
  };
  for (const Case& c : cases) {
    BlockDims d;
    d.shape = c.shape;
    d.cfBack = c.cfBack;
    SetCase(d);
    const Records r = Section(c.flags);
    EXPECT_EQ(Texts(r), c.labels) << c.name;
    const Records marks = LinesOf(r, " 0 02");
    if (c.levelLeft != 0) {
      ASSERT_EQ(marks.size(), 2u) << c.name;
      EXPECT_EQ(Fields(marks[0])[0], c.levelLeft) << c.name;
      EXPECT_EQ(Fields(marks[0])[2], c.levelLeft + 280) << c.name;
    } else if ((c.flags & 0xE000) == 0) {
      // (The counterfort bars are drawn with the level marks' line width.)
      EXPECT_TRUE(marks.empty()) << c.name;
    }
  }
}

TEST_F(SectionViewTest, FrontWallChapterLevelsAndWaterLevel) {
  Block().Set検討前壁(0, 0.5);
  const Records r = Section(0x100D);
  // No dimension line: the marks start 50 from the toe and the check
  // levels 50 from the back end.
  const Labels expected = {"  +0.400RWL", "  -3.000", "   0.000", "  -2.000", "  -2.500", "  -2.500", "  -2.500"};
  EXPECT_EQ(Texts(r), expected);
  const Records levels = LinesOf(r, " 0 02");
  ASSERT_EQ(levels.size(), 7u);
  EXPECT_EQ(levels[0], "L -0435 -0400 -0050 -0400 0 02");
  EXPECT_EQ(levels[3], "L 4050 2000 4330 2000 0 02");
}

TEST_F(SectionViewTest, FootingChapterDimensions) {
  const Records r = Section(0x0201);
  EXPECT_EQ(Texts(r), (Labels{"0.300", "0.200", "4.000", "1.000", "3.000"}));
}

TEST_F(SectionViewTest, BaseSlabOverlayByCheckPositions) {
  struct Case {
    const char* name;
    std::int16_t baseSlabSt, positions;
    Labels tail;
  };
  const Case cases[] = {
      {"centre of the front wall, two positions", 0, 0, {"4.000", "1.200", "2.800"}},
      {"front face, three positions", 1, 1, {"4.000", "1.000", "1.500", "1.500"}},
  };
  for (const Case& c : cases) {
    Block().SetBaseSlabSt(c.baseSlabSt);
    Block().Set検討底盤(c.positions);
    const Records r = Section(0x0100);
    Labels expected = {"  +2.000", "  +1.500", "4.500", "0.500", "2.900", "1.100", "1.600"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(Texts(r), expected) << c.name;
  }
}

// The crown's level, written left of the base-slab chapter's section, has
// its line at the crown, whatever text is in the way of its
// place on it (the residual water level just under the crown, or at it):
// a line of the crown's level from the text on towards its point, never at the text's foot alone where it hangs under the level.
TEST_F(SectionViewTest, TheCrownsLevelLineStaysAtTheCrown) {
  int hanging = 0;
  for (const double crown : {0.0, 0.5, 0.88})
    for (const double below : {0.0, 0.05, 0.1, 0.2, 0.3, 0.5}) {
      SetCase(BlockDims{});
      DesignCase& b = Block();
      b.Set形状標高(形状標高項目::天端高, crown);
      b.Set形状標高(形状標高項目::盛土高, crown);
      b.Set潮位(潮位項目::RWL, crown - below);
      double scale = 0;
      const Records r = Draw([&](ReportFiles::OutputFile& f) {
        scale = BlockViews::DrawSectionView(b, f, PlanePoint{200, 500}, 1000, 1000,
                                            PlaneRect(0, b.形状標高(形状標高項目::盛土高) - b.据付高(), b.寸法(寸法項目::全奥行), 0),
                                            4, 4357)
                    .scale;
      });
      const std::string name = "crown " + std::to_string(crown) + ", R.W.L. " + std::to_string(below) + " under it";
      // The crown's text, right-aligned 50 left of its point (at the toe's x).
      const std::string text = FormatFixed(crown, b.fmt潮位());
      int tx = 0, ty = 0;
      bool found = false;
      for (std::size_t i = 0; i + 1 < r.size() && !found; ++i)
        if (r[i + 1] == text && std::sscanf(r[i].c_str(), "K %d %d", &tx, &ty) == 2) found = true;
      ASSERT_TRUE(found) << name;
      const int point = tx + static_cast<int>(text.size()) * 35 + 50;
      // The underside's level line (width 2, the lowest), and the crown
      // above it at the view's scale.
      int under = -100000;
      for (const std::string& l : r) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, type = 0, width = 0;
        if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &type, &width) == 6 && width == 2 &&
            y1 == y2)
          under = std::max(under, y1);
      }
      const int crownY = static_cast<int>(std::lround(under - (crown - b.据付高()) * scale));
      hanging += ty != crownY;
      // A line at the crown's level between the text's start and the face,
      // 20 units long at least.
      bool atLevel = false, atFoot = false;
      for (const std::string& l : r) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, type = 0, width = 0;
        if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &type, &width) != 6 || width != 1 ||
            y1 != y2 || std::min(x1, x2) < tx - 1 || std::max(x1, x2) > point + 1)
          continue;
        atLevel = atLevel || (std::abs(y1 - crownY) <= 1 && std::abs(x2 - x1) >= 20);
        atFoot = atFoot || (ty != crownY && y1 == ty);
      }
      EXPECT_TRUE(atLevel) << name << ": 「" << text << "」 at " << tx << " " << ty << ", crown at " << crownY;
      EXPECT_FALSE(atFoot) << name << ": 「" << text << "」 underlined at its foot " << ty << ", crown at " << crownY;
    }
  EXPECT_GE(hanging, 1);
}

// The backfill layers on the slab at its back end, as the base-slab chapter
// computes them before it draws, in a chain 400 right of the back end whose
// texts change sides from one drawn part to the next.
TEST_F(SectionViewTest, BackfillLayerChainChangesSides) {
  struct Case {
    const char* name;
    bool layerC;
    double boundary2, water;
    Labels heights;
    std::vector<long> side;  // text x minus chain x: 0 left (type 2), 70 right (type 6),
                             // 140 right one text line further out
  };
  const Case cases[] = {
      {"two layers, water in soil A", false, -1.5, 0.4, {"1.100", "0.900", "2.000"}, {0, 70, 0}},
      // A line runs through soil B's place right of the chain: its text
      // stands one line further out, on a leader.
      {"three layers, water in soil B", true, -1.5, -1.0, {"2.000", "0.500", "0.500", "1.000"}, {0, 140, 0, 70}},
  };
  for (const Case& c : cases) {
    DesignCase& b = Block();
    b.Set土圧B層(true);
    b.Set土圧C層(c.layerC);
    b.Set形状標高(形状標高項目::裏込土境界線1, -0.5);
    b.Set形状標高(形状標高項目::裏込土境界線2, c.boundary2);
    b.Set潮位(潮位項目::RWL, c.water);
    b.Set検討底盤(0);
    SlabLayerLoads layers;
    b.底盤上載荷重(1, b.寸法(寸法項目::全奥行), 16, layers);
    // The base-slab chapter's figure: 1000 by 1000, lower-right corner.
    const Records r = Draw([&](ReportFiles::OutputFile& f) {
      BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 500}, 1000, 1000, PlaneRect(0, 4.5, 4, 0), 4, 0x0100,
                                  &layers);
    });
    Labels heights;
    std::vector<long> side;
    for (size_t i = 0; i + 1 < r.size(); ++i) {
      if (r[i].rfind("K ", 0) != 0) continue;
      const long x = Fields(r[i])[0];
      if (x == 1600 || x == 1670 || x == 1740) {
        heights.push_back(r[i + 1]);
        side.push_back(x - 1600);
      }
    }
    EXPECT_EQ(heights, c.heights) << c.name;
    EXPECT_EQ(side, c.side) << c.name;
  }
}

TEST_F(SectionViewTest, HangingBarsHoleAndAngles) {
  struct Case {
    const char* name;
    std::int16_t hole, bars;
    bool circle;
    Labels angles;
  };
  const Case cases[] = {
      {"bar in the counterfort, three bars", 0, 0, false, {"θ1", "θ2", "θ3"}},
      {"hole, four bars", 1, 1, true, {"θ1", "θ2", "θ3", "θ4"}},
      {"hole, six bars", 1, 2, true, {"θ1", "θ2", "θ3", "θ4"}},
  };
  for (const Case& c : cases) {
    DesignCase& b = Block();
    b.Set吊筋状態(c.hole);
    b.Set吊筋数(c.bars);
    SetBars(0.5, 2.0, 1.0, 2.0);
    const Records r = Draw([&](ReportFiles::OutputFile& f) {
      BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{500, 500}, 1200, 2500, PlaneRect(0, 4, 4, 0), 2, 0x0801,
                                  nullptr, nullptr, 2.0);
    });
    const Labels texts = Texts(r);
    ASSERT_GE(texts.size(), c.angles.size());
    EXPECT_EQ(Labels(texts.end() - c.angles.size(), texts.end()), c.angles) << c.name;
    // After the 14 outline records: the hole, then the two slings.
    ASSERT_GT(r.size(), 17u);
    const size_t slings = c.circle ? 15 : 14;
    EXPECT_EQ(r[14][0], c.circle ? 'A' : 'L') << c.name;
    EXPECT_EQ(LinesOf(Records(r.begin() + slings, r.begin() + slings + 2), " 0 05").size(), 2u) << c.name;
  }
}

// The weight pieces carry the row numbers of the hanging-bar chapter's
// table: a piece without volume gets none and the numbers run on. A number
// whose label point a dimension's text takes moves 60 figure units (a
// little more than its size) to a free side: ④ of the level footing up off
// the slab's dimension (whose text keeps the extension lines out of its
// letters and so stands there). ② of the inclined wall without a haunch
// moves left off its point: the haunch's slanted length (0.000 here) stands
// there at its own place now that the back face's length is set off on the
// counterfort's side and no longer runs through it.
// A number whose point would leave a line drawn before it (nearly) wholly
// under its letters moves a step too (① of the footing without a haunch,
// down); ④ of the level footing stays at its point now that the
// dimension text there keeps to its own span.
TEST_F(SectionViewTest, WeightPieceNumbersFollowTheTableRows) {
  struct Piece {
    double x, y;  // label point, m
    int anchor;
    double moveX = 0, moveY = 0;  // figure units, y down
  };
  struct Case {
    const char* name;
    std::int16_t shape;
    double Sh, footingHaunch;
    double scale;  // figure units per metre of the chapter's figure
    std::vector<Piece> pieces;
  };
  const Case cases[] = {
      {"footing, no haunch", 0, 0.0, 0.2, 375,
       {{2.5, 0.25, 0}, {1.2, 1.5, 0}, {1.65, 1.75, 0}, {2.6, 4.0 / 3, 0}, {2.95, 0.75, 0},
        {0.5, 0.25, 0}, {2.0 / 3, 1.1 / 3, 0}}},
      {"level footing without footing haunch", 1, 0.2, 0.0, 375,
       {{2.5, 0.25, 0}, {1.2, 1.5, 0}, {1.65, 1.75, 0}, {2.6, 4.0 / 3, 0, 0, -60}, {2.95, 0.75, 0},
        {4.6 / 3, 6.5 / 3, 0}, {3.35, 0.6, 0}, {4.4 / 3, 1.7 / 3, 5}, {1.6, 0.7, 1}, {0.5, 0.25, 0}}},
      {"inclined front wall, no haunch", 2, 0.0, 0.2, 500,
       {{0.4397367, 2.1867545, 0}, {0.5, 2.9367545, 3, -60}, {1.5, 0.25, 0}, {0.6157501, 1.2911696, 0},
        {1.9397367, 1.6867545, 0}, {0.0294346, 0.8333333, 0}, {0.1699802, 1.1666667, 0}}},
  };
  const std::vector<std::string> circled = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪"};
  for (const Case& c : cases) {
    BlockDims d;
    d.shape = c.shape;
    d.Sh = c.Sh;
    d.footingHaunch = c.footingHaunch;
    SetCase(d);
    // The first figure of the hanging-bar chapter.
    const double H = Block().寸法(寸法項目::全高さ), L = Block().寸法(寸法項目::全奥行);
    const Records r = Draw(
        [&](ReportFiles::OutputFile& f) {
          BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{1000, 600}, 1500, 1500, PlaneRect(0, H, L, 0), 1, 0x0403);
        },
        "VT_702.PZK");
    std::vector<std::string> numbers;
    std::vector<std::vector<long>> at;
    for (size_t i = 0; i + 1 < r.size(); ++i) {
      if (r[i].rfind("K ", 0) == 0 && r[i].find(" 050 050 ") != std::string::npos) {
        numbers.push_back(r[i + 1]);
        at.push_back(Fields(r[i]));
      }
    }
    ASSERT_EQ(numbers.size(), c.pieces.size()) << c.name;
    for (size_t n = 0; n < c.pieces.size(); ++n) {
      EXPECT_EQ(numbers[n], circled[n]) << c.name;
      // The label point from the text's lower-left corner (a 50 by 50 box).
      const Piece& p = c.pieces[n];
      const double dx = p.anchor == 0 ? 25 : p.anchor == 5 ? 50 : 0;
      const double dy = p.anchor == 0 ? 25 : p.anchor == 1 ? 0 : 50;
      EXPECT_NEAR((at[n][0] + dx - p.moveX - 1000) / c.scale, p.x, 0.003) << c.name << " " << circled[n];
      EXPECT_NEAR((2100 - (at[n][1] - dy - p.moveY)) / c.scale, p.y, 0.003) << c.name << " " << circled[n];
    }
  }
}

}  // namespace
