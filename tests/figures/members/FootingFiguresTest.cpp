// The footing figures: where the sketches land, the value labels of the
// load diagrams, their arrows and anchors, and the data window that the
// self-weight diagrams slide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "design/Session.h"
#include "figures/block/BlockFigureFixture.h"
#include "figures/members/FigureTextBoxes.h"
#include "figures/members/FootingSketches.h"
#include "figures/members/FootingLoadDiagrams.h"
#include "limitstate/Footing.h"
#include "printfile/FigureWriter.h"
#include "program/ProgramState.h"
#include "support/TestLastRun.h"
#include "support/FootingPoints.h"

namespace {

using Labels = std::vector<std::string>;
constexpr double kNone = Numerics::NoValue;

// The text record before the given text, or "" when there is none.
std::string TextRecord(const Records& r, const std::string& text) {
  for (size_t i = 0; i + 1 < r.size(); ++i)
    if (r[i].rfind("K ", 0) == 0 && r[i + 1] == text) return r[i];
  return "";
}

class FootingFigures : public BlockFigureFixture {
 protected:
  // A block with a footing 1 m long on a base 4 m deep, 0.3 m thick at its
  // tip and 0.5 m at its root, concrete 14.4 kN/m3 under water.
  void SetUp() override {
    BlockFigureFixture::SetUp();
    SetShape(0);
  }
  // A fresh program and case for the next row of a table, in the same
  // folder.
  void Fresh() {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    SetShape(0);
  }
  void SetShape(std::int16_t shape) {
    BlockDims d;
    d.shape = shape;
    SetBlock(d);
    Block().Set単重(単重項目::鉄筋コンクリート, 24.5);
    Block().Set単重(単重項目::海水, 10.1);
    // R.W.L above the base: the footing under water.
    Block().Set潮位(潮位項目::RWL, Block().据付高() + 1.0);
  }
  void SetReaction(std::int32_t key, double toe, double end, double width) {
    Block().Set荷重地盤反力(地盤反力項目::前端強度, key, toe);
    Block().Set荷重地盤反力(地盤反力項目::後端強度, key, end);
    Block().Set荷重地盤反力(地盤反力項目::接地長, key, width);
  }
  // One diagram in a frame 1000 by 700 at (0, 0) over the base, 100 kN/m2
  // from its top edge to its bottom edge.
  Records Diagram(const std::function<void(ReportFiles::OutputFile&, const PlanePoint&, PlaneRect&)>& draw) {
    return Draw([&](ReportFiles::OutputFile& f) {
      PlaneRect rect(0, 0, 4, 100);
      draw(f, PlanePoint{0, 0}, rect);
    });
  }
};

TEST_F(FootingFigures, ValueLabelsOfBothMethods) {
  struct Case {
    const char* name;
    std::function<void()> set;
    std::function<void(ReportFiles::OutputFile&, const PlanePoint&, PlaneRect&)> draw;
    Labels labels;
  };
  using F = ReportFiles::OutputFile&;
  const Case cases[] = {
      {"allowable reaction, rounded to the mask", [&] { SetReaction(16, 12.3456, 4.0, kNone); },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingReaction(Session::CurrentCase(), f, o, 1000, 700, r, 16); },
       {"P1= 12.346 ", "P2= 10.259 ", "P3=  4.000 "}},
      {"allowable reaction, a triangle without its acting width", [&] { SetReaction(16, 50, 0, kNone); },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingReaction(Session::CurrentCase(), f, o, 1000, 700, r, 16); },
       {"", "P1= 50.000 ", "P2=  0.000 ", "P3=  0.000 "}},
      {"allowable combined load below -100 keeps its sign", [&] { SetReaction(16, -145.68, 40, kNone); },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingCombinedLoad(Session::CurrentCase(), f, o, 1000, 700, r, 16); },
       {"P4=-150.000 ", "P5=-106.460 "}},
      {"allowable reaction of 1000 keeps its first digit", [&] { SetReaction(16, 1000, 1000, kNone); },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingReaction(Session::CurrentCase(), f, o, 1000, 700, r, 16); },
       {"P1=1000.000 ", "P2=1000.000 ", "P3=1000.000 "}},
      {"self weight", [] {},
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingSelfWeight(Session::CurrentCase(), f, o, 1000, 700, r, 16); },
       {"q1=  4.320 ", "q2=  7.200 "}},
      {"allowable uplift from its start", [&] {
         Block().Set荷重揚圧力(揚圧力項目::揚圧力強度, 35);
         Block().Set荷重揚圧力(揚圧力項目::フーチングからの距離, 0.5);
       },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingUplift(Session::CurrentCase(), f, o, 1000, 700, r, 64); },
       {"Y1=  0.000 ", "Y2= 30.000 "}},
      {"limit-state self weight", [] {
         LastResults().footing.root.x = 1;
         LastResults().footing.tip.selfWeight = -14.4;
         LastResults().footing.root.selfWeight = -20;
       },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingLoadDLimitState(LastResults(), f, o, 1000, 700, r, 16); },
       {"D1 -14.400 ", "D2 -20.000 "}},
      {"limit-state reaction, normal case", [&] { SetReaction(16, 85.123, 40, kNone); },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingReactionLimitState(Session::CurrentCase(), f, o, 1000, 700, r, 16); },
       {"Do1  85.123 ", "Do2  73.842 ", " 40.000 "}},
      {"limit-state reaction, seismic case", [&] { SetReaction(32, 85.123, 40, kNone); },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingReactionLimitState(Session::CurrentCase(), f, o, 1000, 700, r, 32); },
       {"R'1  85.123 ", "R'2  73.842 ", " 40.000 "}},
      {"limit-state reaction, wave pull-back case", [&] { SetReaction(64, 85.124, 0, 2.0); },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingReactionLimitState(Session::CurrentCase(), f, o, 1000, 700, r, 64); },
       {"2.000", " 85.124 ", " 42.562 ", "  0.000 "}},
      {"limit-state uplift, sign reversed", [&] {
         Block().Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 12.345);
         Block().Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 0);
       },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingUpliftLimitState(Session::CurrentCase(), f, o, 1000, 700, r, 16); },
       {"Pu1=-12.345 ", "Pu2= -9.259 "}},
      {"limit-state uplift of 100 or more keeps its minus sign", [&] {
         Block().Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 120);
         Block().Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 0);
       },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingUpliftLimitState(Session::CurrentCase(), f, o, 1000, 700, r, 16); },
       {"Pu1=-120.000 ", "Pu2=-90.000 "}},
      {"limit-state uplift in front of its start reads zero", [&] {
         Block().Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 40);
         Block().Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 2.0);
       },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingUpliftLimitState(Session::CurrentCase(), f, o, 1000, 700, r, 16); },
       {"Pu1=  0.000 ", "Pu2=  0.000 "}},
      {"design load, ultimate", [] {
         LastResults().footing.root.x = 1;
         LastResults().footing.tip.load.ultimate[0] = 98.7;
         LastResults().footing.root.load.ultimate[0] = 123.456;
       },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, o, 1000, 700, r, 16, 0, 0); },
       {"Pd1  98.700 ", "Pd2 123.456 "}},
      {"design load, serviceability", [] {
         LastResults().footing.root.x = 1;
         LastResults().footing.tip.load.service = -1000;
         LastResults().footing.root.load.service = 12345;
       },
       [](F f, const PlanePoint& o, PlaneRect& r) { FootingLoadDiagrams::DrawFootingDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, o, 1000, 700, r, 32, 1, 1); },
       {"Ps1-1000.000 ", "Ps212345.000 "}},
  };
  for (const Case& c : cases) {
    Fresh();
    c.set();
    EXPECT_EQ(Texts(Diagram(c.draw)), c.labels) << c.name;
  }
}

// A blank acting width leaves the triangle on the toe and its dimension
// without text; an entered one is measured under the baseline.
TEST_F(FootingFigures, AllowableReactionTriangleAndItsWidth) {
  SetReaction(16, 50, kNone, kNone);
  Records r = Diagram([](ReportFiles::OutputFile& f, const PlanePoint& o, PlaneRect& rect) {
    FootingLoadDiagrams::DrawFootingReaction(Session::CurrentCase(), f, o, 1000, 700, rect, 16);
  });
  // Triangle (0, 0), (1E-10, 0), (0, 50) at 250 units per metre and 7 per
  // kN/m2; the dimension 50 below the baseline, too short for arrowheads.
  const Records head = {"L 0000 0000 0000 0000 0 03", "L 0000 0000 0000 0350 0 03", "L 0000 0350 0000 0000 0 03",
                        "L 0000 -0020 0000 -0070 0 01", "L 0000 -0020 0000 -0070 0 01", "L 0000 -0050 0000 -0050 0 1"};
  ASSERT_GT(r.size(), head.size() + 2);
  EXPECT_EQ(Records(r.begin(), r.begin() + 6), head);
  EXPECT_EQ(r[6], "K 0000 -0050 070 070 000 1");
  EXPECT_EQ(r[7], "");

  SetReaction(16, 50, 0, 2.5);
  r = Diagram([](ReportFiles::OutputFile& f, const PlanePoint& o, PlaneRect& rect) { FootingLoadDiagrams::DrawFootingReaction(Session::CurrentCase(), f, o, 1000, 700, rect, 16); });
  // The slanted side leaves off at the letters of the label written over
  // it.
  EXPECT_EQ(r[1], "L 0625 0000 0250 0210 0 03");
  EXPECT_NE(std::find(r.begin(), r.end(), "Y 0000 -0050 0625 -0050 30 20 2"), r.end());
  EXPECT_EQ(Texts(r)[0], "2.500");
}

// The design-load arrows run from the diagram's edge to the baseline; the
// label lies along its arrow: anchor 7 (5 at the root) above a positive
// load, 1 (3 at the root) for 0 or less. With the check at h/2 a third
// arrow stands at the check section.
TEST_F(FootingFigures, DesignLoadArrowsAndAnchors) {
  struct Case {
    const char* name;
    std::int16_t ssw;
    double v[3];
    Records records;  // after the four polygon sides
  };
  // 250 units per metre, 7 per kN/m2, the baseline on the frame's top edge.
  // A label of 12 characters at size 60 is 360 long: anchor 7 puts its
  // turned corner 360 below the point, 5 also 60 to the right, 3 60 to the
  // right on the point's height.
  const Case cases[] = {
      {"positive, check at the root", 0, {10, 20, 99},
       {"Y 0000 0070 0000 0000 30 20 1", "K 0000 0360 060 060 090 1", "Pd1  10.000 ",
        "Y 0250 0140 0250 0000 30 20 1", "K 0310 0360 060 060 090 1", "Pd2  20.000 "}},
      // The polygon's last side, cut at the letters of the width's text,
      // ends in a piece of its own.
      {"zero and below, check at h/2", 1, {-10, 0, -5},
       {"L 0000 -0070 0000 0000 0 03", "Y 0000 -0070 0000 0000 30 20 1", "K 0000 0000 060 060 090 1", "Pd1 -10.000 ",
        "K 0310 0000 060 060 090 1", "Pd2   0.000 ",
        "L 0188 -0035 0188 0000 0 1", "K 0188 0000 060 060 090 1", "Pd3  -5.000 "}},
  };
  for (const Case& c : cases) {
    Fresh();
    Block().SetFcgSsw(c.ssw);
    LastResults().footing.tip.x = 0;
    LastResults().footing.root.x = 1;
    LastResults().footing.shearSection.x = 0.75;
    for (int p = 0; p < 3; ++p) FootingPointAt(LastResults().footing, p).load.ultimate[0] = c.v[p];
    const Records r = Diagram([](ReportFiles::OutputFile& f, const PlanePoint& o, PlaneRect& rect) {
      FootingLoadDiagrams::DrawFootingDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, o, 1000, 700, rect, 16, 0, 0);
    });
    ASSERT_GE(r.size(), 4u) << c.name;
    EXPECT_EQ(Records(r.begin() + 4, r.end()), c.records) << c.name;
  }
}

// The combined load: a positive value rises from the frame's bottom edge
// with the label below the point, 0 or less comes from the top edge with
// the label above it.
TEST_F(FootingFigures, CombinedLoadArrowsBySign) {
  // 4.32 at the tip and 7.2 at the root are subtracted: 0 at the tip, a
  // negative load at the root.
  SetReaction(16, 4.32, 4.32, kNone);
  const Records r = Draw([](ReportFiles::OutputFile& f) {
    PlaneRect rect(0, -50, 4, 50);  // the baseline at mid-height
    FootingLoadDiagrams::DrawFootingCombinedLoad(Session::CurrentCase(), f, PlanePoint{0, 0}, 1000, 700, rect, 16);
  });
  ASSERT_EQ(r.size(), 4u + 2 * 4);
  EXPECT_EQ(r[4], "Y 0000 0000 0000 0350 30 20 0");  // 0 at the tip: from the top edge
  EXPECT_EQ(r[5], "K 0000 0350 070 070 090 1");
  EXPECT_EQ(r[8], "Y 0250 0000 0250 0350 30 20 0");  // -2.88 at the root
  EXPECT_EQ(r[9], "K 0250 0350 070 070 090 1");

  SetReaction(16, 20, 20, kNone);
  const Records up = Draw([](ReportFiles::OutputFile& f) {
    PlaneRect rect(0, -50, 4, 50);
    FootingLoadDiagrams::DrawFootingCombinedLoad(Session::CurrentCase(), f, PlanePoint{0, 0}, 1000, 700, rect, 16);
  });
  EXPECT_EQ(up[4], "Y 0000 0700 0000 0350 30 20 0");  // 15.68 at the tip: from the bottom edge
  EXPECT_EQ(up[5], "K 0000 0735 070 070 090 1");     // "P4= 15.680 " is 385 long, below the point
}

// Both self-weight diagrams slide the caller's data window: the baseline at
// half the frame while the root's weight fits there, lower when it does not.
TEST_F(FootingFigures, SelfWeightSlidesTheCallersWindow) {
  LastResults().footing.root.x = 1;
  struct Case {
    const char* name;
    double top;
    bool limitState;
    PlaneRect slid;
  };
  const Case cases[] = {
      {"allowable, room for 7.2", 100, false, PlaneRect(0, 50, 4, -50)},
      {"allowable, 7.2 above half of 10", 10, false, PlaneRect(0, 7.2, 4, -2.8)},
      {"limit state, room for 7.2", 100, true, PlaneRect(0, 50, 4, -50)},
      {"limit state, 7.2 above half of 10", 10, true, PlaneRect(0, 7.2, 4, -2.8)},
  };
  LastResults().footing.root.selfWeight = -7.2;
  for (const Case& c : cases) {
    PlaneRect rect(0, c.top, 4, 0);
    if (c.limitState) FootingLoadDiagrams::DrawFootingLoadDLimitState(LastResults(), FigureWriter::ComputeOnly(), PlanePoint{0, 0}, 1000, 700, rect, 16);
    else FootingLoadDiagrams::DrawFootingSelfWeight(Session::CurrentCase(), FigureWriter::ComputeOnly(), PlanePoint{0, 0}, 1000, 700, rect, 16);
    EXPECT_DOUBLE_EQ(rect.left, c.slid.left) << c.name;
    EXPECT_NEAR(rect.top, c.slid.top, 1e-12) << c.name;
    EXPECT_DOUBLE_EQ(rect.right, c.slid.right) << c.name;
    EXPECT_NEAR(rect.bottom, c.slid.bottom, 1e-12) << c.name;
  }
}

// The moment and shear sketch and the footing section legend: the labels
// where the two chapters' frames put them, by shape type and shear-check
// position.
TEST_F(FootingFigures, SketchLabelsLandWhereTheChaptersPutThem) {
  struct Case {
    const char* name;
    std::int16_t shape, ssw, labelSet;
    bool limitState, legend;
    std::vector<std::pair<std::string, std::string>> texts;  // text, its record
  };
  // Moment sketch, allowable stress: (400 + 1.2 x, 1200 - 1.2 y), size 100.
  // Limit state: (400 + x, 1300 - y). Legend: (200 + x, 1100 - y), size 70.
  // A text is half its size wide per byte, a full-width letter two bytes.
  const Case cases[] = {
      {"allowable, sloped, check at h/2", 0, 1, 0, false, false,
       {{"Ｌ", "K 0950 1300 100 100 000 1"}, {"h", "K 1720 0440 100 100 000 1"},
        {"ｐ6 ", "K 1360 0794 100 100 000 1"}, {"ｐ4 ", "K 0200 0760 100 100 000 1"},
        {" ｐ5", "K 1600 0760 100 100 000 1"}, {"Ｌ'", "K 0805 1080 100 100 000 1"},
        {"h/2", "K 1405 1080 100 100 000 1"}}},
      {"allowable, level, check at h/2", 1, 1, 0, false, false, {{"h", "K 1720 0470 100 100 000 1"}}},
      {"limit state, level, check at the root", 1, 0, 1, true, false,
       {{"Ｌ", "K 0850 1400 100 100 000 1"}, {"ｐ1 ", "K 0200 0950 100 100 000 1"},
        {" ｐ2", "K 1400 0950 100 100 000 1"}, {"h", ""}, {"ｐ3 ", ""}}},
      {"limit state, any other label set", 0, 1, -1, true, false,
       {{"ｐ3 ", "K 1200 0990 100 100 000 1"}, {"h", "K 1500 0675 100 100 000 1"}}},
      {"legend, sloped footing", 0, 0, 0, false, true,
       {{"ｄ ", "K 0460 0860 070 070 000 1"}, {"ｄ'", "K 0460 1010 070 070 000 1"},
        {"ｈ", "K 0360 0885 070 070 000 1"}}},
      {"legend, level footing", 1, 0, 0, false, true,
       {{"ｄ ", "K 0460 0910 070 070 000 1"}, {"ｄ'", "K 0460 1010 070 070 000 1"},
        {"ｈ", "K 0360 0935 070 070 000 1"}}},
  };
  for (const Case& c : cases) {
    SetShape(c.shape);
    Block().SetFcgSsw(c.ssw);
    const Records r = Draw([&](ReportFiles::OutputFile& f) {
      const PlaneRect rect(0, 1000, 1000, 0);
      if (c.legend) FootingSketches::DrawFootingSectionLegend(Session::CurrentCase(), f, PlanePoint{200, 100}, 1000, 1000, rect);
      else if (c.limitState) FootingSketches::DrawFootingMomentShear(Session::CurrentCase(), f, PlanePoint{400, 300}, 1000, 1000, rect, c.labelSet);
      else FootingSketches::DrawFootingMomentShear(Session::CurrentCase(), f, PlanePoint{400, 0}, 1200, 1200, rect, c.labelSet);
    });
    for (const auto& [text, record] : c.texts) EXPECT_EQ(TextRecord(r, text), record) << c.name << " " << text;
  }
}

// The shear section's label (ｐ6, ｐ3) stands among the load's arrows
// beside its own: 70 below their heads (the heads at y 480, figure 624 and
// 820), so that the arrows through it leave off at its letters and keep
// their heads on pieces longer than an arrowhead (60), and no line runs
// through a letter of the sketch.
TEST_F(FootingFigures, TheShearSectionsLabelLeavesTheLoadArrowsTheirHeads) {
  struct Case {
    const char* name;
    bool limitState;
    const char* label;
    const char* cutArrow;  // the head piece of the load arrow through it
  };
  const Case cases[] = {
      {"allowable stress, ｐ6", false, "ｐ6 ", "Y 1420 0694 1420 0624 30 20 1"},
      {"limit state, ｐ3", true, "ｐ3 ", "Y 1250 0890 1250 0820 30 20 1"},
  };
  for (const Case& c : cases) {
    SetShape(0);
    Block().SetFcgSsw(1);
    const Records r = Draw([&](ReportFiles::OutputFile& f) {
      const PlaneRect rect(0, 1000, 1000, 0);
      if (c.limitState) FootingSketches::DrawFootingMomentShear(Session::CurrentCase(), f, PlanePoint{400, 300}, 1000, 1000, rect, 1);
      else FootingSketches::DrawFootingMomentShear(Session::CurrentCase(), f, PlanePoint{400, 0}, 1200, 1200, rect, 0);
    });
    EXPECT_NE(std::find(r.begin(), r.end(), c.cutArrow), r.end()) << c.name;
    EXPECT_EQ(FigureTextBoxes::LinesThroughLetters(r), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(FigureTextBoxes::CrowdedTexts(r), std::vector<std::string>{}) << c.name;
  }
}

// With the check at the root the sketch holds the outline, the load, ten
// arrows and the span; the check at h/2 adds two dimensions on one line,
// the thickness and an eleventh arrow.
TEST_F(FootingFigures, MomentSketchElementsByShearPosition) {
  for (const std::int16_t ssw : {0, 1, 2}) {
    Block().SetFcgSsw(ssw);
    const Records r = Draw([](ReportFiles::OutputFile& f) {
      FootingSketches::DrawFootingMomentShear(Session::CurrentCase(), f, PlanePoint{400, 0}, 1200, 1200, PlaneRect(0, 1000, 1000, 0), 0);
    });
    const bool half = ssw == 1;
    EXPECT_EQ(LinesOf(r, " 0 05").size(), 4u) << ssw;
    EXPECT_EQ(OfKind(r, 'Y').size(), half ? 15u : 11u) << ssw;  // arrows and dimension lines
    // The labels and, without text, the dimensions (three more and the
    // thickness with the check at h/2).
    EXPECT_EQ(Texts(r).size(), half ? 11u : 4u) << ssw;
    if (half) {
      // Ｌ' and h/2 share the line 120 below (0, 200), figure y 960.
      EXPECT_NE(std::find(r.begin(), r.end(), "Y 0400 1080 1360 1080 30 20 2"), r.end());
      EXPECT_NE(std::find(r.begin(), r.end(), "Y 1360 1080 1600 1080 30 20 2"), r.end());
    }
  }
}

}  // namespace
