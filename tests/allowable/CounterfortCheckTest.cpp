// The allowable-stress check of a counterfort section as a T-section. The
// expected values were evaluated from the check's formulas step by step
// (forces, flange width, cover, geometry of the variant, bars, neutral axis,
// stresses) with the half-up rounding of each quantity, on the block of
// CounterfortFixture: back edge rising 3.1 over a run of 1.9, sections Ｂ
// and Ｃ at 1.2 and 2.4 above the base slab.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "allowable/CounterfortCheck.h"
#include "allowable/CounterfortFixture.h"
#include "design/Session.h"
#include "support/NamedQuantity.h"

namespace {

using Items = std::vector<NamedQuantity<CounterfortCheckValues>>;

#define CF(field, value) QUANTITY(CounterfortCheckValues, field, value)

struct Layer {
  std::int16_t kind, count;
};

struct CheckCase {
  const char* name;
  std::int16_t no;
  double M, S;
  std::int16_t shape, standard, option, nfhk, counterfortBe, counterfortDsw;
  double flange;  // entered flange width (cm), 0: computed
  Layer bars[3];
  Items expected;
};

// D19 kind 5, D22 kind 6, D25 kind 7.
const CheckCase kCheckCases[] = {
    {"edition 0, section Ａ, one counterfort", 0, 450, 370, 0, 0, 0, 0, 1, 0, 0,
     {{7, 6}, {0, 0}, {0, 0}},
     {CF(M, 450), CF(S, 370), CF(AsRequired, 8.599), CF(backRise, 3.1), CF(backRun, 1.9), CF(b, 500), CF(h, 300),
      CF(dd, 8), CF(d, 292), CF(As, 30.4), CF(AsEffective, 25.92), CF(p, 0.00018), CF(k, 0.07083), CF(x, 29.09),
      CF(j, 0.97639), CF(sigmaS, 60.9), CF(sigmaC, 0.3), CF(tau, 0.32), CF(U, 48), CF(tauO, 0.27),
      CF(squareSection.length, 0), CF(squareSection.depth, 0), CF(flangeTerms.start, 0), CF(flangeTerms.limit, 0)}},
    {"edition 0, section Ｂ, covers converted by the slope", 1, 130, 180, 0, 0, 0, 0, 1, 1, 0,
     {{7, 4}, {6, 2}, {0, 0}},
     {CF(AsRequired, 3.043), CF(b, 500), CF(h, 257.1), CF(dd, 14.1), CF(d, 243), CF(As, 28.01),
      CF(AsEffective, 23.88), CF(p, 0.0002), CF(k, 0.07452), CF(x, 28.08), CF(j, 0.97516), CF(sigmaS, 23.0),
      CF(sigmaC, 0.1), CF(tau, 0.19), CF(U, 46), CF(tauO, 0.17)}},
    {"inclined front wall, section Ｂ, second layer without a kind", 1, 130, 180, 2, 0, 0, 0, 1, 0,
     0, {{7, 4}, {0, 2}, {0, 0}},
     {CF(AsRequired, 2.713), CF(backRise, 3.0), CF(backRun, 0.4), CF(h, 281.5), CF(dd, 12), CF(d, 269.5),
      CF(As, 30.4), CF(AsEffective, 30.4), CF(p, 0.00023), CF(k, 0.07969), CF(x, 29.38), CF(j, 0.97344),
      CF(sigmaS, 16.3), CF(sigmaC, 0.1), CF(tau, 0.17), CF(U, 48), CF(tauO, 0.14), CF(squareSection.length, 0),
      CF(squareSection.alpha, 0), CF(squareSection.lengthCos, 0)}},
    {"later edition from the centre line, section Ｃ, third layer only", 2, 20, 25, 0, 1, 1, 0, 1,
     0, 0, {{5, 2}, {0, 0}, {0, 3}},
     {CF(AsRequired, 0.857), CF(h, 164.4), CF(dd, 16), CF(d, 148.4), CF(As, 14.33), CF(AsEffective, 14.33),
      CF(p, 0.00019), CF(k, 0.0727), CF(x, 30.17), CF(j, 0.97577), CF(sigmaS, 9.6), CF(sigmaC, 0.1), CF(tau, 0.04),
      CF(U, 30), CF(tauO, 0.06), CF(squareSection.length, 158.5), CF(squareSection.alpha, 31.504267),
      CF(squareSection.tAlong, 58.6), CF(squareSection.lengthCos, 0), CF(squareSection.depth, 0)}},
    {"later edition from the front face, section Ａ", 0, 450, 370, 0, 1, 0, 0, 1, 0, 0,
     {{7, 6}, {0, 0}, {0, 0}},
     {CF(AsRequired, 10.664), CF(h, 252.6), CF(dd, 8), CF(d, 244.6), CF(As, 30.4), CF(AsEffective, 30.4),
      CF(p, 0.00025), CF(k, 0.08293), CF(x, 32.6), CF(j, 0.97236), CF(sigmaS, 62.2), CF(sigmaC, 0.4), CF(tau, 0.39),
      CF(tauO, 0.32), CF(squareSection.length, 330.6), CF(squareSection.lengthCos, 281.9),
      CF(squareSection.tAlong, 58.644061), CF(squareSection.depth, 273.9), CF(squareSection.alpha, 0)}},
    {"two counterforts, slab on both sides", 1, 60, 90, 0, 0, 0, 1, 1, 0, 0,
     {{7, 6}, {0, 0}, {0, 0}},
     {CF(b, 220), CF(p, 0.00047), CF(k, 0.1119), CF(x, 32.65), CF(j, 0.9627), CF(sigmaS, 9.7), CF(flangeTerms.start, 40),
      CF(flangeTerms.haunch, 30), CF(flangeTerms.span, 480), CF(flangeTerms.sum, 220), CF(flangeTerms.spacing, 300),
      CF(flangeTerms.limit, 0)}},
    {"two counterforts, slab on both sides, section Ｃ", 2, 6, 9, 0, 0, 0, 1, 1, 0, 0,
     {{7, 6}, {0, 0}, {0, 0}},
     {CF(b, 160), CF(h, 183.5), CF(flangeTerms.span, 240), CF(flangeTerms.sum, 160), CF(flangeTerms.spacing, 300)}},
    {"two counterforts, slab on one side", 1, 60, 90, 0, 0, 0, 1, 0, 0, 0,
     {{7, 6}, {0, 0}, {0, 0}},
     {CF(b, 190), CF(p, 0.00055), CF(k, 0.12047), CF(x, 33.81), CF(j, 0.95984), CF(flangeTerms.start, 100),
      CF(flangeTerms.haunch, 30), CF(flangeTerms.span, 480), CF(flangeTerms.sum, 190), CF(flangeTerms.spacing, 260),
      CF(flangeTerms.limit, 230)}},
    {"entered flange width, neutral axis in the web", 0, 450, 370, 0, 0, 0, 1, 1, 0, 20,
     {{7, 6}, {0, 0}, {0, 0}},
     {CF(b, 20), CF(AsEffective, 25.92), CF(p, 0.00444), CF(k, 0.34167), CF(x, 99.75), CF(j, 0.92393),
      CF(sigmaS, 64.4), CF(sigmaC, 2.2), CF(tau, 0.34), CF(tauO, 0.29), CF(flangeTerms.start, 0), CF(flangeTerms.sum, 0)}},
};

}  // namespace

class CounterfortCheck : public CounterfortFixture {
 protected:
  void SetUp() override {
    CounterfortFixture::SetUp();
    SectionsBC();
  }
  // M and S of the normal case for section no; the second case 0.
  void Forces(std::int16_t no, double M, double S) {
    const auto k = static_cast<std::int16_t>(2 - no);
    forces_.moment[0][k] = M;
    forces_.shear[0][k] = S;
    forces_.moment[1][k] = 0;
    forces_.shear[1][k] = 0;
  }
  // The check of section no under the forces given here.
  CounterfortCheckValues Check(const DesignCase& bi, std::int16_t no) const {
    return ::CounterfortCheck(bi, forces_, no);
  }
  CounterfortGridForces::CounterfortGridForces forces_;
};

TEST_F(CounterfortCheck, SectionQuantitiesOfEveryGeometry) {
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE(c.name);
    DesignCase& bi = Block();
    bi.Set形状種類(c.shape);
    // A shape without a footing clears the footing lengths when read.
    bi.Set寸法(寸法項目::フーチング長, 1.0);
    bi.Set寸法(寸法項目::フーチング厚, 0.5);
    bi.Set寸法(寸法項目::フーチングハンチ, 0.2);
    bi.Set設計基準仕様(c.standard);
    Session::CurrentCase().Installation().counterfortOption = c.option;
    bi.SetNCounterfort(c.nfhk);
    bi.SetCounterfortBe(c.counterfortBe);
    bi.SetCounterfortDsw(c.counterfortDsw);
    bi.Setかぶり(かぶり項目::扶壁有効幅, c.flange);
    for (std::int16_t j = 0; j < 3; ++j) {
      bi.Set扶壁鉄筋種別(c.no, j, c.bars[j].kind);
      bi.Set扶壁鉄筋本数(c.no, j, c.bars[j].count);
    }
    Forces(c.no, c.M, c.S);
    const CounterfortCheckValues v = Check(bi, c.no);
    for (const auto& r : c.expected) EXPECT_NEAR(r.of(v), r.value, 1e-6) << r.name;
  }
}

// The second case against the normal case: divided by 1.5 (seismic) or 1
// (pull-back), the larger moment governs and brings its shear, a tie goes
// to the second case.
TEST_F(CounterfortCheck, GoverningCase) {
  struct Case {
    std::int16_t pattern;
    double M0, S0, M1, S1;
    double M, S;
  };
  const Case cases[] = {
      {0, 100, 50, 900, 400, 100, 50},
      {1, 100, 50, 149.9, 90, 100, 50},
      {1, 100, 50, 150, 90, 100, 60},
      {1, 100, 50, 160, 90, 106.667, 60},
      {2, 100, 50, 100, 90, 100, 90},
      {2, 100, 50, 99, 90, 100, 50},
      {2, -20, -10, -30, -15, -20, -10},
  };
  DesignCase& bi = Block();
  bi.Set扶壁鉄筋種別(1, 0, 7);
  bi.Set扶壁鉄筋本数(1, 0, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << " " << c.M0 << " " << c.M1);
    bi.Set検討パターン(c.pattern);
    forces_.moment[0][1] = c.M0;
    forces_.shear[0][1] = c.S0;
    forces_.moment[1][1] = c.M1;
    forces_.shear[1][1] = c.S1;
    EXPECT_NEAR(Check(bi, 1).M, c.M, 1e-9);
    EXPECT_NEAR(Check(bi, 1).S, c.S, 1e-9);
    // Stresses are magnitudes whatever the sign of the forces.
    const CounterfortCheckValues v = Check(bi, 1);
    for (double stress : {v.sigmaS, v.sigmaC, v.tau, v.tauO}) EXPECT_GE(stress, 0.0);
  }
}

// Close counterforts: the spacing limits the flange (Bb 1.0 m, section Ｂ
// with L' = 480 cm): both sides min(40 + 2 (30 + 60), 100) = 100; one
// side 100 + min(30 + 60, 60 / 2) = 130.
TEST_F(CounterfortCheck, FlangeWidthLimitedBySpacing) {
  DesignCase& bi = Block();
  bi.SetNCounterfort(1);
  bi.Set寸法(寸法項目::扶壁間長, 1.0);
  bi.SetCounterfortBe(1);
  EXPECT_DOUBLE_EQ(Check(bi, 1).b, 100.0);
  EXPECT_DOUBLE_EQ(Check(bi, 1).flangeTerms.sum, 220.0);
  EXPECT_DOUBLE_EQ(Check(bi, 1).flangeTerms.limit, 0.0);
  bi.SetCounterfortBe(0);
  EXPECT_DOUBLE_EQ(Check(bi, 1).b, 130.0);
  EXPECT_DOUBLE_EQ(Check(bi, 1).flangeTerms.spacing, 60.0);
  EXPECT_DOUBLE_EQ(Check(bi, 1).flangeTerms.limit, 130.0);
}

// Edition 0: a section below the lower end of the sloping back edge (1.1 m
// above the underside) lies where the back is vertical, so it is as deep as
// section Ａ, 400 - 100 = 300 cm; along the edge's line it would reach
// 312.3 cm, beyond the block.
TEST_F(CounterfortCheck, SectionBelowTheSlopingEdgeEndsAtTheBackOfTheBlock) {
  struct Case {
    double hf0;
    double h;
  };
  const Case cases[] = {{0.3, 300.0}, {0.5, 300.0}, {0.0001, 300.0}, {1.2, 257.1}};
  DesignCase& bi = Block();
  for (const Case& c : cases) {
    bi.Set検討扶壁(0, c.hf0);
    EXPECT_DOUBLE_EQ(Check(bi, 1).h, c.h) << c.hf0;
    EXPECT_DOUBLE_EQ(Check(bi, 1).d, c.h - 8) << c.hf0;
  }
}

// The effective cover follows the layers that hold bars.
TEST_F(CounterfortCheck, CoverByLayersInUse) {
  struct Case {
    std::int16_t n1, n2, n3;
    double cover;
  };
  const Case cases[] = {{4, 0, 0, 8}, {4, 2, 0, 12}, {4, 2, 2, 16}, {4, 0, 2, 16}, {0, 0, 0, 8}};
  DesignCase& bi = Block();
  for (const Case& c : cases) {
    bi.Set扶壁鉄筋本数(0, 0, c.n1);
    bi.Set扶壁鉄筋本数(0, 1, c.n2);
    bi.Set扶壁鉄筋本数(0, 2, c.n3);
    EXPECT_DOUBLE_EQ(Check(bi, 0).dd, c.cover) << c.n1 << c.n2 << c.n3;
  }
}

// A section without bars: no area, no stresses but the shear stress of the
// concrete (τc = 370 000 / (400 x 1 x 2920), j = 1 with k = 0).
TEST_F(CounterfortCheck, SectionWithoutBars) {
  Forces(0, 450, 370);
  DesignCase& bi = Block();
  EXPECT_EQ(Check(bi, 0).As, 0.0);
  EXPECT_EQ(Check(bi, 0).sigmaS, 0.0);
  EXPECT_EQ(Check(bi, 0).sigmaC, 0.0);
  EXPECT_EQ(Check(bi, 0).tauO, 0.0);
  EXPECT_DOUBLE_EQ(Check(bi, 0).x, 25.0);  // t / 2
  EXPECT_DOUBLE_EQ(Check(bi, 0).tau, 0.32);
}

TEST_F(CounterfortCheck, BadSectionStopsTheProgram) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(Check(Block(), 3), "番号が異常です");
}
