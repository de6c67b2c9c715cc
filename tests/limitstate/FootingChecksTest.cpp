// Footing bending, serviceability and shear checks on FootingFixture with
// D19 at 125 mm (As = 8 x π x 1.91²/4 = 22.92 cm2 per metre), f'ck 24,
// fyk 345, n = 200/25 = 8. Expected values worked out by hand from the
// section formulas: root 70 cm thick, d' = 8 + 1 = 9, d = 61 cm.
#include <gtest/gtest.h>

#include <string>

#include "limitstate/ExpectCalcError.h"
#include "limitstate/FootingFixture.h"
#include "limitstate/DesignMaterial.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Footing.h"
#include "support/TestLastRun.h"

using namespace LimitStateFooting;

class GenFootingChecksTest : public FootingFixture {
 protected:
  void SetUp() override {
    FootingFixture::SetUp();
    Session::CurrentCase().FootingBarKind1 = 5;
    Session::CurrentCase().FootingBarKind2 = 0;
    Session::CurrentCase().FootingBarPitch = 125;
  }
  static void RunAll() {
    LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
    GenFootingForces(Session::CurrentCase(), LastResults());
    GenFootingBending(Session::CurrentCase(), LastResults());
    GenFootingService(Session::CurrentCase(), LastResults());
    GenFootingShear(Session::CurrentCase(), LastResults());
  }
};

// Md 40.43 (γi 1.1) and 34.367 (γi 1.0), both with the lower face in
// tension; p = 0.003757; Mud = As fyd d (1 - p fyd / (1.7 f'cd)) / γb with
// f'cd 24/1.3 and 24.
TEST_F(GenFootingChecksTest, BendingAtTheRoot) {
  RunAll();
  for (int k = 0; k <= 1; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(LastResults().footing.rootBending[k].b, 100.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[k].h, 70.0);
    EXPECT_EQ(LastResults().footing.rootBending[k].dc, 9.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[k].d, 61.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[k].As, 22.92);
    EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[k].p, 0.003757);
  }
  EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[0].Mud, 420.391);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[1].Mud, 424.571);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[0].aux, 40.43 * 1.1);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[0].ratio, 0.106);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[1].ratio, 0.081);
  EXPECT_EQ(LastResults().footing.rootBending[0].judge, "OK");
}

// d' by the governing bar kind and the face in tension: the cover of 8 cm
// plus 1 for a bar up to D19, plus half the diameter above it (D25: 9.27),
// rounded up to a whole centimetre; a negative moment takes the upper cover.
TEST_F(GenFootingChecksTest, CoverToTheBarCentre) {
  struct Case {
    std::int16_t kind1, kind2;
    double upperCover, reaction;
    double dc;
  };
  const Case cases[] = {
      {5, 0, 8, 100, 9}, {7, 0, 8, 100, 10}, {0, 7, 8, 100, 10}, {5, 7, 8, 100, 10},
      {5, 0, 6, -100, 7},  // no ground reaction: own weight only, upper face
  };
  DesignCase& bi = Block();
  for (const Case& c : cases) {
    Session::CurrentCase().FootingBarKind1 = c.kind1;
    Session::CurrentCase().FootingBarKind2 = c.kind2;
    bi.Setかぶり(かぶり項目::フーチング上, c.upperCover);
    Reaction(16, c.reaction, c.reaction);
    bi.Set限界状態揚圧力考慮(false);
    RunAll();
    EXPECT_EQ(LastResults().footing.rootBending[0].dc, c.dc) << c.kind1 << " " << c.kind2 << " " << c.reaction;
  }
}

// Crack width of the 1999 rules, then of the 2007 rules with the chloride
// and concrete-stress checks: σse = 35.2 kN·m / (As j d) with k 0.216957
// and j 0.927681; w = (4 x 8 + 0.7 (12.5 - 1.91)) σse / Es; wa = 8 x 0.0035.
TEST_F(GenFootingChecksTest, Serviceability) {
  RunAll();
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.k, 0.216957);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.j, 0.927681);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.sse, 27.139);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.cover, 8.0);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.phi, 19.1);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.w, 0.005348);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.coef, 0.0035);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.wlim, 0.028);
  EXPECT_EQ(LastResults().footing.rootService.crackJudge, "OK");
  EXPECT_EQ(LastResults().footing.rootService.k2, 0.0);  // the 1999 rules leave the 2007 values alone
  EXPECT_EQ(LastResults().footing.rootService.chlorideJudge, "");

  DesignCase& bi = Block();
  bi.Set示方Sw(1);
  bi.SetK2007Sw(1);
  RunAll();
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.k2, 1.041);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.k3, 1.0);
  EXPECT_EQ(LastResults().footing.rootService.layers, 1);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.w, 0.006124);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.wl, 0.000407);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.Dd, 0.104);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.Cd, 0.016);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.ratio, 0.013333);
  EXPECT_EQ(LastResults().footing.rootService.chlorideJudge, "OK");
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.sc, 0.9);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.gsc, 0.9);
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.limit, 9.6);
  EXPECT_EQ(LastResults().footing.rootService.flag, 0.0);
  EXPECT_EQ(LastResults().footing.rootService.concreteJudge, "OK");
}

// Bar ② alone: the crack width takes its diameter, as the steel area does.
TEST_F(GenFootingChecksTest, BarTwoAloneHasItsDiameter) {
  Session::CurrentCase().FootingBarKind1 = 0;
  Session::CurrentCase().FootingBarKind2 = 7;
  RunAll();
  EXPECT_DOUBLE_EQ(LastResults().footing.rootService.phi, 25.4);
  EXPECT_GT(LastResults().footing.rootService.w, 0.0);
}

// Shear at the root: βd (100/61)^¼ = 1.132, βp (100 p)^⅓ = 0.722; Vcd
// 202.874 (f'cd 24/1.3, γb 1.3), 221.282 (24, 1.3), serviceability 287.666
// (24, 1.0) compared as 201.366. At h/2 from the root the section is 63 cm
// thick: (50 - 70)/100 x 35 + 70.
TEST_F(GenFootingChecksTest, Shear) {
  RunAll();
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][0].h, 70.0);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[1][0].d, 61.0);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][0].betaD, 1.132);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][1].betaP, 0.722);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[1][0].betaN, 1.0);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][0].fvcd, 0.529);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][1].fvcd, 0.577);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][0].Vcd, 202.874);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[1][0].Vcd, 221.282);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][1].Vcd, 287.666);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][0].aux, 79.44 * 1.1);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][0].ratio, 0.431);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[1][0].ratio, 0.301);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][1].ratio, 0.344);
  EXPECT_EQ(LastResults().footing.shear[0][1].judge, "OK");
  EXPECT_EQ(LastResults().footing.shear[1][1].Vcd, 0.0);
  EXPECT_EQ(LastResults().footing.shear[1][1].judge, "");

  Block().SetFcgSsw(1);
  RunAll();
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][0].h, 63.0);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][1].d, 54.0);
}

// A negative shear force is checked by its magnitude: -50 kN with γi 1.1
// against 202.874 gives 0.272, not a negative ratio judged "OK".
TEST_F(GenFootingChecksTest, NegativeShearByItsMagnitude) {
  RunAll();
  LastResults().footing.forces.ultimate[0].Vd = -50;
  GenFootingShear(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][0].aux, 55.0);
  EXPECT_DOUBLE_EQ(LastResults().footing.shear[0][0].ratio, 0.272);
  LastResults().footing.rootBending[0].aux = 0;
  LastResults().footing.forces.ultimate[0].Md = -40.43;
  GenFootingBending(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[0].aux, 44.473);
}

// A section whose effective depth is 0 or less is a calculation error named
// by member and section: a level footing
// 0.25 m thick with a cover of 23.5 cm and D19 (d' = 25, d = 0 at the
// root); a sloped footing 0.1 m long, 0.10 thick at the tip and 0.19 at
// the root with D41 under a cover of 8 cm (d' = 8 + 2.065 -> 11): its
// section at h/2 is 19 - 9 x 9.5/10 = 10.5 cm thick.
TEST_F(GenFootingChecksTest, SectionWithoutEffectiveDepthIsAnError) {
  struct Case {
    std::int16_t shape;
    double length, tip, haunch, cover;
    std::int16_t kind, fcgSsw;
    EngineSteps::Step step;
    const char* section;
  };
  const Case cases[] = {{1, 1.0, 0.25, 0.0, 23.5, 5, 0, EngineSteps::Step::FootingBending, "フーチング 付け根"},
                        {0, 0.1, 0.10, 0.09, 8.0, 12, 1, EngineSteps::Step::FootingShear, "フーチング せん断照査断面"}};
  DesignCase& bi = Block();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    bi.Set形状種類(c.shape);
    bi.Set寸法(寸法項目::フーチング長, c.length);
    bi.Set寸法(寸法項目::フーチング厚, c.tip);
    bi.Set寸法(寸法項目::フーチングハンチ, c.haunch);
    bi.Setかぶり(かぶり項目::フーチング下, c.cover);
    bi.SetFcgSsw(c.fcgSsw);
    Session::CurrentCase().FootingBarKind1 = c.kind;
    ExpectCalcError(RunAll, c.step, c.section);
  }
}
