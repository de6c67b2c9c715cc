// A case that passes every input check: a vertical wall with a footing,
// one counterfort, the allowable stress method, the fill at the crown and
// R.W.L at the base (no residual water, no ground reaction), two
// earth-pressure layers in each profile and the
// seismic pattern's second profile, and bars at every place of both
// methods.
#pragma once

#include "design/DesignCase.h"

// Bars at every place of both methods, so that each section a chapter
// checks has them: D16 at 250 mm on every face and at every joint, three
// D22 in the first layer of every counterfort section.
inline void ValidBars(DesignCase& b) {
  constexpr std::int16_t kD16 = 4, kD22 = 6, kPitch = 250, kCount = 3;
  for (std::int16_t i = 0; i <= 3; ++i) {
    b.Set前壁鉄筋種別(i, 0, kD16);
    b.Set前壁鉄筋ピッチ(i, kPitch);
    b.Set前壁鉄筋種別海側(i, 0, kD16);
    b.Set前壁鉄筋ピッチ海側(i, kPitch);
    for (int side = 0; side <= 1; ++side) {
      b.FrontWallBarKind1[i][side] = kD16;
      b.FrontWallBarPitch[i][side] = kPitch;
    }
  }
  for (std::int16_t i = 0; i <= 2; ++i) {
    b.Set底盤鉄筋種別(i, 0, kD16);
    b.Set底盤鉄筋ピッチ(i, kPitch);
    b.Set底盤鉄筋種別下側(i, 0, kD16);
    b.Set底盤鉄筋ピッチ下側(i, kPitch);
    for (int side = 0; side <= 1; ++side) {
      b.BaseSlabBarKind1[i][side] = kD16;
      b.BaseSlabBarPitch[i][side] = kPitch;
    }
    b.Set扶壁鉄筋種別(i, 0, kD22);
    b.Set扶壁鉄筋本数(i, 0, kCount);
    b.CounterfortBarKind[0][i] = kD22;
    b.CounterfortBarCount[0][i] = kCount;
  }
  b.Setフーチング鉄筋種別(0, kD16);
  b.Setフーチング鉄筋ピッチ(kPitch);
  b.FootingBarKind1 = kD16;
  b.FootingBarPitch = kPitch;
  for (std::int16_t i = 0; i <= 1; ++i) {
    b.Set抜出鉄筋種別(i, 0, kD16);
    b.Set抜出鉄筋ピッチ(i, kPitch);
    b.JointBarKind[i] = kD16;
    b.JointBarPitch[i] = kPitch;
  }
}

inline void ValidCase(DesignCase& b) {
  const double level[4] = {5.0, 3.0, 3.0, 0.0};
  const double normal[4] = {0.0, 10.0, 10.0, 20.0};
  const double seismic[4] = {0.0, 15.0, 15.0, 25.0};
  for (int i = 0; i < 4; ++i) {
    b.Set荷重土圧(i, 1, level[i]);
    b.Set荷重土圧(i, 16, normal[i]);
    b.Set荷重土圧(i, 2, level[i]);
    b.Set荷重土圧(i, 32, seismic[i]);
  }
  b.Set形状標高(形状標高項目::天端高, 5.0);
  b.Set形状標高(形状標高項目::盛土高, 5.0);  // the fill at the crown
  b.Set形状標高(形状標高項目::ブロック据付高, 0.0);
  b.Set潮位(潮位項目::RWL, 0.0);      // R.W.L
  // No residual water above R.W.L at the base, and no ground reaction
  // under the slab: typed as 0 (a blank load is asked for).
  for (std::int16_t i = 0; i < 2; ++i)
    for (std::int32_t key : {128, 256}) b.Set荷重残留水圧(i, key, 0.0);
  for (std::int32_t key : {16, 32, 64}) b.Set荷重地盤反力(地盤反力項目::前端強度, key, 0.0);
  b.Set形状種類(0);
  b.Set寸法(寸法項目::全幅, 2.0);   // B
  b.Set寸法(寸法項目::全高さ, 5.0);   // H
  b.Set寸法(寸法項目::底版厚, 0.6);   // Tt
  b.Set寸法(寸法項目::奥行長, 3.0);   // L
  b.Set寸法(寸法項目::前壁厚, 0.5);   // Tz
  b.Set寸法(寸法項目::フーチング長, 1.0);   // footing length
  b.Set寸法(寸法項目::フーチング厚, 0.6);   // footing thickness
  b.Set寸法(寸法項目::フーチングハンチ, 0.2);   // footing haunch
  b.Set寸法(寸法項目::扶壁厚, 0.4);  // Tf
  b.Set寸法(寸法項目::ハンチ厚, 0.3);  // Sh
  b.Set寸法(寸法項目::扶壁頂長さ, 0.5);  // counterfort top length
  b.Set寸法(寸法項目::扶壁背面高さ, 0.4);  // counterfort back height
  ValidBars(b);
}
