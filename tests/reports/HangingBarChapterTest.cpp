// Report chapter 7: the hanging-bar design written as "PRINT07.PDT", its
// figure files and the diameter dialog, compared line by line with the
// chapter worked out by hand for a small block.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/CalcError.h"
#include "base/TextFile.h"
#include "base/BarTables.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "program/ProgramState.h"
#include "reports/HangingBarChapter.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "program/TextExportInputs.h"
#include "datafile/DataFile.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"
#include "printfile/ReportFiles.h"

namespace {

using Lines_ = std::vector<std::string>;

Lines_ operator+(Lines_ a, const Lines_& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The block worked by hand: shape type 3, one counterfort; B 4.0, H 5.0,
// Tt 0.5, L 4.0, Tz 0.4, Tf 0.4, Sh 0.2, counterfort top 0.5 and back 0.5.
// Parts (V, x, V·x): base slab 8.000 at 2.000, front wall 7.200 at 0.200,
// counterfort upright 0.900 at 0.650, triangle 1/2·4.0·3.1·0.4 = 2.480 at
// 0.9 + 3.1/3, lower strip 0.620 at 2.450, haunches 0.180, 0.136, 0.064
// and corners 0.005. V = 19.585, ΣV·x = 24.768, xG = 1.265.
// Lifting point 1.5 above the wall (6.500), front-wall bars at 0.200 and
// 2.0 apart; with three bars the counterfort bar sits on the sloping back
// at the height 3.0 (x = 0.9 + 2.0 / 4.0 · 3.1 = 2.450), otherwise 1.0
// from the heel (x = 3.000) at the height 0.500, 2.4 / 2 to the side.
const Lines_ kHead = {"吊り鉄筋の設計", "  26  12  12  09  05  07        無題", "$M0 吊り鉄筋の計算", "$1  1行.pfm"};

const Lines_ kParts = {
    "$M1 躯体の重心位置及び重量", "$0  VT_702.PFM      VT_702.PZK", "$0  VT_710.PFM",
    "$0  VT_711.PFM", "010 ①", "001 4.00x0.50x4.00", "002  8.000", "003 0.00+1/2x4.00", "004  2.000", "005   16.000",
    "$0  VT_711.PFM", "010 ②", "001 0.40x4.00x4.50", "002  7.200", "003 0.00+1/2x0.40", "004  0.200", "005    1.440",
    "$0  VT_711.PFM", "010 ③", "001 0.50x0.40x4.50", "002  0.900", "003 0.40+1/2x0.50", "004  0.650", "005    0.585",
    "$0  VT_711.PFM", "010 ④", "001 1/2x4.00x3.10x0.40", "002  2.480", "003 0.90+1/3x3.10", "004  1.933", "005    4.794",
    "$0  VT_711.PFM", "010 ⑤", "001 0.50x0.40x3.10", "002  0.620", "003 0.90+1/2x3.10", "004  2.450", "005    1.519",
    "$0  VT_711.PFM", "010 ⑥", "001 1/2x0.20$U2$Zx4.50x2", "002  0.180", "003 0.40+1/3x0.20", "004  0.467", "005    0.084",
    "$0  VT_711.PFM", "010 ⑦", "001 1/2x0.20$U2$Zx3.40x2", "002  0.136", "003 0.60+1/2x3.40", "004  2.300", "005    0.313",
    "$0  VT_711.PFM", "010 ⑧", "001 1/2x0.20$U2$Zx3.200", "002  0.064", "003 0.40+1/3x0.20", "004  0.467", "005    0.030",
    "$0  VT_711.PFM", "010 ⑨", "001 1/3x0.20$U3$Zx2", "002  0.005", "003 0.40+5/8x0.20", "004  0.525", "005    0.003",
    "$0  VT_715.PFM", "002 19.585", "004   24.768",
};

// Three bars: θ1 = atan(1.065 / 1.500), θ2 = atan(1.185 / 3.500),
// θ3 = atan(√(1.000² + 1.065²) / 1.500), the lifting height h1 1.500
// printed in it.
const Lines_ kThreeBars = {"$1  VT_720.PFM      VT_720.pzk", "001  24.768", "002  19.585", "003  1.265",
                           "004  1.065", "005  1.500", "006 35.375", "007  1.185", "008  3.500", "009 18.705",
                           "010  1.000", "014  1.500", "013 44.243"};

// Four or six bars: θ2 = atan(1.735 / 6.000), θ4 = atan(√(1.735² + 1.2²) / 6.000).
const Lines_ kFourOrSixBars = {"$1  VT_720B.PFM     VT_720.PZK", "001  24.768", "002  19.585", "003  1.265",
                               "012  1.065", "013  1.500", "014 35.375", "015  1.735", "016  6.000", "017 16.128",
                               "004  1.065", "005  1.000", "006  1.500", "007 44.243", "008  1.735", "009  1.200",
                               "010  6.000", "011 19.371"};

class HangingBarChapterTest : public ReportFixture {
 protected:
  // The worked block with bars (0, 1, 2: three, four, six), the pattern
  // (吊筋Dptn) and the method.
  void WorkedCase(std::int16_t bars, std::int16_t pattern, std::int16_t method = 0) {
    MakeValidCase({3, 0, 1, method});
    Block().Set吊筋数(bars);
    Block().Set吊筋Dptn(pattern);
    Block().Set吊筋(吊筋項目::扶壁側設置高, 3.0);
  }
  Lines_ Run() {
    const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
    EXPECT_FALSE(failure.has_value()) << failure->Message();
    return Lines("PRINT07.PDT");
  }
  std::optional<ReportRun::Failure> RunFailing() { return AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars()); }
  // A freshly started program in the same folders, the dialog records
  // cleared.
  void Fresh() {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    std::filesystem::remove_all(Session::PrintFolder);
    platform->ui.hangingBarDialogs.clear();
    platform->ui.messages.clear();
  }
  const std::vector<Platform::HangingBarRequest>& Dialogs() { return platform->ui.hangingBarDialogs; }
};

// Compares two line lists one line at a time, naming the first difference.
void ExpectLines(const Lines_& actual, const Lines_& expected) {
  for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    const std::string a = i < actual.size() ? actual[i] : "(none)";
    const std::string e = i < expected.size() ? expected[i] : "(none)";
    if (a != e) {
      ADD_FAILURE() << "line " << i + 1 << ": \"" << a << "\" instead of \"" << e << "\"";
      return;
    }
  }
}

// The lines of the section that begins with the heading from, up to the
// next section heading.
Lines_ Section(const Lines_& lines, const std::string& from) {
  Lines_ section;
  auto it = std::find(lines.begin(), lines.end(), from);
  if (it == lines.end()) return section;
  for (++it; it != lines.end() && it->rfind("$M1 ", 0) != 0; ++it) section.push_back(*it);
  return section;
}

// ------------------------------------------------------------------ whole cases

// Front-wall pattern, three bars, allowable stress method: W = 470.04 +
// 23.50 + 48.00, T = W / 3 · 1.2 / cos θ3, d = √(2T·1000 / (80·100·3.14·
// 1.5)) = 4.01 cm → 42 mm; f'c(2) = 18.4, τoa = 0.61, ℓ = T·1000 / (2·3.14·
// 4.2·0.61·100·1.5·1.5) = 83.5 → 85 cm.
TEST_F(HangingBarChapterTest, FrontWallPatternWithThreeBarsUnderTheAllowableStressMethod) {
  WorkedCase(0, 0);
  const Lines_ expected =
      kHead + kParts + kThreeBars +
      Lines_{"$M1 吊筋に作用する荷重", "$1  VT_730A.PFM", "001 19.585", "002 24.00", "003  470.04", "004   23.50",
             "005  4.00", "006  4.00", "007  3.00", "008   48.00", "009  541.54", "010 44.243", "011 302.37",
             "012 1.20", "013   3", "014 302.37",
             "$M1 必要鉄筋径", "$0  VT_731.PFM      VT_731.PZK", "002  80", "003 3.14", "001 302.37", "005  4.01",
             "006 42", "07  Ｎ", "090 ≧ 40.1 mm OK",
             "$M1 必要埋込長", "$0  VT_732.PFM", "001 1.203", "002 0.7", "003 0.000195", "004  2", "044 × 2",
             "005  24.0", "006  18.4", "007  0.61", "011  4.2", "010   302.37", "012   83.5", "013  85", "14  Ｎ'"};
  ExpectLines(Run(), expected);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].form, Platform::HangingBarForm::FrontWall);
  EXPECT_EQ(Dialogs()[0].requiredFrontWall, "40.1");
  EXPECT_EQ(Dialogs()[0].adoptedFrontWall, 42);
  EXPECT_EQ(TestHangingBars().diameter[0], 42);
  EXPECT_EQ(TestHangingBars().diameter[1], 42);
  EXPECT_EQ(TestHangingBars().embedment[0], 85);
  EXPECT_EQ(TestHangingBars().embedment[1], 85);
  // The centre of gravity of the page, xG = 1.265, stays out of the case.
  EXPECT_DOUBLE_EQ(*HangingBarDesign::CentreOfGravity(Block()), 1.265);
  EXPECT_DOUBLE_EQ(Block().吊筋(吊筋項目::重心位置), 0.0);
}

// The inclined front wall with three bars: the sling to either front-wall
// bar falls as far as θ1's, from the hook 1.5 above the counterfort's top
// (4.926 on this outline) down to the bars at 3.0: v1 = 4.926 + 1.5 − 3.0
// = 3.426, not the hook's rise h1 = 1.500. With the bars 2.0 apart (c1 =
// 1.000) θ3 = tan⁻¹(√(1.000² + a1²) / 3.426), which for the page's a1 =
// 1.296 (to 0.0005) is tan⁻¹(1.63695 / 3.426) = 25.539° (± 0.006); by h1
// it would be 47.5°. The load of a bar follows it: T = W / 3 × 1.2 / cos θ3.
TEST_F(HangingBarChapterTest, ThreeBarsOnTheInclinedWallTakeTheSlingsHeightForTheSlantedSling) {
  MakeValidCase({2, 0, 1, 0});
  Block().Set吊筋数(0);
  Block().Set吊筋Dptn(0);
  Block().Set吊筋(吊筋項目::吊筋間隔大, 2.0);
  Block().Set吊筋(吊筋項目::吊点立上り高, 1.5);
  Block().Set吊筋(吊筋項目::扶壁側設置高, 3.0);
  const Lines_ lines = Run();
  Lines_ angles = Section(lines, "$M1 躯体の重心位置及び重量");
  angles.erase(angles.begin(), std::find(angles.begin(), angles.end(), "$1  VT_720.PFM      VT_720.pzk"));
  const auto value = [](const Lines_& section, const std::string& key) {
    for (const std::string& l : section)
      if (l.rfind(key, 0) == 0) return l.substr(4);
    ADD_FAILURE() << "no line " << key;
    return std::string("0");
  };
  ASSERT_EQ(value(angles, "004 "), " 1.296");  // a1, from xG (worked by hand with the upright blocks)
  EXPECT_EQ(value(angles, "005 "), " 3.426");  // v1 of θ1
  EXPECT_EQ(value(angles, "014 "), " 3.426");  // the height θ3 divides by
  EXPECT_EQ(value(angles, "010 "), " 1.000");
  const double theta3 = std::stod(value(angles, "013 "));
  EXPECT_NEAR(theta3, 25.539, 0.006);
  const Lines_ loads = Section(lines, "$M1 吊筋に作用する荷重");
  EXPECT_EQ(value(loads, "010 "), value(angles, "013 "));
  const double W = std::stod(value(loads, "009 "));
  char expected[32];
  std::snprintf(expected, sizeof expected, "%6.2f", W / 3 * 1.2 / std::cos(theta3 * 3.14159265358979 / 180));
  EXPECT_EQ(value(loads, "011 "), expected);
}

// Front-wall pattern, six bars, limit states, the load variant of the
// option file and γc of the ultimate normal case: T = W / 6 · 1.2 / cos θ3
// = 151.19, T' = W / 6 · 1.2 = 108.31; d = 2.79 cm → 28 mm; fbod = 18.4^(2/3)
// · 0.112 / 1.3 = 0.60, ℓ = 108.31·1000 / (2·3.14·2.8·0.60·100·1.5·1.1) =
// 62.2 → 65 cm.
TEST_F(HangingBarChapterTest, FrontWallPatternWithSixBarsUnderLimitStates) {
  WorkedCase(2, 0, 1);
  Session::CurrentCase().Installation().hangingBarOption = 1;
  Block().Set吊筋Gc(0);
  const Lines_ expected =
      kHead + kParts + kFourOrSixBars +
      Lines_{"$M1 吊筋に作用する荷重", "$1  VT_730B.PFM", "001 19.585", "002 24.00", "003  470.04", "004   23.50",
             "005  4.00", "006  4.00", "007  3.00", "008   48.00", "009  541.54", "010 44.243", "011 151.19",
             "012 1.20", "013   6", "014 108.31",
             "$M1 必要鉄筋径", "$0  LG_731.PFM      LG_731.PZK", "01  151.19", "02  3.14", "03  135.7", "04  1.1",
             "05    2.79", "06  28", "07  Ｐ", "090 ≧ 27.9 mm OK",
             "$M1 必要埋込長", "$0  LG_732.PFM", "01   2 ", "02  x2 ", "03  x2$U2$Z", "04  24.0", "05  18.4",
             "06  0.60", "07   2.8", "08  1.1", "09  108.31", "10   62.2", "11   65", "20  1.30", "12  Ｔ"};
  ExpectLines(Run(), expected);
  EXPECT_EQ(Dialogs().at(0).requiredFrontWall, "27.9");
  EXPECT_EQ(TestHangingBars().diameter[1], 28);
  EXPECT_EQ(TestHangingBars().embedment[1], 65);
}

// Counterfort pattern, three bars, allowable stress method: W = 541.54 ·
// 1.2; Tc = sin θ1 · W / sin(θ1 + θ2), Vc = cos θ2 · Tc, Vf = (W - Vc) / 2,
// Tw = Vf / cos θ3; the larger required diameter of each kind governs
// (2.79 → 28 mm, 4.97 → 50 mm); g = 0.769, τoa = 24 / 30 · 0.769 · 1.5.
TEST_F(HangingBarChapterTest, CounterfortPatternWithThreeBarsUnderTheAllowableStressMethod) {
  WorkedCase(0, 1);
  const Lines_ expected =
      kHead + kParts + kThreeBars +
      Lines_{"$M1 吊筋に作用する荷重", "$1  VT_730C.PFM", "001 19.585", "002 24.00", "003  470.04", "004   23.50",
             "005  4.00", "006  4.00", "007 3.00", "008   48.00", "009 1.20", "010  649.85", "011 35.375",
             "012 18.705", "013 464.56", "014 440.02", "015 104.92", "016 44.243", "017 146.46",
             "$M1 必要鉄筋径", "$0  VT_731A.PFM     VT_731A.PZK", "001 146.46", "002  80", "003 140", "004  2.79",
             "005  2.11", "007 464.56", "008  4.97", "009  3.75", "006  28", "010  50",
             // 28 mm against the larger 27.9 mm, 50 mm against 49.7 mm.
             "090 ≧ 27.9 mm OK", "091 ≧ 49.7 mm OK",
             "$M1 必要埋込長", "$0  VT_732A.PFM", "001  2", "002 0.769", "003 0.8", "004  0.92", "005 104.92",
             "006  2.8", "007  43.2", "008  45", "009 440.02", "010  5.0", "011 101.5", "012 105", "015 x 2"};
  ExpectLines(Run(), expected);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].form, Platform::HangingBarForm::Counterfort);
  EXPECT_EQ(Dialogs()[0].requiredFrontWall, "27.9");
  EXPECT_EQ(Dialogs()[0].requiredCounterfort, "49.7");
  EXPECT_EQ(Dialogs()[0].adoptedFrontWall, 28);
  EXPECT_EQ(Dialogs()[0].adoptedCounterfort, 50);
  EXPECT_EQ(TestHangingBars().diameter[0], 28);
  EXPECT_EQ(TestHangingBars().diameter[1], 50);
  EXPECT_EQ(TestHangingBars().embedment[0], 45);
  EXPECT_EQ(TestHangingBars().embedment[1], 105);
}

// The strength at the lifting age and the allowable bond stress of the
// allowable stress method are rounded in every run by the case's rule
// (丸めSw 0 half up, 1 half to even), and the embedment lengths use the
// rounded τoa. Four weeks: g = 4 / 3.99988 = 1.00003.
// Front-wall pattern, σck 24.44927: g · σck = 24.4500035, a half of 0.1
// (244.500035 tenths): half up 24.5 → τoa 24.5 / 30 = 0.8167 → 0.82,
// half to even 24.4 → 0.8133 → 0.81; ℓ = 302.37·1000 / (2·3.14·4.2·τoa·
// 100·1.5·1.5) = 62.13 or 62.90 cm, both adopted as 65.
// Counterfort pattern, σck 16.9: g → 1.000, τoa = 16.9 / 30 · 1.5 = 0.845,
// a half of 0.01: half up 0.85, half to even 0.84; ℓ of the 28 mm bars
// (104.92 kN) 46.80 or 47.36 → 50, of the 50 mm bars (440.02 kN) 109.91
// or 111.22 → 110 or 115.
TEST_F(HangingBarChapterTest, TheAllowableBondOnAHalfFollowsTheCaseRoundingRule) {
  struct Row {
    std::int16_t pattern, rule;
    double sck;
    Lines_ section;
    double embedment[2];
  };
  const Row rows[] = {
      {0, 0, 24.44927,
       {"$0  VT_732.PFM", "001 1.203", "002 0.7", "003 0.000195", "004  4", "044 × 4", "005  24.4", "006  24.5",
        "007  0.82", "011  4.2", "010   302.37", "012   62.1", "013  65", "14  Ｎ'"},
       {65, 65}},
      {0, 1, 24.44927,
       {"$0  VT_732.PFM", "001 1.203", "002 0.7", "003 0.000195", "004  4", "044 × 4", "005  24.4", "006  24.4",
        "007  0.81", "011  4.2", "010   302.37", "012   62.9", "013  65", "14  Ｎ'"},
       {65, 65}},
      {1, 0, 16.9,
       {"$0  VT_732A.PFM", "001  4", "002 1.000", "003 0.6", "004  0.85", "005 104.92", "006  2.8", "007  46.8",
        "008  50", "009 440.02", "010  5.0", "011 109.9", "012 110", "015 x 4"},
       {50, 110}},
      {1, 1, 16.9,
       {"$0  VT_732A.PFM", "001  4", "002 1.000", "003 0.6", "004  0.84", "005 104.92", "006  2.8", "007  47.4",
        "008  50", "009 440.02", "010  5.0", "011 111.2", "012 115", "015 x 4"},
       {50, 115}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "吊筋Dptn " << r.pattern << ", 丸めSw " << r.rule);
    Fresh();
    WorkedCase(0, r.pattern);
    Block().Set丸めSw(r.rule);
    Block().Set許容応力度(許容応力度項目::設計基準強度, r.sck);
    Block().Set吊筋t(4);
    ExpectLines(Section(Run(), "$M1 必要埋込長"), r.section);
    EXPECT_EQ(TestHangingBars().embedment[0], r.embedment[0]);
    EXPECT_EQ(TestHangingBars().embedment[1], r.embedment[1]);
  }
}

// Counterfort pattern, four bars, limit states with the capacity check by
// the table (shear yield strength): Pf = sin θ2 · W / sin(θ1 + θ2) and Pc =
// sin θ1 · W / sin(θ1 + θ2) each shared by two bars; 28 mm takes 131.27 kN
// (151.82), 36 mm takes 244.74 kN (250.97); fbod = 18.4^(2/3) · 0.112 /
// 1.0 = 0.78; ℓ = 1000 · 94.04 · 1.1 / (2·3.14·28·0.78·1.5·1.1) = 457 → 500
// mm, Prd = 102.87.
TEST_F(HangingBarChapterTest, CounterfortPatternWithFourBarsAndTheCapacityCheckByTheTable) {
  WorkedCase(1, 1, 1);
  Block().SetK2007Sw(1);
  auto page = [](const char* side, const char* p, const char* d, const char* t1d, const char* ratio) {
    return Lines_{"$0  LG_731N2.PFM", std::string("30  ") + side, std::string("01  ") + p, "02  135.68",
                  std::string("20   ") + d, "21  1.0", std::string("22  ") + p, "23  1.1",
                  std::string("24  ") + t1d, std::string("25   ") + ratio, "26  OK", std::string("006  ") + d, "11  1.0"};
  };
  auto check = [](const char* side, const char* l, const char* p, const char* d, const char* prd, const char* ratio,
                  const char* la) {
    return Lines_{"$0  LG_732N2.PFM", std::string("30  ") + side, std::string("20  ") + l, "21  1.0",
                  std::string("01  ") + p, std::string("22  ") + p, std::string("006  ") + d, "23  1.1", "04  0.78",
                  "013 1.1", std::string("24  ") + prd, "11  1.0", std::string("25   ") + ratio, "26  OK",
                  std::string("008 ") + la};
  };
  const Lines_ expected =
      kHead + kParts + kFourOrSixBars +
      Lines_{"$M1 吊筋に作用する荷重", "$1  VT_730D.PFM", "001 19.585", "002 24.00", "003  470.04", "004   23.50",
             "005  4.00", "006  4.00", "007 3.00", "008   48.00", "009 1.20", "010  649.85", "011 35.375",
             "012 16.128", "013 230.65", "014 188.07", "015  94.04", "016 44.243", "017 131.27", "018 480.70",
             "019 461.78", "020 230.89", "021 19.371", "022 244.74",
             "$M1 必要鉄筋径", "$0  LG_731N1_2.PFM", "03  135.7", "04   1.98", "05   2.60", "08   2.70", "09   3.56"} +
      // Each adopted bar against the least one whose capacity suffices.
      page("前壁側", "131.27", "28", "151.82", "0.86") + Lines_{"090 ≧ 28 mm OK"} +
      page("扶壁側", "244.74", "36", "250.97", "0.98") + Lines_{"091 ≧ 36 mm OK"} +
      Lines_{"$M1 必要埋込長", "$0  LG_732N1.PFM", "01   2", "02  18.4", "03  24.0", "04  0.78", "20  1.00",
             "015 x 2"} +
      check("前壁側", " 457", " 94.04", "28", "102.87", "0.91", " 500") +
      check("扶壁側", " 873", "230.89", "36", "238.06", "0.97", " 900");
  ExpectLines(Run(), expected);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].requiredFrontWall, "-----");
  EXPECT_EQ(Dialogs()[0].requiredCounterfort, "-----");
  EXPECT_EQ(TestHangingBars().diameter[0], 28);
  EXPECT_EQ(TestHangingBars().diameter[1], 36);
  EXPECT_EQ(TestHangingBars().embedment[0], 50.0);
  EXPECT_EQ(TestHangingBars().embedment[1], 90.0);
}

// The circled numbers count the listed parts: without the counterfort's
// upright part the triangle is ③.
TEST_F(HangingBarChapterTest, CircledNumbersCountTheListedPartsOnly) {
  WorkedCase(0, 0);
  Block().Set寸法(寸法項目::扶壁頂長さ, 0);
  const Lines_ lines = Run();
  Lines_ numbers;
  for (const std::string& line : LinesAfter(lines, "$0  VT_710.PFM")) {
    if (line == "$0  VT_715.PFM") break;
    if (line.rfind("010 ", 0) == 0) numbers.push_back(line);
  }
  EXPECT_EQ(numbers, (Lines_{"010 ①", "010 ②", "010 ③", "010 ④", "010 ⑤", "010 ⑥", "010 ⑦", "010 ⑧"}));
  const auto third = std::find(lines.begin(), lines.end(), "010 ③");
  ASSERT_NE(third, lines.end());
  EXPECT_EQ(*(third + 1), "001 1/2x4.00x3.60x0.40");
}

// A number is never cut to its mask: an age of 12 weeks is written whole.
TEST_F(HangingBarChapterTest, AnAgeOfTenWeeksOrMoreIsWrittenWhole) {
  WorkedCase(0, 0);
  Block().Set吊筋t(12);
  const Lines_ section = Section(Run(), "$M1 必要埋込長");
  EXPECT_TRUE(HasLine(section, "004 12"));
  EXPECT_TRUE(HasLine(section, "044 × 12"));
}

// ------------------------------------------------------------------ figures

TEST_F(HangingBarChapterTest, FigureFilesWithTheirCaptionsAndFormulaSymbols) {
  WorkedCase(0, 0);
  Run();
  // Drawn views follow the symbols; the lines up to them are compared.
  auto head = [this](const std::string& name, std::size_t n) {
    Lines_ lines = Lines(name);
    lines.resize(std::min(n, lines.size()));
    return lines;
  };
  EXPECT_EQ(head("VT_702.PZK", 2), (Lines_{"重心位置", "40 20"}));
  // Three bars: the lower-case file the page command names.
  EXPECT_TRUE(HasLine(Lines("PRINT07.PDT"), "$1  VT_720.PFM      VT_720.pzk"));
  EXPECT_TRUE(std::filesystem::exists(PrintPath("VT_720.pzk")));
  EXPECT_EQ(AllFiles().count("VT_720.PZK"), 0u);
  // A radical sign at (2800, 2500), 875 wide, 120 high: (x - 70, y - 40 +
  // 6), (x - 50, y - 40), (x - 30, y), (x, y - 120), (x + 875, y - 120).
  EXPECT_EQ(head("VT_720.pzk", 6),
            (Lines_{"吊筋の設計 重心位置", "40 15", "L 2730 2466 2750 2460 0 3", "L 2750 2460 2770 2500 0 3",
                    "L 2770 2500 2800 2380 0 3", "L 2800 2380 3675 2380 0 3"}));
  // Signs at (550, 800) 1100 and (550, 1300) 1400, both 320 high.
  EXPECT_EQ(Lines("VT_731.PZK"),
            (Lines_{"吊筋の設計 必要鉄筋径", "40 15", "L 0480 0709 0500 0693 0 3", "L 0500 0693 0520 0800 0 3",
                    "L 0520 0800 0550 0480 0 3", "L 0550 0480 1650 0480 0 3", "L 0480 1209 0500 1193 0 3",
                    "L 0500 1193 0520 1300 0 3", "L 0520 1300 0550 0980 0 3", "L 0550 0980 1950 0980 0 3"}));

  Fresh();
  WorkedCase(1, 1);
  Run();
  EXPECT_TRUE(HasLine(Lines("PRINT07.PDT"), "$1  VT_720B.PFM     VT_720.PZK"));
  EXPECT_EQ(head("VT_720.PZK", 4),
            (Lines_{"吊筋の設計 重心位置", "40 15", "L 2830 2366 2850 2360 0 3", "L 2850 2360 2870 2400 0 3"}));
  EXPECT_EQ(head("VT_720.PZK", 10)[9], "L 2900 3080 3775 3080 0 3");
  // Six signs, then three pairs of brackets.
  const Lines_ symbols = Lines("VT_731A.PZK");
  ASSERT_EQ(symbols.size(), 2u + 6 * 4 + 3 * 2);
  EXPECT_EQ(symbols[1], "46 35");
  EXPECT_EQ(symbols[2], "L 0805 0509 0825 0493 0 3");
  EXPECT_EQ(symbols[26].substr(0, 1), "P");
}

// ------------------------------------------------------------------ the guard and the dialog

TEST_F(HangingBarChapterTest, WithoutALiftingHeightThereIsNoChapter) {
  struct Row {
    double h1;
    bool chapter;
  };
  // The height reads rounded to 0.001.
  const Row rows[] = {{0, false}, {0.0004, false}, {0.001, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.h1);
    Fresh();
    WorkedCase(0, 0);
    // A low lifting point makes steep slings: a small load keeps the bars
    // in the table.
    Block().Set吊筋k(0.001);
    Block().Set吊筋(吊筋項目::吊点立上り高, r.h1);
    Block().Set吊筋(吊筋項目::重心位置, 9.999);
    changes.TakeReference(Block());
    const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
    ASSERT_FALSE(failure.has_value()) << failure->Message();
    EXPECT_EQ(std::filesystem::exists(PrintPath("PRINT07.PDT")), r.chapter);
    // Chapters 8 and 9 follow either way.
    EXPECT_TRUE(std::filesystem::exists(PrintPath("PRINT08.PDT")));
    EXPECT_TRUE(std::filesystem::exists(PrintPath("PRINT09.PDT")));
    // The run itself says nothing (the window says "計算終了" at its end);
    // the diameter dialog asks only when there are bars to design.
    EXPECT_TRUE(platform->ui.Texts().empty());
    EXPECT_EQ(Dialogs().size(), r.chapter ? 1u : 0u);
    if (!r.chapter) {
      EXPECT_DOUBLE_EQ(Block().吊筋(吊筋項目::重心位置), 9.999);
      EXPECT_FALSE(changes.Modified(Block()));
      EXPECT_FALSE(std::filesystem::exists(PrintPath("VT_702.PZK")));
    }
  }
}

// The line of the adopted diameter as each procedure writes it, with 19
// mm typed into the dialog (and 16 mm for the counterfort bars).
TEST_F(HangingBarChapterTest, TheDiameterTypedIntoTheDialogIsPrintedAndExported) {
  struct Row {
    const char* procedure;
    std::int16_t pattern, method, k2007;
    Lines_ lines;  // the lines of the adopted diameters, in order
    Lines_ found;  // the lines of the diameters the capacity check found
  };
  // With k = 0.1: T = 541.54 / 4 · 0.1 / cos 44.243° = 18.90 kN takes 10 mm
  // (19.36 kN); Tw = 10.94 kN takes 8 mm, Tc = 20.43 kN 11 mm.
  const Row rows[] = {
      {"A", 0, 0, 0, {"006 19"}, {}},
      {"B", 0, 1, 0, {"06  19"}, {}},
      {"C", 0, 1, 1, {"006  19"}, {"20   10"}},
      {"D", 1, 0, 0, {"006  19", "010  16"}, {}},
      {"E", 1, 1, 0, {"006  19", "010  16"}, {}},
      {"F", 1, 1, 1, {"006  19", "006  16"}, {"20    8", "20   11"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.procedure);
    Fresh();
    WorkedCase(1, r.pattern, r.method);
    Block().SetK2007Sw(r.k2007);
    // Small loads, so that the embedment of a thin bar has a length.
    Block().Set吊筋k(0.1);
    platform->ui.AnswerHangingBar(Platform::HangingBarDiameters{19, 16});
    const Lines_ lines = Run();
    Lines_ diameters;
    for (const std::string& line : Section(lines, "$M1 必要鉄筋径"))
      if (line.rfind("006 ", 0) == 0 || line.rfind("010 ", 0) == 0 || line.rfind("06  ", 0) == 0)
        diameters.push_back(line);
    EXPECT_EQ(diameters, r.lines);
    EXPECT_EQ(TestHangingBars().diameter[0], 19);
    EXPECT_EQ(TestHangingBars().diameter[1], r.pattern == 0 ? 19 : 16);
    // The diameter the capacity check found stays on its line.
    Lines_ found;
    for (const std::string& line : Section(lines, "$M1 必要鉄筋径"))
      if (line.rfind("20  ", 0) == 0) found.push_back(line);
    EXPECT_EQ(found, r.found);
    ASSERT_EQ(Dialogs().size(), 1u);
  }
}

TEST_F(HangingBarChapterTest, EachRunPreselectsAgainFromTheTable) {
  WorkedCase(0, 0);
  platform->ui.AnswerHangingBar(Platform::HangingBarDiameters{55, 0});
  Run();
  EXPECT_EQ(TestHangingBars().diameter[0], 55);
  // The next calculation offers the table diameter again, not 55.
  Run();
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[1].adoptedFrontWall, 42);
  // After a counterfort design, the front-wall pattern's dialog offers the
  // table's front-wall bar and no counterfort bar: nothing of the run
  // before is carried into it.
  WorkedCase(0, 1);
  platform->ui.AnswerHangingBar(Platform::HangingBarDiameters{22, 22});
  Run();
  ASSERT_EQ(TestHangingBars().diameter[1], 22);
  WorkedCase(0, 0);
  Run();
  ASSERT_EQ(Dialogs().size(), 4u);
  EXPECT_EQ(Dialogs()[3].form, Platform::HangingBarForm::FrontWall);
  EXPECT_EQ(Dialogs()[3].adoptedFrontWall, 42);
  EXPECT_EQ(Dialogs()[3].adoptedCounterfort, 0);
}

// The bars a report run hands back are its own: a run without a lifting
// height designs none, and keeps none of the run before.
TEST_F(HangingBarChapterTest, ARunWithoutBarsHandsBackNone) {
  WorkedCase(0, 1);
  platform->ui.AnswerHangingBar(Platform::HangingBarDiameters{20, 20});
  Run();
  ASSERT_NE(TestHangingBars().diameter[1], 0);
  ASSERT_TRUE(TestHangingBars().ng);
  Block().Set吊筋(吊筋項目::吊点立上り高, 0);
  Run();
  ASSERT_FALSE(std::filesystem::exists(PrintPath("PRINT07.PDT")));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(TestHangingBars().diameter[i], 0);
    EXPECT_EQ(TestHangingBars().embedment[i], 0);
  }
  EXPECT_FALSE(TestHangingBars().ng);
}

// ------------------------------------------------------------------ the design apart from its pages

// The design of the worked front-wall example (three bars, allowable
// stress method: T = 302.37 kN, d = 4.01 cm, τoa = 0.61) by the diameter
// the engineer adopts: it asks nothing and prints nothing, and without an
// answer stops at the question with the bar it proposes (42 mm, the first
// above 40.1). A 20 mm bar: ℓ = 302.37·1000 / (2·3.14·2.0·0.61·100·1.5·1.5)
// = 175.4 → 180 cm, judged NG. An answer of none where a bar fits, and a
// concrete without strength (τoa 0), stop the design at their steps with
// the values found before.
TEST_F(HangingBarChapterTest, TheDesignIsAValueOfTheCaseAndTheAdoptedDiameter) {
  using Step = HangingBarDesign::Values::Step;
  struct Row {
    const char* what;
    std::optional<std::int16_t> answer;
    double sck;  // σck; 0 leaves the concrete without bond strength
    Step stopped;
    bool failed;
    double diameter, embedment;
    bool ng;
    const char* cause;
  };
  const Row rows[] = {
      {"no answer yet", std::nullopt, 24, Step::Question, false, 0, 0, false, ""},
      {"the bar proposed", 42, 24, Step::Done, false, 42, 85, false, ""},
      {"a thinner bar", 20, 24, Step::Done, false, 20, 180, true, ""},
      {"none where a bar fits", 0, 24, Step::Adopted, true, 0, 0, false, "鉄筋径の範囲外"},
      {"no bond strength", 42, 0, Step::Length, true, 42, 0, false, "τoa が 0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Fresh();
    WorkedCase(0, 0);
    Block().Set許容応力度(許容応力度項目::設計基準強度, r.sck);
    const Platform::HangingBarDiameters answer{r.answer.value_or(0), 0};
    const HangingBarDesign::Values d = HangingBarDesign::Run(Block(), std::nullopt, r.answer ? &answer : nullptr);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(std::filesystem::exists(PrintPath("PRINT07.PDT")));
    EXPECT_EQ(d.stopped, r.stopped);
    EXPECT_EQ(d.Asks(), !r.answer.has_value());
    EXPECT_DOUBLE_EQ(d.T, 302.37);
    EXPECT_DOUBLE_EQ(d.d, 4.01);
    EXPECT_EQ(d.question.form, Platform::HangingBarForm::FrontWall);
    EXPECT_EQ(d.question.requiredFrontWall, "40.1");
    EXPECT_EQ(d.question.adoptedFrontWall, 42);
    EXPECT_EQ(d.result.diameter[0], r.diameter);
    EXPECT_EQ(d.result.diameter[1], r.diameter);
    EXPECT_EQ(d.result.embedment[0], r.embedment);
    EXPECT_EQ(d.result.embedment[1], r.embedment);
    EXPECT_EQ(d.result.ng, r.ng);
    ASSERT_EQ(d.failure != nullptr, r.failed);
    if (!r.failed) continue;
    try {
      std::rethrow_exception(d.failure);
    } catch (const CalcError& e) {
      // The design names the quantity; chapter 7 adds its file.
      EXPECT_EQ(e.FileName(), "");
      EXPECT_NE(e.Cause().find(r.cause), std::string::npos) << e.Cause();
    }
  }
}

// ------------------------------------------------------------------ change tracking

// A report run with hanging bars leaves the case as it is, run after run:
// the centre of gravity the chapter finds (1.265) is not stored in it, and
// results that counted as the case's still count (no page or later run
// needs the engine again).
TEST_F(HangingBarChapterTest, AReportRunLeavesTheCaseAsItIs) {
  WorkedCase(0, 0);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    changes.TakeReference(Block());
    const std::uint64_t revision = Block().Revision();
    CountResults();
    TestReportState().writtenRevision = 0;
    EXPECT_EQ(Section(Run(), "$1  VT_720.PFM      VT_720.pzk").at(2), "003  1.265");
    EXPECT_DOUBLE_EQ(Block().吊筋(吊筋項目::重心位置), 0.0);
    EXPECT_EQ(Block().Revision(), revision);
    EXPECT_FALSE(changes.Modified(Block()));
    EXPECT_TRUE(ResultsCount());
    // The calculate command marks the report current at its end.
    EXPECT_TRUE(TestReportState().IsWrittenFor(Block()));
  }
}

// The lifting figures draw the slings to the centre of gravity the
// design found (1.265 m from the toe), handed to them: whatever the case
// holds in the stored slot of the centre of gravity (吊筋 item 4) is
// neither drawn nor changed.
TEST_F(HangingBarChapterTest, TheLiftingFiguresTakeTheDesignsCentreOfGravity) {
  WorkedCase(0, 0);
  Block().Set吊筋(吊筋項目::重心位置, 9.999);
  Run();
  const Lines_ figure = Lines("VT_720.pzk");
  EXPECT_TRUE(HasLine(figure, "1.265"));
  EXPECT_FALSE(HasLine(figure, "9.999"));
  EXPECT_DOUBLE_EQ(Block().吊筋(吊筋項目::重心位置), 9.999);
}

// ------------------------------------------------------------------ mends

// The text export after a case without bars shows no bars of the case
// before it.
TEST_F(HangingBarChapterTest, TheExportOfACaseWithoutBarsShowsNone) {
  WorkedCase(0, 1);
  Run();
  ASSERT_EQ(TestHangingBars().diameter[1], 50);
  Block().Set吊筋(吊筋項目::吊点立上り高, 0);
  Run();
  std::string path = (tempDir / "second.VT2").string();
  SaveDataFile(WindowFileDialogue(), Block(), changes, path, TextExportValuesOf(Block(), TestLastRun().results.get(), TestHangingBars()));
  const auto lines = TextFile::ReadLines(tempDir / "second.LDW");
  ASSERT_TRUE(lines.has_value());
  EXPECT_TRUE(HasLine(*lines, "0,0,\"前壁側－径、埋込長(cm)\""));
  EXPECT_TRUE(HasLine(*lines, "0,0,\"扶壁側－径、埋込長(cm)\""));
}

// A tension beyond the 80 mm bar: 0 is preselected (never an earlier run's
// diameter). The dialog closed on that 0 keeps no bar, and the report is
// written whole: chapter 7 ends with its diameter page, which judges the
// bar NG and says why (no plain bar of the table fits, so no embedment
// length), and chapters 8 and 9 follow. No diameter and no embedment
// length is kept for the text export.
TEST_F(HangingBarChapterTest, NoTableDiameterIsEnoughAndTheReportIsWrittenWhole) {
  struct Row {
    const char* procedure;
    std::int16_t pattern, method, k2007;
  };
  const Row rows[] = {
      {"A", 0, 0, 0}, {"B", 0, 1, 0}, {"C", 0, 1, 1}, {"D", 1, 0, 0}, {"E", 1, 1, 0}, {"F", 1, 1, 1},
  };
  const std::string noBar = "mm に適合する吊鉄筋がないため、埋込長は計算しません（最大 80 mm）";
  const std::string noCapacity = "設計引張耐力を満たす吊鉄筋がないため、埋込長は計算しません（最大 80 mm）";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.procedure);
    Fresh();
    WorkedCase(1, r.pattern, r.method);
    Block().SetK2007Sw(r.k2007);
    Block().Set吊筋降伏強度Sw(1);
    Block().Set吊筋k(100);
    const Lines_ lines = Run();
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].adoptedFrontWall, 0);
    if (r.pattern != 0) {
      EXPECT_EQ(Dialogs()[0].adoptedCounterfort, 0);
    }
    // The judgment of each kind of bar, and no embedment section.
    auto has = [&](const std::string& key, const std::string& tail) {
      return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(key, 0) == 0 && l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0;
      });
    };
    const std::string& why = r.k2007 != 0 ? noCapacity : noBar;
    EXPECT_TRUE(has("090 ", "NG"));
    EXPECT_TRUE(has("092 ", why));
    if (r.pattern != 0) {
      EXPECT_TRUE(has("091 ", "NG"));
      EXPECT_TRUE(has("093 ", why));
    }
    if (r.k2007 == 0) { EXPECT_TRUE(has("092 必要鉄筋径 ", why)); }
    // The adopted diameter of each kind of bar reads なし beside its NG,
    // never a bar of 0 mm.
    const auto adopted = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l == "006 なし" || l == "06  なし" || l == "010 なし";
    });
    EXPECT_EQ(adopted, r.pattern != 0 ? 2 : 1);
    for (const std::string& l : lines)
      for (const char* key : {"006 ", "06  ", "010 "})
        if (l.rfind(key, 0) == 0) {
          EXPECT_NE(l.find_first_not_of(" 0", 4), std::string::npos) << l;
        }
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l == "$M1 必要埋込長"; }));
    EXPECT_EQ(TestHangingBars().diameter[0], 0);
    EXPECT_EQ(TestHangingBars().embedment[0], 0);
    EXPECT_EQ(TestHangingBars().embedment[1], 0);
    EXPECT_TRUE(TestHangingBars().ng);
    EXPECT_TRUE(TestReportState().IsWrittenFor(Block()));
    EXPECT_TRUE(std::filesystem::exists(PrintPath("PRINT09.PDT")));
  }
}

// A thinner bar than required, adopted in the dialog, is kept (the
// engineer's choice) and judged NG with both diameters: 20 mm where the
// worked front-wall example requires 40.1 mm (d = 4.01 cm); the embedment
// is found for the bar adopted. The bar the design chooses, 42 mm, is
// judged OK against the 40.1 mm it is compared with.
TEST_F(HangingBarChapterTest, AThinnerBarThanRequiredIsNG) {
  WorkedCase(0, 0);
  platform->ui.AnswerHangingBar(Platform::HangingBarDiameters{20, 0});
  const Lines_ thin = Section(Run(), "$M1 必要鉄筋径");
  ExpectLines(thin, {"$0  VT_731.PFM      VT_731.PZK", "002  80", "003 3.14", "001 302.37", "005  4.01", "006 20",
                     "07  Ｎ", "090 ＜ 40.1 mm NG", "092 採用鉄筋径 20 mm が必要鉄筋径 40.1 mm より小さい"});
  EXPECT_TRUE(TestHangingBars().ng);
  EXPECT_EQ(TestHangingBars().diameter[0], 20);
  EXPECT_GT(TestHangingBars().embedment[0], 85);
  Fresh();
  WorkedCase(0, 0);
  const Lines_ fits = Section(Run(), "$M1 必要鉄筋径");
  ExpectLines(fits, {"$0  VT_731.PFM      VT_731.PZK", "002  80", "003 3.14", "001 302.37", "005  4.01", "006 42",
                     "07  Ｎ", "090 ≧ 40.1 mm OK"});
  EXPECT_FALSE(TestHangingBars().ng);
}

// A bar with a load and no bond strength has no embedment length: σck 0
// under the allowable stress method ends the chapter naming τoa.
TEST_F(HangingBarChapterTest, NoBondStrengthEndsTheChapter) {
  for (std::int16_t pattern : {0, 1}) {
    SCOPED_TRACE(pattern);
    Fresh();
    WorkedCase(0, pattern);
    Block().Set許容応力度(許容応力度項目::設計基準強度, 0);
    const auto failure = RunFailing();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, "第7章 吊り鉄筋の設計");
    EXPECT_EQ(failure->file, "PRINT07.PDT");
    EXPECT_NE(failure->cause.find("τoa が 0"), std::string::npos) << failure->cause;
    // Nothing after the bond stress: no length is printed.
    const Lines_ expected =
        pattern == 0 ? Lines_{"$0  VT_732.PFM", "001 1.203", "002 0.7", "003 0.000195", "004  2", "044 × 2",
                              "005   0.0", "006   0.0", "007  0.00", "011  4.2"}
                     : Lines_{"$0  VT_732A.PFM", "001  2", "002 0.769", "003 0.0", "004  0.00"};
    EXPECT_EQ(Section(Lines("PRINT07.PDT"), "$M1 必要埋込長"), expected);
    EXPECT_EQ(TestHangingBars().embedment[0], 0);
  }
}

TEST_F(HangingBarChapterTest, ADivisionByZeroIsACalculationErrorRaisedBeforeIt) {
  struct Row {
    const char* what;
    std::function<void(DesignCase&)> change;
    const char* cause;
  };
  const Row rows[] = {
      {"no volume", [](DesignCase& b) { for (int i : {0, 1, 2, 4, 5, 12, 13, 14, 15}) b.Set寸法(static_cast<寸法項目>(i), 0); },
       "体積 V が 0 以下"},
      // Three bars: the counterfort bar as high as the lifting point.
      {"level counterfort sling", [](DesignCase& b) { b.Set吊筋(吊筋項目::扶壁側設置高, 6.5); }, "鉛直距離 が 0"},
      // Four bars: the counterfort bar mirrors the front-wall sling, so the
      // two angles cancel (1.065 / 1.5 = 4.26 / 6.0).
      {"opposite slings", [](DesignCase& b) {
         b.Set吊筋数(1);
         b.Set吊筋Dptn(1);
         b.Set吊筋(吊筋項目::扶壁側設置幅, 6.995);
       }, "sin(θ1+θ2)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Fresh();
    WorkedCase(0, 0);
    r.change(Block());
    Block().Set吊筋(吊筋項目::重心位置, 9.999);
    try {
      ReportFiles::Run run;
      const LimitStateResults& results = LastResults();
      HangingBarChapter::PrintHangingBar(
          run, Session::CurrentCase(),
          HangingBarDesign::Run(Session::CurrentCase(),
                                HangingBarDesign::Strengths{results.materials.FykHang, results.materials.FykHangShear},
                                nullptr));
      ADD_FAILURE() << "no error";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.FileName(), "PRINT07.PDT");
      EXPECT_NE(e.Cause().find(r.cause), std::string::npos) << e.Cause();
    }
    // The report run it ends hands back no bars, none of an earlier run.
    TestHangingBars().diameter[0] = 42;
    const auto failure = RunFailing();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->file, "PRINT07.PDT");
    // The case keeps what it held.
    EXPECT_DOUBLE_EQ(Block().吊筋(吊筋項目::重心位置), 9.999);
    EXPECT_EQ(TestHangingBars().diameter[0], 0);
    for (const std::string& line : Lines("PRINT07.PDT")) {
      EXPECT_EQ(line.find("90.000"), std::string::npos) << line;
    }
  }
}

// ------------------------------------------------------------------ sweeps

TEST_F(HangingBarChapterTest, EveryArrangementWritesFiniteLines) {
  for (std::int16_t shape = 0; shape <= 3; ++shape)
    for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk)
      for (std::int16_t bars = 0; bars <= 2; ++bars)
        for (std::int16_t pattern = 0; pattern <= 1; ++pattern)
          for (std::int16_t method = 0; method <= 1; ++method)
            for (std::int16_t k2007 = 0; k2007 <= 1; ++k2007)
              for (std::int16_t yield = 0; yield <= 1; ++yield) {
                if (method == 0 && (k2007 != 0 || yield != 0)) continue;
                SCOPED_TRACE(testing::Message() << "shape " << shape << " nfhk " << nfhk << " bars " << bars
                                                << " pattern " << pattern << " method " << method << " 2007 "
                                                << k2007 << " yield " << yield);
                Fresh();
                MakeValidCase({shape, nfhk, 1, method});
                Block().Set吊筋数(bars);
                Block().Set吊筋Dptn(pattern);
                Block().SetK2007Sw(k2007);
                Block().Set吊筋降伏強度Sw(yield);
                Block().Set吊筋(吊筋項目::扶壁側設置高, 3.0);
                const Lines_ lines = Run();
                ASSERT_FALSE(lines.empty());
                // One part page per listed part, of the shape's kind.
                EXPECT_TRUE(HasLine(lines, shape == 2 ? "$0  VT_712.PFM" : "$0  VT_711.PFM"));
                EXPECT_FALSE(HasLine(lines, shape == 2 ? "$0  VT_711.PFM" : "$0  VT_712.PFM"));
                EXPECT_EQ(Dialogs().size(), 1u);
                for (const std::string& name : AllFiles()) {
                  if (name.rfind("VT_7", 0) != 0 && name.rfind("LG_7", 0) != 0 && name != "PRINT07.PDT") continue;
                  for (const std::string& line : Lines(name)) EXPECT_FALSE(HasNonFinite(line)) << name << ": " << line;
                  EXPECT_EQ(Bytes(name).find('?'), std::string::npos) << name;
                }
                EXPECT_GT(TestHangingBars().diameter[0], 0);
                EXPECT_GT(TestHangingBars().embedment[0], 0);
              }
}

// The chapter of a case written right after another case's equals the one
// a fresh program writes (the dialog keeping its preselection).
TEST_F(HangingBarChapterTest, AChapterDoesNotDependOnTheCaseBeforeIt) {
  auto snapshot = [this] {
    std::map<std::string, std::string> files;
    for (const std::string& name : AllFiles()) files[name] = Bytes(name);
    return files;
  };
  WorkedCase(2, 1, 1);
  Block().SetK2007Sw(1);
  Block().Set吊筋k(3.0);
  platform->ui.AnswerHangingBar(Platform::HangingBarDiameters{60, 70});
  Run();
  std::filesystem::remove_all(Session::PrintFolder);
  Block().FileNew();
  // The switch survives a new case, as the engineer set it.
  Block().SetK2007Sw(0);
  WorkedCase(0, 0, 0);
  Run();
  const auto afterOther = snapshot();
  const double dia = TestHangingBars().diameter[1], embed = TestHangingBars().embedment[1];

  Fresh();
  std::filesystem::remove_all(Session::PrintFolder);
  WorkedCase(0, 0, 0);
  Run();
  EXPECT_EQ(snapshot(), afterOther);
  EXPECT_EQ(TestHangingBars().diameter[1], dia);
  EXPECT_EQ(TestHangingBars().embedment[1], embed);
}

}  // namespace
