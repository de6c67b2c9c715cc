// A table of stored inputs set to values other than their defaults, each
// with the data-file lines it must change (line numbers of the 166-line
// file) and the text those lines must then hold.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"

namespace datafile_test {

struct FieldSetting {
  const char* what;
  std::function<void(DesignCase&)> set;
  // Line numbers count from 1, so a vector of lines is indexed with the number less one. The text
  // has no line end.
  std::vector<std::pair<int, std::string>> lines;
};

inline std::vector<FieldSetting> FieldSettings() {
  return {
      {"業務名称", [](DesignCase& c) { c.Set業務名称("A,B"); }, {{1, "\"A,B\""}}},
      {"line 2",
       [](DesignCase& c) {
         c.Set設計基準仕様(1);
         c.Set検討パターン(0);
         c.Set残留水圧考慮(true);
         c.Set揚圧力考慮(true);
       },
       {{2, "3111,0,#TRUE#,#TRUE#"}}},
      {"形状標高 0 3 1",
       [](DesignCase& c) {
         c.Set形状標高(形状標高項目::天端高, 5.5);
         c.Set形状標高(形状標高項目::ブロック据付高, -4.25);
         c.Set形状標高(形状標高項目::盛土高, 3);
       },
       {{3, "5.5,-4.25,3"}}},
      {"潮位",
       [](DesignCase& c) {
         c.Set潮位(潮位項目::HWL, 1.5);
         c.Set潮位(潮位項目::LWL, 0.25);
         c.Set潮位(潮位項目::RWL, 0.75);
         c.Set潮位(潮位項目::第4潮位, -1);
       },
       {{4, "1.5,0.25,0.75,-1"}}},
      {"許容応力度",
       [](DesignCase& c) {
         const double v[7] = {21, 8, 0.8, 1.4, 180, 120, 70};
         for (int k = 0; k < 7; ++k) c.Set許容応力度(static_cast<許容応力度項目>(k), v[k]);
       },
       {{5, "21,8,0.8,1.4"}, {6, "180,120,70"}}},
      {"鉄筋Type",
       [](DesignCase& c) {
         c.Set鉄筋Type(鉄筋種類項目::主鉄筋, "SD390");
         c.Set鉄筋Type(鉄筋種類項目::吊鉄筋, "SR235");
       },
       {{7, "\"SD390\",\"SR235\""}}},
      {"上載荷重",
       [](DesignCase& c) {
         // The first argument is a load key (16, 32, 64), not a position; the line holds the three
         // in rising order of key.
         c.Set上載荷重(16, 12);
         c.Set上載荷重(32, 6);
         c.Set上載荷重(64, 3);
       },
       {{8, "12,6,3"}}},
      {"かぶり",
       [](DesignCase& c) {
         const double v[12] = {7.5, 5.5, 6, 8, 9, 10, 8.5, 12.5, 6.5, 17, 2.5, 30};
         for (int k = 0; k < 12; ++k) c.Setかぶり(static_cast<かぶり項目>(k), v[k]);
       },
       {{9, "7.5,5.5"}, {10, "6,8"}, {11, "9,10"}, {12, "8.5,12.5"}, {132, "6.5"}, {133, "17,2.5,30"}}},
      {"単重",
       [](DesignCase& c) {
         const double v[12] = {23, 24.5, 10.3, 18.5, 9.5, 19.5, 17, 9, 19, 16, 8, 18};
         for (int k = 0; k < 12; ++k) c.Set単重(static_cast<単重項目>(k), v[k]);
       },
       {{13, "23,24.5,10.3"}, {14, "18.5,9.5"}, {138, "19.5,1"}, {159, "17,9,19"}, {160, "16,8,18"}}},
      {"形状種類", [](DesignCase& c) { c.Set形状種類(0); }, {{15, "0"}}},
      {"寸法",
       [](DesignCase& c) {
         c.Set形状種類(0);
         const std::pair<int, double> v[] = {{0, 5},     {1, 6.5},  {4, 3.5},   {5, 0.4},  {2, 0.8},
                                             {13, 0.3},  {12, 0.35}, {14, 0.6}, {15, 0.2}, {7, 1.5},
                                             {8, 0.5},   {9, 0.25}, {10, 0.7},  {11, 1.2}, {17, 0.5},
                                             {16, 3}};
         for (auto [k, x] : v) c.Set寸法(static_cast<寸法項目>(k), x);
         c.SetNCounterfort(1);
       },
       {{15, "0"},
        {16, "5,6.5,3.5"},
        {17, "0.4,0.8,0.3"},
        {18, "0.35,0.6,0.2"},
        {19, "1.5,0.5,0.25"},
        {20, "0.7,1.2"},
        {105, "1,0.5,3"}}},
      {"earth pressure",
       [](DesignCase& c) {
         c.Set荷重土圧数(0, 3);
         c.Set荷重土圧数(1, 5);
         c.Set荷重土圧(2, 1, 2.5);
         c.Set荷重土圧(2, 16, 10);
         c.Set荷重土圧(2, 2, 2);
         c.Set荷重土圧(2, 64, 12);
         c.Set荷重土圧(5, 2, -3);
         c.Set荷重土圧(5, 32, 14);
       },
       {{21, "3,5"}, {24, "2.5,10,0,2,12"}, {27, "0,0,0,-3,14"}}},
      {"residual water",
       [](DesignCase& c) {
         c.Set荷重残留水圧(1, 1, -1);
         c.Set荷重残留水圧(1, 128, 5);
         c.Set荷重残留水圧(1, 2, -2);
         c.Set荷重残留水圧(1, 256, 6);
       },
       {{32, "-1,5,-2,6"}}},
      {"pull-back",
       [](DesignCase& c) {
         c.Set荷重引波圧(2, 1, 0.5);
         c.Set荷重引波圧(2, 128, 8);
       },
       {{35, "0.5,8"}}},
      {"ground reaction",
       [](DesignCase& c) {
         c.Set荷重地盤反力(地盤反力項目::前端強度, 16, 80);
         c.Set荷重地盤反力(地盤反力項目::前端強度, 32, 90);
         c.Set荷重地盤反力(地盤反力項目::前端強度, 64, 70);
       },
       {{36, "80,90,70"}}},
      {"uplift",
       [](DesignCase& c) {
         c.Set荷重揚圧力(揚圧力項目::揚圧力強度, 3);
         c.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.5);
       },
       {{39, "3,1.5"}}},
      {"check positions",
       [](DesignCase& c) {
         for (int k = 0; k < 4; ++k) c.Set検討前壁(k, k + 1);
         c.Set検討底盤(0);
         c.Set検討扶壁(0, 1.5);
         c.Set検討扶壁(1, 2.5);
       },
       {{40, "1,2,3,4"}, {41, "0"}, {42, "1.5"}, {106, "2.5"}}},
      {"hanging-bar layout",
       [](DesignCase& c) {
         c.Set吊筋数(2);
         c.Set吊筋状態(1);
         c.Set吊筋(吊筋項目::扶壁側設置幅, 0.5);
         c.Set吊筋(吊筋項目::吊筋間隔大, 1.5);
         c.Set吊筋(吊筋項目::吊点立上り高, 0.3);
         c.Set吊筋(吊筋項目::扶壁側設置高, 3);
       },
       {{43, "2,1"}, {44, "0.3,3,1.5,0.5"}}},
      {"allowable-stress bars",
       [](DesignCase& c) {
         // The first index is the section and is added to the block's first line: front wall 3
         // gives 45 + 3 = 48, base slab 1 gives 49 + 1 = 50. The second index picks one of two bar
         // kinds, written ahead of the pitch.
         c.Set前壁鉄筋種別(3, 0, 5);
         c.Set前壁鉄筋種別(3, 1, 4);
         c.Set前壁鉄筋ピッチ(3, 250);
         c.Set底盤鉄筋種別(1, 0, 6);
         c.Set底盤鉄筋種別(1, 1, 3);
         c.Set底盤鉄筋ピッチ(1, 200);
         c.Setフーチング鉄筋種別(0, 7);
         c.Setフーチング鉄筋種別(1, 2);
         c.Setフーチング鉄筋ピッチ(125);
         // Counterfort lines hold both kinds first and then both counts, not kind and count in
         // pairs: "5,6,3,2".
         c.Set扶壁鉄筋種別(1, 0, 5);
         c.Set扶壁鉄筋種別(1, 1, 6);
         c.Set扶壁鉄筋本数(1, 0, 3);
         c.Set扶壁鉄筋本数(1, 1, 2);
         c.Set抜出鉄筋種別(0, 0, 4);
         c.Set抜出鉄筋ピッチ(0, 300);
         c.Set抜出鉄筋種別(1, 1, 2);
         c.Set前壁鉄筋種別海側(0, 0, 4);
         c.Set前壁鉄筋種別海側(0, 1, 5);
         c.Set前壁鉄筋ピッチ海側(0, 150);
         c.Set底盤鉄筋種別下側(2, 0, 6);
         c.Set底盤鉄筋種別下側(2, 1, 7);
         c.Set底盤鉄筋ピッチ下側(2, 300);
         c.Set扶壁鉄筋種別(2, 0, 3);
         c.Set扶壁鉄筋種別(2, 1, 4);
         c.Set扶壁鉄筋本数(2, 0, 5);
         c.Set扶壁鉄筋本数(2, 1, 6);
         for (int i = 0; i < 3; ++i) {
           c.Set扶壁鉄筋種別(i, 2, static_cast<std::int16_t>(i + 1));
           c.Set扶壁鉄筋本数(i, 2, static_cast<std::int16_t>(i + 4));
         }
       },
       {{48, "5,4,250"},
        {50, "6,3,200"},
        {52, "7,2,125"},
        {54, "5,6,3,2"},
        {55, "4,0,300"},
        {56, "0,2,0"},
        {108, "4,5,150"},
        {114, "6,7,300"},
        {115, "3,4,5,6"},
        {135, "1,2,3,4,5,6"}}},
      {"traction",
       [](DesignCase& c) {
         c.Setけん引力(15);
         c.Setけん引位置(2.5);
       },
       {{57, "15"}, {58, "2.5"}}},
      {"hanging-bar factors",
       [](DesignCase& c) {
         c.Set吊筋k(1.25);
         c.Set吊筋t(4);
         c.Set吊筋Dptn(1);
         c.Set吊筋Gb(1.15);
         c.Set吊筋Alf(1.3);
         c.Set吊筋Gc(2);
         c.Set吊筋γf(1.1);
         c.Set吊筋γi(1.2);
         c.Set吊筋降伏強度Sw(1);
       },
       {{59, "1.25"}, {60, "4"}, {61, "1"}, {62, "1.15"}, {63, "1.3"}, {147, "2"}, {150, "1.1"},
        {151, "1.2"}, {161, "1"}}},
      {"method and materials",
       [](DesignCase& c) {
         c.Set設計手法(1);
         c.SetFck(30);
         c.SetEc(28);
         c.SetFyk1(390);
         c.SetEs(205);
         c.SetFyk2(295);
         c.SetSTnm(鉄筋種類項目::主鉄筋, "SD390");
         c.SetSTnm(鉄筋種類項目::吊鉄筋, "SR235");
       },
       {{64, "1"}, {65, "30"}, {66, "28"}, {67, "390"}, {68, "205"}, {69, "295"}, {70, "30"},
        {71, "\"SD390\""}, {72, "\"SR235\""}}},
      {"factor tables",
       [](DesignCase& c) {
         // A line holds one load case, with its items in the order 終局, 使用, 疲労. GmC and GmS
         // alternate by case: GmC is on 73 and 75, GmS on 74 and 76. The other tables with two
         // cases keep them on neighbouring lines.
         c.SetGmC(限界状態項目::終局, 荷重ケース項目::常時, 1.35);
         c.SetGmC(限界状態項目::使用, 荷重ケース項目::常時, 1.05);
         c.SetGmC(限界状態項目::疲労, 荷重ケース項目::常時, 1.25);
         c.SetGmC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.1);
         c.SetGmC(限界状態項目::使用, 荷重ケース項目::地震時引き波時, 1.2);
         c.SetGmC(限界状態項目::疲労, 荷重ケース項目::地震時引き波時, 1.4);
         c.SetGmS(限界状態項目::疲労, 荷重ケース項目::地震時引き波時, 1.07);
         c.SetGfD(限界状態項目::使用, 荷重ケース項目::地震時引き波時, 1.06);
         c.SetGfS(限界状態項目::終局, 荷重ケース項目::常時, 1.12);
         c.SetGfJ(限界状態項目::疲労, 荷重ケース項目::地震時引き波時, 0.95);
         c.SetGfH(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.08);
         c.SetGfW(限界状態項目::使用, 荷重ケース項目::常時, 0.6);
         c.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.2);
         c.SetGbB(限界状態項目::疲労, 1.05);
         c.SetGbC(限界状態項目::使用, 荷重ケース項目::地震時引き波時, 1.1);
         c.SetGiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.05);
         c.SetGfK(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.3);
         c.SetGfDs(限界状態項目::疲労, 荷重ケース項目::常時, 1.2);
         c.SetGfF(限界状態項目::使用, 荷重ケース項目::地震時引き波時, 1.2);
         c.SetGfDv(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.1);
         c.SetGfDf(限界状態項目::疲労, 荷重ケース項目::常時, 1.3);
         c.SetGfPu(限界状態項目::使用, 荷重ケース項目::地震時引き波時, 1.1);
       },
       {{73, "1.35,1.05,1.25"}, {75, "1.1,1.2,1.4"}, {76, "1,1,1.07"}, {78, "1,1.06,1"},
        {79, "1.12,1,1"},       {82, "1,1,0.95"},    {84, "1.08,1,1"},  {85, "0.8,0.6,1"},
        {88, "1.2,1,1"},        {89, "1.3,1,1.05"},  {91, "1.3,1.1,1"}, {93, "1.05,1,1"},
        {127, "1.3,1,1"},       {128, "1,1,1.2"},    {137, "1,1.2,1"},  {153, "1.1,1,1"},
        {154, "1.1,1,1.3"},     {166, "1,1.1,1"}}},
      {"limit-state bar choices",
       [](DesignCase&) {
         Session::CurrentCase().FrontWallBarKind1[2][0] = 5;
         Session::CurrentCase().FrontWallBarKind2[2][0] = 3;
         Session::CurrentCase().FrontWallBarPitch[2][0] = 125.5;
         Session::CurrentCase().FrontWallBarKind1[1][1] = 4;
         Session::CurrentCase().FrontWallBarKind2[1][1] = 2;
         Session::CurrentCase().FrontWallBarPitch[1][1] = 150;
         Session::CurrentCase().BaseSlabBarKind1[1][0] = 6;
         Session::CurrentCase().BaseSlabBarPitch[1][0] = 200;
         Session::CurrentCase().BaseSlabBarKind1[2][1] = 7;
         Session::CurrentCase().BaseSlabBarKind2[2][1] = 1;
         Session::CurrentCase().BaseSlabBarPitch[2][1] = 250;
         Session::CurrentCase().FootingBarKind1 = 8;
         Session::CurrentCase().FootingBarKind2 = 2;
         Session::CurrentCase().FootingBarPitch = 175;
         Session::CurrentCase().CounterfortBarKind[0][1] = 5;
         Session::CurrentCase().CounterfortBarKind[1][1] = 6;
         Session::CurrentCase().CounterfortBarCount[0][1] = 3;
         Session::CurrentCase().CounterfortBarCount[1][1] = 4;
         Session::CurrentCase().CounterfortBarKind[0][2] = 7;
         Session::CurrentCase().CounterfortBarKind[1][2] = 8;
         Session::CurrentCase().CounterfortBarCount[0][2] = 2;
         Session::CurrentCase().CounterfortBarCount[1][2] = 1;
         for (int i = 0; i < 3; ++i) {
           Session::CurrentCase().CounterfortBarKind[2][i] = static_cast<std::int16_t>(4 + i);
           Session::CurrentCase().CounterfortBarCount[2][i] = static_cast<std::int16_t>(1 + i);
         }
         // Joints are written as kind and pitch in turn, unlike the counterfort lines.
         Session::CurrentCase().JointBarKind[0] = 5;
         Session::CurrentCase().JointBarPitch[0] = 200;
         Session::CurrentCase().JointBarKind[1] = 6;
         Session::CurrentCase().JointBarPitch[1] = 250.5;
       },
       {{96, "5,3,125.5"},
        {99, "6,0,200"},
        {101, "8,2,175"},
        {103, "5,6,3,4"},
        {104, "5,200,6,250.5"},
        {117, "4,2,150"},
        {122, "7,1,250"},
        {123, "7,8,2,1"},
        {134, "4,5,6,1,2,3"}}},
      {"limit-state switches",
       [](DesignCase& c) {
         // This switch and GnBaseSlab are 1 in a new case, so they are set to 0; setting 1 would
         // leave their lines unchanged and prove nothing.
         c.SetCounterfortBe(0);
         c.SetSwGb(1);
         c.SetFGaiSw(1);
         c.SetDsSw(1);
         c.SetDsLv(1.5);
         c.SetDsHH(10);
         c.SetDsKh(0.15);
         c.SetFcgSsw(1);
         c.SetCounterfortDsw(1);
         c.SetBaseSlabSt(1);
         c.SetGnBaseSlab(0);
         c.Set丸めSw(1);
         c.SetK2007Sw(1);
         c.Set扶壁二枚単純ばりSw(1);
       },
       {{107, "0"}, {124, "1,1"}, {125, "1,1.5,10,0.15"}, {130, "1"}, {131, "1"}, {138, "20,0"},
        {139, "1"}, {148, "1"}, {156, "1"}, {162, "1"}}},
      {"chloride",
       [](DesignCase& c) {
         c.Set示方Sw(1);
         c.SetClim(1.5);
         c.SetGcl(1.2);
         // Gives 1 to 6, all different, so two swapped items would show; the defaults repeat 0 and
         // 9.
         for (int k = 0; k < 6; ++k) c.SetC0(static_cast<C0項目>(k), k + 1);
         c.SetT_(50);
         c.SetDk(0.2);
         c.SetD0(150);
         c.SetWlim(Wlim項目::下外筋, 0.004);
         c.SetWlim(Wlim項目::上内筋, 0.005);
       },
       {{140, "1"}, {141, "1.5"}, {142, "1.2"}, {143, "1,2,3,4,5,6"}, {144, "50"}, {145, "0.2"},
        {146, "150"}, {163, "0.004,0.005"}}},
      {"base-slab friction and back earth pressure",
       [](DesignCase& c) {
         c.Set底版前壁摩擦力常時(1);
         c.Set底版前壁摩擦力地震(2);
         c.Set底版背面土圧常時(3);
         c.Set底版背面土圧地震(4);
       },
       {{149, "1,2,3,4"}}},
      {"backfill layers",
       [](DesignCase& c) {
         c.Set土圧B層(true);
         c.Set形状標高(形状標高項目::裏込土境界線1, -1);
         c.Set形状標高(形状標高項目::裏込土境界線2, -2);
       },
       {{157, "#TRUE#,#FALSE#"}, {158, "-1,-2"}}},
      {"limit-state uplift",
       [](DesignCase& c) {
         c.Set限界状態揚圧力考慮(true);
         c.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 2);
         c.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 0.5);
       },
       {{164, "#TRUE#,2,0.5"}}},
  };
}

}  // namespace datafile_test
