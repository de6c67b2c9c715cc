#include <gtest/gtest.h>

#include "base/CalcError.h"
#include "limitstate/EngineError.h"
#include "base/Numerics.h"
#include "limitstate/SlabSectionChecks.h"
#include "limitstate/DesignMaterial.h"
#include "limitstate/FrontWall.h"
#include "limitstate/LimitStateFixture.h"
#include "support/TestLastRun.h"

namespace {

constexpr double kNone = Numerics::NoValue;
constexpr double kStale = 777.0;

class GenFrontWallChecksTest : public LimitStateFixture {
 protected:
  // Front wall 0.4 thick, sections 0 and 2 entered; D19 at 125 on both
  // faces; the same forces in every entry.
  void SetUp() override {
    LimitStateFixture::SetUp();
    SlabOnlyBlock();
    FrontSections(1.0, 2.0, kNone, kNone);
    for (int p = 0; p <= 3; ++p) {
      for (int s = 0; s <= 1; ++s) {
        Session::CurrentCase().FrontWallBarKind1[p][s] = 5;
        Session::CurrentCase().FrontWallBarPitch[p][s] = 125;
        for (int c = 0; c <= 1; ++c) {
          LastResults().frontWall.forces[p].ultimate[c][s].Md = 40;
          LastResults().frontWall.forces[p].ultimate[c][s].Vd = -60;
        }
        LastResults().frontWall.forces[p].service[s].Md = 30;
        LastResults().frontWall.forces[p].service[s].Vd = 45;
      }
    }
    LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  }
  static void RunChecks() {
    LimitStateFrontWall::GenFrontWallBending(Session::CurrentCase(), LastResults());
    LimitStateFrontWall::GenFrontWallService(Session::CurrentCase(), LastResults());
    LimitStateFrontWall::GenFrontWallShear(Session::CurrentCase(), LastResults());
  }
};

TEST_F(GenFrontWallChecksTest, FacesCoversAndFactors) {
  DesignCase& bi = Block();
  bi.SetNCounterfort(1);
  bi.Setかぶり(かぶり項目::前壁内, 5.0);  // land side
  bi.Setかぶり(かぶり項目::前壁外, 8.0);  // sea side
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.2);
  bi.SetGbC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.5);
  bi.SetGbC(限界状態項目::使用, 荷重ケース項目::常時, 1.1);
  for (std::int16_t swGb : {0, 1}) {
    bi.SetSwGb(swGb);
    RunChecks();
    for (int p : {0, 1}) {
      const double dc[2] = {6, 9};
      const double coef[2] = {0.004, 0.0035};
      for (int s = 0; s <= 1; ++s) {
        SlabSectionChecks::BendingInput in;
        in.h = 40;
        in.cover = s == 0 ? 5.0 : 8.0;
        in.kind1 = 5;
        in.pitch = 125;
        for (int c = 0; c <= 1; ++c) {
          in.fyd = 345;
          in.fcd = c == 0 ? 24 / 1.3 : 24;
          in.gb = c == 1 && swGb != 0 ? 1.2 : 1.1;
          in.gi = c == 0 ? 1.1 : 1.0;
          in.Md = 40;
          const SlabSectionChecks::Bending b = SlabSectionChecks::CheckBending(Session::CurrentCase(), in, EngineSteps::Step::FrontWallBending, "");
          EXPECT_EQ(LastResults().frontWall.sections[p][s].bending[c].dc, dc[s]);
          EXPECT_EQ(LastResults().frontWall.sections[p][s].bending[c].d, 40 - dc[s]);
          EXPECT_EQ(LastResults().frontWall.sections[p][s].bending[c].Mud, b.Mud) << swGb << " " << p << c << s;
          EXPECT_EQ(LastResults().frontWall.sections[p][s].bending[c].ratio, b.ratio);
        }
        EXPECT_EQ(LastResults().frontWall.sections[p][s].service.cover, s == 0 ? 5.0 : 8.0);
        EXPECT_EQ(LastResults().frontWall.sections[p][s].service.coef, coef[s]);
        EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[p][s].service.wlim, (s == 0 ? 5.0 : 8.0) * coef[s]);
        // Shear: γb 1.3 normal, 1.5 seismic only with SwGb, 1.1 in service;
        // the serviceability force and strength.
        const double gb[3] = {1.3, swGb != 0 ? 1.5 : 1.3, 1.1};
        const int tc[3][2] = {{0, 0}, {0, 1}, {1, 0}};
        for (int k = 0; k <= 2; ++k) {
          const int t = tc[k][0], c = tc[k][1];
          SlabSectionChecks::ShearInput sh;
          sh.b = 100;
          sh.d = 40 - dc[s];
          sh.p = LastResults().frontWall.sections[p][s].bending[c].p;
          sh.fcd = t == 1 ? 24.0 : LastResults().materials.Fcd[c];
          sh.gb = gb[k];
          sh.gi = bi.GiA(k限界状態[t], k荷重ケース[c]);
          sh.Vd = t == 1 ? 45 : -60;
          sh.serviceability = t == 1;
          const SlabSectionChecks::Shear v = SlabSectionChecks::CheckShear(sh, 0);
          EXPECT_EQ(LastResults().frontWall.sections[p][s].shear[c][t].Vcd, v.Vcd) << swGb << " " << k;
          EXPECT_EQ(LastResults().frontWall.sections[p][s].shear[c][t].ratio, v.ratio) << swGb << " " << k;
        }
      }
    }
  }
}

TEST_F(GenFrontWallChecksTest, SurfaceChlorideOfEachFace) {
  // The same moment on both faces: the outer face's larger C0 gives the
  // larger concentration at the bars.
  DesignCase& bi = Block();
  bi.SetNCounterfort(1);
  bi.Setかぶり(かぶり項目::前壁外, 5.0);
  bi.Setかぶり(かぶり項目::前壁内, 5.0);
  bi.SetWlim(Wlim項目::下外筋, 0.004);
  bi.Set示方Sw(1);
  bi.SetC0(C0項目::前壁内側, 0.0);
  bi.SetC0(C0項目::前壁外側, 9.0);
  RunChecks();
  EXPECT_EQ(LastResults().frontWall.sections[0][0].service.Cd, 0.0);
  EXPECT_GT(LastResults().frontWall.sections[0][1].service.Cd, 0.0);
  EXPECT_EQ(LastResults().frontWall.sections[0][0].service.chlorideJudge, "OK");
}

TEST_F(GenFrontWallChecksTest, OneCounterfortChecksTheLandSideOnly) {
  // Sea-side bars left from a case with two counterforts would leave no
  // effective depth (cover 38 with D41 in a 0.4 m wall); nobody reads that
  // face with one counterfort, and the run goes to the end. The checks
  // write nothing of that face: from results that hold the forces alone
  // (as a run's force step leaves them) its entries stay 0.
  DesignCase& bi = Block();
  bi.SetNCounterfort(0);
  bi.Setかぶり(かぶり項目::前壁外, 38.0);
  for (int p = 0; p <= 3; ++p) Session::CurrentCase().FrontWallBarKind1[p][1] = 12;
  CountResults();
  EXPECT_NO_THROW(RunChecks());
  EXPECT_TRUE(ResultsCount());
  EXPECT_EQ(LastResults().frontWall.sections[0][1].bending[0].d, 0.0);
  EXPECT_EQ(LastResults().frontWall.sections[0][1].bending[0].Mud, 0.0);
  EXPECT_EQ(LastResults().frontWall.sections[0][1].shear[0][0].Vcd, 0.0);
  EXPECT_EQ(LastResults().frontWall.sections[0][1].service.w, 0.0);
  EXPECT_EQ(LastResults().frontWall.sections[0][0].bending[0].d, 34.0);

  // With two counterforts the same face stops the run, named.
  bi.SetNCounterfort(1);
  try {
    RunChecks();
    FAIL();
  } catch (const EngineError& e) {
    EXPECT_EQ(e.FailedStep(), EngineSteps::Step::FrontWallBending);
    EXPECT_NE(std::string(e.what()).find("前壁 検討位置1 海側"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(ResultsCount());
}

TEST_F(GenFrontWallChecksTest, BlankPositionsAndOtherCasesKeepTheirEntries) {
  LastResults().frontWall.sections[2][0].bending[0].Mud = kStale;
  LastResults().frontWall.sections[2][0].bending[0].judge = "old";
  LastResults().frontWall.sections[0][0].shear[1][1].Vcd = kStale;   // serviceability has no second case
  LastResults().frontWall.sections[0][0].service.k2 = kStale;  // 1999 rules: k2 not written
  LastResults().frontWall.sections[0][0].service.ratio = kStale;       // no chloride check
  LastResults().frontWall.sections[0][0].service.sc = kStale;   // no concrete-stress check
  RunChecks();
  EXPECT_EQ(LastResults().frontWall.sections[2][0].bending[0].Mud, kStale);
  EXPECT_EQ(LastResults().frontWall.sections[2][0].bending[0].judge, "old");
  EXPECT_EQ(LastResults().frontWall.sections[0][0].shear[1][1].Vcd, kStale);
  EXPECT_EQ(LastResults().frontWall.sections[0][0].service.k2, kStale);
  EXPECT_EQ(LastResults().frontWall.sections[0][0].service.ratio, kStale);
  EXPECT_EQ(LastResults().frontWall.sections[0][0].service.sc, kStale);
  EXPECT_NE(LastResults().frontWall.sections[1][0].bending[0].Mud, 0.0);
}

TEST_F(GenFrontWallChecksTest, BarTwoAloneUsesItsDiameterForTheCrackWidth) {
  Session::CurrentCase().FrontWallBarKind1[0][0] = 0;
  Session::CurrentCase().FrontWallBarKind2[0][0] = 5;
  RunChecks();
  EXPECT_EQ(LastResults().frontWall.sections[0][0].service.phi, 19.1);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].bending[0].As, 22.92);  // eight D19 per metre
}

// The land side of section 0 under the normal case, worked by hand: eight
// D19 per metre, 22.92 cm2, d = 40 - 6 = 34 cm, p 0.006741; Mud =
// As fyd d (1 - p fyd/(1.7 f'cd))/1.1 = 226.299 kN·m against 1.1 x 40;
// βd 1.310, βp 0.877, fvcd 0.529, Vcd 158.951 kN against 1.1 x 60; k
// 0.278885, j 0.907038, σse 42.443 N/mm2 under 30 kN·m and w =
// (4 x 5 + 0.7 (12.5 - 1.91)) σse/200000.
TEST_F(GenFrontWallChecksTest, WorkedSection) {
  DesignCase& bi = Block();
  bi.SetNCounterfort(1);
  bi.Setかぶり(かぶり項目::前壁内, 5.0);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  bi.SetGbC(限界状態項目::終局, 荷重ケース項目::常時, 1.3);
  bi.Set示方Sw(0);
  bi.SetK2007Sw(0);
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  RunChecks();
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].bending[0].p, 0.006741);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].bending[0].Mud, 226.299);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].bending[0].ratio, 0.195);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].shear[0][0].betaD, 1.31);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].shear[0][0].betaP, 0.877);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].shear[0][0].fvcd, 0.529);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].shear[0][0].Vcd, 158.951);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].shear[0][0].ratio, 0.416);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].service.k, 0.278885);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].service.j, 0.907038);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].service.sse, 42.443);
  EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[0][0].service.w, 0.005817);
}

}  // namespace
