#include "figures/block/SectionOverlays.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Numerics.h"
#include "design/Session.h"
#include "figures/block/BlockFigureFixture.h"
#include "printfile/FigureWriter.h"

namespace {

class SectionOverlaysTest : public BlockFigureFixture {
 protected:
  void SetUp() override {
    BlockFigureFixture::SetUp();
    BlockDims d;
    d.H = 3.75;
    SetBlock(d);
    Block().Set形状標高(形状標高項目::ブロック据付高, -1.25);  // the underside of the block
  }
  // 100 figure units per metre: data (x, y) lies at (1000 + 100 x, 1000 - 100 y).
  static void Frame(FigureWriter& g, ReportFiles::OutputFile& out) {
    g.SetOutput(out);
    g.SetFrame(PlanePoint{1000, 0}, 1000, 1000);
    g.SetDataRect(0, 10, 10, 0);
  }
  // Figure coordinates equal data coordinates.
  static void Identity(FigureWriter& g, ReportFiles::OutputFile& out) {
    g.SetOutput(out);
    g.SetFrame(PlanePoint{0, 0}, 1000, 1000);
    g.SetDataRect(0, 0, 1000, 1000);
  }
};

TEST_F(SectionOverlaysTest, LevelMarksStandOnLeadersAsLongAsTheirTexts) {
  struct Case {
    const char* name;
    double edgeX;
    std::int32_t side;
    std::int16_t clearance;
    Records expected;
  };
  const Case cases[] = {
      {"left of the toe", 0, 9, 0,
       {"L 0670 1000 0950 1000 0 02", "K 0670 1000 070 070 000 1", "  -1.250",
        "L 0670 0625 0950 0625 0 02", "K 0670 0625 070 070 000 1", "  +2.500"}},
      {"250 further out", 0, 9, 250,
       {"L 0420 1000 0700 1000 0 02", "K 0420 1000 070 070 000 1", "  -1.250",
        "L 0420 0625 0700 0625 0 02", "K 0420 0625 070 070 000 1", "  +2.500"}},
      {"right of the back end", 5, 10, 0,
       {"L 1550 1000 1830 1000 0 02", "K 1550 1000 070 070 000 1", "  -1.250",
        "L 1550 0625 1830 0625 0 02", "K 1550 0625 070 070 000 1", "  +2.500"}},
  };
  for (const Case& c : cases) {
    const Records r = Draw([&](ReportFiles::OutputFile& f) {
      FigureWriter g;
      Frame(g, f);
      SectionOverlays::DrawLevelMarks(Session::CurrentCase(), g, c.edgeX, c.side, c.clearance);
    });
    EXPECT_EQ(r, c.expected) << c.name;
  }
}

TEST_F(SectionOverlaysTest, CheckLevelsOfTheFrontWallEnteredOrNot) {
  Block().Set検討前壁(0, 0.75);
  Block().Set検討前壁(1, 1.0);
  const Records r = Draw([&](ReportFiles::OutputFile& f) {
    FigureWriter g;
    Frame(g, f);
    SectionOverlays::DrawLevelText(Session::CurrentCase(), g, 5, 10, 0);
  });
  // Slab top 0.5 above the underside at -1.25; a blank position stands on it
  // (written twice in one place, it reads as one). +0.250 lies 25 units
  // above 0.000: standing on its line or hanging under it, it would print
  // over 0.000 (its glyphs from 7 to 63 units above 875), so it stands a
  // text height higher, on y 780.
  const Records expected = {"L 1550 0875 1830 0875 0 02", "K 1550 0875 070 070 000 1", "   0.000",
                            "L 1550 0850 1649 0850 0 02", "K 1550 0780 070 070 000 1", "  +0.250",
                            "L 1550 0950 1830 0950 0 02", "K 1550 0950 070 070 000 1", "  -0.750",
                            "L 1550 0950 1830 0950 0 02", "K 1550 0950 070 070 000 1", "  -0.750"};
  EXPECT_EQ(r, expected);
}

TEST_F(SectionOverlaysTest, ResidualWaterLevelWithItsMark) {
  Block().Set潮位(潮位項目::RWL, 0.0);
  const Records r = Draw([&](ReportFiles::OutputFile& f) {
    FigureWriter g;
    Frame(g, f);
    SectionOverlays::DrawResidualWaterLevel(Session::CurrentCase(), g, 0, 9, 0);
  });
  // The line is 385 long, underlined by its 11-character label; the mark's
  // apex lies 35 outside the line's left end.
  const Records expected = {
      "L 0565 0875 0950 0875 0 02", "K 0565 0875 070 070 000 1", "   0.000RWL", "L 0565 0875 0950 0875 0 01",
      "L 0530 0875 0545 0855 0 1",  "L 0545 0855 0515 0855 0 1", "L 0515 0855 0530 0875 0 1",
      "L 0485 0875 0575 0875 0 1",  "L 0495 0885 0565 0885 0 1", "L 0505 0895 0555 0895 0 1",
      "L 0515 0905 0545 0905 0 1",  "L 0525 0915 0535 0915 0 1"};
  EXPECT_EQ(r, expected);
}

TEST_F(SectionOverlaysTest, ComputeOnlyGraphWritesNoMarkNorLevel) {
  const Records r = Draw([&](ReportFiles::OutputFile&) {
    FigureWriter g;
    Frame(g, FigureWriter::ComputeOnly());
    SectionOverlays::DrawResidualWaterLevel(Session::CurrentCase(), g, 0, 9, 250);
    SectionOverlays::DrawLevelMarks(Session::CurrentCase(), g, 0, 9, 250);
    SectionOverlays::DrawLevelText(Session::CurrentCase(), g, 5, 10, 0);
    SectionOverlays::DrawSurcharge(g, PlanePoint{0, 1}, PlanePoint{5, 1});
  });
  EXPECT_TRUE(r.empty());
}

TEST_F(SectionOverlaysTest, SurchargeBandAndArrows) {
  struct Case {
    const char* name;
    PlanePoint p1, p2;
    Records arrows;  // after the four band lines
  };
  const Case cases[] = {
      {"level", {100, 500}, {300, 500},
       {"Y 0125 0430 0125 0500 30 20 1", "Y 0175 0430 0175 0500 30 20 1", "Y 0225 0430 0225 0500 30 20 1",
        "Y 0275 0430 0275 0500 30 20 1"}},
      // 112.5 and 287.5 go to the even neighbours 112 and 288.
      {"ends halves to even", {87.5, 500}, {312.5, 500},
       {"Y 0112 0430 0112 0500 30 20 1", "Y 0162 0430 0162 0500 30 20 1", "Y 0212 0430 0212 0500 30 20 1",
        "Y 0262 0430 0262 0500 30 20 1"}},
      {"sloping", {100, 500}, {200, 400},
       {"Y 0125 0405 0125 0475 30 20 1", "Y 0175 0355 0175 0425 30 20 1"}},
      {"one arrow", {100, 500}, {150, 500}, {"Y 0125 0430 0125 0500 30 20 1"}},
      {"right to left", {300, 500}, {100, 500}, {}},
      // Beyond the range of a 16-bit integer.
      {"far right", {40000, 500}, {40100, 500},
       {"Y 40025 0430 40025 0500 30 20 1", "Y 40075 0430 40075 0500 30 20 1"}},
  };
  for (const Case& c : cases) {
    const Records r = Draw([&](ReportFiles::OutputFile& f) {
      FigureWriter g;
      Identity(g, f);
      SectionOverlays::DrawSurcharge(g, c.p1, c.p2);
    });
    ASSERT_EQ(r.size(), 4 + c.arrows.size()) << c.name;
    EXPECT_EQ(Records(r.begin() + 4, r.end()), c.arrows) << c.name;
    EXPECT_EQ(Fields(r[0]), (std::vector<long>{std::lround(c.p1.x), std::lround(c.p1.y), std::lround(c.p2.x),
                                                std::lround(c.p2.y), 0, 3}))
        << c.name;
    EXPECT_EQ(Fields(r[2])[1], std::lround(c.p2.y) - 100) << c.name;
  }
}

}  // namespace
