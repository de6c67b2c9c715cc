// The physical range of each input: a value at either end of its range is
// calculated, one just beyond it is refused before anything is written,
// naming that input (the message starts with its name, and the refusal
// records the case member and cell). The silent check refuses the same
// case with the same first refusal. Under both methods where the input is
// the method's.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/BarAmounts.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalD.h"
#include "program/ProgramState.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"

namespace {

using Set = std::function<void(CBlockInfo&, double)>;
using Prepare = std::function<void(CBlockInfo&)>;

struct Range {
  const char* name;  // as the message names it
  std::vector<std::int16_t> methods;
  Prepare prepare;  // makes the case read the input, or keeps a relation clear
  Set set;
  double low, high;
  double step;  // just beyond a bound
  CheckInput input;
};

const Prepare kAsIs = [](CBlockInfo&) {};
// A place's pitch or count is read where the place has a bar kind (5: D19).
// The hanging bars designed (h1 above 0) and the dynamic water pressure
// taken in the seismic case.
const Prepare kHanging = [](CBlockInfo& b) { b.Set吊筋(2, 2.0); };
const Prepare kDynamic = [](CBlockInfo& b) {
  b.SetDsSw(1);
  b.SetDsLv(b.潮位(0));
};
const Prepare kChloride = [](CBlockInfo& b) { b.Set示方Sw(1); };

const std::vector<std::int16_t> kBoth = {0, 1};
const std::vector<std::int16_t> kAllowable = {0};
const std::vector<std::int16_t> kLimitState = {1};

const Range kRanges[] = {
    {"鉄筋コンクリートの単位体積重量", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Set単重(1, v); }, 15, 35, 0.01,
     {"単重", 1}},
    {"無筋コンクリートの単位体積重量", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Set単重(0, v); }, 15, 35, 0.01,
     {"単重", 0}},
    {"海水の単位体積重量", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Set単重(2, v); }, 9, 12, 0.01, {"単重", 2}},
    {"裏込土Ａ層（湿潤）の単位体積重量", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Set単重(3, v); }, 10, 30, 0.01,
     {"単重", 3}},
    {"裏込土Ａ層（飽和）の単位体積重量", kBoth, [](CBlockInfo& b) { b.Set単重(4, 2); },
     [](CBlockInfo& b, double v) { b.Set単重(5, v); }, 10, 30, 0.01, {"単重", 5}},
    {"裏込土Ａ層（水中）の単位体積重量", kBoth, [](CBlockInfo& b) { b.Set単重(5, 30); },
     [](CBlockInfo& b, double v) { b.Set単重(4, v); }, 2, 20, 0.01, {"単重", 4}},
    {"設計基準強度σck", kAllowable, [](CBlockInfo& b) { b.Set許容応力度(1, 5); },
     [](CBlockInfo& b, double v) { b.Set許容応力度(0, v); }, 10, 200, 0.1, {"許容応力度", 0}},
    {"許容圧縮応力度σca", kAllowable, [](CBlockInfo& b) { b.Set許容応力度(0, 150); },
     [](CBlockInfo& b, double v) { b.Set許容応力度(1, v); }, 1, 100, 0.1, {"許容応力度", 1}},
    {"コンクリートの許容せん断応力度τa", kAllowable, kAsIs, [](CBlockInfo& b, double v) { b.Set許容応力度(2, v); },
     0.1, 4, 0.01, {"許容応力度", 2}},
    {"許容付着応力度τoa", kAllowable, kAsIs, [](CBlockInfo& b, double v) { b.Set許容応力度(3, v); }, 0.2, 8, 0.01,
     {"許容応力度", 3}},
    {"主鉄筋の許容引張応力度σsa", kAllowable, kAsIs, [](CBlockInfo& b, double v) { b.Set許容応力度(4, v); }, 50, 600,
     0.1, {"許容応力度", 4}},
    {"吊鉄筋の許容引張応力度σsa", kAllowable, kAsIs, [](CBlockInfo& b, double v) { b.Set許容応力度(5, v); }, 50, 600,
     0.1, {"許容応力度", 5}},
    {"吊鉄筋の許容せん断応力度τa", kAllowable, kAsIs, [](CBlockInfo& b, double v) { b.Set許容応力度(6, v); }, 10,
     300, 0.1, {"許容応力度", 6}},
    {"設計基準強度f'ck", kLimitState, kAsIs, [](CBlockInfo& b, double v) { b.SetFck(v); }, 10, 200, 0.1, {"Fck"}},
    {"ヤング係数Ec", kLimitState, kAsIs, [](CBlockInfo& b, double v) { b.SetEc(v); }, 10, 60, 0.1, {"Ec"}},
    {"ヤング係数Es", kLimitState, kAsIs, [](CBlockInfo& b, double v) { b.SetEs(v); }, 180, 220, 0.1, {"Es"}},
    {"主鉄筋の引張降伏強度fyk", kLimitState, kAsIs, [](CBlockInfo& b, double v) { b.SetFyk1(v); }, 150, 1000, 0.1,
     {"Fyk1"}},
    {"吊鉄筋の引張降伏強度fyk", kLimitState, kAsIs, [](CBlockInfo& b, double v) { b.SetFyk2(v); }, 150, 1000, 0.1,
     {"Fyk2"}},
    {"荷重係数γf（土圧）（終局常時）", kLimitState, kAsIs, [](CBlockInfo& b, double v) { b.SetGfD(0, 0, v); }, 0.3, 5,
     0.01, {"GfD", 0, 0}},
    {"構造物係数γi（使用限界）", kLimitState, kAsIs, [](CBlockInfo& b, double v) { b.SetGiA(1, 0, v); }, 0.3, 5, 0.01,
     {"GiA", 1, 0}},
    {"許容ひび割れ幅Wlimの係数（上(内)筋）", kLimitState, kAsIs, [](CBlockInfo& b, double v) { b.SetWlim(1, v); },
     0.001, 0.05, 0.0001, {"Wlim", 1}},
    {"吊鉄筋の不均等係数k", kBoth, kHanging, [](CBlockInfo& b, double v) { b.Set吊筋k(v); }, 1, 5, 0.01, {"吊筋k"}},
    {"吊鉄筋のｺﾝｸﾘｰﾄ強度(週間強度)", kBoth, kHanging,
     [](CBlockInfo& b, double v) { b.Set吊筋t(static_cast<std::int16_t>(v)); }, 1, 520, 1, {"吊筋t"}},
    {"吊鉄筋の鉄筋径計算γb", kLimitState, kHanging, [](CBlockInfo& b, double v) { b.Set吊筋Gb(v); }, 0.3, 5, 0.01,
     {"吊筋Gb"}},
    {"動水圧の設計震度", kBoth, kDynamic, [](CBlockInfo& b, double v) { b.SetDsKh(v); }, 0, 1, 0.01, {"DsKh"}},
    {"動水圧の水深Ｈ", kBoth, kDynamic, [](CBlockInfo& b, double v) { b.SetDsHH(v); }, 0, 50, 0.01, {"DsHH"}},
    {"上載荷重（常時）", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Set上載荷重(16, v); }, 0, 1000, 0.01,
     {"上載荷重", 16}},
    {"上載荷重（地震時）", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Set上載荷重(32, v); }, 0, 1000, 0.01,
     {"上載荷重", 32}},
    {"土圧荷重（常時）", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Set荷重土圧(1, 16, v); }, 0, 1000, 0.01,
     {"荷重土圧", 1, 16}},
    {"土圧荷重（地震時）", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Set荷重土圧(0, 32, v); }, 0, 1000, 0.01,
     {"荷重土圧", 0, 32}},
    {"残留水圧", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Set荷重残留水圧(1, 128, v); }, 0, 500, 0.01,
     {"荷重残留水圧", 1, 128}},
    {"地盤反力（常時）", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Set荷重地盤反力(0, 16, v); }, 0, 5000, 0.01,
     {"荷重地盤反力", 0, 16}},
    {"けん引力", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Setけん引力(v); }, 0, 2000, 0.01, {"けん引力"}},
    {"前壁外かぶり", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Setかぶり(0, v); }, 1, 30, 0.1, {"かぶり", 0}},
    {"底版下かぶり", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Setかぶり(3, v); }, 1, 30, 0.1, {"かぶり", 3}},
    {"扶壁(純かぶり)", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Setかぶり(8, v); }, 1, 60, 0.1, {"かぶり", 8}},
    {"扶壁(有効かぶり)１段目", kBoth, [](CBlockInfo& b) { b.Setかぶり(7, 60), b.Setかぶり(9, 60); },
     [](CBlockInfo& b, double v) { b.Setかぶり(6, v); }, 1, 60, 0.1, {"かぶり", 6}},
    {"扶壁の中心間隔Cφ", kLimitState, kAsIs, [](CBlockInfo& b, double v) { b.Setかぶり(10, v); }, 1, 200, 0.1,
     {"かぶり", 10}},
    {"扶壁の有効幅", kBoth, kAsIs, [](CBlockInfo& b, double v) { b.Setかぶり(11, v); }, 5, 10000, 0.1,
     {"かぶり", 11}},
    {"前壁内側①の鉄筋ピッチ", kAllowable, [](CBlockInfo& b) { b.Set前壁鉄筋種別(0, 0, 5); },
     [](CBlockInfo& b, double v) { b.Set前壁鉄筋ピッチ(0, static_cast<std::int16_t>(v)); }, BarAmounts::kPitch.low, BarAmounts::kPitch.high, 1,
     {"前壁鉄筋ピッチ", 0}},
    {"扶壁斜め筋（1箇所目1段目）の本数", kAllowable, [](CBlockInfo& b) { b.Set扶壁鉄筋種別(0, 0, 5); },
     [](CBlockInfo& b, double v) { b.Set扶壁鉄筋本数(0, 0, static_cast<std::int16_t>(v)); }, BarAmounts::kCount.low, BarAmounts::kCount.high, 1,
     {"扶壁鉄筋本数", 0, 0}},
    {"限界状態設計法の前壁陸側①の鉄筋ピッチ", kLimitState, [](CBlockInfo&) { Gen_CalA::RebarKind1[0][0] = 5; },
     [](CBlockInfo&, double v) { Gen_CalA::RebarPitch[0][0] = v; }, BarAmounts::kPitch.low, BarAmounts::kPitch.high, 1, {"Gen_CalA::RebarPitch", 0, 0}},
    {"限界状態設計法の扶壁（1箇所目1段目）の本数", kLimitState, [](CBlockInfo&) { Gen_CalD::FhkRebarKind[0][0] = 5; },
     [](CBlockInfo&, double v) { Gen_CalD::FhkRebarCount[0][0] = static_cast<std::int16_t>(v); }, BarAmounts::kCount.low, BarAmounts::kCount.high, 1,
     {"Gen_CalD::FhkRebarCount", 0, 0}},
    {"鋼材腐食発生限界濃度Clim", kLimitState, kChloride, [](CBlockInfo& b, double v) { b.SetClim(v); }, 0.05, 100,
     0.001, {"Clim"}},
    {"塩化物イオン濃度C0（扶壁）", kLimitState, kChloride, [](CBlockInfo& b, double v) { b.SetC0(5, v); }, 0, 100,
     0.001, {"C0", 5}},
    {"拡散係数の特性値Dk", kLimitState, kChloride, [](CBlockInfo& b, double v) { b.SetDk(v); }, 0.001, 100, 0.0001,
     {"Dk"}},
    {"設計耐用年数t", kLimitState, kChloride, [](CBlockInfo& b, double v) { b.SetT_(v); }, 1, 1000, 1, {"T_"}},
    {"ばらつきを考慮した安全係数γcl", kLimitState, kChloride, [](CBlockInfo& b, double v) { b.SetGcl(v); }, 0.3, 5,
     0.01, {"Gcl"}},
    {"ひび割れの影響を表す定数D0", kLimitState, kChloride, [](CBlockInfo& b, double v) { b.SetD0(v); }, 0, 1000000,
     0.001, {"D0"}},
};

class CaseRange : public ReportFixture {
 protected:
  void Fresh(std::int16_t method, const Range& r) {
    ProgramState::ResetProgram();
    Typedef::SetProgramFolder(tempDir);
    std::filesystem::remove_all(Typedef::PrintFolder);
    MakeValidCase({0, 0, 1, method});
    r.prepare(Block());
    // At the ends of the ranges of k, γb and τa the bars of this block
    // need more than the largest diameter of the table: the engineer
    // adopts the largest, 80 mm, whenever the dialog asks.
    platform->ui.AnswerEveryHangingBar(Platform::HangingBarDiameters{80, 80});
    platform->ui.messages.clear();
  }
  bool Calculate() {
    const bool valid = Block().DataCheck(true) == 0 && Block().有効();
    texts_ = platform->ui.Texts();
    if (!valid) return false;
    const auto failure = ReportRun::WriteReport();
    EXPECT_FALSE(failure.has_value()) << failure->Message();
    return !failure.has_value();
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
        SCOPED_TRACE(testing::Message() << r.name << " method " << method << " at " << v);
        Fresh(method, r);
        r.set(Block(), v);
        EXPECT_TRUE(Calculate()) << (texts_.empty() ? "" : texts_.front());
        EXPECT_TRUE(Block().Refusal().message.empty()) << Block().Refusal().message;
      }
      for (double v : {r.low - r.step, r.high + r.step}) {
        SCOPED_TRACE(testing::Message() << r.name << " method " << method << " at " << v);
        Fresh(method, r);
        r.set(Block(), v);
        EXPECT_FALSE(Calculate());
        EXPECT_TRUE(PdtFiles().empty());
        ASSERT_EQ(texts_.size(), 1u);
        EXPECT_EQ(texts_[0].rfind(r.name, 0), 0u) << texts_[0];
        EXPECT_EQ(Block().Refusal().message, texts_[0]);
        ExpectInput(Block().Refusal().input, r.input);
        // The silent check: the same verdict and the same first refusal,
        // without a word.
        platform->ui.messages.clear();
        EXPECT_EQ(Block().DataCheck(false), -1);
        EXPECT_FALSE(Block().有効());
        EXPECT_TRUE(platform->ui.Texts().empty());
        EXPECT_EQ(Block().Refusal().message, texts_[0]);
      }
    }
  }
}

// A range message shows the value in the box's mask, its unit and the
// range; a factor of 0 or less is named by its table and cell.
TEST_F(CaseRange, TheMessageSaysValueUnitAndRange) {
  const struct {
    std::int16_t method;
    std::function<void(CBlockInfo&)> edit;
    const char* message;
    CheckInput input;
  } rows[] = {
      {0, [](CBlockInfo& b) { b.Set単重(1, 2.4); }, "鉄筋コンクリートの単位体積重量 2.40 kN/m3 は範囲外です（15～35）。",
       {"単重", 1}},
      {1, [](CBlockInfo& b) { b.SetGfW(1, 0, 0); }, "荷重係数γf（上載荷重）（使用限界）が0または負です！",
       {"GfW", 1, 0}},
      {1, [](CBlockInfo& b) { b.SetGbB(1, -1); }, "部材係数γb（軸方向圧縮力）（使用限界）が0または負です！",
       {"GbB", 1, -1}},
      {0, [](CBlockInfo& b) { b.Set許容応力度(0, 0); }, "設計基準強度σck 0.0 N/mm2 は範囲外です（10～200）。",
       {"許容応力度", 0}},
      {0, [](CBlockInfo& b) { b.Set許容応力度(1, 30), b.Set許容応力度(0, 24); },
       "許容圧縮応力度σcaが設計基準強度σck以上です！", {"許容応力度", 1}},
      {0, [](CBlockInfo& b) { b.Set潮位(1, b.潮位(0) + 0.5); }, "L.W.LがH.W.Lより高くなっています！", {"潮位", 1}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.message);
    ProgramState::ResetProgram();
    Typedef::SetProgramFolder(tempDir);
    MakeValidCase({0, 0, 1, r.method});
    r.edit(Block());
    platform->ui.messages.clear();
    EXPECT_EQ(Block().DataCheck(true), -1);
    EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{r.message});
    ExpectInput(Block().Refusal().input, r.input);
  }
}

}  // namespace
