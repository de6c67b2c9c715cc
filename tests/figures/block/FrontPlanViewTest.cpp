// The front and plan views of the shape types with a vertical front wall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/Session.h"
#include "figures/block/BlockFigureFixture.h"
#include "figures/block/BlockViews.h"

namespace {

using Labels = std::vector<std::string>;

// Front and Plan draw the session's current case, so a test sets up its block before it calls
// them. A line record holds two end points, the line type and the pen width: "2 01" marks the
// counterfort lines of the front view, "3 01" the centre line, "0 05" the outline and also the
// hanging bars. Coordinates are compared as whole records, texts by Texts.
class FrontPlanViewTest : public BlockFigureFixture {
 protected:
  // A view at 1000 figure units per metre with its upper-left corner at
  // (0, 0): data (x, y) lies at (1000 x, 1000 (top - y)).
  Records Front(std::int32_t flags) {
    // The last argument, 0, makes the view fit its box. For the default block this gives min(4000
    // / 4, 3000 / 3) = 1000, the scale that the expected coordinates rest on.
    return Draw([&](ReportFiles::OutputFile& f) { BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{0, 0}, 4000, 3000, 2, flags, 0); });
  }
  // The default width suits a depth of 3.0, a block without a footing. With the footing of 1.0 the
  // depth is 4.0 and the fit would fall to 3000 / 4 = 750 per metre, so a test that compares
  // coordinates on such a block must pass 4000.
  Records Plan(std::int32_t flags, double width = 3000) {
    // The centre of gravity is read from the case at the moment of drawing, so a test that checks
    // hanging bars has to store it before this call.
    return Draw([&](ReportFiles::OutputFile& f) { BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{0, 0}, width, 4000, 2, flags, 0,
                                                                          Session::CurrentCase().吊筋(吊筋項目::重心位置)); });
  }
};

TEST_F(FrontPlanViewTest, FrontOutlineWithOneCounterfort) {
  SetBlock(BlockDims{});
  // Four outer edges come first, then the footing's two levels at 0.3 and 0.5 above the base. The
  // counterfort is 0.4 thick about x = 2.0, which gives 1800, and its haunch of 0.2 widens that to
  // 1600. Above the slab top at 0.5 the haunch rises to 0.7, hence 2500 and 2300.
  const Records expected = {
      "L 0000 3000 0000 0000 0 05", "L 0000 0000 4000 0000 0 05", "L 4000 0000 4000 3000 0 05",
      "L 4000 3000 0000 3000 0 05", "L 0000 2700 4000 2700 0 03", "L 0000 2500 4000 2500 0 03",
      // Left of the counterfort at x = 2.0, then its mirror image.
      "L 1800 0000 1800 2300 2 01", "L 1800 2300 1600 2500 2 01", "L 1600 2500 1600 0000 2 01",
      "L 0000 2300 1800 2300 2 01", "L 0000 2500 1600 2500 2 01", "L 2200 0000 2200 2300 2 01",
      "L 2200 2300 2400 2500 2 01", "L 2400 2500 2400 0000 2 01", "L 4000 2300 2200 2300 2 01",
      "L 4000 2500 2400 2500 2 01"};
  EXPECT_EQ(Front(1), expected);
  // The centre line reaches a tenth of the height beyond both edges, and
  // the dimension lines follow it.
  const Records withCentre = Front(7);
  // The 16 outline records must stay first and unchanged when flags are added. Record 16 is the
  // centre line: it starts at 3000 + 300 = 3300, and would reach -300 at the top if the text did
  // not cut it at -100.
  ASSERT_GT(withCentre.size(), 17u);
  EXPECT_EQ(Records(withCentre.begin(), withCentre.begin() + 16), expected);
  // It leaves off at the letters of the width's text above the view.
  EXPECT_EQ(withCentre[16], "L 2000 3300 2000 -0100 3 01");
}

TEST_F(FrontPlanViewTest, FrontOutlineWithTwoCounterforts) {
  BlockDims d;
  // The value 1 means two counterforts, 0 means one. They stand 2.0 apart about the middle of the
  // 4.0 width, at x = 1.0 and 3.0, so their faces lie at 800 and 1200, 2800 and 3200.
  d.nfhk = 1;
  SetBlock(d);
  const Records r = Front(1);
  const Records expected = {
      "L 0000 3000 0000 0000 0 05", "L 0000 0000 4000 0000 0 05", "L 4000 0000 4000 3000 0 05",
      "L 4000 3000 0000 3000 0 05", "L 0000 2700 4000 2700 0 03", "L 0000 2500 4000 2500 0 03",
      "L 0800 0000 0800 2300 2 01", "L 0800 2300 0600 2500 2 01", "L 0600 2500 0600 0000 2 01",
      "L 1200 0000 1200 2300 2 01", "L 1200 2300 1400 2500 2 01", "L 1400 2500 1400 0000 2 01",
      "L 2800 0000 2800 2300 2 01", "L 2800 2300 2600 2500 2 01", "L 2600 2500 2600 0000 2 01",
      "L 3200 0000 3200 2300 2 01", "L 3200 2300 3400 2500 2 01", "L 3400 2500 3400 0000 2 01",
      "L 0000 2300 0800 2300 2 01", "L 0000 2500 0600 2500 2 01", "L 1200 2300 2800 2300 2 01",
      "L 1400 2500 2600 2500 2 01", "L 3200 2300 4000 2300 2 01", "L 3400 2500 4000 2500 2 01"};
  // The comparison covers the order of the records too: the four haunched sides come first, then
  // the slab and haunch levels in three stretches, left of, between and right of the counterforts.
  EXPECT_EQ(r, expected);
}

// The general drawing: the section fixes the common scale, the front view
// stands left of it on the same base line, the plan view below it.
TEST_F(FrontPlanViewTest, GeneralDrawingSharesTheSectionScale) {
  BlockDims d;
  d.B = 5.0;
  d.H = 4.0;
  d.L = 3.5;
  d.footing = 1.0;
  SetBlock(d);
  // The rectangle is as wide as the block, 5.0, because that exceeds the depth. A scale fitted to
  // the depth alone would make the other two views, which show the width, too large for their
  // boxes.
  const PlaneRect rect(0, 4.0, 5.0, 0);
  double scale = 0;
  Draw([&](ReportFiles::OutputFile& f) {
    scale = BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{2500, 600}, 1500, 1800, rect, 1, 7).scale;
  });
  // min(1500 / 5, 1800 / 4) = min(300, 450), so the width decides.
  EXPECT_EQ(scale, 300);
  const Records front = Draw([&](ReportFiles::OutputFile& f) {
    BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{300, 600}, 1500, 1800, 12, 7, scale);
  });
  const Records plan = Draw([&](ReportFiles::OutputFile& f) {
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{2500, 3300}, 1500, 1800, 10, 7, scale);
  });
  ASSERT_FALSE(front.empty());
  ASSERT_FALSE(plan.empty());
  // The front view hangs on the lower-right corner of its box, (1800, 2400). At 300 per metre its
  // left edge is 1800 - 1500 = 300 and its top 2400 - 4 * 300 = 1200.
  EXPECT_EQ(front[0], "L 0300 2400 0300 1200 0 05");
  // The plan starts at the upper-left corner of its box, and the width of 5.0 runs downwards: 3300
  // + 1500 = 4800.
  EXPECT_EQ(plan[0], "L 2500 4800 2500 3300 0 05");
}

TEST_F(FrontPlanViewTest, AScaleOfZeroFitsTheViewByItself) {
  SetBlock(BlockDims{});
  const Records r = Draw([&](ReportFiles::OutputFile& f) {
    BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{0, 0}, 4000, 6000, 12, 1, 0);
  });
  // min(4000 / 4, 6000 / 3) = 1000, lower-right corner at (4000, 6000).
  EXPECT_EQ(r[0], "L 0000 6000 0000 3000 0 05");
}

TEST_F(FrontPlanViewTest, FrontDimensionRowsByShapeCounterfortsAndFlags) {
  struct Case {
    const char* name;
    std::int16_t shape, nfhk;
    double B;
    std::int32_t flags;
    Labels labels;
  };
  // Texts and centre line appear in the cases whose flags contain 2. The end length is what the
  // counterfort and its haunches leave over, halved: (4.0 - 0.4 - 2 * 0.2) / 2 = 1.6. For a width
  // of 0.6 it becomes (0.6 - 0.8) / 2 = -0.1, which is printed as it is, not cut to zero.
  const Case cases[] = {
      {"footing, one counterfort", 0, 0, 4.0, 7,
       {"3.000", "0.300", "0.200", "2.500", "4.000", "1.600", "1.600", "0.400", "0.200", "0.200"}},
      {"level footing, two counterforts", 1, 1, 4.0, 7,
       {"3.000", "0.300", "0.200", "2.500", "4.000", "0.600", "0.200", "0.400", "0.200", "1.200", "0.200", "0.400",
        "0.200", "0.600"}},
      {"no footing", 3, 0, 4.0, 0x2003, {"3.000", "4.000", "1.600", "1.600", "0.400", "0.200", "0.200"}},
      {"counterfort chapter flags", 0, 0, 4.0, 0x2001, {}},
      {"hanging-bar flags", 0, 0, 4.0, 0x801, {}},
      {"negative end length", 3, 0, 0.6, 7, {"3.000", "0.600", "-0.100", "-0.100", "0.400", "0.200", "0.200"}},
  };
  for (const Case& c : cases) {
    BlockDims d;
    d.shape = c.shape;
    d.nfhk = c.nfhk;
    d.B = c.B;
    SetBlock(d);
    const Records r = Front(c.flags);
    EXPECT_EQ(Texts(r), c.labels) << c.name;
    // One counterfort has 2 sides with 5 lines each. Two have 4 sides with 3 lines each, plus 2
    // levels in 3 stretches: 12 + 6 = 18. Neither the footing nor the dimensions change these
    // counts.
    EXPECT_EQ(LinesOf(r, " 2 01").size(), c.nfhk == 0 ? 10u : 18u) << c.name;
    // The centre line, in pieces where it crosses the dimensions' texts.
    EXPECT_EQ(!LinesOf(r, " 3 01").empty(), (c.flags & 2) != 0) << c.name;
  }
}

TEST_F(FrontPlanViewTest, PlanOutlineWithOneCounterfortAndItsHaunchOffset) {
  BlockDims d;
  d.shape = 3;
  d.cfBack = 0;  // the back edge meets the slab: the haunch ends 0.168 short of the back end
  SetBlock(d);
  // The counterfort's back edge slopes from x = 0.9 at the crown (3.0) to x = 3.0 at the slab top
  // (0.5), which is 2.1 / 2.5 = 0.84 per metre. Over the haunch height of 0.2 that makes 0.168,
  // hence 2832.
  const Records expected = {
      "L 0000 4000 0000 0000 0 05", "L 0000 0000 3000 0000 0 05", "L 3000 0000 3000 4000 0 05",
      "L 3000 4000 0000 4000 0 05", "L 0000 0000 0000 4000 0 04", "L 0400 0000 0400 1600 0 04",
      "L 0400 1600 0600 1800 0 04", "L 0600 1800 2832 1800 0 04", "L 2832 1800 3000 1600 0 04",
      "L 0600 0000 0600 1800 0 03", "L 0400 1600 3000 1600 0 03", "L 0400 4000 0400 2400 0 04",
      "L 0400 2400 0600 2200 0 04", "L 0600 2200 2832 2200 0 04", "L 2832 2200 3000 2400 0 04",
      "L 0600 4000 0600 2200 0 03", "L 0400 2400 3000 2400 0 03", "L 0900 1800 0900 2200 0 03"};
  EXPECT_EQ(Plan(1), expected);
  // A haunch as long as the counterfort top: no end of the top.
  d.cfTop = 0.2;
  SetBlock(d);
  // The counterfort top now ends at 0.4 + 0.2 = 0.6, on the haunch line, so the last of the 18
  // records falls away.
  EXPECT_EQ(Plan(1).size(), 17u);
}

TEST_F(FrontPlanViewTest, PlanOutlineWithTwoCounterforts) {
  BlockDims d;
  d.shape = 3;
  d.nfhk = 1;
  d.cfBack = 0;
  SetBlock(d);
  // Compared with the single counterfort, the haunch lines here start from the back end, the wall
  // lines come last in three stretches, and the end of the counterfort top has pen width 4 instead
  // of 3.
  const Records expected = {
      "L 0000 4000 0000 0000 0 05", "L 0000 0000 3000 0000 0 05", "L 3000 0000 3000 4000 0 05",
      "L 3000 4000 0000 4000 0 05", "L 0000 0000 0000 4000 0 04",
      // The counterfort whose centre lies Ba below the upper edge ...
      "L 3000 0600 2832 0800 0 04", "L 2832 0800 0600 0800 0 04", "L 0600 0800 0400 0600 0 04",
      "L 0400 0600 3000 0600 0 03", "L 3000 1400 2832 1200 0 04", "L 2832 1200 0600 1200 0 04",
      "L 0600 1200 0400 1400 0 04", "L 0400 1400 3000 1400 0 03", "L 0900 0800 0900 1200 0 04",
      // ... and the one Bb further down.
      "L 3000 2600 2832 2800 0 04", "L 2832 2800 0600 2800 0 04", "L 0600 2800 0400 2600 0 04",
      "L 0400 2600 3000 2600 0 03", "L 3000 3400 2832 3200 0 04", "L 2832 3200 0600 3200 0 04",
      "L 0600 3200 0400 3400 0 04", "L 0400 3400 3000 3400 0 03", "L 0900 2800 0900 3200 0 04",
      "L 0600 0000 0600 0800 0 03", "L 0400 0000 0400 0600 0 04", "L 0600 1200 0600 2800 0 03",
      "L 0400 1400 0400 2600 0 04", "L 0600 3200 0600 4000 0 03", "L 0400 3400 0400 4000 0 04"};
  EXPECT_EQ(Plan(1), expected);
}

TEST_F(FrontPlanViewTest, PlanDimensionRowsByShapeCounterfortsAndFlags) {
  struct Case {
    const char* name;
    std::int16_t shape, nfhk;
    double B, Tz;
    std::int32_t flags;
    Labels labels;
  };
  const Labels general1 = {"4.000", "1.600", "1.600", "0.400", "0.200", "0.200",
                           "4.000", "1.000", "3.000", "0.400", "2.600"};
  // With both flags set, the counterfort chapter's texts follow the general ones, so the order of
  // the two steps is fixed here.
  Labels both = general1;
  for (const char* s : {"4.000", "t'=0.400", "0.400"}) both.push_back(s);
  // The footing adds the total depth and its own 1.000 to the depth texts; without it they begin
  // at 3.000. The value 0.35 in one case tells the t' text apart from the counterfort thickness
  // 0.400, which is written once for each counterfort.
  const Case cases[] = {
      {"footing, one counterfort", 0, 0, 4.0, 0.4, 7, general1},
      {"level footing, two counterforts", 1, 1, 4.0, 0.4, 7,
       {"4.000", "0.600", "0.200", "0.400", "0.200", "1.200", "0.200", "0.400", "0.200", "0.600", "4.000", "1.000",
        "3.000", "0.400", "2.600"}},
      {"no footing", 3, 0, 4.0, 0.4, 7,
       {"4.000", "1.600", "1.600", "0.400", "0.200", "0.200", "3.000", "0.400", "2.600"}},
      {"counterfort chapter, one", 0, 0, 4.0, 0.4, 0x2001, {"4.000", "t'=0.400", "0.400"}},
      {"counterfort chapter, two", 0, 1, 4.0, 0.35, 0x2001, {"4.000", "t'=0.350", "0.400", "0.400"}},
      {"both steps", 0, 0, 4.0, 0.4, 0x2003, both},
      {"negative end length", 3, 0, 0.6, 0.4, 7,
       {"0.600", "-0.100", "-0.100", "0.400", "0.200", "0.200", "3.000", "0.400", "2.600"}},
  };
  for (const Case& c : cases) {
    BlockDims d;
    d.shape = c.shape;
    d.nfhk = c.nfhk;
    d.B = c.B;
    d.Tz = c.Tz;
    SetBlock(d);
    const Records r = Plan(c.flags);
    EXPECT_EQ(Texts(r), c.labels) << c.name;
    // The centre line, in pieces where it crosses the dimensions' texts.
    EXPECT_EQ(!LinesOf(r, " 3 01").empty(), (c.flags & 2) != 0) << c.name;
    EXPECT_EQ(LinesOf(r, " 0 05").size(), 4u) << c.name;  // no hanging bar
  }
}

TEST_F(FrontPlanViewTest, PlanHangingBarsByPatternAndCounterforts) {
  struct Case {
    const char* name;
    std::int16_t nfhk, bars;
    double B, Bb;
    std::size_t barLines;
    Labels labels;
  };
  // The depth texts add up: 1.2 + 2.3 + 0.5 = 4.0, and 0.8 and 1.5 are the distances of the bars
  // at 1.2 and 3.5 from the centre of gravity at 2.0. A spacing 1e-9 larger looks the same in
  // print but still adds a second 1.000, so a tolerance in that comparison would fail the case.
  const Case cases[] = {
      {"three bars", 0, 0, 4.0, 2.0, 3,
       {"4.000", "1.000", "2.000", "1.000", "1.000", "4.000", "1.200", "2.300", "0.500", "0.800", "1.500"}},
      {"four bars, counterfort spacing equal to the bar spacing", 1, 1, 4.0, 2.0, 4,
       {"4.000", "1.000", "2.000", "1.000", "1.000", "4.000", "1.200", "2.300", "0.500", "0.800", "1.500"}},
      {"four bars, spacings differ however little", 1, 1, 4.0, 2.0 + 1e-9, 4,
       {"4.000", "1.000", "2.000", "1.000", "1.000", "1.000", "4.000", "1.200", "2.300", "0.500", "0.800",
        "1.500"}},
      {"six bars, two counterforts", 1, 2, 4.0, 2.0, 6,
       {"4.000", "1.000", "2.000", "1.000", "1.000", "0.250", "4.000", "1.200", "2.300", "0.500", "0.800",
        "1.500"}},
      {"six bars, one counterfort", 0, 2, 4.0, 2.0, 6,
       {"4.000", "1.000", "2.000", "1.000", "1.000", "4.000", "1.200", "2.300", "0.500", "0.800", "1.500"}},
      {"a wide block", 0, 0, 12.0, 2.0, 3,
       {"12.000", "5.000", "2.000", "5.000", "1.000", "4.000", "1.200", "2.300", "0.500", "0.800", "1.500"}},
  };
  for (const Case& c : cases) {
    BlockDims d;
    d.nfhk = c.nfhk;
    d.B = c.B;
    d.Bb = c.Bb;
    SetBlock(d);
    DesignCase& b = Block();
    b.Set吊筋数(c.bars);
    b.Set吊筋状態(1);  // a hole: the counterfort-side bars 0.5 from the back end
    SetBars(0.5, 2.0, 1.5, 1.0);
    b.Set吊筋(吊筋項目::重心位置, 2.0);
    const Records r = Plan(0x801, 4000);
    EXPECT_EQ(Texts(r), c.labels) << c.name;
    // Bars share line type and pen width with the four outer edges, so the edges are counted in.
    EXPECT_EQ(LinesOf(r, " 0 05").size(), 4 + c.barLines) << c.name;
    // The general drawing and the counterfort chapter draw no bars.
    EXPECT_EQ(LinesOf(Plan(7, 4000), " 0 05").size(), 4u) << c.name;
    // The bars are still stored in the case here; the flags alone keep them out of the figure.
    EXPECT_EQ(LinesOf(Plan(0x2001, 4000), " 0 05").size(), 4u) << c.name;
  }
}

TEST_F(FrontPlanViewTest, PlanHangingBarLinesEndAtTheCentreOfGravity) {
  BlockDims d;
  d.nfhk = 1;
  SetBlock(d);
  DesignCase& b = Block();
  b.Set吊筋数(2);
  b.Set吊筋状態(1);
  SetBars(0.5, 2.0, 1.5, 1.0);
  b.Set吊筋(吊筋項目::重心位置, 2.0);
  // Six bars: the front-wall pairs at x 1.2 (outer 2.0 apart, inner 0.5
  // apart), the counterfort pair at x 3.5 (2.0 apart), all to (2.0, 2.0).
  const Records bars = LinesOf(Plan(0x801, 4000), " 0 05");
  // The pairs lie evenly about the middle of the width, y = 2.0: 2.0 apart gives 3000 and 1000,
  // 0.5 apart gives 2250 and 1750. The front bars stand at mid-wall, 1.0 + 0.4 / 2 = 1.2, the
  // others at 4.0 - 0.5 = 3.5.
  const Records expected = {"L 1200 3000 2000 2000 0 05", "L 1200 1000 2000 2000 0 05",
                            "L 3500 3000 2000 2000 0 05", "L 3500 1000 2000 2000 0 05",
                            "L 1200 2250 2000 2000 0 05", "L 1200 1750 2000 2000 0 05"};
  // Four outer edges and six bars. The check must stop the test here, since the next line skips
  // the first four records.
  ASSERT_EQ(bars.size(), 10u);
  EXPECT_EQ(Records(bars.begin() + 4, bars.end()), expected);
}

}  // namespace
