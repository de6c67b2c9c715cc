// A fresh program with a small design case for the load sketch, and a
// recording surface scaled as the sketch scales its picture box (1800 by
// 1000 units over 900 by 500 pixels: 2 units a pixel, a size-9 text cell 24
// units high and 12 units wide per byte).
//
// The case: block base at -4.0, backfill top at +2.0 (6 m of backfill);
// tides H.W.L +1.5, R.W.L +0.5, L.W.L 0.0. The vertical block is 5 m from
// toe to heel and 6 m high (base slab 0.8, front wall 0.5, haunch 0.3,
// counterfort 1.0 long at the top and 1.0 high at the heel); with a footing
// it is 1.0 long, 0.5 thick and rises 0.3. Loads in kN/m2:
// - earth pressure, normal case: 0 at +2.0 to 12 at 0.0, then 10 to 30 at
//   -4.0 (two layers, a jump at 0.0); second case: one layer, 0 at +2.0 to
//   36 at -4.0;
// - residual water: 0 at +1.0 to 5 (normal) or 8 (second case) at -2.0;
// - wave pull-back: 0 at +1.0, 6 at -1.0 and at -4.0;
// - ground reaction: 150 at the toe to 50 at the heel (normal), 120 to 80
//   (seismic), triangular 120 over 3.0 m (pull-back);
// - uplift 20 from 1.0 m behind the toe.
#pragma once

#include <cstdint>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "base/Numerics.h"
#include "support/ProgramFixture.h"
#include "ui/sketch/RecordingCanvas.h"

class SketchFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Levels();
    VerticalBlock(0);
    Loads();
  }

  static DesignCase& Block() { return Session::CurrentCase(); }

  // The recording surface with the sketch's scale.
  struct Surface : RecordingCanvas {
    Surface() {
      SetScaleHeight(1000);
      SetScaleWidth(1800);
    }
  };

  static void Levels() {
    DesignCase& bi = Block();
    bi.Set形状標高(形状標高項目::ブロック据付高, -4.0);
    bi.Set形状標高(形状標高項目::天端高, 2.0);
    bi.Set形状標高(形状標高項目::盛土高, 2.0);
    bi.Set潮位(潮位項目::HWL, 1.5);
    bi.Set潮位(潮位項目::LWL, 0.0);
    bi.Set潮位(潮位項目::RWL, 0.5);
  }

  // Shape type 0, 1 or 3, always 5 m from toe to heel.
  static void VerticalBlock(std::int16_t shape) {
    DesignCase& bi = Block();
    bi.Set形状種類(shape);
    const bool footing = shape != 3;
    bi.Set寸法(寸法項目::全高さ, 6.0);
    bi.Set寸法(寸法項目::底版厚, 0.8);
    bi.Set寸法(寸法項目::奥行長, footing ? 4.0 : 5.0);
    bi.Set寸法(寸法項目::前壁厚, 0.5);
    bi.Set寸法(寸法項目::フーチング長, footing ? 1.0 : 0);
    bi.Set寸法(寸法項目::フーチング厚, footing ? 0.5 : 0);
    bi.Set寸法(寸法項目::フーチングハンチ, footing ? 0.3 : 0);
    bi.Set寸法(寸法項目::ハンチ厚, 0.3);
    bi.Set寸法(寸法項目::扶壁頂長さ, 1.0);
    bi.Set寸法(寸法項目::扶壁背面高さ, 1.0);
  }

  // Shape type 2, 4 m deep, the front face leaning 0.75 over its upper
  // 1.0 m (a 3-4-5 slope: cos 0.8, sin 0.6), vertical up to hv.
  static void InclinedBlock(double hv = 5.0, double lean = 0.75) {
    DesignCase& bi = Block();
    bi.Set形状種類(2);
    bi.Set寸法(寸法項目::全高さ, 6.0);
    bi.Set寸法(寸法項目::底版厚, 0.8);
    bi.Set寸法(寸法項目::奥行長, 4.0);
    bi.Set寸法(寸法項目::前壁厚, 0.5);
    bi.Set寸法(寸法項目::前壁水平距離, lean);
    bi.Set寸法(寸法項目::前壁鉛直部高, hv);
    bi.Set寸法(寸法項目::ハンチ厚, 0.25);
  }

  static void Loads() {
    DesignCase& bi = Block();
    // Earth pressure: points 0-3 of the normal case, 0-1 of the second.
    bi.Set荷重土圧数(0, 4);
    const double levels[4] = {2.0, 0.0, 0.0, -4.0};
    const double normal[4] = {0, 12, 10, 30};
    for (std::int16_t i = 0; i < 4; ++i) {
      bi.Set荷重土圧(i, 1, levels[i]);
      bi.Set荷重土圧(i, 16, normal[i]);
    }
    bi.Set荷重土圧数(1, 2);
    bi.Set荷重土圧(0, 2, 2.0);
    bi.Set荷重土圧(1, 2, -4.0);
    bi.Set荷重土圧(0, 64, 0);
    bi.Set荷重土圧(1, 64, 36);

    for (std::int16_t i = 0; i < 2; ++i) {
      bi.Set荷重残留水圧(i, 1, i == 0 ? 1.0 : -2.0);
      bi.Set荷重残留水圧(i, 2, i == 0 ? 1.0 : -2.0);
      bi.Set荷重残留水圧(i, 128, i == 0 ? 0 : 5);
      bi.Set荷重残留水圧(i, 256, i == 0 ? 0 : 8);
    }

    const double pullLevels[3] = {1.0, -1.0, -4.0};
    const double pull[3] = {0, 6, 6};
    for (std::int16_t i = 0; i < 3; ++i) {
      bi.Set荷重引波圧(i, 1, pullLevels[i]);
      bi.Set荷重引波圧(i, 128, pull[i]);
    }

    Reaction(16, 150, 50, Numerics::NoValue);
    Reaction(32, 120, 80, Numerics::NoValue);
    Reaction(64, 120, Numerics::NoValue, 3.0);
    bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 20);
    bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
  }

  static void Reaction(std::int32_t key, double toe, double heel, double contact) {
    Block().Set荷重地盤反力(地盤反力項目::前端強度, key, toe);
    Block().Set荷重地盤反力(地盤反力項目::後端強度, key, heel);
    Block().Set荷重地盤反力(地盤反力項目::接地長, key, contact);
  }

  // Pattern 0 normal case only, 1 seismic, 2 pull-back.
  static void Pattern(std::int16_t pattern, bool residualWater = true, bool uplift = true) {
    Block().Set検討パターン(pattern);
    Block().Set残留水圧考慮(residualWater);
    Block().Set揚圧力考慮(uplift);
  }
};
