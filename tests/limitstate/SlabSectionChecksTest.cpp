#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "base/CalcError.h"
#include "limitstate/EngineError.h"
#include "limitstate/SlabSectionChecks.h"
#include "limitstate/FrontWall.h"
#include "design/DesignCase.h"

namespace {

// The checks of a section read the case they are handed: the tests hand
// them a case of their own, a new one under the limit-state method with
// the bar-size limit of an installation without an option file (D19).
class SlabSectionChecksTest : public testing::Test {
 protected:
  SlabSectionChecksTest() {
    designCase.Installation().barSizeLimit = 5;
    designCase.Set設計手法(1);
  }
  DesignCase designCase;
};

TEST_F(SlabSectionChecksTest, RatiosRoundUpAndJudge) {
  const struct {
    double factored, capacity, ratio;
    const char* judge;
  } rows[] = {
      {100.02, 100, 1.001, "OUT"},    // raw 1.0002
      {100.04, 100, 1.001, "OUT"},    // raw 1.0004
      {100.00005, 100, 1.0, "OK"},    // raw 1.0000005: less than 0.001 of the unit above
      {100, 100, 1.0, "OK"},
      {50, 100, 0.5, "OK"},
      {0, 100, 0, "   "},             // no action
      {50, 0.0000009, 0, "   "},      // no capacity
      {50, -3, 0, "   "},
      {70.0, 69.3, 1.011, "OUT"},     // 70 against 0.7 × 99
  };
  for (const auto& r : rows) {
    const double ratio = SlabSectionChecks::CheckRatio(r.factored, r.capacity);
    EXPECT_NEAR(ratio, r.ratio, 1e-12) << r.factored << "/" << r.capacity;
    EXPECT_EQ(SlabSectionChecks::RatioJudge(ratio), r.judge) << r.factored << "/" << r.capacity;
  }
}

TEST_F(SlabSectionChecksTest, DistanceToTheBarCentre) {
  const struct {
    double cover;
    std::int16_t kind1, kind2;
    double dc;
  } rows[] = {
      {7, 12, 0, 10},  // D41: 7 + 2.065 up to 10
      {7, 6, 0, 9},    // D22: 7 + 1.11 up to 9
      {7, 5, 0, 8},    // D19 at the limit: 7 + 1
      {5, 4, 5, 6},    // D16 and D19
      {5, 4, 6, 7},    // D16 with D22 governing: 5 + 1.11 up to 7
      {5, 0, 0, 6},    // no bars
      {6.5, 0, 0, 8},  // 7.5 up to a whole cm
  };
  for (const auto& r : rows) {
    SlabSectionChecks::BendingInput in;
    in.h = 50;
    in.cover = r.cover;
    in.kind1 = r.kind1;
    in.kind2 = r.kind2;
    in.pitch = 125;
    in.fyd = 345;
    in.fcd = 24 / 1.3;
    in.gb = 1.1;
    in.gi = 1.1;
    const SlabSectionChecks::Bending b = SlabSectionChecks::CheckBending(designCase, in, EngineSteps::Step::BaseSlabBending, "底版");
    EXPECT_EQ(b.dc, r.dc) << r.cover << " " << r.kind1 << " " << r.kind2;
    EXPECT_EQ(b.d, 50 - r.dc);
  }
}

TEST_F(SlabSectionChecksTest, BendingOfAStrip) {
  // D19 at 125 mm (8 bars, 22.92 cm2), h 50, cover 7: d = 42. Worked out
  // by hand with the rounded intermediates.
  SlabSectionChecks::BendingInput in;
  in.h = 50;
  in.cover = 7;
  in.kind1 = 5;
  in.pitch = 125;
  in.fyd = 345;
  in.fcd = 24 / 1.3;
  in.gb = 1.1;
  in.gi = 1.1;
  in.Md = -150;
  const SlabSectionChecks::Bending b = SlabSectionChecks::CheckBending(designCase, in, EngineSteps::Step::BaseSlabBending, "底版");
  const double As = std::round(8 * 3.1415926536 * 1.91 * 1.91 / 4 * 100) / 100;
  EXPECT_DOUBLE_EQ(b.As, As);
  EXPECT_DOUBLE_EQ(b.As, 22.92);
  const double p = std::round(As / 4200 * 1e6) / 1e6;
  EXPECT_DOUBLE_EQ(b.p, p);
  const double mud = std::round(As * 345 / 10 * 0.42 * (1 - p * 345 / (1.7 * 24 / 1.3)) / 1.1 * 1000) / 1000;
  EXPECT_NEAR(b.Mud, mud, 1e-9);
  EXPECT_DOUBLE_EQ(b.aux, 165.0);
  EXPECT_NEAR(b.ratio, std::ceil(165.0 / mud * 1000 - 0.001) / 1000, 1e-12);
  EXPECT_EQ(b.judge, b.ratio > 1 ? "OUT" : "OK");

  in.Md = 0;
  EXPECT_EQ(SlabSectionChecks::CheckBending(designCase, in, EngineSteps::Step::BaseSlabBending, "底版").judge, "   ");
  in.Md = 50;
  in.pitch = 0;  // no bars
  const SlabSectionChecks::Bending none = SlabSectionChecks::CheckBending(designCase, in, EngineSteps::Step::BaseSlabBending, "底版");
  EXPECT_EQ(none.As, 0.0);
  EXPECT_EQ(none.Mud, 0.0);
  EXPECT_EQ(none.ratio, 0.0);
  EXPECT_EQ(none.judge, "   ");
}

TEST_F(SlabSectionChecksTest, EffectiveDepthOfZeroOrLessIsACalculationError) {
  // Slab 0.25 m: cover 23.5 with D19 leaves d = 0, cover 23 with D41 d = −1.
  const struct {
    double cover;
    std::int16_t kind;
    const char* depth;
  } rows[] = {{23.5, 5, "d = 0 cm"}, {23, 12, "d = -1 cm"}};
  for (const auto& r : rows) {
    SlabSectionChecks::BendingInput in;
    in.h = 25;
    in.cover = r.cover;
    in.kind1 = r.kind;
    in.pitch = 125;
    in.fyd = 345;
    in.fcd = 24;
    in.gb = 1.1;
    try {
      SlabSectionChecks::CheckBending(designCase, in, EngineSteps::Step::BaseSlabBending, "底版 断面③ 下側");
      FAIL() << r.cover;
    } catch (const EngineError& e) {
      const std::string what = e.what();
      EXPECT_EQ(e.FailedStep(), EngineSteps::Step::BaseSlabBending);
      EXPECT_NE(what.find("底版 断面③ 下側"), std::string::npos) << what;
      EXPECT_NE(what.find(r.depth), std::string::npos) << what;
    }
  }
}

TEST_F(SlabSectionChecksTest, Shear) {
  // d 20 cm, p 0.002, f'cd 24/1.3, γb 1.3, γi 1.1, Vd −60: βd 1.495,
  // βp 0.2^(1/3) = 0.585, βn 1, fvcd 0.529.
  SlabSectionChecks::ShearInput in;
  in.b = 100;
  in.d = 20;
  in.p = 0.002;
  in.fcd = 24 / 1.3;
  in.gb = 1.3;
  in.gi = 1.1;
  in.Vd = -60;
  const SlabSectionChecks::Shear s = SlabSectionChecks::CheckShear(in, 0);
  EXPECT_DOUBLE_EQ(s.betaD, 1.495);
  EXPECT_DOUBLE_EQ(s.betaP, 0.585);
  EXPECT_DOUBLE_EQ(s.betaN, 1.0);
  EXPECT_DOUBLE_EQ(s.fvcd, 0.529);
  const double vcd = std::round(1.495 * 0.585 * 0.529 / 1000 * 1000 * 200 / 1.3 * 1000) / 1000;
  EXPECT_NEAR(s.Vcd, vcd, 1e-9);
  EXPECT_DOUBLE_EQ(s.aux, 66.0);
  EXPECT_NEAR(s.ratio, std::ceil(66.0 / vcd * 1000 - 0.001) / 1000, 1e-12);

  // Serviceability: against 0.7·Vcd, Vcd kept whole.
  in.serviceability = true;
  in.gi = 1.0;
  in.Vd = vcd * 0.7 * 1.2;
  const SlabSectionChecks::Shear t = SlabSectionChecks::CheckShear(in, 0);
  EXPECT_NEAR(t.Vcd, vcd, 1e-9);
  EXPECT_NEAR(t.ratio, std::ceil(in.Vd / (std::round(0.7 * vcd * 1000) / 1000) * 1000 - 0.001) / 1000, 1e-12);

  in.p = 0;  // no bars: no capacity
  EXPECT_EQ(SlabSectionChecks::CheckShear(in, 0).judge, "   ");
}

TEST_F(SlabSectionChecksTest, ServiceabilityBySwitches) {
  // D19 at 125 (22.92 cm2), d 42, Md 60, n 8, lower face of a new case
  // (cover 7, coefficient 0.0035, C0 9.0), worked out by hand.
  SlabSectionChecks::ServiceInput in;
  in.b = 100;
  in.d = 42;
  in.As = 22.92;
  in.p = 0.005457;
  in.n = 8;
  in.Md = -60;
  in.cover = 7;
  in.coef = 0.0035;
  in.C0 = 9.0;
  in.kind1 = 5;
  in.pitch = 125;
  const double np = 8 * 0.005457;
  const double k = std::round((std::sqrt(np * np + 2 * np) - np) * 1e6) / 1e6;
  const double j = std::round((1 - k / 3) * 1e6) / 1e6;
  const double sse = std::round(60e6 / 2292 / j / 420 * 1000) / 1000;
  const double terms = (28 + 0.7 * (12.5 - 1.91)) * (sse / 200 / 1000);

  const struct {
    std::int16_t shiho, k2007;
    bool form2007, chloride, concrete;
  } rows[] = {{0, 0, false, false, false}, {1, 0, true, true, false}, {0, 1, true, false, true}, {1, 1, true, true, true}};
  for (const auto& r : rows) {
    designCase.Set示方Sw(r.shiho);
    designCase.SetK2007Sw(r.k2007);
    const SlabSectionChecks::Service v = SlabSectionChecks::CheckService(designCase, in);
    EXPECT_DOUBLE_EQ(v.k, k);
    EXPECT_DOUBLE_EQ(v.j, j);
    EXPECT_DOUBLE_EQ(v.sse, sse);
    EXPECT_DOUBLE_EQ(v.phi, 19.1);
    EXPECT_EQ(v.form2007, r.form2007);
    EXPECT_EQ(v.chloride, r.chloride);
    EXPECT_EQ(v.concrete, r.concrete);
    EXPECT_DOUBLE_EQ(v.wlim, 0.0245);
    if (r.form2007) {
      EXPECT_DOUBLE_EQ(v.k2, 1.041);  // 15/(24 + 20) + 0.7
      EXPECT_DOUBLE_EQ(v.k3, 1.0);
      EXPECT_EQ(v.layers, 1);
      EXPECT_NEAR(v.w, std::round(1.1 * 1.041 * terms * 1e6) / 1e6, 1e-12);
    } else {
      EXPECT_NEAR(v.w, std::round(terms * 1e6) / 1e6, 1e-12);
    }
    EXPECT_EQ(v.crackJudge, v.w > 0.0245 ? "OUT" : "OK");
    if (r.chloride) {
      const double wl = std::round(3 * sse / 200000 * 1e6) / 1e6;
      const double dd = std::round((1.0 * 0.1 + (v.w / 0.0245) * (v.w / 0.0245) * wl * 200) * 1000) / 1000;
      const double cd = std::round(1.3 * 9.0 * (1 - std::erf(7.0 / (2 * std::sqrt(dd * 30)))) * 1000) / 1000;
      EXPECT_DOUBLE_EQ(v.wl, wl);
      EXPECT_DOUBLE_EQ(v.Dd, dd);
      EXPECT_NEAR(v.Cd, cd, 0.0011);  // the program's erf by Simpson's rule
      EXPECT_NEAR(v.ratio, std::round(v.Cd / 1.2 * 1e6) / 1e6, 1e-12);
      EXPECT_EQ(v.chlorideJudge, v.ratio > 1 ? "OUT" : "OK");
    }
    if (r.concrete) {
      const double sc = std::round(120e6 / (k * j * 1000 * 420 * 420) * 10) / 10;
      EXPECT_DOUBLE_EQ(v.sc, sc);
      EXPECT_DOUBLE_EQ(v.gsc, sc);
      EXPECT_DOUBLE_EQ(v.limit, 9.6);
      EXPECT_EQ(v.concreteJudge, sc > 9.6 ? "OUT" : "OK");
      EXPECT_EQ(v.flag, sc > 9.6 ? 2 : 0);
    }
  }
}

TEST_F(SlabSectionChecksTest, CrackJudgementsAtTheirLimits) {
  SlabSectionChecks::ServiceInput in;
  in.b = 100;
  in.d = 42;
  in.n = 8;
  in.cover = 5;
  in.coef = 0.004;
  in.pitch = 125;
  // No bars: no stress, no crack, "OK" whatever the limit.
  in.coef = 0;
  SlabSectionChecks::Service v = SlabSectionChecks::CheckService(designCase, in);
  EXPECT_EQ(v.sse, 0.0);
  EXPECT_EQ(v.w, 0.0);
  EXPECT_EQ(v.crackJudge, "OK");
  // A crack width exactly at the limit is "OK": choose the coefficient so.
  in.As = 22.92;
  in.p = 0.005457;
  in.kind1 = 5;
  in.Md = 60;
  in.coef = 1;
  const double w = SlabSectionChecks::CheckService(designCase, in).w;
  in.coef = w / 5;
  v = SlabSectionChecks::CheckService(designCase, in);
  ASSERT_DOUBLE_EQ(v.wlim, v.w);
  EXPECT_EQ(v.crackJudge, "OK");
  in.coef = (w - 0.00001) / 5;
  EXPECT_EQ(SlabSectionChecks::CheckService(designCase, in).crackJudge, "OUT");
}

TEST_F(SlabSectionChecksTest, CrackBarDiameter) {
  const struct {
    std::int16_t kind1, kind2;
    double phi;
  } rows[] = {
      {4, 5, 15.9},  // D16 and D19: the smaller
      {6, 5, 19.1},  // D22 and D19
      {5, 0, 19.1},
      {0, 5, 19.1},  // bar ② alone: its own diameter
      {0, 0, 0},
  };
  for (const auto& r : rows) EXPECT_EQ(SlabSectionChecks::CrackBarDiameter(r.kind1, r.kind2), r.phi) << r.kind1 << r.kind2;
}

// A value a store finds not finite stops it with the error of its step,
// which names the section by the place the caller hands the store: the
// footing's root or shear check section as well as a slab member's
// position and face. What the store kept before that value stays.
TEST_F(SlabSectionChecksTest, AStoreNamesTheSectionByItsPlace) {
  designCase.SetNCounterfort(1);
  const double inf = std::numeric_limits<double>::infinity();
  const std::string notFinite = "の計算結果が有限の数値になりません（無限大）。";
  SlabSectionChecks::Service crack;
  crack.k1 = 1;
  crack.w = inf;
  SlabSectionChecks::Service chloride;
  chloride.k1 = 1;
  chloride.chloride = true;
  chloride.Cd = inf;
  SlabSectionChecks::Shear shear;
  shear.betaD = 1.5;
  shear.Vcd = inf;
  SlabSectionChecks::Bending bending;
  bending.b = 100;
  bending.Mud = inf;

  SlabSectionChecks::Service footingRoot, wallSection;
  SlabSectionChecks::Shear footingShear;
  SlabSectionChecks::Bending slabSection;
  using Step = EngineSteps::Step;
  struct Row {
    Step step;
    std::function<void()> store;
    const double* first;  // the entry stored first
    double firstValue;
    std::string message;
  };
  const Row rows[] = {
      {Step::FootingService,
       [&] { SlabSectionChecks::StoreService(designCase, footingRoot, Step::FootingService, {0}, crack); },
       &footingRoot.k1, 1,
       "フーチング 付け根 使用限界状態（ひび割れ幅）" + notFinite +
           "かぶり、鉄筋、鉄筋ピッチ、f'ck、Ec、Es、許容ひび割れ幅Wlimの係数を確認してください。"},
      {Step::FrontWallService,
       [&] { SlabSectionChecks::StoreService(designCase, wallSection, Step::FrontWallService, {1, 0, 1}, chloride); },
       &wallSection.k1, 1,
       "前壁 検討位置2 海側 塩化物イオン濃度" + notFinite +
           "かぶり、許容ひび割れ幅Wlimの係数、C0、Dk、D0、γcl、Clim、設計耐用年数tを確認してください。"},
      {Step::FootingShear,
       [&] { SlabSectionChecks::StoreShear(designCase, footingShear, Step::FootingShear, {0, 1}, shear); },
       &footingShear.betaD, 1.5,
       "フーチング せん断照査断面 使用限界状態（せん断）" + notFinite +
           "部材厚、かぶり、鉄筋、鉄筋ピッチ、f'ck、材料係数、部材係数γb、構造物係数γiを確認してください。"},
      {Step::BaseSlabBending,
       [&] { SlabSectionChecks::StoreBending(designCase, slabSection, Step::BaseSlabBending, {0, 1, 1}, bending); },
       &slabSection.b, 100,
       "底版 断面① 下側 終局限界状態（曲げ）" + notFinite +
           "部材厚、かぶり、鉄筋、鉄筋ピッチ、f'ck、fyk、材料係数、部材係数γb、構造物係数γiを確認してください。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message);
    try {
      r.store();
      ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
      EXPECT_EQ(e.FailedStep(), r.step);
      EXPECT_EQ(std::string(e.what()), r.message);
    }
    EXPECT_EQ(*r.first, r.firstValue);
  }
}

}  // namespace
