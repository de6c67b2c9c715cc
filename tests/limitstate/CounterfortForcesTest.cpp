// Counterfort section forces under the limit-state method and their trace.
// The block is the one of the allowable-stress counterfort tests; expected
// values were worked out by hand from the pressure diagrams (triangles of
// earth pressure of 10 kN/m2 per m in the normal case and 15 in the second
// case, width 5.0 m for one counterfort, load factors of a new case).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "allowable/CounterfortGridForces.h"
#include "allowable/CounterfortFixture.h"
#include "base/TextFile.h"
#include "limitstate/ExpectCalcError.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "reports/CounterfortTrace.h"
#include "support/TestLastRun.h"

using namespace LimitStateCounterfort;

namespace {

constexpr double kNone = Numerics::NoValue;

// The trace as the report run writes it, read back from its file.
std::vector<std::string> TraceLines(const std::filesystem::path& printFolder) {
  CounterfortTrace::Write(LastResults().counterforts.CounterfortTrace);
  auto lines = TextFile::ReadLines(printFolder / "FUHEKI_K.CSV");
  return lines ? *lines : std::vector<std::string>{};
}

}  // namespace

class GenCounterfortForcesTest : public CounterfortFixture {
 protected:
  void SetUp() override {
    CounterfortFixture::SetUp();
    Block().Set設計手法(1);
  }
  // Residual water only below section Ａ: the load is the earth pressure.
  static void NoResidualWater() {
    Block().Set荷重残留水圧(0, 1, -3.3);
    Block().Set荷重残留水圧(1, 1, -3.5);
    Block().Set荷重残留水圧(0, 2, -3.3);
    Block().Set荷重残留水圧(1, 2, -3.5);
  }
  static void UnitLoadFactors() {
    DesignCase& bi = Block();
    for (荷重ケース項目 c : k荷重ケース) {
      bi.SetGfD(限界状態項目::終局, c, 1.0);
      bi.SetGfS(限界状態項目::終局, c, 1.0);
      bi.SetGfK(限界状態項目::終局, c, 1.0);
    }
  }
};

// Section Ｂ at -1.5 splits the earth pressure into two intervals of two
// triangles each. Normal case, ultimate (γf 1.1): rows 0 / 15 kN/m2 over
// 1.5 m, S = 0.5 x 15 x 1.1 x 1.5 x 5 = 61.875 with arm 0.5; Ｂ carries
// 61.875 at 2.0 m above Ａ; below it 15 and 30 kN/m2 give 61.875 and
// 123.75 at arms 1.0 and 0.5. Ａ: 247.5 kN and 247.5 kN·m, the whole
// triangle 0.5 x 30 x 3 x 5 x 1.1 at a third of its height.
TEST_F(GenCounterfortForcesTest, TraceOfASmallCase) {
  DesignCase& bi = Block();
  NoResidualWater();
  bi.Set検討パターン(1);
  bi.Set検討扶壁(0, 1.5);
  GenCounterfortForces(Session::CurrentCase(), LastResults());
  const std::vector<std::string> expected = {
      "\"終局限界状態／常  時\"",
      "\"係数\",\"P\",\"γf\",\"H\",\"S\",\"Y\",\"M\"",
      "0.5,0,1.1,1.5,0,1,0",
      "0.5,15,1.1,1.5,61.875,0.5,30.938",
      "\"B断面\",61.875,0.5,30.938",
      "61.875,2,123.75",
      "0.5,15,1.1,1.5,61.875,1,61.875",
      "0.5,30,1.1,1.5,123.75,0.5,61.875",
      "\"A断面\",247.5,247.5",
      "",
      "\"終局限界状態／地震時\"",
      "\"係数\",\"P\",\"γf\",\"H\",\"S\",\"Y\",\"M\"",
      "0.5,0,1,1.5,0,1,0",
      "0.5,22.5,1,1.5,84.375,0.5,42.188",
      "\"B断面\",84.375,0.5,42.188",
      "84.375,2,168.75",
      "0.5,22.5,1,1.5,84.375,1,84.375",
      "0.5,45,1,1.5,168.75,0.5,84.375",
      "\"A断面\",337.5,337.5",
      "",
      "\"使用限界状態／常  時\"",
      "\"係数\",\"P\",\"γf\",\"H\",\"S\",\"Y\",\"M\"",
      "0.5,0,1,1.5,0,1,0",
      "0.5,15,1,1.5,56.25,0.5,28.125",
      "\"B断面\",56.25,0.5,28.125",
      "56.25,2,112.5",
      "0.5,15,1,1.5,56.25,1,56.25",
      "0.5,30,1,1.5,112.5,0.5,56.25",
      "\"A断面\",225,225",
      "",
  };
  EXPECT_EQ(TraceLines(Session::PrintFolder), expected);
  EXPECT_EQ(LastResults().counterforts.CounterfortRowCount[0][1], 4);
  EXPECT_EQ(LastResults().counterforts.forces[0][0][1].afterRow, 1);
  EXPECT_EQ(LastResults().counterforts.forces[0][0][2].afterRow, kSecNotReached);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.forces[1][0][1].S0, 56.25);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.forces[1][0][1].M0, 28.125);
  EXPECT_EQ(LastResults().counterforts.CounterfortTp[0][0][3], 0);

  // The pull-back case titles the second block by its own name.
  bi.Set検討パターン(2);
  GenCounterfortForces(Session::CurrentCase(), LastResults());
  EXPECT_EQ(TraceLines(Session::PrintFolder)[10], "\"終局限界状態／引き波時\"");
}

// A traction force above the loads is row 0 of the normal case and the only
// load of section Ｃ (at 0.5, above the earth pressure): 20 x 1.2 x 5 = 120
// kN at 0.5 m, traced right after row 0. In the second case, without
// traction, Ｃ is passed before the first face and traced right after the
// header.
TEST_F(GenCounterfortForcesTest, SectionsTracedAfterTheirLastRow) {
  DesignCase& bi = Block();
  NoResidualWater();
  bi.Set検討パターン(1);
  bi.Set検討扶壁(0, 1.5);
  bi.Set検討扶壁(1, 3.5);
  Traction(20.0, 1.0);
  GenCounterfortForces(Session::CurrentCase(), LastResults());
  EXPECT_EQ(LastResults().counterforts.forces[0][0][2].afterRow, 0);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.forces[0][0][2].S, 120.0);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.forces[0][0][2].M, 60.0);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.forces[0][0][2].armDown, 2.0 + 0.5);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.forces[0][0][2].MDown, 300.0);
  EXPECT_EQ(LastResults().counterforts.forces[0][1][2].afterRow, -1);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.forces[0][1][2].S, 0.0);
  const auto lines = TraceLines(Session::PrintFolder);
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[2], "1,20,1.2,1,120,0.5,60");
  EXPECT_EQ(lines[3], "\"C断面\",120,0.5,60");
  EXPECT_EQ(lines[4], "120,2.5,300");
  const auto second = std::find(lines.begin(), lines.end(), "\"終局限界状態／地震時\"");
  ASSERT_NE(second, lines.end());
  EXPECT_EQ(*(second + 2), "\"C断面\",0,0,0");
  EXPECT_EQ(*(second + 3), "0,2,0");
}

// A section at the top of the earth pressure (10 kN/m2 there) carries
// nothing, although the first face lies right below it; Ｂ and Ａ carry the
// loads above them (by hand, see the allowable-stress forces) times γf 1.1;
// the moment at Ａ within the rounding of the arm carried from Ｂ (0.0005 m
// times 165.8 kN).
TEST_F(GenCounterfortForcesTest, SectionAtTheTopOfTheLoadsCarriesNothing) {
  DesignCase& bi = Block();
  bi.Set荷重土圧(0, 16, 10.0);
  bi.Set検討扶壁(0, 1.2);
  bi.Set検討扶壁(1, 3.0);
  GenCounterfortForces(Session::CurrentCase(), LastResults());
  EXPECT_EQ(LastResults().counterforts.forces[0][0][2].afterRow, -1);
  EXPECT_EQ(LastResults().counterforts.forces[0][0][2].S, 0.0);
  EXPECT_EQ(LastResults().counterforts.forces[0][0][2].M, 0.0);
  EXPECT_NEAR(LastResults().counterforts.forces[0][0][1].S, 1.1 * 150.75, 0.01);
  EXPECT_NEAR(LastResults().counterforts.forces[0][0][1].M, 1.1 * 116.325, 0.01);
  EXPECT_NEAR(LastResults().counterforts.forces[0][0][0].S, 1.1 * 359.75, 0.01);
  EXPECT_NEAR(LastResults().counterforts.forces[0][0][0].M, 1.1 * 413.825, 0.083);
}

// Each run marks the sections afresh: a section no longer entered is "not
// reached" and has no trace lines, whatever an earlier run recorded.
TEST_F(GenCounterfortForcesTest, SectionMarksBelongToTheRun) {
  DesignCase& bi = Block();
  SectionsBC();
  GenCounterfortForces(Session::CurrentCase(), LastResults());
  EXPECT_GT(LastResults().counterforts.forces[0][0][1].afterRow, 0);
  EXPECT_GT(LastResults().counterforts.forces[1][0][2].afterRow, 0);
  bi.Set検討扶壁(0, kNone);
  bi.Set検討扶壁(1, kNone);
  GenCounterfortForces(Session::CurrentCase(), LastResults());
  for (int i = 0; i < 3; ++i)
    for (std::int16_t k = 1; k <= 2; ++k)
      EXPECT_EQ(LastResults().counterforts.forces[i == 2 ? 1 : 0][i == 1 ? 1 : 0][k].afterRow, kSecNotReached);
  for (const std::string& line : TraceLines(Session::PrintFolder)) {
    EXPECT_EQ(line.find("B断面"), std::string::npos);
    EXPECT_EQ(line.find("C断面"), std::string::npos);
  }
}

// With every load factor 1 the limit-state sums equal the allowable-stress
// forces of the same faces, within the rounding of the carried arm (0.0005
// m times the carried shear per section passed); the dynamic water is
// added at each section in the seismic case only.
TEST_F(GenCounterfortForcesTest, UnitFactorsGiveTheAllowableStressForces) {
  struct Case {
    const char* name;
    ForceOptions o;
    bool manyLayers;
  };
  const Case cases[] = {
      {"seismic with dynamic water, traction, three sections", {0, 1, false, 1, 0, 1.2, 2.4, 20.0, -1.0}, false},
      {"two counterforts, seismic, loads to the underside", {1, 1, false, 0, 1, kNone, kNone, kNone, kNone}, false},
      {"pull-back with residual water, traction below Ｂ", {1, 2, true, 1, 0, 1.2, kNone, 20.0, -2.0}, false},
      {"pull-back without residual water, traction in the slab", {0, 2, false, 0, 1, kNone, kNone, 20.0, -3.3}, false},
      {"traction on section Ｂ", {0, 0, false, 0, 0, 1.5, kNone, 20.0, -1.5}, false},
      {"pull-back, four layers, residual water, Ｂ and Ｃ", {0, 2, true, 1, 1, 1.2, 2.4, 20.0, -0.2}, true},
  };
  DesignCase& bi = Block();
  UnitLoadFactors();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Apply(c.o);
    if (c.manyLayers) {
      // Profile 2 in four layers with jumps, each adding its levels.
      const double level[8] = {0.3, -0.45, -0.45, -1.05, -1.05, -1.95, -1.95, -3.6};
      const double value[8] = {4.0, 12.0, 9.0, 16.0, 14.0, 25.0, 21.0, 40.0};
      bi.Set荷重土圧数(1, 8);
      for (std::int16_t i = 0; i < 8; ++i) {
        bi.Set荷重土圧(i, 2, level[i]);
        bi.Set荷重土圧(i, 64, value[i]);
      }
    }
    const CounterfortGridForces::CounterfortGridForces forces = CounterfortGridForces::CounterfortForces(Session::CurrentCase());
    GenCounterfortForces(Session::CurrentCase(), LastResults());
    if (c.manyLayers) {
      EXPECT_GT(LastResults().counterforts.CounterfortRowCount[0][1], 31);
    }
    const std::int16_t lastCase = c.o.pattern == 0 ? 0 : 1;
    for (std::int16_t lc = 0; lc <= lastCase; ++lc) {
      for (std::int16_t k = 0; k <= 2; ++k) {
        if (k == 1 && !(c.o.hf0 > kNone)) continue;
        if (k == 2 && !(c.o.hf1 > kNone)) continue;
        SCOPED_TRACE(testing::Message() << "case " << lc << " section " << k);
        const double S = forces.shear[lc][static_cast<std::int16_t>(2 - k)];
        EXPECT_NEAR(LastResults().counterforts.forces[0][lc][k].S, S, 0.002);
        EXPECT_NEAR(LastResults().counterforts.forces[0][lc][k].M, forces.moment[lc][static_cast<std::int16_t>(2 - k)],
                    0.002 + 0.001 * S);
        const bool dw = lc == 1 && c.o.pattern == 1 && c.o.dsSw == 1;
        if (k > 0) {
          EXPECT_NEAR(LastResults().counterforts.forces[0][lc][k].S - LastResults().counterforts.forces[0][lc][k].S0, dw ? LastResults().counterforts.dynamicWater[k].Hdw : 0.0, 1e-9);
          EXPECT_NEAR(LastResults().counterforts.forces[0][lc][k].M - LastResults().counterforts.forces[0][lc][k].M0, dw ? LastResults().counterforts.dynamicWater[k].Mdw : 0.0, 1e-9);
          if (dw) {
            EXPECT_GT(LastResults().counterforts.dynamicWater[k].Hdw, 0.0);
          }
        }
      }
    }
    if (c.o.pattern == 0) {
      // The second case is computed all the same, from profile 2.
      EXPECT_GT(LastResults().counterforts.forces[0][1][0].S, 0.0);
    }
    // The serviceability sums equal the normal case with unit factors.
    for (std::int16_t k = 0; k <= 2; ++k) EXPECT_DOUBLE_EQ(LastResults().counterforts.forces[1][0][k].S, LastResults().counterforts.forces[0][0][k].S);
  }
}

// The seismic dynamic water takes the ultimate seismic load factor γDs:
// at Ａ (-3.0, 3.0 m below the surface) Pdw = 7/12 x 0.1 x 10.1 x √10 x
// 3^1.5 = 9.681 kN/m, Hdw = 9.681 x 5 x 1.2 = 58.086 kN at 0.4 x 3.0 m,
// Mdw = 69.703 kN·m, added to the sums of the faces.
TEST_F(GenCounterfortForcesTest, DynamicWaterWithItsLoadFactor) {
  DesignCase& bi = Block();
  bi.Set検討パターン(1);
  GenCounterfortForces(Session::CurrentCase(), LastResults());
  const double S = LastResults().counterforts.forces[0][1][0].S;
  const double M = LastResults().counterforts.forces[0][1][0].M;
  bi.SetDsSw(1);
  bi.SetGfDs(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.2);
  GenCounterfortForces(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().counterforts.dynamicWater[0].Pdw, 9.681);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.dynamicWater[0].factor, 1.2);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.dynamicWater[0].width, 5.0);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.dynamicWater[0].Hdw, 58.086);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.dynamicWater[0].height, 1.2);
  EXPECT_DOUBLE_EQ(LastResults().counterforts.dynamicWater[0].Mdw, 69.703);
  EXPECT_NEAR(LastResults().counterforts.forces[0][1][0].S, S + 58.086, 1e-9);
  EXPECT_NEAR(LastResults().counterforts.forces[0][1][0].M, M + 69.703, 1e-9);
}

// The engine asks nothing: a trace that cannot be written (its name taken
// by a folder) is reported once with its path and the cause by its
// writer; the forces stay as computed.
TEST_F(GenCounterfortForcesTest, LockedTraceIsReportedOnce) {
  const auto blocked = Session::PrintFolder / "FUHEKI_K.CSV";
  std::filesystem::create_directories(blocked);
  SectionsBC();
  GenCounterfortForces(Session::CurrentCase(), LastResults());
  EXPECT_TRUE(platform->ui.messages.empty());
  // The message comes back for the window to show; the trace shows none.
  const std::string told = CounterfortTrace::Write(LastResults().counterforts.CounterfortTrace);
  EXPECT_TRUE(platform->ui.messages.empty());
  EXPECT_EQ(told, blocked.string() + " ﾌｧｲﾙに書き込めません。\n原因: " + blocked.string() +
                      " と同じ名前のフォルダーがあるため、ファイルを書き込めません。");
  EXPECT_GT(LastResults().counterforts.forces[0][0][0].S, 0.0);
  EXPECT_GT(LastResults().counterforts.CounterfortRowCount[1][0], 0);
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

// A face force beyond the range of numbers stops the step with a
// calculation error naming the member's forces; no trace is written.
TEST_F(GenCounterfortForcesTest, NonFiniteForceIsACalculationError) {
  Traction(1e308, 1.0);
  ExpectCalcError([] { GenCounterfortForces(Session::CurrentCase(), LastResults()); }, EngineSteps::Step::CounterfortForces, "扶壁 断面力の計算結果が有限の数値になりません（無限大）。");
  EXPECT_TRUE(LastResults().counterforts.CounterfortTrace.empty());
  CounterfortTrace::Write(LastResults().counterforts.CounterfortTrace);
  EXPECT_FALSE(std::filesystem::exists(Session::PrintFolder / "FUHEKI_K.CSV"));
}

// One counterfort case worked by hand from the load diagrams, under both
// methods: two earth-pressure layers (a kink at the boundary), residual
// water that begins inside an interval, a traction above section Ｃ, the
// seismic case with dynamic water below two of the three sections, and
// load factors that differ by load type.
//
//   B 2.0 (one counterfort), base slab 0.6 installed at 0.0 (Ａ at 0.6),
//   Ｂ 1.5 and Ｃ 3.0 above the slab (levels 2.1 and 3.6).
//   Earth pressure: 5.0 (0) - 3.0 (10) - 0.0 (20) normal, 0 / 15 / 25 seismic.
//   Residual water: 0 at 2.0 to 19.6 at 0.0 normal, to 9.8 seismic.
//   Traction 5 kN/m at 4.0 (normal case). Dynamic water: surface 3.0,
//   depth 6.0, kh 0.1, sea water 10.1.
//   Factors (ultimate normal / ultimate seismic / serviceability normal):
//   earth 1.1 / 1.0 / 1.0, residual water 1.05 / 1.0 / 1.0, traction
//   1.2 / 1.0 / 1.0, dynamic water 1.1 in the ultimate seismic case.
//
// Faces from the top (normal case): earth 0 and 7.0 over 5.0-3.6, the
// traction, earth 7 and 10 over 3.6-3.0, 10 and 13 over 3.0-2.1, 13 and
// 13.333 over 2.1-2.0, 13.333 and 18 over 2.0-0.6, residual water 13.72
// (bottom triangle) over 2.0-0.6. Dynamic water: Ｃ above the surface;
// Ｂ 0.9 m deep: Pdw = 7/12 x 0.1 x 10.1 x √6 x 0.9^1.5 = 1.232, Gy 0.36;
// Ａ 2.4 m deep: Pdw 5.366, Gy 0.96.
namespace {


class CounterfortHandCase : public CounterfortFixture {
 protected:
  void SetUp() override {
    CounterfortFixture::SetUp();
    DesignCase& bi = Block();
    bi.Set丸めSw(0);
    bi.Set寸法(寸法項目::全幅, 2.0);
    bi.Set寸法(寸法項目::全高さ, 5.0);
    bi.Set寸法(寸法項目::底版厚, 0.6);
    bi.Set形状標高(形状標高項目::天端高, 5.0);
    bi.Set形状標高(形状標高項目::盛土高, 5.0);
    bi.Set形状標高(形状標高項目::ブロック据付高, 0.0);
    bi.Set荷重土圧数(0, 4);
    bi.Set荷重土圧数(1, 4);
    const double level[4] = {5.0, 3.0, 3.0, 0.0};
    const double normal[4] = {0, 10, 10, 20}, seismic[4] = {0, 15, 15, 25};
    for (std::int16_t i = 0; i < 4; ++i) {
      bi.Set荷重土圧(i, 1, level[i]);
      bi.Set荷重土圧(i, 2, level[i]);
      bi.Set荷重土圧(i, 16, normal[i]);
      bi.Set荷重土圧(i, 32, seismic[i]);
    }
    for (std::int32_t key : {1, 2}) {
      bi.Set荷重残留水圧(0, key, 2.0);
      bi.Set荷重残留水圧(1, key, 0.0);
    }
    bi.Set荷重残留水圧(0, 128, 0.0);
    bi.Set荷重残留水圧(1, 128, 19.6);
    bi.Set荷重残留水圧(0, 256, 0.0);
    bi.Set荷重残留水圧(1, 256, 9.8);
    Apply({0, 1, false, 1, 0, 1.5, 3.0, 5.0, 4.0});
    bi.SetDsLv(3.0);
    bi.SetDsHH(6.0);
    bi.SetDsKh(0.1);
    bi.Set単重(単重項目::海水, 10.1);
    const double earth[3][2] = {{1.1, 1.0}, {1.0, 1.0}, {1.0, 1.0}};
    const double water[3][2] = {{1.05, 1.0}, {1.0, 1.0}, {1.0, 1.0}};
    const double traction[3][2] = {{1.2, 1.0}, {1.0, 1.0}, {1.0, 1.0}};
    for (std::int32_t s = 0; s <= 2; ++s)
      for (std::int32_t c = 0; c <= 1; ++c) {
        bi.SetGfD(k限界状態[s], k荷重ケース[c], earth[s][c]);
        bi.SetGfS(k限界状態[s], k荷重ケース[c], water[s][c]);
        bi.SetGfK(k限界状態[s], k荷重ケース[c], traction[s][c]);
        bi.SetGfDs(k限界状態[s], k荷重ケース[c], 1.0);
      }
    bi.SetGfDs(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.1);
  }
};

// The reinforcement page's forces: faces summed unfactored, the moment
// carried down through the resultant's arm, the dynamic water (factor 1)
// added at Ｂ (2.464 kN, 0.887 kN·m) and Ａ (10.732 kN, 10.303 kN·m).
TEST_F(CounterfortHandCase, AllowableStressSectionForces) {
  const CounterfortGridForces::CounterfortGridForces forces = CounterfortGridForces::CounterfortForces(Session::CurrentCase());
  const double expected[2][3][2] = {
      {{19.8, 8.577}, {50.7, 59.247}, {116.407, 177.267}},     // normal: Ｃ, Ｂ, Ａ
      {{14.7, 6.865}, {62.164, 60.852}, {141.535, 208.554}}};  // seismic
  for (std::int16_t c = 0; c <= 1; ++c)
    for (std::int16_t k = 0; k <= 2; ++k) {
      SCOPED_TRACE(testing::Message() << "case " << c << " section " << k);
      EXPECT_NEAR(forces.shear[c][k], expected[c][k][0], 1e-9);
      EXPECT_NEAR(forces.moment[c][k], expected[c][k][1], 1e-9);
    }
}

// The limit-state forces: each face factored by its load type, the arm of
// the resultant rounded to 0.001 and the carried moment rounded, the
// dynamic water factored by 1.1 in the ultimate seismic case (Ｂ 2.71 kN,
// 0.976 kN·m; Ａ 11.805 kN, 11.333 kN·m).
TEST_F(CounterfortHandCase, LimitStateSectionForces) {
  Block().Set設計手法(1);
  LimitStateCounterfort::GenCounterfortForces(Session::CurrentCase(), LastResults());
  const struct {
    int s, c;
    double S[3], M[3];  // Ａ, Ｂ, Ｃ
    double armDown[3], mDown[3];
  } rows[] = {
      {0, 0, {128.088, 56.77, 22.78}, {197.977, 67.078, 9.834}, {0, 2.682, 1.932}, {0, 152.257, 44.011}},
      {0, 1, {142.608, 62.41, 14.7}, {209.558, 60.941, 6.865}, {0, 2.504, 1.967}, {0, 149.489, 28.915}},
      {1, 0, {116.407, 50.7, 19.8}, {177.288, 59.243, 8.577}, {0, 2.669, 1.933}, {0, 135.318, 38.273}},
  };
  for (const auto& r : rows)
    for (int k = 0; k <= 2; ++k) {
      SCOPED_TRACE(testing::Message() << "state " << r.s << " case " << r.c << " section " << k);
      EXPECT_NEAR(LastResults().counterforts.forces[r.s][r.c][k].S, r.S[k], 1e-9);
      EXPECT_NEAR(LastResults().counterforts.forces[r.s][r.c][k].M, r.M[k], 1e-9);
      if (k == 0) continue;
      EXPECT_NEAR(LastResults().counterforts.forces[r.s][r.c][k].armDown, r.armDown[k], 1e-9);
      EXPECT_NEAR(LastResults().counterforts.forces[r.s][r.c][k].MDown, r.mDown[k], 1e-9);
    }
  EXPECT_EQ(LastResults().counterforts.CounterfortRowCount[0][0], 12);  // the traction among them
  EXPECT_EQ(LastResults().counterforts.CounterfortRowCount[0][1], 11);
  EXPECT_NEAR(LastResults().counterforts.dynamicWater[1].Hdw, 2.71, 1e-9);
  EXPECT_NEAR(LastResults().counterforts.dynamicWater[0].Mdw, 11.333, 1e-9);

  // The trace: each section with its arm (9.834 / 22.78 = 0.432; 67.078 /
  // 56.77 = 1.182; in the seismic case 59.965 / 59.7 = 1.004 without the
  // dynamic water), then what is carried down.
  const std::vector<std::string> lines = TraceLines(Session::PrintFolder);
  const std::vector<std::string> expected[] = {
      {"\"C断面\",22.78,0.432,9.834", "22.78,1.932,44.011"},
      {"\"B断面\",56.77,1.182,67.078", "56.77,2.682,152.257"},
      {"\"A断面\",128.088,197.977"},
      {"\"B断面\",62.41,1.004,60.941", "59.7,2.504,149.489"},
      {"\"A断面\",142.608,209.558"},
  };
  auto at = lines.begin();
  for (const auto& run : expected) {
    at = std::search(at, lines.end(), run.begin(), run.end());
    EXPECT_NE(at, lines.end()) << run.front();
    if (at == lines.end()) break;
  }
}

// The pull-back pattern with its residual water (profile 2) on the same
// block, and the wave pull-back pressure 0 at 3.5, 3.0 at 2.5 and 4.8 at
// 1.0: its first two points cut the intervals, its last is a kink of its
// own. The second case has 29 faces (pull-back after residual water in
// each interval, the last a rectangle of 4.8 over 1.0-0.6) and no dynamic
// water although it is switched on; the normal case is that of the seismic
// pattern. The pull-back triangle of 3.0 over 3.0-2.5 has the moment
// 0.567 x 1.5 = 0.8505, a half rounded up to 0.851.
TEST_F(CounterfortHandCase, PullBackSectionForcesUnderBothMethods) {
  DesignCase& bi = Block();
  bi.Set検討パターン(2);
  bi.Set残留水圧考慮(true);
  const double level[3] = {3.5, 2.5, 1.0}, value[3] = {0.0, 3.0, 4.8};
  for (std::int16_t i = 0; i < 3; ++i) {
    bi.Set荷重引波圧(i, 1, level[i]);
    bi.Set荷重引波圧(i, 128, value[i]);
  }
  const CounterfortGridForces::CounterfortGridForces forces = CounterfortGridForces::CounterfortForces(Session::CurrentCase());
  const double allowable[2][3][2] = {{{19.8, 8.577}, {50.7, 59.247}, {116.407, 177.267}},
                                     {{14.7, 6.865}, {65.293, 62.673}, {149.345, 218.4955}}};
  for (std::int16_t c = 0; c <= 1; ++c)
    for (std::int16_t k = 0; k <= 2; ++k) {
      SCOPED_TRACE(testing::Message() << "allowable case " << c << " section " << k);
      EXPECT_NEAR(forces.shear[c][k], allowable[c][k][0], 1e-9);
      EXPECT_NEAR(forces.moment[c][k], allowable[c][k][1], 1e-9);
    }

  bi.Set設計手法(1);
  LimitStateCounterfort::GenCounterfortForces(Session::CurrentCase(), LastResults());
  EXPECT_EQ(LastResults().counterforts.CounterfortRowCount[0][1], 29);
  // Ａ, Ｂ, Ｃ of the ultimate second case; Ｂ carries 65.293 at 1.5 + 0.96.
  const double S[3] = {149.345, 65.293, 14.7}, M[3] = {218.504, 62.673, 6.865};
  for (int k = 0; k <= 2; ++k) {
    SCOPED_TRACE(testing::Message() << "limit state section " << k);
    EXPECT_NEAR(LastResults().counterforts.forces[0][1][k].S, S[k], 1e-9);
    EXPECT_NEAR(LastResults().counterforts.forces[0][1][k].M, M[k], 1e-9);
  }
  EXPECT_NEAR(LastResults().counterforts.forces[0][1][1].armDown, 2.46, 1e-9);
  EXPECT_NEAR(LastResults().counterforts.forces[0][1][1].MDown, 160.621, 1e-9);
  EXPECT_NEAR(LastResults().counterforts.forces[0][0][0].S, 128.088, 1e-9);
  EXPECT_NEAR(LastResults().counterforts.forces[1][0][0].M, 177.288, 1e-9);
}

}  // namespace
