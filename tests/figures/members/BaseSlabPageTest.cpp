// The load diagrams of the base-slab design-load pages, drawn with the
// origins and data rectangles the base-slab chapters give them under a
// cross-section 600 wide (the cross-section itself is not drawn here).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/Session.h"
#include "figures/members/ChapterCalls.h"
#include "figures/members/BaseSlabLoadDiagrams.h"
#include "figures/members/MemberFigureFixture.h"
#include "figures/members/WorkedRecords.h"
#include "limitstate/BaseSlab.h"
#include "support/TestLastRun.h"

namespace {

constexpr double kW = 600;

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

class BaseSlabPageTest : public MemberFigureFixture {
 protected:
  static Lines AllowablePage(std::int32_t key) {
    return Draw([key](ReportFiles::OutputFile& f) { ChapterCalls::AllowableSlabPage(f, key, kW); });
  }

  // The design loads of the normal case, ultimate at y and serviceability
  // at y + step.
  static void DesignLoads(ReportFiles::OutputFile& f, double y, double step) {
    const double D = Block().寸法(寸法項目::全奥行), M = ChapterCalls::DesignReach(0);
    BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{1200 - kW, y}, kW, 500, PlaneRect(0, -M, D, M), 16, 0, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{1200 - kW, y + step}, kW, 500, PlaneRect(0, -M, D, M), 16, 0, 1);
  }

  static void EngineColumn(double (*array)[3], std::initializer_list<double> values) {
    int p = 0;
    for (double v : values) array[p++][0] = v;
  }
  // The normal case's value of a load at the positions.
  static void EngineColumn(double (BaseSlabPositionLoads::*load)[2], std::initializer_list<double> values) {
    int p = 0;
    for (double v : values) (LastResults().baseSlab.loadsAt[p++].*load)[0] = v;
  }
  // The normal case's design loads of the positions, ultimate or serviceability.
  static void UltimateColumn(::DesignLoads* loads, std::initializer_list<double> values) {
    int p = 0;
    for (double v : values) loads[p++].ultimate[0] = v;
  }
  static void ServiceColumn(::DesignLoads* loads, std::initializer_list<double> values) {
    int p = 0;
    for (double v : values) loads[p++].service = v;
  }
};

TEST_F(BaseSlabPageTest, NormalCaseThreeSectionsTrapezoidalReaction) {
  SlabCase(3, 3.5, 5.5);
  Block().Set検討パターン(0);
  Reaction(16, 140, 70, 0);
  // Combined load 56.667, 13.333 and -30 at the sections; the reaction
  // ends at the heel, so the load changes its sign 2.615 from the first
  // section.
  const Lines combined = {
      "L 0800 4700 1200 4700 0 03", "L 1200 4700 1200 4550 0 03", "L 1200 4550 1200 4550 0 03",
      "L 1140 4615 1000 4767 0 03", "L 0940 4832 0800 4983 0 03", "L 0800 4983 0800 4700 0 03",
      "L 0800 4720 0800 5120 0 01", "L 1062 4720 1062 5040 0 01", "L 1062 5100 1062 5120 0 01", "Y 0800 5100 1062 5100 30 20 2",
      // Under its line: above it, it would touch the label P6 written
      // after it, which hangs down to 5060 at x 1000.
      "K 0856 5160 060 060 000 1", "2.615",
      "L 1062 4720 1062 5040 0 01", "L 1062 5100 1062 5120 0 01", "L 1200 4720 1200 5040 0 01", "L 1200 5100 1200 5120 0 01", "Y 1062 5100 1200 5100 30 20 2",
      "K 1056 5100 060 060 000 1", "1.385",
      "Y 0800 4900 0800 4700 30 20 0", "K 0800 5060 060 060 090 1", "P5=  56.667 ", "L 0800 5060 0800 4700 0 01",
      "Y 1000 4900 1000 4700 30 20 0", "K 1000 5060 060 060 090 1", "P6=  13.333 ", "L 1000 5060 1000 4700 0 01",
      "Y 1200 4200 1200 4700 30 20 0", "K 1200 4700 060 060 090 1", "P7= -30.000 ", "L 1200 4700 1200 4340 0 01",
  };
  EXPECT_EQ(AllowablePage(16), Join({Worked::ReactionTrapezoid(), Worked::SurchargeThree(), combined}));
}

TEST_F(BaseSlabPageTest, PullBackCaseTwoSectionsTriangularReactionWithUplift) {
  SlabCase(2, 3.5, 5.5);
  Block().Set検討パターン(2);
  Block().Set揚圧力考慮(true);
  Block().Set荷重揚圧力(揚圧力項目::揚圧力強度, 25);
  Block().Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
  Reaction(16, 140, 70, 0);
  Reaction(64, 140, Numerics::NoValue, 4.05);
  // Reaction: the triangle over the acting width 4.05.
  const Lines expected = Join({Worked::ReactionTriangleOutline(), {
      "Y 0600 2900 0600 2200 30 20 0", "K 0600 2585 070 070 090 1", "P1=140.000 ", "L 0600 2585 0600 2200 0 01",
      "Y 0800 2900 0800 2200 30 20 0", "K 0800 2585 070 070 090 1", "P2= 70.864 ", "L 0800 2585 0800 2200 0 01",
      "Y 1200 2900 1200 2200 30 20 0", "K 1200 2585 070 070 090 1", "P3=  0.000 ", "L 1200 2585 1200 2200 0 01",
      // Loads -60 and -100: the window moved to 100 over -40.
      "L 0800 3700 1200 3700 0 03", "L 1200 3700 1200 3200 0 03", "L 1200 3200 0800 3400 0 03",
      "L 0800 3400 0800 3700 0 03",
      "Y 0800 3600 0800 3700 30 20 0", "K 0800 3700 070 070 090 1", "q1= 60.000 ", "L 0800 3700 0800 3315 0 01",
      "Y 1200 3600 1200 3700 30 20 0", "K 1200 3700 070 070 090 1", "q2=100.000 ", "L 1200 3700 1200 3315 0 01",
      // Uplift 25 from 1.0: 20 at the first section, 0 at the heel.
      "L 0700 4200 1200 4200 0 03", "L 1200 4200 0800 4300 0 03", "L 0730 4317 0700 4325 0 03", "L 0700 4325 0700 4200 0 03",
      "Y 0800 4200 0800 4300 30 20 0", "K 0800 4585 070 070 090 1", "Y1= 20.000 ", "L 0800 4585 0800 4200 0 01",
      "K 1200 4585 070 070 090 1", "Y2=  0.000 ", "L 1200 4585 1200 4200 0 01",
      // Combined load, 200 higher: -9.136 at the first section, -90.25 at
      // the acting width, -100 at the heel; no change of sign.
      "L 0800 5500 1200 5500 0 03", "L 1200 5500 1200 5000 0 03", "L 1200 5000 1005 5049 0 03",
      "L 1005 5049 0800 5454 0 03", "L 0800 5454 0800 5500 0 03",
      "L 0800 5520 0800 5820 0 01", "L 1005 5520 1005 5820 0 01", "Y 0800 5800 1005 5800 30 20 2",
      "K 0828 5800 060 060 000 1", "2.050",
      "Y 0800 5000 0800 5500 30 20 0", "K 0800 5500 060 060 090 1", "P4=  -9.136 ", "L 0800 5500 0800 5140 0 01",
      "Y 1200 5000 1200 5500 30 20 0", "K 1200 5500 060 060 090 1", "P5=-100.000 ", "L 1200 5500 1200 5140 0 01",
  }});
  EXPECT_EQ(AllowablePage(64), expected);
}

TEST_F(BaseSlabPageTest, LimitStateFirstPageWithItsDesignLoads) {
  // "LG_302A.PZK" without the second page of loads: dead load, reaction,
  // surcharge, then the design loads 800 and 1600 lower.
  SlabCase(2, 3.5, 5.5);
  Block().Set検討パターン(0);
  Block().SetK2007Sw(0);
  Block().SetGnBaseSlab(0);
  Reaction(16, 100, Numerics::NoValue, 4.0);
  EngineColumn(LastResults().baseSlab.SlabLayers.DeadLoad, {-30, -40});
  EngineColumn(&BaseSlabPositionLoads::groundReaction, {50, 0});
  EngineColumn(&BaseSlabPositionLoads::surcharge, {-10, -10});
  const double x[4] = {2.0, 6.0, 0, 4.0};
  for (int p = 0; p < 4; ++p) LastResults().baseSlab.loadsAt[p].x = x[p];
  UltimateColumn(LastResults().baseSlab.load, {-20, -40, 0, 10});
  ServiceColumn(LastResults().baseSlab.load, {-15, -25, 0, -5});

  const Lines records = Draw([](ReportFiles::OutputFile& f) {
    const double D = Block().寸法(寸法項目::全奥行), L = Block().荷重地盤max();
    PlaneRect dead(0, L, D, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabLoadDLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 2000}, kW, 500, dead, LastResults().baseSlab.SlabLayers);
    BaseSlabLoadDiagrams::DrawBaseSlabReactionLimitState(Session::CurrentCase(), f, PlanePoint{600, 2800}, kW, 500, PlaneRect(0, 0, D, L), 16);
    PlaneRect surcharge(0, L, D, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabLoadTableLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 3600}, kW, 500, surcharge, 0);
    DesignLoads(f, 4400, 800);
  });
  const Lines reaction = {
      "L 0600 2800 1000 2800 0 03", "L 1000 2800 0800 3050 0 03", "L 0740 3125 0600 3300 0 03", "L 0600 3300 0600 2800 0 03",
      "L 0600 2780 0600 2730 0 01", "L 1000 2780 1000 2730 0 01", "Y 0600 2750 1000 2750 30 20 2",
      "K 0713 2750 070 070 000 1", "4.000",
      "L 1000 2780 1000 2730 0 01", "L 1200 2780 1200 2730 0 01", "Y 1000 2750 1200 2750 30 20 2",
      "K 1013 2750 070 070 000 1", "2.000",
      "Y 0600 3300 0600 2800 30 20 0", "K 0600 3040 060 060 090 1", "100.000 ", "L 0600 3040 0600 2800 0 01",
      "Y 0800 3300 0800 2800 30 20 0", "K 0800 3160 060 060 090 1", "Do1  50.000 ", "L 0800 3160 0800 2800 0 01",
      "Y 1200 3300 1200 2800 30 20 0", "K 1200 3160 060 060 090 1", "Do2   0.000 ", "L 1200 3160 1200 2800 0 01",
  };
  const Lines surcharge = {
      "L 0800 3850 1200 3850 0 03", "L 1200 3850 1200 3800 0 03", "L 1140 3800 0800 3800 0 03",
      "L 0800 3800 0800 3850 0 03",
      "Y 0800 3750 0800 3850 30 20 0", "K 0800 3850 060 060 090 1", " -10.000 ", "L 0800 3850 0800 3580 0 01",
      "Y 1200 3750 1200 3850 30 20 0", "K 1200 3850 060 060 090 1", " -10.000 ", "L 1200 3850 1200 3580 0 01",
  };
  // Reach 50: 5 figure units per kN/m2 about the axis at y 4650 and 5450.
  const Lines ultimate = {
      "L 0800 4650 1200 4650 0 03", "L 1200 4650 1200 4450 0 03", "L 1150 4513 1000 4700 0 03",
      "L 1000 4700 0800 4550 0 03", "L 0800 4550 0800 4650 0 03",
      "L 0800 4670 0800 4890 0 01", "L 0800 4950 0800 4970 0 01", "L 0933 4670 0933 4890 0 01", "Y 0800 4950 0933 4950 30 20 2",
      "K 0792 4950 060 060 000 1", "1.333",
      // the extension lines drawn after a text leave off at its box: x 933
      // through 1.333 (y 4890 to 4950), x 1000 ending in 0.667 (y 4950 to
      // 5010)
      "L 0933 4670 0933 4890 0 01", "L 1000 4670 1000 4950 0 01",
      "Y 0933 4950 1000 4950 30 20 3",
      "K 0892 5010 060 060 000 1", "0.667",
      "L 1000 4670 1000 4950 0 01", "L 1200 4670 1200 4970 0 01", "Y 1000 4950 1200 4950 30 20 2",
      "K 1025 4950 060 060 000 1", "2.000",
      "Y 0800 4400 0800 4650 30 20 0", "K 0800 4650 050 050 090 1", "Pd1 -20.000 ", "L 0800 4650 0800 4350 0 01",
      "Y 1200 4400 1200 4650 30 20 0", "K 1200 4650 050 050 090 1", "Pd2 -40.000 ", "L 1200 4650 1200 4350 0 01",
  };
  const Lines serviceability = {
      "L 0800 5450 1200 5450 0 03", "L 1200 5450 1200 5325 0 03", "L 1150 5350 1000 5425 0 03",
      "L 1000 5425 0800 5375 0 03", "L 0800 5375 0800 5450 0 03",
      "L 0800 5470 0800 5770 0 01", "L 1000 5470 1000 5770 0 01", "Y 0800 5750 1000 5750 30 20 2",
      "K 0825 5750 060 060 000 1", "2.000",
      "Y 0800 5200 0800 5450 30 20 0", "K 0800 5450 050 050 090 1", "Ps1 -15.000 ", "L 0800 5450 0800 5150 0 01",
      "Y 1200 5200 1200 5450 30 20 0", "K 1200 5450 050 050 090 1", "Ps2 -25.000 ", "L 1200 5450 1200 5150 0 01",
  };
  EXPECT_EQ(records, Join({Worked::DeadLoad(), reaction, surcharge, ultimate, serviceability}));
}

TEST_F(BaseSlabPageTest, LimitStateSecondPageWithUplift) {
  // "LG_302C.PZK": back pressure, friction, uplift, then the design loads,
  // the serviceability ones 1500 lower with three sections.
  SlabCase(3, 3.5, 5.5);
  DesignCase& bi = Block();
  bi.Set検討パターン(0);
  bi.SetK2007Sw(1);
  bi.Set限界状態揚圧力考慮(true);
  bi.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 20);
  bi.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
  bi.Set底版背面土圧常時(30);
  bi.Set底版前壁摩擦力常時(40);
  Reaction(16, 100, Numerics::NoValue, 4.0);
  EngineColumn(&BaseSlabPositionLoads::backPressure, {0, -15, -30});
  EngineColumn(&BaseSlabPositionLoads::friction, {40, 20, 0});
  EngineColumn(LastResults().baseSlab.SlabLayers.DeadLoad, {-30, -35, -40});
  EngineColumn(&BaseSlabPositionLoads::groundReaction, {50, 25, 0});
  EngineColumn(&BaseSlabPositionLoads::surcharge, {-10, -10, -10});
  const double x[4] = {2.0, 4.0, 6.0, 4.0};
  for (int p = 0; p < 4; ++p) LastResults().baseSlab.loadsAt[p].x = x[p];
  UltimateColumn(LastResults().baseSlab.load, {30, 10, -20, -10});
  ServiceColumn(LastResults().baseSlab.load, {20, 5, -10, 0});

  const Lines records = Draw([](ReportFiles::OutputFile& f) {
    const double D = Block().寸法(寸法項目::全奥行), L = Block().荷重地盤max();
    PlaneRect back(0, L, D, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabBackPressureLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 200}, kW, 700, back, 16, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabFrictionLimitState(Session::CurrentCase(), LastResults(), f, PlanePoint{600, 1000}, kW, 700, PlaneRect(0, 0, D, L), 16, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabUpliftLimitState(Session::CurrentCase(), f, PlanePoint{600, 1800}, kW, 700, PlaneRect(0, 0, D, L), 16);
    DesignLoads(f, 2600, 1500);
  });
  const Lines uplift = {
      "L 0700 1800 1200 1800 0 03", "L 1200 1800 1000 1856 0 03", "L 0930 1876 0800 1912 0 03", "L 0730 1932 0700 1940 0 03", "L 0700 1940 0700 1800 0 03",
      "Y 0800 1800 0800 1912 30 20 0", "K 0800 2220 070 070 090 1", "Pu1=-16.000 ", "L 0800 2220 0800 1800 0 01",
      "L 1000 1800 1000 1856 0 1", "K 1000 2220 070 070 090 1", "Pu2= -8.000 ", "L 1000 2220 1000 1800 0 01",
      "K 1200 2220 070 070 090 1", "Pu3=  0.000 ", "L 1200 2220 1200 1800 0 01",
  };
  const Lines ultimate = {
      "L 0800 2850 1200 2850 0 03", "L 1200 2850 1200 2750 0 03", "L 1150 2763 1000 2800 0 03",
      "L 1000 2800 0800 3000 0 03", "L 0800 3000 0800 2850 0 03",
      "L 0800 2870 0800 3170 0 01", "L 0950 2870 0950 3170 0 01", "Y 0800 3150 0950 3150 30 20 2",
      // Pd1 hangs down to 3150 at x 800, Pd2 at x 1000. 1.500 touches Pd1
      // on every place it could take, so it keeps its own; 0.500, which
      // meets Pd2 above and 1.500 below, stands beyond the end of its short
      // line under it.
      "K 0800 3150 060 060 000 1", "1.500",
      "L 0950 2870 0950 3170 0 01", "L 1000 2870 1000 3170 0 01", "L 0950 3150 1000 3150 0 1",
      "K 1030 3210 060 060 000 1", "0.500",
      "L 1000 2870 1000 3170 0 01", "L 1200 2870 1200 3170 0 01", "Y 1000 3150 1200 3150 30 20 2",
      "K 1025 3150 060 060 000 1", "2.000",
      "Y 0800 3100 0800 2850 30 20 0", "K 0800 3150 050 050 090 1", "Pd1  30.000 ", "L 0800 3150 0800 2850 0 01",
      "Y 1000 3100 1000 2850 30 20 0", "K 1000 3150 050 050 090 1", "Pd2  10.000 ", "L 1000 3150 1000 2850 0 01",
      "Y 1200 2600 1200 2850 30 20 0", "K 1200 2850 050 050 090 1", "Pd3 -20.000 ", "L 1200 2850 1200 2550 0 01",
  };
  // The crossing falls on the acting width: one width.
  const Lines serviceability = {
      "L 0800 4350 1200 4350 0 03", "L 1200 4350 1200 4300 0 03", "L 1150 4313 1000 4350 0 03",
      "L 1000 4350 0800 4450 0 03", "L 0800 4450 0800 4350 0 03",
      "L 0800 4370 0800 4670 0 01", "L 1000 4370 1000 4670 0 01", "Y 0800 4650 1000 4650 30 20 2",
      // Ps2 hangs down to 4650 at x 1000 on either side of the line: the
      // text stands beyond the line's right end.
      "K 1030 4650 060 060 000 1", "2.000",
      "Y 0800 4600 0800 4350 30 20 0", "K 0800 4650 050 050 090 1", "Ps1  20.000 ", "L 0800 4650 0800 4350 0 01",
      "Y 1000 4600 1000 4350 30 20 0", "K 1000 4650 050 050 090 1", "Ps2   5.000 ", "L 1000 4650 1000 4350 0 01",
      "Y 1200 4100 1200 4350 30 20 0", "K 1200 4350 050 050 090 1", "Ps3 -10.000 ", "L 1200 4350 1200 4050 0 01",
  };
  EXPECT_EQ(records, Join({Worked::BackPressure(), Worked::Friction(), uplift, ultimate, serviceability}));
}
