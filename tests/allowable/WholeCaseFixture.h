// The small design case that the whole-case tests of the allowable-stress
// checks and of their report chapters share. Its check values were worked
// out by hand from the formulas of the checks (loads at each level, design
// load, beam moments, bars, stresses), with the rounding of the half-up rule.
#pragma once

#include <cstdint>

#include "allowable/AllowableFixture.h"

struct ItemValue {
  std::int32_t item;
  double value;
};

class WholeCaseFixture : public AllowableFixture {
 protected:
  // Vertical front wall with a sloped footing 1.0 long, base 4.0 deep, two
  // counterforts (Bb 3.0, Ba 0.8 from the block's end to a counterfort's
  // centre line, so B = Bb + 2 Ba = 4.6; simple beam), installed at -3.5, base slab
  // 0.5 thick (top -3.0), block top and fill at 0.5, R.W.L -1.0.
  // Normal and seismic case with dynamic water (level 0, H 10, kh 0.1).
  // Earth pressure 0 -> 35 (normal) and 5 -> 54 (seismic) from 0.5 to -3.0;
  // residual water 0 -> 10 from -1.0 to -3.0 in both profiles; ground
  // reaction 150 -> 50 (normal) and 95 -> 15 (seismic) from toe to heel.
  void SetUp() override {
    AllowableFixture::SetUp();
    BuildWholeCase();
  }

 public:
  // Enters the case into the design case (on top of whatever it holds).
  static void BuildWholeCase() {
    DesignCase& bi = Block();
    bi.Set形状種類(0);
    bi.SetNCounterfort(1);
    bi.Set扶壁二枚単純ばりSw(0);
    bi.Set検討パターン(1);
    bi.SetDsSw(1);
    bi.SetDsLv(0.0);
    bi.SetDsHH(10.0);
    bi.SetDsKh(0.1);
    bi.SetBaseSlabSt(1);
    bi.Set検討底盤(1);
    bi.SetFcgSsw(1);
    const ItemValue dims[] = {{0, 4.6},  {1, 4.0},  {2, 0.5},  {4, 3.0},  {5, 0.5},
                              {7, 1.0},  {8, 0.5},  {9, 0.2},  {12, 0.4}, {13, 0.3},
                              {14, 0.6}, {15, 0.5}, {16, 3.0}, {17, 0.8}};
    for (const ItemValue& d : dims) bi.Set寸法(static_cast<寸法項目>(d.item), d.value);
    bi.Set形状標高(形状標高項目::天端高, 0.5);
    bi.Set形状標高(形状標高項目::盛土高, 0.5);
    bi.Set形状標高(形状標高項目::ブロック据付高, -3.5);
    bi.Set潮位(潮位項目::RWL, -1.0);

    bi.Set荷重土圧数(0, 2);
    bi.Set荷重土圧数(1, 2);
    bi.Set荷重土圧(0, 1, 0.5);
    bi.Set荷重土圧(1, 1, -3.0);
    bi.Set荷重土圧(0, 16, 0.0);
    bi.Set荷重土圧(1, 16, 35.0);
    bi.Set荷重土圧(0, 2, 0.5);
    bi.Set荷重土圧(1, 2, -3.0);
    bi.Set荷重土圧(0, 32, 5.0);
    bi.Set荷重土圧(1, 32, 54.0);
    for (std::int32_t levelKey : {1, 2}) {
      bi.Set荷重残留水圧(0, levelKey, -1.0);
      bi.Set荷重残留水圧(1, levelKey, -3.0);
    }
    for (std::int32_t key : {128, 256}) {
      bi.Set荷重残留水圧(0, key, 0.0);
      bi.Set荷重残留水圧(1, key, 10.0);
    }
    // The reactions of the block's own stability calculation. Seismic: the
    // fill over the heel's 2.5 m, 1.5 m wet and 2.0 m submerged under the
    // seismic surcharge of 5, 5 + 27 + 20 = 52 kN/m2, 130 kN/m, and the
    // concrete some 90 kN/m: 220 kN/m, which 95 -> 15 over 4.0 m gives.
    // The normal case's 150 -> 50, 400 kN/m, lies within twice its load.
    Reaction(16, 150, 50);
    Reaction(32, 95, 15);
    // No ground reaction of the pull-back case, where a test runs it under
    // that pattern: typed as 0 (a blank one is refused).
    bi.Set荷重地盤反力(地盤反力項目::前端強度, 64, 0.0);

    bi.Set検討前壁(0, 0.5);
    bi.Set検討前壁(1, 2.0);
    // front wall: section 0 land D22 + D19 @200, sea D16 @250;
    //             section 1 land D19 @250, sea D19 + D16 @300
    bi.Set前壁鉄筋種別(0, 0, 6);
    bi.Set前壁鉄筋種別(0, 1, 5);
    bi.Set前壁鉄筋ピッチ(0, 200);
    bi.Set前壁鉄筋種別海側(0, 0, 4);
    bi.Set前壁鉄筋ピッチ海側(0, 250);
    bi.Set前壁鉄筋種別(1, 0, 5);
    bi.Set前壁鉄筋ピッチ(1, 250);
    bi.Set前壁鉄筋種別海側(1, 0, 5);
    bi.Set前壁鉄筋種別海側(1, 1, 4);
    bi.Set前壁鉄筋ピッチ海側(1, 300);
    // base slab: entry 0 upper D19 + D16 @200, lower D16 @250;
    //            entry 1 upper D16 @250, lower D19 @200;
    //            entry 2 upper D19 + D19 @150, lower D22 @200
    const struct {
      std::int16_t k1, k2, pitch;
    } upper[] = {{5, 4, 200}, {4, 0, 250}, {5, 5, 150}}, lower[] = {{4, 0, 250}, {5, 0, 200}, {6, 0, 200}};
    for (std::int16_t e = 0; e <= 2; ++e) {
      bi.Set底盤鉄筋種別(e, 0, upper[e].k1);
      bi.Set底盤鉄筋種別(e, 1, upper[e].k2);
      bi.Set底盤鉄筋ピッチ(e, upper[e].pitch);
      bi.Set底盤鉄筋種別下側(e, 0, lower[e].k1);
      bi.Set底盤鉄筋種別下側(e, 1, lower[e].k2);
      bi.Set底盤鉄筋ピッチ下側(e, lower[e].pitch);
    }
    // footing D22 + D19 @150; joint bars D16 @250 and D13 @150
    bi.Setフーチング鉄筋種別(0, 6);
    bi.Setフーチング鉄筋種別(1, 5);
    bi.Setフーチング鉄筋ピッチ(150);
    bi.Set抜出鉄筋種別(0, 0, 4);
    bi.Set抜出鉄筋種別(0, 1, 3);
    bi.Set抜出鉄筋ピッチ(0, 250);
    bi.Set抜出鉄筋種別(1, 0, 3);
    bi.Set抜出鉄筋ピッチ(1, 150);
    // counterfort: three D22 in the first layer of every section
    for (std::int16_t i = 0; i <= 2; ++i) {
      bi.Set扶壁鉄筋種別(i, 0, 6);
      bi.Set扶壁鉄筋本数(i, 0, 3);
    }
  }
};

