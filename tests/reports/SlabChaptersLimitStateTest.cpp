// Chapters 2 and 3 under the limit-state method, "PRINT02G.PDT" and
// "PRINT03G.PDT": the pages of the worked examples with values set by hand
// in the engine's arrays, the page variants of the switches, and the mends
// (dynamic water only in the seismic case, the ground reaction of the
// pull-back column, k2 and k3 of an earlier case).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/RunEngine.h"
#include "limitstate/BaseSlab.h"
#include "reports/LimitStateChapterFixture.h"
#include "reports/FrontWallChapterLimitState.h"
#include "reports/BaseSlabChapterLimitState.h"
#include "support/TestLastRun.h"
#include "base/GccFalseWarnings.h"

namespace {

using ChapterTest::Between;
using ChapterTest::Contains;
using ChapterTest::ExpectLines;
namespace A = LimitStateFrontWall;
namespace B = LimitStateBaseSlab;

class SlabChaptersLimitState : public LimitStateChapters {
 protected:
  std::vector<std::string> FrontWall() { return Write(FrontWallChapterLimitState::PrintFrontWallLimitState, "PRINT02G.PDT"); }
  std::vector<std::string> BaseSlab() { return Write(BaseSlabChapterLimitState::PrintBaseSlabLimitState, "PRINT03G.PDT"); }
  // One counterfort, front-wall position ① alone, the serviceability
  // checks of the newer standard with the chloride check of the front wall.
  void FrontWallPositionOneWithChloride() {
    Case({0, 0, 1});
    DesignCase& bi = Block();
    bi.Set検討前壁(1, Numerics::NoValue);
    bi.SetSdGsw(1);
    bi.Set示方Sw(1);
    bi.SetK2007Sw(1);
    for (int i = 0; i < 6; ++i) bi.SetC0(static_cast<C0項目>(i), 0);
    bi.SetC0(C0項目::前壁内側, 0.5);
    ServiceInputs(100);
  }
};

// Pass 0 of the design loads: the earth pressure of the report fixture's
// profile (12 at -0.5 to 30 at -3.0 in the layer of both positions) and
// the factored loads of position ① as the engine stored them.
TEST_F(SlabChaptersLimitState, FrontWallDesignLoadsOfTheNormalCase) {
  Case({0, 0, 0});
  DesignCase& bi = Block();
  bi.SetGfD(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  bi.SetGfS(限界状態項目::終局, 荷重ケース項目::常時, 1.2);
  bi.SetGfDs(限界状態項目::終局, 荷重ケース項目::常時, 1.0);
  LastResults().frontWall.levelLoads[0].earth[0] = 16.0;
  LastResults().frontWall.levelLoads[0].residualWater[0] = 8.0;
  LastResults().frontWall.levelLoads[0].dynamicWater = 4.242;
  LastResults().frontWall.loadBeforeSlope[0].ultimate[0] = 27.2;
  LastResults().frontWall.load[0].ultimate[0] = 99.9;  // the load square to the wall, shown by the section forces
  const std::vector<std::string> lines = FrontWall();
  ExpectLines(Between(lines, "$M1 設計荷重", "$0  LG_206A.PFM"),
              {"$M1 設計荷重", "$0  1行.pfm", "$0  VT_202.PFM      VT_202A.PZK", "01  a) 常  時", "$0  LG_203.PFM",
               // y -2.5: 2.5 m layer, 30 entered at its bottom, 12 at its top, 2.0
               // below it: 12 + (30 - 12) / 2.5 x 2.0 = 26.4, as the terms printed give.
               "$0  LG_204.PFM", "01  PE1 ＝ ", "02   2.500", "03   30.000", "04   12.000", "05   2.000",
               "06   12.000", "07   26.400",
               // y -1.0: 0.5 below the top, 12 + 18 x 0.5 / 2.5.
               "$0  LG_204.PFM", "01  PE2 ＝ ", "02   2.500", "03   30.000", "04   12.000", "05   0.500",
               "06   12.000", "07   15.600", "$0  LG_205A.PFM", "00  終局限界状態"});
  ExpectLines(Between(lines, "$0  LG_206A.PFM", "01  P②"),
              // 1.10 x 16.000 + 1.20 x 8.000 = 27.200, with no dynamic water
              // "for reference" where it does not act.
              {"$0  LG_206A.PFM", "01  P①", "02  1.10", "03  1.20", "04   16.000", "05    8.000", "06   27.200",
               "$0  LG_206A.PFM"});
  EXPECT_FALSE(Contains(lines, "$1  VT_202.PFM      VT_202B.PZK"));
  EXPECT_FALSE(Contains(lines, "$0  LG_207.PFM"));
  ChapterTest::ExpectFigureHeads({{"VT_202A.PZK", "前壁の設計 設計荷重 常時", "45 18"}});
}

// A position at or below the profile's last level takes the last
// intensity (no extrapolation), and its page says so instead of a formula
// without terms. Slab top at -3.0; positions 0.5 and 2.0 above it (-2.5
// and -1.0); profile 0 at 0.5 to 25 at -2.0: -2.5 lies below it, -1.0 is
// 1.5 m into the 2.5 m layer, 25 x 1.5 / 2.5 = 15. A front wall without a
// position says that no section is checked.
TEST_F(SlabChaptersLimitState, EarthPressureBelowTheProfileAndNoPosition) {
  Case({0, 0, 0});
  DesignCase& bi = Block();
  bi.Set形状標高(形状標高項目::ブロック据付高, -3.5);
  bi.Set寸法(寸法項目::底版厚, 0.5);
  bi.Set荷重土圧数(0, 2);
  bi.Set荷重土圧(0, 1, 0.5);
  bi.Set荷重土圧(1, 1, -2.0);
  bi.Set荷重土圧(0, 16, 0.0);
  bi.Set荷重土圧(1, 16, 25.0);
  bi.Set検討前壁(0, 0.5);
  bi.Set検討前壁(1, 2.0);
  bi.Set検討前壁(2, Numerics::NoValue);
  bi.Set検討前壁(3, Numerics::NoValue);
  std::vector<std::string> lines = FrontWall();
  ExpectLines(Between(lines, "$0  LG_203.PFM", "$0  LG_205A.PFM"),
              {"$0  LG_203.PFM", "$0  LG_204B.PFM", "01  PE1 ＝ ", "02   25.000", "03   -2.500", "04   -2.000",
               "$0  LG_204.PFM", "01  PE2 ＝ ", "02   2.500", "03   25.000", "04    0.000", "05   1.500",
               "06    0.000", "07   15.000"});
  for (std::int16_t k = 0; k <= 1; ++k) bi.Set検討前壁(k, Numerics::NoValue);
  lines = FrontWall();
  ExpectLines(Between(lines, "$0  LG_203.PFM", "$0  LG_205A.PFM"), {"$0  LG_203.PFM", "$0  LG_203N.PFM"});
}

// The inclined wall shows the load before its inclination and square to
// it with the angle from the vertical: atan(0.5 / 4.0) = 7.125 degrees.
TEST_F(SlabChaptersLimitState, InclinedFrontWallLoadSquareToTheWall) {
  Case({2, 0, 0});
  LastResults().frontWall.loadBeforeSlope[0].service = 24.0;
  LastResults().frontWall.load[0].service = 23.815;
  LastResults().frontWall.loadBeforeSlope[1].service = 12.0;
  LastResults().frontWall.load[1].service = 11.907;
  const std::vector<std::string> lines = FrontWall();
  ExpectLines(Between(Between(lines, "00  使用限界状態", "$M1 設計断面力"), "$0  LG_207.PFM"),
              {"$0  LG_207.PFM", "$0  LG_208.PFM", "01  P①", "02   24.000", "03   7.125", "04   23.815",
               "$0  LG_208.PFM", "01  P②", "02   12.000", "03   7.125", "04   11.907"});
}

// Dynamic water pages only where the engine applies dynamic water: the
// seismic case. Under the pull-back pattern DsSw 1 leaves no trace.
TEST_F(SlabChaptersLimitState, DynamicWaterOnlyInTheSeismicCase) {
  for (std::int16_t pattern : {1, 2}) {
    SCOPED_TRACE(pattern);
    Case({0, 0, pattern});
    DesignCase& bi = Block();
    bi.SetDsSw(1);
    bi.SetDsKh(0.12);
    bi.SetDsHH(4.0);
    bi.Set単重(単重項目::海水, 10.1);
    LastResults().frontWall.levelLoads[0].dynamicDepth = 4.0;
    LastResults().frontWall.levelLoads[0].dynamicWater = 4.242;
    std::filesystem::remove_all(Session::PrintFolder);
    const std::vector<std::string> lines = FrontWall();
    const bool seismic = pattern == 1;
    EXPECT_EQ(Contains(lines, "$0  LG_205E.PFM"), seismic);
    EXPECT_EQ(Contains(lines, "$0  LG_206E.PFM        LG_206E.PZK"), seismic);
    EXPECT_EQ(Contains(lines, "$0  LG_206D.PFM"), seismic);
    EXPECT_EQ(std::filesystem::exists(Session::PrintFolder / "LG_206E.PZK"), seismic);
    EXPECT_EQ(Contains(lines, seismic ? "01  b) 地震時" : "01  b) 引き波時"), true);
    if (seismic) {
      ChapterTest::ExpectFigureHeads({{"LG_206E.PZK", "動水圧算定式", "45 01"}});
      ExpectLines(Between(lines, "$0  LG_206E.PFM        LG_206E.PZK", "001  Pdw2"),
                  {"$0  LG_206E.PFM        LG_206E.PZK", "001  Pdw1", "002 0.12", "003 10.10", "004  4.000",
                   "005  4.000", "006   4.242", "$0  LG_206E.PFM        LG_206E.PZK"});
    } else {
      // The pull-back case's design loads carry its pull-back pressure
      // (key 09) and no dynamic water (keys 07 and 08).
      const std::vector<std::string> second = Between(lines, "$1  VT_202.PFM      VT_202B.PZK", "$M1 設計断面力");
      EXPECT_EQ(second.back().substr(0, 4), "09  ");
      EXPECT_TRUE(Contains(second, "$0  LG_206B.PFM"));
      EXPECT_FALSE(Contains(second, "$0  LG_206A.PFM"));
      for (const std::string& l : Between(second, "$0  LG_205A.PFM", ""))
        EXPECT_TRUE(l.substr(0, 4) != "07  " && l.substr(0, 4) != "08  ") << l;
    }
  }
}

// The worked example of the section forces: two counterforts, only the
// check level of position ② set.
TEST_F(SlabChaptersLimitState, SectionForcesOfTwoCounterforts) {
  Case({0, 1, 1});
  Block().Set検討前壁(0, Numerics::NoValue);
  LastResults().frontWall.load[1].ultimate[0] = 12.5;
  LastResults().frontWall.forces[1].ultimate[0][0].Md = -1.25;
  LastResults().frontWall.forces[1].ultimate[0][1].Md = 3.5;
  LastResults().frontWall.forces[1].ultimate[0][0].Vd = -15.625;
  LastResults().frontWall.forces[1].ultimate[0][1].Vd = 15.625;
  const std::vector<std::string> lines = FrontWall();
  ExpectLines(Between(lines, "$0  LG_224A.PFM", "$0  LG_224A.PFM"),
              {"$0  LG_224A.PFM", "00  〔常  時〕", "$0  LG_224B.PFM", "01  陸側", "02  海側", "$0  LG_224C.PFM",
               "01  断面②", "02    12.500", "03     0.800", "04     2.400", "05    -1.250", "06     3.500",
               "07   -15.625", "08    15.625", "11  陸側", "12  海側"});
  EXPECT_TRUE(Contains(lines, "00  〔地震時〕"));
  ExpectLines(Between(lines, "00  使用", "$0  LG_224C.PFM"),
              {"00  使用", "$0  LG_224E.PFM", "$0  LG_224B.PFM", "01  陸側", "02  海側"});
}

// One counterfort: half the width B and face 0 only.
TEST_F(SlabChaptersLimitState, SectionForcesOfOneCounterfort) {
  Case({0, 0, 1});
  LastResults().baseSlab.load[0].ultimate[0] = -35.25;
  LastResults().baseSlab.forces[0].ultimate[0][0].Md = 70.5;
  LastResults().baseSlab.forces[0].ultimate[0][0].Vd = -70.5;
  const std::vector<std::string> lines = BaseSlab();
  ExpectLines(Between(lines, "$0  LG_221.PFM", "$0  LG_223B.PFM"),
              {"$0  LG_221.PFM", "00  終局", "$0  LG_222A.PFM", "00  常  時", "$0  LG_223A.PFM"});
  ExpectLines(Between(lines, "$0  LG_223B.PFM", "$0  LG_223B.PFM"),
              {"$0  LG_223B.PFM", "01  断面①", "02     -35.250", "03       2.000", "04      70.500",
               "05     -70.500"});
  EXPECT_TRUE(Contains(lines, "00  地震時"));
}

// The figure page of the section forces by the layout switches, the same
// figure file in every variant.
TEST_F(SlabChaptersLimitState, SectionForceFigurePages) {
  const struct {
    std::int16_t nfhk, sd, simple;
    const char* front;
    const char* base;
  } cases[] = {
      {0, 0, 1, "$1  LG_220.PFM      LG_220.PZK", "$1  LG_315.PFM      LG_315.PZK"},
      {0, 1, 0, "$1  LG_220C.PFM     LG_220.PZK", "$1  LG_315C.PFM     LG_315.PZK"},
      {1, 0, 1, "$1  LG_220E.PFM     LG_220.PZK", "$1  LG_315E.PFM     LG_315.PZK"},
      {1, 0, 0, "$1  LG_220B.PFM     LG_220.PZK", "$1  LG_315B.PFM     LG_315.PZK"},
      {1, 1, 1, "$1  LG_220F.PFM     LG_220.PZK", "$1  LG_315F.PFM     LG_315.PZK"},
      {1, 2, 0, "$1  LG_220D.PFM     LG_220.PZK", "$1  LG_315D.PFM     LG_315.PZK"},
  };
  Case({0, 0, 1});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.front);
    Block().SetNCounterfort(c.nfhk);
    Block().SetSdGsw(c.sd);
    Block().Set扶壁二枚単純ばりSw(c.simple);
    EXPECT_EQ(Between(FrontWall(), "$M1 設計断面力", "").at(1), c.front);
    EXPECT_EQ(Between(BaseSlab(), "$M1 設計断面力", "").at(1), c.base);
  }
  ChapterTest::ExpectFigureHeads({{"LG_220.PZK", "前壁の設計 曲げモーメント及びせん断図", "40 15"},
                                  {"LG_315.PZK", "底版の設計 曲げモーメント及びせん断図", "45 15"}});
}

// The member-check preamble: materials, explanation pages, crack-width
// coefficients, chloride and extra pages with their numbers.
TEST_F(SlabChaptersLimitState, MemberCheckPreamble) {
  Case({0, 0, 1});
  DesignCase& bi = Block();
  bi.SetFyk1(390);
  bi.SetGmS(限界状態項目::終局, 荷重ケース項目::常時, 1.05);
  bi.SetGmS(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  bi.SetFck(30);
  bi.SetGmC(限界状態項目::終局, 荷重ケース項目::常時, 1.3);
  bi.SetGmC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.1);
  bi.SetWlim(Wlim項目::下外筋, 0.0035);
  bi.SetWlim(Wlim項目::上内筋, 0.004);
  LastResults().materials.Fyd[0] = 371.4286;
  LastResults().materials.Fyd[1] = 390.0;
  LastResults().materials.Fcd[0] = 23.0769;
  LastResults().materials.Fcd[1] = 27.2727;
  // The crack width is item ⅰ).
  const std::vector<std::string> cw = {"$0  CW_DKG17.PFM    CW_DKG17.PZK", "00  ⅰ)"};
  const std::vector<std::string> wlim = {"$0  LG_230Wlim表.pfm", "00   0.0035", "01   0.0040"};
  const std::vector<std::string> chloride = {"$0  RCF_HGK32.PFM   RCF_HGK32.PZK", "00  ⅱ)", "$0  RCF_HGK52.PFM",
                                             "$0  RCF_HGK53.PFM   RCF_HGK53.PZK"};
  auto Join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const struct {
    bool slab;
    std::int16_t chloride, k2007, sd;
    double c0[4];
    std::vector<std::string> expected;
  } cases[] = {
      // The Part's example: only the outer concentration entered.
      {false, 1, 1, 0, {0, 0.5, 0, 0}, Join({cw, wlim, chloride, {"$0  LG_SCEX.PFM", "00  ⅲ)"}})},
      {false, 1, 0, 1, {0, 0.0001, 0, 0}, Join({{"$0  LG_230B.PFM"}, cw, wlim, {"$0  LG_230D.PFM"}})},
      {false, 0, 1, 2, {0.5, 0.5, 0, 0}, Join({cw, wlim, {"$0  LG_SCEX.PFM", "00  ⅱ)"}})},
      {false, 2, 0, 0, {0.5, 0.5, 0, 0}, Join({cw, wlim})},
      {false, 0, 0, 0, {0.5, 0.5, 0, 0}, Join({{"$0  LG_230C.PFM     LG_230C.PZK", "00  ⅰ)"}, wlim})},
      // The base slab decides on its own faces only.
      {true, 1, 1, 0, {0.5, 0.5, 0, 0}, Join({cw, wlim, {"$0  LG_SCEX.PFM", "00  ⅱ)"}})},
      {true, 1, 0, 0, {0, 0, 0, 0.5}, Join({cw, wlim, chloride})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slab << c.chloride << c.k2007 << c.sd);
    bi.Set示方Sw(c.chloride);
    bi.SetK2007Sw(c.k2007);
    bi.SetSdGsw(c.sd);
    for (int i = 0; i < 4; ++i) bi.SetC0(static_cast<C0項目>(i), c.c0[i]);
    const std::vector<std::string> lines = c.slab ? BaseSlab() : FrontWall();
    std::vector<std::string> tail = Between(lines, "15  27.3", "$1  LG_240.PFM");
    ASSERT_FALSE(tail.empty());
    tail.erase(tail.begin());
    ExpectLines(tail, c.expected);
    ExpectLines(Between(lines, "$1  0行.pfm", "15  27.3"),
                {"$1  0行.pfm", "$0  LG_230A.PFM     LG_230A.PZK", "99  地震時", "00  390.0", "01  1.05", "11  1.00",
                 "02  371.4", "12  390.0", "03  30.0", "04  1.30", "14  1.10", "05  23.1"});
  }
}

// Bending of one position and case face 0, as the engine left it.
struct BendingEntry {
  double Md, b, h, dc, d;
  std::int16_t kind1, kind2;
  double pitch, As, p, Mud;
  const char* judge;
  double ratio;
};

void SetBending(std::int16_t p, std::int16_t c, const BendingEntry& e) {
  LastResults().frontWall.forces[p].ultimate[c][0].Md = e.Md;
  LastResults().frontWall.sections[p][0].bending[c].b = e.b;
  LastResults().frontWall.sections[p][0].bending[c].h = e.h;
  LastResults().frontWall.sections[p][0].bending[c].dc = e.dc;
  LastResults().frontWall.sections[p][0].bending[c].d = e.d;
  Session::CurrentCase().FrontWallBarKind1[p][0] = e.kind1;
  Session::CurrentCase().FrontWallBarKind2[p][0] = e.kind2;
  Session::CurrentCase().FrontWallBarPitch[p][0] = e.pitch;
  LastResults().frontWall.sections[p][0].bending[c].As = e.As;
  LastResults().frontWall.sections[p][0].bending[c].p = e.p;
  LastResults().frontWall.sections[p][0].bending[c].Mud = e.Mud;
  LastResults().frontWall.sections[p][0].bending[c].judge = e.judge;
  LastResults().frontWall.sections[p][0].bending[c].ratio = e.ratio;
}

// The worked example of the face loop: two counterforts, face 0, check
// levels ① and ② set; the bar texts of two kinds and of one.
TEST_F(SlabChaptersLimitState, UltimateBendingOfTheLandSide) {
  Case({0, 1, 1});
  DesignCase& bi = Block();
  bi.SetSdGsw(0);
  bi.SetSwGb(0);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::常時, 1.15);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::常時, 1.2);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  for (std::int16_t c = 0; c <= 1; ++c) {
    SetBending(0, c, {-4.5, 100, 50, 7, 43, 5, 6, 150, 22.45, 0.005221, 285.392, "OK", 0.018});
    SetBending(1, c, {12.25, 100, 45, 6, 39, 5, 5, 125, 22.92, 0.005877, 250.5, "   ", 0});
  }
  auto Block0 = [](const char* gb, const char* gi) {
    return std::vector<std::string>{
        "00     -4.500  ", "01      100.0  ", "02       50.0  ", "03        7.0  ", "04       43.0  ",
        "05   D22  D19",   "06        150",   "07      22.45  ", "08   0.005221  ", std::string("09  ") + gb,
        "10    285.392  ", std::string("11  ") + gi, "12      OK", "13      0.018  ",
        "20     12.250  ", "21      100.0  ", "22       45.0  ", "23        6.0  ", "24       39.0  ",
        "25        D19",   "26        125",   "27      22.92  ", "28   0.005877  ", std::string("29  ") + gb,
        "30    250.500  ", std::string("31  ") + gi, "32         ", "33      0.000  "};
  };
  std::vector<std::string> expected = {"$1  LG_244.PFM", "01  【陸側鉄筋】", "$0  LG_240.PFM", "$0  LG_241B.PFM",
                                       "99  常  時"};
  for (const auto& l : Block0("     1.15  ", "     1.20  ")) expected.push_back(l);
  expected.push_back("$0  LG_241B.PFM");
  expected.push_back("99  地震時");
  // SwGb 0: the front wall keeps the normal case's γb.
  for (const auto& l : Block0("     1.15  ", "     1.00  ")) expected.push_back(l);
  std::vector<std::string> lines = FrontWall();
  ExpectLines(Between(lines, "$1  LG_244.PFM", "$1  LG_242.PFM"), expected);

  bi.SetSwGb(1);
  lines = FrontWall();
  EXPECT_EQ(Between(Between(lines, "$1  LG_244.PFM", ""), "99  地震時", "")[10], "09       1.00  ");
}

// The shear-capacity pages of option 1: the position line first, the ratio
// before the judgement; the base slab always with the seismic γb.
TEST_F(SlabChaptersLimitState, UltimateShearCapacityPages) {
  Case({0, 0, 1});
  DesignCase& bi = Block();
  bi.Set検討底盤(0);
  RunEngine();
  bi.SetSdGsw(1);
  bi.SetSwGb(0);
  bi.SetGbC(限界状態項目::終局, 荷重ケース項目::常時, 1.3);
  bi.SetGbC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.2);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  LastResults().baseSlab.forces[1].ultimate[0][0].Vd = -33.0;
  LastResults().baseSlab.sections[1][0].shear[0][0].betaD = 1.23;
  LastResults().baseSlab.sections[1][0].shear[0][0].betaP = 0.9;
  LastResults().baseSlab.sections[1][0].shear[0][0].betaN = 1.0;
  LastResults().baseSlab.sections[1][0].shear[0][0].fvcd = 0.529;
  LastResults().baseSlab.sections[1][0].shear[0][0].Vcd = 180.75;
  LastResults().baseSlab.sections[1][0].shear[0][0].ratio = 0.201;
  LastResults().baseSlab.sections[1][0].shear[0][0].judge = "OK";
  const std::vector<std::string> lines = BaseSlab();
  ExpectLines(Between(lines, "96  ②", "$0  LG_245B.PFM"),
              {"96  ②", "20    -33.000  ", "21      1.230  ", "22      0.900  ", "23      1.000  ",
               "24      0.529  ", "25       1.30  ", "26    180.750  ", "27       1.10  ", "36      0.201  ",
               "28      OK"});
  ExpectLines(Between(lines, "$0  LG_246.PFM", "95  ①"), {"$0  LG_246.PFM", "$0  LG_245B.PFM", "99  常  時"});
  const std::vector<std::string> second = Between(Between(lines, "$0  LG_246.PFM", ""), "99  地震時", "");
  EXPECT_EQ(second.at(7), "05       1.20  ");
}

// The serviceability pages of position ① alone, one counterfort: crack
// width, shear against 0.7·Vcd, chloride and concrete stress, in the front
// wall's order, to the end of the file.
TEST_F(SlabChaptersLimitState, ServiceabilityPagesOfOnePosition) {
  FrontWallPositionOneWithChloride();
  LastResults().materials.ModRatio = 8;
  LastResults().frontWall.forces[0].service[0].Md = 15.12;
  LastResults().frontWall.sections[0][0].service.k1 = 1.0;
  LastResults().frontWall.sections[0][0].service.cover = 5;
  LastResults().frontWall.sections[0][0].service.pitch = 150;
  LastResults().frontWall.sections[0][0].service.phi = 19.1;
  LastResults().frontWall.sections[0][0].service.k = 0.176;
  LastResults().frontWall.sections[0][0].service.j = 0.941333;
  LastResults().frontWall.sections[0][0].service.sse = 102.345;
  LastResults().frontWall.sections[0][0].service.ecsd = 0;
  LastResults().frontWall.sections[0][0].service.w = 0.012345;
  LastResults().frontWall.sections[0][0].service.coef = 0.004;
  LastResults().frontWall.sections[0][0].service.wlim = 0.02;
  LastResults().frontWall.sections[0][0].service.crackJudge = "OK";
  LastResults().frontWall.sections[0][0].service.k2 = 1.041;
  LastResults().frontWall.sections[0][0].service.k3 = 1.0;
  LastResults().frontWall.forces[0].service[0].Vd = 30;
  LastResults().frontWall.sections[0][0].shear[0][1].betaD = 1.15;
  LastResults().frontWall.sections[0][0].shear[0][1].betaP = 0.9;
  LastResults().frontWall.sections[0][0].shear[0][1].betaN = 1.0;
  LastResults().frontWall.sections[0][0].shear[0][1].fvcd = 0.577;
  LastResults().frontWall.sections[0][0].shear[0][1].Vcd = 123.4567;
  LastResults().frontWall.sections[0][0].shear[0][1].judge = "OK";
  LastResults().frontWall.sections[0][0].service.wl = 0.001535;
  LastResults().frontWall.sections[0][0].service.Dd = 0.178;
  LastResults().frontWall.sections[0][0].service.Cd = 0.05;
  LastResults().frontWall.sections[0][0].service.ratio = 0.041667;
  LastResults().frontWall.sections[0][0].service.chlorideJudge = "OK";
  LastResults().frontWall.sections[0][0].bending[0].b = 100;
  LastResults().frontWall.sections[0][0].bending[0].d = 43;
  LastResults().frontWall.sections[0][0].service.sc = 1.0;
  LastResults().frontWall.sections[0][0].service.limit = 9.6;
  LastResults().frontWall.sections[0][0].service.concreteJudge = "OUT";
  const std::vector<std::string> lines = FrontWall();
  ExpectLines(Between(lines, "$1  LG_242.PFM"),
              {"$1  LG_242.PFM", "$0  LG_243A2.PFM", "00     15.120  ", "01       1.00  ", "02        5.0  ",
               "03      150.0  ", "04       19.1  ", "05      8.000  ", "06   0.176000  ", "07   0.941333  ",
               "08    102.345  ", "09     200.00  ", "10       0.00  ", "11   0.012345  ", "12     0.0040  ",
               "13   0.020000  ", "14      OK", "15      1.041  ", "16      1.000  ",
               // 0.7 x 123.4567 = 86.41969
               "$0  LG_247A.PFM", "95  ①", "00     30.000  ", "01      1.150  ", "02      0.900  ",
               "03      1.000  ", "04      0.577  ", "05       1.00  ", "06    123.457  ", "07     86.420  ",
               "09      OK",
               "$0  LG_243.PFM", "$0  LG_243I1.PFM", "00        100  ", "01    200.000  ", "15      0.500  ",
               "16       1.30  ", "02      0.100  ", "03    102.345  ", "04     200.00  ", "05       0.00  ",
               "06   0.012345  ", "07   0.020000  ", "08   0.001535  ", "09      5.000  ", "10      0.178  ",
               "11      0.050  ", "12      1.200  ", "13       1.00  ", "17   0.041667  ", "18      OK",
               "$0  LG_253.PFM", "$0  LG_253I1.PFM", "09  断 面 ①", "00     15.120  ", "01      0.176  ",
               "02    0.94133  ", "03      100.0  ", "04       43.0  ", "05       1.00  ", "06        1.0  ",
               "07        9.6  ", "08      OUT"});
}

// Values wider than the places of their masks take the place of the
// masks' leading blanks and are never torn apart by them.
TEST_F(SlabChaptersLimitState, WideValuesStandInOnePiece) {
  FrontWallPositionOneWithChloride();
  LastResults().frontWall.sections[0][0].service.Dd = 1401.2;       // "   #0.000  ": two digits beyond the places
  LastResults().frontWall.sections[0][0].service.ratio = 12345.678;    // "#0.000000  ": wider than the whole mask
  LastResults().frontWall.sections[0][0].service.Cd = 140.125;     // "   #0.000  ": one digit beyond the places
  LastResults().frontWall.sections[0][0].service.ecsd = -150;  // "   ##0.00  ": the sign with the digits
  const std::vector<std::string> lines = Between(FrontWall(), "$0  LG_243I1.PFM", "$0  LG_253.PFM");
  EXPECT_TRUE(Contains(lines, "10   1401.200  "));
  EXPECT_TRUE(Contains(lines, "11    140.125  "));
  EXPECT_TRUE(Contains(lines, "17  12345.678000  "));
  EXPECT_TRUE(Contains(lines, "05    -150.00  "));
}

// Keys of the positions set, page variants of the highest position, the
// chloride rule of each member, and a value the engine left unset.
TEST_F(SlabChaptersLimitState, ServiceabilityPositionsAndVariants) {
  Case({0, 1, 1});
  DesignCase& bi = Block();
  bi.Set検討前壁(1, Numerics::NoValue);
  bi.Set検討前壁(2, 3.0);
  bi.SetSdGsw(1);
  bi.Set示方Sw(1);
  bi.SetK2007Sw(1);
  for (int i = 0; i < 6; ++i) bi.SetC0(static_cast<C0項目>(i), 0);
  bi.SetC0(C0項目::前壁内側, 0.0001);
  bi.SetC0(C0項目::前壁外側, 0.5);
  bi.SetC0(C0項目::底版下側, 0.5);
  LastResults().frontWall.sections[0][0].service.w = Numerics::NoValue;
  std::vector<std::string> lines = FrontWall();
  const std::vector<std::string> face0 = Between(lines, "01  【陸側鉄筋】", "01  【海側鉄筋】");
  std::vector<std::string> keys;
  for (const std::string& l : Between(face0, "$0  LG_243C2.PFM", "$0  LG_247C.PFM")) keys.push_back(l.substr(0, 2));
  std::vector<std::string> expectedKeys = {"$0"};
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  for (int base : {0, 40})
    for (int k = 0; k <= 16; ++k) expectedKeys.push_back(std::to_string(base + k).insert(0, base + k < 10 ? "0" : ""));
  GCC_STRING_COPY_FALSE_WARNING_END
  ExpectLines(keys, expectedKeys);
  EXPECT_TRUE(Contains(face0, "11             "));
  EXPECT_TRUE(Contains(face0, "97  ③"));
  EXPECT_TRUE(Contains(face0, "49  断 面 ③"));
  EXPECT_TRUE(Contains(face0, "$0  LG_253I3.PFM"));
  // C0 0.0001 on the land side is no concentration; the sea side has one.
  EXPECT_FALSE(Contains(face0, "$0  LG_243I3.PFM"));
  EXPECT_TRUE(Contains(Between(lines, "01  【海側鉄筋】"), "$0  LG_243I3.PFM"));

  // The base slab with two sections: both faces get the chloride page, and
  // the label of position ② comes before its first value.
  bi.Set検討底盤(0);
  lines = BaseSlab();
  EXPECT_TRUE(Contains(Between(lines, "01  【上側鉄筋】", "01  【下側鉄筋】"), "$0  LG_243I2.PFM"));
  EXPECT_TRUE(Contains(Between(lines, "01  【下側鉄筋】"), "$0  LG_243I2.PFM"));
  const std::vector<std::string> concrete = Between(lines, "$0  LG_253I2.PFM", "$0  LG_247B.PFM");
  ASSERT_GE(concrete.size(), 12u);
  EXPECT_EQ(concrete[11], "29  断 面 ②");
  EXPECT_EQ(concrete[12].substr(0, 4), "20  ");
  // The base slab ends each face with the serviceability shear.
  EXPECT_EQ(Between(lines, "$0  LG_247B.PFM", "$1  LG_244.PFM").front(), "$0  LG_247B.PFM");
}

// k2 and k3 under the older crack-width formula: the engine computes
// neither and a run starts from fresh results, so they are 0 whatever the
// case before gave; the pages have no row for them whatever the results
// hold.
TEST_F(SlabChaptersLimitState, CrackCoefficientsOfAnEarlierCaseAreNotShown) {
  Case({0, 0, 1});
  DesignCase& bi = Block();
  bi.Set検討底盤(0);
  bi.Set示方Sw(1);
  bi.SetK2007Sw(0);
  RunEngine();
  std::vector<std::string> wall = FrontWall();
  std::vector<std::string> slab = BaseSlab();
  EXPECT_NE(Between(wall, "$0  LG_243B2.PFM", "").at(16), "15      0.000  ");
  EXPECT_NE(Between(slab, "$0  LG_243B2.PFM", "").at(16), "15      0.000  ");

  ASSERT_NE(LastResults().frontWall.sections[0][0].service.k2, 0.0);
  ASSERT_NE(LastResults().baseSlab.sections[1][0].service.k3, 0.0);

  // A run keeps none of the earlier run's coefficients, and the pages
  // show none that the results might hold.
  bi.Set示方Sw(0);
  RunEngine();
  EXPECT_EQ(LastResults().frontWall.sections[0][0].service.k2, 0.0);
  EXPECT_EQ(LastResults().baseSlab.sections[1][0].service.k3, 0.0);
  for (auto& faces : LastResults().frontWall.sections) faces[0].service.k2 = faces[0].service.k3 = 1.5;
  for (auto& faces : LastResults().baseSlab.sections) faces[0].service.k2 = faces[0].service.k3 = 1.5;
  wall = FrontWall();
  slab = BaseSlab();
  for (const auto* lines : {&wall, &slab}) {
    const std::vector<std::string> page = Between(*lines, "$0  LG_243B.PFM", "$0  LG_253.PFM");
    ASSERT_GE(page.size(), 31u);
    for (const std::string& line : page)
      for (const char* key : {"15  ", "16  ", "35  ", "36  "}) EXPECT_NE(line.substr(0, 4), key);
  }
}

// The load D written out: slab and the parts of two layers, a layer
// without height at a position gives no line, one key skipped after each
// position.
TEST_F(SlabChaptersLimitState, BaseSlabLoadBreakdown) {
  Case({0, 0, 0});
  DesignCase& bi = Block();
  bi.SetGnBaseSlab(0);
  bi.Set単重(単重項目::鉄筋コンクリート, 24.0);
  bi.Set単重(単重項目::海水, 10.1);
  bi.Set上載荷重(16, 10.0);
  bi.SetGfJ(限界状態項目::終局, 荷重ケース項目::常時, 0.9);
  bi.Set土圧B層(true);
  bi.Set検討底盤(0);
  const double height[2][2][2] = {{{0, 1.5}, {2.0, 0.5}}, {{0, 1.5}, {0, 0}}};  // [p][layer][part]
  const double gamma[2][2] = {{19, 18}, {19, 17}};                              // [layer][part]
  for (int p = 0; p <= 1; ++p)
    for (int j = 0; j <= 1; ++j)
      for (int t = 0; t <= 1; ++t) {
        LastResults().baseSlab.SlabLayers.LayerHeight[p][j][t] = height[p][j][t];
        LastResults().baseSlab.SlabLayers.LayerGamma[p][j][t] = gamma[j][t];
      }
  LastResults().baseSlab.SlabLayers.DeadLoad[0][0] = -(0.5 * 13.9 + 1.5 * 18 + 0.5 * 17 + 2.0 * 19);
  LastResults().baseSlab.SlabLayers.DeadLoad[1][0] = -(0.5 * 13.9 + 1.5 * 18);
  const std::vector<std::string> lines = BaseSlab();
  ExpectLines(Between(lines, "$0  LG_3022A.PFM    LG_302A.PZK", "21  0.90"),
              {"$0  LG_3022A.PFM    LG_302A.PZK", "001 a) 常  時", "050 W=  10.000",
               // -(6.950 + 27.000 + 8.500 + 38.000) = -80.450; -(6.950 + 27.000) = -33.950
               "02  D1 = -(0.50x13.90 + 1.500x18.00", "03      + 0.500x17.00 + 2.000x19.00)", "04     = -80.450",
               "06  D2 = -(0.50x13.90 + 1.500x18.00)", "07     = -33.950"});
}

// The inclined front wall with three sections: position ② is the mean of
// ① and ③, and the first page shows no surcharge at the wall.
TEST_F(SlabChaptersLimitState, BaseSlabOfTheInclinedWall) {
  Case({2, 0, 0});
  Block().Set検討底盤(1);
  RunEngine();
  LastResults().baseSlab.loadsAt[0].surcharge[0] = -10.0;
  const std::vector<std::string> lines = BaseSlab();
  EXPECT_TRUE(Contains(lines, "05  D2 = (D1 + D3) / 2"));
  EXPECT_EQ(Between(lines, "05  D2 = (D1 + D3) / 2", "").at(1).substr(0, 7), "06     ");
  EXPECT_TRUE(Contains(lines, "26  (0.000)"));
}

// The ground reaction of the second case is the column the engine computed
// it from: key 64 under the pull-back pattern.
TEST_F(SlabChaptersLimitState, BaseSlabReactionOfThePullBackColumn) {
  for (std::int16_t pattern : {1, 2}) {
    SCOPED_TRACE(pattern);
    Case({0, 0, pattern});
    DesignCase& bi = Block();
    bi.SetK2007Sw(0);
    bi.SetGnBaseSlab(0);
    bi.Set荷重地盤反力(地盤反力項目::前端強度, 32, 200.0);
    bi.Set荷重地盤反力(地盤反力項目::後端強度, 32, 100.0);
    bi.Set荷重地盤反力(地盤反力項目::接地長, 32, 1.5);
    bi.Set荷重地盤反力(地盤反力項目::前端強度, 64, 130.0);
    bi.Set荷重地盤反力(地盤反力項目::後端強度, 64, 70.0);
    bi.Set荷重地盤反力(地盤反力項目::接地長, 64, 2.0);
    const std::vector<std::string> second = Between(BaseSlab(), "$0  LG_3023B.PFM    LG_302B.PZK", "$M1 設計断面力");
    const std::vector<std::string> expected =
        pattern == 1 ? std::vector<std::string>{"50  100.000", "51  200.000", "52  1.500"}
                     : std::vector<std::string>{"50  70.000", "51  130.000", "52  2.000"};
    for (const std::string& line : expected) EXPECT_TRUE(Contains(second, line)) << line;
  }
}

}  // namespace
