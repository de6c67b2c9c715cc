// Every footing and counterfort figure over a sweep of shapes, switches,
// loads and counterfort geometries: each writes only finite records (a
// figure writer throws on anything else) and, with the compute-only file
// number, nothing at all. The fixed sketches are the same for every case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/CalcError.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "figures/block/BlockFigureFixture.h"
#include "figures/block/BlockViews.h"
#include "figures/members/FootingSketches.h"
#include "figures/members/FootingLoadDiagrams.h"
#include "figures/members/CounterfortSketches.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "printfile/FigureWriter.h"
#include "printfile/ReportFiles.h"
#include "program/ProgramState.h"
#include "support/TestLastRun.h"
#include "support/FootingPoints.h"

namespace {

// The no-value marker goes in among the swept loads, widths and levels; as the heel value of a
// ground reaction it marks a triangular distribution.
constexpr double kNone = Numerics::NoValue;

// A small deterministic generator: the same sweep on every run.
class Picks {
 public:
  // The seed fixes the whole sequence, so a failing case comes back on the next run.
  explicit Picks(unsigned seed) : state_(seed) {}
  unsigned Next(unsigned n) {
    // Unsigned arithmetic wraps on overflow by definition, which this step relies on; a signed
    // state would make the overflow undefined.
    state_ = state_ * 1103515245u + 12345u;
    // The upper bits are used because the low bits of such a generator repeat after very few
    // steps. Seed 7 gives the state 3429651764, whose upper half 52332 selects index 0 of three
    // values. n must not be 0.
    return (state_ >> 16) % n;
  }
  // N is deduced from the array, so the index stays in range when values are added to a list or
  // taken out.
  template <typename T, size_t N>
  T From(const T (&values)[N]) {
    return values[Next(N)];
  }

 private:
  unsigned state_;
};

// SetCase fills the design case and the last results from one stream of picks; DrawAll and
// DrawSketches then read that shared state, so they belong after it.
class MemberFiguresSweep : public BlockFigureFixture {
 protected:
  // Takes 62 picks whatever their values, so case i starts after 62 * i picks. A pick added,
  // removed or moved here changes that case and the ones after it. No statement takes more than
  // one pick, which keeps the sequence independent of the order in which arguments are evaluated.
  void SetCase(Picks& p) {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    BlockDims d;
    // Shape 3 is above 1, so DrawAll gives it the section views alone, without the footing
    // diagrams.
    const std::int16_t shapes[] = {0, 1, 3};
    d.shape = p.From(shapes);
    d.nfhk = static_cast<std::int16_t>(p.Next(2));
    const double tops[] = {0.2, 0.5, 1.1, 2.6, 3.5};  // 2.6 vertical, 3.5 leaning outwards
    const double backs[] = {0.0, 0.5, 2.5, 3.0};      // 2.5 and 3.0: no slope left above
    d.cfTop = p.From(tops);
    d.cfBack = p.From(backs);
    SetBlock(d);
    DesignCase& b = Block();
    const double loads[] = {kNone, 0.0, -25.0, 12.3456, 150.0, 1234.5};
    const double widths[] = {kNone, 0.0, 1.5, 3.9, 6.0};
    const std::int32_t keys[] = {16, 32, 64};
    // Toe, heel and width are picked independently, 6 * 6 * 5 = 180 combinations for each key,
    // including the marker in two or all three of them.
    for (const std::int32_t key : keys) {
      b.Set荷重地盤反力(地盤反力項目::前端強度, key, p.From(loads));
      b.Set荷重地盤反力(地盤反力項目::後端強度, key, p.From(loads));
      b.Set荷重地盤反力(地盤反力項目::接地長, key, p.From(widths));
    }
    const double starts[] = {0.0, 0.5, 1.0, 3.0};
    // The uplift of the two design methods is kept apart in the design case, so each gets its own
    // intensity, start and switch.
    b.Set荷重揚圧力(揚圧力項目::揚圧力強度, p.From(loads));
    b.Set荷重揚圧力(揚圧力項目::フーチングからの距離, p.From(starts));
    b.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, p.From(loads));
    b.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, p.From(starts));
    b.Set揚圧力考慮(p.Next(2) == 1);
    b.Set限界状態揚圧力考慮(p.Next(2) == 1);
    b.Set検討パターン(static_cast<std::int16_t>(p.Next(3)));
    b.SetFcgSsw(static_cast<std::int16_t>(p.Next(3)));
    b.Set設計手法(static_cast<std::int16_t>(p.Next(2)));
    b.Set設計基準仕様(static_cast<std::int16_t>(p.Next(2)));
    Session::CurrentCase().Installation().counterfortOption = static_cast<std::int16_t>(p.Next(3));
    const double levels[] = {kNone, 0.3, 1.2, 2.4, 5.0};
    b.Set検討扶壁(0, p.From(levels));
    b.Set検討扶壁(1, p.From(levels));
    for (std::int16_t k = 0; k < 3; ++k) {
      for (std::int16_t layer = 1; layer < 3; ++layer) {
        b.Set扶壁鉄筋本数(k, layer, static_cast<std::int16_t>(p.Next(3)));
        // The index order is reversed against the setter above: layer first here, section first
        // there. Both fill layers 1 and 2 only.
        Session::CurrentCase().CounterfortBarCount[layer][k] = static_cast<std::int16_t>(p.Next(3));
      }
      const double cm[] = {0.0, -20.0, 45.0, 326.0, 12345.6};
      LastResults().counterforts.sections[k].bending[0].h = p.From(cm);
      LastResults().counterforts.sections[k].bending[0].d = p.From(cm);
      LastResults().counterforts.sections[k].bending[0].squareSection.length = p.From(cm);
      LastResults().counterforts.sections[k].bending[0].squareSection.depth = p.From(cm);
    }
    const double positions[] = {0.0, 0.75, 1.0};
    for (int j = 0; j < 3; ++j) {
      // The first two points stay at x 0 and 1 while the third moves: at 0.0 it falls on the
      // first, at 0.75 between them, at 1.0 on the second.
      FootingPointAt(LastResults().footing, j).x = j == 2 ? p.From(positions) : j;
      for (int c = 0; c < 2; ++c) FootingPointAt(LastResults().footing, j).load.ultimate[c] = p.From(loads);
      FootingPointAt(LastResults().footing, j).load.service = p.From(loads);
    }
    LastResults().footing.tip.selfWeight = -p.From(loads);
    LastResults().footing.root.selfWeight = -p.From(loads);
  }

  // Every figure of the two chapters into file f.
  void DrawAll(ReportFiles::OutputFile& f) {
    DesignCase& b = Block();
    const double H = b.寸法(寸法項目::全高さ), L = b.寸法(寸法項目::全奥行);
    // -32767 is 0x8001 read as a signed 16-bit number; widened to 32 bits it has the upper sixteen
    // bits set as well.
    const std::int32_t flags[] = {0x2001, 0x4001, -32767};
    for (const std::int32_t flag : flags)
      BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{600, 700}, 1500, 1500, PlaneRect(0, H, L, 0), 1, flag, nullptr,
                                  &LastResults());
    if (b.形状種類() > 1) return;
    const double m = b.荷重地盤max();
    const std::int32_t keys[] = {16, 32, 64};
    for (const std::int32_t key : keys) {
      const PlanePoint o{200, 2200};
      PlaneRect rect(0, 0, L, m);
      FootingLoadDiagrams::DrawFootingReaction(Session::CurrentCase(), f, o, 1000, 700, rect, key);
      FootingLoadDiagrams::DrawFootingUplift(Session::CurrentCase(), f, o, 1000, 700, rect, key);
      // The range is shifted by 20, not stretched: with m = 150 it runs from -20 to 130, the same
      // span of 150 as the other diagrams, with room beyond the zero line.
      FootingLoadDiagrams::DrawFootingCombinedLoad(Session::CurrentCase(), f, o, 1000, 700, PlaneRect(0, -20, L, m - 20), key);
      FootingLoadDiagrams::DrawFootingReactionLimitState(Session::CurrentCase(), f, o, 1000, 700, rect, key);
      FootingLoadDiagrams::DrawFootingUpliftLimitState(Session::CurrentCase(), f, o, 1000, 700, rect, key);
      // All four pairs of c and s are drawn for each key, so the case index also meets keys it is
      // not paired with on the chapter pages, such as 64 with c = 0.
      for (std::int16_t c = 0; c < 2; ++c)
        for (std::int16_t s = 0; s < 2; ++s) FootingLoadDiagrams::DrawFootingDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, o, 1000, 700, rect, key, c, s);
      PlaneRect slid(0, m, L, 0);
      FootingLoadDiagrams::DrawFootingSelfWeight(Session::CurrentCase(), f, o, 1000, 700, slid, key);
      // Built anew so that the second diagram starts from the full rectangle, whatever the first
      // call did to it.
      slid = PlaneRect(0, m, L, 0);
      FootingLoadDiagrams::DrawFootingLoadDLimitState(LastResults(), f, o, 1000, 700, slid, key);
    }
  }

  // The sketches, whose records no design value changes but the flange
  // widths' two labels.
  void DrawSketches(ReportFiles::OutputFile& f) {
    const PlaneRect square(0, 1000, 1000, 0);
    FootingSketches::DrawFootingMomentShear(Session::CurrentCase(), f, PlanePoint{400, 0}, 1200, 1200, square, 0);
    FootingSketches::DrawFootingSectionLegend(Session::CurrentCase(), f, PlanePoint{200, 100}, 1000, 1000, square);
    CounterfortSketches::DrawCounterfortSectionLegend(f, PlanePoint{300, 300}, 1200, 1200, square);
  }
};

TEST_F(MemberFiguresSweep, FiniteRecordsAndNothingWhenComputeOnly) {
  Picks p(2024);
  for (int i = 0; i < 150; ++i) {
    SetCase(p);
    Records records;
    // Records is declared outside because the macro runs its statement in a block of its own. A
    // throw ends the test at that case, before the checks on records that were never assigned.
    ASSERT_NO_THROW(records = Draw([&](ReportFiles::OutputFile& f) { DrawAll(f); })) << "case " << i;
    EXPECT_FALSE(records.empty()) << "case " << i;
    // The lambda ignores the file that Draw hands it and sends every figure to the compute-only
    // one, so a record found in none has reached the opened file regardless.
    const Records none = Draw([&](ReportFiles::OutputFile&) {
      DrawAll(FigureWriter::ComputeOnly());
      DrawSketches(FigureWriter::ComputeOnly());
      const PlaneRect wide(0, 1000, 1500, 0);
      CounterfortSketches::DrawCounterfortFlangeWidthB1(Session::CurrentCase(), FigureWriter::ComputeOnly(), PlanePoint{300, 200}, 1500, 1200, wide);
      CounterfortSketches::DrawCounterfortFlangeWidthBw(Session::CurrentCase(), FigureWriter::ComputeOnly(), PlanePoint{300, 200}, 1500, 1200, wide);
    });
    EXPECT_TRUE(none.empty()) << "case " << i;
  }
}

TEST_F(MemberFiguresSweep, SketchesAreTheSameForEveryCaseOfAShape) {
  Picks p(7);
  Records first[2];
  for (int i = 0; i < 40; ++i) {
    SetCase(p);
    DesignCase& b = Block();
    // Shapes 1 and 3 share one reference, so their sketches must agree with each other too.
    const std::int16_t shape = b.形状種類() == 0 ? 0 : 1;
    // Overrides the 0 to 2 picked by SetCase, leaving the shape group as the only difference the
    // two references allow for.
    b.SetFcgSsw(0);
    const Records r = Draw([&](ReportFiles::OutputFile& f) { DrawSketches(f); });
    // The first case of each group becomes the reference and matches itself; the later ones are
    // the real comparison.
    if (first[shape].empty()) first[shape] = r;
    EXPECT_EQ(r, first[shape]) << "case " << i;
  }
  // Guards against a comparison that proves nothing: it fails if the shape has no effect, and also
  // if both references stayed empty.
  EXPECT_NE(first[0], first[1]);
}

// The flange-width labels in cm with one decimal and no padding, a value
// under 1 cm with its leading zero.
TEST_F(MemberFiguresSweep, FlangeWidthLabels) {
  struct Case {
    double Tf, Bb, overhang;
    std::vector<std::string> b1, bw;
  };
  // Inputs are in metres, labels in centimetres. The first row fits b1 = 0.6 + 0.4 / 2 = 0.80 m
  // and L" = 2.5 - 0.4 = 2.10 m for the B1 sketch, against the full 2.5 m for Bw. The second row
  // leaves only the overhang of 0.001 m, written 0.1.
  const Case cases[] = {
      {0.4, 2.5, 0.6, {"b1=80.0", "bs", "L'/8", "L\"=210.0"}, {"bw", "bs", "bs", "L'/8", "L'/8", "L\"=250.0"}},
      {0.0, 0.0, 0.001, {"b1=0.1", "bs", "L'/8", "L\"=0.0"}, {"bw", "bs", "bs", "L'/8", "L'/8", "L\"=0.0"}},
  };
  for (const Case& c : cases) {
    BlockDims d;
    d.nfhk = 1;
    d.Tf = c.Tf;
    d.Bb = c.Bb;
    d.Ba = c.overhang;
    SetBlock(d);
    const PlaneRect wide(0, 1000, 1500, 0);
    EXPECT_EQ(Texts(Draw([&](ReportFiles::OutputFile& f) {
                CounterfortSketches::DrawCounterfortFlangeWidthB1(Session::CurrentCase(), f, PlanePoint{300, 200}, 1500, 1200, wide);
              })),
              c.b1);
    EXPECT_EQ(Texts(Draw([&](ReportFiles::OutputFile& f) {
                CounterfortSketches::DrawCounterfortFlangeWidthBw(Session::CurrentCase(), f, PlanePoint{300, 200}, 1500, 1200, wide);
              })),
              c.bw);
  }
}

// The T-section legend in the chapter's frame: the outline over figure x
// 420 to 1380 and y 420 to 1260, bars of radius 7.2 written 0007, d and d'
// on one line 150 right of the flange, h 100 further out.
TEST_F(MemberFiguresSweep, TSectionLegendInTheChaptersFrame) {
  const Records r = Draw([](ReportFiles::OutputFile& f) {
    CounterfortSketches::DrawCounterfortSectionLegend(f, PlanePoint{300, 300}, 1200, 1200, PlaneRect(0, 1000, 1000, 0));
  });
  // The outline comes first, as eight lines that end where they began. The 1000 units of the
  // rectangle are drawn 1200 wide from 300, a scale of 1.2, so 420 is unit 100 and 1380 is unit
  // 900.
  const Records outline(r.begin(), r.begin() + 8);
  EXPECT_EQ(outline, (Records{"L 0420 0420 0420 0540 0 03", "L 0420 0540 0840 0540 0 03",
                              "L 0840 0540 0840 1260 0 03", "L 0840 1260 0960 1260 0 03",
                              "L 0960 1260 0960 0540 0 03", "L 0960 0540 1380 0540 0 03",
                              "L 1380 0540 1380 0420 0 03", "L 1380 0420 0420 0420 0 03"}));
  EXPECT_EQ(OfKind(r, 'A'), (Records{"A 0870 1236 0007 01", "A 0930 1236 0007 01", "A 0870 1188 0007 01",
                                     "A 0930 1188 0007 01"}));
  // d from the flange top to the bar centroid, d' on from there to the web
  // end, h over the whole height.
  const Records arrows = OfKind(r, 'Y');
  // The bar rows at 1236 and 1188 have their centroid at 1212, where d ends: 1212 - 420 = 792,
  // which leaves 48 for d' out of h = 840. The search leaves the order of the arrows open.
  EXPECT_NE(std::find(arrows.begin(), arrows.end(), "Y 1530 0420 1530 1212 30 20 2"), arrows.end());
  // The d' piece is a plain line and not an arrow, so it is looked for among all the records.
  EXPECT_NE(std::find(r.begin(), r.end(), "L 1530 1212 1530 1260 0 1"), r.end());
  EXPECT_NE(std::find(arrows.begin(), arrows.end(), "Y 1630 0420 1630 1260 30 20 2"), arrows.end());
}

}  // namespace
