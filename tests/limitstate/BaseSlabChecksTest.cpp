/*
 * Runs the bending, service and shear checks of the base slab on moments and shears written
 * straight into the last results, without a load calculation before them. The fixture prepares
 * slab, bars and material; a test then sets the counterforts and forces, calls RunChecks and reads
 * the sections back. Input and results persist between runs within a test, so values from an
 * earlier run stay unless they are overwritten. The tests settle which face governs for each sign
 * of the moment, which sections and factors are used, and how a slab without effective depth ends
 * the run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/CalcError.h"
#include "limitstate/EngineError.h"
#include "limitstate/DesignMaterial.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/LimitStateFixture.h"
#include "support/TestLastRun.h"

namespace {

// Put into a result before a run: if it is still there afterwards, the checks did not write that
// place.
constexpr double kStale = 777.0;

class GenBaseSlabChecksTest : public LimitStateFixture {
 protected:
  // Base slab 0.5 thick, covers 5 (upper) and 7 (lower) of a new case; D19
  // at 125 everywhere.
  void SetUp() override {
    LimitStateFixture::SetUp();
    SlabOnlyBlock();
    for (int p = 0; p <= 8; ++p) {
      for (int f = 0; f <= 1; ++f) {
        Session::CurrentCase().BaseSlabBarKind1[p][f] = 5;
        Session::CurrentCase().BaseSlabBarPitch[p][f] = 125;
      }
    }
    // RunChecks does not include this step, so it has to be done here before the first run.
    LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  }
  // Gives positions 0 to 3 the same moments on both faces and in both ultimate cases. Shear forces
  // are left alone; a test that needs them sets Vd itself.
  static void Moments(double ult, double srv) {
    for (int p = 0; p <= 3; ++p) {
      for (int f = 0; f <= 1; ++f) {
        for (int c = 0; c <= 1; ++c) LastResults().baseSlab.forces[p].ultimate[c][f].Md = ult;
        LastResults().baseSlab.forces[p].service[f].Md = srv;
      }
    }
  }
  // Bending goes first, so an EngineError thrown there leaves service and shear undone.
  static void RunChecks() {
    LimitStateBaseSlab::GenBaseSlabBending(Session::CurrentCase(), LastResults());
    LimitStateBaseSlab::GenBaseSlabService(Session::CurrentCase(), LastResults());
    LimitStateBaseSlab::GenBaseSlabShear(Session::CurrentCase(), LastResults());
  }
};

TEST_F(GenBaseSlabChecksTest, OneCounterfortFollowsTheSignOfTheMoment) {
  // +12.3 puts the lower face in tension (cover 7: d' 8), −12.3 and 0 the
  // upper (cover 5: d' 6); the ratio takes the magnitude.
  const struct {
    // The expected d' agrees with cover plus half a bar, taken up to whole centimetres: 7 + 0.95
    // gives 8 and 5 + 0.95 gives 6.
    double md, dc;
  } rows[] = {{12.3, 8}, {-12.3, 6}, {0, 6}};
  Block().SetNCounterfort(0);
  double ratio = 0;
  // The positive row has to stay ahead of the negative one, which compares its ratio with the
  // value kept from it.
  for (const auto& r : rows) {
    Moments(r.md, r.md);
    LastResults().baseSlab.sections[0][1].bending[0].dc = kStale;
    RunChecks();
    EXPECT_EQ(LastResults().baseSlab.sections[0][0].bending[0].dc, r.dc) << r.md;
    EXPECT_EQ(LastResults().baseSlab.sections[0][1].bending[0].dc, kStale) << r.md;  // face 1 not written
    if (r.md > 0) {
      ratio = LastResults().baseSlab.sections[0][0].bending[0].aux;
    } else if (r.md < 0) {
      EXPECT_EQ(LastResults().baseSlab.sections[0][0].bending[0].aux, ratio);
    }
  }
}

TEST_F(GenBaseSlabChecksTest, ExposureFace) {
  // Upper face: cover 5, Wlim 0.004, C0 of 底版上側; lower: 7, 0.0035, 底版下側.
  DesignCase& bi = Block();
  bi.Set示方Sw(1);
  // The two values differ so that the C0 read back tells which face was chosen.
  bi.SetC0(C0項目::底版上側, 1.0);
  bi.SetC0(C0項目::底版下側, 9.0);
  const struct {
    std::int16_t nfhk;
    int face;
    double md;
    // With one counterfort M > 0 takes the lower face, and zero or less the upper. With two the
    // signs are reversed for both faces, and at zero each face keeps its own side: 0 the upper, 1
    // the lower.
    bool upper;
  } rows[] = {
      {0, 0, 5, false}, {0, 0, -5, true}, {0, 0, 0, true},
      {1, 0, 5, true},  {1, 0, 0, true},  {1, 0, -5, false},
      {1, 1, 5, true},  {1, 1, 0, false}, {1, 1, -5, false},
  };
  for (const auto& r : rows) {
    bi.SetNCounterfort(r.nfhk);
    Moments(r.md, r.md);
    RunChecks();
    const int f = r.face;
    EXPECT_EQ(LastResults().baseSlab.sections[0][f].service.cover, r.upper ? 5.0 : 7.0) << r.nfhk << f << r.md;
    EXPECT_EQ(LastResults().baseSlab.sections[0][f].service.coef, r.upper ? 0.004 : 0.0035) << r.nfhk << f << r.md;
    // The limit is the coefficient times the cover: 0.004 x 5 = 0.02 and 0.0035 x 7 = 0.0245.
    EXPECT_DOUBLE_EQ(LastResults().baseSlab.sections[0][f].service.wlim, r.upper ? 0.02 : 0.0245) << r.nfhk << f << r.md;
    EXPECT_EQ(LastResults().baseSlab.sections[0][f].chlorideC0, r.upper ? 1.0 : 9.0) << r.nfhk << f << r.md;
  }
}

TEST_F(GenBaseSlabChecksTest, SectionsAndCases) {
  // Two sections: positions 0 and 1 only; a code other than 0 and 1 counts
  // as three. The second case takes the seismic member factors whatever
  // SwGb says.
  DesignCase& bi = Block();
  bi.SetNCounterfort(1);
  // These two factors return below as the divisors 1.2 of Mud and 1.5 of Vcd.
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.2);
  bi.SetGbC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.5);
  Moments(40, 30);
  for (int p = 0; p <= 3; ++p)
    for (int f = 0; f <= 1; ++f) LastResults().baseSlab.forces[p].ultimate[0][f].Vd = LastResults().baseSlab.forces[p].ultimate[1][f].Vd = 50;
  bi.Set検討底盤(0);
  LastResults().baseSlab.sections[2][0].bending[0].Mud = LastResults().baseSlab.sections[2][0].service.w = LastResults().baseSlab.sections[2][0].shear[0][0].Vcd = kStale;
  RunChecks();
  EXPECT_EQ(LastResults().baseSlab.sections[2][0].bending[0].Mud, kStale);
  EXPECT_EQ(LastResults().baseSlab.sections[2][0].service.w, kStale);
  EXPECT_EQ(LastResults().baseSlab.sections[2][0].shear[0][0].Vcd, kStale);
  // Shows that the run did reach position 1, so the untouched values at position 2 are not due to
  // a run that did nothing.
  EXPECT_NE(LastResults().baseSlab.sections[1][1].bending[1].Mud, 0.0);

  bi.Set検討底盤(5);
  RunChecks();
  // Position 2 has the same bars and forces as position 0, so equal results prove that the stale
  // values were replaced.
  EXPECT_EQ(LastResults().baseSlab.sections[2][0].bending[0].Mud, LastResults().baseSlab.sections[0][0].bending[0].Mud);
  EXPECT_EQ(LastResults().baseSlab.sections[2][0].service.w, LastResults().baseSlab.sections[0][0].service.w);
  EXPECT_EQ(LastResults().baseSlab.sections[2][0].shear[0][0].Vcd, LastResults().baseSlab.sections[0][0].shear[0][0].Vcd);
  // Upper face: d = 50 − 6 = 44, As 22.92, p 0.005209; second case f'cd 24,
  // γb 1.2 and 1.5, worked out with the rounded intermediates.
  const double p = 0.005209;
  // 22.92 x 345 / 10 = 790.74 kN at 0.44 m, times 0.95595 and divided by 1.2, gives 277.167.
  const double mud = std::round(22.92 * 345 / 10 * 0.44 * (1 - p * 345 / (1.7 * 24)) / 1.2 * 1000) / 1000;
  // Each factor is rounded to three decimals before it is used: 1.228, 0.805 and 0.577 give
  // 167.314. Rounding only at the end would give about 167.18, far outside the tolerance of 1e-9.
  const double betaD = std::round(std::pow(100.0 / 44, 0.25) * 1000) / 1000;
  const double betaP = std::round(std::cbrt(100 * p) * 1000) / 1000;
  const double fvcd = std::round(0.2 * std::cbrt(24.0) * 1000) / 1000;
  const double vcd = std::round(betaD * betaP * fvcd * 440 / 1.5 * 1000) / 1000;
  for (std::int16_t swGb : {0, 1}) {
    bi.SetSwGb(swGb);
    RunChecks();
    EXPECT_DOUBLE_EQ(LastResults().baseSlab.sections[0][0].bending[1].p, p);
    EXPECT_NEAR(LastResults().baseSlab.sections[0][0].bending[1].Mud, mud, 1e-9) << swGb;
    EXPECT_NEAR(LastResults().baseSlab.sections[0][0].shear[1][0].Vcd, vcd, 1e-9) << swGb;
  }
}

TEST_F(GenBaseSlabChecksTest, ThinSlabSectionsStopTheRun) {
  // Slab 0.25 m thick with two counterforts: cover 23.5 with D19 leaves no
  // effective depth on the upper face, cover 23 with D41 d = −1 on the lower.
  DesignCase& bi = Block();
  bi.SetNCounterfort(1);
  bi.Set寸法(寸法項目::底版厚, 0.25);
  Moments(10, 10);
  const struct {
    int face;
    double cover2, cover3;
    std::int16_t kind;
    const char* where;
  } rows[] = {
      {0, 23.5, 5, 5, "底版 断面① 上側 終局限界状態（曲げ）: 有効高 d = 0 cm"},
      {1, 5, 23, 12, "底版 断面① 下側 終局限界状態（曲げ）: 有効高 d = -1 cm"},
  };
  // In the second row the upper cover is back at 5, so only the lower face fails: 23 + 2.05 is
  // taken up to 26, and 25 - 26 = -1.
  for (const auto& r : rows) {
    bi.Setかぶり(かぶり項目::底版上, r.cover2);
    bi.Setかぶり(かぶり項目::底版下, r.cover3);
    for (int p = 0; p <= 2; ++p) Session::CurrentCase().BaseSlabBarKind1[p][r.face] = r.kind;
    try {
      RunChecks();
      // Reached only if nothing was thrown; it ends the test, so the next row is not run.
      FAIL() << r.where;
    } catch (const EngineError& e) {
      EXPECT_EQ(e.FailedStep(), EngineSteps::Step::BaseSlabBending);
      EXPECT_NE(std::string(e.what()).find(r.where), std::string::npos) << e.what();
    }
    EXPECT_EQ(Session::CurrentCase().BaseSlabBarKind1[0][r.face], r.kind);  // the bar choice stays
    // Puts D19 back so that the next row differs from the fixture on its own face only.
    for (int p = 0; p <= 2; ++p) Session::CurrentCase().BaseSlabBarKind1[p][r.face] = 5;
  }
}

}  // namespace
