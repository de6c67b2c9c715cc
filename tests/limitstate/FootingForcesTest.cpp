// Footing design loads and member forces. Worked by hand on FootingFixture:
// own weight -7.0 at the tip and -9.8 at the root (14 x 0.5 and 14 x 0.7),
// reaction 100 and 90 (normal), 80 and 70 (key 32), 50 and 45 (key 64),
// uplift 20 and 15 kN/m2.
#include <gtest/gtest.h>

#include "limitstate/ExpectCalcError.h"
#include "limitstate/FootingFixture.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Footing.h"
#include "support/TestLastRun.h"

using namespace LimitStateFooting;

class GenFootingForcesTest : public FootingFixture {};

// Ultimate normal case 0.9 x own weight + 1.1 x reaction - uplift: 83.7 and
// 75.18; second case 73.0 and 60.2; serviceability 73.0 and 65.2. Root
// moments (2 q0 + q1) L²/6: 40.43, 34.367, 35.2. Shear at the root (q0 +
// q1)/2 x L; at h/2 = 0.35 m from the root the load 78.162 (64.68, 67.93)
// over 0.65 m.
TEST_F(GenFootingForcesTest, LoadsAndForcesOfBothShearSections) {
  struct Case {
    std::int16_t fcgSsw;
    double dist, span, q2[3], vd[3];
  };
  const Case cases[] = {
      {0, 0.0, 1.0, {75.18, 60.2, 65.2}, {79.44, 66.6, 69.1}},
      {1, 0.35, 0.65, {78.162, 64.68, 67.93}, {52.605, 44.746, 45.802}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fcgSsw);
    Block().SetFcgSsw(c.fcgSsw);
    GenFootingForces(Session::CurrentCase(), LastResults());
    EXPECT_DOUBLE_EQ(LastResults().footing.tip.selfWeight, -7.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.root.selfWeight, -9.8);
    EXPECT_DOUBLE_EQ(LastResults().footing.root.groundReaction[0], 90.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.root.groundReaction[1], 70.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.tip.uplift, -20.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.root.uplift, -15.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.tip.load.ultimate[0], 83.7);
    EXPECT_DOUBLE_EQ(LastResults().footing.root.load.ultimate[0], 75.18);
    EXPECT_DOUBLE_EQ(LastResults().footing.tip.load.ultimate[1], 73.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.root.load.ultimate[1], 60.2);
    EXPECT_DOUBLE_EQ(LastResults().footing.tip.load.service, 73.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.root.load.service, 65.2);
    EXPECT_DOUBLE_EQ(LastResults().footing.forces.ultimate[0].Md, 40.43);
    EXPECT_DOUBLE_EQ(LastResults().footing.forces.ultimate[1].Md, 34.367);
    EXPECT_DOUBLE_EQ(LastResults().footing.forces.service.Md, 35.2);
    EXPECT_DOUBLE_EQ(LastResults().footing.ShearSecDist, c.dist);
    EXPECT_DOUBLE_EQ(LastResults().footing.FootLen, 1.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.ShearSpan, c.span);
    EXPECT_DOUBLE_EQ(LastResults().footing.shearSection.x, c.span);
    EXPECT_DOUBLE_EQ(LastResults().footing.shearSection.load.ultimate[0], c.q2[0]);
    EXPECT_DOUBLE_EQ(LastResults().footing.shearSection.load.ultimate[1], c.q2[1]);
    EXPECT_DOUBLE_EQ(LastResults().footing.shearSection.load.service, c.q2[2]);
    EXPECT_DOUBLE_EQ(LastResults().footing.forces.ultimate[0].Vd, c.vd[0]);
    EXPECT_DOUBLE_EQ(LastResults().footing.forces.ultimate[1].Vd, c.vd[1]);
    EXPECT_DOUBLE_EQ(LastResults().footing.forces.service.Vd, c.vd[2]);
  }
}

// The root variant after an h/2 run: position 2 and the three lengths are
// those of the root, not the earlier run's.
TEST_F(GenFootingForcesTest, RootSectionOverwritesAnEarlierHalfDepthRun) {
  Block().SetFcgSsw(1);
  GenFootingForces(Session::CurrentCase(), LastResults());
  Block().SetFcgSsw(0);
  GenFootingForces(Session::CurrentCase(), LastResults());
  EXPECT_EQ(LastResults().footing.ShearSecDist, 0.0);
  EXPECT_EQ(LastResults().footing.FootLen, 1.0);
  EXPECT_EQ(LastResults().footing.ShearSpan, 1.0);
  EXPECT_EQ(LastResults().footing.shearSection.x, 1.0);
  EXPECT_EQ(LastResults().footing.shearSection.load.ultimate[0], LastResults().footing.root.load.ultimate[0]);
  EXPECT_EQ(LastResults().footing.shearSection.load.ultimate[1], LastResults().footing.root.load.ultimate[1]);
  EXPECT_EQ(LastResults().footing.shearSection.load.service, LastResults().footing.root.load.service);
}

// The second case reads the reaction of its pattern: key 64 for the
// pull-back case although key 32 holds other values.
TEST_F(GenFootingForcesTest, SecondCaseReactionOfItsPattern) {
  struct Case {
    std::int16_t pattern;
    double tip, root;
  };
  for (const Case& c : {Case{1, 80.0, 70.0}, Case{2, 50.0, 45.0}, Case{0, 80.0, 70.0}}) {
    Block().Set検討パターン(c.pattern);
    GenFootingForces(Session::CurrentCase(), LastResults());
    EXPECT_DOUBLE_EQ(LastResults().footing.tip.groundReaction[1], c.tip) << c.pattern;
    EXPECT_DOUBLE_EQ(LastResults().footing.root.groundReaction[1], c.root) << c.pattern;
  }
}

// A footing at or above R.W.L is dry: its own weight is the concrete's
// full 24.0 (-24.0 x 0.5 = -12.0 at the tip, -24.0 x 0.7 = -16.8 at the
// root) and the ultimate normal load 0.9 x -12.0 + 1.1 x 100 - 20 = 79.2;
// one partly below R.W.L stays buoyant, 24.0 - 10.0 = 14.0 (-7.0, -9.8).
TEST_F(GenFootingForcesTest, AFootingAboveRwlIsWeighedDry) {
  const struct {
    double rwlAboveBase, tip, root, ult;
  } cases[] = {{-1.0, -12.0, -16.8, 79.2}, {0.0, -12.0, -16.8, 79.2}, {0.1, -7.0, -9.8, 83.7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rwlAboveBase);
    Block().Set潮位(潮位項目::RWL, Block().据付高() + c.rwlAboveBase);
    GenFootingForces(Session::CurrentCase(), LastResults());
    EXPECT_DOUBLE_EQ(LastResults().footing.tip.selfWeight, c.tip);
    EXPECT_DOUBLE_EQ(LastResults().footing.root.selfWeight, c.root);
    EXPECT_DOUBLE_EQ(LastResults().footing.tip.load.ultimate[0], c.ult);
  }
}

// A uniform load q gives Md = q L²/2 and, at the root, Vd = q L: level
// footing 2.0 m long, constant reaction 50, no uplift: q = 0.9 x -7 + 1.1 x
// 50 = 48.7; with the h/2 section (0.25 m) Vd = q x 1.75.
TEST_F(GenFootingForcesTest, UniformLoad) {
  DesignCase& bi = Block();
  bi.Set形状種類(1);
  bi.Set寸法(寸法項目::フーチング長, 2.0);
  bi.Set限界状態揚圧力考慮(false);
  Reaction(16, 50.0, 50.0);
  GenFootingForces(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().footing.tip.load.ultimate[0], 48.7);
  EXPECT_DOUBLE_EQ(LastResults().footing.root.load.ultimate[0], 48.7);
  EXPECT_DOUBLE_EQ(LastResults().footing.forces.ultimate[0].Md, 97.4);
  EXPECT_DOUBLE_EQ(LastResults().footing.forces.ultimate[0].Vd, 97.4);
  bi.SetFcgSsw(1);
  GenFootingForces(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().footing.ShearSecDist, 0.25);
  EXPECT_DOUBLE_EQ(LastResults().footing.shearSection.load.ultimate[0], 48.7);
  EXPECT_DOUBLE_EQ(LastResults().footing.forces.ultimate[0].Vd, 85.225);
}

// A load beyond the range of numbers stops the step with a calculation
// error naming the member, what it computes and the inputs to look at.
TEST_F(GenFootingForcesTest, NonFiniteLoadIsACalculationError) {
  Reaction(16, 1e308, 1e308);
  ExpectCalcError([] { GenFootingForces(Session::CurrentCase(), LastResults()); }, EngineSteps::Step::FootingForces,
                  "フーチング 断面力の計算結果が有限の数値になりません（無限大）。寸法、単位体積重量、荷重、荷重係数を確認してください。");
}
