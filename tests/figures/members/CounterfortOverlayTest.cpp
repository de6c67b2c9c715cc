// The counterfort part of the cross-section: the check-section ranges with
// their marks, the choice of the overlay by the flag word, and the three
// overlays' bar layers, labels and dimensions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "design/Session.h"
#include "figures/block/BlockFigureFixture.h"
#include "figures/block/BlockViews.h"
#include "figures/CounterfortOverlays.h"
#include "figures/members/FigureTextBoxes.h"
#include "limitstate/Counterfort.h"
#include "printfile/FigureWriter.h"
#include "program/ProgramState.h"
#include "support/TestLastRun.h"

namespace {

using Labels = std::vector<std::string>;
using Overlay = void (*)(const DesignCase&, const LimitStateResults*, FigureWriter&);
constexpr double kNone = Numerics::NoValue;

bool Has(const Records& r, const std::string& record) { return std::find(r.begin(), r.end(), record) != r.end(); }

class CounterfortOverlay : public BlockFigureFixture {
 protected:
  // The block of the fixture (base 4 m deep, 3 m high, front face at 1 m,
  // wall 0.4 m) under the limit-state method, covers 8, 12 and 16 cm.
  void SetUp() override {
    BlockFigureFixture::SetUp();
    SetCounterfort(0.5);
  }
  // A fresh program and case for the next row of a table, in the same
  // folder.
  void Fresh() {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    SetCounterfort(0.5);
  }
  // cfTop 2.6 gives a vertical back edge; 1.1 a slope of 3 in 4.
  void SetCounterfort(double cfTop, std::int16_t shape = 0) {
    BlockDims d;
    d.shape = shape;
    d.cfTop = cfTop;
    SetBlock(d);
    DesignCase& b = Block();
    b.Set設計手法(1);
    b.Setかぶり(かぶり項目::扶壁有効かぶり1段目, 8);
    b.Setかぶり(かぶり項目::扶壁有効かぶり2段目, 12);
    b.Setかぶり(かぶり項目::扶壁有効かぶり3段目, 16);
  }
  static void SetSection(int k, double a, double f, double d, double h) {
    LastResults().counterforts.sections[k].bending[0].squareSection.length = a;
    LastResults().counterforts.sections[k].bending[0].squareSection.depth = f;
    LastResults().counterforts.sections[k].bending[0].d = d;
    LastResults().counterforts.sections[k].bending[0].h = h;
  }
  // The overlay drawn with a graph framed as the section view frames it:
  // 100 units per metre, data (0, 3) at figure (0, 0).
  Records Draw(Overlay overlay) {
    return BlockFigureFixture::Draw([&](ReportFiles::OutputFile& f) {
      FigureWriter g;
      g.SetOutput(f);
      g.SetFrame(PlanePoint{0, 0}, 400, 300);
      g.SetDataRect(0, 3, 4, 0);
      g.ScaleAdjust(1);
      overlay(Session::CurrentCase(), &LastResults(), g);
    });
  }
  // The section view of the counterfort chapter at 1000 units per metre,
  // the toe at figure x 0 and the underside at figure y 3000.
  Records Section(std::int32_t flags) {
    return BlockFigureFixture::Draw([&](ReportFiles::OutputFile& f) {
      BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{0, 0}, 4000, 3000, PlaneRect(0, 3, 4, 0), 2, flags, nullptr,
                                  &LastResults());
    });
  }
};

TEST_F(CounterfortOverlay, LabelsOfTheThreeOverlays) {
  struct Case {
    const char* name;
    Overlay overlay;
    std::int16_t option;
    double checks[2];
    Labels labels;
  };
  const Case cases[] = {
      {"check sections", CounterfortOverlays::DrawCounterfortSection, 1, {kNone, kNone}, {"α", " (a1=45.0)", "d1=  32.5"}},
      {"check sections, three of them", CounterfortOverlays::DrawCounterfortSection, 1, {1.0, 1.8},
       {"α", " (a1=45.0)", "d1=  32.5", "α", " (a2=12345.6)", "d2=   0.0", "α", " (a3=0.1)", "d3=-100.0"}},
      {"section heights", CounterfortOverlays::DrawCounterfortHeights, 0, {1.0, kNone}, {" (h1=300.0)", " (h2=12345.6)"}},
      {"effective depths, standard layout", CounterfortOverlays::DrawCounterfortDepths, 0, {kNone, kNone},
       {"α", " (152.0)", "d1=  85.0", "d=  60.0"}},
      {"effective depths, other layout", CounterfortOverlays::DrawCounterfortDepths, 2, {kNone, kNone}, {"α", " (152.0)", "d1=  85.0"}},
  };
  for (const Case& c : cases) {
    Fresh();
    Session::CurrentCase().Installation().counterfortOption = c.option;
    Block().Set検討扶壁(0, c.checks[0]);
    Block().Set検討扶壁(1, c.checks[1]);
    SetSection(0, 45, 85, 32.5, 300);
    SetSection(1, 12345.6, 0, 0, 12345.6);
    SetSection(2, 0.1, 0, -100, 0);
    if (c.overlay == CounterfortOverlays::DrawCounterfortDepths) SetSection(0, 152, 85, 60, 300);
    EXPECT_EQ(Texts(Draw(c.overlay)), c.labels) << c.name;
  }
}

// A vertical back edge: the first layer's corner lies on the land-side
// face at the top of the counterfort's back height, to the figure unit.
// Without a third check section the inner layers end just above the slab.
// The third layer's hook starts 10 first-layer offsets in from the
// land-side face in the heights overlay, 5 in the other two.
TEST_F(CounterfortOverlay, BarLayersOnAVerticalBackEdge) {
  SetCounterfort(2.6);
  Session::CurrentCase().CounterfortBarCount[2][0] = 1;
  struct Case {
    const char* name;
    Overlay overlay;
    std::string hook;
  };
  const Case cases[] = {{"check sections", CounterfortOverlays::DrawCounterfortSection, "L 0360 0292 0376 0292 0 02"},
                        {"section heights", CounterfortOverlays::DrawCounterfortHeights, "L 0320 0292 0376 0292 0 02"},
                        {"effective depths", CounterfortOverlays::DrawCounterfortDepths, "L 0360 0292 0376 0292 0 02"}};
  for (const Case& c : cases) {
    const Records bars = LinesOf(Draw(c.overlay), " 0 02");
    // Every overlay draws every bar whole: the heights' level text, which
    // would stand over the layer's hook under its line, stands clear of
    // it.
    const Records expected = {"L 0108 0040 0108 0008 0 02", "L 0108 0008 0392 0008 0 02",
                              "L 0392 0008 0392 0200 0 02", "L 0392 0200 0392 0292 0 02",
                              "L 0392 0292 0360 0292 0 02", c.hook,
                              "L 0376 0292 0376 0200 0 02", "L 0376 0200 0376 0226 0 02"};
    EXPECT_EQ(bars, expected) << c.name;
  }
}

// The layers 2 and 3 are drawn when any of the first three check sections
// has such bars: the allowable-stress input under that method, the
// engine's choice under the limit-state method.
TEST_F(CounterfortOverlay, BarLayersByTheirFlags) {
  struct Case {
    const char* name;
    std::int16_t method;
    int second, third;  // section with bars in that layer, -1 none
    size_t bars, centroid;
  };
  const Case cases[] = {
      {"allowable, one layer", 0, -1, -1, 5, 0},     {"allowable, second layer", 0, 2, -1, 8, 1},
      {"allowable, third layer", 0, -1, 0, 8, 0},    {"allowable, all three", 0, 1, 1, 11, 1},
      {"limit state, second layer", 1, 1, -1, 8, 1}, {"limit state, a fourth section does not count", 1, 3, 3, 5, 0},
      {"limit state, all three", 1, 0, 2, 11, 1},
  };
  for (const Case& c : cases) {
    Fresh();
    SetCounterfort(1.1);
    Block().Set設計手法(c.method);
    for (std::int16_t k = 0; k < 3; ++k) {
      // Bars of the other method must not count.
      Block().Set扶壁鉄筋本数(k, 1, c.method == 1 ? 4 : (k == c.second ? 2 : 0));
      Block().Set扶壁鉄筋本数(k, 2, c.method == 1 ? 4 : (k == c.third ? 2 : 0));
    }
    for (int k = 0; k < 9; ++k) {
      Session::CurrentCase().CounterfortBarCount[1][k] = c.method == 0 ? 4 : (k == c.second ? 2 : 0);
      Session::CurrentCase().CounterfortBarCount[2][k] = c.method == 0 ? 4 : (k == c.third ? 2 : 0);
    }
    for (const Overlay overlay : {CounterfortOverlays::DrawCounterfortSection, CounterfortOverlays::DrawCounterfortHeights, CounterfortOverlays::DrawCounterfortDepths}) {
      const Records r = Draw(overlay);
      // A layer shows as its leg up the back edge, each layer a step in
      // from the last; the overlay's labels may cut a bar or take a short
      // hook under their letters, so the legs are counted, not the records.
      const Records bars = LinesOf(r, " 0 02");
      std::set<long> legs;
      for (const std::string& bar : bars) {
        const std::vector<long> v = Fields(bar);
        if (v.size() >= 4 && v[0] == v[2] && v[0] > 300 && std::labs(v[3] - v[1]) >= 20) legs.insert(v[0]);
      }
      EXPECT_EQ(legs.size(), (c.bars - 2) / 3) << c.name << ::testing::PrintToString(bars);
      EXPECT_EQ(LinesOf(r, " 3 02").size(), c.centroid) << c.name;
    }
  }
}

// Horizontal sections on a vertical back edge: each height line is written
// there and back; the effective height stands 120 units off with the depth
// d 30 units off in the standard layout, 30 units off alone otherwise.
TEST_F(CounterfortOverlay, HeightLinesAndDepthDimensions) {
  SetCounterfort(2.6);
  SetSection(0, 300, 85, 60, 300);
  const Records heights = Draw(CounterfortOverlays::DrawCounterfortHeights);
  EXPECT_TRUE(Has(heights, "L 0100 0250 0400 0250 0 01"));
  EXPECT_TRUE(Has(heights, "L 0400 0250 0100 0250 0 01"));

  struct Case {
    std::int16_t option;
    Records dimensions;  // extension lines and dimension lines
  };
  const Case cases[] = {
      // The depth's short extension lines (30 units) go under the letters
      // of the depth's text written over them.
      {0,
       {"L 0100 0230 0100 0110 0 01", "L 0185 0230 0185 0110 0 01", "Y 0100 0130 0185 0130 30 20 2",
        "Y 0185 0220 0125 0220 30 20 3"}},
      {1, {"Y 0100 0220 0185 0220 30 20 2"}},
  };
  for (const Case& c : cases) {
    Session::CurrentCase().Installation().counterfortOption = c.option;
    const Records r = Draw(CounterfortOverlays::DrawCounterfortDepths);
    for (const std::string& record : c.dimensions) EXPECT_TRUE(Has(r, record)) << c.option << " " << record;
    // The other layout has neither the 120 line nor the depth d.
    EXPECT_EQ(Has(r, "Y 0100 0130 0185 0130 30 20 2"), c.option == 0);
    EXPECT_EQ(Has(r, "Y 0185 0220 0125 0220 30 20 3"), c.option == 0);
  }
}

// The heights overlay on the sloped back edge (1.1 m top): each section's
// height text stands under its line, on it or a line lower where a bar's
// hook would run through its letters, with a writer that keeps lines out
// of its own texts or not.
TEST_F(CounterfortOverlay, HeightTextsKeepTheBarsOutOfTheirLetters) {
  for (const bool keep : {false, true}) {
    Fresh();
    SetCounterfort(1.1);
    Block().Set検討扶壁(0, 1.0);
    SetSection(0, 326, 262, 254.5, 281.5);
    SetSection(1, 300, 240, 230, 250);
    for (int k = 0; k < 9; ++k) {
      Session::CurrentCase().CounterfortBarCount[1][k] = 4;
      Session::CurrentCase().CounterfortBarCount[2][k] = 4;
    }
    const Records r = BlockFigureFixture::Draw([&](ReportFiles::OutputFile& f) {
      FigureWriter g;
      g.SetOutput(f);
      g.SetFrame(PlanePoint{0, 0}, 400, 300);
      g.SetDataRect(0, 3, 4, 0);
      g.ScaleAdjust(1);
      g.KeepLinesOutOfLetters(keep);
      CounterfortOverlays::DrawCounterfortHeights(Session::CurrentCase(), &LastResults(), g);
      EXPECT_EQ(g.KeepsLinesOutOfLetters(), keep);
    });
    EXPECT_EQ(Texts(r), (Labels{" (h1=281.5)", " (h2=250.0)"})) << keep;
    EXPECT_EQ(FigureTextBoxes::LinesThroughLetters(r), Records{}) << keep;
  }
}

// The overlays draw with the section view's object and leave it as they
// found it.
TEST_F(CounterfortOverlay, LeaveTheGraphAsTheyFoundIt) {
  SetCounterfort(1.1);
  Block().Set検討扶壁(1, 1.8);
  SetSection(0, 326, 262, 254.5, 281.5);
  for (const Overlay overlay : {CounterfortOverlays::DrawCounterfortSection, CounterfortOverlays::DrawCounterfortHeights, CounterfortOverlays::DrawCounterfortDepths}) {
    BlockFigureFixture::Draw([&](ReportFiles::OutputFile& f) {
      FigureWriter g;
      g.SetOutput(f);
      g.SetFrame(PlanePoint{600, 700}, 1500, 1500);
      g.SetDataRect(0, 3, 4, 0);
      g.ScaleAdjust(1);
      const FigureWriter before = g;
      overlay(Session::CurrentCase(), &LastResults(), g);
      EXPECT_EQ(&g.Output(), &before.Output());
      EXPECT_EQ(g.ScaleX, before.ScaleX);
      EXPECT_EQ(g.ScaleY, before.ScaleY);
      for (const auto& [now, was] : {std::pair{g.GraphRect, before.GraphRect}, std::pair{g.DataRect, before.DataRect}}) {
        EXPECT_EQ(now.left, was.left);
        EXPECT_EQ(now.top, was.top);
        EXPECT_EQ(now.right, was.right);
        EXPECT_EQ(now.bottom, was.bottom);
      }
    });
  }
}

// The check-section ranges in one column 100 units left of the toe, from
// the top of the slab to the top divided at the check levels, each marked
// 80 units left of the front face at its mid-height.
TEST_F(CounterfortOverlay, SectionRangesAndMarks) {
  struct Case {
    const char* name;
    std::int16_t shape;
    double checks[2];
    Labels labels;   // the slab, then range and mark by range
    Records marks;   // the text records of the marks
    Records column;  // the dimension lines of the slab and the ranges
  };
  const Case cases[] = {
      {"one section", 0, {kNone, kNone}, {"0.500", "2.500", "(Ａ)"}, {"K 0780 1285 070 070 000 1"},
       {"Y -0100 2500 -0100 3000 30 20 2", "Y -0100 0000 -0100 2500 30 20 2"}},
      {"two sections", 0, {1.0, kNone}, {"0.500", "1.000", "(Ａ)", "1.500", "(Ｂ)"},
       {"K 0780 2035 070 070 000 1", "K 0780 0785 070 070 000 1"},
       {"Y -0100 1500 -0100 2500 30 20 2", "Y -0100 0000 -0100 1500 30 20 2"}},
      {"three sections", 0, {1.0, 1.8}, {"0.500", "1.000", "(Ａ)", "0.800", "(Ｂ)", "0.700", "(Ｃ)"},
       {"K 0780 2035 070 070 000 1", "K 0780 1135 070 070 000 1", "K 0780 0385 070 070 000 1"},
       {"Y -0100 1500 -0100 2500 30 20 2", "Y -0100 0700 -0100 1500 30 20 2", "Y -0100 0000 -0100 0700 30 20 2"}},
      // The blank range has no height: its mark, centred on the level
      // line at 2500 that runs through its letters, stands on it instead.
      {"three sections, the first level blank", 0, {kNone, 1.8},
       {"0.500", "0.000", "(Ａ)", "1.800", "(Ｂ)", "0.700", "(Ｃ)"},
       {"K 0780 2465 070 070 000 1", "K 0780 1635 070 070 000 1", "K 0780 0385 070 070 000 1"},
       {"Y -0100 0700 -0100 2500 30 20 2", "Y -0100 0000 -0100 0700 30 20 2"}},
      // Without a footing the column of dimensions stands where the mark
      // would, 80 left of the front face, at every height: the mark goes
      // 80 right of the face, into the wall.
      {"no footing: the marks right of the face", 3, {kNone, kNone}, {"0.500", "2.500", "(Ａ)"},
       {"K 0080 1285 070 070 000 1"}, {"Y -0100 0000 -0100 2500 30 20 2"}},
  };
  for (const Case& c : cases) {
    SetCounterfort(1.1, c.shape);
    Block().Set検討扶壁(0, c.checks[0]);
    Block().Set検討扶壁(1, c.checks[1]);
    const Records r = Section(0x4001);
    const Labels texts = Texts(r);
    // After the main dimensions, before the heights overlay.
    const auto first = std::find(texts.begin(), texts.end(), "(Ａ)") - 2;
    ASSERT_GE(first - texts.begin(), 0) << c.name;
    EXPECT_EQ(Labels(first, first + static_cast<long>(c.labels.size())), c.labels) << c.name;
    for (const std::string& mark : c.marks) EXPECT_TRUE(Has(r, mark)) << c.name << " " << mark;
    for (const std::string& line : c.column) EXPECT_TRUE(Has(r, line)) << c.name << " " << line;
  }
}

// One overlay, chosen by the bit order 0x2000, 0x4000, then bit 15 or
// above; the ranges and marks are drawn once.
TEST_F(CounterfortOverlay, OverlayByFlagWord) {
  SetSection(0, 45, 85, 32.5, 300);
  struct Case {
    std::int32_t flags;
    const char* label;  // the overlay's length or height label
  };
  const Case cases[] = {{0x2001, " (a1=45.0)"}, {0x4001, " (h1=300.0)"}, {0x8001, " (45.0)"},
                        {-32767, " (45.0)"},    {0x6001, " (a1=45.0)"},  {0xC001, " (h1=300.0)"},
                        {0xA001, " (a1=45.0)"}, {0x10001, " (45.0)"},    {0x0001, nullptr}};
  for (const Case& c : cases) {
    const Labels texts = Texts(Section(c.flags));
    const auto count = [&](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
    EXPECT_EQ(count("(Ａ)"), c.label ? 1 : 0) << c.flags;
    const long overlays = count(" (a1=45.0)") + count(" (h1=300.0)") + count(" (45.0)");
    EXPECT_EQ(overlays, c.label ? 1 : 0) << c.flags;
    if (c.label) {
      EXPECT_EQ(count(c.label), 1) << c.flags;
    }
  }
  // The section of the inclined front wall has no counterfort part.
  SetCounterfort(1.1, 2);
  const Labels inclined = Texts(Section(0x2001));
  EXPECT_EQ(std::count(inclined.begin(), inclined.end(), "(Ａ)"), 0);
  EXPECT_EQ(std::count(inclined.begin(), inclined.end(), " (a1=45.0)"), 0);
}

// The length of each section square to the back edge, in brackets at
// the section's level, and the effective depths d1, d2, d3 on their
// dimension lines keep apart (each depth was once drawn before the
// brackets of the sections above it, which took no notice of it): no label of the overlay prints over another,
// wherever the check sections stand, in both layouts, on a block of a real
// quay's size (8 m deep, 7 m high) drawn as the chapter draws it.
TEST_F(CounterfortOverlay, DepthsKeepApartFromTheBracketedLengths) {
  int figures = 0;
  for (const std::int32_t flags : {0x2001, 0x8001})
    for (const std::int16_t option : {0, 1, 2})
      for (const double b : {0.5, 1.0, 1.5, 2.0, 2.5})
        for (const double c : {0.3, 0.6, 1.0, 1.5}) {
          BlockDims d;
          d.B = 8.0;
          d.H = 7.0;
          d.Tt = 0.8;
          d.L = 5.0;
          d.Tz = 0.6;
          d.footing = 1.5;
          d.Lz = 1.0;
          d.Tf = 0.5;
          d.Sh = 0.3;
          d.cfTop = 2.0;
          d.cfBack = 1.0;
          d.Bb = 4.0;
          d.Ba = 1.0;
          SetBlock(d);
          DesignCase& block = Block();
          block.Set設計手法(1);
          block.Installation().counterfortOption = option;
          block.Set検討扶壁(0, b);
          block.Set検討扶壁(1, b + c);
          // Each section's length as the engine works it out, from the
          // corner (the sea face, or the middle of the front wall) to the
          // back edge at its level, in cm; its depths a little less than
          // the length square to the back edge.
          const double theta = block.寸法(寸法項目::扶壁背面傾斜);
          const double xF = block.寸法(寸法項目::フーチング長), xW = xF + block.寸法(寸法項目::前壁厚);
          const double x = flags == 0x2001 ? (xF + xW) / 2 : xF;
          const double levels[3] = {0, b, b + c};
          for (int k = 0; k < 3; ++k) {
            const double y = block.寸法(寸法項目::底版厚) + levels[k];
            const double a = 100 * (xW + block.寸法(寸法項目::扶壁頂長さ) + (d.H - y) * std::tan(theta) - x);
            const double square = a * std::cos(theta);
            SetSection(k, std::round(a * 10) / 10, std::round(square * 10 - 80) / 10, std::round(square * 10 - 150) / 10,
                       std::round(square * 10) / 10);
          }
          const Records r = BlockFigureFixture::Draw([&](ReportFiles::OutputFile& f) {
            BlockViews::DrawSectionView(block, f, PlanePoint{600, 700}, 1500, 1500, PlaneRect(0, d.H, d.B, 0), 1, flags,
                                        nullptr, &LastResults());
          });
          ++figures;
          // The brackets and the sections' depths d1, d2, d3 (the depth d
          // the standard layout adds is left to the dimension texts' own
          // places).
          Records labels;
          for (std::size_t i = 0; i + 1 < r.size(); ++i) {
            const std::string& t = r[i + 1];
            const bool depth = t.size() > 2 && t[0] == 'd' && t[1] >= '1' && t[1] <= '3' && t[2] == '=';
            if (r[i].rfind("K ", 0) == 0 && (t.rfind(" (", 0) == 0 || depth)) {
              labels.push_back(r[i]);
              labels.push_back(t);
            }
          }
          const Records crowded = FigureTextBoxes::CrowdedTexts(labels);
          std::string all;
          for (const std::string& p : crowded) all += "\n  " + p;
          EXPECT_TRUE(crowded.empty()) << "flags " << flags << ", option " << option << ", sections at " << b << " and "
                                       << b + c << ":" << all;
        }
  EXPECT_EQ(figures, 120);
}

}  // namespace
