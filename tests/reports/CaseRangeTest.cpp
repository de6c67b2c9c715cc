// The physical range of each input: a value at either end of its range is
// calculated, one just beyond it is refused before anything is written,
// naming that input (the message starts with its name, and the refusal
// records the case member and cell). The silent check refuses the same
// case with the same first refusal. Under both methods where the input is
// the method's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/InputCheck.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "program/ProgramState.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"
#include "support/CaseCheck.h"

namespace {

using Set = std::function<void(DesignCase&, double)>;
using Prepare = std::function<void(DesignCase&)>;

struct Range {
  const char* name;  // as the message names it
  std::vector<std::int16_t> methods;
  Prepare prepare;  // makes the case read the input, or keeps a relation clear
  Set set;
  double low, high;
  double step;  // just beyond a bound
  CheckInput input;
  // The least value calculates; false where a relation with another input
  // refuses it (a saturated backfill of 5 kN/m3 leaves no submerged weight
  // a sea water's weight below it).
  bool lowCalculates = true;
};

const Prepare kAsIs = [](DesignCase&) {};
// A place's pitch or count is read where the place has a bar kind (5: D19).
// The hanging bars designed (h1 above 0) and the dynamic water pressure
// taken in the seismic case.
const Prepare kHanging = [](DesignCase& b) { b.Set吊筋(吊筋項目::吊点立上り高, 2.0); };
// The dynamic water's level at H.W.L, its water as deep as the block
// stands below it and a coefficient of 0.1.
const Prepare kDynamic = [](DesignCase& b) {
  b.SetDsSw(1);
  b.SetDsLv(b.潮位(潮位項目::HWL));
  b.SetDsHH(b.潮位(潮位項目::HWL) - b.形状標高(形状標高項目::ブロック据付高));
  b.SetDsKh(0.1);
};
// A traction acts at the crown.
const Prepare kTraction = [](DesignCase& b) { b.Setけん引位置(b.形状標高(形状標高項目::天端高)); };
// A ground reaction whose resultant over the base of depth metres is the
// load worked out by hand (kN/m, normal and seismic): the toe 1.2 and the
// heel 0.8 times the mean, as a block's stability calculation gives it.
void SetReaction(DesignCase& b, double depth, double normal, double seismic) {
  b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 1.2 * normal / depth), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 0.8 * normal / depth);
  b.Set荷重地盤反力(地盤反力項目::前端強度, 32, 1.2 * seismic / depth), b.Set荷重地盤反力(地盤反力項目::後端強度, 32, 0.8 * seismic / depth);
}
// The backfill's weights as one fill: the wet weight, the submerged one
// 8 kN/m3 below it and the saturated one 2 kN/m3 above, each kept within
// its own range; and the reaction of the block under that fill: its
// concrete, some 90 kN/m, and over the heel's 3.6 m the surcharge (10
// normal, 5 seismic) and the fill, 1.1 m wet above R.W.L and 3.4 m
// submerged below it, over the base's 5.0 m.
void SetBackfill(DesignCase& b, double wet, double submerged, double saturated) {
  b.Set単重(単重項目::A層湿潤, wet), b.Set単重(単重項目::A層水中, submerged), b.Set単重(単重項目::A層飽和, saturated);
  const double fill = 1.1 * wet + 3.4 * submerged;
  SetReaction(b, 5.0, 90 + 3.6 * (10 + fill), 90 + 3.6 * (5 + fill));
}
double Within(double v, double low, double high) { return std::clamp(v, low, high); }
const Prepare kChloride = [](DesignCase& b) { b.Set示方Sw(1); };
// The earth pressure of a fill from the lightest to the heaviest the
// ranges take: at the slab's top 0.3 of the standard case's (9 and 12
// kN/m2), which the vertical stress there holds at either end (some 10.5
// to 111 kN/m2: a coefficient from 0.08 to 1.1); at -0.5 the standard
// case's 12 and 18 kN/m2, which the stress there (some 16 to 61 kN/m2
// normal, 11 to 56 seismic) holds too (at least 0.08 x 61 = 4.9, at most
// 1.2 x 16 + 1 = 20.1 and 2 x 11 + 1 = 23).
const Prepare kFillEarth = [](DesignCase& b) {
  b.Set荷重土圧(3, 16, 0.3 * b.荷重土圧(3, 16));
  b.Set荷重土圧(3, 32, 0.3 * b.荷重土圧(3, 32));
};

const std::vector<std::int16_t> kBoth = {0, 1};
const std::vector<std::int16_t> kAllowable = {0};
const std::vector<std::int16_t> kLimitState = {1};

const Range kRanges[] = {
    {"鉄筋コンクリートの単位体積重量", kBoth, kAsIs, [](DesignCase& b, double v) { b.Set単重(単重項目::鉄筋コンクリート, v); }, 15, 35, 0.01,
     {"単重", 1}},
    {"無筋コンクリートの単位体積重量", kBoth, kAsIs, [](DesignCase& b, double v) { b.Set単重(単重項目::無筋コンクリート, v); }, 15, 35, 0.01,
     {"単重", 0}},
    {"海水の単位体積重量", kBoth, kAsIs, [](DesignCase& b, double v) { b.Set単重(単重項目::海水, v); }, 9, 12, 0.01, {"単重", 2}},
    // The other two weights follow, so that the wet and submerged weights
    // (the allowable stress method) or the wet and saturated ones (the
    // limit-state case, which reads the saturated weight) stay related.
    {"裏込土Ａ層（湿潤）の単位体積重量", kBoth, kFillEarth,
     [](DesignCase& b, double v) { SetBackfill(b, v, Within(v - 8, 0.5, 20), Within(v + 2, 5, 30)); }, 5, 30, 0.01,
     {"単重", 3}},
    {"裏込土Ａ層（飽和）の単位体積重量", kBoth, kFillEarth,
     [](DesignCase& b, double v) {
       const double wet = Within(v - 2, 5, 30);
       SetBackfill(b, wet, Within(wet - 8, 0.5, 20), v);
     },
     5, 30, 0.01, {"単重", 5}},
    {"裏込土Ａ層（水中）の単位体積重量", kBoth, kFillEarth,
     [](DesignCase& b, double v) {
       const double wet = Within(v + 8, 5, 30);
       SetBackfill(b, wet, v, Within(wet + 2, 5, 30));
     },
     0.5, 20, 0.01, {"単重", 4}},
    {"設計基準強度σck", kAllowable, [](DesignCase& b) { b.Set許容応力度(許容応力度項目::許容圧縮応力度, 5); },
     [](DesignCase& b, double v) { b.Set許容応力度(許容応力度項目::設計基準強度, v); }, 10, 150, 0.1, {"許容応力度", 0}},
    {"許容圧縮応力度σca", kAllowable, [](DesignCase& b) { b.Set許容応力度(許容応力度項目::設計基準強度, 150); },
     [](DesignCase& b, double v) { b.Set許容応力度(許容応力度項目::許容圧縮応力度, v); }, 1, 100, 0.1, {"許容応力度", 1}},
    // τa at most a tenth of σck.
    {"コンクリートの許容せん断応力度τa", kAllowable, [](DesignCase& b) { b.Set許容応力度(許容応力度項目::設計基準強度, 40); }, [](DesignCase& b, double v) { b.Set許容応力度(許容応力度項目::許容せん断応力度, v); },
     0.1, 4, 0.01, {"許容応力度", 2}},
    {"許容付着応力度τoa", kAllowable, kAsIs, [](DesignCase& b, double v) { b.Set許容応力度(許容応力度項目::許容付着応力度, v); }, 0.2, 8, 0.01,
     {"許容応力度", 3}},
    {"主鉄筋の許容引張応力度σsa", kAllowable, kAsIs, [](DesignCase& b, double v) { b.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, v); }, 50, 600,
     0.1, {"許容応力度", 4}},
    {"吊鉄筋の許容引張応力度σsa", kAllowable, kAsIs, [](DesignCase& b, double v) { b.Set許容応力度(許容応力度項目::吊筋許容引張応力度, v); }, 50, 600,
     0.1, {"許容応力度", 5}},
    {"吊鉄筋の許容せん断応力度τa", kAllowable, kAsIs, [](DesignCase& b, double v) { b.Set許容応力度(許容応力度項目::吊筋許容せん断応力度, v); }, 10,
     300, 0.1, {"許容応力度", 6}},
    {"設計基準強度f'ck", kLimitState, kAsIs, [](DesignCase& b, double v) { b.SetFck(v); }, 10, 150, 0.1, {"Fck"}},
    {"ヤング係数Ec", kLimitState, kAsIs, [](DesignCase& b, double v) { b.SetEc(v); }, 10, 60, 0.1, {"Ec"}},
    {"ヤング係数Es", kLimitState, kAsIs, [](DesignCase& b, double v) { b.SetEs(v); }, 180, 220, 0.1, {"Es"}},
    {"主鉄筋の引張降伏強度fyk", kLimitState, kAsIs, [](DesignCase& b, double v) { b.SetFyk1(v); }, 150, 1000, 0.1,
     {"Fyk1"}},
    {"吊鉄筋の引張降伏強度fyk", kLimitState, kAsIs, [](DesignCase& b, double v) { b.SetFyk2(v); }, 150, 1000, 0.1,
     {"Fyk2"}},
    {"荷重係数γf（土圧）（終局常時）", kLimitState, kAsIs, [](DesignCase& b, double v) { b.SetGfD(限界状態項目::終局, 荷重ケース項目::常時, v); }, 0.3, 2,
     0.01, {"GfD", 0, 0}},
    {"構造物係数γi（使用限界）", kLimitState, kAsIs, [](DesignCase& b, double v) { b.SetGiA(限界状態項目::使用, 荷重ケース項目::常時, v); }, 0.3, 2, 0.01,
     {"GiA", 1, 0}},
    {"許容ひび割れ幅Wlimの係数（上(内)筋）", kLimitState, kAsIs, [](DesignCase& b, double v) { b.SetWlim(Wlim項目::上内筋, v); },
     0.001, 0.01, 0.0001, {"Wlim", 1}},
    {"許容ひび割れ幅Wlimの係数（下(外)筋）", kLimitState, kAsIs, [](DesignCase& b, double v) { b.SetWlim(Wlim項目::下外筋, v); },
     0.001, 0.01, 0.0001, {"Wlim", 0}},
    {"吊鉄筋の不均等係数k", kBoth, kHanging, [](DesignCase& b, double v) { b.Set吊筋k(v); }, 1, 5, 0.01, {"吊筋k"}},
    {"吊鉄筋のｺﾝｸﾘｰﾄ強度(週間強度)", kBoth, kHanging,
     [](DesignCase& b, double v) { b.Set吊筋t(static_cast<std::int16_t>(v)); }, 1, 13, 1, {"吊筋t"}},
    {"吊鉄筋の鉄筋径計算γb", kLimitState, kHanging, [](DesignCase& b, double v) { b.Set吊筋Gb(v); }, 0.3, 5, 0.01,
     {"吊筋Gb"}},
    // Neither the coefficient nor the depth may be 0 with the dynamic water
    // on.
    {"動水圧の設計震度", kBoth, kDynamic, [](DesignCase& b, double v) { b.SetDsKh(v); }, 0, 0.5, 0.01, {"DsKh"}, false},
    {"動水圧の水深Ｈ", kBoth, kDynamic, [](DesignCase& b, double v) { b.SetDsHH(v); }, 0, 25, 0.01, {"DsHH"}, false},
    // The seismic surcharge at most the normal one: none in the seismic
    // case where the normal one is none, the normal one 80 where the
    // seismic one is.
    {"上載荷重（常時）", kBoth, [](DesignCase& b) { b.Set上載荷重(32, 0.0); },
     [](DesignCase& b, double v) { b.Set上載荷重(16, v); }, 0, 80, 0.01, {"上載荷重", 16}},
    {"上載荷重（地震時）", kBoth, [](DesignCase& b) { b.Set上載荷重(16, 80.0); },
     [](DesignCase& b, double v) { b.Set上載荷重(32, v); }, 0, 80, 0.01, {"上載荷重", 32}},
    // The earth pressure at the top of the profile, under the surcharge
    // alone (10 kN/m2 normal, 5 seismic): from 0 (the surcharge taken from
    // below the crown) to 1.2 x 10 + 1 = 13 and 2 x 5 + 1 = 11 kN/m2; the
    // range's 1000 lies beyond the vertical stress of every block.
    {"土圧荷重（常時）", kBoth, kAsIs, [](DesignCase& b, double v) { b.Set荷重土圧(0, 16, v); }, 0, 13, 0.01,
     {"荷重土圧", 0, 16}},
    {"土圧荷重（地震時）", kBoth, kAsIs, [](DesignCase& b, double v) { b.Set荷重土圧(0, 32, v); }, 0, 11, 0.01,
     {"荷重土圧", 0, 32}},
    // At most the head from R.W.L down to L.W.L (1.0 m of sea water) and a
    // tenth: 1.1 x 10.1 + 0.5 = 11.61 kN/m2.
    {"残留水圧", kBoth, kAsIs, [](DesignCase& b, double v) { b.Set荷重残留水圧(1, 128, v); }, 0, 11.6, 0.1,
     {"荷重残留水圧", 1, 128}},
    // Under the surcharge of a heavy-cargo apron (80 kN/m2 over the heel),
    // a triangle 1.0 m wide at the toe, as under a block that bears on its
    // toe alone: the apron and the fill over the heel's 3.6 m, 80 + 18 x
    // 1.1 + 10 x 3.4 = 133.8 kN/m2, some 480 kN/m, and the block's concrete
    // some 90, some 570 kN/m, which the toe's 1000 (1000 x 1.0 / 2 = 500
    // kN/m, 0.88 times) stays within from 0.55 to 2 times. A toe of 0
    // leaves no resultant.
    {"地盤反力（常時）", kBoth,
     [](DesignCase& b) { b.Set上載荷重(16, 80.0), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 1E-10), b.Set荷重地盤反力(地盤反力項目::接地長, 16, 1.0); },
     [](DesignCase& b, double v) { b.Set荷重地盤反力(地盤反力項目::前端強度, 16, v); }, 0, 1000, 0.01,
     {"荷重地盤反力", 0, 16}, false},
    {"けん引力", kBoth, kTraction, [](DesignCase& b, double v) { b.Setけん引力(v); }, 0, 2000, 0.01, {"けん引力"}},
    {"前壁外かぶり", kBoth, kAsIs, [](DesignCase& b, double v) { b.Setかぶり(かぶり項目::前壁外, v); }, 2, 30, 0.1, {"かぶり", 0}},
    {"底版下かぶり", kBoth, kAsIs, [](DesignCase& b, double v) { b.Setかぶり(かぶり項目::底版下, v); }, 2, 30, 0.1, {"かぶり", 3}},
    // 60 cm on both faces of a counterfort 1.22 m thick.
    {"扶壁(純かぶり)", kBoth, [](DesignCase& b) { b.Set寸法(寸法項目::扶壁厚, 1.22); },
     [](DesignCase& b, double v) { b.Setかぶり(かぶり項目::扶壁純かぶり, v); }, 2, 60, 0.1, {"かぶり", 8}},
    {"扶壁(有効かぶり)１段目", kBoth, [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁有効かぶり2段目, 60), b.Setかぶり(かぶり項目::扶壁有効かぶり3段目, 60); },
     [](DesignCase& b, double v) { b.Setかぶり(かぶり項目::扶壁有効かぶり1段目, v); }, 1, 60, 0.1, {"かぶり", 6}},
    {"扶壁の中心間隔Cφ", kLimitState, kAsIs, [](DesignCase& b, double v) { b.Setかぶり(かぶり項目::扶壁中心間隔, v); }, 1, 200, 0.1,
     {"かぶり", 10}},
    // At most the block's width with one counterfort (4.0 m in the case),
    // the spacing with two.
    {"扶壁の有効幅", kBoth, kAsIs, [](DesignCase& b, double v) { b.Setかぶり(かぶり項目::扶壁有効幅, v); }, 5, 400, 0.1,
     {"かぶり", 11}},
    {"前壁の設計 断面①の鉄筋ピッチ", kAllowable, [](DesignCase& b) { b.Set前壁鉄筋種別(0, 0, 5); },
     [](DesignCase& b, double v) { b.Set前壁鉄筋ピッチ(0, static_cast<std::int16_t>(v)); }, 50, 300, 1,
     {"前壁鉄筋ピッチ", 0}},
    {"扶壁の設計 断面Ａ １段目の本数", kAllowable, [](DesignCase& b) { b.Set扶壁鉄筋種別(0, 0, 5); },
     [](DesignCase& b, double v) { b.Set扶壁鉄筋本数(0, 0, static_cast<std::int16_t>(v)); }, 1, 10, 1,
     {"扶壁鉄筋本数", 0, 0}},
    {"前壁 断面①の鉄筋ピッチ", kLimitState, [](DesignCase&) { Session::CurrentCase().FrontWallBarKind1[0][0] = 5; },
     [](DesignCase&, double v) { Session::CurrentCase().FrontWallBarPitch[0][0] = v; }, 50, 300, 1, {"FrontWallBarPitch", 0, 0}},
    {"扶壁 断面Ａ １段目の本数", kLimitState, [](DesignCase&) { Session::CurrentCase().CounterfortBarKind[0][0] = 5; },
     [](DesignCase&, double v) { Session::CurrentCase().CounterfortBarCount[0][0] = static_cast<std::int16_t>(v); }, 1, 10, 1,
     {"CounterfortBarCount", 0, 0}},
    {"鋼材腐食発生限界濃度Clim", kLimitState, kChloride, [](DesignCase& b, double v) { b.SetClim(v); }, 0.3, 10,
     0.001, {"Clim"}},
    {"塩化物イオン濃度C0（扶壁）", kLimitState, kChloride, [](DesignCase& b, double v) { b.SetC0(C0項目::扶壁, v); }, 0, 30,
     0.001, {"C0", 5}},
    {"拡散係数の特性値Dk", kLimitState, kChloride, [](DesignCase& b, double v) { b.SetDk(v); }, 0.001, 20, 0.0001,
     {"Dk"}},
    {"設計耐用年数t", kLimitState, kChloride, [](DesignCase& b, double v) { b.SetT_(v); }, 1, 200, 1, {"T_"}},
    {"ばらつきを考慮した安全係数γcl", kLimitState, kChloride, [](DesignCase& b, double v) { b.SetGcl(v); }, 0.3, 5,
     0.01, {"Gcl"}},
    {"ひび割れの影響を表す定数D0", kLimitState, kChloride, [](DesignCase& b, double v) { b.SetD0(v); }, 0, 2000,
     0.001, {"D0"}},
};

class CaseRange : public ReportFixture {
 protected:
  void Fresh(std::int16_t method, const Range& r) {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    std::filesystem::remove_all(Session::PrintFolder);
    MakeValidCase({0, 0, 1, method});
    r.prepare(Block());
    // At the ends of the ranges of k, γb and τa the bars of this block
    // need more than the largest diameter of the table: the engineer
    // adopts the largest, 80 mm, whenever the dialog asks.
    platform->ui.AnswerEveryHangingBar(Platform::HangingBarDiameters{80, 80});
    platform->ui.messages.clear();
  }
  // The report tests' case in the shape, pattern and method given.
  void Fresh(const CaseShape& shape) {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    std::filesystem::remove_all(Session::PrintFolder);
    MakeValidCase(shape);
    platform->ui.AnswerEveryHangingBar(Platform::HangingBarDiameters{80, 80});
    platform->ui.messages.clear();
  }
  // The calculate command; texts_ are the messages of its check.
  bool Calculate() {
    std::optional<std::vector<std::string>> beforeRun;
    const ReportRun::Outcome o = CalculateAsTheWindow(Session::CurrentCase(), TestLastRun(), [&](DesignCase& bi, LastRun& lastRun, HangingBarResult& hangingBars) {
      beforeRun = platform->ui.Texts();
      return AskAndWriteReport(bi, lastRun, hangingBars);
    });
    texts_ = beforeRun ? *beforeRun : platform->ui.Texts();
    EXPECT_FALSE(o.failure.has_value()) << o.failure->Message();
    return o.step == ReportRun::Outcome::Step::Written;
  }
  std::vector<std::string> texts_;
};

void ExpectInput(const CheckInput& got, const CheckInput& want) {
  EXPECT_EQ(got.member, want.member);
  EXPECT_EQ(got.index1, want.index1);
  EXPECT_EQ(got.index2, want.index2);
}

TEST_F(CaseRange, EachEndOfARangeIsCalculatedAndJustBeyondIsRefusedNamingTheInput) {
  for (const Range& r : kRanges) {
    for (std::int16_t method : r.methods) {
      for (double v : {r.low, r.high}) {
        if (v == r.low && !r.lowCalculates) continue;
        SCOPED_TRACE(testing::Message() << r.name << " method " << method << " at " << v);
        Fresh(method, r);
        r.set(Block(), v);
        EXPECT_TRUE(Calculate()) << (texts_.empty() ? "" : texts_.front());
        EXPECT_TRUE(RefusalOf(Block()).message.empty()) << RefusalOf(Block()).message;
      }
      for (double v : {r.low - r.step, r.high + r.step}) {
        SCOPED_TRACE(testing::Message() << r.name << " method " << method << " at " << v);
        Fresh(method, r);
        r.set(Block(), v);
        EXPECT_FALSE(Calculate());
        EXPECT_TRUE(PdtFiles().empty());
        ASSERT_EQ(texts_.size(), 1u);
        EXPECT_EQ(texts_[0].rfind(r.name, 0), 0u) << texts_[0];
        EXPECT_EQ(RefusalOf(Block()).message, texts_[0]);
        ExpectInput(RefusalOf(Block()).input, r.input);
        // The silent check: the same verdict and the same first refusal,
        // without a word.
        platform->ui.messages.clear();
        EXPECT_EQ(DataCheck(Block()), -1);
        EXPECT_FALSE(CheckPasses(Block()));
        EXPECT_TRUE(platform->ui.Texts().empty());
        EXPECT_EQ(RefusalOf(Block()).message, texts_[0]);
      }
    }
  }
}

// A range message shows the value in the box's mask, its unit and the
// range; a factor of 0 or less is named by its table and cell.
TEST_F(CaseRange, TheMessageSaysValueUnitAndRange) {
  const struct {
    std::int16_t method;
    std::function<void(DesignCase&)> edit;
    const char* message;
    CheckInput input;
  } rows[] = {
      {0, [](DesignCase& b) { b.Set単重(単重項目::鉄筋コンクリート, 2.4); }, "鉄筋コンクリートの単位体積重量 2.40 kN/m3 は範囲外です（15～35）。",
       {"単重", 1}},
      {1, [](DesignCase& b) { b.SetGfW(限界状態項目::使用, 荷重ケース項目::常時, 0); }, "荷重係数γf（上載荷重）（使用限界）が0または負です！",
       {"GfW", 1, 0}},
      // A value just past a bound shows the digits that put it there.
      {1, [](DesignCase& b) { b.SetGfW(限界状態項目::使用, 荷重ケース項目::常時, 0.2999); }, "荷重係数γf（上載荷重）（使用限界） 0.2999 は範囲外です（0.3～2）。",
       {"GfW", 1, 0}},
      {1, [](DesignCase& b) { b.SetGfW(限界状態項目::使用, 荷重ケース項目::常時, 2.004); }, "荷重係数γf（上載荷重）（使用限界） 2.004 は範囲外です（0.3～2）。",
       {"GfW", 1, 0}},
      {0, [](DesignCase& b) { b.Setかぶり(かぶり項目::前壁外, 1.96); }, "前壁外かぶり 1.96 cm は範囲外です（2～30）。", {"かぶり", 0}},
      {1, [](DesignCase& b) { b.SetWlim(Wlim項目::下外筋, 0.010004); }, "許容ひび割れ幅Wlimの係数（下(外)筋） 0.010004 は範囲外です（0.001～0.01）。",
       {"Wlim", 0}},
      {1, [](DesignCase&) { Session::CurrentCase().FrontWallBarPitch[0][0] = 1000.4; },
       "前壁 断面①の鉄筋ピッチ 1000 mm は範囲外です（50～300）。", {"FrontWallBarPitch", 0, 0}},
      // A pitch is a whole number, as its box takes it: a fraction (a file
      // of another origin) would show and print rounded and calculate
      // unrounded.
      {1, [](DesignCase&) { Session::CurrentCase().FrontWallBarPitch[0][0] = 125.6; },
       "前壁 断面①の鉄筋ピッチ 125.6 mm は整数ではありません（50～300）。", {"FrontWallBarPitch", 0, 0}},
      {1, [](DesignCase&) { Session::CurrentCase().FrontWallBarPitch[0][0] = 200.0000001; },
       "前壁 断面①の鉄筋ピッチ 200.0000001 mm は整数ではありません（50～300）。",
       {"FrontWallBarPitch", 0, 0}},
      // The pull-out pitch the earlier version kept with its decimals.
      {1, [](DesignCase&) { Session::CurrentCase().JointBarPitch[1] = 133.4; },
       "抜け出し 底版/扶壁の鉄筋ピッチ 133.4 mm は整数ではありません（50～300）。", {"JointBarPitch", 1}},
      {1, [](DesignCase& b) { b.Set示方Sw(1), b.SetD0(2000.0004); }, "ひび割れの影響を表す定数D0 2000.0004 cm2/年 は範囲外です（0～2000）。",
       {"D0"}},
      {1, [](DesignCase& b) { b.SetGbB(限界状態項目::使用, -1); }, "部材係数γb（軸方向圧縮力）（使用限界）が0または負です！",
       {"GbB", 1, -1}},
      {0, [](DesignCase& b) { b.Set許容応力度(許容応力度項目::設計基準強度, 0); }, "設計基準強度σck 0.0 N/mm2 は範囲外です（10～150）。",
       {"許容応力度", 0}},
      {0, [](DesignCase& b) { b.Set許容応力度(許容応力度項目::許容圧縮応力度, 30), b.Set許容応力度(許容応力度項目::設計基準強度, 24); },
       "許容圧縮応力度σca 30.0 N/mm2 が設計基準強度σck以上です！（σck = 24.0 N/mm2 未満）", {"許容応力度", 1}},
      {0, [](DesignCase& b) { b.Set潮位(潮位項目::LWL, b.潮位(潮位項目::HWL) + 0.5); }, "L.W.L 1.700 m がH.W.Lより高くなっています！（H.W.L = 1.200 m 以下）", {"潮位", 1}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.message);
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    MakeValidCase({0, 0, 1, r.method});
    r.edit(Block());
    platform->ui.messages.clear();
    EXPECT_EQ(DataCheckShown(Block()), -1);
    EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{r.message});
    ExpectInput(RefusalOf(Block()).input, r.input);
  }
}

// A whole pitch of either method is calculated; a limit-state pitch with
// a fraction (a data file brings it: the box would show 126 and the
// calculation use 125.6) is refused at every place, naming its box, and
// the silent check refuses it alike. A fraction outside the range is told
// the range.
TEST_F(CaseRange, APitchThatIsNotWholeIsRefusedNamingItsBox) {
  const struct {
    std::int16_t method;
    std::function<void(DesignCase&)> set;
    const char* message;  // "" calculates
    CheckInput input;
  } rows[] = {
      {0, [](DesignCase& b) { b.Set前壁鉄筋ピッチ(0, 125); }, "", {}},
      {0, [](DesignCase& b) { b.Set底盤鉄筋ピッチ(1, 50); }, "", {}},
      {0, [](DesignCase& b) { b.Set抜出鉄筋ピッチ(0, 300); }, "", {}},
      // One bar a metre is no main bar spacing.
      {0, [](DesignCase& b) { b.Set前壁鉄筋ピッチ(0, 1000); }, "前壁の設計 断面①の鉄筋ピッチ 1000 mm は範囲外です（50～300）。",
       {"前壁鉄筋ピッチ", 0}},
      {1, [](DesignCase&) { Session::CurrentCase().FrontWallBarPitch[0][0] = 125; }, "", {}},
      {1, [](DesignCase&) { Session::CurrentCase().FootingBarPitch = 300; }, "", {}},
      {1, [](DesignCase&) { Session::CurrentCase().BaseSlabBarPitch[1][0] = 200.25; },
       "底版 断面②の鉄筋ピッチ 200.25 mm は整数ではありません（50～300）。", {"BaseSlabBarPitch", 1, 0}},
      {1, [](DesignCase&) { Session::CurrentCase().FootingBarPitch = 50.5; },
       "フーチングの鉄筋ピッチ 50.5 mm は整数ではありません（50～300）。", {"FootingBarPitch"}},
      {1, [](DesignCase&) { Session::CurrentCase().JointBarPitch[0] = 299.9999; },
       "抜け出し 前壁/扶壁の鉄筋ピッチ 299.9999 mm は整数ではありません（50～300）。", {"JointBarPitch", 0}},
      {1, [](DesignCase&) { Session::CurrentCase().FrontWallBarPitch[0][0] = 49.5; },
       "前壁 断面①の鉄筋ピッチ 49.5 mm は範囲外です（50～300）。", {"FrontWallBarPitch", 0, 0}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "method " << r.method << ": " << r.message);
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    std::filesystem::remove_all(Session::PrintFolder);
    MakeValidCase({0, 0, 1, r.method});
    platform->ui.AnswerEveryHangingBar(Platform::HangingBarDiameters{80, 80});
    r.set(Block());
    platform->ui.messages.clear();
    if (*r.message == '\0') {
      EXPECT_EQ(DataCheckShown(Block()), 0);
      EXPECT_TRUE(platform->ui.Texts().empty());
      continue;
    }
    EXPECT_EQ(DataCheckShown(Block()), -1);
    EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{r.message});
    ExpectInput(RefusalOf(Block()).input, r.input);
    EXPECT_TRUE(InputCheck::OnReinforcementPage(RefusalOf(Block()).input));
    // The silent check refuses it alike.
    EXPECT_EQ(DataCheck(Block()), -1);
    EXPECT_EQ(RefusalOf(Block()).message, r.message);
  }
}

// Designs of real port works, and every relation at its limit: each is
// calculated under both methods without a word. The standard case stands
// on its base at -3.5 m, 5 m high (its top at +1.5 m), 5 m deep with the
// footing, its crown at +1.5 m.
TEST_F(CaseRange, RealDesignsAndTheLimitsOfEveryRelationAreCalculated) {
  // The earth pressure of a light fill, or of a low block, a share of the
  // standard case's (whose coefficient of some 0.3 to 0.5 its light fill
  // or its shallow depth lowers with the vertical stress).
  const auto earth = [](DesignCase& b, double share) {
    for (std::int16_t i = 0; i < 4; ++i) {
      b.Set荷重土圧(i, 16, share * b.荷重土圧(i, 16));
      b.Set荷重土圧(i, 32, share * b.荷重土圧(i, 32));
    }
  };
  const struct {
    const char* what;
    std::int16_t pattern;
    std::function<void(DesignCase&)> edit;
  } rows[] = {
      // Each with the reaction of its lighter fill (SetBackfill's load):
      // 90 + 3.6 x (10 + 1.1 x 11.5 + 3.4 x 1.4) = 189 kN/m (171 under
      // the seismic 5), and 90 + 3.6 x (10 + 1.1 x 8 + 3.4 x 1.5) = 176
      // (158).
      {"treated light soil behind the wall", 1,
       [&](DesignCase& b) { SetBackfill(b, 11.5, 1.4, 11.5), earth(b, 0.4); }},
      {"foamed light soil behind the wall", 1,
       [&](DesignCase& b) { SetBackfill(b, 8.0, 1.5, 11.6), earth(b, 0.4); }},
      {"a light fill in layer B too", 1,
       [](DesignCase& b) {
         b.Set土圧B層(true), b.Set形状標高(形状標高項目::裏込土境界線1, -1.0);
         b.Set単重(単重項目::B層湿潤, 8.0), b.Set単重(単重項目::B層水中, 1.5), b.Set単重(単重項目::B層飽和, 11.6);
       }},
      {"a tide of 6 m with the dynamic water from H.W.L", 1,
       [](DesignCase& b) {
         b.Set形状標高(形状標高項目::天端高, 4.0), b.Set形状標高(形状標高項目::盛土高, 4.0);  // a cap of 2.5 m on the block
         b.Set荷重土圧(0, 1, 4.0), b.Set荷重土圧(0, 2, 4.0);  // the earth pressure from the fill
         b.Set潮位(潮位項目::HWL, 3.0), b.Set潮位(潮位項目::LWL, -3.0), b.Set潮位(潮位項目::RWL, -1.0);
         // The residual water from R.W.L: 10 at L.W.L, about the head of 2 m.
         b.Set荷重残留水圧(0, 1, -1.0), b.Set荷重残留水圧(0, 2, -1.0);
         b.SetDsSw(1), b.SetDsLv(3.0), b.SetDsHH(6.5), b.SetDsKh(0.1);
       }},
      {"a 1.5 m block lifted with 5 m slings", 1,
       [&](DesignCase& b) {
         b.Set寸法(寸法項目::全幅, 2.0), b.Set寸法(寸法項目::全高さ, 1.5), b.Set寸法(寸法項目::底版厚, 0.3), b.Set寸法(寸法項目::奥行長, 1.2), b.Set寸法(寸法項目::前壁厚, 0.3);
         b.Set寸法(寸法項目::フーチング長, 0.3), b.Set寸法(寸法項目::フーチング厚, 0.3), b.Set寸法(寸法項目::フーチングハンチ, 0.1), b.Set寸法(寸法項目::扶壁厚, 0.3), b.Set寸法(寸法項目::ハンチ厚, 0.1);
         b.Set寸法(寸法項目::扶壁頂長さ, 0.3), b.Set寸法(寸法項目::扶壁背面高さ, 0.3);
         b.Set形状標高(形状標高項目::ブロック据付高, -1.0), b.Set形状標高(形状標高項目::天端高, 0.5), b.Set形状標高(形状標高項目::盛土高, 0.5);
         b.Set潮位(潮位項目::HWL, 0.3), b.Set潮位(潮位項目::LWL, 0.0), b.Set潮位(潮位項目::RWL, 0.1);
         const double level[4] = {0.5, -0.2, -0.2, -0.7};
         for (std::int16_t i = 0; i < 4; ++i) b.Set荷重土圧(i, 1, level[i]), b.Set荷重土圧(i, 2, level[i]);
         for (std::int32_t key : {1, 2}) b.Set荷重残留水圧(0, key, 0.1), b.Set荷重残留水圧(1, key, -0.7);
         // The head from R.W.L to L.W.L, 0.1 m; the earth pressure of 0.7 m
         // of fill and less.
         b.Set荷重残留水圧(1, 128, 1.0), b.Set荷重残留水圧(1, 256, 1.0);
         // Its reaction over the base's 1.5 m: the concrete, some 0.8 m2
         // at 24.5 less 10.1 over 1.1 m of its 1.5 (some 17), 14 kN/m,
         // and over the heel's 0.9 m the surcharge with 0.4 m of fill wet
         // and 0.8 m submerged, 10 + 7.2 + 8 = 25.2 kN/m2 (20.2 seismic):
         // 37 and 32 kN/m.
         SetReaction(b, 1.5, 37.0, 32.0);
         earth(b, 0.5);
         b.Set検討前壁(0, 0.2), b.Set検討前壁(1, 0.9);
         b.Set吊筋(吊筋項目::扶壁側設置幅, 0.5), b.Set吊筋(吊筋項目::吊筋間隔大, 1.0), b.Set吊筋(吊筋項目::吊点立上り高, 4.5), b.Set吊筋(吊筋項目::扶壁側設置高, 0.5);
       }},
      {"the crown on the block's top less a centimetre", 1, [](DesignCase& b) { b.Set形状標高(形状標高項目::天端高, 1.49); }},
      // The earth pressure from the fill, at its top.
      {"a cap of 3 m on the block", 1,
       [](DesignCase& b) {
         b.Set形状標高(形状標高項目::天端高, 4.5), b.Set形状標高(形状標高項目::盛土高, 4.5);
         b.Set荷重土圧(0, 1, 4.5), b.Set荷重土圧(0, 2, 4.5);
       }},
      {"the profile from the crown plus H down to the base less H", 1,
       [](DesignCase& b) {
         b.Set形状標高(形状標高項目::盛土高, 6.5);  // the fill heaped the block's height above the crown
         b.Set荷重土圧(0, 1, 6.5), b.Set荷重土圧(3, 1, -8.5), b.Set荷重土圧(0, 2, 6.5), b.Set荷重土圧(3, 2, -8.5);
         b.Set荷重残留水圧(1, 1, -8.5);
       }},
      {"the pull-back profile down to the base less H", 2, [](DesignCase& b) { b.Set荷重引波圧(2, 1, -8.5); }},
      {"the dynamic water from the block's base", 1, [](DesignCase& b) { b.SetDsSw(1), b.SetDsLv(-3.5), b.SetDsHH(0.5), b.SetDsKh(0.1); }},
      {"the dynamic water from H.W.L + 1 m", 1, [](DesignCase& b) { b.SetDsSw(1), b.SetDsLv(2.2), b.SetDsHH(2.85), b.SetDsKh(0.1); }},
      // No head between the waters: the residual water starts at R.W.L and
      // carries nothing.
      {"R.W.L at L.W.L", 1,
       [](DesignCase& b) {
         b.Set潮位(潮位項目::RWL, -0.6);
         for (std::int16_t key : {1, 2}) b.Set荷重残留水圧(0, key, -0.6);
         for (std::int16_t key : {128, 256})
           for (std::int16_t i = 0; i <= 1; ++i) b.Set荷重残留水圧(i, key, 0.0);
       }},
      {"a triangular reaction over the block's depth", 1,
       [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 1E-10), b.Set荷重地盤反力(地盤反力項目::接地長, 16, 5.0); }},
      {"clear covers of 2 cm", 1,
       [](DesignCase& b) {
         for (int i : {0, 1, 2, 3, 4, 5, 8}) b.Setかぶり(static_cast<かぶり項目>(i), 2);
       }},
      {"covers and bars filling the wall", 1, [](DesignCase& b) { b.Setかぶり(かぶり項目::前壁外, 30), b.Setかぶり(かぶり項目::前壁内, 8); }},
      {"the counterfort's clear cover filling it", 1, [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁純かぶり, 19); }},
      {"a hook 10 m up", 1, [](DesignCase& b) { b.Set吊筋(吊筋項目::吊点立上り高, 10.0); }},
      // Under the limit-state method the normal case alone still prints a
      // seismic column: a blank second profile, and a blank seismic
      // reaction, is no load there. (Its surcharge, which the base slab's
      // formula prints, is asked for: CaseRule.)
      {"the normal case alone with a blank second profile", 0,
       [](DesignCase& b) {
         for (std::int16_t i = 0; i < 4; ++i) b.Set荷重土圧(i, 2, 1E-10), b.Set荷重土圧(i, 32, 1E-10);
         for (std::int32_t key : {2, 256}) b.Set荷重残留水圧(0, key, 1E-10), b.Set荷重残留水圧(1, key, 1E-10);
         for (std::int16_t i = 0; i < 3; ++i) b.Set荷重地盤反力(static_cast<地盤反力項目>(i), 32, 1E-10);
       }},
      {"the normal case alone with a second profile of no load", 0,
       [](DesignCase& b) {
         for (std::int16_t i = 0; i < 4; ++i) b.Set荷重土圧(i, 2, 0), b.Set荷重土圧(i, 32, 0);
         b.Set荷重土圧(3, 2, 40.0);  // out of order and off the block, with no load
       }},
  };
  for (const auto& r : rows) {
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
      Fresh({0, 0, r.pattern, method});
      r.edit(Block());
      EXPECT_TRUE(Calculate()) << (texts_.empty() ? "" : texts_.front());
      EXPECT_TRUE(texts_.empty()) << texts_.front();
    }
  }
}

// The slips of one input that change a result: each refused before any
// file is written, by its input and the limit it breaks, under each method
// that reads it; the silent check refuses it alike.
TEST_F(CaseRange, EverySlipThatChangesAResultIsRefusedByName) {
  const std::vector<std::int16_t> both = {0, 1}, allowable = {0}, limitState = {1};
  const struct {
    const char* what;
    std::vector<std::int16_t> methods;
    std::int16_t pattern;
    std::function<void(DesignCase&)> edit;
    std::string message;
    CheckInput input;
  } rows[] = {
      // The limit-state case reads the saturated weight instead.
      {"a submerged weight in tf/m3", allowable, 1, [](DesignCase& b) { b.Set単重(単重項目::A層水中, 1.0); },
       "裏込土Ａ層の湿潤－水中の単位体積重量 17.00 kN/m3 が海水の単位体積重量と合いません！（海水×0.4～海水＋2.5 = "
       "4.04～12.60 kN/m3）",
       {"単重", 4}},
      {"a wet weight below any fill", both, 1, [](DesignCase& b) { b.Set単重(単重項目::A層湿潤, 4.99); },
       "裏込土Ａ層（湿潤）の単位体積重量 4.99 kN/m3 は範囲外です（5～30）。", {"単重", 3}},
      {"the bottom earth-pressure point typed -30.0 for -3.0", both, 1,
       [](DesignCase& b) { b.Set荷重土圧(3, 1, -30.0); },
       "土圧荷重（常時）の標高（③） -30.000 m がブロックの下に離れすぎています！（ﾌﾞﾛｯｸ据付高－全高さH = -8.500 m 以上）",
       {"荷重土圧", 3, 1}},
      {"the top earth-pressure point typed +15.0 for +1.5", both, 1, [](DesignCase& b) { b.Set荷重土圧(0, 1, 15.0); },
       "土圧荷重（常時）の標高（①） 15.000 m がブロックの上に離れすぎています！（天端高＋全高さH = 6.500 m 以下）",
       {"荷重土圧", 0, 1}},
      {"a seismic point just below the base less H", both, 1, [](DesignCase& b) { b.Set荷重土圧(3, 2, -8.5001); },
       "土圧荷重（地震時）の標高（③） -8.5001 m がブロックの下に離れすぎています！（ﾌﾞﾛｯｸ据付高－全高さH = -8.500 m 以上）",
       {"荷重土圧", 3, 2}},
      {"a residual-water level typed -30.0", both, 1, [](DesignCase& b) { b.Set荷重残留水圧(1, 1, -30.0); },
       "残留水圧（常時）の標高（②） -30.000 m がブロックの下に離れすぎています！（ﾌﾞﾛｯｸ据付高－全高さH = -8.500 m 以上）",
       {"荷重残留水圧", 1, 1}},
      {"a pull-back level typed -30.0", both, 2, [](DesignCase& b) { b.Set荷重引波圧(2, 1, -30.0); },
       "引き波波圧の標高（③） -30.000 m がブロックの下に離れすぎています！（ﾌﾞﾛｯｸ据付高－全高さH = -8.500 m 以上）",
       {"荷重引波圧", 2, 1}},
      // Each load named as its page labels it.
      {"a pull-back surcharge", both, 2, [](DesignCase& b) { b.Set上載荷重(64, 1500.0); },
       "上載荷重（引き波時） 1500.000 kN/m2 は範囲外です（0～80）。", {"上載荷重", 64}},
      {"a pull-back earth pressure", both, 2, [](DesignCase& b) { b.Set荷重土圧(2, 64, 1500.0); },
       "土圧荷重（引き波時）の強度（②’） 1500.000 kN/m2 は範囲外です（0～1000）。", {"荷重土圧", 2, 64}},
      {"a pull-back pressure", both, 2, [](DesignCase& b) { b.Set荷重引波圧(1, 128, 600.0); },
       "引き波波圧の強度（②） 600.000 kN/m2 は範囲外です（0～500）。", {"荷重引波圧", 1, 128}},
      // Named itself, with the level the crown and the height give it.
      {"the base level typed -0.5 for -3.5", both, 1, [](DesignCase& b) { b.Set形状標高(形状標高項目::ブロック据付高, -0.5); },
       "ﾌﾞﾛｯｸ据付高 -0.500 m が天端高・全高さHと合いません！（天端高－全高さH = -3.500 m 以下）", {"形状標高", 3}},
      {"the crown typed ten times over", both, 1, [](DesignCase& b) { b.Set形状標高(形状標高項目::天端高, 15.0); },
       "天端高 15.000 m がブロックの天端より3mを超えて高くなっています！（ﾌﾞﾛｯｸ据付高＋全高さH＋3m = 4.500 m 以下）",
       {"形状標高", 0}},
      {"the dynamic water below the block", both, 1, [](DesignCase& b) { b.SetDsSw(1), b.SetDsLv(-4.0), b.SetDsHH(1.0), b.SetDsKh(0.1); },
       "動水圧検討潮位 -4.000 m がﾌﾞﾛｯｸ据付高より低くなっています！（ﾌﾞﾛｯｸ据付高 = -3.500 m 以上）", {"DsLv"}},
      {"the dynamic water above H.W.L + 1 m", both, 1, [](DesignCase& b) { b.SetDsSw(1), b.SetDsLv(2.3), b.SetDsHH(6.0), b.SetDsKh(0.1); },
       "動水圧検討潮位 2.300 m がH.W.Lより1mを超えて高くなっています！（H.W.L＋1m = 2.200 m 以下）", {"DsLv"}},
      {"R.W.L below L.W.L", both, 1, [](DesignCase& b) { b.Set潮位(潮位項目::RWL, -0.8); },
       "R.W.L -0.800 m がL.W.Lより低くなっています！（L.W.L = -0.600 m 以上）", {"潮位", 2}},
      {"a triangular reaction 20 m wide", both, 1,
       [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 1E-10), b.Set荷重地盤反力(地盤反力項目::接地長, 16, 20.0); },
       "地盤反力（常時）の作用幅（③） 20.000 m が奥行より大きくなっています！（奥行 = 5.000 m 以下）", {"荷重地盤反力", 2, 16}},
      {"a seismic reaction a thousand times over", both, 1,
       [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::後端強度, 32, 1E-10), b.Set荷重地盤反力(地盤反力項目::接地長, 32, 5000.0); },
       "地盤反力（地震時）の作用幅（③） 5000.000 m の絶対値が100mを超えています！", {"荷重地盤反力", 2, 32}},
      {"an earth-pressure level a thousand metres down", both, 1, [](DesignCase& b) { b.Set荷重土圧(3, 1, -1000.0); },
       "土圧荷重（常時）の標高（③） -1000.000 m とﾌﾞﾛｯｸ据付高 -3.500 m の差が100mを超えています！", {"荷重土圧", 3, 1}},
      {"a cover of 1 cm", both, 1, [](DesignCase& b) { b.Setかぶり(かぶり項目::前壁内, 1); },
       "前壁内かぶり 1.0 cm は範囲外です（2～30）。", {"かぶり", 1}},
      {"16 and 16 cm in a 30 cm wall", both, 1,
       [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 0.3), b.Setかぶり(かぶり項目::前壁外, 16), b.Setかぶり(かぶり項目::前壁内, 16); },
       "前壁外かぶりが前壁厚に対して大きすぎます！（前壁外かぶり 16.0 cm＋前壁内かぶり 16.0 cm＋2cm ≦ 前壁厚Tz = 30.0 cm）",
       {"かぶり", 0}},
      {"a counterfort clear cover as thick as the counterfort", both, 1, [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁純かぶり, 40); },
       "扶壁(純かぶり)が扶壁厚に対して大きすぎます！（扶壁(純かぶり) 40.0 cm×2＋2cm ≦ 扶壁厚Tf = 40.0 cm）", {"かぶり", 8}},
      {"counterfort bars ten times over", {0}, 1, [](DesignCase& b) { b.Set扶壁鉄筋本数(0, 0, 30); },
       "扶壁の設計 断面Ａ １段目の本数 30 本 は範囲外です（1～10）。", {"扶壁鉄筋本数", 0, 0}},
      {"limit-state counterfort bars ten times over", limitState, 1,
       [](DesignCase&) { Session::CurrentCase().CounterfortBarCount[0][0] = 30; },
       "扶壁 断面Ａ １段目の本数 30 本 は範囲外です（1～10）。", {"CounterfortBarCount", 0, 0}},
      {"a pitch of 2000 mm", {0}, 1, [](DesignCase& b) { b.Set前壁鉄筋ピッチ(0, 2000); },
       "前壁の設計 断面①の鉄筋ピッチ 2000 mm は範囲外です（50～300）。", {"前壁鉄筋ピッチ", 0}},
      {"Wlim ten times over", limitState, 1, [](DesignCase& b) { b.SetWlim(Wlim項目::下外筋, 0.035); },
       "許容ひび割れ幅Wlimの係数（下(外)筋） 0.0350 は範囲外です（0.001～0.01）。", {"Wlim", 0}},
      {"D0 past practice", limitState, 1, [](DesignCase& b) { b.Set示方Sw(1), b.SetD0(2500); },
       "ひび割れの影響を表す定数D0 2500.000 cm2/年 は範囲外です（0～2000）。", {"D0"}},
      {"C0 past practice", limitState, 1, [](DesignCase& b) { b.Set示方Sw(1), b.SetC0(C0項目::前壁内側, 40); },
       "塩化物イオン濃度C0（前壁内） 40.000 kg/m3 は範囲外です（0～30）。", {"C0", 0}},
      {"a design life of 500 years", limitState, 1, [](DesignCase& b) { b.Set示方Sw(1), b.SetT_(500); },
       "設計耐用年数t 500 年 は範囲外です（1～200）。", {"T_"}},
      {"σck of 160", {0}, 1, [](DesignCase& b) { b.Set許容応力度(許容応力度項目::設計基準強度, 160); },
       "設計基準強度σck 160.0 N/mm2 は範囲外です（10～150）。", {"許容応力度", 0}},
      {"a hook 12 m up", both, 1, [](DesignCase& b) { b.Set吊筋(吊筋項目::吊点立上り高, 12.0); },
       "吊鉄筋の寸法ｈ１ 12.000 m が大きすぎます！（10 m 以下）", {"吊筋", 2}},
      {"H typed six times over", both, 1, [](DesignCase& b) { b.Set寸法(寸法項目::全高さ, 30.0); },
       "全高さH 30.000 m が全幅B・奥行に対して大きすぎます！（5×全幅B・奥行の大きい方 = 25.000 m 以下）", {"寸法", 1}},
      // The normal case alone under the limit-state method prints a seismic
      // column from the second case's loads.
      {"a printed seismic intensity", limitState, 0, [](DesignCase& b) { b.Set荷重土圧(3, 32, 1500.0); },
       "土圧荷重（地震時）の強度（③） 1500.000 kN/m2 は範囲外です（0～1000）。", {"荷重土圧", 3, 32}},
      {"a printed seismic surcharge", limitState, 0, [](DesignCase& b) { b.Set上載荷重(32, 1500.0); },
       "上載荷重（地震時） 1500.000 kN/m2 は範囲外です（0～80）。", {"上載荷重", 32}},
      {"a printed seismic level", limitState, 0, [](DesignCase& b) { b.Set荷重土圧(3, 2, -30.0); },
       "土圧荷重（地震時）の標高（③） -30.000 m がブロックの下に離れすぎています！（ﾌﾞﾛｯｸ据付高－全高さH = -8.500 m 以上）",
       {"荷重土圧", 3, 2}},
      {"a printed seismic profile with a level missing", limitState, 0,
       [](DesignCase& b) { b.Set荷重土圧(1, 2, 1E-10); }, "土圧荷重（標高）が不正です。", {"荷重土圧", 1, 2}},
      {"a printed seismic residual water", limitState, 0, [](DesignCase& b) { b.Set荷重残留水圧(1, 256, 600.0); },
       "残留水圧（地震時）の強度（②） 600.000 kN/m2 は範囲外です（0～500）。", {"荷重残留水圧", 1, 256}},
  };
  for (const auto& r : rows) {
    for (std::int16_t method : r.methods) {
      SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
      Fresh({0, 0, r.pattern, method});
      r.edit(Block());
      EXPECT_FALSE(Calculate());
      EXPECT_TRUE(PdtFiles().empty());
      EXPECT_EQ(texts_, std::vector<std::string>{r.message});
      ExpectInput(RefusalOf(Block()).input, r.input);
      platform->ui.messages.clear();
      DataCheck(Block());
      EXPECT_FALSE(CheckPasses(Block()));
      EXPECT_EQ(RefusalOf(Block()).message, r.message);
    }
  }
  // The allowable stress method prints no seismic column with the normal
  // case alone: the second case's loads are not read there.
  Fresh({0, 0, 0, 0});
  Block().Set荷重土圧(3, 32, 1500.0);
  Block().Set上載荷重(32, 1500.0);
  Block().Set荷重土圧(3, 2, -30.0);
  EXPECT_TRUE(Calculate()) << (texts_.empty() ? "" : texts_.front());
}

}  // namespace
