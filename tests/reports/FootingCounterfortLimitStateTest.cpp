// Chapters 4 to 6 under the limit-state method, "PRINT04G.PDT",
// "PRINT05G.PDT" and "PRINT06G.PDT": the worked examples of the pages with
// values set by hand in the engine's arrays, the page variants, the
// section numbers of the preambles, and the mends (sections recorded right
// after the first row or before it, the root variant's position 2, k2 and
// k3 of an earlier case).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "allowable/CounterfortFixture.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "limitstate/RunEngine.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "limitstate/WholeCaseFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/LimitStateChapterFixture.h"
#include "reports/FootingChapterLimitState.h"
#include "reports/CounterfortChapterLimitState.h"
#include "reports/PullOutChapterLimitState.h"
#include "support/TestLastRun.h"
#include "base/GccFalseWarnings.h"
#include "printfile/ReportFiles.h"
#include "support/CaseCheck.h"

namespace {

using ChapterTest::Between;
using ChapterTest::Contains;
using ChapterTest::ExpectLines;
namespace C = LimitStateFooting;
namespace D = LimitStateCounterfort;

class FootingCounterfortLimitState : public LimitStateChapters {
 protected:
  std::vector<std::string> Footing() { return Write(FootingChapterLimitState::PrintFootingLimitState, "PRINT04G.PDT"); }
  std::vector<std::string> Counterfort() { return Write(CounterfortChapterLimitState::PrintCounterfortLimitState, "PRINT05G.PDT"); }
  std::vector<std::string> PullOut() { return Write(PullOutChapterLimitState::PrintPullOutLimitState, "PRINT06G.PDT"); }
};

// The keys (first two characters) of lines.
std::vector<std::string> Keys(const std::vector<std::string>& lines) {
  std::vector<std::string> keys;
  for (const std::string& l : lines) keys.push_back(l.substr(0, 2));
  return keys;
}

std::vector<std::string> KeyRange(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<std::string> keys;
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  for (const auto& [from, to] : ranges)
    for (int k = from; k <= to; ++k) keys.push_back((k < 10 ? "0" : "") + std::to_string(k));
  GCC_STRING_COPY_FALSE_WARNING_END
  return keys;
}

// ------------------------------------------------------------------ chapter 4

// The design loads of the normal case with uplift and the section at h/2,
// from the engine's footing arrays set by hand.
TEST_F(FootingCounterfortLimitState, FootingDesignLoadsOfTheNormalCase) {
  Case({0, 0, 2});
  DesignCase& bi = Block();
  bi.Set限界状態揚圧力考慮(true);
  bi.SetFcgSsw(1);
  bi.Set単重(単重項目::鉄筋コンクリート, 24.0);
  bi.Set単重(単重項目::海水, 10.1);
  bi.SetGfJ(限界状態項目::終局, 荷重ケース項目::常時, 0.9);
  bi.SetGfH(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  bi.SetGfJ(限界状態項目::使用, 荷重ケース項目::常時, 1.0);
  bi.SetGfH(限界状態項目::使用, 荷重ケース項目::常時, 1.0);
  bi.SetGfPu(限界状態項目::終局, 荷重ケース項目::常時, 1.0);
  bi.SetGfPu(限界状態項目::使用, 荷重ケース項目::常時, 1.0);
  LastResults().footing.tip.selfWeight = -6.95;
  LastResults().footing.root.selfWeight = -9.73;
  LastResults().footing.tip.groundReaction[0] = 120;
  LastResults().footing.root.groundReaction[0] = 90;
  LastResults().footing.tip.load.ultimate[0] = 125.745;
  LastResults().footing.root.load.ultimate[0] = 90.243;
  LastResults().footing.shearSection.load.ultimate[0] = 104.444;
  LastResults().footing.tip.load.service = 113.05;
  LastResults().footing.root.load.service = 74.27;
  LastResults().footing.shearSection.load.service = 89.782;
  LastResults().footing.tip.uplift = 0;
  LastResults().footing.root.uplift = -6.0;
  LastResults().footing.FootLen = 1.0;
  LastResults().footing.ShearSecDist = 0.35;
  const std::vector<std::string> lines = Footing();
  // The report fixture's footing: 0.5 thick with a 0.2 haunch; reaction 120
  // and 60 with no width entered.
  ExpectLines(Between(lines, "$M1 設計荷重", "$1  LG_402B.PFM      LG_402B.PZK"),
              {"$M1 設計荷重", "$0  1行.pfm", "$0  LG_402E.PFM      LG_402A.PZK", "01  a) 常  時", "10  13.90",
               "15  -(鉄筋コンクリートの水中単位体積重量) × 厚さ", "11  0.50", "12  0.70", "13  -6.950", "14  -9.730", "20  0.90", "21  1.10", "22  120.000",
               "23  125.745", "24  90.000", "25  90.243", "26  1.00", "27  1.00", "28  113.050", "29  74.270",
               "40  60.000", "41  120.000", "42  0.000", "43  1.00", "44  90.000", "75  1.00", "76  1.00",
               "70  0.000", "71  -6.000", "50  Pd3 = (125.745-90.243)/1.000x0.35+90.243", "51  = 104.444 kN/m$U2$Z",
               "52  Ps3 = (113.050-74.270)/1.000x0.35+74.270", "53  = 89.782 kN/m$U2$Z"});
  // The second case: no serviceability, uplift or Ps3 lines; its title and
  // its figure's caption by the pattern.
  const std::vector<std::string> second = Between(lines, "$1  LG_402B.PFM      LG_402B.PZK", "$M1 設計断面力");
  EXPECT_EQ(second.at(1), "01  b) 引き波時");
  EXPECT_EQ(Keys(second), (std::vector<std::string>{"$1", "01", "10", "15", "11", "12", "13", "14", "20", "21", "22", "23",
                                                    "24", "25", "40", "41", "42", "43", "44", "50", "51"}));
  ChapterTest::ExpectFigureHeads({{"LG_402A.PZK", "フーチングの設計 設計荷重 常時", "40 20"},
                                  {"LG_402B.PZK", "フーチングの設計 設計荷重 引き波時", "40 20"},
                                  {"LG_420.PZK", "フーチング設計 曲げモーメント及びせん断図", "40 15"}});
}

// A footing at or above R.W.L is weighed dry under the limit-state method
// too: its unit weight on the page is the concrete's 24.00, not 24.0 - 10.1
// = 13.90, and its formula names the concrete's unit weight without 水中;
// partly below R.W.L it stays buoyant. Both cases' load pages say so.
TEST_F(FootingCounterfortLimitState, FootingAboveRwlIsWeighedDry) {
  const std::string dry = "15  -(鉄筋コンクリートの単位体積重量) × 厚さ";
  const std::string buoyant = "15  -(鉄筋コンクリートの水中単位体積重量) × 厚さ";
  const struct {
    double rwl;
    const char* weight;
    std::string formula;
  } cases[] = {{-1.0, "10  24.00", dry}, {0.0, "10  24.00", dry}, {0.1, "10  13.90", buoyant}};
  for (std::int16_t pattern : {1, 2})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << pattern << " " << c.rwl);
      Case({0, 0, pattern});
      DesignCase& bi = Block();
      bi.Set単重(単重項目::鉄筋コンクリート, 24.0);
      bi.Set単重(単重項目::海水, 10.1);
      bi.Set潮位(潮位項目::RWL, bi.据付高() + c.rwl);
      const std::vector<std::string> lines = Footing();
      ASSERT_GE(lines.size(), 9u);
      for (const char* title : {"01  a) 常  時", pattern == 1 ? "01  b) 地震時" : "01  b) 引き波時"}) {
        const std::vector<std::string> page = Between(lines, title);
        ASSERT_GE(page.size(), 3u) << title;
        EXPECT_EQ(page.at(1), c.weight) << title;
        EXPECT_EQ(page.at(2), c.formula) << title;
      }
    }
}

// The ground reaction lines of the second case read the column the engine
// computed it from.
TEST_F(FootingCounterfortLimitState, FootingReactionOfThePullBackColumn) {
  for (std::int16_t pattern : {1, 2}) {
    SCOPED_TRACE(pattern);
    Case({0, 0, pattern});
    DesignCase& bi = Block();
    bi.Set荷重地盤反力(地盤反力項目::前端強度, 32, 200.0);
    bi.Set荷重地盤反力(地盤反力項目::後端強度, 32, 100.0);
    bi.Set荷重地盤反力(地盤反力項目::接地長, 32, 1.5);
    bi.Set荷重地盤反力(地盤反力項目::前端強度, 64, 130.0);
    bi.Set荷重地盤反力(地盤反力項目::後端強度, 64, 70.0);
    bi.Set荷重地盤反力(地盤反力項目::接地長, 64, 2.0);
    const std::vector<std::string> second =
        Between(Footing(), "$1  LG_402B.PFM      LG_402B.PZK", "$M1 設計断面力");
    const std::vector<std::string> expected = pattern == 1
                                                  ? std::vector<std::string>{"40  100.000", "41  200.000", "42  1.500"}
                                                  : std::vector<std::string>{"40  70.000", "41  130.000", "42  2.000"};
    for (const std::string& line : expected) EXPECT_TRUE(Contains(second, line)) << line;
  }
}

// The section forces at the root: the ultimate blocks of both cases (also
// under the normal case alone) and the serviceability block.
TEST_F(FootingCounterfortLimitState, FootingSectionForces) {
  Case({0, 0, 0});
  DesignCase& bi = Block();
  bi.SetFcgSsw(0);
  for (int i = 0; i <= 1; ++i) {
    LastResults().footing.tip.load.ultimate[i] = 125.745 + i;
    LastResults().footing.root.load.ultimate[i] = 90.243 + i;
    LastResults().footing.shearSection.load.ultimate[i] = 90.243 + i;
    LastResults().footing.forces.ultimate[i].Md = 56.0 + i;
    LastResults().footing.forces.ultimate[i].Vd = 107.994 + i;
  }
  LastResults().footing.tip.load.service = 113.05;
  LastResults().footing.root.load.service = 74.27;
  LastResults().footing.forces.service.Md = 50.062;
  LastResults().footing.forces.service.Vd = 93.66;
  LastResults().footing.ShearSpan = 1.0;
  const std::vector<std::string> lines = Footing();
  ExpectLines(Between(lines, "$M1 設計断面力", "$M1 部材の検討"),
              {"$M1 設計断面力", "$1  LG_420.PFM      LG_420.PZK", "01  p2", "03  Ｌ", "$0  LG_421A.PFM",
               "00  終局", "$0  LG_421B.PFM", "$0  LG_421C.PFM", "00  常  時", "01  125.745", "02  90.243",
               "03  1.000", "04  56.000", "05  107.994", "$0  LG_421C.PFM", "00  地震時",
               "01  126.745", "02  91.243", "03  1.000", "04  57.000", "05  108.994",
               "$0  LG_421A.PFM", "00  使用", "$0  LG_421B.PFM", "$0  LG_421C.PFM", "00  常  時", "01  113.050",
               "02  74.270", "03  1.000", "04  50.062", "05  93.660"});
}

// The root variant has no p3 and L' (they would repeat p2 and L), also
// right after a case checked at h/2, which shows them.
TEST_F(FootingCounterfortLimitState, FootingRootVariantAfterTheHalfDepthVariant) {
  WholeCaseFooting::Set(1);
  ASSERT_EQ(DataCheck(Block()), 0);
  RunEngine();
  std::vector<std::string> lines = Footing();
  EXPECT_EQ(Between(lines, "$0  LG_421F.PFM", "").at(8), "07  0.600");
  Block().SetFcgSsw(0);
  RunEngine();
  lines = Footing();
  for (const char* head : {"00  常  時", "00  地震時"}) {
    const std::vector<std::string> block = Between(lines, head, "");
    ASSERT_GE(block.size(), 7u);
    EXPECT_EQ(block[5].substr(0, 4), "05  ") << head;
    EXPECT_EQ(block[6].substr(0, 4), "$0  ") << head;
  }
}

struct FootingBending {
  double Md, h, dc, d, As, p, Mud;
  const char* judge;
  double ratio;
};

// The ultimate pages: bending of both cases with their member factors, the
// shear page with the section at h/2 after both cases.
TEST_F(FootingCounterfortLimitState, FootingUltimateChecks) {
  Case({0, 0, 1});
  DesignCase& bi = Block();
  bi.SetFcgSsw(1);
  bi.Set示方Sw(0);
  bi.SetK2007Sw(1);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::常時, 1.2);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  Session::CurrentCase().FootingBarKind1 = 3;  // D13
  Session::CurrentCase().FootingBarKind2 = 5;  // D19
  Session::CurrentCase().FootingBarPitch = 125;
  const FootingBending b[2] = {{74.58, 80, 9, 71, 22.92, 0.003228, 492.276, "OK", 0.167},
                               {-2.5, 80, 8, 72, 22.92, 0.003183, 546.101, "   ", 0}};
  for (int i = 0; i <= 1; ++i) {
    LastResults().footing.forces.ultimate[i].Md = b[i].Md;
    LastResults().footing.rootBending[i].b = 100;
    LastResults().footing.rootBending[i].h = b[i].h;
    LastResults().footing.rootBending[i].dc = b[i].dc;
    LastResults().footing.rootBending[i].d = b[i].d;
    LastResults().footing.rootBending[i].As = b[i].As;
    LastResults().footing.rootBending[i].p = b[i].p;
    LastResults().footing.rootBending[i].Mud = b[i].Mud;
    LastResults().footing.rootBending[i].judge = b[i].judge;
    LastResults().footing.rootBending[i].ratio = b[i].ratio;
  }
  std::vector<std::string> lines = Footing();
  ExpectLines(Between(lines, "$1  LG_431A.PFM", "$0  LG_431C.PFM"),
              {"$1  LG_431A.PFM", "99  地震時", "00     74.580  ", "01      100.0  ", "02       80.0  ", "03        9.0  ",
               "04       71.0  ", "05  D19  D13  ", "06        125  ", "07      22.92  ", "08   0.003228  ",
               "09       1.10  ", "10    492.276  ", "11       1.20  ", "12  OK", "13      0.167  ",
               "20     -2.500  ", "21      100.0  ", "22       80.0  ", "23        8.0  ", "24       72.0  ",
               "25  D19  D13  ", "26        125  ", "27      22.92  ", "28   0.003183  ", "29       1.00  ",
               "30    546.101  ", "31       1.00  ", "32     ", "33      0.000  "});
  std::vector<std::string> keys = Keys(Between(lines, "$0  LG_431C.PFM", "$1  LG_432A2.PFM"));
  keys.erase(keys.begin());
  ExpectLines(keys, KeyRange({{99, 99}, {0, 8}, {16, 16}, {20, 28}, {36, 36}, {9, 15}, {29, 35}}));

  // One bar kind, or none: the single name, or blanks.
  Session::CurrentCase().FootingBarKind1 = 0;
  Session::CurrentCase().FootingBarKind2 = 0;
  bi.SetFcgSsw(2);
  lines = Footing();
  EXPECT_TRUE(Contains(lines, "05       "));
  keys = Keys(Between(lines, "$0  LG_431C.PFM", "$1  LG_432A2.PFM"));
  keys.erase(keys.begin());
  ExpectLines(keys, KeyRange({{99, 99}, {0, 8}, {16, 16}, {20, 28}, {36, 36}}));
  bi.SetFcgSsw(0);
  EXPECT_TRUE(Contains(Footing(), "$0  LG_431B.PFM"));
}

// The serviceability pages at h/2: the crack width, the shear against
// 0.7·Vcd rounded to 0.001, the section at h/2, the chloride check and the
// concrete stress, to the end of the file.
TEST_F(FootingCounterfortLimitState, FootingServiceabilityPages) {
  Case({0, 0, 1});
  DesignCase& bi = Block();
  bi.SetFcgSsw(1);
  bi.Set示方Sw(1);
  bi.SetK2007Sw(1);
  bi.SetC0(C0項目::フーチング, 9.0);
  ServiceInputs(30);
  LastResults().materials.ModRatio = 8;
  Session::CurrentCase().FootingBarKind1 = 5;
  Session::CurrentCase().FootingBarKind2 = 0;
  Session::CurrentCase().FootingBarPitch = 125;
  LastResults().footing.forces.service.Md = 66.867;
  LastResults().footing.rootService.k1 = 1.0;
  LastResults().footing.rootService.cover = 8;
  LastResults().footing.rootService.pitch = 125;
  LastResults().footing.rootService.phi = 19.1;
  LastResults().footing.rootService.k = 0.2029;
  LastResults().footing.rootService.j = 0.932367;
  LastResults().footing.rootService.sse = 44.071;
  LastResults().footing.rootService.ecsd = 0;
  LastResults().footing.rootService.w = 0.009945;
  LastResults().footing.rootService.coef = 0.0035;
  LastResults().footing.rootService.wlim = 0.028;
  LastResults().footing.rootService.crackJudge = "OK";
  LastResults().footing.rootService.k2 = 1.041;
  LastResults().footing.rootService.k3 = 1.0;
  LastResults().footing.forces.service.Vd = 80.716;
  LastResults().footing.shear[0][1].betaD = 1.122;
  LastResults().footing.shear[0][1].betaP = 0.714;
  LastResults().footing.shear[0][1].betaN = 1.0;
  LastResults().footing.shear[0][1].fvcd = 0.577;
  LastResults().footing.shear[0][1].Vcd = 123.4567;
  LastResults().footing.shear[0][1].judge = "OK";
  LastResults().footing.shear[0][1].h = 72;
  LastResults().footing.rootBending[0].dc = 9;
  LastResults().footing.shear[0][1].d = 63;
  LastResults().footing.rootBending[0].As = 22.92;
  LastResults().footing.shear[0][1].p = 0.003638;
  LastResults().footing.rootService.wl = 0.000661;
  LastResults().footing.rootService.Dd = 0.117;
  LastResults().footing.rootService.Cd = 0.03;
  LastResults().footing.rootService.ratio = 0.025;
  LastResults().footing.rootService.chlorideJudge = "OK";
  LastResults().footing.rootBending[0].b = 100;
  LastResults().footing.rootBending[0].d = 71;
  LastResults().footing.rootService.sc = 1.4;
  LastResults().footing.rootService.limit = 9.6;
  LastResults().footing.rootService.concreteJudge = "OUT";  // the concrete stress; the chloride judgement is ChlorideJudge
  const std::vector<std::string> lines = Footing();
  ExpectLines(Between(lines, "$1  LG_432A2.PFM"),
              {"$1  LG_432A2.PFM", "00     66.867  ", "01       1.00  ", "02        8.0  ", "03      125.0  ",
               "04       19.1  ", "05      8.000  ", "06   0.202900  ", "07   0.932367  ", "08     44.071  ",
               "09     200.00  ", "10       0.00  ", "11   0.009945  ", "12     0.0035  ", "13   0.028000  ", "14  OK",
               "15      1.041  ", "16      1.000  ",
               // 0.7 x 123.4567 = 86.41969 -> 86.420
               "$0  LG_432C.PFM", "00     80.716  ", "01      1.122  ", "02      0.714  ", "03      1.000  ",
               "04      0.577  ", "05       1.00  ", "06    123.457  ", "07     86.420  ", "09  OK",
               "10     72.000  ", "11        9.0  ", "12       63.0  ", "13  D19  ", "14        125  ",
               "15      22.92  ", "16   0.003638  ",
               "$1  LG_433i.PFM", "00         30  ", "01    200.000  ", "15      9.000  ", "16       1.30  ",
               "02      0.100  ", "03     44.071  ", "04     200.00  ", "05       0.00  ", "06   0.009945  ",
               "07   0.028000  ", "08   0.000661  ", "09      8.000  ", "10      0.117  ", "11      0.030  ",
               "12      1.200  ", "13       1.00  ", "17   0.025000  ", "18  OK",
               "$0  LG_253.PFM", "$0  1行.pfm", "$0  LG_253I1.PFM", "00     66.867  ", "01      0.203  ",
               "02    0.93237  ", "03      100.0  ", "04       71.0  ", "05       1.00  ", "06        1.4  ",
               "07        9.6  ", "08      OUT"});
}

// The member-check preambles of chapters 4 and 5 and their section numbers.
TEST_F(FootingCounterfortLimitState, MemberCheckPreambleSectionNumbers) {
  Case({0, 0, 1});
  DesignCase& bi = Block();
  bi.Set示方Sw(1);
  bi.SetK2007Sw(1);
  bi.Set設計基準仕様(0);
  bi.SetWlim(Wlim項目::下外筋, 0.0035);
  bi.SetWlim(Wlim項目::上内筋, 0.004);
  const std::string cw = "CW_DKG17.PFM    CW_DKG17.PZK";
  const std::vector<std::string> wlim = {"$0  LG_230Wlim表.pfm", "00   0.0035", "01   0.0040"};
  auto Chloride = [](const char* number) {
    return std::vector<std::string>{"$0  RCF_HGK32.PFM   RCF_HGK32.PZK", std::string("00  ") + number,
                                    "$0  RCF_HGK52.PFM", "$0  RCF_HGK53.PFM   RCF_HGK53.PZK"};
  };
  auto Join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const struct {
    bool counterfort;
    std::int16_t sd;
    double c0;
    std::vector<std::string> expected;
  } cases[] = {
      // The items numbered in the order printed: the crack width ⅰ) of the
      // footing, the counterfort's T-section bending ⅰ) and crack width ⅱ),
      // and its T-section neutral axis ⅲ), which refers to ⅰ).
      {false, 1, 9.0,
       Join({{"$0  LG_230B.PFM", "$1  " + cw, "00  ⅰ)"}, wlim, {"$0  LG_230D.PFM"}, Chloride("ⅱ)"),
             {"$0  LG_SCEX.PFM", "00  ⅲ)"}})},
      {false, 0, 0.0001,
       Join({{"$0  LG_230B.PFM", "$1  " + cw, "00  ⅰ)"}, wlim, {"$0  LG_230D.PFM", "$0  LG_SCEX.PFM", "00  ⅱ)"}})},
      {true, 0, 9.0,
       Join({{"$0  LG_530A.PFM", "00  ⅰ)", "$0  " + cw, "00  ⅱ)"}, wlim, {"$0  LG_530B.PFM", "00  ⅰ)", "01  ⅲ)"},
             Chloride("ⅳ)"), {"$0  LG_SCEX.PFM", "00  ⅴ)"}})},
      {true, 0, 0, Join({{"$0  LG_530A.PFM", "00  ⅰ)", "$0  " + cw, "00  ⅱ)"}, wlim,
                         {"$0  LG_530B.PFM", "00  ⅰ)", "01  ⅲ)", "$0  LG_SCEX.PFM", "00  ⅳ)"}})},
      {true, 1, 9.0,
       Join({{"$0  LG_230B.PFM", "$0  LG_530A.PFM", "00  ⅰ)", "$0  " + cw, "00  ⅱ)"}, wlim,
             {"$0  LG_230D.PFM", "$0  LG_530B.PFM", "00  ⅰ)", "01  ⅲ)"}, Chloride("ⅳ)"),
             {"$0  LG_SCEX.PFM", "00  ⅴ)"}})},
      {true, 2, 0,
       Join({{"$0  LG_230B.PFM", "$0  LG_530A.PFM", "00  ⅰ)", "$0  " + cw, "00  ⅱ)"}, wlim,
             {"$0  LG_230D.PFM", "$0  LG_530B.PFM", "00  ⅰ)", "01  ⅲ)", "$0  LG_SCEX.PFM", "00  ⅳ)"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.counterfort << " " << c.sd << " " << c.c0);
    bi.SetSdGsw(c.sd);
    for (int i = 0; i < 6; ++i) bi.SetC0(static_cast<C0項目>(i), 0);
    bi.SetC0(static_cast<C0項目>(c.counterfort ? 5 : 4), c.c0);
    // The chloride pages of one member do not follow the other's concentration.
    bi.SetC0(static_cast<C0項目>(c.counterfort ? 4 : 5), 9.0);
    const std::vector<std::string> lines = c.counterfort ? Counterfort() : Footing();
    std::vector<std::string> tail = Between(lines, "$M1 部材の検討", c.counterfort ? "$0  1行.pfm" : "$1  LG_431A.PFM");
    ASSERT_GE(tail.size(), 14u);
    EXPECT_EQ(tail[1], c.counterfort ? "$1  1行.pfm" : "$1  0行.pfm");
    EXPECT_EQ(tail[3], "99  地震時");
    tail.erase(tail.begin(), tail.begin() + 14);
    ExpectLines(tail, c.expected);
  }
}

// k2 and k3 under the older formula on the footing and counterfort pages:
// a run keeps none of an earlier case's, and the pages have no row for
// them, whatever the results might hold.
TEST_F(FootingCounterfortLimitState, CrackCoefficientsOfAnEarlierCaseAreNotShown) {
  WholeCaseFooting::Set(1);
  ASSERT_EQ(DataCheck(Block()), 0);
  RunEngine();
  ASSERT_NE(LastResults().footing.rootService.k2, 0.0);
  ASSERT_NE(LastResults().counterforts.sections[1].service.k3, 0.0);
  Block().Set示方Sw(0);
  Block().SetK2007Sw(0);
  RunEngine();
  EXPECT_EQ(LastResults().footing.rootService.k2, 0.0);
  EXPECT_EQ(LastResults().counterforts.sections[1].service.k3, 0.0);
  LastResults().footing.rootService.k2 = 1.5;
  LastResults().footing.rootService.k3 = 1.5;
  for (int k = 0; k <= 2; ++k) {
    LastResults().counterforts.sections[k].service.k2 = 1.5;
    LastResults().counterforts.sections[k].service.k3 = 1.5;
  }
  const std::vector<std::string> footing = Between(Footing(), "$1  LG_432A.PFM", "$0  LG_432C.PFM");
  ASSERT_EQ(footing.size(), 16u);
  for (const std::string& line : footing) {
    EXPECT_NE(line.substr(0, 4), "15  ");
    EXPECT_NE(line.substr(0, 4), "16  ");
  }
  const std::vector<std::string> counterfort = Between(Counterfort(), "$0  LG_560C.PFM");
  ASSERT_GE(counterfort.size(), 55u);
  for (const std::string& line : counterfort)
    for (const char* key : {"18  ", "19  ", "38  ", "39  ", "58  ", "59  "}) EXPECT_NE(line.substr(0, 4), key);
}

// ------------------------------------------------------------------ chapter 5

// Effective width with a slab on both sides: the line that names the
// section by the chapter and its section number.
TEST_F(FootingCounterfortLimitState, EffectiveWidthSectionReference) {
  const struct {
    std::int16_t shape, standard;
    const char* line;
  } cases[] = {
      {0, 0, "001 5-3.扶壁の有効幅"},
      {3, 0, "001 4-3.扶壁の有効幅"},
      {2, 0, "001 4-2.扶壁の有効幅"},  // no effective height for the inclined wall
      {0, 2, "001 5-2.扶壁の有効幅"},  // nor under another standard
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Case({c.shape, 1, 1});
    DesignCase& bi = Block();
    bi.SetCounterfortBe(1);
    bi.Setかぶり(かぶり項目::扶壁有効幅, 0);
    bi.Set設計基準仕様(c.standard);
    const std::vector<std::string> lines = Counterfort();
    ExpectLines(Between(lines, "$0  2行.pfm", "$0  VT_526C.PFM"),
                {"$0  2行.pfm", "$M1 扶壁の有効幅", "$0  VT_526B.PFM     VT_526.PZK", c.line, "002 240.0"});
    EXPECT_EQ(Contains(lines, "$M1 扶壁の有効高さ"), c.shape != 2 && c.standard == 0);
  }
}

// The effective-width terms of the engine with a slab on one side, and
// nothing with an entered width or one counterfort.
TEST_F(FootingCounterfortLimitState, EffectiveWidthOfASlabOnOneSide) {
  Case({0, 1, 1});
  DesignCase& bi = Block();
  bi.SetCounterfortBe(0);
  bi.Setかぶり(かぶり項目::扶壁有効幅, 0);
  LastResults().counterforts.sections[0].bending[0].flangeTerms = {.start = 80, .haunch = 20, .span = 1000, .sum = 225,
                                                                    .spacing = 200, .limit = 180};
  LastResults().counterforts.sections[0].bending[0].b = 180;
  std::vector<std::string> lines = Counterfort();
  ExpectLines(Between(lines, "$0  2行.pfm", "$M1 部材の検討"),
              {"$0  2行.pfm", "$M1 扶壁の有効幅", "$0  VT_526D.PFM     VT_526.PZK", "03  200.0", "$0  VT_526E.PFM",
               "00  be1", "02  1000.0", "03  200.0", "04   80.0", "05  20.0", "06  225.0", "07  180.0", "08  180.0"});
  bi.Setかぶり(かぶり項目::扶壁有効幅, 0.0001);
  EXPECT_FALSE(Contains(Counterfort(), "$M1 扶壁の有効幅"));
  bi.Setかぶり(かぶり項目::扶壁有効幅, 0);
  bi.SetNCounterfort(0);
  EXPECT_FALSE(Contains(Counterfort(), "$M1 扶壁の有効幅"));
}

// The effective height of the port standard from the engine's arrays.
TEST_F(FootingCounterfortLimitState, EffectiveHeightOfThePortStandard) {
  Case({0, 0, 1});
  Block().Set設計基準仕様(0);
  LastResults().counterforts.sections[0].bending[0].h = 300.0;
  LastResults().counterforts.sections[0].bending[0].dc = 12.0;
  LastResults().counterforts.sections[0].bending[0].d = 288.0;
  const std::vector<std::string> lines = Counterfort();
  ExpectLines(Between(lines, "$M1 扶壁の有効高さ", "$M1 部材の検討"),
              {"$M1 扶壁の有効高さ", "$1  VT_527A.PFM     VT_527.PZK", "002 d1 = 300.0 - 12.0 = 288.0 (cm)"});
  ChapterTest::ExpectFigureHeads({{"VT_527.PZK", "扶壁の設計 扶壁の有効高さ", "45 15"}});
}

// The angle pages of the fishing-port standard read the terms of the
// section square to the back edge that the option of the pages measures.
TEST_F(FootingCounterfortLimitState, EffectiveHeightOfTheFishingPortStandard) {
  Case({0, 0, 1});
  Block().Set設計基準仕様(1);
  CounterfortFlange::SquareSection& square = LastResults().counterforts.sections[0].bending[0].squareSection;
  // From the centre line of the front wall: ℓ, α and t'.
  square = {.length = 231.5, .alpha = 24.44, .tAlong = 62.1};
  LastResults().counterforts.sections[0].bending[0].dc = 12.0;
  LastResults().counterforts.sections[0].bending[0].d = 200.25;
  Session::CurrentCase().Installation().counterfortOption = 1;
  std::vector<std::string> lines = Counterfort();
  ExpectLines(Between(lines, "$0  VT_525C.PFM", "$M1 部材の検討"),
              {"$0  VT_525C.PFM", "000 d1 ", "001 231.5", "002 24.440", "003 62.1", "004 12", "005 200.3"});
  ChapterTest::ExpectFigureHeads({{"VT_525.PZK", "扶壁の設計 扶壁の有効高さ", "45 15"}});
  // From its front face: h1, h1·cos α, d1 and t'.
  square = {.length = 231.5, .lengthCos = 24.44, .tAlong = 43.0, .depth = 62.1};
  Session::CurrentCase().Installation().counterfortOption = 0;
  lines = Counterfort();
  ExpectLines(Between(lines, "11  d1 = 231.5 x cosα - d1'", "$M1 部材の検討"),
              {"11  d1 = 231.5 x cosα - d1'", "12  =  24.4 -  12.0  =  62.1 (cm)", "13  (有効高さ)",
               "14  d = d1 - t'/2", "15  =  62.1 - 43.0/2 = 200.3 (cm)"});
  ChapterTest::ExpectFigureHeads({{"VT_529.PZK", "扶壁の設計 扶壁の有効高さ", "45 49"}});
}

// The bars, areas and neutral axis of the check sections, with a layer
// without bars in section Ａ.
TEST_F(FootingCounterfortLimitState, CounterfortSectionPages) {
  Case({0, 0, 1});
  DesignCase& bi = Block();
  bi.Set設計基準仕様(0);
  bi.Set検討扶壁(0, Numerics::NoValue);
  bi.Set検討扶壁(1, Numerics::NoValue);
  Session::CurrentCase().CounterfortBarKind[0][0] = 7;
  Session::CurrentCase().CounterfortBarCount[0][0] = 4;
  Session::CurrentCase().CounterfortBarKind[1][0] = 7;
  Session::CurrentCase().CounterfortBarCount[1][0] = 0;
  Session::CurrentCase().CounterfortBarKind[2][0] = 6;
  Session::CurrentCase().CounterfortBarCount[2][0] = 2;
  LastResults().counterforts.sections[0].bending[0].AsBar = 20.27;
  LastResults().counterforts.sections[0].bending[0].As = 18.52;
  LastResults().materials.Fyd[0] = 345;
  LastResults().materials.Fyd[1] = 345;
  LastResults().materials.Fcd[0] = 18.4615;
  LastResults().materials.Fcd[1] = 24;
  LastResults().counterforts.sections[0].bending[0].b = 250;
  LastResults().counterforts.sections[0].bending[0].x = 3.05;         // the ultimate stress block's depth
  LastResults().counterforts.sections[0].service.x = 17.885;  // the serviceability neutral axis, not printed here
  LastResults().counterforts.sections[0].bending[0].bw = 40;           // the web, not the effective width
  LastResults().counterforts.sections[0].bending[0].t = 40;
  LastResults().counterforts.sections[0].bending[0].d = 288;
  LastResults().counterforts.sections[0].bending[0].p = 0.000257;
  LastResults().counterforts.sections[0].service.kT = 0.123456;
  LastResults().counterforts.sections[0].service.xT = 35.55;
  // Lh (4.0 - 0.4 - 0.5) x 100, Lv (5.0 - 0.5 - 0.5) x 100 of the fixture.
  const std::vector<std::string> lines = Counterfort();
  // Below the explanations where they leave room, the two pages kept
  // together (the first the heading of the second); their notes (x <= t:
  // a rectangle) are the templates'.
  const auto first = std::find(lines.begin(), lines.end(), "$0  LG_531A.PFM");
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(*(first - 1), "$0  1行.pfm");
  ExpectLines(Between(lines, "$0  LG_531A.PFM", "$1  LG_240.PFM"),
              {"$0  LG_531A.PFM", "$H  LG_531A.PFM", "99  （地震時）", "00   D25", "01    4", "11   ---",
               "12  ---", "13   D22", "14    2", "02      20.27  ", "03     310.00  ", "04     400.00  ",
               "05      18.52  ", "06     345.00  ", "15     345.00  ", "07      18.46  ", "16      24.00  ",
               "08     250.00  ", "09       3.05  ", "10      40.00  ", "$0  LG_533A.PFM", "00      18.52  ",
               "01     250.00  ", "02     288.00  ", "03   0.000257  ", "04   0.123456  ", "05      35.55  ",
               "06      40.00  ", "$H"});
}

// The ultimate bending and shear pages of three sections, Ｂ without bars
// in layer 2; the member factors by SwGb.
TEST_F(FootingCounterfortLimitState, CounterfortUltimateChecks) {
  Case({0, 0, 1});
  DesignCase& bi = Block();
  bi.Set検討扶壁(0, 1.5);
  bi.Set検討扶壁(1, 3.0);
  bi.SetSdGsw(1);
  bi.SetSwGb(0);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  bi.SetGbC(限界状態項目::終局, 荷重ケース項目::常時, 1.3);
  bi.SetGbC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.2);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  for (int k = 0; k <= 2; ++k) {
    Session::CurrentCase().CounterfortBarKind[0][k] = 7;
    Session::CurrentCase().CounterfortBarCount[0][k] = 4;
    Session::CurrentCase().CounterfortBarKind[1][k] = 7;
    Session::CurrentCase().CounterfortBarCount[1][k] = k == 1 ? 0 : 2;
    Session::CurrentCase().CounterfortBarKind[2][k] = 0;
    Session::CurrentCase().CounterfortBarCount[2][k] = k == 2 ? 1 : 0;
  }
  LastResults().counterforts.forces[0][0][1].M = 148.5;
  LastResults().counterforts.sections[1].bending[0].b = 230;
  LastResults().counterforts.sections[1].bending[0].h = 233.3;
  LastResults().counterforts.sections[1].bending[0].dc = 12;
  LastResults().counterforts.sections[1].bending[0].d = 221.3;
  LastResults().counterforts.sections[1].bending[0].As = 27.78;
  LastResults().counterforts.sections[1].bending[0].p = 0.000546;
  LastResults().counterforts.sections[1].bending[0].Mud = 1700.5;
  LastResults().counterforts.sections[1].bending[0].judge = "OK";
  LastResults().counterforts.sections[1].bending[0].ratio = 0.097;
  std::vector<std::string> lines = Counterfort();
  const std::vector<std::string> normal = Between(lines, "99  常  時", "$0  LG_541C.PFM");
  std::vector<std::string> b = Between(normal, "20    148.500  ", "");
  ASSERT_GE(b.size(), 18u);
  b.resize(18);
  ExpectLines(b,
              {"20    148.500  ", "21      230.0  ", "22      233.3  ", "23       12.0  ", "24      221.3  ",
               "25  D25", "26    4  ", "34  ---", "35  ---  ", "36  ---", "37  ---  ", "27      27.78  ",
               "28   0.000546  ", "29       1.10  ", "30   1700.500  ", "31       1.10  ", "32  OK", "33      0.097  "});
  // Section Ｃ: layer 3 with a bar count but no bar kind, layer 2 dashed
  // by its own count.
  EXPECT_TRUE(Contains(normal, "56     "));
  EXPECT_TRUE(Contains(normal, "57    1  "));
  EXPECT_TRUE(Contains(normal, "54  D25"));
  const std::vector<std::string> second = Between(lines, "99  地震時", "$0  LG_246.PFM");
  EXPECT_TRUE(Contains(second, "29       1.10  "));
  EXPECT_TRUE(Contains(lines, "$0  LG_245C.PFM"));
  const std::vector<std::string> shear = Between(lines, "$0  LG_246.PFM", "$0  LG_560C2.PFM");
  std::vector<std::string> keys = Keys(Between(shear, "95  Ａ", "$0  LG_245C.PFM"));
  ExpectLines(keys, {"95", "00", "01", "02", "03", "04", "05", "06", "07", "16", "08", "96", "20", "21", "22", "23",
                     "24", "25", "26", "27", "36", "28", "97", "40", "41", "42", "43", "44", "45", "46", "47", "56",
                     "48"});
  EXPECT_TRUE(Contains(Between(shear, "99  地震時", ""), "05       1.30  "));
  bi.SetSwGb(1);
  lines = Counterfort();
  EXPECT_TRUE(Contains(Between(lines, "99  地震時", "$0  LG_246.PFM"), "29       1.00  "));
  EXPECT_TRUE(Contains(Between(Between(lines, "$0  LG_246.PFM", ""), "99  地震時", ""), "05       1.20  "));
}

// The serviceability pages of section Ａ: crack width with the neutral axis
// and the spread of the bar layers, the shear against the unrounded
// 0.7·Vcd, the chloride check and the concrete stress to the end of the
// file.
TEST_F(FootingCounterfortLimitState, CounterfortServiceabilityPages) {
  Case({0, 0, 1});
  DesignCase& bi = Block();
  bi.Set検討扶壁(0, Numerics::NoValue);
  bi.Set検討扶壁(1, Numerics::NoValue);
  bi.SetSdGsw(1);
  bi.Set示方Sw(1);
  bi.SetK2007Sw(1);
  for (int i = 0; i < 6; ++i) bi.SetC0(static_cast<C0項目>(i), 0);
  bi.SetC0(C0項目::扶壁, 9.0);
  ServiceInputs(30);
  LastResults().materials.ModRatio = 8;
  LastResults().counterforts.forces[1][0][0].M = 180.25;
  LastResults().counterforts.sections[0].service.k1 = 1.0;
  LastResults().counterforts.sections[0].service.cover = 7;
  LastResults().counterforts.sections[0].service.spacing = 80;
  LastResults().counterforts.sections[0].service.phi = 25.4;
  LastResults().counterforts.sections[0].service.k = 0.0621;
  LastResults().counterforts.sections[0].service.j = 0.9793;
  LastResults().counterforts.sections[0].service.x = 17.885;
  LastResults().counterforts.sections[0].bending[0].x = 3.05;  // the ultimate stress block, not printed here
  LastResults().counterforts.sections[0].service.sigmaS = 33.121;
  LastResults().counterforts.sections[0].service.layerSpan = 8;
  LastResults().counterforts.sections[0].service.sse = 34.1;
  LastResults().counterforts.sections[0].service.ecsd = 0;
  LastResults().counterforts.sections[0].service.w = 0.00654;
  LastResults().counterforts.sections[0].service.coef = 0.004;
  LastResults().counterforts.sections[0].service.wlim = 0.028;
  LastResults().counterforts.sections[0].service.crackJudge = "OK";
  LastResults().counterforts.sections[0].service.k2 = 1.041;
  LastResults().counterforts.sections[0].service.k3 = 0.909;
  LastResults().counterforts.forces[1][0][0].S = 120.0;
  LastResults().counterforts.sections[0].shear[0][1].betaD = 0.769;
  LastResults().counterforts.sections[0].shear[0][1].betaP = 0.65;
  LastResults().counterforts.sections[0].shear[0][1].betaN = 1.0;
  LastResults().counterforts.sections[0].shear[0][1].fvcd = 0.577;
  LastResults().counterforts.sections[0].shear[0][1].Vcd = 300.0005;
  LastResults().counterforts.sections[0].shear[0][1].judge = "OK";
  LastResults().counterforts.sections[0].service.wl = 0.000497;
  LastResults().counterforts.sections[0].service.Dd = 0.101;
  LastResults().counterforts.sections[0].service.Cd = 0.1;
  LastResults().counterforts.sections[0].service.ratio = 0.083333;
  LastResults().counterforts.sections[0].service.chlorideJudge = "OK";
  LastResults().counterforts.sections[0].bending[0].b = 250;
  LastResults().counterforts.sections[0].bending[0].d = 288;
  LastResults().counterforts.sections[0].service.sc = 0.1;
  LastResults().counterforts.sections[0].service.limit = 9.6;
  LastResults().counterforts.sections[0].service.concreteJudge = "OK";
  const std::vector<std::string> lines = Counterfort();
  ExpectLines(Between(lines, "$0  LG_560A2.PFM"),
              {"$0  LG_560A2.PFM", "00    180.250  ", "01       1.00  ", "02        7.0  ", "03       80.0  ",
               "04       25.4  ", "05      8.000  ", "06   0.062100  ", "07   0.979300  ", "08     17.885  ",
               "09     33.121  ", "10      8.000  ", "11     34.100  ", "12     200.00  ", "13       0.00  ",
               "14   0.006540  ", "15     0.0040  ", "16   0.028000  ", "17  OK", "18      1.041  ",
               "19      0.909  ",
               // 0.7 x 300.0005 = 210.00035, written as it is.
               "$0  LG_247A.PFM", "95  Ａ", "00    120.000  ", "01      0.769  ", "02      0.650  ",
               "03      1.000  ", "04      0.577  ", "05       1.00  ", "06    300.001  ", "07    210.000  ",
               "09  OK",
               "$0  LG_561A.PFM", "00         30  ", "01    200.000  ", "15      9.000  ", "16       1.30  ",
               "02      0.100  ", "03     33.121  ", "04     200.00  ", "05       0.00  ", "06   0.006540  ",
               "07   0.028000  ", "08   0.000497  ", "09      7.000  ", "10      0.101  ", "11      0.100  ",
               "12      1.200  ", "13       1.00  ", "17   0.083333  ", "18  OK",
               "$1  LG_253.PFM", "$0  LG_253I1.PFM", "09  断 面 Ａ", "00    180.250  ", "01      0.062  ",
               "02    0.97930  ", "03      250.0  ", "04      288.0  ", "05       1.00  ", "06        0.1  ",
               "07        9.6  ", "08      OK"});
}

// Three sections of the concrete-stress page: labels first, keys in the
// order of the page.
TEST_F(FootingCounterfortLimitState, CounterfortConcreteStressOfThreeSections) {
  WholeCaseFooting::Set(1);
  ASSERT_EQ(DataCheck(Block()), 0);
  RunEngine();
  const std::vector<std::string> lines = Between(Counterfort(), "$1  LG_253.PFM");
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[1], "$0  LG_253I3.PFM");
  std::vector<std::string> keys = Keys(std::vector<std::string>(lines.begin() + 2, lines.end()));
  ExpectLines(keys, KeyRange({{9, 9}, {0, 8}, {29, 29}, {20, 28}, {49, 49}, {40, 48}}));
  EXPECT_EQ(lines[2], "09  断 面 Ａ");
  EXPECT_EQ(lines[12], "29  断 面 Ｂ");
  EXPECT_EQ(lines[22], "49  断 面 Ｃ");
}

// ------------------------------------------------------------------ load tables

class CounterfortLoadTables : public CounterfortFixture {
 protected:
  void SetUp() override {
    CounterfortFixture::SetUp();
    Block().Set設計手法(1);
  }
  std::vector<std::string> Chapter() {
    RunEngine();
    ReportFiles::Run run;
    CounterfortChapterLimitState::PrintCounterfortLimitState(run, Session::CurrentCase(), LastResults());
    return ChapterTest::Lines("PRINT05G.PDT");
  }
};

// A traction force above the loads is the first row, written without a
// number and a height; section Ｃ at 0.5 below its level is recorded right
// after it. In the second case, without traction, Ｃ lies above every face:
// its block comes right after the table's head. (Forces of the allowable-
// stress fixture by hand: 20 x 1.2 x 5.0 = 120 kN at 0.5 m.)
TEST_F(CounterfortLoadTables, SectionsRightAfterTheFirstRowAndBeforeIt) {
  DesignCase& bi = Block();
  bi.Set荷重残留水圧(0, 1, -3.3);
  bi.Set荷重残留水圧(1, 1, -3.5);
  bi.Set荷重残留水圧(0, 2, -3.3);
  bi.Set荷重残留水圧(1, 2, -3.5);
  bi.Set検討パターン(1);
  bi.Set検討扶壁(0, 1.5);
  bi.Set検討扶壁(1, 3.5);
  Traction(20.0, 1.0);
  const std::vector<std::string> lines = Chapter();
  ExpectLines(Between(lines, "$0  LG_510A.PFM", "01  1"),
              {"$0  LG_510A.PFM", "00  終局", "$0  LG_510B.PFM", "01    P", "02       ", "03  20.000 x ",
               "04  1.20 x", "06  5.000", "07  120.000", "08  0.500", "09  60.000", "$0  LG_510C.PFM", "00  Ｃ ",
               "01  120.000", "02  0.500", "03  60.000", "05  2.500", "06  300.000", "$0  LG_510B.PFM"});
  const std::vector<std::string> second = Between(lines, "$1  LG_502.PFM      LG_502B.PZK", "$M1 扶壁の有効高さ");
  ExpectLines(Between(second, "$0  LG_510A.PFM", "$0  LG_510B.PFM"),
              {"$0  LG_510A.PFM", "00  終局", "$0  LG_510C.PFM", "00  Ｃ ", "01  0.000", "02  0.000", "03  0.000",
               "05  2.000", "06  0.000"});
  // Rows after the traction row are numbered from 1; the triangles have
  // their factor 0.5 and a height.
  ExpectLines(Between(lines, "01  1", "04  1.10 x"), {"01  1", "02  0.5 x", "03  0.000 x "});
}

// A section at the top of the earth pressure carries nothing and comes
// before the first row.
TEST_F(CounterfortLoadTables, SectionAtTheTopOfTheLoads) {
  DesignCase& bi = Block();
  bi.Set荷重土圧(0, 16, 10.0);
  bi.Set検討扶壁(0, 1.2);
  bi.Set検討扶壁(1, 3.0);
  const std::vector<std::string> lines = Chapter();
  ExpectLines(Between(lines, "$0  LG_510A.PFM", "$0  LG_510B.PFM"),
              {"$0  LG_510A.PFM", "00  終局", "$0  LG_510C.PFM", "00  Ｃ ", "01  0.000", "02  0.000", "03  0.000",
               "05  1.800", "06  0.000"});
  // The serviceability table starts a new sheet and does the same.
  ExpectLines(Between(lines, "$1  LG_510A.PFM", "$0  LG_510B.PFM"),
              {"$1  LG_510A.PFM", "00  使用", "$0  LG_510C.PFM", "00  Ｃ ", "01  0.000", "02  0.000", "03  0.000",
               "05  1.800", "06  0.000"});
}

// The dynamic water pressure of the seismic case at every section that it
// reaches, not under the pull-back pattern.
TEST_F(CounterfortLoadTables, DynamicWaterRows) {
  DesignCase& bi = Block();
  bi.Set検討パターン(1);
  bi.SetDsSw(1);
  bi.Set検討扶壁(0, 1.5);
  std::vector<std::string> lines = Chapter();
  const std::vector<std::string> second = Between(lines, "$1  LG_502.PFM      LG_502B.PZK", "$M1 扶壁の有効高さ");
  const std::vector<std::string> b = Between(second, "01  Ｐdw", "00  Ｂ ");
  ASSERT_EQ(b.size(), 18u);
  EXPECT_EQ(b[1], "02      ");
  EXPECT_EQ(b[2].substr(b[2].size() - 3), " x ");
  EXPECT_EQ(b[5], "06  ");
  EXPECT_EQ(b[9], "$0  LG_510H.PFM");
  EXPECT_EQ(b[15], "$0  LG_510G.PFM");
  // Ａ: the row before its page, no LG_510G page.
  const std::vector<std::string> a = Between(Between(second, "00  Ｂ ", ""), "01  Ｐdw", "$M1");
  ASSERT_GE(a.size(), 16u);
  EXPECT_EQ(a[9], "$0  LG_510H.PFM");
  EXPECT_EQ(a[15], "$0  LG_510D.PFM");
  EXPECT_FALSE(Contains(Between(lines, "$0  LG_502.PFM      LG_502A.PZK", "$1  LG_502.PFM      LG_502B.PZK"),
                        "01  Ｐdw"));
  bi.Set検討パターン(2);
  lines = Chapter();
  EXPECT_FALSE(Contains(lines, "01  Ｐdw"));
  EXPECT_FALSE(Contains(lines, "$0  LG_510G.PFM"));
}

// ------------------------------------------------------------------ chapter 6

// One joint row with values set by hand; the γb of the second case by
// SwGb, a pitch of 0 with the engine's zeros and blank judgement.
// Without a front-wall check position the front wall's joint has no load
// (p = 0, no ratio to judge): the chapter says it is not checked.
TEST_F(FootingCounterfortLimitState, PullOutOfAFrontWallWithoutPosition) {
  Case({0, 0, 1});
  EXPECT_NE(PullOut().back(), "$0  LG_602N.PFM");
  for (std::int16_t k = 0; k <= 3; ++k) Block().Set検討前壁(k, Numerics::NoValue);
  RunEngine();
  const std::vector<std::string> lines = PullOut();
  EXPECT_TRUE(Contains(lines, "00      0.000 "));
  EXPECT_EQ(lines.back(), "$0  LG_602N.PFM");
}

TEST_F(FootingCounterfortLimitState, PullOutPage) {
  Case({0, 0, 1});
  DesignCase& bi = Block();
  bi.SetSwGb(0);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::常時, 1.2);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  LastResults().counterforts.pullOut[0].cases[0].p = 26.4;
  LastResults().counterforts.pullOut[0].cases[0].B = 2.0;
  LastResults().counterforts.pullOut[0].cases[0].Td = 52.8;
  Session::CurrentCase().JointBarKind[0] = 4;
  Session::CurrentCase().JointBarPitch[0] = 200;
  LastResults().counterforts.pullOut[0].barCount = 10;
  LastResults().counterforts.pullOut[0].cases[0].As = 19.86;
  LastResults().counterforts.pullOut[0].cases[0].Nud = 622.882;
  LastResults().counterforts.pullOut[0].cases[0].judge = "OK";
  LastResults().counterforts.pullOut[0].cases[0].ratio = 0.102;
  std::vector<std::string> lines = PullOut();
  ASSERT_GE(lines.size(), 19u);
  ExpectLines(std::vector<std::string>(lines.begin(), lines.begin() + 19),
              {"抜け出しの検討", ChapterTest::StampLine(), "$M0 抜け出しに対する検討", "$1  LG_601.PFM",
               "$0  LG_602.PFM", "99  地震時", "00     26.400 ", "01      2.000 ", "02     52.800 ", "03  D16 ", "04        200 ",
               "05          2 ", "06         10 ", "07      19.86 ", "08       1.10 ", "09    622.882 ",
               "10       1.20 ", "11  OK", "12      0.102 "});
  EXPECT_EQ(lines.size(), 6u + 4 * 13);
  EXPECT_EQ(lines.back().substr(0, 4), "72  ");
  EXPECT_TRUE(Contains(lines, "28       1.10 "));
  EXPECT_TRUE(Contains(lines, "68       1.10 "));
  bi.SetSwGb(1);
  lines = PullOut();
  EXPECT_TRUE(Contains(lines, "28       1.00 "));
  EXPECT_TRUE(Contains(lines, "48       1.10 "));
  // No joint bars: no capacity, no ratio, no judgement.
  Session::CurrentCase().JointBarPitch[1] = 0;
  RunEngine();
  lines = PullOut();
  for (int r : {2, 3}) {
    EXPECT_TRUE(Contains(lines, std::to_string(2 * r) + "6          0 "));
    EXPECT_TRUE(Contains(lines, std::to_string(2 * r) + "9      0.000 "));
    EXPECT_TRUE(Contains(lines, std::to_string(2 * r + 1) + "1  " + "   "));
  }
}

}  // namespace
