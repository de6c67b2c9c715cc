#include "figures/members/FrontWallLoadDiagram.h"

#include <gtest/gtest.h>

#include <string>

#include "base/CalcError.h"
#include "design/Session.h"
#include "figures/members/FigureTextBoxes.h"
#include "figures/members/FrontWallCase.h"
#include "figures/members/MemberFigureFixture.h"

namespace {

const PlanePoint kOrigin{2200, 300};

}  // namespace

class FrontWallLoadDiagramTest : public MemberFigureFixture {
 protected:
  // The diagram of the case as the front-wall chapters call it: the levels
  // of the case's key, the right edge right.
  static Lines Diagram(std::int32_t loadCase, double right) {
    DesignCase& bi = Block();
    const std::int32_t key = bi.Target荷重(loadCase);
    const PlaneRect rect(0, bi.標高Max(key) - bi.据付高(), right, bi.標高Min(key) - bi.据付高());
    return Draw([&](ReportFiles::OutputFile& f) { FrontWallLoadDiagram::DrawFrontWallLoad(Session::CurrentCase(), f, kOrigin, 1400, 1400, rect, loadCase); });
  }
};

TEST_F(FrontWallLoadDiagramTest, NormalCase) {
  // 40 figure units per kN/m2, 200 per m: x 2200 + 40 p, y 1700 - 200 z.
  FrontWallCase(0, false);
  const Lines expected = {
      "K 2300 0250 070 070 000 1", "土圧", "K 3700 0250 070 070 000 1", "残留水圧",
      // Overall height.
      "L 2180 0300 1980 0300 0 01", "L 2180 1700 1980 1700 0 01", "Y 2000 0300 2000 1700 30 20 2",
      "K 2000 1088 070 070 090 1", "7.000",
      // Earth-pressure layers with their values at top and bottom.
      "L 2200 0300 2229 0336 0 01", "L 2256 0370 2840 1100 0 01", "L 2840 1100 2200 1100 0 01", "L 2200 1100 2200 0300 0 01",
      "L 2200 0300 2200 0300 0 01", "K 2200 0370 070 070 000 1", " 0.000", "K 2200 1100 070 070 000 1", " 16.000",
      "L 2600 1100 3200 1700 0 01", "L 3200 1700 2200 1700 0 01", "L 2200 1700 2200 1100 0 01",
      "L 2200 1100 2600 1100 0 01", "K 2200 1170 070 070 000 1", " 10.000", "K 2200 1700 070 070 000 1", " 25.000",
      // Earth pressure at the check positions.
      "K 2480 1400 070 070 000 1", "PE1=17.500  ", "Y 2900 1400 2200 1400 30 20 1",
      "K 2260 0900 070 070 000 1", "PE2=12.000  ", "Y 2680 0900 2200 0900 30 20 1",
      // Residual water at its lower point and at the base.
      "K 2800 1300 070 070 000 1", " 10.000", "K 3200 1700 070 070 000 1", " 10.000",
      // Bands from the top of the residual water (5.0, on the earth outline
      // at 8) down; the band above 3.0 follows the profile's kink at 5.0.
      "L 2520 0700 2520 0700 0 01", "L 2520 0700 3107 1100 0 01", "L 3107 1100 2840 1100 0 01",
      "L 2600 1100 2867 1100 0 01", "L 2867 1100 3200 1300 0 01", "L 3200 1300 2800 1300 0 01",
      "L 2800 1300 3200 1300 0 01", "L 3200 1300 3600 1700 0 01", "L 3600 1700 3200 1700 0 01",
      // Residual water at the check positions, in the column of its title.
      "K 3700 1400 070 070 000 1", "  10.000 ", "L 3700 1400 4015 1400 0 01", "Y 3300 1400 2900 1400 30 20 1",
      "K 3700 0900 070 070 000 1", "  3.333 ", "L 3700 0900 3980 0900 0 01", "Y 2813 0900 2680 0900 30 20 1",
      // Level dimensions 0, 1.5, 2, 3, 4, 7, texts on alternating sides. A
      // text right of its line, turned by the program's 90 degrees (pi as
      // 3.1415926536), lands a hair above the half: 1637.4999... is 1637.
      "L 2180 1700 2080 1700 0 01", "L 2180 1400 2100 1400 0 01", "Y 2100 1400 2100 1700 30 20 2",
      "K 2170 1637 070 070 090 1", "1.500",
      "L 2180 1400 2100 1400 0 01", "L 2180 1300 2100 1300 0 01", "Y 2100 1300 2100 1400 30 20 2",
      "K 2100 1438 070 070 090 1", "0.500",
      // An extension line drawn after a text leaves off at its box: 0.500
      // (x 2030 to 2100, y 1263 to 1438) takes the end from x 2100.
      "L 2180 1300 2100 1300 0 01", "L 2180 1100 2080 1100 0 01", "Y 2100 1100 2100 1300 30 20 2",
      "K 2170 1287 070 070 090 1", "1.000",
      "L 2180 1100 2080 1100 0 01", "L 2180 0900 2080 0900 0 01", "Y 2100 0900 2100 1100 30 20 2",
      "K 2100 1088 070 070 090 1", "1.000",
      "L 2180 0900 2080 0900 0 01", "L 2180 0300 2080 0300 0 01", "Y 2100 0300 2100 0900 30 20 2",
      "K 2170 0687 070 070 090 1", "3.000",
  };
  EXPECT_EQ(Diagram(0, 35), expected);
}

TEST_F(FrontWallLoadDiagramTest, PullBackCaseWithResidualWater) {
  // The chapter's reach 25 + 10 + 5 leaves out that the second residual
  // profile reaches 20: the window widens to 50, so the band ends on the
  // frame's edge at 3600 (28 figure units per kN/m2).
  FrontWallCase(2, true);
  const Lines expected = {
      "K 2300 0250 070 070 000 1", "土圧", "K 3700 0250 070 070 000 1", "残留水圧",
      "K 4050 0250 070 070 000 1", "引波波圧",
      "L 2180 0300 1980 0300 0 01", "L 2180 1700 1980 1700 0 01", "Y 2000 0300 2000 1700 30 20 2",
      "K 2000 1088 070 070 090 1", "7.000",
      // the outline leaves off at PE2's letters, beyond its arrow's tail
      "L 2200 0300 2536 0900 0 01", "L 2575 0970 2648 1100 0 01", "L 2648 1100 2200 1100 0 01", "L 2200 1100 2200 0300 0 01",
      "L 2200 0300 2200 0300 0 01", "K 2200 0370 070 070 000 1", " 0.000", "K 2200 1100 070 070 000 1", " 16.000",
      "L 2480 1100 2900 1700 0 01", "L 2900 1700 2200 1700 0 01", "L 2200 1700 2200 1100 0 01",
      "L 2200 1100 2480 1100 0 01", "K 2200 1170 070 070 000 1", " 10.000", "K 2200 1700 070 070 000 1", " 25.000",
      "K 2270 1400 070 070 000 1", "PE1=17.500  ", "Y 2690 1400 2200 1400 30 20 1",
      // PE2's arrow (336) is shorter than its label (420): the label stands
      // beyond the arrow's tail, under its line (the pull-back's 5.000
      // stands on it there), clear of the wall and the level dimensions.
      "K 2536 0970 070 070 000 1", "PE2=12.000  ", "Y 2536 0900 2200 0900 30 20 1",
      // Residual water of the second profile.
      "K 2620 1300 070 070 000 1", " 20.000", "K 2900 1700 070 070 000 1", " 20.000",
      "L 2424 0700 2424 0700 0 01", "L 2424 0700 2618 0830 0 01", "L 2827 0970 3021 1100 0 01", "L 3021 1100 2648 1100 0 01",
      "L 2480 1100 2853 1100 0 01", "L 2853 1100 3180 1300 0 01", "L 3180 1300 2620 1300 0 01",
      "L 2620 1300 3180 1300 0 01", "L 3180 1300 3271 1430 0 01", "L 3320 1500 3460 1700 0 01", "L 3460 1700 2900 1700 0 01",
      "K 3700 1400 070 070 000 1", "  20.000 ", "L 3700 1400 4015 1400 0 01", "Y 3250 1400 2690 1400 30 20 1",
      "K 3700 0900 070 070 000 1", "  6.667 ", "L 3700 0900 3980 0900 0 01", "Y 2723 0900 2536 0900 30 20 1",
      // Pull-back values at its points 1 and 2, on the static outline.
      "K 2618 0900 070 070 000 1", "5.000  ", "K 3215 1500 070 070 000 1", "5.000  ",
      "L 2312 0500 2312 0500 0 01", "L 2312 0500 2494 0700 0 01", "L 2494 0700 2424 0700 0 01",
      // the dynamic outline leaves off at the box of the pull-back value
      // 5.000 written before it (x 2618 to 2863, y 830 to 900): from its
      // top to a tenth of the size past the inked cells
      "L 2424 0700 2494 0700 0 01", "L 2494 0700 2734 0830 0 01", "L 2799 0866 2863 0900 0 01",
      "L 2863 0900 2723 0900 0 01",
      "L 2723 0900 2863 0900 0 01", "L 2863 0900 3161 1100 0 01", "L 3161 1100 3021 1100 0 01",
      "L 2853 1100 2993 1100 0 01", "L 2993 1100 3320 1300 0 01", "L 3320 1300 3180 1300 0 01",
      "L 3180 1300 3320 1300 0 01", "L 3320 1300 3460 1500 0 01", "L 3460 1500 3320 1500 0 01",
      "L 3320 1500 3460 1500 0 01", "L 3460 1500 3600 1700 0 01", "L 3600 1700 3460 1700 0 01",
      "K 4050 1400 070 070 000 1", "  5.000 ", "L 4050 1400 4330 1400 0 01", "Y 3390 1400 3250 1400 30 20 1",
      "K 4050 0900 070 070 000 1", "  5.000 ", "L 4050 0900 4330 0900 0 01", "Y 2863 0900 2723 0900 30 20 1",
      // Levels 0, 1, 1.5, 2, 3, 4, 6, 7.
      "L 2180 1700 2080 1700 0 01", "L 2180 1500 2100 1500 0 01", "Y 2100 1500 2100 1700 30 20 2",
      "K 2170 1687 070 070 090 1", "1.000",
      "L 2180 1500 2100 1500 0 01", "L 2180 1400 2100 1400 0 01", "Y 2100 1400 2100 1500 30 20 2",
      "K 2100 1538 070 070 090 1", "0.500",
      // extension lines leave off at a text's box: at 0.500 (x 2030 to
      // 2100) from x 2100. The next 0.500 would leave only 30 of the
      // extension line at its level under it (x 2100 to 2170): it stands
      // further out, beside a leader; one line out (x 2170 to 2240) it
      // would lie over the head of PE1's arrow at the wall (x 2200), which
      // the cut must then draw whole through its letters: when the figure
      // is finished it takes the first place clear of the finished figure,
      // two lines out on the other side (x 1890 to 1960), its leader
      // crossing the overall height's line, and the wall line is drawn
      // whole.
      "L 2180 1400 2100 1400 0 01", "L 2180 1300 2080 1300 0 01", "Y 2100 1300 2100 1400 30 20 2",
      "K 1960 1438 070 070 090 1", "0.500", "L 2100 1350 1960 1350 0 01",
      "L 2180 1300 2080 1300 0 01", "L 2180 1100 2080 1100 0 01",
      "Y 2100 1100 2100 1300 30 20 2",
      "K 2100 1288 070 070 090 1", "1.000",
      "L 2180 1100 2080 1100 0 01", "L 2180 0900 2080 0900 0 01", "Y 2100 0900 2100 1100 30 20 2",
      "K 2170 1087 070 070 090 1", "1.000",
      "L 2180 0900 2080 0900 0 01", "L 2180 0500 2080 0500 0 01", "Y 2100 0500 2100 0900 30 20 2",
      "K 2100 0788 070 070 090 1", "2.000",
      "L 2180 0500 2080 0500 0 01", "L 2180 0300 2080 0300 0 01", "Y 2100 0300 2100 0500 30 20 2",
      "K 2170 0487 070 070 090 1", "1.000",
  };
  EXPECT_EQ(Diagram(1, 40), expected);
}

TEST_F(FrontWallLoadDiagramTest, TitlesOfEachCase) {
  struct Case {
    const char* name;
    std::int16_t pattern;
    bool residual;
    std::int16_t dsSw;
    std::int32_t loadCase;
    double right;  // the chapter's reach, as wide as the loads drawn
    Lines titles;
  };
  const Case cases[] = {
      // The normal case's residual title beside its own load (35 of 50).
      {"normal case of a pull-back case", 2, true, 0, 0, 50,
       {"K 2300 0250 070 070 000 1", "土圧", "K 3280 0250 070 070 000 1", "残留水圧"}},
      {"seismic without dynamic water", 1, false, 0, 1, 50,
       {"K 2300 0250 070 070 000 1", "土圧", "K 3700 0250 070 070 000 1", "残留水圧"}},
      {"seismic with dynamic water", 1, false, 1, 1, 50,
       {"K 2300 0250 070 070 000 1", "土圧", "K 3700 0250 070 070 000 1", "残留水圧",
        "K 4050 0250 070 070 000 1", "動水圧"}},
      // No residual water in the pull-back case: its title at the frame's
      // edge.
      {"pull-back without residual water", 2, false, 0, 1, 35,
       {"K 2300 0250 070 070 000 1", "土圧", "K 3600 0250 070 070 000 1", "引波波圧"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrontWallCase(c.pattern, c.residual);
    Block().SetDsSw(c.dsSw);
    Block().SetDsLv(0.04);
    Block().SetDsKh(0.2);
    Block().SetDsHH(100);
    Block().Set単重(単重項目::海水, 10);
    const Lines records = Diagram(c.loadCase, c.right);
    ASSERT_GE(records.size(), c.titles.size());
    EXPECT_EQ(Lines(records.begin(), records.begin() + static_cast<long>(c.titles.size())), c.titles);
    // The titles stand above the frame; no other text does.
    EXPECT_NE(records[c.titles.size()].substr(7, 4), "0250");
  }
}

TEST_F(FrontWallLoadDiagramTest, PullBackWithoutResidualWaterDrawsNoneOfIt) {
  FrontWallCase(2, false);
  const Lines records = Diagram(1, 30);
  // Reach 25 + 5 + the normal case's residual 10: 40, 35 figure units per
  // kN/m2. The pull-back band stands on the earth pressure alone, its
  // values in the column at the frame's edge; no residual level enters the
  // dimensions.
  const Lines texts = Texts(records);
  const Lines expectedTexts = {"土圧", "引波波圧", "7.000", " 0.000", " 16.000", " 10.000", " 25.000",
                               "PE1=17.500  ", "PE2=12.000  ", "5.000  ", "5.000  ", "  5.000 ", "  5.000 ",
                               "1.000", "0.500", "1.500", "1.000", "2.000", "1.000"};
  EXPECT_EQ(texts, expectedTexts);
  // The last band: from 25 at 1.0 to 30 at the base, 5 wide.
  bool found = false;
  for (const std::string& r : records) found = found || r == "L 3075 1500 3250 1700 0 01";
  EXPECT_TRUE(found);
  // The mark at the level 1.5 in the column at 3600.
  bool marked = false;
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    if (records[i] != "K 3600 1400 070 070 000 1") continue;
    marked = true;
    EXPECT_EQ(records[i + 1], "  5.000 ");
  }
  EXPECT_TRUE(marked);
}

TEST_F(FrontWallLoadDiagramTest, DynamicWaterCurve) {
  // Water level 0.04 above the base; 0.875 * 0.2 * 10 * sqrt(100 * depth):
  // 3.5 at the base. Stepping the level by -0.01 from 0.03 draws three
  // curve lines: the fourth level falls a hair below 0.
  FrontWallCase(1, false);
  DesignCase& bi = Block();
  bi.SetDsSw(1);
  bi.SetDsLv(0.04);
  bi.SetDsKh(0.2);
  bi.SetDsHH(100);
  bi.Set単重(単重項目::海水, 10);
  // A third check position 0.01 under the water.
  bi.Set検討前壁(2, -0.47);
  const Lines records = Diagram(1, 50);
  // Base offset 25 + 10 (the normal case's residual water at the base),
  // x 2200 + 28 p.
  const Lines tail = {
      "L 3180 1700 3180 1692 0 01",
      "L 3180 1692 3229 1694 0 01", "L 3229 1694 3249 1696 0 01", "L 3249 1696 3265 1698 0 01",
      "L 3265 1698 3278 1700 0 01", "L 3180 1700 3278 1700 0 01",
      // Check positions above the water: 0.000 and no arrow.
      "K 4050 1400 070 070 000 1", "0.000 ", "L 4050 1400 4260 1400 0 01",
      "K 4050 0900 070 070 000 1", "0.000 ", "L 4050 0900 4260 0900 0 01",
      // 1.75 at 0.03, its arrow too short for a head.
      "K 4050 1694 070 070 000 1", "1.750 ", "L 4050 1694 4260 1694 0 01", "L 3229 1694 3180 1694 0 1",
  };
  ASSERT_GE(records.size(), tail.size());
  EXPECT_EQ(Lines(records.end() - static_cast<long>(tail.size()), records.end()), tail);
}

TEST_F(FrontWallLoadDiagramTest, ReachCoversEveryLoadDrawn) {
  struct Case {
    std::int16_t pattern;
    bool residual;
    double reach;
  };
  // Earth 25 in both profiles, residual 10 and 20, pull-back 5.
  const Case cases[] = {
      {0, false, 35},  // earth and the first residual profile
      {1, false, 45},  // the second residual profile is drawn in the seismic case
      {2, true, 50},   // earth, pull-back and the larger residual water
      {2, false, 40},  // pull-back on earth; the normal case's residual water
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    FrontWallCase(c.pattern, c.residual);
    EXPECT_DOUBLE_EQ(FrontWallLoadDiagram::LoadReach(Session::CurrentCase()), c.reach);
  }
}

// The curve has a line per centimetre of depth up to the bound of a level
// above the block; beyond it the figure names the cause instead of drawing
// on without end (a step of 0.01 no longer changes a level of 1E300).
TEST_F(FrontWallLoadDiagramTest, DynamicWaterCurveIsBoundedByTheDepth) {
  FrontWallCase(1, false);
  DesignCase& bi = Block();
  bi.SetDsSw(1);
  bi.SetDsKh(0.2);
  bi.SetDsHH(100);
  auto records = [&](double depth) {
    bi.SetDsLv(bi.据付高() + depth);
    return static_cast<long>(Diagram(1, 50).size());
  };
  const long at50 = records(50), at100 = records(DesignCase::kMaxLevelSpan);
  EXPECT_NEAR(at100 - at50, 5000, 1);
  for (double depth : {100.01, 2350.0, 1e6, 1e300}) {
    SCOPED_TRACE(depth);
    bi.SetDsLv(bi.据付高() + depth);
    try {
      Diagram(1, 50);
      ADD_FAILURE() << "drawn";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.Cause(), DesignCase::kDynamicWaterTooHigh);
      EXPECT_EQ(e.FileName(), "F.PZK");
    }
  }
}

// The label of the earth pressure at a check position stands over its
// arrow between the wall and the arrow's tail where it fits there, else
// beyond the tail: never over the wall line (x 2200) and the level
// dimensions left of it (at x 2100), whose arrows would keep their heads
// under its letters. No line runs through a letter of the diagram, no
// label prints over another.
TEST_F(FrontWallLoadDiagramTest, EarthPressureLabelsKeepRightOfTheWall) {
  struct Case {
    const char* name;
    std::int16_t pattern;
    bool residual;
    std::int32_t loadCase;
    double right;
    const char* pe2;  // the record of PE2=12.000's text
  };
  const Case cases[] = {
      // 40 units per kN/m2: the arrow of 12.000 is 480 long, the label 420.
      {"normal case, over its arrow", 0, false, 0, 35, "K 2260 0900 070 070 000 1"},
      // 28 units per kN/m2: the arrow 336 long; the label beyond its tail
      // at 2536, under its line (the pull-back's 5.000 ends at the tail
      // level above it).
      {"pull-back case, beyond the tail", 2, true, 1, 40, "K 2536 0970 070 070 000 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrontWallCase(c.pattern, c.residual);
    const Lines records = Diagram(c.loadCase, c.right);
    const std::vector<FigureTextBoxes::TextRecord> texts = FigureTextBoxes::TextRecords(records);
    bool seen = false;
    for (std::size_t i = 0; i + 1 < records.size(); ++i)
      if (records[i + 1] == "PE2=12.000  ") {
        EXPECT_EQ(records[i], c.pe2);
        seen = true;
      }
    EXPECT_TRUE(seen);
    for (const FigureTextBoxes::TextRecord& t : texts)
      if (t.text.starts_with("PE")) {
        EXPECT_GE(t.x, 2200 + 0.15 * 70) << t.text;
      }
    std::vector<std::string> crossed;
    for (const std::string& found : FigureTextBoxes::LinesThroughLetters(records))
      if (found.starts_with("「PE")) crossed.push_back(found);
    EXPECT_EQ(crossed, std::vector<std::string>{});
    EXPECT_EQ(FigureTextBoxes::CrowdedTexts(records), std::vector<std::string>{});
  }
}
