#include "figures/members/BaseSlabLoadDiagrams.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <functional>
#include <string>

#include "design/Session.h"
#include "limitstate/BaseSlab.h"
#include "figures/members/FigureTextBoxes.h"
#include "figures/members/MemberFigureFixture.h"
#include "figures/members/WorkedRecords.h"
#include "support/TestLastRun.h"

namespace {

// The base slab of 6.0 m drawn 600 wide: 100 figure units per metre.
constexpr double kW = 600;
constexpr double kDepth = 6.0;

}  // namespace

class BaseSlabLoadDiagramsTest : public MemberFigureFixture {};

// ---------------------------------------------------------------- ground reaction

TEST_F(BaseSlabLoadDiagramsTest, ReactionTrapezoid) {
  SlabCase(3, 3.5, 5.5);
  Reaction(16, 140, 70, 0);
  const Lines records = Draw([](ReportFiles::OutputFile& f) {
    BaseSlabLoadDiagrams::DrawBaseSlabReaction(Session::CurrentCase(), f, PlanePoint{600, 2200}, kW, 700, PlaneRect(0, 0, kDepth, 140), 16);
  });
  const Lines expected = Worked::ReactionTrapezoid();
  EXPECT_EQ(records, expected);
}

TEST_F(BaseSlabLoadDiagramsTest, ReactionTriangleWithItsWidths) {
  SlabCase(3, 3.5, 5.5);
  Reaction(16, 140, Numerics::NoValue, 4.05);
  const Lines records = Draw([](ReportFiles::OutputFile& f) {
    BaseSlabLoadDiagrams::DrawBaseSlabReaction(Session::CurrentCase(), f, PlanePoint{600, 2200}, kW, 700, PlaneRect(0, 0, kDepth, 140), 16);
  });
  // The slanted side leaves off at P2 and P3 as well here (on the page P3
  // stands clear of it).
  Lines expected = Worked::ReactionTriangleOutline();
  const auto side = std::find(expected.begin(), expected.end(), "L 1005 2200 0800 2554 0 03");
  EXPECT_NE(side, expected.end());
  if (side != expected.end()) {
    *side = "L 0930 2330 0800 2554 0 03";
    expected.insert(side, "L 1005 2200 0989 2229 0 03");
  }
  for (const char* line : {
      "Y 0600 2900 0600 2200 30 20 0", "K 0600 2585 070 070 090 1", "P1=140.000 ", "L 0600 2585 0600 2200 0 01",
      "Y 0800 2900 0800 2200 30 20 0", "K 0800 2585 070 070 090 1", "P2= 70.864 ", "L 0800 2585 0800 2200 0 01",
      "Y 1000 2900 1000 2200 30 20 0", "K 1000 2585 070 070 090 1", "P3=  1.728 ", "L 1000 2585 1000 2200 0 01",
      "Y 1200 2900 1200 2200 30 20 0", "K 1200 2585 070 070 090 1", "P4=  0.000 ", "L 1200 2585 1200 2200 0 01",
  })
    expected.push_back(line);
  EXPECT_EQ(records, expected);
}

// ---------------------------------------------------------------- uplift

TEST_F(BaseSlabLoadDiagramsTest, UpliftAtThreeAndTwoSections) {
  const Lines three = {
      "L 0700 4200 1200 4200 0 03", "L 1200 4200 1000 4240 0 03", "L 0930 4254 0800 4280 0 03", "L 0730 4294 0700 4300 0 03", "L 0700 4300 0700 4200 0 03",
      "Y 0800 4200 0800 4280 30 20 0", "K 0800 4585 070 070 090 1", "Y1= 16.000 ", "L 0800 4585 0800 4200 0 01",
      // 40 long: a plain line.
      "L 1000 4200 1000 4240 0 1", "K 1000 4585 070 070 090 1", "Y2=  8.000 ", "L 1000 4585 1000 4200 0 01",
      // No uplift at the heel: no arrow.
      "K 1200 4585 070 070 090 1", "Y3=  0.000 ", "L 1200 4585 1200 4200 0 01",
  };
  // Two sections: the outline leaves off at Y1 alone (Y2 at the heel
  // stands beyond its end).
  Lines two = {"L 0700 4200 1200 4200 0 03", "L 1200 4200 0800 4280 0 03", "L 0730 4294 0700 4300 0 03",
               "L 0700 4300 0700 4200 0 03"};
  two.insert(two.end(), three.begin() + 5, three.begin() + 9);
  for (const char* line : {"K 1200 4585 070 070 090 1", "Y2=  0.000 ", "L 1200 4585 1200 4200 0 01"})
    two.push_back(line);

  for (const auto& [sections, expected] : {std::pair{3, three}, std::pair{2, two}}) {
    SCOPED_TRACE(sections);
    SlabCase(static_cast<std::int16_t>(sections), 3.5, 5.5);
    Block().Set荷重揚圧力(揚圧力項目::揚圧力強度, 20);
    Block().Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
    // The key does not change the figure.
    for (std::int32_t key : {16, 64}) {
      EXPECT_EQ(Draw([key](ReportFiles::OutputFile& f) {
                  BaseSlabLoadDiagrams::DrawBaseSlabUplift(Session::CurrentCase(), f, PlanePoint{600, 4200}, kW, 700, PlaneRect(0, 0, kDepth, 140), key);
                }),
                expected);
    }
  }
}

// ---------------------------------------------------------------- surcharge

TEST_F(BaseSlabLoadDiagramsTest, SurchargeMovesTheRectangle) {
  struct Case {
    std::int16_t sections;
    double top2, top6;
    PlaneRect moved;
    Lines expected;
  };
  const Case cases[] = {
      // Loads -60, -80, -100: the heel load above half of 140 tops the frame.
      {3, 3.5, 5.5, PlaneRect(0, 100, kDepth, -40),
       Worked::SurchargeThree()},
      // Loads -30 and -50: the base line at mid-height of the frame.
      {2, 2.0, 3.0, PlaneRect(0, 70, kDepth, -70),
       {"L 0800 3550 1200 3550 0 03", "L 1200 3550 1200 3300 0 03", "L 1130 3318 0800 3400 0 03",
        "L 0800 3400 0800 3550 0 03",
        "Y 0800 3450 0800 3550 30 20 0", "K 0800 3550 070 070 090 1", "q1= 30.000 ", "L 0800 3550 0800 3165 0 01",
        "Y 1200 3450 1200 3550 30 20 0", "K 1200 3550 070 070 090 1", "q2= 50.000 ", "L 1200 3550 1200 3165 0 01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sections);
    SlabCase(c.sections, c.top2, c.top6);
    PlaneRect rect(0, 140, kDepth, 0);
    EXPECT_EQ(Draw([&](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabSurcharge(Session::CurrentCase(), f, PlanePoint{600, 3200}, kW, 700, rect, 16); }),
              c.expected);
    EXPECT_EQ(rect.top, c.moved.top);
    EXPECT_EQ(rect.bottom, c.moved.bottom);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, kDepth);
  }
}

// ---------------------------------------------------------------- combined load

TEST_F(BaseSlabLoadDiagramsTest, CombinedLoadOfATrapezoidalReactionEndsAtTheHeel) {
  // Loads -60 at 2.0 and -100 at the heel; the reaction runs from 60.1225
  // at the toe to 96.79 at the heel with no acting width entered: combined
  // 12.345 at the first section and -3.21 at the heel, crossing the axis
  // 3.175 from the first section.
  SlabCase(2, 3.5, 5.5);
  Reaction(16, 60.1225, 96.79, Numerics::NoValue);
  const Lines records = Draw([](ReportFiles::OutputFile& f) {
    BaseSlabLoadDiagrams::DrawBaseSlabCombinedLoad(Session::CurrentCase(), f, PlanePoint{600, 4200}, kW, 700, PlaneRect(0, -100, kDepth, 100), 16);
  });
  const Lines expected = {
      // Axis at 4550, 3.5 figure units per kN/m2 downward.
      "L 0800 4550 1200 4550 0 03", "L 1200 4550 1200 4539 0 03", "L 1200 4539 1200 4539 0 03",
      "L 1140 4547 0800 4593 0 03", "L 0800 4593 0800 4550 0 03",
      "L 0800 4570 0800 4970 0 01", "L 1117 4570 1117 4890 0 01", "L 1117 4950 1117 4970 0 01", "Y 0800 4950 1117 4950 30 20 2",
      "K 0884 4950 060 060 000 1", "3.175",
      "L 1117 4570 1117 4890 0 01", "L 1117 4950 1117 4970 0 01", "L 1200 4570 1200 4890 0 01", "L 1200 4950 1200 4970 0 01", "Y 1117 4950 1200 4950 30 20 2",
      "K 1084 4950 060 060 000 1", "0.825",
      "Y 0800 4900 0800 4550 30 20 0", "K 0800 4910 060 060 090 1", "P4=  12.345 ", "L 0800 4910 0800 4550 0 01",
      "Y 1200 4200 1200 4550 30 20 0", "K 1200 4550 060 060 090 1", "P5=  -3.210 ", "L 1200 4550 1200 4190 0 01",
  };
  EXPECT_EQ(records, expected);
}

TEST_F(BaseSlabLoadDiagramsTest, CombinedLoadWidths) {
  // Loads -60, -80, -100 at 2.0, 4.0 and 6.0; the axis at 4550 as above.
  struct Case {
    const char* name;
    double q0, q1, b;
    Lines widths;  // the records between the polygon and the first arrow
  };
  const Case cases[] = {
      // Triangle 160 at the toe to 0 at 4.0: 20 at the first section, -80
      // at the acting width, the crossing 0.4 from the first section; three
      // widths, the first too short for arrowheads. The label P5, written
      // after them, hangs from the axis down to 4910 left of x 800: 0.400
      // above its line would touch it and goes under the line, so 1.600
      // (asked under its line) stands above it. The second width's first
      // extension line, drawn after 0.400 (box x 745 to 895, y 4950 to
      // 5010), ends in its letters: it leaves off at the box's top.
      {"triangle crossing", 160, Numerics::NoValue, 4.0,
       {"L 0800 4570 0800 4950 0 01", "L 0840 4570 0840 4950 0 01", "L 0800 4950 0840 4950 0 1",
        "K 0745 5010 060 060 000 1", "0.400",
        "L 0840 4570 0840 4950 0 01", "L 1000 4570 1000 4970 0 01", "Y 0840 4950 1000 4950 30 20 2",
        "K 0845 4950 060 060 000 1", "1.600",
        "L 1000 4570 1000 4970 0 01", "L 1200 4570 1200 4970 0 01", "Y 1000 4950 1200 4950 30 20 2",
        "K 1025 4950 060 060 000 1", "2.000"}},
      // Loads that keep their sign: one width up to the acting width, 300
      // below the axis; its extension lines leave off at its text (x 775
      // to 950, y 4790 to 4850), written over them.
      {"no crossing", 40, Numerics::NoValue, 3.0,
       {"L 0800 4570 0800 4790 0 01", "L 0800 4850 0800 4870 0 01", "L 0900 4570 0900 4790 0 01",
        "L 0900 4850 0900 4870 0 01", "Y 0800 4850 0900 4850 30 20 2", "K 0775 4850 060 060 000 1", "1.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlabCase(3, 3.5, 5.5);
    Reaction(16, c.q0, c.q1, c.b);
    const Lines records = Draw([](ReportFiles::OutputFile& f) {
      BaseSlabLoadDiagrams::DrawBaseSlabCombinedLoad(Session::CurrentCase(), f, PlanePoint{600, 4200}, kW, 700, PlaneRect(0, -100, kDepth, 100), 16);
    });
    // The widths follow the outline (in pieces where a label stands on it).
    const auto first = std::find(records.begin(), records.end(), c.widths.front());
    ASSERT_GE(records.end() - first, static_cast<long>(c.widths.size()));
    EXPECT_EQ(Lines(first, first + static_cast<long>(c.widths.size())), c.widths);
  }
}

// An upward load's label runs along its arrow up to the axis (4550) where
// its letters end short of the widths' line; where they would reach it
// (one width, 300 under the axis: "P5=  ##.### " is 330 of ink), it stands
// beyond the arrow's head, from the axis upwards, underlined along the
// arrow's line. Either way no line runs through a letter and the width's
// text keeps clear of the labels.
TEST_F(BaseSlabLoadDiagramsTest, CombinedLoadLabelsKeepOffTheWidthsLine) {
  struct Case {
    const char* name;
    double q0, q1, b;
    const char* first;  // the record of the first section's label
  };
  const Case cases[] = {
      // Keeps its sign: one width 300 under the axis; the label from the
      // axis up, its lower left corner (turned) on the axis point.
      {"one width", 40, Numerics::NoValue, 3.0, "K 0800 4550 060 060 090 1"},
      // Changes its sign: the chain 400 under the axis; the label along
      // its arrow ends at the axis, 360 long from 4910.
      {"a chain", 160, Numerics::NoValue, 4.0, "K 0800 4910 060 060 090 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlabCase(3, 3.5, 5.5);
    Reaction(16, c.q0, c.q1, c.b);
    const Lines records = Draw([](ReportFiles::OutputFile& f) {
      BaseSlabLoadDiagrams::DrawBaseSlabCombinedLoad(Session::CurrentCase(), f, PlanePoint{600, 4200}, kW, 700,
                                                     PlaneRect(0, -100, kDepth, 100), 16);
    });
    const auto label = std::find_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("P5="); });
    ASSERT_NE(label, records.begin());
    ASSERT_NE(label, records.end());
    EXPECT_EQ(*(label - 1), c.first);
    EXPECT_EQ(FigureTextBoxes::LinesThroughLetters(records), std::vector<std::string>{});
    EXPECT_EQ(FigureTextBoxes::CrowdedTexts(records), std::vector<std::string>{});
  }
}

// ---------------------------------------------------------------- limit-state design loads

TEST_F(BaseSlabLoadDiagramsTest, DesignLoadWorkedExample) {
  SlabCase(2, 3.5, 5.5);
  Block().Set寸法(寸法項目::フーチング長, 1.0);  // first section at 1.0
  Block().Set寸法(寸法項目::奥行長, 5.0);
  Reaction(16, 100, Numerics::NoValue, 4.0);
  LastResults().baseSlab.loadsAt[0].x = 1.0;
  LastResults().baseSlab.loadsAt[1].x = 6.0;
  LastResults().baseSlab.load[0].ultimate[0] = -40;
  LastResults().baseSlab.load[1].ultimate[0] = -10;
  LastResults().baseSlab.load[3].ultimate[0] = 20;
  const Lines records = Draw([](ReportFiles::OutputFile& f) {
    BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 1800}, kW, 500, PlaneRect(0, -100, kDepth, 100), 16, 0, 0);
  });
  const Lines expected = {
      "L 0700 2050 1200 2050 0 03", "L 1200 2050 1200 2025 0 03", "L 1150 2044 1000 2100 0 03",
      "L 1000 2100 0700 1950 0 03", "L 0700 1950 0700 2050 0 03",
      "L 0700 2070 0700 2370 0 01", "L 0900 2070 0900 2350 0 01", "Y 0700 2350 0900 2350 30 20 2",
      "K 0725 2350 060 060 000 1", "2.000",
      "L 0900 2070 0900 2350 0 01", "L 1000 2070 1000 2350 0 01", "Y 0900 2350 1000 2350 30 20 2",
      "K 0875 2410 060 060 000 1", "1.000",
      // drawn after 1.000 (box x 875 to 1025, y 2350 to 2410), which the
      // extension line at x 1000 ends in: it leaves off at the box's top
      "L 1000 2070 1000 2350 0 01", "L 1200 2070 1200 2370 0 01", "Y 1000 2350 1200 2350 30 20 2",
      "K 1025 2350 060 060 000 1", "2.000",
      "Y 0700 1800 0700 2050 30 20 0", "K 0700 2050 050 050 090 1", "Pd1 -40.000 ", "L 0700 2050 0700 1750 0 01",
      "Y 1200 1800 1200 2050 30 20 0", "K 1200 2050 050 050 090 1", "Pd2 -10.000 ", "L 1200 2050 1200 1750 0 01",
  };
  EXPECT_EQ(records, expected);
}

TEST_F(BaseSlabLoadDiagramsTest, DesignLoadOfATrapezoidalReactionEndsAtTheHeel) {
  // No acting width entered: the outline and the widths end at the heel,
  // with the heel's own design load; the engine's position 3 is not read.
  SlabCase(2, 3.5, 5.5);
  Block().Set寸法(寸法項目::フーチング長, 1.0);
  Block().Set寸法(寸法項目::奥行長, 5.0);
  Reaction(16, 100, 50, Numerics::NoValue);
  LastResults().baseSlab.loadsAt[0].x = 1.0;
  LastResults().baseSlab.loadsAt[1].x = 6.0;
  LastResults().baseSlab.loadsAt[3].x = Numerics::NoValue;
  LastResults().baseSlab.load[0].service = 30;
  LastResults().baseSlab.load[1].service = -20;
  LastResults().baseSlab.load[3].service = 999;
  const Lines records = Draw([](ReportFiles::OutputFile& f) {
    BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 1800}, kW, 500, PlaneRect(0, -100, kDepth, 100), 16, 0, 1);
  });
  // Crossing 3.0 from the first section: widths 3.000 and 2.000.
  const Lines expected = {
      "L 0700 2050 1200 2050 0 03", "L 1200 2050 1200 2000 0 03", "L 1200 2000 1200 2000 0 03",
      "L 1150 2013 0700 2125 0 03", "L 0700 2125 0700 2050 0 03",
      "L 0700 2070 0700 2370 0 01", "L 1000 2070 1000 2370 0 01", "Y 0700 2350 1000 2350 30 20 2",
      "K 0775 2350 060 060 000 1", "3.000",
      "L 1000 2070 1000 2370 0 01", "L 1200 2070 1200 2370 0 01", "Y 1000 2350 1200 2350 30 20 2",
      "K 1025 2350 060 060 000 1", "2.000",
  };
  ASSERT_GE(records.size(), expected.size());
  EXPECT_EQ(Lines(records.begin(), records.begin() + static_cast<long>(expected.size())), expected);
  // The serviceability loads are labelled Ps; an upward load is labelled
  // below the axis, from the frame's bottom edge.
  const Lines texts = Texts(records);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[2], "Ps1  30.000 ");
  EXPECT_EQ(texts[3], "Ps2 -20.000 ");
}

TEST_F(BaseSlabLoadDiagramsTest, DesignLoadWithTheReactionEndingAtTheFirstSection) {
  // Two different loads at one point: no change of sign between them, one
  // width of length 0 (its line too short to be written).
  SlabCase(2, 3.5, 5.5);
  Block().Set寸法(寸法項目::フーチング長, 1.0);
  Block().Set寸法(寸法項目::奥行長, 5.0);
  Reaction(32, 100, Numerics::NoValue, 1.0);
  LastResults().baseSlab.loadsAt[0].x = 1.0;
  LastResults().baseSlab.loadsAt[1].x = 6.0;
  LastResults().baseSlab.load[0].ultimate[1] = -40;
  LastResults().baseSlab.load[1].ultimate[1] = -10;
  LastResults().baseSlab.load[3].ultimate[1] = 20;
  const Lines records = Draw([](ReportFiles::OutputFile& f) {
    BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 1800}, kW, 500, PlaneRect(0, -100, kDepth, 100), 32, 1, 0);
  });
  // The extension lines leave off at the letters of the width's text
  // written over them, the outline at a load's label.
  const Lines widths = {"L 0700 2070 0700 2290 0 01", "L 0700 2350 0700 2370 0 01", "L 0700 2070 0700 2290 0 01",
                        "L 0700 2350 0700 2370 0 01", "K 0625 2350 060 060 000 1", "0.000"};
  ASSERT_GE(records.size(), 5 + widths.size());
  EXPECT_EQ(Lines(records.begin() + 5, records.begin() + 11), widths);
  EXPECT_EQ(records[2], "L 1150 2033 0700 2100 0 03");
}

// ---------------------------------------------------------------- limit-state loads of the page

TEST_F(BaseSlabLoadDiagramsTest, DeadLoadMovesTheRectangle) {
  struct Case {
    double d0, d1;
    PlaneRect moved;
    Lines expected;
  };
  const Case cases[] = {
      // Downward loads below half of 100: the base line at mid-height.
      {-30, -40, PlaneRect(0, 50, kDepth, -50),
       Worked::DeadLoad()},
      // The largest downward load tops the frame.
      {-80, -60, PlaneRect(0, 80, kDepth, -20),
       {"L 0800 2400 1200 2400 0 03", "L 1200 2400 1200 2100 0 03", "L 1140 2085 0800 2000 0 03",
        "L 0800 2000 0800 2400 0 03",
        "Y 0800 2300 0800 2400 30 20 0", "K 0800 2400 060 060 090 1", "D1  -80.000 ", "L 0800 2400 0800 2040 0 01",
        "Y 1200 2300 1200 2400 30 20 0", "K 1200 2400 060 060 090 1", "D2  -60.000 ", "L 1200 2400 1200 2040 0 01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d0);
    SlabCase(2, 3.5, 5.5);
    LastResults().baseSlab.loadsAt[0].x = 2.0;
    LastResults().baseSlab.loadsAt[1].x = 6.0;
    LastResults().baseSlab.SlabLayers.DeadLoad[0][0] = c.d0;
    LastResults().baseSlab.SlabLayers.DeadLoad[1][0] = c.d1;
    PlaneRect rect(0, 100, kDepth, 0);
    EXPECT_EQ(Draw([&](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabLoadDLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 2000}, kW, 500, rect, LastResults().baseSlab.SlabLayers); }),
              c.expected);
    EXPECT_EQ(rect.top, c.moved.top);
    EXPECT_EQ(rect.bottom, c.moved.bottom);

    // The surcharge diagram is drawn the same way from its own loads, with
    // bare values.
    LastResults().baseSlab.loadsAt[0].surcharge[1] = c.d0;
    LastResults().baseSlab.loadsAt[1].surcharge[1] = c.d1;
    PlaneRect rect2(0, 100, kDepth, 0);
    const Lines surcharge =
        Draw([&](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabLoadTableLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 2000}, kW, 500, rect2, 1); });
    Lines expected = c.expected;
    expected[6] = expected[6].substr(3);
    expected[10] = expected[10].substr(3);
    // The bare value is 9 characters: its underline is 270 long.
    expected[7] = c.expected[7].substr(0, 17) + (c.d0 == -30 ? "1980" : "2130") + " 0 01";
    expected[11] = c.expected[11].substr(0, 17) + (c.d0 == -30 ? "1980" : "2130") + " 0 01";
    // The shorter bare value at the heel no longer reaches the slanted
    // side: it is drawn whole.
    if (expected[2] == "L 1140 2085 0800 2000 0 03") expected[2] = "L 1200 2100 0800 2000 0 03";
    EXPECT_EQ(surcharge, expected);
    EXPECT_EQ(rect2.top, c.moved.top);
  }
}

TEST_F(BaseSlabLoadDiagramsTest, HydrostaticPressureHangsFromTheTopEdge) {
  SlabCase(3, 3.5, 5.5);
  const double x[3] = {2.0, 4.0, 6.0};
  for (int p = 0; p < 3; ++p) {
    LastResults().baseSlab.loadsAt[p].x = x[p];
    LastResults().baseSlab.loadsAt[p].waterPressure = 50;
  }
  const PlaneRect rect(0, 0, kDepth, 100);
  const Lines records = Draw([&](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabLoadListLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 3600}, kW, 500, rect, 1); });
  const Lines expected = {
      "L 0800 3600 1200 3600 0 03", "L 1200 3600 1200 3850 0 03", "L 1200 3850 0800 3850 0 03",
      "L 0800 3850 0800 3600 0 03",
      "Y 0800 4100 0800 3600 30 20 0", "K 0800 3870 060 060 090 1", "  50.000 ", "L 0800 3870 0800 3600 0 01",
      "Y 1000 4100 1000 3600 30 20 0", "K 1000 3870 060 060 090 1", "  50.000 ", "L 1000 3870 1000 3600 0 01",
      "Y 1200 4100 1200 3600 30 20 0", "K 1200 3870 060 060 090 1", "  50.000 ", "L 1200 3870 1200 3600 0 01",
  };
  EXPECT_EQ(records, expected);
  EXPECT_EQ(rect.top, 0);
}

TEST_F(BaseSlabLoadDiagramsTest, BackPressureAndFriction) {
  SlabCase(3, 3.5, 5.5);
  Block().Set底版背面土圧常時(30);
  Block().Set底版前壁摩擦力常時(40);
  const double back[3] = {0, -15, -30}, friction[3] = {40, 20, 0};
  for (int p = 0; p < 3; ++p) {
    LastResults().baseSlab.loadsAt[p].backPressure[0] = back[p];
    LastResults().baseSlab.loadsAt[p].friction[0] = friction[p];
  }
  PlaneRect rect(0, 100, kDepth, 0);
  const Lines backRecords =
      Draw([&](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabBackPressureLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 200}, kW, 700, rect, 16, 0); });
  const Lines backExpected = Worked::BackPressure();
  EXPECT_EQ(backRecords, backExpected);
  EXPECT_EQ(rect.top, 50);
  EXPECT_EQ(rect.bottom, -50);

  const PlaneRect down(0, 0, kDepth, 100);
  const Lines frictionRecords =
      Draw([&](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabFrictionLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 1000}, kW, 700, down, 16, 0); });
  const Lines frictionExpected = Worked::Friction();
  EXPECT_EQ(frictionRecords, frictionExpected);
}

TEST_F(BaseSlabLoadDiagramsTest, BackPressureAtTheTopEdge) {
  // A back pressure of at least half the reach tops the frame: base line at
  // 760, the peak on the top edge at 200.
  SlabCase(2, 3.5, 5.5);
  Block().Set底版背面土圧地震(80);
  LastResults().baseSlab.loadsAt[0].backPressure[1] = 0;
  LastResults().baseSlab.loadsAt[1].backPressure[1] = -80;
  PlaneRect rect(0, 100, kDepth, 0);
  const Lines records =
      Draw([&](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabBackPressureLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 200}, kW, 700, rect, 32, 1); });
  ASSERT_GE(records.size(), 3u);
  EXPECT_EQ(records[0], "L 0800 0760 1200 0760 0 03");
  EXPECT_EQ(records[1], "L 1200 0760 1200 0200 0 03");
  EXPECT_EQ(rect.top, 80);
  EXPECT_EQ(rect.bottom, -20);
}

// ---------------------------------------------------------------- labels

// Every label is written whole, its sign and all its digits, and its
// underline runs its whole length.
TEST_F(BaseSlabLoadDiagramsTest, LabelTexts) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::function<void(ReportFiles::OutputFile&)> draw;
    Lines texts;
    const char* size;
  };
  const PlaneRect down(0, 0, kDepth, 140);
  const PlanePoint o{600, 1000};
  auto reaction = [=](std::int32_t key) {
    return [=](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabReactionLimitState(Session::CurrentCase(), f, o, kW, 500, down, key); };
  };
  auto trapezoid = [](std::int32_t key) { return [=] { Reaction(key, 140, 70, 0); }; };
  const Case cases[] = {
      {"reaction, normal page", trapezoid(16), reaction(16),
       {"140.000 ", "Do1 116.667 ", "Do2  93.333 ", "Do3  70.000 "}, "060"},
      {"reaction, seismic page", trapezoid(32), reaction(32),
       {"140.000 ", "R'1 116.667 ", "R'2  93.333 ", "R'3  70.000 "}, "060"},
      {"reaction, pull-back page", trapezoid(64), reaction(64), {"140.000 ", "116.667 ", " 93.333 ", " 70.000 "}, "060"},
      {"allowable reaction of 1200", [] { Reaction(16, 1200, 1200, 0); },
       [=](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabReaction(Session::CurrentCase(), f, o, kW, 700, down, 16); },
       {"P1=1200.000 ", "P2=1200.000 ", "P3=1200.000 ", "P4=1200.000 "}, "070"},
      {"limit-state uplift, sign reversed",
       [] {
         Block().Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 20);
         Block().Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
       },
       [=](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabUpliftLimitState(Session::CurrentCase(), f, o, kW, 700, down, 16); },
       {"Pu1=-16.000 ", "Pu2= -8.000 ", "Pu3=  0.000 "}, "070"},
      {"limit-state uplift of 120",
       [] {
         Block().Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 150);
         Block().Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
       },
       [=](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabUpliftLimitState(Session::CurrentCase(), f, o, kW, 700, down, 16); },
       {"Pu1=-120.000 ", "Pu2=-60.000 ", "Pu3=  0.000 "}, "070"},
      {"friction",
       [] {
         for (int p = 0; p < 3; ++p) LastResults().baseSlab.loadsAt[p].friction[1] = 40 - 20 * p;
       },
       [=](ReportFiles::OutputFile& f) { BaseSlabLoadDiagrams::DrawBaseSlabFrictionLimitState(Session::CurrentCase(), LastResults(), f, o, kW, 700, down, 32, 1); },
       {"Df1= 40.000 ", "Df2= 20.000 ", "Df3=  0.000 "}, "060"},
      {"back pressure of 150 at two sections",
       [] {
         Block().Set検討底盤(0);
         LastResults().baseSlab.loadsAt[0].backPressure[0] = 0;
         LastResults().baseSlab.loadsAt[1].backPressure[0] = -150;
       },
       [=](ReportFiles::OutputFile& f) {
         PlaneRect up(0, 140, kDepth, 0);
         BaseSlabLoadDiagrams::DrawBaseSlabBackPressureLimitState(Session::CurrentCase(), LastResults(), f, o, kW, 700, up, 16, 0);
       },
       {"Dv1=  0.000 ", "Dv2=-150.000 "}, "060"},
      {"dead load",
       [] {
         for (int p = 0; p < 3; ++p) {
           LastResults().baseSlab.loadsAt[p].x = 2.0 * (p + 1);
           LastResults().baseSlab.SlabLayers.DeadLoad[p][0] = -45.6 - 1000 * (p == 2);
         }
       },
       [=](ReportFiles::OutputFile& f) {
         PlaneRect up(0, 140, kDepth, 0);
         BaseSlabLoadDiagrams::DrawBaseSlabLoadDLimitState(Session::CurrentCase(), LastResults(), f, o, kW, 500, up, LastResults().baseSlab.SlabLayers);
       },
       {"D1  -45.600 ", "D2  -45.600 ", "D3 -1045.600 "}, "060"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlabCase(3, 3.5, 5.5);
    c.prepare();
    const Lines records = Draw(c.draw);
    EXPECT_EQ(Texts(records), c.texts);
    for (std::size_t i = 0; i + 2 < records.size(); ++i) {
      if (!records[i].starts_with("K ")) continue;
      EXPECT_EQ(records[i].substr(12, 3), c.size) << records[i];
      // The underline of a text read upward: from its record point up or
      // down by the text's length.
      const int length = static_cast<int>(records[i + 1].size()) * std::stoi(c.size) / 2;
      const int y = std::stoi(records[i].substr(7, 4));
      const int y1 = std::stoi(records[i + 2].substr(7, 4)), y2 = std::stoi(records[i + 2].substr(17, 4));
      EXPECT_EQ(y1, y);
      EXPECT_EQ(std::abs(y2 - y1), length) << records[i + 2];
    }
  }
}
