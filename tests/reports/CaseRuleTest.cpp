// The rules that tie every input the calculation reads to the block: a
// value the case reads is entered, each level and length lies where the
// block holds it, and each relation is checked only among values the case
// reads. The slips an engineer makes are refused before any file is
// written, each named as its page labels it, with its value and the limit
// it breaks, the cursor on the input typed wrongly; the real designs
// beside them are calculated, under both methods.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "platform/Platform.h"
#include "program/ProgramState.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"
#include "support/CaseCheck.h"

namespace case_rule {

constexpr double NV = 1E-10;
using Edit = std::function<void(DesignCase&)>;

class CaseRule : public ReportFixture {
 public:
  // The standard case of the report tests (a block 4 m wide, 5 m high and
  // 4 m deep on a 1 m footing, installed at -3.5, crown and fill at +1.5,
  // H.W.L +1.2, L.W.L -0.6, R.W.L +0.4) with the edit made on it.
  void Make(CaseShape shape, const Edit& edit) {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    std::filesystem::remove_all(Session::PrintFolder);
    MakeValidCase(shape);
    edit(Block());
    platform->ui.messages.clear();
  }
  // The calculate command's check with messages and, for a valid case,
  // the report: either the report is written without a word (refusal
  // empty) or exactly the refusal is shown, naming input, and nothing is
  // written.
  void Expect(const std::string& refusal, const CheckInput& input = {}, const InputCheck::CheckOptions& typed = {}) {
    const bool valid = DataCheckShown(Block(), typed) == 0 && CheckPasses(Block());
    const std::vector<std::string> texts = platform->ui.Texts();
    if (refusal.empty()) {
      ASSERT_TRUE(valid) << (texts.empty() ? "" : texts.front());
      EXPECT_TRUE(texts.empty()) << texts.front();
      const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
      EXPECT_FALSE(failure.has_value()) << failure->Message();
      EXPECT_FALSE(PdtFiles().empty());
      return;
    }
    EXPECT_FALSE(valid);
    EXPECT_EQ(texts, std::vector<std::string>{refusal});
    EXPECT_EQ(RefusalOf(Block(), typed).input.member, input.member);
    EXPECT_EQ(RefusalOf(Block(), typed).input.index1, input.index1);
    EXPECT_EQ(RefusalOf(Block(), typed).input.index2, input.index2);
    EXPECT_TRUE(PdtFiles().empty());
  }
};

struct Row {
  const char* what;
  CaseShape shape;  // the method is the loop's
  Edit edit;
  std::string refusal;  // empty: calculated
  CheckInput input;
  // The items of 寸法 whose boxes the engineer typed into, in order (the
  // window tells the check).
  std::vector<std::int32_t> typed = {};
};

void RunRow(CaseRule& t, const Row& r, std::initializer_list<std::int16_t> methods) {
  for (std::int16_t method : methods) {
    SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
    CaseShape s = r.shape;
    s.method = method;
    t.Make(s, r.edit);
    InputCheck::CheckOptions typed;
    for (std::int32_t item : r.typed) typed.NoteDimensionTyped(item);
    t.Expect(r.refusal, r.input, typed);
  }
}

// Left blank, each of these would be calculated as a level or a magnitude
// of 0: the fill, the boundaries of the backfill layers in use, R.W.L,
// the traction's level when a traction is entered, the dynamic water's
// level, depth and coefficient when it acts.
TEST_F(CaseRule, EveryValueTheCaseReadsIsEntered) {
  const Row rows[] = {
      {"the fill", {0, 0, 1}, [](DesignCase& b) { b.Set形状標高(形状標高項目::盛土高, NV); }, "盛土高が未入力です！", {"形状標高", 1}},
      {"the installation level", {0, 0, 1}, [](DesignCase& b) { b.Set形状標高(形状標高項目::ブロック据付高, NV); }, "ﾌﾞﾛｯｸ据付高が未入力です！",
       {"形状標高", 3}},
      {"the first boundary of two layers", {0, 0, 1},
       [](DesignCase& b) { b.Set土圧B層(true); }, "裏込土境界線１が未入力です！", {"形状標高", 4}},
      {"the second boundary of three layers", {0, 0, 1},
       [](DesignCase& b) {
         b.Set土圧B層(true);
         b.Set土圧C層(true);
         b.Set形状標高(形状標高項目::裏込土境界線1, 0.0);
       },
       "裏込土境界線２が未入力です！", {"形状標高", 5}},
      {"R.W.L", {0, 0, 1}, [](DesignCase& b) { b.Set潮位(潮位項目::RWL, NV); }, "R.W.Lが未入力です！", {"潮位", 2}},
      {"every tide", {0, 0, 2},
       [](DesignCase& b) {
         for (int i = 0; i <= 2; ++i) b.Set潮位(static_cast<潮位項目>(i), NV);
       },
       "R.W.Lが未入力です！", {"潮位", 2}},
      {"the traction's level", {0, 0, 1}, [](DesignCase& b) { b.Setけん引力(10.0); }, "けん引力の作用位置が未入力です！",
       {"けん引位置"}},
      {"the dynamic water's level", {0, 0, 1},
       [](DesignCase& b) {
         b.SetDsSw(1);
         b.SetDsLv(NV);
         b.SetDsHH(10.0);
       },
       "動水圧検討潮位が未入力です！", {"DsLv"}},
      // A new case starts with a depth of 0.
      {"the dynamic water's depth at 0", {0, 0, 1},
       [](DesignCase& b) {
         b.SetDsSw(1);
         b.SetDsLv(1.0);
       },
       "動水圧の水深Ｈが0以下です！", {"DsHH"}},
      {"the dynamic water's coefficient at 0", {0, 0, 1},
       [](DesignCase& b) {
         b.SetDsSw(1);
         b.SetDsLv(1.0);
         b.SetDsHH(10.0);
         b.SetDsKh(0);
       },
       "動水圧の設計震度が0以下です！", {"DsKh"}},
      // Not read: calculated.
      {"the boundaries of layers not in use", {0, 0, 1}, [](DesignCase& b) { b.Set形状標高(形状標高項目::裏込土境界線1, NV); }, "", {}},
      {"the traction's level without a traction", {0, 0, 1}, [](DesignCase& b) { b.Setけん引位置(NV); }, "", {}},
      {"the dynamic water without the seismic case", {0, 0, 2}, [](DesignCase& b) { b.SetDsSw(1); }, "", {}},
      {"H.W.L and L.W.L", {0, 0, 1},
       [](DesignCase& b) {
         b.Set潮位(潮位項目::HWL, NV);
         b.Set潮位(潮位項目::LWL, NV);
       },
       "", {}},
  };
  for (const Row& r : rows) RunRow(*this, r, {0, 1});
}

// Each level and length against the block: the fill on the slab and below
// the crown plus the block's height, the backfill boundaries between the
// slab and the level above them, the dynamic water at least half as deep
// as the wall below its level (a base may lie below the seabed), τa within a tenth of σck, the age of the hanging bars' concrete
// in weeks, the block's depth and, with one counterfort, its width in
// proportion, two counterforts in step with the width.
TEST_F(CaseRule, EveryLevelAndLengthIsTiedToTheBlock) {
  // The block 4.5 m high, 5 m wide and 2.4 m deep, one counterfort.
  const Edit lowBlock = [](DesignCase& b) {
    b.Set寸法(寸法項目::全幅, 5.0);
    b.Set寸法(寸法項目::全高さ, 4.5);
    b.Set寸法(寸法項目::奥行長, 2.4);
    b.Set形状標高(形状標高項目::ブロック据付高, -3.0);
  };
  // The block 6 m high, 2 m wide, one counterfort.
  const Edit narrowBlock = [](DesignCase& b) {
    b.Set寸法(寸法項目::全幅, 2.0);
    b.Set寸法(寸法項目::全高さ, 6.0);
    b.Set形状標高(形状標高項目::ブロック据付高, -4.5);
    b.Set吊筋(吊筋項目::吊筋間隔大, 1.0);
  };
  const Row rows[] = {
      {"the fill ten times over", {0, 0, 1}, [](DesignCase& b) { b.Set形状標高(形状標高項目::盛土高, 15.0); },
       "盛土高 15.000 m が天端高より高すぎます！（天端高＋全高さH = 6.500 m 以下）", {"形状標高", 1}},
      {"the fill below the slab", {0, 0, 1}, [](DesignCase& b) { b.Set形状標高(形状標高項目::盛土高, -3.5); },
       "盛土高 -3.500 m が底版上面より低くなっています！（ﾌﾞﾛｯｸ据付高＋底版厚Tt = -3.000 m 以上）", {"形状標高", 1}},
      // A block 3 m high set at -1.5, its slab's top at -1.0: the fill's
      // minus sign typed for its plus.
      {"the fill's sign flipped below the slab", {0, 0, 1},
       [](DesignCase& b) {
         b.Set寸法(寸法項目::全高さ, 3.0);
         b.Set形状標高(形状標高項目::ブロック据付高, -1.5);
         b.Set形状標高(形状標高項目::盛土高, -1.5);
       },
       "盛土高 -1.500 m が底版上面より低くなっています！（ﾌﾞﾛｯｸ据付高＋底版厚Tt = -1.000 m 以上）", {"形状標高", 1}},
      {"the fill on the slab and at the crown plus the height", {0, 0, 1},
       [](DesignCase& b) {
         b.Set形状標高(形状標高項目::盛土高, -3.0);
         // No fill over the slab: the earth pressure of the surcharge, from
         // the slab's top (the fill's level) down to the base.
         const double level[4] = {-3.0, -3.25, -3.25, -3.5};
         for (std::int16_t i = 0; i < 4; ++i) {
           b.Set荷重土圧(i, 1, level[i]), b.Set荷重土圧(i, 2, level[i]);
           b.Set荷重土圧(i, 16, 0.3 * 10.0), b.Set荷重土圧(i, 32, 0.5 * 5.0);
         }
         // The reaction of the block and the surcharge alone: some 90
         // kN/m of concrete and 10 (5) kN/m2 over the heel's 3.6 m, 126
         // (108) kN/m, 28 -> 18 kN/m2 over the base's 5.0 m, 115 kN/m.
         for (std::int32_t key : {16, 32}) b.Set荷重地盤反力(地盤反力項目::前端強度, key, 28.0), b.Set荷重地盤反力(地盤反力項目::後端強度, key, 18.0);
       },
       "", {}},
      {"the fill at the crown plus the height", {0, 0, 1}, [](DesignCase& b) { b.Set形状標高(形状標高項目::盛土高, 6.5); }, "", {}},
      {"a boundary ten times over", {0, 0, 1},
       [](DesignCase& b) {
         b.Set土圧B層(true);
         b.Set形状標高(形状標高項目::裏込土境界線1, 10.0);
       },
       "裏込土境界線１ 10.000 m が盛土高より高くなっています！（盛土高 = 1.500 m 以下）", {"形状標高", 4}},
      {"a boundary below the slab", {0, 0, 1},
       [](DesignCase& b) {
         b.Set土圧B層(true);
         b.Set形状標高(形状標高項目::裏込土境界線1, -4.0);
       },
       "裏込土境界線１ -4.000 m が底版上面より低くなっています！（ﾌﾞﾛｯｸ据付高＋底版厚Tt = -3.000 m 以上）",
       {"形状標高", 4}},
      {"the second boundary above the first", {0, 0, 1},
       [](DesignCase& b) {
         b.Set土圧B層(true);
         b.Set土圧C層(true);
         b.Set形状標高(形状標高項目::裏込土境界線1, -1.0);
         b.Set形状標高(形状標高項目::裏込土境界線2, 0.0);
       },
       "裏込土境界線２ 0.000 m が裏込土境界線１より高くなっています！（裏込土境界線１ = -1.000 m 以下）",
       {"形状標高", 5}},
      {"three layers from the fill to the slab", {0, 0, 1},
       [](DesignCase& b) {
         b.Set土圧B層(true);
         b.Set土圧C層(true);
         b.Set形状標高(形状標高項目::裏込土境界線1, 1.5);
         b.Set形状標高(形状標高項目::裏込土境界線2, -3.0);
       },
       "", {}},
      // 4.5 m from the level of the dynamic water pressure down to the base.
      {"the dynamic water's depth a tenth of itself", {0, 0, 1},
       [](DesignCase& b) {
         b.SetDsSw(1);
         b.SetDsLv(1.0);
         b.SetDsHH(0.45);
       },
       "動水圧の水深Ｈ 0.450 m が動水圧検討潮位からﾌﾞﾛｯｸ据付高までの深さに対して浅すぎます！（(動水圧検討潮位－ﾌﾞﾛｯｸ据"
       "付高)×0.5 = 2.250 m 以上）",
       {"DsHH"}},
      {"the dynamic water reaching the base", {0, 0, 1},
       [](DesignCase& b) {
         b.SetDsSw(1);
         b.SetDsLv(1.0);
         b.SetDsHH(4.5);
       },
       "", {}},
      {"the base 1.5 m below the seabed", {0, 0, 1},
       [](DesignCase& b) {
         b.SetDsSw(1);
         b.SetDsLv(1.0);
         b.SetDsHH(3.0);
       },
       "", {}},
      {"the base half the depth below the seabed", {0, 0, 1},
       [](DesignCase& b) {
         b.SetDsSw(1);
         b.SetDsLv(1.0);
         b.SetDsHH(2.25);
       },
       "", {}},
      {"weeks typed as days", {0, 0, 1}, [](DesignCase& b) { b.Set吊筋t(14); },
       "吊鉄筋のｺﾝｸﾘｰﾄ強度(週間強度) 14 週 は範囲外です（1～13）。", {"吊筋t"}},
      {"thirteen weeks", {0, 0, 1}, [](DesignCase& b) { b.Set吊筋t(13); }, "", {}},
      {"the depth ten times over", {0, 0, 1},
       [&](DesignCase& b) {
         lowBlock(b);
         b.Set寸法(寸法項目::奥行長, 24.0);
       },
       "奥行長L 24.000 m が全高さHに対して大きすぎます！（3×全高さH = 13.500 m 以下）", {"寸法", 4}},
      {"the low block", {0, 0, 1}, lowBlock, "", {}},
      // A precast block is 15 m at most every way; its base slab, as its
      // wall and its footing, thinner than half its height.
      {"a block higher than any precast one", {0, 0, 1}, [](DesignCase& b) { b.Set寸法(寸法項目::全高さ, 16.0); },
       "全高さH 16.000 m が大きすぎます！（プレキャストブロックの寸法は 15 m 以下）", {"寸法", 1}},
      {"a base slab half the block's height", {0, 0, 1}, [](DesignCase& b) { b.Set寸法(寸法項目::底版厚, 2.5); },
       "底版厚Tt 2.500 m が全高さHに対して大きすぎます！（全高さH×0.5 = 2.500 m 未満）", {"寸法", 2}},
      {"the width ten times over, one counterfort", {0, 0, 1},
       [&](DesignCase& b) {
         narrowBlock(b);
         b.Set寸法(寸法項目::全幅, 20.0);
       },
       "全幅B 20.000 m が全高さH・奥行長Lに対して大きすぎます！（3×全高さH・奥行長Lの大きい方 = 18.000 m 以下）",
       {"寸法", 0}},
      {"the narrow block", {0, 0, 1}, narrowBlock, "", {}},
      // Two counterforts 2.4 m apart, 0.4 m thick, their centres 0.8 m
      // from the ends of the block 4.0 m wide. A width that does not add up
      // names the box typed into last (the window says which), else the
      // one slipped by a factor of ten, else the width.
      {"two counterforts, the width changed alone", {0, 1, 1}, [](DesignCase& b) { b.Set寸法(寸法項目::全幅, 4.8); },
       "全幅B 4.800 m が扶壁間長Bb・張出長Baと合いません！（扶壁間長Bb 2.400 m＋2×張出長Ba 0.800 m = 4.000 m）",
       {"寸法", 0}},
      {"two counterforts, the spacing ten times over", {0, 1, 1},
       [](DesignCase& b) {
         b.Set寸法(寸法項目::扶壁間長, 24.0);
       },
       "扶壁間長Bb 24.000 m が全幅B・張出長Baと合いません！（全幅B－2×張出長Ba = 2.400 m）", {"寸法", 16}, {16}},
      // Nothing typed (a case opened): the spacing that is the others'
      // value typed ten times over.
      {"two counterforts, the spacing ten times over in a file", {0, 1, 1},
       [](DesignCase& b) { b.Set寸法(寸法項目::扶壁間長, 24.0); },
       "扶壁間長Bb 24.000 m が全幅B・張出長Baと合いません！（全幅B－2×張出長Ba = 2.400 m）", {"寸法", 16}},
      {"two counterforts, the overhang typed wrongly", {0, 1, 1},
       [](DesignCase& b) {
         b.Set寸法(寸法項目::張出長, 0.08);
       },
       "張出長Ba 0.080 m が全幅B・扶壁間長Bbと合いません！張出長Baはブロックの端から扶壁の中心線までの長さです（(全幅B－扶壁間長Bb)／2 = "
       "0.800 m）",
       {"寸法", 17}, {12, 17}},
      // The thickness takes no part in the width: typed last, it is not
      // the box named.
      {"two counterforts, the width wrong after the thickness was typed", {0, 1, 1},
       [](DesignCase& b) {
         b.Set寸法(寸法項目::全幅, 4.5);
       },
       "全幅B 4.500 m が扶壁間長Bb・張出長Baと合いません！（扶壁間長Bb 2.400 m＋2×張出長Ba 0.800 m = 4.000 m）",
       {"寸法", 0}, {0, 12}},
      // 4.0 = 2.4 + 0.4 + 2 x 0.6: the overhangs measured beyond the
      // counterforts' faces.
      {"two counterforts, the overhang to the counterfort's face", {0, 1, 1}, [](DesignCase& b) { b.Set寸法(寸法項目::張出長, 0.6); },
       "張出長Ba 0.600 m が扶壁の外面までの長さになっています！張出長Baはブロックの端から扶壁の中心線までの長さです（(全幅B－"
       "扶壁間長Bb)／2 = 0.800 m）",
       {"寸法", 17}},
      {"two counterforts, the thickness ten times over", {0, 1, 1}, [](DesignCase& b) { b.Set寸法(寸法項目::扶壁厚, 4.0); },
       "扶壁厚Tf 4.000 m が大きすぎます！（1.5 m 以下）", {"寸法", 12}},
      // A counterfort 0.4 m thick whose centre is 0.15 m from the end
      // would stand half outside the block.
      {"two counterforts beyond the ends", {0, 1, 1},
       [](DesignCase& b) {
         b.Set寸法(寸法項目::扶壁間長, 3.7);
         b.Set寸法(寸法項目::張出長, 0.15);
       },
       "張出長Ba 0.150 m では扶壁がブロックの外に出ます！張出長Baはブロックの端から扶壁の中心線までの長さです（扶壁厚Tf／2 = "
       "0.200 m 以上）",
       {"寸法", 17}},
      // B = Bb + 2 Ba within a centimetre.
      {"two counterforts a centimetre apart", {0, 1, 1}, [](DesignCase& b) { b.Set寸法(寸法項目::全幅, 4.01); }, "", {}},
  };
  for (const Row& r : rows) RunRow(*this, r, {0, 1});

  const Row allowable[] = {
      {"τa ten times over", {0, 0, 1}, [](DesignCase& b) { b.Set許容応力度(許容応力度項目::許容せん断応力度, 3.90); },
       "コンクリートの許容せん断応力度τa 3.90 N/mm2 が設計基準強度σckに対して大きすぎます！（σck／10 = 2.40 N/mm2 "
       "以下）",
       {"許容応力度", 2}},
      {"τa at a tenth of σck", {0, 0, 1}, [](DesignCase& b) { b.Set許容応力度(許容応力度項目::許容せん断応力度, 2.40); }, "", {}},
  };
  for (const Row& r : allowable) RunRow(*this, r, {0});
}

// The backfill's submerged weight is read where the limit-state method
// does not take the soil's own weight in full (自重・静水圧に分けて計算),
// the saturated one where it does: each is held against the wet weight,
// the one read, and an unread weight left at its value stops nothing.
TEST_F(CaseRule, TheUnitWeightsAreHeldAgainstEachOtherWhereTheyAreRead) {
  auto fill = [](double wet, double submerged, double saturated, std::int16_t full) {
    return [=](DesignCase& b) {
      b.Set単重(単重項目::A層湿潤, wet);
      b.Set単重(単重項目::A層水中, submerged);
      b.Set単重(単重項目::A層飽和, saturated);
      b.SetGnBaseSlab(full);
      // The earth pressure of a light fill: a share of the standard case's.
      if (wet < 15)
        for (std::int16_t i = 0; i < 4; ++i) {
          b.Set荷重土圧(i, 16, 0.5 * b.荷重土圧(i, 16));
          b.Set荷重土圧(i, 32, 0.5 * b.荷重土圧(i, 32));
        }
      // Its reaction: the block's some 90 kN/m and the fill's 12 x 1.1 +
      // 2 x 3.4 = 20 kN/m2 under the surcharge 10 (5) over the heel's
      // 3.6 m, 198 (180) kN/m: 48 -> 30 kN/m2 over the base's 5.0 m, 195.
      if (wet < 15)
        for (std::int32_t key : {16, 32}) b.Set荷重地盤反力(地盤反力項目::前端強度, key, 48.0), b.Set荷重地盤反力(地盤反力項目::後端強度, key, 30.0);
    };
  };
  const Row both[] = {
      // Light fills whose saturated weight is not read.
      {"a light fill, its saturated weight left at 20", {0, 0, 1}, fill(12, 2, 20, 0), "", {}},
      {"a fill of 17 / 10 / 17", {0, 0, 1}, fill(17, 10, 17, 0), "", {}},
      {"the submerged weight typed into the wet box", {0, 0, 1}, fill(10, 10, 20, 0),
       "裏込土Ａ層の湿潤－水中の単位体積重量 0.00 kN/m3 が海水の単位体積重量と合いません！（海水×0.4～海水＋2.5 = "
       "4.04～12.60 kN/m3）",
       {"単重", 4}},
      {"a tenth of the submerged weight", {0, 0, 1}, fill(18, 1.0, 20, 0),
       "裏込土Ａ層の湿潤－水中の単位体積重量 17.00 kN/m3 が海水の単位体積重量と合いません！（海水×0.4～海水＋2.5 = "
       "4.04～12.60 kN/m3）",
       {"単重", 4}},
  };
  for (const Row& r : both) RunRow(*this, r, {0, 1});
  const Row limitState[] = {
      {"in full, a fill of 17 / 10 / 17", {0, 0, 1}, fill(17, 10, 17, 1), "", {}},
      {"in full, the submerged weight not read", {0, 0, 1}, fill(18, 1.0, 20, 1), "", {}},
      {"in full, the submerged weight typed into the saturated box", {0, 0, 1}, fill(18, 10, 10, 1),
       "裏込土Ａ層（飽和）の単位体積重量 10.00 kN/m3 がＡ層（湿潤）と合いません！（Ａ層（湿潤）～Ａ層（湿潤）＋海水×0.6 = "
       "18.00～24.06 kN/m3）",
       {"単重", 5}},
      {"in full, a light fill with its saturated weight left at 20", {0, 0, 1}, fill(12, 2, 20, 1),
       "裏込土Ａ層（飽和）の単位体積重量 20.00 kN/m3 がＡ層（湿潤）と合いません！（Ａ層（湿潤）～Ａ層（湿潤）＋海水×0.6 = "
       "12.00～18.06 kN/m3）",
       {"単重", 5}},
  };
  for (const Row& r : limitState) RunRow(*this, r, {1});
}

// The older relations say their values and limits and name the inputs as
// the pages label them, the cursor on the one typed wrongly.
TEST_F(CaseRule, TheRelationsSayTheirValuesAndNameTheInputTypedWrongly) {
  const Row rows[] = {
      {"the base's minus sign dropped", {0, 0, 1}, [](DesignCase& b) { b.Set形状標高(形状標高項目::ブロック据付高, 3.5); },
       "天端高≦ﾌﾞﾛｯｸ据付高です！（天端高 1.500 m ≦ ﾌﾞﾛｯｸ据付高 3.500 m）", {"形状標高", 3}},
      {"the crown's minus sign", {0, 0, 1},
       [](DesignCase& b) {
         b.Set形状標高(形状標高項目::ブロック据付高, 0.0);
         b.Set寸法(寸法項目::全高さ, 1.5);
         b.Set寸法(寸法項目::奥行長, 1.5);
         b.Set形状標高(形状標高項目::天端高, -1.5);
       },
       "天端高≦ﾌﾞﾛｯｸ据付高です！（天端高 -1.500 m ≦ ﾌﾞﾛｯｸ据付高 0.000 m）", {"形状標高", 0}},
      {"H.W.L ten times over", {0, 0, 1}, [](DesignCase& b) { b.Set潮位(潮位項目::HWL, 12.0); },
       "H.W.LとL.W.Lの差（潮差）が10mを超えています！（H.W.L 12.000 m－L.W.L -0.600 m = 12.600 m）", {"潮位", 0}},
      {"L.W.L far below", {0, 0, 1}, [](DesignCase& b) { b.Set潮位(潮位項目::LWL, -10.0); },
       "H.W.LとL.W.Lの差（潮差）が10mを超えています！（H.W.L 1.200 m－L.W.L -10.000 m = 11.200 m）", {"潮位", 1}},
      {"R.W.L ten times over", {0, 0, 1}, [](DesignCase& b) { b.Set潮位(潮位項目::RWL, 4.0); },
       "R.W.L 4.000 m がH.W.Lより1mを超えて高くなっています！（H.W.L＋1m = 2.200 m 以下）", {"潮位", 2}},
      {"the traction above the crown", {0, 0, 1},
       [](DesignCase& b) {
         b.Setけん引力(10.0);
         b.Setけん引位置(5.0);
       },
       "けん引力の作用位置 5.000 m がﾌﾞﾛｯｸ据付高から天端高＋2mの範囲を外れています！（-3.500～3.500 m）",
       {"けん引位置"}},
      {"the front wall as thick as the block is deep", {0, 0, 1}, [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 4.0); },
       "前壁厚Tz 4.000 m が奥行長Lに対して大きすぎます！（奥行長L = 4.000 m 未満）", {"寸法", 5}},
      {"the bars' spacing b1 of six bars", {0, 1, 1},
       [](DesignCase& b) {
         b.Set吊筋数(2);
         b.Set吊筋(吊筋項目::扶壁側設置幅, 10.0);
       },
       "吊鉄筋の寸法b1 10.000 m が全幅Bに対して大きすぎます！（全幅B = 4.000 m 未満）", {"吊筋", 0}},
      {"the ground reaction's row", {0, 0, 1}, [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 6000.0); },
       "地盤反力（常時）の反力（②） 6000.000 kN/m2 は範囲外です（0～1000）。", {"荷重地盤反力", 1, 16}},
      {"a triangular reaction's width", {0, 0, 1},
       [](DesignCase& b) {
         b.Set荷重地盤反力(地盤反力項目::後端強度, 16, NV);
         b.Set荷重地盤反力(地盤反力項目::接地長, 16, 50.0);
       },
       "地盤反力（常時）の作用幅（③） 50.000 m が奥行より大きくなっています！（奥行 = 5.000 m 以下）",
       {"荷重地盤反力", 2, 16}},
      {"the haunch as high as the wall", {0, 0, 1}, [](DesignCase& b) { b.Set寸法(寸法項目::ハンチ厚, 4.5); },
       "ハンチ厚Shが大きすぎます！（ハンチ厚Sh 4.500 m ＜ 全高さH－底版厚Tt = 4.500 m）", {"寸法", 13}},
      {"the counterfort's covers out of order", {0, 0, 1},
       [](DesignCase& b) {
         b.Set扶壁鉄筋種別(0, 1, 6);
         b.Set扶壁鉄筋本数(0, 1, 2);
         Session::CurrentCase().CounterfortBarKind[1][0] = 6;
         Session::CurrentCase().CounterfortBarCount[1][0] = 2;
         b.Setかぶり(かぶり項目::扶壁有効かぶり2段目, 7);
       },
       "扶壁(有効かぶり)２段目が１段目より小さくなっています！（２段目 7.0 cm ＜ １段目 8.0 cm）", {"かぶり", 7}},
  };
  for (const Row& r : rows) RunRow(*this, r, {0, 1});
}

// A bar is named by the page of its method: the tab, the face where the
// tab shows two, the section's column and the layer.
TEST_F(CaseRule, EachBarIsNamedAsItsReinforcementPageShowsIt) {
  const Row allowable[] = {
      {"a front-wall pitch, one counterfort", {0, 0, 1}, [](DesignCase& b) { b.Set前壁鉄筋ピッチ(1, 0); },
       "前壁の設計 断面②の鉄筋ピッチが未入力です！", {"前壁鉄筋ピッチ", 1}},
      {"a front-wall kind, land side", {0, 1, 1}, [](DesignCase& b) { b.Set前壁鉄筋種別(0, 0, 0); },
       "前壁の設計 陸側 断面①の鉄筋種別①が未入力です！", {"前壁鉄筋種別", 0, 0}},
      {"a front-wall pitch, sea side", {0, 1, 1}, [](DesignCase& b) { b.Set前壁鉄筋ピッチ海側(0, 0); },
       "前壁の設計 海側 断面①の鉄筋ピッチが未入力です！", {"前壁鉄筋ピッチ海側", 0}},
      {"a base-slab pitch, lower face", {0, 1, 1}, [](DesignCase& b) { b.Set底盤鉄筋ピッチ下側(2, 0); },
       "底版の設計 下側 断面③の鉄筋ピッチが未入力です！", {"底盤鉄筋ピッチ下側", 2}},
      {"the footing's pitch", {0, 0, 1}, [](DesignCase& b) { b.Setフーチング鉄筋ピッチ(0); },
       "フーチングの設計の鉄筋ピッチが未入力です！", {"フーチング鉄筋ピッチ"}},
      {"a counterfort layer's kind", {0, 0, 1}, [](DesignCase& b) { b.Set扶壁鉄筋種別(0, 0, 0); },
       "扶壁の設計 断面Ａ １段目の鉄筋種別が未入力です！", {"扶壁鉄筋種別", 0, 0}},
      {"a joint's pitch", {0, 0, 1}, [](DesignCase& b) { b.Set抜出鉄筋ピッチ(1, 0); },
       "抜け出しの検討 底盤と扶壁の鉄筋ピッチが未入力です！", {"抜出鉄筋ピッチ", 1}},
  };
  for (const Row& r : allowable) RunRow(*this, r, {0});
  const Row limitState[] = {
      {"a front-wall pitch, one counterfort", {0, 0, 1}, [](DesignCase&) { Session::CurrentCase().FrontWallBarPitch[1][0] = 0; },
       "前壁 断面②の鉄筋ピッチが未入力です！", {"FrontWallBarPitch", 1, 0}},
      {"a front-wall pitch, sea side", {0, 1, 1}, [](DesignCase&) { Session::CurrentCase().FrontWallBarPitch[0][1] = 0; },
       "前壁(海側) 断面①の鉄筋ピッチが未入力です！", {"FrontWallBarPitch", 0, 1}},
      {"a counterfort layer's count", {0, 0, 1}, [](DesignCase&) { Session::CurrentCase().CounterfortBarCount[0][0] = 0; },
       "扶壁 断面Ａ １段目の本数が未入力です！", {"CounterfortBarCount", 0, 0}},
      {"a joint's kind", {0, 0, 1}, [](DesignCase&) { Session::CurrentCase().JointBarKind[0] = 0; },
       "抜け出し 前壁/扶壁の鉄筋種別①が未入力です！", {"JointBarKind", 0}},
  };
  for (const Row& r : limitState) RunRow(*this, r, {1});
}

// Real designs of the ports: the tide of the Ariake Sea (some 6 m between
// H.W.L and L.W.L) on a block capped 2.5 m above its top, slings from a
// hook 10 m above the wall, a cap of 3 m.
TEST_F(CaseRule, RealDesignsAreCalculated) {
  const Edit ariake = [](DesignCase& b) {
    b.Set形状標高(形状標高項目::ブロック据付高, -1.0);  // the block's top at +4.0
    b.Set形状標高(形状標高項目::天端高, 6.5);
    b.Set形状標高(形状標高項目::盛土高, 6.5);
    b.Set潮位(潮位項目::HWL, 5.9);
    b.Set潮位(潮位項目::LWL, -0.1);
    b.Set潮位(潮位項目::RWL, 2.9);
    const double earth[4] = {6.5, 2.0, 2.0, -0.5};
    for (std::int16_t i = 0; i < 4; ++i) {
      b.Set荷重土圧(i, 1, earth[i]);
      b.Set荷重土圧(i, 2, earth[i]);
    }
    for (std::int32_t key : {1, 2}) {
      b.Set荷重残留水圧(0, key, 2.9);
      b.Set荷重残留水圧(1, key, -0.5);
    }
    // The head from R.W.L down to L.W.L, 3.0 m of sea water.
    b.Set荷重残留水圧(1, 128, 30.0);
    b.Set荷重残留水圧(1, 256, 30.0);
    const double pull[3] = {5.9, 2.5, -0.5};
    for (std::int16_t i = 0; i < 3; ++i) b.Set荷重引波圧(i, 1, pull[i]);
  };
  const Row rows[] = {
      {"the Ariake tide, seismic", {0, 0, 1}, ariake, "", {}},
      {"the Ariake tide, pull-back", {0, 1, 2}, ariake, "", {}},
      {"the Ariake tide, normal case only", {3, 0, 0}, ariake, "", {}},
      {"slings from a hook 10 m up", {0, 0, 1}, [](DesignCase& b) { b.Set吊筋(吊筋項目::吊点立上り高, 10.0); }, "", {}},
      {"a cap of 3 m", {1, 1, 2}, [](DesignCase& b) { b.Set形状標高(形状標高項目::天端高, 4.5); }, "", {}},
  };
  for (const Row& r : rows) RunRow(*this, r, {0, 1});
}

// Precast L-blocks of the ports, worked out by hand, from a low block of
// 1.5 m lifted whole to a 6 m block with two counterforts; each
// calculates under both methods, in the seismic and the pull-back
// pattern. Levels are set on the block: base at 0.0, crown and fill at
// its top, the tides and loads between the slab's top and the crown.
struct RealBlock {
  const char* what;
  std::int16_t shape, nfhk;  // 形状種類 (0 footing, 3 none), 0 one counterfort, 1 two
  double H, L, B, Tt, Tz, Tf, Sh, La, Bb, Ba;
};

Edit OnBlock(const RealBlock& k) {
  return [k](DesignCase& b) {
    b.Set寸法(寸法項目::全幅, k.B);
    b.Set寸法(寸法項目::全高さ, k.H);
    b.Set寸法(寸法項目::底版厚, k.Tt);
    b.Set寸法(寸法項目::奥行長, k.L);
    b.Set寸法(寸法項目::前壁厚, k.Tz);
    b.Set寸法(寸法項目::扶壁厚, k.Tf);
    b.Set寸法(寸法項目::ハンチ厚, k.Sh);
    b.Set寸法(寸法項目::扶壁頂長さ, 0.5 * (k.L - k.Tz));
    b.Set寸法(寸法項目::扶壁背面高さ, k.Sh);  // the back height at the haunch
    if (k.shape == 0) {
      b.Set寸法(寸法項目::フーチング長, k.La);
      b.Set寸法(寸法項目::フーチング厚, 0.4);
      b.Set寸法(寸法項目::フーチングハンチ, 0.1);
    }
    b.Set寸法(寸法項目::扶壁間長, k.Bb);
    b.Set寸法(寸法項目::張出長, k.Ba);
    const double H = k.H, slabTop = k.Tt;
    b.Set形状標高(形状標高項目::ブロック据付高, 0.0);
    b.Set形状標高(形状標高項目::天端高, H);
    b.Set形状標高(形状標高項目::盛土高, H);
    const double hwl = H - 0.3, lwl = 0.3, rwl = H / 2;
    b.Set潮位(潮位項目::HWL, hwl);
    b.Set潮位(潮位項目::LWL, lwl);
    b.Set潮位(潮位項目::RWL, rwl);
    // The loads of the block itself: earth pressure of the coefficients
    // 0.3 (normal) and 0.5 (seismic, pull-back) times the vertical stress
    // of the fill (18 kN/m3 wet above R.W.L, 10 submerged below it) under
    // the surcharge of the case (10, 5 and 0 kN/m2), the residual water
    // the head of sea water (10.1 kN/m3) from R.W.L to the slab's top.
    const double earth[4] = {H, H / 2, H / 2, slabTop};
    const double second = b.検討パターン() == 1 ? 5.0 : 0.0;
    const double mid = 18.0 * (H - rwl), low = mid + 10.0 * (rwl - slabTop);
    const double normal[4] = {0.3 * 10.0, 0.3 * (10.0 + mid), 0.3 * (10.0 + mid), 0.3 * (10.0 + low)};
    const double seismic[4] = {0.5 * second, 0.5 * (second + mid), 0.5 * (second + mid), 0.5 * (second + low)};
    for (std::int16_t i = 0; i < 4; ++i) {
      b.Set荷重土圧(i, 1, earth[i]);
      b.Set荷重土圧(i, 2, earth[i]);
      b.Set荷重土圧(i, 16, normal[i]);
      b.Set荷重土圧(i, 32, seismic[i]);
    }
    b.Set上載荷重(16, 10.0);
    b.Set上載荷重(32, 5.0);
    b.Set上載荷重(64, 0.0);
    for (std::int32_t key : {1, 2}) {
      b.Set荷重残留水圧(0, key, rwl);
      b.Set荷重残留水圧(1, key, slabTop);
    }
    b.Set荷重残留水圧(1, 128, 10.1 * (rwl - slabTop));
    b.Set荷重残留水圧(1, 256, 10.1 * (rwl - slabTop));
    const double pull[3] = {hwl, (hwl + slabTop) / 2, slabTop};
    for (std::int16_t i = 0; i < 3; ++i) b.Set荷重引波圧(i, 1, pull[i]);
    // The ground reaction of the block's stability calculation, its
    // resultant the vertical load of each case: the wall and the slab
    // (24.5 kN/m3, less the sea water's 10.1 over the half of the height
    // below R.W.L), the fill and the surcharge over the heel at the
    // vertical stress of the slab's top (the counterforts, some 3 to 13 per
    // cent of it, left out), over the base, the toe 1.2 and the heel 0.8
    // times the mean.
    const double depth = k.L + (k.shape == 0 ? k.La : 0.0);
    const double concrete = (24.5 - 10.1 * 0.5) * (k.Tt * depth + k.Tz * (H - k.Tt));
    const double surcharge[3] = {10.0, second, 0.0};
    const std::int32_t keys[3] = {16, 32, 64};
    for (int c = 0; c < 3; ++c) {
      const double mean = (concrete + (surcharge[c] + low) * (k.L - k.Tz)) / depth;
      b.Set荷重地盤反力(地盤反力項目::前端強度, keys[c], 1.2 * mean);
      b.Set荷重地盤反力(地盤反力項目::後端強度, keys[c], 0.8 * mean);
    }
    b.Set検討前壁(0, 0.3 * (H - k.Tt));
    b.Set検討前壁(1, 0.6 * (H - k.Tt));
    b.Set吊筋(吊筋項目::扶壁側設置幅, 0.4 * (k.L - k.Tz));
    b.Set吊筋(吊筋項目::吊筋間隔大, 0.6 * k.B);
    b.Set吊筋(吊筋項目::扶壁側設置高, 0.5 * H);
  };
}

TEST_F(CaseRule, RealPrecastBlocksAreCalculated) {
  const RealBlock blocks[] = {
      // H, L, B, Tt, Tz, Tf, Sh, La, Bb, Ba
      {"1.5 m high, 1.2 deep, 2.0 wide, no footing", 3, 0, 1.5, 1.2, 2.0, 0.3, 0.3, 0.25, 0.15, 0, 0, 0},
      {"1.5 m high, 1.5 deep, 4.0 wide, one counterfort", 3, 0, 1.5, 1.5, 4.0, 0.3, 0.3, 0.25, 0.15, 0, 0, 0},
      {"2.0 m high, 1.0 deep, 1.0 wide", 3, 0, 2.0, 1.0, 1.0, 0.3, 0.3, 0.25, 0.15, 0, 0, 0},
      {"2.5 m high on a 0.5 m footing", 0, 0, 2.5, 2.0, 2.5, 0.35, 0.3, 0.3, 0.2, 0.5, 0, 0},
      {"6 m high, 4.5 deep, 2.0 wide on a footing", 0, 0, 6.0, 4.5, 2.0, 0.6, 0.5, 0.4, 0.3, 1.0, 0, 0},
      // Two counterforts, the overhang to the counterfort's centre line
      // (B = Bb + 2 Ba).
      {"3.5 m high, 5 m wide, counterforts 3.0 m apart", 0, 1, 3.5, 3.0, 5.0, 0.4, 0.35, 0.3, 0.2, 0.8, 3.0, 1.0},
      {"4.5 m high, 5 m wide, counterforts 3.4 m apart", 0, 1, 4.5, 4.0, 5.0, 0.5, 0.4, 0.4, 0.2, 1.0, 3.4, 0.8},
      {"6 m high, 5 m deep and wide, no footing", 3, 1, 6.0, 5.0, 5.0, 0.6, 0.5, 0.4, 0.3, 0, 3.0, 1.0},
      {"counterforts flush with the ends", 3, 1, 3.0, 2.5, 4.0, 0.4, 0.35, 0.3, 0.2, 0, 3.7, 0.15},
  };
  for (const RealBlock& k : blocks)
    for (std::int16_t pattern : {1, 2}) {
      const Row r{k.what, {k.shape, k.nfhk, pattern}, OnBlock(k), "", {}};
      RunRow(*this, r, {0, 1});
    }
}

// Two counterforts entered as the block's figures draw them, the overhang
// to the nearer counterfort's centre line (the width 4.0 m is the spacing
// 3.0 m and two overhangs of 0.5 m, the counterforts 0.4 m thick), as the
// import of the sibling program's files derives it: calculated; a slip
// of one length is named by that relation, the box typed into last.
TEST_F(CaseRule, TwoCounterfortsMeasuredToTheirCentresAreCalculated) {
  const Edit centres = [](DesignCase& b) {
    b.Set寸法(寸法項目::扶壁間長, 3.0);
    b.Set寸法(寸法項目::張出長, 0.5);
  };
  const Row rows[] = {
      {"the overhangs to the centres", {0, 1, 1}, centres, "", {}},
      {"the spacing ten times over", {0, 1, 1},
       [&](DesignCase& b) {
         centres(b);
         b.Set寸法(寸法項目::扶壁間長, 30.0);
       },
       "扶壁間長Bb 30.000 m が全幅B・張出長Baと合いません！（全幅B－2×張出長Ba = 3.000 m）", {"寸法", 16}, {16}},
      {"the width changed alone", {0, 1, 1},
       [&](DesignCase& b) {
         centres(b);
         b.Set寸法(寸法項目::全幅, 4.8);
       },
       "全幅B 4.800 m が扶壁間長Bb・張出長Baと合いません！（扶壁間長Bb 3.000 m＋2×張出長Ba 0.500 m = 4.000 m）",
       {"寸法", 0}},
  };
  for (const Row& r : rows) RunRow(*this, r, {0, 1});
}

// A load the case reads, left blank, would be calculated as none: asked
// for by name, the cursor in its cell. A blank with a meaning of its own
// is calculated as it means: the ground reaction's ② left blank is a
// triangle over ③, a traction left blank is none.
TEST_F(CaseRule, ABlankLoadIsAskedForByName) {
  const Row both[] = {
      {"the toe reaction of the normal case", {0, 0, 1}, [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::前端強度, 16, NV); },
       "地盤反力（常時）の反力（①）が未入力です！", {"荷重地盤反力", 0, 16}},
      {"the toe reaction of the seismic case", {0, 0, 1}, [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::前端強度, 32, NV); },
       "地盤反力（地震時）の反力（①）が未入力です！", {"荷重地盤反力", 0, 32}},
      {"the residual water at its foot", {0, 0, 1}, [](DesignCase& b) { b.Set荷重残留水圧(1, 128, NV); },
       "残留水圧（常時）の強度（②）が未入力です！", {"荷重残留水圧", 1, 128}},
      {"the surcharge", {0, 0, 1}, [](DesignCase& b) { b.Set上載荷重(16, NV); }, "上載荷重（常時）が未入力です！",
       {"上載荷重", 16}},
      {"the pull-back pressure", {0, 0, 2}, [](DesignCase& b) { b.Set荷重引波圧(1, 128, NV); },
       "引き波波圧の強度（②）が未入力です！", {"荷重引波圧", 1, 128}},
      {"a triangular reaction over 3.0 m", {0, 0, 1},
       [](DesignCase& b) {
         b.Set荷重地盤反力(地盤反力項目::後端強度, 16, NV);
         b.Set荷重地盤反力(地盤反力項目::接地長, 16, 3.0);
       },
       "", {}},
      {"no traction", {0, 0, 1}, [](DesignCase& b) { b.Setけん引力(NV); }, "", {}},
  };
  for (const Row& r : both) RunRow(*this, r, {0, 1});
  const Row allowable[] = {
      {"the uplift taken", {0, 0, 2},
       [](DesignCase& b) {
         b.Set揚圧力考慮(true);
         b.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
         b.Set荷重揚圧力(揚圧力項目::揚圧力強度, NV);
       },
       "負の揚圧力強度が未入力です！", {"荷重揚圧力", 0}},
      // The seismic surcharge is not read with the normal case alone.
      {"the seismic surcharge, normal case alone", {0, 0, 0}, [](DesignCase& b) { b.Set上載荷重(32, NV); }, "", {}},
  };
  for (const Row& r : allowable) RunRow(*this, r, {0});
  const Row limitState[] = {
      // The seismic column the normal case alone prints writes it into
      // the base slab's formula.
      {"the seismic surcharge, normal case alone", {0, 0, 0}, [](DesignCase& b) { b.Set上載荷重(32, NV); },
       "上載荷重（地震時）が未入力です！", {"上載荷重", 32}},
      {"the base slab's back earth pressure", {0, 0, 1}, [](DesignCase& b) { b.Set底版背面土圧常時(NV); },
       "底版背面土圧（常時）が未入力です！", {"底版背面土圧常時"}},
      {"the crack term of the chloride check", {0, 0, 1},
       [](DesignCase& b) {
         b.Set示方Sw(1);
         b.SetD0(NV);
       },
       "ひび割れの影響を表す定数D0が未入力です！", {"D0"}},
  };
  for (const Row& r : limitState) RunRow(*this, r, {1});
}

// The diameter the dialog hands back is that of a plain bar that exists
// (6 to 80 mm): any other stops the report in the hanging-bar chapter,
// naming the box, and no chapter after it is written with it.
TEST_F(CaseRule, AnAdoptedDiameterOutsideThePlainBarsStopsTheHangingBarChapter) {
  const struct {
    Platform::HangingBarDiameters answer;
    std::int16_t layout;  // 吊筋Dptn
    const char* cause;    // nullptr: written
  } rows[] = {
      {{250, 0}, 0, "吊筋径設定の「採用値」 250 mm は鉄筋径の範囲外です（6～80 mm）。"},
      {{2, 0}, 0, "吊筋径設定の「採用値」 2 mm は鉄筋径の範囲外です（6～80 mm）。"},
      {{25, 0}, 0, nullptr},
      {{25, 190}, 1, "吊筋径設定の「扶壁側 採用値」 190 mm は鉄筋径の範囲外です（6～80 mm）。"},
      {{80, 6}, 1, nullptr},
  };
  for (std::int16_t method : {0, 1})
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << "method " << method << ": " << r.answer.frontWall << ", " << r.answer.counterfort);
      Make({0, 0, 1, method}, [&](DesignCase& b) { b.Set吊筋Dptn(r.layout); });
      ASSERT_EQ(DataCheckShown(Block()), 0);
      platform->ui.AnswerEveryHangingBar(r.answer);
      const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
      if (r.cause == nullptr) {
        EXPECT_FALSE(failure.has_value()) << failure->Message();
        continue;
      }
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->file, "PRINT07.PDT");
      EXPECT_EQ(failure->cause, r.cause);
      EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
    }
}

// Each load intensity against what the block itself gives at its place,
// on the standard case (fill at +1.5, R.W.L +0.4, L.W.L -0.6, H.W.L +1.2,
// base -3.5, slab top -3.0, H 5 m; 18 kN/m3 wet, 10 submerged, sea water
// 10.1; surcharge 10, 5 and 0). Worked by hand:
// - the vertical stress at the deepest earth-pressure point (-3.0):
//   10 + 18 x 1.1 + 10 x 3.4 = 63.8 kN/m2 (58.8 under the seismic 5);
//   the pressure from 0.08 x 63.8 = 5.10 to 1.2 x 63.8 + 1 = 77.56;
// - the residual water below L.W.L: the head of 1.0 m, 10.1 kN/m2, from
//   0.5 x 10.1 - 0.5 = 4.55 to 1.1 x 10.1 + 0.5 = 11.61;
// - the pull-back pressure at most 10.1 x 5 = 50.5;
// - the uplift at most 10.1 x (1.2 + 1 + 3.5) = 57.57.
// A slip past each is refused naming its cell; the real design at each
// edge is calculated under both methods.
TEST_F(CaseRule, EveryLoadIsHeldToTheBlocksOwnPhysics) {
  const auto uplift = [](double v) {
    return [v](DesignCase& b) {
      b.Set揚圧力考慮(true), b.Set荷重揚圧力(揚圧力項目::揚圧力強度, v), b.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
      b.Set限界状態揚圧力考慮(true), b.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, v), b.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
    };
  };
  const Row rows[] = {
      {"the earth pressure at 1.2 sigma v", {0, 0, 1}, [](DesignCase& b) { b.Set荷重土圧(3, 16, 77.1); }, "", {}},
      {"the earth pressure of Ka 0.1", {0, 0, 1}, [](DesignCase& b) { b.Set荷重土圧(3, 16, 5.2); }, "", {}},
      {"the residual water ten times over", {0, 0, 1}, [](DesignCase& b) { b.Set荷重残留水圧(1, 128, 100.0); },
       "残留水圧（常時）の強度（②） 100.000 kN/m2 が大きすぎます！（海水の単位体積重量×(R.W.L－L.W.L)×1.1＋0.5 = "
       "11.61 kN/m2 以下）",
       {"荷重残留水圧", 1, 128}},
      {"the residual water a tenth", {0, 0, 1}, [](DesignCase& b) { b.Set荷重残留水圧(1, 128, 1.0); },
       "残留水圧（常時）の強度（②） 1.000 kN/m2 が小さすぎます！（海水の単位体積重量×(R.W.L－L.W.L)×0.5－0.5 = "
       "4.55 kN/m2 以上）",
       {"荷重残留水圧", 1, 128}},
      {"the residual water at its head and a tenth", {0, 0, 1}, [](DesignCase& b) { b.Set荷重残留水圧(1, 128, 11.6); },
       "", {}},
      {"the residual water at half its head", {0, 0, 1}, [](DesignCase& b) { b.Set荷重残留水圧(1, 128, 4.6); }, "", {}},
      {"the residual water's top with its sign dropped", {0, 0, 1},
       [](DesignCase& b) { b.Set荷重残留水圧(0, 1, -0.4); },
       "残留水圧（常時）の標高（①） -0.400 m がR.W.Lと合いません！（R.W.L 0.400 m±0.05m = 0.350～0.450 m）",
       {"荷重残留水圧", 0, 1}},
      // The residual water typed from the crown 1.5, 2.3 m above a R.W.L of
      // -0.8 (L.W.L -1.0: 10.1 x 0.2 = 2.02 kN/m2 below it, 2.0 entered).
      {"the residual water's top typed at the crown 2.3 m above R.W.L", {0, 0, 1},
       [](DesignCase& b) {
         b.Set潮位(潮位項目::LWL, -1.0), b.Set潮位(潮位項目::RWL, -0.8);
         b.Set荷重残留水圧(0, 2, -0.8);
         for (std::int16_t key : {128, 256}) b.Set荷重残留水圧(1, key, 2.0);
         b.Set荷重残留水圧(0, 1, 1.5);
       },
       "残留水圧（常時）の標高（①） 1.500 m がR.W.Lと合いません！（R.W.L -0.800 m±0.05m = -0.850～-0.750 m）",
       {"荷重残留水圧", 0, 1}},
      {"the residual water's top 5 cm above R.W.L", {0, 0, 1}, [](DesignCase& b) { b.Set荷重残留水圧(0, 1, 0.45); }, "",
       {}},
      // R.W.L a tenth lies below both residual-water tops (0.4): R.W.L is
      // the one named.
      {"R.W.L a tenth", {0, 0, 1}, [](DesignCase& b) { b.Set潮位(潮位項目::RWL, 0.04); },
       "R.W.L 0.040 m が残留水圧の上端の標高と合いません！（残留水圧（常時）の標高（①） 0.400 m±0.05m = 0.350～0.450 m）",
       {"潮位", 2}},
      {"R.W.L above the crown", {0, 0, 1}, [](DesignCase& b) { b.Set潮位(潮位項目::HWL, 1.5), b.Set潮位(潮位項目::RWL, 2.0); },
       "R.W.L 2.000 m が大きすぎます！（天端高 = 1.500 m 以下）", {"潮位", 2}},
      {"the pull-back pressure ten times over", {0, 0, 2}, [](DesignCase& b) { b.Set荷重引波圧(1, 128, 80.0); },
       "引き波波圧の強度（②） 80.000 kN/m2 が大きすぎます！（海水の単位体積重量×全高さH = 50.50 kN/m2 以下）",
       {"荷重引波圧", 1, 128}},
      {"the pull-back pressure of the block's height", {0, 0, 2},
       [](DesignCase& b) { b.Set荷重引波圧(1, 128, 50.5), b.Set荷重引波圧(2, 128, 50.5); }, "", {}},
      {"the seismic surcharge ten times over", {0, 0, 1}, [](DesignCase& b) { b.Set上載荷重(32, 500.0); },
       "上載荷重（地震時） 500.000 kN/m2 は範囲外です（0～80）。", {"上載荷重", 32}},
      {"a heavy-cargo apron", {0, 0, 1}, [](DesignCase& b) { b.Set上載荷重(16, 80.0), b.Set上載荷重(32, 40.0); }, "", {}},
      {"a heavy-cargo apron carried whole into the seismic case", {0, 0, 1},
       [](DesignCase& b) { b.Set上載荷重(16, 50.0), b.Set上載荷重(32, 50.0); }, "", {}},
      {"the dynamic water's depth ten times over", {0, 0, 1},
       [](DesignCase& b) { b.SetDsSw(1), b.SetDsLv(1.2), b.SetDsHH(30.0), b.SetDsKh(0.1); },
       "動水圧の水深Ｈ 30.000 m は範囲外です（0～25）。", {"DsHH"}},
      {"a seismic coefficient of 1.0", {0, 0, 1},
       [](DesignCase& b) { b.SetDsSw(1), b.SetDsLv(1.2), b.SetDsHH(5.0), b.SetDsKh(1.0); },
       "動水圧の設計震度 1.00 は範囲外です（0～0.5）。", {"DsKh"}},
      {"the dynamic water's level ten times over without H.W.L", {0, 0, 1},
       [](DesignCase& b) { b.Set潮位(潮位項目::HWL, NV), b.SetDsSw(1), b.SetDsLv(12.0), b.SetDsHH(20.0), b.SetDsKh(0.1); },
       "動水圧検討潮位 12.000 m が大きすぎます！（天端高 = 1.500 m 以下）", {"DsLv"}},
      {"the dynamic water at the crown without H.W.L", {0, 0, 1},
       [](DesignCase& b) { b.Set潮位(潮位項目::HWL, NV), b.SetDsSw(1), b.SetDsLv(1.5), b.SetDsHH(25.0), b.SetDsKh(0.5); }, "", {}},
      {"a counterfort ten times as thick", {0, 0, 1}, [](DesignCase& b) { b.Set寸法(寸法項目::全幅, 7.55), b.Set寸法(寸法項目::扶壁厚, 5.1); },
       "扶壁厚Tf 5.100 m が大きすぎます！（1.5 m 以下）", {"寸法", 12}},
      {"two counterforts ten times as thick", {0, 1, 1},
       [](DesignCase& b) { b.Set寸法(寸法項目::全幅, 7.55), b.Set寸法(寸法項目::扶壁間長, 5.55), b.Set寸法(寸法項目::扶壁厚, 5.1), b.Set寸法(寸法項目::張出長, 1.0); },
       "扶壁厚Tf 5.100 m が大きすぎます！（1.5 m 以下）", {"寸法", 12}},
      {"an effective width past the block", {0, 0, 1}, [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁有効幅, 3116.5); },
       "扶壁の有効幅 3116.5 cm が全幅Bに対して大きすぎます！（全幅B = 400.0 cm 以下）", {"かぶり", 11}},
      {"an effective width past the spacing", {0, 1, 1}, [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁有効幅, 250.0); },
       "扶壁の有効幅 250.0 cm が扶壁間長Bbに対して大きすぎます！（扶壁間長Bb = 240.0 cm 以下）", {"かぶり", 11}},
      {"an effective width of the spacing", {0, 1, 1}, [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁有効幅, 240.0); }, "", {}},
      // The slab acting on one side of each counterfort: the flange from the
      // block's end to mid-span, Ba + Bb / 2 = 0.8 + 1.2 = 2.0 m.
      {"an effective width from the end to mid-span", {0, 1, 1},
       [](DesignCase& b) { b.SetCounterfortBe(0), b.Setかぶり(かぶり項目::扶壁有効幅, 200.0); }, "", {}},
      {"an effective width past mid-span", {0, 1, 1}, [](DesignCase& b) { b.SetCounterfortBe(0), b.Setかぶり(かぶり項目::扶壁有効幅, 210.0); },
       "扶壁の有効幅 210.0 cm が張出長Ba＋扶壁間長Bb／2に対して大きすぎます！（張出長Ba＋扶壁間長Bb／2 = 200.0 cm 以下）",
       {"かぶり", 11}},
  };
  for (const Row& r : rows) RunRow(*this, r, {0, 1});
  const Row allowable[] = {
      {"the uplift ten times over", {0, 0, 2}, uplift(600.0),
       "負の揚圧力強度 600.000 kN/m2 が大きすぎます！（海水の単位体積重量×(H.W.L＋1m－ﾌﾞﾛｯｸ据付高) = 57.57 kN/m2 以下）",
       {"荷重揚圧力", 0}},
      {"the uplift of the water over the base", {0, 0, 2}, uplift(57.5), "", {}},
  };
  for (const Row& r : allowable) RunRow(*this, r, {0});
  // The earth pressure's bounds by the weight each method reads below the
  // water: the submerged 10 (allowable stress), the saturated 20 less the
  // sea water's 10.1 (the limit-state standard case): 10 + 19.8 + 9.9 x 3.4
  // = 63.46 kN/m2, the bounds 5.08 and 77.15 (seismic, by the apparent
  // seismic coefficient below the water: 58.46 x 2 + 1 = 117.92).
  const struct {
    std::int16_t method;
    const char* normal;
    const char* low;
    const char* seismic;
  } earth[] = {
      {0, "鉛直応力σv 63.80 kN/m2×1.2＋1 = 77.56", "鉛直応力σv 63.80 kN/m2×0.08 = 5.10", "鉛直応力σv 58.80 kN/m2×2＋1 = 118.60"},
      {1, "鉛直応力σv 63.46 kN/m2×1.2＋1 = 77.15", "鉛直応力σv 63.46 kN/m2×0.08 = 5.08", "鉛直応力σv 58.46 kN/m2×2＋1 = 117.92"},
  };
  for (const auto& e : earth) {
    const Row slips[] = {
        {"the deepest earth pressure ten times over", {0, 0, 1}, [](DesignCase& b) { b.Set荷重土圧(3, 16, 300.0); },
         std::string("土圧荷重（常時）の強度（③） 300.000 kN/m2 が大きすぎます！（") + e.normal + " kN/m2 以下）",
         {"荷重土圧", 3, 16}},
        {"the deepest earth pressure a tenth", {0, 0, 1}, [](DesignCase& b) { b.Set荷重土圧(3, 16, 3.0); },
         std::string("土圧荷重（常時）の強度（③） 3.000 kN/m2 が小さすぎます！（") + e.low + " kN/m2 以上）",
         {"荷重土圧", 3, 16}},
        {"the seismic earth pressure ten times over", {0, 0, 1}, [](DesignCase& b) { b.Set荷重土圧(3, 32, 400.0); },
         std::string("土圧荷重（地震時）の強度（③） 400.000 kN/m2 が大きすぎます！（") + e.seismic + " kN/m2 以下）",
         {"荷重土圧", 3, 32}},
    };
    for (const Row& r : slips) RunRow(*this, r, {e.method});
  }
  const Row limitState[] = {
      {"the uplift ten times over", {0, 0, 2}, uplift(600.0),
       "負の揚圧力(限界)強度 600.000 kN/m2 が大きすぎます！（海水の単位体積重量×(H.W.L＋1m－ﾌﾞﾛｯｸ据付高) = 57.57 kN/m2 "
       "以下）",
       {"限界状態荷重揚圧力", 0}},
      {"the uplift of the water over the base", {0, 0, 2}, uplift(57.5), "", {}},
  };
  for (const Row& r : limitState) RunRow(*this, r, {1});
}

// The ground reaction's resultant against the weight the block and its
// fill put on the ground: some 320 kN/m (by hand: the block's concrete of
// some 4.5 m3 per metre, 24 less 10.1 x 0.78 buoyant, some 72 kN/m; the
// fill over the heel's 3.6 m at 63.8 kN/m2, some 230 kN/m; the rest the
// counterfort and haunches), at most twice over: a resultant of some
// 640 kN/m over the 5.0 m base. A toe of 700 kN/m2 (a resultant of
// (700 + 60) / 2 x 5.0 = 1 900 kN/m) is refused naming the toe, the far
// end's 60 typed ten times over (1 800 kN/m) naming the far end, the
// larger of the two; a reaction twice the load (a cap as heavy as the
// block and its fill) calculates, one a little past it does not.
TEST_F(CaseRule, TheGroundReactionIsHeldToTheWeight) {
  const struct {
    const char* what;
    Edit edit;
    const char* start;  // "" calculates
    CheckInput input;
  } rows[] = {
      {"a toe far past the weight", [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 700.0); },
       "地盤反力（常時）の反力（①） 700.000 kN/m2 が大きすぎます！（合力≦鉛直荷重 ", {"荷重地盤反力", 0, 16}},
      {"the far end ten times over", [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 600.0); },
       "地盤反力（常時）の反力（②） 600.000 kN/m2 が大きすぎます！（合力≦鉛直荷重 ", {"荷重地盤反力", 1, 16}},
      // Twice the load (a cap as heavy as the block and its fill): 168 ->
      // 84 over 5.0 m, 630 kN/m against some 318 (317 under the
      // limit-state weights), 1.98 times; 180 -> 90, 675 kN/m, 2.1 times.
      {"the reaction of a cap as heavy as the block", [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 168.0), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 84.0); },
       "", {}},
      {"a reaction past twice the load", [](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 180.0), b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 90.0); },
       "地盤反力（常時）の反力（①） 180.000 kN/m2 が大きすぎます！（合力≦鉛直荷重 ", {"荷重地盤反力", 0, 16}},
  };
  for (const auto& r : rows)
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
      Make({0, 0, 1, method}, r.edit);
      const bool valid = DataCheckShown(Block()) == 0 && CheckPasses(Block());
      EXPECT_EQ(valid, *r.start == '\0') << RefusalOf(Block()).message;
      if (*r.start == '\0') continue;
      EXPECT_EQ(RefusalOf(Block()).message.rfind(r.start, 0), 0u) << RefusalOf(Block()).message;
      EXPECT_EQ(RefusalOf(Block()).input.member, r.input.member);
      EXPECT_EQ(RefusalOf(Block()).input.index1, r.input.index1);
      EXPECT_EQ(RefusalOf(Block()).input.index2, r.input.index2);
    }
}

}  // namespace case_rule
