// The input check: its messages, its result, 有効 and the corrections it
// makes to the case.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/InputCheck.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "support/ProgramFixture.h"
#include "support/ValidCase.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"
#include "support/CaseCheck.h"

namespace {

constexpr double NV = 1E-10;
using Edit = std::function<void(DesignCase&)>;

struct Case {
  const char* name;
  Edit edit;
  bool disp;
  std::vector<std::string> messages;
  int result;
  bool valid;
};

class DesignCaseCheck : public ProgramFixture {
 protected:
  void Run(const Case& c) {
    SCOPED_TRACE(c.name);
    DesignCase& b = Session::CurrentCase();
    b.FileNew();
    ValidCase(b);
    c.edit(b);
    platform->ui.messages.clear();
    EXPECT_EQ(DataCheckShown(b, c.disp), c.result);
    EXPECT_EQ(CheckPasses(b), c.valid);
    ASSERT_EQ(platform->ui.Texts(), c.messages);
    for (const auto& m : platform->ui.messages) {
      EXPECT_EQ(m.buttons, Platform::Buttons::OK);
      EXPECT_EQ(m.icon, Platform::Icon::None);
      EXPECT_EQ(m.title, Session::AppTitle);
    }
  }
};

const Edit kNone = [](DesignCase&) {};

TEST_F(DesignCaseCheck, EarthPressureInBothModes) {
  const Case cases[] = {
      {"valid, silent", kNone, false, {}, 0, true},
      {"valid, with messages", kNone, true, {}, 0, true},
      {"blank intensity, silent", [](DesignCase& b) { b.Set荷重土圧(1, 16, NV); }, false, {}, 0, false},
      {"blank intensity", [](DesignCase& b) { b.Set荷重土圧(1, 16, NV); }, true,
       {"土圧荷重（常時）が入力不足です。"}, 0, false},
      {"blank level at point 2 is the top of a layer",
       [](DesignCase& b) { b.Set荷重土圧(2, 1, NV); }, true, {}, 0, true},
      {"blank level at point 0", [](DesignCase& b) { b.Set荷重土圧(0, 1, NV); }, true,
       {"土圧荷重（標高）が不正です。"}, 0, false},
      {"blank level at point 1", [](DesignCase& b) { b.Set荷重土圧(1, 1, NV); }, true,
       {"土圧荷重（標高）が不正です。"}, 0, false},
      {"blank level at point 3", [](DesignCase& b) { b.Set荷重土圧(3, 1, NV); }, true,
       {"土圧荷重（標高）が不正です。"}, 0, false},
      {"blank level of profile 2 at point 1", [](DesignCase& b) { b.Set荷重土圧(1, 2, NV); }, true,
       {"土圧荷重（標高）が不正です。"}, 0, false},
      {"blank level of profile 2 at point 2 is the top of a layer",
       [](DesignCase& b) { b.Set荷重土圧(2, 2, NV); }, true, {}, 0, true},
      {"the levels of profile 2 unread under the normal case only",
       [](DesignCase& b) {
         b.Set検討パターン(0);
         b.Set荷重土圧(0, 2, NV);
       },
       false, {}, 0, true},
      {"blank seismic intensity", [](DesignCase& b) { b.Set荷重土圧(2, 32, NV); }, true,
       {"土圧荷重（地震時）が入力不足です。"}, 0, false},
      {"seismic intensities only within profile 2",
       [](DesignCase& b) {
         b.Set荷重土圧数(0, 6);
         for (int i = 4; i < 6; ++i) {
           b.Set荷重土圧(i, 1, -1.0);
           b.Set荷重土圧(i, 16, 30.0);
         }
         b.Set荷重土圧(4, 32, NV);  // point 4 of profile 2 is not checked
       },
       true, {}, 0, true},
      {"blank pull-back intensity",
       [](DesignCase& b) {
         b.Set検討パターン(2);
         b.Set荷重土圧(3, 64, NV);
       },
       true, {"土圧荷重（引波時）が入力不足です。"}, 0, false},
      {"normal case only ignores profile 2",
       [](DesignCase& b) {
         b.Set検討パターン(0);
         b.Set荷重土圧(0, 32, NV);
       },
       true, {}, 0, true},
      {"the silent check refuses what the check with messages refuses",
       [](DesignCase& b) {
         for (int item : {0, 1, 2, 4, 5, 12, 13}) b.Set寸法(static_cast<寸法項目>(item), NV);
         b.Set形状標高(形状標高項目::天端高, NV);
       },
       false, {}, -1, false},
      // The inclined wall with its vertical part entered and its run left
      // blank.
      {"a blank front-wall distance is only a warning",
       [](DesignCase& b) { b.Set形状種類(2), b.Set寸法(寸法項目::前壁鉛直部高, 1.0); }, true, {"前壁水平距離が異常です。"}, 0, true},
      {"the warning is not shown silently", [](DesignCase& b) { b.Set形状種類(2), b.Set寸法(寸法項目::前壁鉛直部高, 1.0); }, false, {}, 0,
       true},
      {"a blank vertical part is refused", [](DesignCase& b) { b.Set形状種類(2), b.Set寸法(寸法項目::前壁水平距離, 0.5); }, true,
       {"前壁鉛直部高Haが未入力です！"}, -1, false},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(DesignCaseCheck, HardChecksInOrder) {
  const Case cases[] = {
      {"crown", [](DesignCase& b) { b.Set形状標高(形状標高項目::天端高, 0.0009); }, true,
       {"天端高≦ﾌﾞﾛｯｸ据付高です！（天端高 0.001 m ≦ ﾌﾞﾛｯｸ据付高 0.000 m）"}, -1, false},
      // The crown stands on the block's top (base 0 + H 5 m), to the
      // centimetre, with a cap of at most 3 m.
      {"crown a centimetre below the block's top", [](DesignCase& b) { b.Set形状標高(形状標高項目::天端高, 4.99); }, true, {}, 0, true},
      {"crown below the block's top", [](DesignCase& b) { b.Set形状標高(形状標高項目::天端高, 4.9899); }, true,
       {"天端高 4.9899 m がブロックの天端より低くなっています！（ﾌﾞﾛｯｸ据付高＋全高さH = 5.000 m 以上）"}, -1, false},
      {"crown 3 m above the block's top", [](DesignCase& b) { b.Set形状標高(形状標高項目::天端高, 8.0); }, true, {}, 0, true},
      {"crown typed ten times over", [](DesignCase& b) { b.Set形状標高(形状標高項目::天端高, 50.0); }, true,
       {"天端高 50.000 m がブロックの天端より3mを超えて高くなっています！（ﾌﾞﾛｯｸ据付高＋全高さH＋3m = 8.000 m 以下）"}, -1,
       false},
      {"σsa before a cover",
       [](DesignCase& b) {
         b.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 0);
         b.Setかぶり(かぶり項目::前壁外, 60);
       },
       true, {"主鉄筋の許容引張応力度σsa 0.0 N/mm2 は範囲外です（50～600）。"}, -1, false},
      {"τa", [](DesignCase& b) { b.Set許容応力度(許容応力度項目::吊筋許容せん断応力度, -1); }, true, {"吊鉄筋の許容せん断応力度τa -1.0 N/mm2 は範囲外です（10～300）。"}, -1, false},
      {"materials ignored under the allowable stress method", [](DesignCase& b) { b.SetFck(0); }, true, {}, 0,
       true},
      {"f'ck",
       [](DesignCase& b) {
         b.Set設計手法(1);
         b.SetFck(0);
         b.SetEc(0);
       },
       true, {"設計基準強度f'ck 0.0 N/mm2 は範囲外です（10～150）。"}, -1, false},
      {"Ec",
       [](DesignCase& b) {
         b.Set設計手法(1);
         b.SetEc(0);
         b.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 0);  // not checked under the limit-state method
       },
       true, {"ヤング係数Ec 0.0 kN/mm2 は範囲外です（10～60）。"}, -1, false},
      {"Es", [](DesignCase& b) { b.Set設計手法(1), b.SetEs(-200); }, true, {"ヤング係数Es -200.0 kN/mm2 は範囲外です（180～220）。"}, -1, false},
      {"Fyk", [](DesignCase& b) { b.Set設計手法(1), b.SetFyk1(0); }, true, {"主鉄筋の引張降伏強度fyk 0.0 N/mm2 は範囲外です（150～1000）。"}, -1, false},
      // Both faces' covers and 2 cm for the bars within the thickness (a
      // new case's covers: 外 7, 内 5, 上 5, 下 7, footing 8 and 8 cm).
      {"outer cover fits", [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 0.37), b.Setかぶり(かぶり項目::前壁外, 30); }, true, {}, 0, true},
      {"outer cover", [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 0.369), b.Setかぶり(かぶり項目::前壁外, 30); }, true,
       {"前壁外かぶりが前壁厚に対して大きすぎます！（前壁外かぶり 30.0 cm＋前壁内かぶり 5.0 cm＋2cm ≦ 前壁厚Tz = 36.9 cm）"}, -1,
       false},
      // A 48.9 cm cover is past the range of a cover before it is set
      // against a 0.5 m wall; 30 cm outside and 19 cm inside cross there.
      {"a 48.9 cm cover in a 0.5 m wall", [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 0.5), b.Setかぶり(かぶり項目::前壁外, 48.9); }, true,
       {"前壁外かぶり 48.9 cm は範囲外です（2～30）。"}, -1, false},
      {"30 and 19 cm in a 0.5 m wall", [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 0.5), b.Setかぶり(かぶり項目::前壁外, 30), b.Setかぶり(かぶり項目::前壁内, 19); },
       true, {"前壁外かぶりが前壁厚に対して大きすぎます！（前壁外かぶり 30.0 cm＋前壁内かぶり 19.0 cm＋2cm ≦ 前壁厚Tz = 50.0 cm）"},
       -1, false},
      {"16 and 16 cm in a 30 cm wall", [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 0.3), b.Setかぶり(かぶり項目::前壁外, 16), b.Setかぶり(かぶり項目::前壁内, 16); },
       true, {"前壁外かぶりが前壁厚に対して大きすぎます！（前壁外かぶり 16.0 cm＋前壁内かぶり 16.0 cm＋2cm ≦ 前壁厚Tz = 30.0 cm）"},
       -1, false},
      {"14 and 14 cm in a 30 cm wall", [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 0.3), b.Setかぶり(かぶり項目::前壁外, 14), b.Setかぶり(かぶり項目::前壁内, 14); },
       true, {}, 0, true},
      {"inner cover", [](DesignCase& b) { b.Set寸法(寸法項目::前壁厚, 0.31), b.Setかぶり(かぶり項目::前壁内, 30); }, true,
       {"前壁内かぶりが前壁厚に対して大きすぎます！（前壁外かぶり 7.0 cm＋前壁内かぶり 30.0 cm＋2cm ≦ 前壁厚Tz = 31.0 cm）"}, -1,
       false},
      {"slab top cover", [](DesignCase& b) { b.Set寸法(寸法項目::底版厚, 0.31), b.Setかぶり(かぶり項目::底版上, 30); }, true,
       {"底版上かぶりが底版厚に対して大きすぎます！（底版上かぶり 30.0 cm＋底版下かぶり 7.0 cm＋2cm ≦ 底版厚Tt = 31.0 cm）"}, -1,
       false},
      {"slab bottom cover", [](DesignCase& b) { b.Set寸法(寸法項目::底版厚, 0.31), b.Setかぶり(かぶり項目::底版下, 30); }, true,
       {"底版下かぶりが底版厚に対して大きすぎます！（底版上かぶり 5.0 cm＋底版下かぶり 30.0 cm＋2cm ≦ 底版厚Tt = 31.0 cm）"}, -1,
       false},
      {"footing top cover", [](DesignCase& b) { b.Set寸法(寸法項目::フーチング厚, 0.31), b.Setかぶり(かぶり項目::フーチング上, 30); }, true,
       {"フーチング上かぶりがフーチング厚に対して大きすぎます！（フーチング上かぶり 30.0 cm＋フーチング下かぶり 8.0 cm＋2cm ≦ "
        "フーチング厚Ha = 31.0 cm）"},
       -1, false},
      {"footing bottom cover", [](DesignCase& b) { b.Set寸法(寸法項目::フーチング厚, 0.31), b.Setかぶり(かぶり項目::フーチング下, 30); }, true,
       {"フーチング下かぶりがフーチング厚に対して大きすぎます！（フーチング上かぶり 8.0 cm＋フーチング下かぶり 30.0 cm＋2cm ≦ "
        "フーチング厚Ha = 31.0 cm）"},
       -1, false},
      {"footing covers not checked without a footing",
       [](DesignCase& b) {
         b.Set形状種類(3);
         b.Setかぶり(かぶり項目::フーチング上, 1E300);
         b.Setかぶり(かぶり項目::フーチング下, -1);
       },
       true, {}, 0, true},
      {"counterfort layer 1", [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁有効かぶり1段目, 100); }, true,
       {"扶壁(有効かぶり)１段目 100.0 cm は範囲外です（1～60）。"}, -1, false},
      {"counterfort layer 2 below layer 1",
       [](DesignCase& b) {
         b.Set扶壁鉄筋本数(0, 1, 2);
         b.Setかぶり(かぶり項目::扶壁有効かぶり2段目, 7.9);
       },
       true, {"扶壁(有効かぶり)２段目が１段目より小さくなっています！（２段目 7.9 cm ＜ １段目 8.0 cm）"}, -1, false},
      {"counterfort layer 3 below layer 2",
       [](DesignCase& b) {
         b.Set扶壁鉄筋本数(0, 1, 2);
         b.Set扶壁鉄筋本数(0, 2, 2);
         b.Setかぶり(かぶり項目::扶壁有効かぶり3段目, 11.9);
       },
       true, {"扶壁(有効かぶり)３段目が２段目より小さくなっています！（３段目 11.9 cm ＜ ２段目 12.0 cm）"}, -1, false},
      {"the cover of a counterfort layer no section uses",
       [](DesignCase& b) {
         b.Set扶壁鉄筋本数(0, 1, 0);
         b.Setかぶり(かぶり項目::扶壁有効かぶり2段目, 0);
       },
       true, {}, 0, true},
      {"the clear cover before counterfort layer 3",
       [](DesignCase& b) {
         b.Set扶壁鉄筋本数(0, 1, 2);
         b.Set扶壁鉄筋本数(0, 2, 2);
         b.Setかぶり(かぶり項目::扶壁有効かぶり3段目, 100);
         b.Setかぶり(かぶり項目::扶壁純かぶり, 100);
       },
       true, {"扶壁(純かぶり) 100.0 cm は範囲外です（2～60）。"}, -1, false},
      // The counterfort's clear cover on both faces and 2 cm for the bars
      // within its thickness Tf (0.4 m).
      {"clear cover 19", [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁純かぶり, 19); }, true, {}, 0, true},
      {"clear cover 19.1", [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁純かぶり, 19.1); }, true,
       {"扶壁(純かぶり)が扶壁厚に対して大きすぎます！（扶壁(純かぶり) 19.1 cm×2＋2cm ≦ 扶壁厚Tf = 40.0 cm）"}, -1, false},
      {"a clear cover as thick as the counterfort", [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁純かぶり, 40); }, true,
       {"扶壁(純かぶり)が扶壁厚に対して大きすぎます！（扶壁(純かぶり) 40.0 cm×2＋2cm ≦ 扶壁厚Tf = 40.0 cm）"}, -1, false},
      {"clear cover 60 in a counterfort 1.22 m thick", [](DesignCase& b) { b.Set寸法(寸法項目::扶壁厚, 1.22), b.Setかぶり(かぶり項目::扶壁純かぶり, 60); },
       true, {}, 0, true},
      {"clear cover 0", [](DesignCase& b) { b.Setかぶり(かぶり項目::扶壁純かぶり, 0); }, true, {"扶壁(純かぶり) 0.0 cm は範囲外です（2～60）。"},
       -1, false},
      {"a zero factor in a shown seismic cell",
       [](DesignCase& b) {
         b.Set設計手法(1);
         b.SetGfD(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 0);
       },
       true, {"荷重係数γf（土圧）（終局地震時）が0または負です！"}, -1, false},
      // No box shows the seismic serviceability and fatigue cells, the
      // seismic cells of traction and uplift, the normal ultimate cell of
      // the dynamic water pressure or the fatigue γb of axial compression:
      // a file's value there cannot be repaired and stops nothing.
      {"a zero factor in a hidden cell",
       [](DesignCase& b) {
         b.Set設計手法(1);
         b.SetGfD(限界状態項目::使用, 荷重ケース項目::地震時引き波時, 0);
         b.SetGmC(限界状態項目::疲労, 荷重ケース項目::地震時引き波時, NV);
         b.SetGfW(限界状態項目::疲労, 荷重ケース項目::常時, -1);
         b.SetGfK(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 0);
         b.SetGfPu(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 0);
         b.SetGfPu(限界状態項目::疲労, 荷重ケース項目::常時, NV);
         b.SetGfDs(限界状態項目::終局, 荷重ケース項目::常時, 0);
         b.SetGfDs(限界状態項目::疲労, 荷重ケース項目::常時, 0);
         b.SetGbB(限界状態項目::疲労, 0);
       },
       true, {}, 0, true},
      {"a zero GbB", [](DesignCase& b) { b.Set設計手法(1), b.SetGbB(限界状態項目::使用, 0); }, true,
       {"部材係数γb（軸方向圧縮力）（使用限界）が0または負です！"}, -1, false},
      {"the dynamic water's seismic box", [](DesignCase& b) { b.Set設計手法(1), b.SetGfDs(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 0); }, true,
       {"荷重係数γf（動水圧）（終局地震時）が0または負です！"}, -1, false},
      {"the uplift's serviceability box", [](DesignCase& b) { b.Set設計手法(1), b.SetGfPu(限界状態項目::使用, 荷重ケース項目::常時, NV); }, true,
       {"負の揚圧力(限界)の荷重係数（使用限界）が未入力です！"}, -1, false},
      {"a blank factor is refused though the product is above 0",
       [](DesignCase& b) { b.Set設計手法(1), b.SetGbC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, NV); }, true, {"部材係数γb（せん断耐力）（終局地震時）が未入力です！"}, -1,
       false},
      {"γi of the fatigue state takes no part", [](DesignCase& b) { b.Set設計手法(1), b.SetGiA(限界状態項目::疲労, 荷重ケース項目::常時, 0); }, true, {},
       0, true},
      {"factors not checked under the allowable stress method", [](DesignCase& b) { b.SetGmC(限界状態項目::終局, 荷重ケース項目::常時, 0); }, true,
       {}, 0, true},
      {"H", [](DesignCase& b) { b.Set寸法(寸法項目::全高さ, 0.001); }, true, {"全高さHが未入力です！"}, -1, false},
      {"B", [](DesignCase& b) { b.Set寸法(寸法項目::全幅, NV); }, true, {"全幅Bが未入力です！"}, -1, false},
      {"Tt (after its covers pass)",
       [](DesignCase& b) {
         b.Set寸法(寸法項目::底版厚, 0.001);
         b.Setかぶり(かぶり項目::底版上, 2);
         b.Setかぶり(かぶり項目::底版下, 2);
       },
       true, {"底版厚Ttが未入力です！"}, -1, false},
      {"Tz",
       [](DesignCase& b) {
         b.Set寸法(寸法項目::前壁厚, 0.0005);
         b.Setかぶり(かぶり項目::前壁外, 2);
         b.Setかぶり(かぶり項目::前壁内, 2);
       },
       true, {"前壁厚Tzが未入力です！"}, -1, false},
      {"Tf", [](DesignCase& b) { b.Set寸法(寸法項目::扶壁厚, NV); }, true, {"扶壁厚Tfが未入力です！"}, -1, false},
      {"L", [](DesignCase& b) { b.Set寸法(寸法項目::奥行長, NV); }, true, {"奥行長Lが未入力です！"}, -1, false},
      // An entered 0 or less is no missing entry: the field shows it.
      {"L of 0", [](DesignCase& b) { b.Set寸法(寸法項目::奥行長, 0); }, true, {"奥行長Lが0以下です！"}, -1, false},
      {"a negative Tf", [](DesignCase& b) { b.Set寸法(寸法項目::扶壁厚, -0.3); }, true, {"扶壁厚Tfが0以下です！"}, -1, false},
      // A thickness is named before the covers are set against it.
      {"a negative Tt", [](DesignCase& b) { b.Set寸法(寸法項目::底版厚, -0.4); }, true, {"底版厚Ttが0以下です！"}, -1, false},
      {"haunch against the height",
       [](DesignCase& b) {
         b.Set寸法(寸法項目::ハンチ厚, 4.4);
         b.Set寸法(寸法項目::扶壁頂長さ, 5.0);  // no adjustment on the way
         b.Set寸法(寸法項目::扶壁背面高さ, 0.0);
       },
       true,
       {"ハンチ厚Shが大きすぎます！（ハンチ厚Sh 4.400 m ＜ 全高さH－底版厚Tt = 4.400 m）"}, -1, false},
      // A haunch too wide for the counterfort's sides as well (a depth too
      // short for a haunch that fits them is the depth's: CaseSlip).
      {"haunch against the depth", [](DesignCase& b) { b.Set寸法(寸法項目::ハンチ厚, 2.9); }, true,
       {"ハンチ厚Shが大きすぎます！（ハンチ厚Sh 2.900 m ＜ 奥行長L－前壁厚Tz = 2.500 m）"}, -1, false},
      {"footing length", [](DesignCase& b) { b.Set寸法(寸法項目::フーチング長, 0.001); }, true, {"フーチング長が未入力です！"}, -1,
       false},
      {"footing thickness",
       [](DesignCase& b) {
         b.Set寸法(寸法項目::フーチング厚, 0.001);
         b.Setかぶり(かぶり項目::フーチング上, 2);
         b.Setかぶり(かぶり項目::フーチング下, 2);
       },
       true, {"フーチング厚が未入力です！"}, -1, false},
      {"footing haunch against the length",
       [](DesignCase& b) {
         b.Set寸法(寸法項目::フーチング長, 0.5);
         b.Set寸法(寸法項目::フーチングハンチ, 0.5);
       },
       true, {"フーチングハンチが大きすぎます！（フーチングハンチSa 0.500 m ＜ フーチング長La = 0.500 m）"}, -1, false},
      {"footing haunch against the thickness", [](DesignCase& b) { b.Set寸法(寸法項目::フーチングハンチ, 0.6); }, true,
       {"フーチング厚が大きすぎます！（フーチングハンチSa 0.600 m ＜ フーチング厚Ha = 0.600 m）"}, -1, false},
      {"no footing checks without a footing",
       [](DesignCase& b) {
         b.Set形状種類(3);
         b.Set寸法(寸法項目::フーチングハンチ, 5.0);
       },
       true, {}, 0, true},
      {"spacing not checked with one counterfort", [](DesignCase& b) { b.Set寸法(寸法項目::扶壁間長, 9.0); }, true, {}, 0, true},
      {"spacing blank", [](DesignCase& b) { b.SetNCounterfort(1); }, true, {"扶壁間長Bbが未入力です！"}, -1, false},
      {"overhang blank",
       [](DesignCase& b) {
         b.SetNCounterfort(1);
         b.Set寸法(寸法項目::扶壁間長, 1.2);
       },
       true, {"張出長Baが未入力です！"}, -1, false},
      // The width is the spacing and two overhangs, each to a
      // counterfort's centre line, within a centimetre (B 2.0 m, Tf 0.4 m).
      {"counterforts half a centimetre beyond the ends",
       [](DesignCase& b) {
         b.SetNCounterfort(1);
         b.Set寸法(寸法項目::扶壁間長, 1.605);
         b.Set寸法(寸法項目::張出長, 0.2);
       },
       true, {"扶壁間長Bbが大きすぎます！（扶壁間長Bb 1.605 m ＜ 全幅B－扶壁厚Tf = 1.600 m）"}, -1, false},
      {"overhang too long",
       [](DesignCase& b) {
         b.SetNCounterfort(1);
         b.Set寸法(寸法項目::扶壁間長, 1.2);
         b.Set寸法(寸法項目::張出長, 0.9);
       },
       true, {"全幅B 2.000 m が扶壁間長Bb・張出長Baと合いません！（扶壁間長Bb 1.200 m＋2×張出長Ba 0.900 m = 3.000 m）"},
       -1, false},
      {"overhangs to the centres a centimetre short",
       [](DesignCase& b) {
         b.SetNCounterfort(1);
         b.Set寸法(寸法項目::扶壁間長, 1.2);
         b.Set寸法(寸法項目::張出長, 0.395);
       },
       true, {}, 0, true},
      {"overhangs to the centres a centimetre and a half short",
       [](DesignCase& b) {
         b.SetNCounterfort(1);
         b.Set寸法(寸法項目::扶壁間長, 1.2);
         b.Set寸法(寸法項目::張出長, 0.3925);
       },
       true, {"全幅B 2.000 m が扶壁間長Bb・張出長Baと合いません！（扶壁間長Bb 1.200 m＋2×張出長Ba 0.393 m = 1.985 m）"},
       -1, false},
      // 2.0 = 1.2 + 0.4 + 2 x 0.2: the overhangs measured beyond the
      // counterforts' faces.
      {"overhangs to the counterforts' faces",
       [](DesignCase& b) {
         b.SetNCounterfort(1);
         b.Set寸法(寸法項目::扶壁間長, 1.2);
         b.Set寸法(寸法項目::張出長, 0.2);
       },
       true,
       {"張出長Ba 0.200 m が扶壁の外面までの長さになっています！張出長Baはブロックの端から扶壁の中心線までの長さです（(全幅B－扶壁間長Bb)／2 = 0.400 m）"},
       -1, false},
      {"two counterforts that fit",
       [](DesignCase& b) {
         b.SetNCounterfort(1);
         b.Set寸法(寸法項目::扶壁間長, 1.2);
         b.Set寸法(寸法項目::張出長, 0.4);
       },
       true, {}, 0, true},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(DesignCaseCheck, LimitStateFactorsAndChlorideInputsInBothModes) {
  struct Refusal {
    const char* name;
    Edit edit;
    std::string message;  // empty: accepted
  };
  const Refusal refusals[] = {
      {"new-case factors", kNone, ""},
      {"an emptied load-factor box", [](DesignCase& b) { b.SetGfW(限界状態項目::使用, 荷重ケース項目::常時, NV); }, "荷重係数γf（上載荷重）（使用限界）が未入力です！"},
      {"an emptied γc", [](DesignCase& b) { b.SetGmC(限界状態項目::終局, 荷重ケース項目::常時, NV); }, "材料係数γc（コンクリート）（終局常時）が未入力です！"},
      {"a negative pair", [](DesignCase& b) { b.SetGmC(限界状態項目::終局, 荷重ケース項目::常時, -1.3), b.SetGfJ(限界状態項目::終局, 荷重ケース項目::地震時引き波時, -1.0); }, "材料係数γc（コンクリート）（終局常時）が0または負です！"},
      {"a factor just above the marker", [](DesignCase& b) { b.SetGfW(限界状態項目::使用, 荷重ケース項目::常時, 2E-10); },
       "荷重係数γf（上載荷重）（使用限界） 0.00 は範囲外です（0.3～2）。"},
      {"the least factor", [](DesignCase& b) { b.SetGfW(限界状態項目::使用, 荷重ケース項目::常時, 0.3); }, ""},
      {"the largest factor", [](DesignCase& b) { b.SetGfW(限界状態項目::使用, 荷重ケース項目::常時, 2); }, ""},
      {"a factor just past the largest", [](DesignCase& b) { b.SetGiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 2.01); },
       "構造物係数γi（終局地震時） 2.01 は範囲外です（0.3～2）。"},
      {"a member factor the hanging bars would take", [](DesignCase& b) { b.SetGbC(限界状態項目::終局, 荷重ケース項目::常時, 5); },
       "部材係数γb（せん断耐力）（終局常時） 5.00 は範囲外です（0.3～2）。"},
      {"a factor typed ten times over", [](DesignCase& b) { b.SetGfW(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 10); },
       "荷重係数γf（上載荷重）（終局地震時） 10.00 は範囲外です（0.3～2）。"},
      {"γi ultimate normal", [](DesignCase& b) { b.SetGiA(限界状態項目::終局, 荷重ケース項目::常時, NV); }, "構造物係数γi（終局常時）が未入力です！"},
      {"γi ultimate second case", [](DesignCase& b) { b.SetGiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 0); }, "構造物係数γi（終局地震時）が0または負です！"},
      {"γi serviceability", [](DesignCase& b) { b.SetGiA(限界状態項目::使用, 荷重ケース項目::常時, -1.0); }, "構造物係数γi（使用限界）が0または負です！"},
      {"γi of cells no check uses", [](DesignCase& b) { b.SetGiA(限界状態項目::使用, 荷重ケース項目::地震時引き波時, 0), b.SetGiA(限界状態項目::疲労, 荷重ケース項目::地震時引き波時, NV); }, ""},
      {"chloride inputs without the chloride check",
       [](DesignCase& b) { b.SetClim(0), b.SetGcl(0), b.SetT_(0), b.SetDk(0); }, ""},
      {"Clim", [](DesignCase& b) { b.Set示方Sw(1), b.SetClim(0); }, "鋼材腐食発生限界濃度Clim 0.000 kg/m3 は範囲外です（0.3～10）。"},
      {"γcl", [](DesignCase& b) { b.Set示方Sw(1), b.SetGcl(0); }, "ばらつきを考慮した安全係数γcl 0.00 は範囲外です（0.3～5）。"},
      {"t", [](DesignCase& b) { b.Set示方Sw(1), b.SetT_(0); }, "設計耐用年数t 0 年 は範囲外です（1～200）。"},
      {"Dk", [](DesignCase& b) { b.Set示方Sw(1), b.SetDk(-0.1); }, "拡散係数の特性値Dk -0.100 cm2/年 は範囲外です（0.001～20）。"},
      {"the chloride check with its inputs", [](DesignCase& b) { b.Set示方Sw(1), b.SetD0(0); }, ""},
  };
  for (const Refusal& r : refusals) {
    const Edit edit = [&r](DesignCase& b) {
      b.Set設計手法(1);
      r.edit(b);
    };
    const bool refused = !r.message.empty();
    const std::vector<std::string> shown = refused ? std::vector<std::string>{r.message} : std::vector<std::string>{};
    Run({r.name, edit, true, shown, refused ? -1 : 0, !refused});
    Run({r.name, edit, false, {}, refused ? -1 : 0, !refused});
    // The allowable stress method uses none of them.
    Run({r.name, [&r](DesignCase& b) { r.edit(b); }, false, {}, 0, true});
  }
}

TEST_F(DesignCaseCheck, ShortCounterfortLengthsAreLengthenedToTheHaunch) {
  DesignCase& b = Session::CurrentCase();
  const std::string top = "扶壁頂長さがハンチ厚より短い！\n長さをハンチ厚に調整します";
  const std::string back = "扶壁背面高さは0.0またはハンチ厚より高くなければなりません\n高さをハンチ厚に調整します";
  struct Adjust {
    const char* name;
    int shape;
    double lf, hf;
    bool disp;
    std::vector<std::string> messages;
    double lfAfter, hfAfter;
  } cases[] = {
      {"short top", 0, 0.2, 0.4, true, {top}, 0.3, 0.4},
      {"short top and back", 1, 0.2, 0.2, true, {top, back}, 0.3, 0.3},
      {"no back height", 0, 0.5, 0.0, true, {}, 0.5, 0.0},
      {"a back height of 0.00001 counts as none", 0, 0.5, 0.00001, true, {}, 0.5, 0.00001},
      {"not without a footing", 3, 0.2, 0.2, true, {}, 0.2, 0.2},
      {"not silently", 0, 0.2, 0.2, false, {}, 0.2, 0.2},
  };
  for (const Adjust& c : cases) {
    SCOPED_TRACE(c.name);
    b.FileNew();
    ValidCase(b);
    b.Set形状種類(c.shape);
    b.Set寸法(寸法項目::扶壁頂長さ, c.lf);
    b.Set寸法(寸法項目::扶壁背面高さ, c.hf);
    changes.TakeReference(b);
    platform->ui.messages.clear();
    // The check itself, a question, passes the case and changes nothing;
    // the window's and the calculate command's adjustment, with messages,
    // comes before their check.
    EXPECT_TRUE(InputCheck::Check(b).refusal.message.empty());
    EXPECT_EQ(b.寸法(寸法項目::扶壁頂長さ), c.lf);
    if (c.disp) LengthenShown(b);
    EXPECT_EQ(DataCheckShown(b, c.disp), 0);
    EXPECT_TRUE(CheckPasses(b));
    EXPECT_EQ(platform->ui.Texts(), c.messages);
    EXPECT_EQ(b.寸法(寸法項目::扶壁頂長さ), c.lfAfter);
    EXPECT_EQ(b.寸法(寸法項目::扶壁背面高さ), c.hfAfter);
    EXPECT_EQ(changes.Modified(b), c.lfAfter != c.lf || c.hfAfter != c.hf);
  }
}

// The check leaves the positions where they were typed, in either mode;
// moving them up (the calculate command's step after the check) puts the
// entered ones first, in their order. A counterfort section of 0 (the foot,
// section Ａ) counts as not entered.
TEST_F(DesignCaseCheck, EnteredCheckPositionsMoveToTheFront) {
  DesignCase& b = Session::CurrentCase();
  struct Positions {
    double front[4], frontAfter[4];
    double cf[2], cfAfter[2];
  } cases[] = {
      {{NV, 1.2, NV, 2.5}, {1.2, 2.5, NV, NV}, {NV, 2.0}, {2.0, NV}},
      {{NV, NV, 1.5, 3.0}, {1.5, 3.0, NV, NV}, {0.0, 2.0}, {2.0, NV}},
      {{1.0, NV, 2.0, NV}, {1.0, 2.0, NV, NV}, {1.0, 2.0}, {1.0, 2.0}},
      {{0.0, NV, 0.5, 4.0}, {0.0, 0.5, 4.0, NV}, {0.0, 0.0}, {0.0, 0.0}},
  };
  for (const Positions& c : cases) {
    for (bool disp : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.front[0] << " messages " << disp);
      b.FileNew();
      ValidCase(b);
      for (int i = 0; i < 4; ++i) b.Set検討前壁(i, c.front[i]);
      b.Set検討扶壁(0, c.cf[0]);
      b.Set検討扶壁(1, c.cf[1]);
      changes.TakeReference(b);
      EXPECT_EQ(DataCheckShown(b, disp), 0);
      EXPECT_TRUE(CheckPasses(b));
      for (int i = 0; i < 4; ++i) EXPECT_EQ(b.検討前壁(i), c.front[i]) << "checked, item " << i;
      EXPECT_EQ(b.検討扶壁(0), c.cf[0]);
      EXPECT_EQ(b.検討扶壁(1), c.cf[1]);
      b.MoveUpFrontWallPositions();
      for (int i = 0; i < 4; ++i) EXPECT_EQ(b.検討前壁(i), c.frontAfter[i]) << "moved, item " << i;
      EXPECT_EQ(b.検討扶壁(0), c.cfAfter[0]);
      EXPECT_EQ(b.検討扶壁(1), c.cfAfter[1]);
      EXPECT_FALSE(changes.Modified(b));
    }
  }
}

// The bars of a front-wall position, both faces and both methods, and of
// a counterfort section, every layer and both methods: each section's own
// (no two sections share a value), and read back in one list.
void SetSectionBars(DesignCase& b) {
  for (std::int16_t i = 0; i <= 3; ++i) {
    b.Set前壁鉄筋種別(i, 0, i + 1);
    b.Set前壁鉄筋種別(i, 1, i + 5);
    b.Set前壁鉄筋ピッチ(i, 100 + 10 * i);
    b.Set前壁鉄筋種別海側(i, 0, i + 2);
    b.Set前壁鉄筋種別海側(i, 1, i + 6);
    b.Set前壁鉄筋ピッチ海側(i, 200 + 10 * i);
    for (int s = 0; s <= 1; ++s) {
      Session::CurrentCase().FrontWallBarKind1[i][s] = static_cast<std::int16_t>(i + 3 + s);
      Session::CurrentCase().FrontWallBarKind2[i][s] = static_cast<std::int16_t>(i + 7 + s);
      Session::CurrentCase().FrontWallBarPitch[i][s] = 300 + 10 * i + s;
    }
  }
  for (std::int16_t k = 0; k <= 2; ++k)
    for (std::int16_t j = 0; j <= 2; ++j) {
      b.Set扶壁鉄筋種別(k, j, 3 * k + j + 1);
      b.Set扶壁鉄筋本数(k, j, 3 * k + j + 1);
      Session::CurrentCase().CounterfortBarKind[j][k] = static_cast<std::int16_t>(12 - 3 * k - j);
      Session::CurrentCase().CounterfortBarCount[j][k] = static_cast<std::int16_t>(10 - 3 * k - j);
    }
}
std::vector<double> FrontWallBars(DesignCase& b, std::int16_t i) {
  std::vector<double> v = {b.検討前壁(i),
                           double(b.前壁鉄筋種別(i, 0)),
                           double(b.前壁鉄筋種別(i, 1)),
                           double(b.前壁鉄筋ピッチ(i)),
                           double(b.前壁鉄筋種別海側(i, 0)),
                           double(b.前壁鉄筋種別海側(i, 1)),
                           double(b.前壁鉄筋ピッチ海側(i))};
  for (int s = 0; s <= 1; ++s)
    v.insert(v.end(), {double(Session::CurrentCase().FrontWallBarKind1[i][s]), double(Session::CurrentCase().FrontWallBarKind2[i][s]), Session::CurrentCase().FrontWallBarPitch[i][s]});
  return v;
}
std::vector<double> CounterfortBars(DesignCase& b, std::int16_t k) {
  std::vector<double> v;
  for (std::int16_t j = 0; j <= 2; ++j)
    v.insert(v.end(), {double(b.扶壁鉄筋種別(k, j)), double(b.扶壁鉄筋本数(k, j)), double(Session::CurrentCase().CounterfortBarKind[j][k]),
                       double(Session::CurrentCase().CounterfortBarCount[j][k])});
  return v;
}

// A position moving up takes its bars along: the section the engineer
// typed at 1.5 m keeps the bars typed for it. The blank positions take
// theirs to the end; counterfort section ⑥ moving to ⑤ swaps bars with it.
// Moving is no change of the case, but the limit-state results, computed
// where the sections stood, are out of date.
TEST_F(DesignCaseCheck, PositionsMoveUpWithTheirBars) {
  DesignCase& b = Session::CurrentCase();
  const struct {
    double front[4];
    int from[4];  // the item each item's position and bars come from
    double cf[2];
    int cfFrom[3];  // the same for the counterfort sections ④ ⑤ ⑥
  } cases[] = {
      {{NV, 1.5, NV, 3.0}, {1, 3, 0, 2}, {NV, 2.0}, {0, 2, 1}},
      {{1.0, NV, NV, 2.0}, {0, 3, 1, 2}, {0.0, 2.0}, {0, 2, 1}},
      {{1.0, 2.0, NV, NV}, {0, 1, 2, 3}, {1.0, 2.0}, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    for (std::int16_t method = 0; method <= 1; ++method) {
      {
        SCOPED_TRACE(testing::Message() << c.front[0] << " method " << method);
        b.FileNew();
        ValidCase(b);
        b.Set設計手法(method);
        for (std::int16_t i = 0; i <= 3; ++i) b.Set検討前壁(i, c.front[i]);
        b.Set検討扶壁(0, c.cf[0]);
        b.Set検討扶壁(1, c.cf[1]);
        SetSectionBars(b);
        std::vector<double> front[4], cf[3];
        for (std::int16_t i = 0; i <= 3; ++i) front[i] = FrontWallBars(b, i);
        for (std::int16_t k = 0; k <= 2; ++k) cf[k] = CounterfortBars(b, k);
        changes.TakeReference(b);
        CountResults();

        b.MoveUpFrontWallPositions();
        for (std::int16_t i = 0; i <= 3; ++i) EXPECT_EQ(FrontWallBars(b, i), front[c.from[i]]) << "position " << i;
        for (std::int16_t k = 0; k <= 2; ++k) EXPECT_EQ(CounterfortBars(b, k), cf[c.cfFrom[k]]) << "section " << k;
        if (c.cfFrom[1] == 2) {
          EXPECT_EQ(b.検討扶壁(0), c.cf[1]);
        }
        EXPECT_FALSE(changes.Modified(b));
        const bool moved = c.from[1] != 1 || c.cfFrom[1] != 1;
        EXPECT_EQ(ResultsCount(), !moved);
      }
    }
  }
}

// A refused case is left as the engineer typed it, in either mode.
TEST_F(DesignCaseCheck, ARefusedCaseMovesNothing) {
  DesignCase& b = Session::CurrentCase();
  const Case cases[] = {
      {"earth pressure incomplete", [](DesignCase& b) { b.Set荷重土圧(1, 16, NV); }, false, {}, 0, false},
      {"a zero factor, silent", [](DesignCase& b) { b.Set設計手法(1), b.SetGbB(限界状態項目::使用, 0); }, false, {}, -1, false},
      {"a hard check", [](DesignCase& b) { b.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 0); }, true, {"主鉄筋の許容引張応力度σsa 0.0 N/mm2 は範囲外です（50～600）。"}, -1, false},
      // The last refusal: the message names the box the engineer typed.
      {"a check position", [](DesignCase& b) { b.Set検討前壁(3, 9.0); }, true,
       {"前壁検討位置④の高さｈ 9.000 m が前壁の範囲（0～全高さH－底版厚Tt = 0.000～4.400 m）を外れています！"}, -1, false},
  };
  for (const Case& c : cases) {
    std::vector<double> front[4], cf[3];
    Case typed = c;
    typed.edit = [&](DesignCase& b) {
      b.Set検討前壁(1, 1.5);
      b.Set検討扶壁(1, 2.0);
      SetSectionBars(b);
      c.edit(b);
      for (std::int16_t i = 0; i <= 3; ++i) front[i] = FrontWallBars(b, i);
      for (std::int16_t k = 0; k <= 2; ++k) cf[k] = CounterfortBars(b, k);
      CountResults();
    };
    Run(typed);
    for (std::int16_t i = 0; i <= 3; ++i) EXPECT_EQ(FrontWallBars(b, i), front[i]) << c.name << " position " << i;
    for (std::int16_t k = 0; k <= 2; ++k) EXPECT_EQ(CounterfortBars(b, k), cf[k]) << c.name << " section " << k;
    EXPECT_EQ(b.検討扶壁(0), NV) << c.name;
    EXPECT_TRUE(ResultsCount()) << c.name;
  }
}

// Counterfort section ⑥ (C) below section ⑤ (B) is refused in both modes;
// the reinforcement page runs the engine after the silent check.
TEST_F(DesignCaseCheck, CounterfortSectionOrderInBothModes) {
  const auto sections = [](double b5, double b6) {
    return [=](DesignCase& b) {
      b.Set検討扶壁(0, b5);
      b.Set検討扶壁(1, b6);
    };
  };
  // Both heights said, ⑥ with the digits that show it below ⑤.
  const std::string refused = "扶壁検討位置⑥は⑤より高くしてください！";
  const Case cases[] = {
      {"⑥ below ⑤, silent", sections(2.0, 1.0), false, {}, -1, false},
      {"⑥ below ⑤", sections(2.0, 1.0), true, {refused + "（⑥の高さｈｆ 1.000 m ＜ ⑤の高さｈｆ 2.000 m）"}, -1, false},
      {"⑥ just below ⑤", sections(2.0, 1.999), true, {refused + "（⑥の高さｈｆ 1.999 m ＜ ⑤の高さｈｆ 2.000 m）"}, -1,
       false},
      {"⑥ below ⑤ past the box's digits", sections(2.0, 1.9996), true,
       {refused + "（⑥の高さｈｆ 1.9996 m ＜ ⑤の高さｈｆ 2.000 m）"}, -1, false},
      {"equal heights", sections(2.0, 2.0), true, {}, 0, true},
      {"⑥ above ⑤", sections(1.0, 2.0), false, {}, 0, true},
      {"⑥ alone moves to ⑤", sections(NV, 1.0), true, {}, 0, true},
      {"⑤ alone", sections(1.0, NV), true, {}, 0, true},
  };
  for (const Case& c : cases) Run(c);
}

// Both modes refuse the same cases with the same first refusal and the
// input it names; the silent check shows nothing. Among them every input a
// chapter divides by or takes a root of, and a check height named by the
// box it was typed into.
TEST_F(DesignCaseCheck, OneVerdictInBothModesNamingTheInput) {
  DesignCase& b = Session::CurrentCase();
  const auto hanging = [](DesignCase& c) { c.Set吊筋(吊筋項目::吊点立上り高, 2.0), c.Set吊筋(吊筋項目::吊筋間隔大, 1.0), c.Set吊筋(吊筋項目::扶壁側設置高, 1.0); };
  const struct {
    const char* name;
    Edit edit;
    std::string message;
    CheckInput input;
  } rows[] = {
      {"H typed in cm", [](DesignCase& c) { c.Set寸法(寸法項目::全高さ, 500); }, "全高さH 500.000 m の絶対値が100mを超えています！",
       {"寸法", 1}},
      {"σck of 0", [](DesignCase& c) { c.Set許容応力度(許容応力度項目::設計基準強度, 0); }, "設計基準強度σck 0.0 N/mm2 は範囲外です（10～150）。",
       {"許容応力度", 0}},
      {"a cover of 0", [](DesignCase& c) { c.Setかぶり(かぶり項目::前壁内, 0); }, "前壁内かぶり 0.0 cm は範囲外です（2～30）。",
       {"かぶり", 1}},
      {"Wlim of 0", [](DesignCase& c) { c.Set設計手法(1), c.SetWlim(Wlim項目::下外筋, 0); },
       "許容ひび割れ幅Wlimの係数（下(外)筋） 0.0000 は範囲外です（0.001～0.01）。", {"Wlim", 0}},
      {"a concrete age of 0", [&](DesignCase& c) { hanging(c), c.Set吊筋t(0); },
       "吊鉄筋のｺﾝｸﾘｰﾄ強度(週間強度) 0 週 は範囲外です（1～13）。", {"吊筋t"}},
      {"a negative k", [&](DesignCase& c) { hanging(c), c.Set吊筋k(-1.2); },
       "吊鉄筋の不均等係数k -1.20 は範囲外です（1～5）。", {"吊筋k"}},
      {"a check height typed in ④",
       [](DesignCase& c) {
         for (std::int16_t i = 0; i <= 3; ++i) c.Set検討前壁(i, i == 3 ? 25.0 : NV);
       },
       "前壁検討位置④の高さｈ 25.000 m が前壁の範囲（0～全高さH－底版厚Tt = 0.000～4.400 m）を外れています！",
       {"検討前壁", 3}},
      {"⑥ typed alone above the counterfort", [](DesignCase& c) { c.Set検討扶壁(0, NV), c.Set検討扶壁(1, 9.0); },
       "扶壁検討位置⑥の高さｈｆ 9.000 m が扶壁の天端（全高さH－底版厚Tt = 4.400 m）を超えています！", {"検討扶壁", 1}},
      // B - Bb - Tf is zero (-5.6e-17 in binary): said as 0.000, no sign.
      // 2.0 = 1.6 + 0.4 + 2 x 0: counterforts flush with the ends would take
      // Ba = 0.2 to their centre lines; 0.5 fits no reading, and a case
      // nothing was typed into names the width.
      {"an overhang where the counterforts fill the width",
       [](DesignCase& c) { c.SetNCounterfort(1), c.Set寸法(寸法項目::全幅, 2.0), c.Set寸法(寸法項目::扶壁厚, 0.4), c.Set寸法(寸法項目::扶壁間長, 1.6), c.Set寸法(寸法項目::張出長, 0.5); },
       "全幅B 2.000 m が扶壁間長Bb・張出長Baと合いません！（扶壁間長Bb 1.600 m＋2×張出長Ba 0.500 m = 2.600 m）",
       {"寸法", 0}},
      {"L.W.L above H.W.L", [](DesignCase& c) { c.Set潮位(潮位項目::HWL, 2.0), c.Set潮位(潮位項目::LWL, 2.5); },
       "L.W.L 2.500 m がH.W.Lより高くなっています！（H.W.L = 2.000 m 以下）", {"潮位", 1}},
      {"a tidal range of 25 m", [](DesignCase& c) { c.Set潮位(潮位項目::HWL, 2.0), c.Set潮位(潮位項目::LWL, -23.0); },
       "H.W.LとL.W.Lの差（潮差）が10mを超えています！（H.W.L 2.000 m－L.W.L -23.000 m = 25.000 m）", {"潮位", 1}},
      {"earth-pressure levels rising", [](DesignCase& c) { c.Set荷重土圧(3, 1, 3.5); },
       "土圧荷重（常時）の標高が③で②’より高くなっています！（③ 3.500 m ＞ ②’ 3.000 m：上から順に入力してください）",
       {"荷重土圧", 3, 1}},
      // A level a data file stored for ②’ apart from ②'s (the page has no
      // cell for it, and the calculation reads ②'s): above ①, or far below
      // the block, it is not held against the case.
      {"②’ stored above ①", [](DesignCase& c) { c.Set荷重土圧(2, 1, 7.25); }, "", {}},
      {"②’ stored far below the block", [](DesignCase& c) { c.Set荷重土圧(2, 1, -500.0); }, "", {}},
      // ② typed without its minus sign (-3.0) stands above ①: ② is named.
      {"② with its sign dropped",
       [](DesignCase& c) { c.Set荷重土圧(0, 1, 2.0), c.Set荷重土圧(1, 1, 3.0), c.Set荷重土圧(2, 1, -3.0); },
       "土圧荷重（常時）の標高が②で①より高くなっています！（② 3.000 m ＞ ① 2.000 m：上から順に入力してください）",
       {"荷重土圧", 1, 1}},
      // ② typed ten times over (-4.0 for -0.4), ②’ blank as the load page
      // leaves it: ③ put back would fit too, but only below ② (it is the
      // last point), ② put back between ① and ③: ② differs from the rest.
      {"② typed ten times over",
       [](DesignCase& c) { c.Set荷重土圧(1, 1, -4.0), c.Set荷重土圧(2, 1, NV), c.Set荷重土圧(3, 1, -2.0); },
       "土圧荷重（常時）の標高が③で②より高くなっています！（③ -2.000 m ＞ ② -4.000 m：上から順に入力してください）",
       {"荷重土圧", 1, 1}},
      {"traction 10 m above the crown", [](DesignCase& c) { c.Setけん引力(10), c.Setけん引位置(15.0); },
       "けん引力の作用位置 15.000 m がﾌﾞﾛｯｸ据付高から天端高＋2mの範囲を外れています！（0.000～7.000 m）", {"けん引位置"}},
      {"DsSw outside the seismic pattern is not read", [](DesignCase& c) { c.Set検討パターン(0), c.SetDsSw(7); }, "",
       {}},
      {"SwGb and 吊筋Gc under the allowable stress method are not read",
       [](DesignCase& c) { c.SetSwGb(9), c.Set吊筋Gc(9); }, "", {}},
  };
  for (const auto& r : rows) {
    for (bool disp : {true, false}) {
      SCOPED_TRACE(testing::Message() << r.name << (disp ? "" : ", silent"));
      b.FileNew();
      ValidCase(b);
      r.edit(b);
      platform->ui.messages.clear();
      EXPECT_EQ(DataCheckShown(b, disp), r.message.empty() ? 0 : -1);
      EXPECT_EQ(CheckPasses(b), r.message.empty());
      EXPECT_EQ(RefusalOf(b).message, r.message);
      EXPECT_EQ(RefusalOf(b).input.member, r.input.member);
      EXPECT_EQ(RefusalOf(b).input.index1, r.input.index1);
      EXPECT_EQ(RefusalOf(b).input.index2, r.input.index2);
      const std::vector<std::string> shown =
          disp && !r.message.empty() ? std::vector<std::string>{r.message} : std::vector<std::string>{};
      EXPECT_EQ(platform->ui.Texts(), shown);
    }
  }
  // A passing run forgets the last refusal.
  b.FileNew();
  ValidCase(b);
  EXPECT_EQ(DataCheck(b), 0);
  EXPECT_TRUE(RefusalOf(b).message.empty());
  EXPECT_TRUE(RefusalOf(b).input.member.empty());
}

// The bars are refused after every other input: a case with a bar fault
// and another fault is named by the other, and a case refused for its bars
// alone names an input of the reinforcement page, in both modes.
TEST_F(DesignCaseCheck, TheBarsAreRefusedLast) {
  DesignCase& b = Session::CurrentCase();
  for (bool disp : {true, false}) {
    SCOPED_TRACE(disp);
    b.FileNew();
    ValidCase(b);
    b.Set抜出鉄筋ピッチ(0, -100);
    b.Set許容応力度(許容応力度項目::設計基準強度, 0);
    EXPECT_EQ(DataCheckShown(b, disp), -1);
    EXPECT_EQ(RefusalOf(b).input.member, "許容応力度");
    EXPECT_FALSE(InputCheck::OnReinforcementPage(RefusalOf(b).input));
    b.Set許容応力度(許容応力度項目::設計基準強度, 24);
    EXPECT_EQ(DataCheckShown(b, disp), -1);
    EXPECT_EQ(RefusalOf(b).message, "抜け出しの検討 前壁と扶壁の鉄筋ピッチ -100 mm は範囲外です（50～300）。");
    EXPECT_TRUE(InputCheck::OnReinforcementPage(RefusalOf(b).input));
    b.Set抜出鉄筋種別(0, 0, 13);
    EXPECT_EQ(DataCheckShown(b, disp), -1);
    EXPECT_EQ(RefusalOf(b).message, "抜け出しの検討 前壁と扶壁の鉄筋種別 13 が異常です。");
    EXPECT_TRUE(InputCheck::OnReinforcementPage(RefusalOf(b).input));
  }
  EXPECT_TRUE(InputCheck::OnReinforcementPage({"CounterfortBarCount", 0, 0}));
  EXPECT_FALSE(InputCheck::OnReinforcementPage({"寸法", 1}));
  EXPECT_FALSE(InputCheck::OnReinforcementPage({}));
}

TEST_F(DesignCaseCheck, EveryRunStartsInvalid) {
  DesignCase& b = Session::CurrentCase();
  ValidCase(b);
  EXPECT_EQ(DataCheckShown(b), 0);
  EXPECT_TRUE(CheckPasses(b));
  b.Set寸法(寸法項目::全高さ, NV);
  EXPECT_EQ(DataCheckShown(b), -1);
  EXPECT_FALSE(CheckPasses(b));
  b.FileNew();
  EXPECT_FALSE(CheckPasses(b));
}

}  // namespace
