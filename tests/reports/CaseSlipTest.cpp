// The slips an engineer makes with one input: a dimension typed ten times
// over, in centimetres or millimetres, with the wrong sign or as 0; a check
// height typed as an elevation. The calculate command refuses each before
// any file is written, naming that input, and changes no other value. What
// the case does not read, or no field shows, never stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/InputCheck.h"
#include "allowable/WholeCaseFixture.h"
#include "design/Session.h"
#include "limitstate/WholeCase.h"
#include "limitstate/WholeCaseFooting.h"
#include "limitstate/WholeCaseInclined.h"
#include "limitstate/WholeCaseLevelFooting.h"
#include "limitstate/WholeCaseNoFooting.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Footing.h"
#include "program/ProgramState.h"
#include "design/HangingBarDesign.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "reports/WholeCases.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"
#include "support/CaseCheck.h"

namespace {

constexpr double NV = 1E-10;

// The stored lengths and hanging-bar inputs. Items 100 to 103 stand for
// the hanging-bar items 0 to 3.
struct Input {
  int item;
  bool zeroIsALength;  // 0 is a valid entry (no haunch, no back height ...)
};
constexpr Input kInputs[] = {
    {0, false},  {1, false},  {2, false},  {4, false},  {5, false},   {7, false},   {8, false},
    {9, true},   {10, true},  {11, true},  {12, false}, {13, true},   {14, true},   {15, true},
    // The overhang of two counterforts may be 0 in itself, but the width
    // holds it: 0 for it is a slip there.
    {16, false}, {17, false}, {100, false}, {101, false}, {102, true}, {103, false},
};

// The input a refusal of the item names: the stored length by its item,
// the hanging-bar dimension by its.
CheckInput InputOf(int item) { return item < 100 ? CheckInput{"寸法", item} : CheckInput{"吊筋", item - 100}; }
std::string NameOf(int item) {
  return item < 100 ? InputCheck::DimensionName(item) : "吊筋(" + std::to_string(item - 100) + ")";
}

double Get(DesignCase& b, int item) { return item < 100 ? b.寸法(static_cast<寸法項目>(item)) : b.吊筋入力(static_cast<吊筋項目>(item - 100)); }
void Put(DesignCase& b, int item, double v) {
  if (item < 100) b.Set寸法(static_cast<寸法項目>(item), v);
  else b.Set吊筋(static_cast<吊筋項目>(item - 100), v);
}

// The place of the counterfort's top length in kInputs and in a snapshot.
constexpr std::size_t kTopLength = 12;
static_assert(kInputs[kTopLength].item == 14);

// Every input of the table and the two check-height lists, to see that a
// refusal changes none.
std::vector<double> Snapshot(DesignCase& b) {
  std::vector<double> v;
  for (const Input& in : kInputs) v.push_back(Get(b, in.item));
  for (std::int16_t i = 0; i <= 3; ++i) v.push_back(b.検討前壁(i));
  for (std::int16_t i = 0; i <= 1; ++i) v.push_back(b.検討扶壁(i));
  return v;
}

class CaseSlip : public ReportFixture {
 protected:
  // A fresh program in the test's folders, its print folder empty, with
  // the case that set enters.
  void Fresh(const std::function<void()>& set) {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    std::filesystem::remove_all(Session::PrintFolder);
    set();
    platform->ui.messages.clear();
  }
  // The calculate command after its copy of the pages: the check with
  // messages, then, for a valid case, the report. True when the report was
  // written. Texts() are the messages of the check.
  bool Calculate() {
    std::optional<std::vector<std::string>> beforeRun;
    const ReportRun::Outcome o = CalculateAsTheWindow(Session::CurrentCase(), TestLastRun(), [&](DesignCase& bi, LastRun& lastRun, HangingBarResult& hangingBars) {
      beforeRun = platform->ui.Texts();
      return AskAndWriteReport(bi, lastRun, hangingBars);
    });
    checkTexts_ = beforeRun ? *beforeRun : platform->ui.Texts();
    EXPECT_FALSE(o.failure.has_value()) << o.failure->Message();
    return o.step == ReportRun::Outcome::Step::Written;
  }
  const std::vector<std::string>& Texts() const { return checkTexts_; }
  // The calculate command either writes the report without a word (an
  // empty refusal) or refuses with exactly that message before any file.
  void ExpectCalculatedOrRefused(const std::string& refusal) {
    const bool written = Calculate();
    EXPECT_EQ(written, refusal.empty());
    if (refusal.empty()) {
      EXPECT_TRUE(Texts().empty()) << Texts().front();
    } else {
      EXPECT_EQ(Texts(), std::vector<std::string>{refusal});
      EXPECT_TRUE(PdtFiles().empty());
    }
  }

 private:
  std::vector<std::string> checkTexts_;

 public:
  // The standard case of the report tests with a hanging-bar layout.
  void Standard(CaseShape shape, std::int16_t bars = 0, std::int16_t state = 0) {
    MakeValidCase(shape);
    Block().Set吊筋数(bars);
    Block().Set吊筋状態(state);
  }
};

// The cases the slips are made on: the standard case of the report tests
// in each shape and counterfort count (with each hanging-bar layout that
// reads another input), and the worked examples of the allowable-stress
// and the limit-state chapters.
struct Example {
  const char* name;
  std::function<void(CaseSlip&)> set;
  // The inputs the example reads, from the drawings of its shape type and
  // the hanging-bar page: the footing's lengths with a footing, the
  // inclined wall's run and vertical part on that wall, the counterfort's
  // top length and back height except on the inclined wall under the
  // allowable stress method, the spacing and overhang of two
  // counterforts; h1 always, and where it designs the hanging bars (h1
  // entered) b, and l and h2 as the layout places its bars.
  std::vector<int> reads;
};

const Example kExamples[] = {
    {"standard, footing, one counterfort", [](CaseSlip& t) { t.Standard({0, 0, 1, 0}); }, {0, 1, 2, 4, 5, 7, 8, 9, 12, 13, 14, 15, 101, 102, 103}},
    {"standard, level footing, two counterforts, six bars", [](CaseSlip& t) { t.Standard({1, 1, 2, 1}, 2); }, {0, 1, 2, 4, 5, 7, 8, 9, 12, 13, 14, 15, 16, 17, 100, 101, 102, 103}},
    {"standard, inclined wall", [](CaseSlip& t) { t.Standard({2, 0, 1, 0}); }, {0, 1, 2, 4, 5, 10, 11, 12, 13, 100, 101, 102, 103}},
    {"standard, no footing, four bars", [](CaseSlip& t) { t.Standard({3, 0, 0, 0}, 1); }, {0, 1, 2, 4, 5, 12, 13, 14, 15, 100, 101, 102}},
    {"standard, no footing, holes", [](CaseSlip& t) { t.Standard({3, 1, 1, 0}, 1, 1); }, {0, 1, 2, 4, 5, 12, 13, 14, 15, 16, 17, 100, 101, 102, 103}},
    // The worked examples, whose reactions are those of a real design.
    {"allowable worked example", [](CaseSlip&) { WholeCaseFixture::BuildWholeCase(); }, {0, 1, 2, 4, 5, 7, 8, 9, 12, 13, 14, 15, 16, 17, 102}},
    // The inclined wall on one counterfort, the only count the check takes.
    {"allowable worked example, inclined wall",
     [](CaseSlip&) {
       WholeCaseFixture::BuildWholeCase();
       DesignCase& b = Session::CurrentCase();
       b.Set形状種類(2);
       b.SetNCounterfort(0);
       b.Set寸法(寸法項目::前壁水平距離, 0.6);
       b.Set寸法(寸法項目::前壁鉛直部高, 1.0);
     },
     {0, 1, 2, 4, 5, 10, 11, 12, 13, 102}},
    {"allowable worked example, no footing",
     [](CaseSlip&) {
       WholeCaseFixture::BuildWholeCase();
       Session::CurrentCase().Set形状種類(3);
     },
     {0, 1, 2, 4, 5, 12, 13, 14, 15, 16, 17, 102}},
    {"limit-state worked example", [](CaseSlip&) { WholeCaseNoFooting::Set(1); }, {0, 1, 2, 4, 5, 12, 13, 14, 15, 16, 17, 102}},
    {"limit-state worked example, footing", [](CaseSlip&) { WholeCaseFooting::Set(1), WholeCaseFooting::SetRealReaction(); }, {0, 1, 2, 4, 5, 7, 8, 9, 12, 13, 14, 15, 16, 17, 102}},
    {"limit-state worked example, level footing", [](CaseSlip&) { WholeCaseLevelFooting::Set(2), WholeCaseFooting::SetRealReaction(); }, {0, 1, 2, 4, 5, 7, 8, 9, 12, 13, 14, 15, 16, 17, 102}},
    {"limit-state worked example, inclined wall", [](CaseSlip&) { WholeCases::InclinedOneCounterfort(1); }, {0, 1, 2, 4, 5, 10, 11, 12, 13, 14, 15, 102}},
};

// Every input each example reads, ten, a hundred and a thousand times
// over, negative and 0: refused before anything is written, the input
// named first in the one message, every other input as entered. A 0 that
// is a valid entry is calculated (a counterfort top length of 0 under a
// footing is lengthened to the haunch with its message, a zero run of the
// inclined wall is worth its warning).
TEST_F(CaseSlip, EverySlipOfOneDimensionIsRefusedAndNamed) {
  const char* const kLengthened = "扶壁頂長さがハンチ厚より短い！\n長さをハンチ厚に調整します";
  const char* const kRunWarning = "前壁水平距離が異常です。";
  int slips = 0;
  for (const Example& e : kExamples) {
    Fresh([&] { e.set(*this); });
    ASSERT_EQ(DataCheckShown(Block()), 0) << e.name << ": " << RefusalOf(Block()).message;
    for (const Input& in : kInputs) {
      Fresh([&] { e.set(*this); });
      if (std::find(e.reads.begin(), e.reads.end(), in.item) == e.reads.end()) continue;
      const double v = Get(Block(), in.item);
      std::vector<double> slipped;
      if (std::fabs(v) > 2 * NV) slipped = {v * 10, v * 100, v * 1000, -v};
      slipped.push_back(0);
      for (double s : slipped) {
        SCOPED_TRACE(testing::Message() << e.name << ": " << NameOf(in.item) << " " << v << " -> " << s);
        Fresh([&] { e.set(*this); });
        Put(Block(), in.item, s);
        std::vector<double> before = Snapshot(Block());
        const bool written = Calculate();
        const std::vector<std::string> texts = Texts();
        const bool valid = s == 0 && in.zeroIsALength;
        if (valid) {
          EXPECT_TRUE(written);
          if (in.item == 14 && Block().形状種類() <= 1) {
            EXPECT_EQ(texts, std::vector<std::string>{kLengthened});
            before[kTopLength] = Block().寸法(寸法項目::ハンチ厚);  // the top length takes the haunch
          } else if (in.item == 10) {
            EXPECT_EQ(texts, std::vector<std::string>{kRunWarning});
          } else {
            EXPECT_TRUE(texts.empty()) << texts.front();
          }
        } else {
          ++slips;
          EXPECT_FALSE(written);
          EXPECT_FALSE(CheckPasses(Block()));
          EXPECT_TRUE(PdtFiles().empty());
          ASSERT_EQ(texts.size(), 1u);
          EXPECT_EQ(RefusalOf(Block()).message, texts[0]);
          EXPECT_EQ(RefusalOf(Block()).input.member, InputOf(in.item).member) << texts[0];
          EXPECT_EQ(RefusalOf(Block()).input.index1, InputOf(in.item).index1) << texts[0];
        }
        EXPECT_EQ(Snapshot(Block()), before);
      }
    }
  }
  EXPECT_GT(slips, 500);
}

// The haunch typed in millimetres or in centimetres is refused as the
// haunch; the counterfort lengths, which the check lengthens to a haunch
// it accepts, keep what the engineer entered.
TEST_F(CaseSlip, AHaunchInMillimetresLeavesTheCounterfortLengthsAsEntered) {
  const struct {
    double sh;
    const char* message;
  } rows[] = {
      {300, "ハンチ厚Sh 300.000 m の絶対値が100mを超えています！"},
      {20, "ハンチ厚Shが大きすぎます！（ハンチ厚Sh 20.000 m ＜ 全高さH－底版厚Tt = 4.500 m）"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.sh);
    Fresh([&] { MakeValidCase({0, 0, 1, 0}); });
    Block().Set寸法(寸法項目::ハンチ厚, r.sh);
    changes.TakeReference(Block());
    EXPECT_FALSE(Calculate());
    EXPECT_EQ(Texts(), std::vector<std::string>{r.message});
    EXPECT_EQ(Block().寸法(寸法項目::扶壁頂長さ), 0.5);
    EXPECT_EQ(Block().寸法(寸法項目::扶壁背面高さ), 0.5);
    EXPECT_FALSE(changes.Modified(Block()));
  }
}

// Check heights above the top of the base slab (the standard case's wall
// rises 4.5 m above it): the front wall's from its foot to its top, a
// counterfort's up to its top; an elevation typed for a height is refused.
// A counterfort height of 0 is the foot, section Ａ, checked in any case.
TEST_F(CaseSlip, CheckHeightsLieOnTheirMember) {
  // The height as typed and the range worked out.
  const auto front = [](const char* h) {
    return std::string("前壁検討位置①の高さｈ ") + h + " m が前壁の範囲（0～全高さH－底版厚Tt = 0.000～4.500 m）を外れています！";
  };
  const std::string counterfort = "扶壁検討位置⑤の高さｈｆ 4.510 m が扶壁の天端（全高さH－底版厚Tt = 4.500 m）を超えています！";
  const std::string below = "扶壁検討位置⑤の高さｈｆ -1.200 m が0未満です！（ｈｆは底版上面からの高さ：0以上）";
  const struct {
    double front, counterfort;
    std::string message;  // empty: calculated
  } rows[] = {
      {-0.01, NV, front("-0.010")},  {-1.2, NV, front("-1.200")}, {4.51, NV, front("4.510")}, {0, NV, ""},
      {4.5, NV, ""},       {0.5, 4.51, counterfort}, {0.5, 4.5, ""},
      {0.5, -1.2, below}, {0.5, 0.0, ""},
      // Below the foot by less than the box shows: the digits that show it.
      {-0.0004, NV, front("-0.0004")},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.front << " " << r.counterfort);
    Fresh([&] { MakeValidCase({0, 0, 1, 0}); });
    Block().Set検討前壁(0, r.front);
    Block().Set検討扶壁(0, r.counterfort);
    ExpectCalculatedOrRefused(r.message);
  }
}

// On every shape and under both methods the chapters calculate a front
// wall checked at its foot and at its top and a counterfort checked at its
// top; a hundredth of a metre higher is refused. The inclined wall's
// counterfort ends lower than the crest, where its level top meets the
// haunch line.
TEST_F(CaseSlip, EveryShapeIsCheckedFromTheFootToTheTopOfItsMembers) {
  for (std::int16_t shape = 0; shape <= 3; ++shape) {
    for (std::int16_t method = 0; method <= 1; ++method) {
      Fresh([&] { MakeValidCase({shape, 0, 1, method}); });
      const double wallTop = Block().寸法(寸法項目::全高さ) - Block().寸法(寸法項目::底版厚);
      const double counterfortTop = shape == 2 ? Block().傾斜前壁外形(傾斜前壁外形項目::扶壁天端高) - Block().寸法(寸法項目::底版厚) : wallTop;
      // The inclined wall's counterfort top is computed: the message gives
      // it, and the heights typed.
      char computed[64], top[32], above[32], wallAbove[32];
      std::snprintf(computed, sizeof computed, "（底版上面から %.3f m）", counterfortTop);
      std::snprintf(top, sizeof top, "%.3f", wallTop);
      std::snprintf(above, sizeof above, "%.3f", counterfortTop + 0.01);
      std::snprintf(wallAbove, sizeof wallAbove, "%.3f", wallTop + 0.01);
      const std::string counterfortAbove =
          std::string("扶壁検討位置⑤の高さｈｆ ") + above + " m が扶壁の天端" +
          (shape == 2 ? std::string(computed) : std::string("（全高さH－底版厚Tt = ") + top + " m）") + "を超えています！";
      const std::string frontAbove = std::string("前壁検討位置①の高さｈ ") + wallAbove +
                                     " m が前壁の範囲（0～全高さH－底版厚Tt = 0.000～" + top + " m）を外れています！";
      const struct {
        double front0, front1, counterfort;
        std::string message;  // empty: calculated
      } rows[] = {
          {0, wallTop, counterfortTop, ""},
          {wallTop + 0.01, NV, NV, frontAbove},
          {0.5, NV, counterfortTop + 0.01, counterfortAbove},
      };
      for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "shape " << shape << " method " << method << ": " << r.front0 << " "
                                        << r.front1 << " " << r.counterfort);
        Fresh([&] { MakeValidCase({shape, 0, 1, method}); });
        Block().Set検討前壁(0, r.front0);
        Block().Set検討前壁(1, r.front1);
        Block().Set検討扶壁(0, r.counterfort);
        ExpectCalculatedOrRefused(r.message);
      }
    }
  }
}

// A block 12 m long and 2.5 m high, lifted by two pairs of bars 10 m apart
// from a hook 6 m above its wall (slings some 40 degrees off the
// vertical), is calculated, and so is a hook 10 m up; a sling longer than
// that lifts no block, whatever its size.
TEST_F(CaseSlip, ALongBlockIsLiftedFromAHighHook) {
  const struct {
    double h1;
    const char* refusal;  // nullptr: calculated
  } rows[] = {
      {6.0, nullptr},
      {10.0, nullptr},
      {10.0001, "吊鉄筋の寸法ｈ１ 10.0001 m が大きすぎます！（10 m 以下）"},
      // The slings to bars 10 m apart from a hook 2 m up: more than
      // atan(5 / 2) = 68 degrees off the vertical.
      {2.0, "吊鉄筋の寸法ｈ１ 2.000 m が小さすぎます！（吊りワイヤーの鉛直からの角度 *"},
      {24.1, "吊鉄筋の寸法ｈ１ 24.100 m が大きすぎます！（10 m 以下）"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.h1);
    Fresh([&] { Standard({0, 1, 1, 0}, 1); });
    DesignCase& b = Block();
    b.Set寸法(寸法項目::全幅, 12.0);   // B
    b.Set寸法(寸法項目::全高さ, 2.5);    // H
    b.Set寸法(寸法項目::奥行長, 2.0);    // L, a base 2.5 m deep with the footing
    b.Set寸法(寸法項目::フーチング長, 0.5);    // footing length
    b.Set寸法(寸法項目::フーチング厚, 0.4);    // footing thickness
    b.Set寸法(寸法項目::扶壁間長, 8.0);   // counterfort spacing
    b.Set寸法(寸法項目::張出長, 2.0);   // overhang to a counterfort's centre: B = Bb + 2 Ba
    b.Set形状標高(形状標高項目::ブロック据付高, -1.0);
    b.Set検討前壁(1, 1.5);
    b.Set吊筋(吊筋項目::吊筋間隔大, 10.0);   // b
    b.Set吊筋(吊筋項目::吊点立上り高, r.h1);
    // The reaction of this block over its 2.5 m base: the fill over the
    // heel's 1.6 m at 10 + 18 x 1.1 + 10 x 0.9 = 38.8 kN/m2 (33.8 under the
    // seismic 5), 62 (54) kN/m, and some 2.2 m2 of concrete per metre at
    // 24.5 less 10.1 over 1.4 m of its 2.5, 42 kN/m: 104 (96) kN/m.
    b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 50.0), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 33.0);
    b.Set荷重地盤反力(地盤反力項目::前端強度, 32, 46.0), b.Set荷重地盤反力(地盤反力項目::後端強度, 32, 31.0);
    const std::string refusal = r.refusal == nullptr ? "" : r.refusal;
    if (refusal.empty() || refusal.back() != '*') {
      ExpectCalculatedOrRefused(refusal);
      continue;
    }
    EXPECT_FALSE(Calculate());
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].rfind(refusal.substr(0, refusal.size() - 1), 0), 0u) << Texts()[0];
  }
}

// The slips of one load of the standard case, each judged by itself,
// worked by hand (fill and crown at +1.5, R.W.L +0.4, slab top -3.0, base
// -3.5; the fill 18 kN/m3 wet, 10 submerged; surcharges 10 and 5 kN/m2):
// - the vertical stress at -0.5, where the earth-pressure layers meet:
//   10 + 18 x 1.1 + 10 x 0.9 = 38.8 kN/m2 (33.8 under the seismic 5): the
//   normal pressure from 0.08 x 38.8 = 3.10 to 1.2 x 38.8 + 1 = 47.56,
//   the seismic one at most 2 x 33.8 + 1 = 68.60;
// - at the top, the surcharge alone: with 3.0 kN/m2 there (0.3 of 10) a
//   surcharge of 1.02 (10 kN/m2 in tf/m2) gives at most 1.2 x 1.02 + 1 =
//   2.22 and is named, the earth pressure bearing out ten times it;
// - the ground reaction of a real block, its resultant the vertical load
//   (100 and 28 kN/m2 over the base's 5.0 m, 320 kN/m): the toe a tenth
//   leaves (10 + 28) / 2 x 5 = 95 kN/m, the toe typed 0 70 kN/m, less
//   than 0.55 times the load (some 320 kN/m normal, 300 seismic, by hand
//   in CaseRule); a uniform 64 with its toe typed 0 leaves 160 kN/m, half
//   the load. One whose heel is light, 110 and 18 (320 kN/m): the heel
//   ten times over leaves (110 + 180) / 2 x 5 = 725 kN/m, 2.3 times the
//   load, and is named (the larger of the two); both a tenth, 32 kN/m,
//   name the toe. A reaction of 40 and 33 (182.5 kN/m, 0.57 times the
//   load) calculates, 36 and 30 (165 kN/m, 0.52 times) does not.
// Each is refused before anything is written, naming the slipped input
// with its value and the limit worked out; the case before the slip is
// calculated.
TEST_F(CaseSlip, EverySlipOfALoadIsRefusedByItself) {
  using Edit = std::function<void(DesignCase&)>;
  const Edit realReaction = [](DesignCase& b) {
    for (std::int32_t key : {16, 32, 64}) b.Set荷重地盤反力(地盤反力項目::前端強度, key, 100.0), b.Set荷重地盤反力(地盤反力項目::後端強度, key, 28.0);
  };
  const Edit lightHeel = [](DesignCase& b) {
    for (std::int32_t key : {16, 32, 64}) b.Set荷重地盤反力(地盤反力項目::前端強度, key, 110.0), b.Set荷重地盤反力(地盤反力項目::後端強度, key, 18.0);
  };
  const struct {
    const char* what;
    std::int16_t method;
    Edit edit;
    std::string refusal;  // empty: calculated; "...*" a message starting so
    CheckInput input;
  } rows[] = {
      {"the standard case", 0, [](DesignCase&) {}, "", {}},
      {"the earth pressure ② ten times over", 0, [](DesignCase& b) { b.Set荷重土圧(1, 16, 120.0); },
       "土圧荷重（常時）の強度（②） 120.000 kN/m2 が大きすぎます！（鉛直応力σv 38.80 kN/m2×1.2＋1 = 47.56 kN/m2 以下）",
       {"荷重土圧", 1, 16}},
      {"the earth pressure ②' a tenth", 0, [](DesignCase& b) { b.Set荷重土圧(2, 16, 1.2); },
       "土圧荷重（常時）の強度（②’） 1.200 kN/m2 が小さすぎます！（鉛直応力σv 38.80 kN/m2×0.08 = 3.10 kN/m2 以上）",
       {"荷重土圧", 2, 16}},
      // 47.45 under the limit-state method, whose saturated weight less the
      // sea water's is 9.9 kN/m3 below R.W.L.
      {"the earth pressure ② at 1.2 times the stress", 0, [](DesignCase& b) { b.Set荷重土圧(1, 16, 47.4); }, "", {}},
      {"the seismic earth pressure ② ten times over", 0, [](DesignCase& b) { b.Set荷重土圧(1, 32, 180.0); },
       "土圧荷重（地震時）の強度（②） 180.000 kN/m2 が大きすぎます！（鉛直応力σv 33.80 kN/m2×2＋1 = 68.60 kN/m2 以下）",
       {"荷重土圧", 1, 32}},
      {"the earth pressure at the top ten times over", 0, [](DesignCase& b) { b.Set荷重土圧(0, 16, 30.0); },
       "土圧荷重（常時）の強度（①） 30.000 kN/m2 が大きすぎます！（鉛直応力σv 10.00 kN/m2×1.2＋1 = 13.00 kN/m2 以下）",
       {"荷重土圧", 0, 16}},
      {"the surcharge in tf/m2", 0, [](DesignCase& b) { b.Set荷重土圧(0, 16, 3.0), b.Set上載荷重(16, 1.02); },
       "上載荷重（常時） 1.020 kN/m2 が土圧荷重（常時）の強度（①）と合いません！（土圧荷重（常時）の強度（①） 3.00 "
       "kN/m2：鉛直応力σv 1.02 kN/m2×1.2＋1 = 2.22 kN/m2 以下）",
       {"上載荷重", 16}},
      {"the surcharge a tenth", 0, [](DesignCase& b) { b.Set荷重土圧(0, 16, 3.0), b.Set上載荷重(16, 1.0); },
       "上載荷重（常時） 1.000 kN/m2 が土圧荷重（常時）の強度（①）と合いません！（土圧荷重（常時）の強度（①） 3.00 "
       "kN/m2：鉛直応力σv 1.00 kN/m2×1.2＋1 = 2.20 kN/m2 以下）",
       {"上載荷重", 16}},
      // With no earth pressure at the top to bear either out, the normal
      // surcharge a tenth below the seismic one is named.
      {"the surcharge a tenth, no pressure at the top", 0, [](DesignCase& b) { b.Set上載荷重(16, 1.0); },
       "上載荷重（常時） 1.000 kN/m2 が小さすぎます！（上載荷重（地震時） = 5.00 kN/m2 以上）", {"上載荷重", 16}},
      {"the seismic surcharge ten times over", 0, [](DesignCase& b) { b.Set上載荷重(32, 50.0); },
       "上載荷重（地震時） 50.000 kN/m2 が大きすぎます！（上載荷重（常時） = 10.00 kN/m2 以下）", {"上載荷重", 32}},
      {"the seismic surcharge the whole normal one", 0, [](DesignCase& b) { b.Set上載荷重(32, 10.0); }, "", {}},
      {"the fill with its sign dropped", 0, [](DesignCase& b) { b.Set形状標高(形状標高項目::盛土高, -1.5); },
       "盛土高 -1.500 m が土圧荷重の上端の標高と合いません！（土圧荷重（常時）の標高（①） 1.500 m±0.05m = 1.450～1.550 m）",
       {"形状標高", 1}},
      {"the fill a tenth", 0, [](DesignCase& b) { b.Set形状標高(形状標高項目::盛土高, 0.15); },
       "盛土高 0.150 m が土圧荷重の上端の標高と合いません！（土圧荷重（常時）の標高（①） 1.500 m±0.05m = 1.450～1.550 m）",
       {"形状標高", 1}},
      {"the earth pressure's top typed wrongly", 0, [](DesignCase& b) { b.Set荷重土圧(0, 1, 1.0); },
       "土圧荷重（常時）の標高（①） 1.000 m が盛土高と合いません！（盛土高 1.500 m±0.05m = 1.450～1.550 m）",
       {"荷重土圧", 0, 1}},
      {"the fill 5 cm below the top", 0, [](DesignCase& b) { b.Set形状標高(形状標高項目::盛土高, 1.45); }, "", {}},
      {"a real reaction", 0, realReaction, "", {}},
      {"the toe a tenth", 0, [&](DesignCase& b) { realReaction(b), b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 10.0); },
       "地盤反力（常時）の反力（①） 10.000 kN/m2 が小さすぎます！（合力≧鉛直荷重 *", {"荷重地盤反力", 0, 16}},
      {"the toe typed 0", 0, [&](DesignCase& b) { realReaction(b), b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 0.0); },
       "地盤反力（常時）の反力（①） 0.000 kN/m2 が小さすぎます！（合力≧鉛直荷重 *", {"荷重地盤反力", 0, 16}},
      {"the seismic toe typed 0", 0, [&](DesignCase& b) { realReaction(b), b.Set荷重地盤反力(地盤反力項目::前端強度, 32, 0.0); },
       "地盤反力（地震時）の反力（①） 0.000 kN/m2 が小さすぎます！（合力≧鉛直荷重 *", {"荷重地盤反力", 0, 32}},
      {"both points in tf/m2", 0,
       [&](DesignCase& b) { realReaction(b), b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 10.2), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 2.86); },
       "地盤反力（常時）の反力（①） 10.200 kN/m2 が小さすぎます！（合力≧鉛直荷重 *", {"荷重地盤反力", 0, 16}},
      {"both seismic points in tf/m2", 0,
       [&](DesignCase& b) { realReaction(b), b.Set荷重地盤反力(地盤反力項目::前端強度, 32, 10.2), b.Set荷重地盤反力(地盤反力項目::後端強度, 32, 2.86); },
       "地盤反力（地震時）の反力（①） 10.200 kN/m2 が小さすぎます！（合力≧鉛直荷重 *", {"荷重地盤反力", 0, 32}},
      {"the toe typed 0 under a uniform reaction", 0,
       [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 0.0), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 64.0); },
       "地盤反力（常時）の反力（①） 0.000 kN/m2 が小さすぎます！（合力≧鉛直荷重 *", {"荷重地盤反力", 0, 16}},
      {"a real reaction with a light heel", 0, lightHeel, "", {}},
      {"the heel ten times over", 0, [&](DesignCase& b) { lightHeel(b), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 180.0); },
       "地盤反力（常時）の反力（②） 180.000 kN/m2 が大きすぎます！（合力≦鉛直荷重 *", {"荷重地盤反力", 1, 16}},
      {"the seismic heel ten times over", 0, [&](DesignCase& b) { lightHeel(b), b.Set荷重地盤反力(地盤反力項目::後端強度, 32, 180.0); },
       "地盤反力（地震時）の反力（②） 180.000 kN/m2 が大きすぎます！（合力≦鉛直荷重 *", {"荷重地盤反力", 1, 32}},
      {"both points a tenth", 0,
       [&](DesignCase& b) { lightHeel(b), b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 11.0), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 1.8); },
       "地盤反力（常時）の反力（①） 11.000 kN/m2 が小さすぎます！（合力≧鉛直荷重 *", {"荷重地盤反力", 0, 16}},
      {"a reaction 0.57 times the load", 0,
       [&](DesignCase& b) { realReaction(b), b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 40.0), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 33.0); }, "", {}},
      {"a reaction 0.52 times the load", 0,
       [&](DesignCase& b) { realReaction(b), b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 36.0), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 30.0); },
       "地盤反力（常時）の反力（①） 36.000 kN/m2 が小さすぎます！（合力≧鉛直荷重 *", {"荷重地盤反力", 0, 16}},
  };
  for (std::int16_t method : {0, 1})
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
      // The stresses in the messages are those of the submerged weight the
      // allowable stress method reads; under the limit-state method the
      // exact texts are those of its own weights.
      const bool exact = r.refusal.empty() || r.refusal.back() != '*';
      if (method != r.method && exact &&
          (r.refusal.find("σv 38.80") != std::string::npos || r.refusal.find("σv 33.80") != std::string::npos))
        continue;
      Fresh([&] { Standard({0, 0, 1, method}); });
      r.edit(Block());
      const bool written = Calculate();
      if (r.refusal.empty()) {
        EXPECT_TRUE(written) << (Texts().empty() ? "" : Texts().front());
        continue;
      }
      EXPECT_FALSE(written);
      EXPECT_TRUE(PdtFiles().empty());
      ASSERT_EQ(Texts().size(), 1u);
      if (exact) EXPECT_EQ(Texts()[0], r.refusal);
      else EXPECT_EQ(Texts()[0].rfind(r.refusal.substr(0, r.refusal.size() - 1), 0), 0u) << Texts()[0];
      EXPECT_EQ(RefusalOf(Block()).input.member, r.input.member) << Texts()[0];
      EXPECT_EQ(RefusalOf(Block()).input.index1, r.input.index1) << Texts()[0];
      EXPECT_EQ(RefusalOf(Block()).input.index2, r.input.index2) << Texts()[0];
    }
}

// The ground reaction's refusal says both numbers, the resultant and the
// vertical load: the toe typed 0 under the far point's 28 kN/m2 leaves
// 0 + 28 over the base's 5.0 m, (0 + 28) / 2 x 5.0 = 70 kN/m.
TEST_F(CaseSlip, TheReactionsRefusalSaysTheResultant) {
  Fresh([&] { Standard({0, 0, 1, 0}); });
  Block().Set荷重地盤反力(地盤反力項目::前端強度, 16, 0.0);
  Block().Set荷重地盤反力(地盤反力項目::後端強度, 16, 28.0);
  EXPECT_FALSE(Calculate());
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_NE(Texts()[0].find("鉛直荷重 "), std::string::npos) << Texts()[0];
  EXPECT_NE(Texts()[0].find("：合力 70.0 kN/m）"), std::string::npos) << Texts()[0];
}

// The dimensions bounded by the block's own (the standard case: H 5 m,
// L 4 m, wall 0.4 m, footing 0.5 m; the inclined wall leaning 0.5 m over
// the 4 m above its vertical part), the slings, and the one input that
// breaks relations the others agree on, each named with its value and the
// limit worked out: the wall or footing at least half the height thick
// (2.5 m); a lean of more than half the inclined part's height (2.0 m);
// the installation level typed in a datum 1.1 m off (-2.4 for -3.5: the
// crown, the fill and the earth pressure's top agree at +1.5, 5 m above
// -3.5) or ten times over; the depth a tenth of itself (0.4 m, no deeper
// than the wall is thick) or too short for the wall and its haunch (0.55 m
// < 0.4 + 0.2).
TEST_F(CaseSlip, EachDimensionIsHeldToTheBlockAndTheSlipNamed) {
  using Edit = std::function<void(DesignCase&)>;
  const struct {
    const char* what;
    CaseShape shape;
    Edit edit;
    std::string refusal;  // empty: calculated
    CheckInput input;
  } rows[] = {
      {"the wall at half the height", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 2.5); },
       "前壁厚Tz 2.500 m が全高さHに対して大きすぎます！（全高さH×0.5 = 2.500 m 未満）", {"寸法", 5}},
      {"the wall ten times over in a deep block", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::奥行長, 6.0), b.Set寸法(寸法項目::前壁厚, 4.0); },
       "前壁厚Tz 4.000 m が全高さHに対して大きすぎます！（全高さH×0.5 = 2.500 m 未満）", {"寸法", 5}},
      {"a block 6 m deep", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::奥行長, 6.0); }, "", {}},
      {"the wall just thinner than half the height", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 2.45); }, "", {}},
      {"the footing just thinner than half the height", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::フーチング厚, 2.45); }, "", {}},
      {"a lean of 1:0.5", {2, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::前壁水平距離, 2.0); }, "", {}},
      {"the footing at half the height", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::フーチング厚, 2.5); },
       "フーチング厚Ha 2.500 m が全高さHに対して大きすぎます！（全高さH×0.5 = 2.500 m 未満）", {"寸法", 8}},
      {"the footing ten times over", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::フーチング厚, 5.0); },
       "フーチング厚Ha 5.000 m が全高さHに対して大きすぎます！（全高さH = 5.000 m 未満）", {"寸法", 8}},
      {"a lean past 1:0.5", {2, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::前壁水平距離, 2.1); },
       "前壁水平距離Lz 2.100 m が前壁の傾斜部の高さに対して大きすぎます！（(全高さH－前壁鉛直部高Ha)×0.5 = 2.000 m 以下）",
       {"寸法", 10}},
      {"a lean of 1:0.25", {2, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::前壁水平距離, 1.0); }, "", {}},
      {"the installation level in another datum", {0, 0, 1, 0}, [](DesignCase& b) { b.Set形状標高(形状標高項目::ブロック据付高, -2.4); },
       "ﾌﾞﾛｯｸ据付高 -2.400 m が天端高・全高さHと合いません！（天端高－全高さH = -3.500 m 以下）", {"形状標高", 3}},
      {"the installation level ten times over", {0, 0, 1, 0}, [](DesignCase& b) { b.Set形状標高(形状標高項目::ブロック据付高, -35.0); },
       "ﾌﾞﾛｯｸ据付高 -35.000 m が天端高・全高さHと合いません！（天端高－全高さH－3m = -6.500 m 以上）",
       {"形状標高", 3}},
      // A crown the fill does not bear out is the crown's.
      {"the crown alone below the block", {0, 0, 1, 0},
       [](DesignCase& b) { b.Set形状標高(形状標高項目::天端高, 0.9); },
       "天端高 0.900 m がブロックの天端より低くなっています！（ﾌﾞﾛｯｸ据付高＋全高さH = 1.500 m 以上）", {"形状標高", 0}},
      {"the depth a tenth", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::奥行長, 0.4); },
       "奥行長L 0.400 m が前壁厚Tzに対して小さすぎます！（前壁厚Tz = 0.400 m を超える値）", {"寸法", 4}},
      {"the depth too short for the haunch", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::奥行長, 0.55); },
       "奥行長L 0.550 m が前壁厚Tz・ハンチ厚Shに対して小さすぎます！（前壁厚Tz＋ハンチ厚Sh = 0.600 m を超える値）",
       {"寸法", 4}},
  };
  for (std::int16_t method : {0, 1})
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
      CaseShape shape = r.shape;
      shape.method = method;
      Fresh([&] { Standard(shape); });
      r.edit(Block());
      ExpectCalculatedOrRefused(r.refusal);
      if (r.refusal.empty()) continue;
      EXPECT_EQ(RefusalOf(Block()).input.member, r.input.member);
      EXPECT_EQ(RefusalOf(Block()).input.index1, r.input.index1);
    }
}

// The slings from the hook to the bars hang at most 60 degrees from the
// vertical. The standard case's front-wall bars 2.0 m apart hang a metre
// to either side of the section and some way from the centre of gravity:
// a hook 0.15 m above the wall (ｈ１ a tenth) leaves them more than
// atan(1.0 / 0.15) = 81.5 degrees from the vertical, and ｈ１ must be at
// least 1.0 / tan 60 = 0.58 m; the 1.5 m typed calculates.
TEST_F(CaseSlip, TheSlingsHangWithinSixtyDegreesOfTheVertical) {
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method);
    Fresh([&] { Standard({0, 0, 1, method}); });
    EXPECT_TRUE(Calculate());
    Fresh([&] { Standard({0, 0, 1, method}); });
    Block().Set吊筋(吊筋項目::吊点立上り高, 0.15);
    EXPECT_FALSE(Calculate());
    ASSERT_EQ(Texts().size(), 1u);
    const std::string m = Texts()[0];
    const std::string start = "吊鉄筋の寸法ｈ１ 0.150 m が小さすぎます！（吊りワイヤーの鉛直からの角度 ";
    ASSERT_EQ(m.rfind(start, 0), 0u) << m;
    const double angle = std::stod(m.substr(start.size()));
    EXPECT_GE(angle, 81.5) << m;
    EXPECT_LT(angle, 90.0) << m;
    const std::string least = "60°以下となるｈ１ = ";
    const auto at = m.find(least);
    ASSERT_NE(at, std::string::npos) << m;
    const double h1 = std::stod(m.substr(at + least.size()));
    EXPECT_GE(h1, 0.577) << m;
    EXPECT_LT(h1, 1.5) << m;
    EXPECT_EQ(RefusalOf(Block()).input.member, "吊筋");
    EXPECT_EQ(RefusalOf(Block()).input.index1, 2);
    // The least height found calculates; a centimetre less does not.
    Fresh([&] { Standard({0, 0, 1, method}); });
    Block().Set吊筋(吊筋項目::吊点立上り高, h1);
    EXPECT_TRUE(Calculate()) << (Texts().empty() ? "" : Texts().front());
    Fresh([&] { Standard({0, 0, 1, method}); });
    Block().Set吊筋(吊筋項目::吊点立上り高, h1 - 0.01);
    EXPECT_FALSE(Calculate());
  }
}

// Three bars on the inclined front wall: the slings to the two front-wall
// bars fall from the hook down to the bars at h2, below the counterfort's
// top the hook rises h1 above, as the chapter prints θ1 and θ3 and the
// figure draws them. The check judges the angles the chapter prints: over
// a sweep of h1 the block calculates exactly where none of θ1, θ2, θ3
// passes 60 degrees, including hooks so low that θ3 over h1 alone would
// pass it (what the check once refused).
TEST_F(CaseSlip, TheInclinedWallsSlingsAreJudgedOverTheHeightsTheChapterPrints) {
  for (std::int16_t method : {0, 1}) {
    int lowHooksCalculated = 0, refused = 0;
    for (int cm = 5; cm <= 200; cm += 5) {
      const double h1 = cm / 100.0;
      SCOPED_TRACE(testing::Message() << "method " << method << " h1 " << h1);
      Fresh([&] { Standard({2, 0, 1, method}); });
      Block().Set吊筋(吊筋項目::吊点立上り高, h1);
      const HangingBarDesign::Values d = HangingBarDesign::Run(Block(), std::nullopt, nullptr);
      ASSERT_GT(d.h3, h1 + 0.5);  // the bars well below the counterfort's top
      EXPECT_DOUBLE_EQ(d.h3, d.h);
      const double steepest = std::max({d.th1, d.th2, d.th3});
      const bool calculated = Calculate();
      EXPECT_EQ(calculated, steepest <= 60.0) << steepest << " " << (Texts().empty() ? "" : Texts().front());
      if (!calculated) ++refused;
      const double overH1 = std::atan(std::hypot(d.a1, d.c3) / h1) * 180 / 3.14159265358979;
      if (calculated && overH1 > 60.0) ++lowHooksCalculated;
    }
    EXPECT_GT(lowHooksCalculated, 0);
    EXPECT_GT(refused, 0);
  }
}

// A value the case does not read, or no field shows, is not looked at: the
// case is calculated. Beside each, the case that reads the same value
// refuses it.
TEST_F(CaseSlip, WhatTheCaseDoesNotReadStopsNothing) {
  using Edit = std::function<void(DesignCase&)>;
  const struct {
    const char* what;
    CaseShape shape;
    Edit edit;
    const char* refusal;  // nullptr: calculated
  } rows[] = {
      {"uplift, seismic pattern", {0, 0, 1, 0},
       [](DesignCase& b) { b.Set揚圧力考慮(true), b.Set荷重揚圧力(揚圧力項目::揚圧力強度, 200000), b.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1E6); }, nullptr},
      {"uplift not taken", {0, 0, 2, 0}, [](DesignCase& b) { b.Set荷重揚圧力(揚圧力項目::揚圧力強度, 200000); }, nullptr},
      {"uplift taken", {0, 0, 2, 0}, [](DesignCase& b) { b.Set揚圧力考慮(true), b.Set荷重揚圧力(揚圧力項目::揚圧力強度, 200000); },
       "負の揚圧力強度 200000.000 kN/m2 は範囲外です（0～1000）。"},
      {"allowable-stress uplift, limit-state method", {0, 0, 2, 1},
       [](DesignCase& b) { b.Set揚圧力考慮(true), b.Set荷重揚圧力(揚圧力項目::揚圧力強度, 200000), b.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1E6); }, nullptr},
      {"limit-state uplift, allowable stress method", {0, 0, 1, 0},
       [](DesignCase& b) { b.Set限界状態揚圧力考慮(true), b.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 200000); }, nullptr},
      {"limit-state uplift taken", {0, 0, 1, 1},
       [](DesignCase& b) { b.Set限界状態揚圧力考慮(true), b.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 200000); },
       "負の揚圧力(限界)強度 200000.000 kN/m2 は範囲外です（0～1000）。"},
      {"the fourth tide, which no field shows", {0, 0, 1, 0}, [](DesignCase& b) { b.Set潮位(潮位項目::第4潮位, 1E300); }, nullptr},
      {"the pull-back surcharge, seismic pattern", {0, 0, 1, 0}, [](DesignCase& b) { b.Set上載荷重(64, 1E300); },
       nullptr},
      {"the seismic surcharge, pull-back pattern", {0, 0, 2, 0}, [](DesignCase& b) { b.Set上載荷重(32, 1E300); },
       nullptr},
      {"the pull-back reaction, seismic pattern", {0, 0, 1, 0},
       [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::前端強度, 64, 1E300); }, nullptr},
      {"the seismic reaction", {0, 0, 1, 0}, [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::前端強度, 32, 1E300); },
       "地盤反力（地震時）の反力（①） 1e+300 kN/m2 は範囲外です（0～1000）。"},
      {"the width of a trapezoidal reaction", {0, 0, 1, 0}, [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::接地長, 16, 1E300); },
       nullptr},
      {"second residual water, normal case only", {0, 0, 0, 0},
       [](DesignCase& b) { b.Set荷重残留水圧(0, 2, 1E6), b.Set荷重残留水圧(1, 256, 1E300); }, nullptr},
      {"second residual water not added to the pull-back", {0, 0, 2, 0},
       [](DesignCase& b) { b.Set荷重残留水圧(0, 2, 1E6); }, nullptr},
      {"second residual water added to the pull-back", {0, 0, 2, 0},
       [](DesignCase& b) { b.Set残留水圧考慮(true), b.Set荷重残留水圧(0, 2, 1E6); },
       "残留水圧（引き波時）の標高（①） 1000000.000 m とﾌﾞﾛｯｸ据付高 -3.500 m の差が100mを超えています！"},
      {"a factor cell no box shows", {0, 0, 1, 1}, [](DesignCase& b) { b.SetGfW(限界状態項目::使用, 荷重ケース項目::地震時引き波時, 1E300), b.SetGmC(限界状態項目::疲労, 荷重ケース項目::地震時引き波時, 0); },
       nullptr},
      {"a footing bar without a footing", {3, 0, 1, 0}, [](DesignCase& b) { b.Setフーチング鉄筋種別(0, 13); }, nullptr},
      {"a limit-state footing bar without a footing", {3, 0, 1, 1},
       [](DesignCase&) { Session::CurrentCase().FootingBarKind1 = 13, Session::CurrentCase().FootingBarPitch = 1E300; }, nullptr},
      {"the traction level without a traction", {0, 0, 1, 0}, [](DesignCase& b) { b.Setけん引位置(1E6); }, nullptr},
      {"the inclined wall's run under a vertical wall", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::前壁水平距離, 1E300); },
       nullptr},
      {"the counterfort top length of an inclined wall, allowable stress method", {2, 0, 1, 0},
       [](DesignCase& b) { b.Set寸法(寸法項目::扶壁頂長さ, 1E300), b.Set寸法(寸法項目::扶壁背面高さ, -5); }, nullptr},
      // The limit-state counterfort chapter prints the lengths of the
      // sloping back edge from it on every shape.
      {"the counterfort top length of an inclined wall, limit-state method", {2, 0, 1, 1},
       [](DesignCase& b) { b.Set寸法(寸法項目::扶壁頂長さ, 5.0); }, "扶壁頂長さLf 5.000 m が奥行長L－前壁厚Tzに対して大きすぎます！（奥行長L－前壁厚Tz = 3.600 m 以下）"},
      {"the spacing of one counterfort", {0, 0, 1, 0}, [](DesignCase& b) { b.Set寸法(寸法項目::扶壁間長, -5), b.Set寸法(寸法項目::張出長, 1E6); },
       nullptr},
      {"hanging bars left out", {0, 0, 1, 0},
       [](DesignCase& b) {
         b.Set吊筋(吊筋項目::吊点立上り高, 0);
         for (int i : {0, 1, 3}) b.Set吊筋(static_cast<吊筋項目>(i), -1E300);
         b.Set吊筋k(1E300);
       },
       nullptr},
      {"backfill layers B and C not taken", {0, 0, 1, 0},
       [](DesignCase& b) {
         for (int i = 6; i <= 11; ++i) b.Set単重(static_cast<単重項目>(i), 1E300);
       },
       nullptr},
      {"the bar spacing Cφ, allowable stress method", {0, 0, 1, 0}, [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁中心間隔, 1E300); },
       nullptr},
      {"the footing's surface chloride without a footing", {3, 0, 1, 1},
       [](DesignCase& b) { b.Set示方Sw(1), b.SetC0(C0項目::フーチング, 1E300); }, nullptr},
      {"the footing's surface chloride", {0, 0, 1, 1}, [](DesignCase& b) { b.Set示方Sw(1), b.SetC0(C0項目::フーチング, 1E300); },
       "塩化物イオン濃度C0（フーチング） 1e+300 kg/m3 は範囲外です（0～30）。"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Fresh([&] { MakeValidCase(r.shape); });
    r.edit(Block());
    const bool written = Calculate();
    if (r.refusal == nullptr) {
      EXPECT_TRUE(written);
      EXPECT_TRUE(TestReportState().IsWrittenFor(Block()));
    } else {
      EXPECT_FALSE(written);
      EXPECT_EQ(Texts(), std::vector<std::string>{r.refusal});
      EXPECT_TRUE(PdtFiles().empty());
    }
  }
}

}  // namespace
