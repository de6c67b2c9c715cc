// Counterfort check sections and the checks of the counterfort as a
// T-section. Expected values were worked out by hand (and with a small
// independent computation of the section formulas) from the numbers in the
// comments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "allowable/CounterfortFixture.h"
#include "limitstate/ExpectCalcError.h"
#include "limitstate/DesignMaterial.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "support/TestLastRun.h"

using namespace LimitStateCounterfort;

class GenCounterfortChecksTest : public CounterfortFixture {
 protected:
  void SetUp() override {
    CounterfortFixture::SetUp();
    Block().Set設計手法(1);
  }

  // A block whose sloping back edge leans 0.3 rad from the vertical: H 2.5,
  // Tt 0.5, no vertical back face, Tz 0.42, counterfort top 0.5, footing
  // 1.0, so that 2.0 m of counterfort stand above section Ａ; B 3.5, Tf 0.5.
  static void TiltedBlock(DesignCase& bi, std::int16_t standard) {
    bi.Set設計基準仕様(standard);
    bi.Set寸法(寸法項目::全幅, 3.5);
    bi.Set寸法(寸法項目::全高さ, 2.5);
    bi.Set寸法(寸法項目::底版厚, 0.5);
    bi.Set寸法(寸法項目::扶壁背面高さ, 0.0);
    bi.Set寸法(寸法項目::前壁厚, 0.42);
    bi.Set寸法(寸法項目::扶壁頂長さ, 0.5);
    bi.Set寸法(寸法項目::フーチング長, 1.0);
    bi.Set寸法(寸法項目::奥行長, 0.92 + 2.0 * std::tan(0.3));
    bi.Set寸法(寸法項目::扶壁厚, 0.5);
  }

  static void Bars(DesignCase& bi, int k, std::int16_t kind, std::int16_t n1, std::int16_t n2, std::int16_t n3) {
    for (int j = 0; j < 3; ++j) bi.CounterfortBarKind[j][k] = kind;
    bi.CounterfortBarCount[0][k] = n1;
    bi.CounterfortBarCount[1][k] = n2;
    bi.CounterfortBarCount[2][k] = n3;
  }

  // The case the section builders are tested on, a case of their own: the
  // fixture's block under the limit-state method.
  static void SectionCase(DesignCase& bi) {
    bi.Installation().barSizeLimit = 5;  // D19, as without an option file
    BuildCounterfortBlock(bi);
    bi.Set設計手法(1);
  }

  // What the section builder leaves as it finds it stays -1.
  struct Depth {
    double h = -1, dc = -1, d = -1, dc0 = -1;
    CounterfortFlange::SquareSection square{-1, -1, -1, -1, -1};
  };
  static Depth SectionDepth(const DesignCase& bi, std::int16_t k) {
    Depth r;
    GenCounterfortSectionDepth(bi, k, r.h, r.dc, r.d, r.dc0, r.square);
    return r;
  }
};

// One counterfort: the block width unless a width is entered. Two: Tf 0.5,
// overhang 0.4, haunch 0.2, Bb 2.0 and 3.0 m above section Ａ.
TEST_F(GenCounterfortChecksTest, FlangeWidth) {
  struct Case {
    std::int16_t nfhk, counterfortBe;
    double entered, b;
    CounterfortFlange::Terms terms;
  };
  const Case cases[] = {
      {0, 0, 0, 350.0, {}},
      {0, 0, 180, 180.0, {}},
      {1, 1, 180, 180.0, {}},
      {1, 0, 0, 140.0, {.start = 65, .haunch = 20, .span = 600, .sum = 160, .spacing = 150, .limit = 140}},
      {1, 1, 0, 200.0, {.start = 50, .haunch = 20, .span = 600, .sum = 240, .spacing = 200}},
  };
  DesignCase bi;
  SectionCase(bi);
  bi.Set寸法(寸法項目::全幅, 3.5);
  bi.Set寸法(寸法項目::全高さ, 3.6);
  bi.Set寸法(寸法項目::扶壁厚, 0.5);
  bi.Set寸法(寸法項目::張出長, 0.4);
  bi.Set寸法(寸法項目::ハンチ厚, 0.2);
  bi.Set寸法(寸法項目::扶壁間長, 2.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    bi.SetNCounterfort(c.nfhk);
    bi.SetCounterfortBe(c.counterfortBe);
    bi.Setかぶり(かぶり項目::扶壁有効幅, c.entered);
    double b = 0;
    CounterfortFlange::Terms terms;
    GenCounterfortFlangeWidth(bi, 0, b, terms);
    EXPECT_DOUBLE_EQ(b, c.b);
    EXPECT_DOUBLE_EQ(terms.start, c.terms.start);
    EXPECT_DOUBLE_EQ(terms.haunch, c.terms.haunch);
    EXPECT_DOUBLE_EQ(terms.span, c.terms.span);
    EXPECT_DOUBLE_EQ(terms.sum, c.terms.sum);
    EXPECT_DOUBLE_EQ(terms.spacing, c.terms.spacing);
    EXPECT_DOUBLE_EQ(terms.limit, c.terms.limit);
  }
}

// d' by the layers that hold bars: (layer 2, layer 3) = (0, 0), (3, 0),
// (3, 2), (0, 2).
TEST_F(GenCounterfortChecksTest, CoverToTheBarCentroid) {
  struct Case {
    std::int16_t n2, n3;
    double dc;
  };
  DesignCase bi;
  SectionCase(bi);
  for (const Case& c : {Case{0, 0, 8}, Case{3, 0, 12}, Case{3, 2, 16}, Case{0, 2, 16}}) {
    Bars(bi, 0, 7, 4, c.n2, c.n3);
    EXPECT_DOUBLE_EQ(SectionDepth(bi, 0).dc, c.dc) << c.n2 << c.n3;
  }
}

// The four section variants. Port standard on the fixture's block (back
// edge from (2.1, 4.2) to (4.0, 1.1), θ = atan(1.9/3.1)): section Ａ is the
// base length 300 cm; Ｂ at 1.2 m lies on the edge, 257.1 cm; a section
// below the edge's lower end (0.3 m, and on it, 0.5 m) ends at the back of
// the block. Inclined front wall (offset 0.4 over 3.0 m): Ｂ 281.5 cm; a
// wall without an inclined part has no slope. Fishing-port standard at θ
// 0.3 with l = 2.0 from the centre line (variant C) and the front face (D).
TEST_F(GenCounterfortChecksTest, SectionVariants) {
  DesignCase bi;
  SectionCase(bi);
  Bars(bi, 0, 7, 4, 0, 0);
  Bars(bi, 1, 7, 4, 0, 0);
  struct Case {
    const char* name;
    std::int16_t k;
    double hf0, h, d;
  };
  const Case port[] = {{"Ａ", 0, 1.2, 300.0, 292.0},
                       {"Ｂ on the edge", 1, 1.2, 257.1, 249.1},
                       {"Ｂ below the edge", 1, 0.3, 300.0, 292.0},
                       {"Ｂ at the edge's end", 1, 0.5, 300.0, 292.0}};
  for (const Case& c : port) {
    SCOPED_TRACE(c.name);
    bi.Set検討扶壁(0, c.hf0);
    const Depth r = SectionDepth(bi, c.k);
    EXPECT_DOUBLE_EQ(r.h, c.h);
    EXPECT_DOUBLE_EQ(r.d, c.d);
    EXPECT_EQ(r.dc0, -1);
    EXPECT_EQ(r.square.length, -1);
  }
  // The cover converted by the slope: 8 / cos(atan(1.9/3.1)) = 9.386 -> 9.4.
  bi.SetCounterfortDsw(1);
  bi.Set検討扶壁(0, 1.2);
  Depth r = SectionDepth(bi, 1);
  EXPECT_DOUBLE_EQ(r.dc0, 8.0);
  EXPECT_DOUBLE_EQ(r.dc, 9.4);
  EXPECT_DOUBLE_EQ(r.d, 257.1 - 9.4);
  bi.SetCounterfortDsw(0);

  bi.Set形状種類(2);
  r = SectionDepth(bi, 1);
  EXPECT_DOUBLE_EQ(r.h, 281.5);
  EXPECT_DOUBLE_EQ(r.d, 273.5);
  bi.Set寸法(寸法項目::前壁鉛直部高, 4.2);
  r = SectionDepth(bi, 1);
  EXPECT_DOUBLE_EQ(r.h, 300.0);

  bi.Set形状種類(0);
  TiltedBlock(bi, 1);
  bi.Installation().counterfortOption = 1;
  r = SectionDepth(bi, 0);
  EXPECT_DOUBLE_EQ(r.h, 149.0);
  EXPECT_DOUBLE_EQ(r.d, 141.0);
  EXPECT_NEAR(r.square.length, 132.9, 1e-9);
  EXPECT_NEAR(r.square.alpha, 0.3 * 180 / Numerics::PI, 1e-9);
  EXPECT_NEAR(r.square.tAlong, 44.0, 1e-9);
  EXPECT_EQ(r.square.lengthCos, -1);
  EXPECT_EQ(r.square.depth, -1);
  bi.Installation().counterfortOption = 0;
  r = SectionDepth(bi, 0);
  EXPECT_NEAR(r.square.length, 153.9, 1e-9);
  EXPECT_NEAR(r.square.lengthCos, 147.0, 1e-9);
  EXPECT_NEAR(r.square.depth, 139.0, 1e-9);
  EXPECT_NEAR(r.square.tAlong, 43.9636, 1e-4);
  EXPECT_EQ(r.square.alpha, -1);
  EXPECT_DOUBLE_EQ(r.d, 117.0);
  EXPECT_DOUBLE_EQ(r.h, 125.0);
  EXPECT_EQ(r.dc0, -1);
}

// Bending of section Ａ (variant C: b 350, t 44, d 141) with four D25:
// As 20.27, p 0.000411, x 1.59 (1.22 with f'cd 24) within the flange: a
// rectangle, Mud 892.345
// (f'cd 24/1.3) and 893.279 (24), γb 1.1. The moments 500 and -600 are
// checked by their magnitudes: 1.1 x 500 / 892.345 and 600 / 893.279.
TEST_F(GenCounterfortChecksTest, BendingOfARectangle) {
  TiltedBlock(Block(), 1);
  Session::CurrentCase().Installation().counterfortOption = 1;
  Bars(Block(), 0, 7, 4, 0, 0);
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  LastResults().counterforts.forces[0][0][0].M = 500;
  LastResults().counterforts.forces[0][1][0].M = -600;
  GenCounterfortBending(Session::CurrentCase(), LastResults());
  for (int c = 0; c <= 1; ++c) {
    SCOPED_TRACE(c);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[c].t, 44.0);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[c].bw, 50.0);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[c].b, 350.0);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[c].d, 141.0);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[c].AsBar, 20.27);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[c].As, 20.27);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[c].p, 0.000411);
  }
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[0].x, 1.59);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[1].x, 1.22);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[0].Mud, 892.345);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[1].Mud, 893.279);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[0].giMd, 550.0);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[1].giMd, 600.0);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[0].ratio, 0.617);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[1].ratio, 0.672);
  EXPECT_EQ(LastResults().counterforts.sections[0].bending[1].judge, "OK");
  EXPECT_EQ(LastResults().counterforts.sections[0].bending[0].y, 0.0);
}

// Port standard at θ 0.3: the bars along the back edge count with cos θ in
// the horizontal section, 20.27 x cos 0.3 = 19.36; not so under the
// fishing-port standard or for the inclined front wall.
TEST_F(GenCounterfortChecksTest, BarsResolvedOntoTheHorizontalSection) {
  struct Case {
    std::int16_t standard, shape;
    double As;
  };
  Bars(Block(), 0, 7, 4, 0, 0);
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  for (const Case& c : {Case{0, 0, 19.36}, Case{1, 0, 20.27}, Case{0, 2, 20.27}}) {
    TiltedBlock(Block(), c.standard);
    Block().Set形状種類(c.shape);
    GenCounterfortBending(Session::CurrentCase(), LastResults());
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[0].AsBar, 20.27);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[0].As, c.As) << c.standard << c.shape;
  }
}

// The stress block: x equal to t is a rectangle (fyd 9537.7 puts x at
// 44.00); ten D41 in a flange of 60 cm reach below it (x 61.36), a
// T-section with x 62.63, y 24.596 and Mud 4890.680.
TEST_F(GenCounterfortChecksTest, TSection) {
  TiltedBlock(Block(), 1);
  Session::CurrentCase().Installation().counterfortOption = 1;
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  Bars(Block(), 0, 7, 4, 0, 0);
  LastResults().materials.Fyd[0] = 9537.7;
  GenCounterfortBending(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[0].x, 44.0);
  EXPECT_EQ(LastResults().counterforts.sections[0].bending[0].y, 0.0);

  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  Block().Setかぶり(かぶり項目::扶壁有効幅, 60);
  Bars(Block(), 0, 12, 10, 0, 0);
  GenCounterfortBending(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[0].As, 133.96);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[0].x, 62.63);
  EXPECT_NEAR(LastResults().counterforts.sections[0].bending[0].y, 24.596045, 1e-6);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[0].Mud, 4890.68);
}

// The member factor of the second case follows SwGb; the structure factor
// is always the case's own.
TEST_F(GenCounterfortChecksTest, SecondCaseMemberFactor) {
  TiltedBlock(Block(), 1);
  Session::CurrentCase().Installation().counterfortOption = 1;
  Bars(Block(), 0, 7, 4, 0, 0);
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  DesignCase& bi = Block();
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.2);
  LastResults().counterforts.forces[0][1][0].M = 100;
  GenCounterfortBending(Session::CurrentCase(), LastResults());
  const double withNormal = LastResults().counterforts.sections[0].bending[1].Mud;
  bi.SetSwGb(1);
  GenCounterfortBending(Session::CurrentCase(), LastResults());
  EXPECT_NEAR(LastResults().counterforts.sections[0].bending[1].Mud, withNormal * 1.1, 0.002);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].bending[1].giMd, 120.0);
}

// A section whose effective depth is 0 or less is a calculation error named
// by member and section: section Ｃ 0.1 m below the top of the fixture's
// block is 116.1 cm deep, d' of 99 cm converted by the slope 116.2 cm.
TEST_F(GenCounterfortChecksTest, SectionWithoutEffectiveDepthIsAnError) {
  DesignCase& bi = Block();
  SectionsBC();
  bi.Set検討扶壁(1, 3.5);
  bi.Setかぶり(かぶり項目::扶壁有効かぶり1段目, 99);
  bi.SetCounterfortDsw(1);
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  ExpectCalcError([] { GenCounterfortBending(Session::CurrentCase(), LastResults()); }, EngineSteps::Step::CounterfortBending, "扶壁 C断面");
}

// Serviceability of section Ａ (variant C) under 300 kN·m: the T-section
// formula puts the neutral axis at 23.24 cm, inside the 44 cm flange, so
// the rectangle's k 0.077871, j 0.974043 and x 10.98 hold; σs = σse =
// 107.763 with one layer; w = (4 x 7 + 0.7 (11.3333 - 2.54)) σse / Es.
TEST_F(GenCounterfortChecksTest, Serviceability) {
  TiltedBlock(Block(), 1);
  Session::CurrentCase().Installation().counterfortOption = 1;
  Bars(Block(), 0, 7, 4, 0, 0);
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  LastResults().counterforts.forces[1][0][0].M = 300;
  GenCounterfortBending(Session::CurrentCase(), LastResults());
  GenCounterfortService(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.cover, 7.0);
  EXPECT_NEAR(LastResults().counterforts.sections[0].service.spacing, 340.0 / 3, 1e-9);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.phi, 25.4);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.kT, 0.164828);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.xT, 23.24);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.k, 0.077871);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.j, 0.974043);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.x, 10.98);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.layerSpan, 0.0);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.sigmaS, 107.763);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.sse, 107.763);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.w, 0.018403);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.wlim, 0.028);
  EXPECT_EQ(LastResults().counterforts.sections[0].service.crackJudge, "OK");

  // The 2007 rules (k2 1.041, k3 1.0), chloride from the stress at the bar
  // centroid with C0 9.0 (Dd 0.1 + (w/wa)² x 3 σs/Es x 200 = 0.283), the
  // concrete stress 2M/(k j b d²).
  DesignCase& bi = Block();
  bi.Set示方Sw(1);
  bi.SetK2007Sw(1);
  bi.SetC0(C0項目::扶壁, 9.0);
  GenCounterfortService(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.k2, 1.041);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.k3, 1.0);
  EXPECT_EQ(LastResults().counterforts.sections[0].service.layers, 1);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.w, 0.021074);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.wl, 0.001616);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.Dd, 0.283);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.Cd, 1.046);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.ratio, 0.871667);
  EXPECT_EQ(LastResults().counterforts.sections[0].service.chlorideJudge, "OK");
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.sc, 1.1);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.gsc, 1.1);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.limit, 9.6);
  EXPECT_EQ(LastResults().counterforts.sections[0].service.concreteJudge, "OK");

  // An entered bar spacing holds whatever the bar count.
  Block().Setかぶり(かぶり項目::扶壁中心間隔, 12.5);
  GenCounterfortService(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.spacing, 125.0);
}

// The span of the bar layers and the layer count of k3: one layer, two,
// three, and layers 1 and 3 alone (outermost layer 3), converted by
// 1/cos θ with CounterfortDsw 1 (8 / cos 0.3 = 8.37 -> 8.4).
TEST_F(GenCounterfortChecksTest, LayerSpan) {
  struct Case {
    std::int16_t n2, n3, dsw;
    double span;
    std::int16_t layers;
  };
  const Case cases[] = {{0, 0, 0, 0, 1}, {3, 0, 0, 8, 2}, {3, 2, 0, 16, 3}, {0, 2, 0, 16, 3},
                        {3, 0, 1, 8.4, 2}};
  TiltedBlock(Block(), 0);
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  Block().SetK2007Sw(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n2 << c.n3 << c.dsw);
    Block().SetCounterfortDsw(c.dsw);
    Bars(Block(), 0, 7, 4, c.n2, c.n3);
    GenCounterfortBending(Session::CurrentCase(), LastResults());
    GenCounterfortService(Session::CurrentCase(), LastResults());
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].service.layerSpan, c.span);
    EXPECT_EQ(LastResults().counterforts.sections[0].service.layers, c.layers);
  }
}

// Shear of the web (As 20.27, d 101, bw 40, f'cd 24/1.3, γb 1.3): pw
// 0.005017, βd 0.998, βp 0.795, fvcd 0.529, Vcd 130.434, whatever the
// flange (140 cm would give 300.327). The serviceability state compares
// with 0.7 Vcd; a negative force counts by its magnitude.
TEST_F(GenCounterfortChecksTest, ShearOfTheWeb) {
  DesignCase& bi = Block();
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  LastResults().counterforts.sections[0].bending[0].bw = 40;
  LastResults().counterforts.sections[0].bending[0].d = 101;
  LastResults().counterforts.sections[0].bending[0].As = 20.27;
  LastResults().counterforts.sections[0].bending[0].b = 140;
  LastResults().counterforts.sections[0].bending[0].p = 0.001434;
  LastResults().counterforts.forces[0][0][0].S = -50;
  GenCounterfortShear(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].shear[0][0].p, 0.005017);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].shear[0][0].betaD, 0.998);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].shear[0][0].betaP, 0.795);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].shear[0][0].betaN, 1.0);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].shear[0][0].fvcd, 0.529);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].shear[0][0].Vcd, 130.434);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].shear[0][0].aux, 55.0);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].shear[0][0].ratio, 0.422);
  EXPECT_EQ(LastResults().counterforts.sections[0].shear[0][0].judge, "OK");

  // Serviceability: f'cd 24, γb 1.0: fvcd 0.577, Vcd 0.998 x 0.795 x 0.577
  // x 404 = 184.950; Vd 130 against 0.7 Vcd = 129.465.
  LastResults().counterforts.forces[1][0][0].S = 130;
  GenCounterfortShear(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].shear[0][1].Vcd, 184.95);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[0].shear[0][1].ratio, 1.005);
  EXPECT_EQ(LastResults().counterforts.sections[0].shear[0][1].judge, "OUT");
  EXPECT_EQ(LastResults().counterforts.sections[0].shear[1][1].judge, "");

  // No shear force, no judgement.
  LastResults().counterforts.forces[0][0][0].S = 0;
  GenCounterfortShear(Session::CurrentCase(), LastResults());
  EXPECT_EQ(LastResults().counterforts.sections[0].shear[0][0].ratio, 0.0);
  EXPECT_EQ(LastResults().counterforts.sections[0].shear[0][0].judge, "   ");
}
