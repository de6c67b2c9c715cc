// A fresh program for the allowable-stress checks, with the program-wide
// values that start-up sets (bar-size threshold D19 as without an option
// file, no counterfort offset) and small builders for the loads the checks read.
#pragma once

#include <cstdint>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

class AllowableFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Session::CurrentCase().Installation().barSizeLimit = 5;  // D19, as without an option file
  }

  static DesignCase& Block() { return Session::CurrentCase(); }

 public:
  // A block without footing: B 4.0, H 5.0, depth 4.0, front wall 0.4, base
  // slab 0.5 thick installed at -5.0. The ground surface lies on the slab
  // (crown and fill at -4.5) and concrete weighs as much as sea water, so
  // the slab carries no dead load; base sections start at the front face.
  static void SlabOnlyBlock() {
    DesignCase& bi = Block();
    bi.Set形状種類(3);
    bi.Set寸法(寸法項目::全幅, 4.0);
    bi.Set寸法(寸法項目::全高さ, 5.0);
    bi.Set寸法(寸法項目::底版厚, 0.5);
    bi.Set寸法(寸法項目::奥行長, 4.0);
    bi.Set寸法(寸法項目::前壁厚, 0.4);
    bi.Set形状標高(形状標高項目::天端高, -4.5);
    bi.Set形状標高(形状標高項目::盛土高, -4.5);
    bi.Set形状標高(形状標高項目::ブロック据付高, -5.0);
    bi.Set単重(単重項目::鉄筋コンクリート, 10.1);
    bi.Set単重(単重項目::海水, 10.1);
    bi.SetBaseSlabSt(1);
  }

 protected:

  // Earth pressure of one layer from level 10 down to level -10, constant
  // with depth: q16 in the normal case, q2 in the second case (one stored
  // column for the seismic and the pull-back case).
  static void ConstantEarthPressure(double q16, double q2) {
    DesignCase& bi = Block();
    bi.Set荷重土圧数(0, 2);
    bi.Set荷重土圧数(1, 2);
    for (std::int16_t i = 0; i < 2; ++i) {
      bi.Set荷重土圧(i, 1, i == 0 ? 10.0 : -10.0);
      bi.Set荷重土圧(i, 2, i == 0 ? 10.0 : -10.0);
      bi.Set荷重土圧(i, 16, q16);
      bi.Set荷重土圧(i, 64, q2);
    }
  }

  // Residual water pressure constant from level 10 down to -10: r1 in
  // profile 1 (normal case), r2 in profile 2 (second case).
  static void ConstantResidualWater(double r1, double r2) {
    DesignCase& bi = Block();
    for (std::int16_t i = 0; i < 2; ++i) {
      bi.Set荷重残留水圧(i, 1, i == 0 ? 10.0 : -10.0);
      bi.Set荷重残留水圧(i, 2, i == 0 ? 10.0 : -10.0);
      bi.Set荷重残留水圧(i, 128, r1);
      bi.Set荷重残留水圧(i, 256, r2);
    }
  }

  // Wave pull-back pressure constant from level 10 down to -10.
  static void ConstantPullBack(double q) {
    DesignCase& bi = Block();
    const double levels[3] = {10.0, 0.0, -10.0};
    for (std::int16_t i = 0; i < 3; ++i) {
      bi.Set荷重引波圧(i, 1, levels[i]);
      bi.Set荷重引波圧(i, 128, q);
    }
  }

  // Ground reaction of the key's case running linearly from p1 at the toe
  // to p2 at the heel.
  static void Reaction(std::int32_t key, double p1, double p2) {
    Block().Set荷重地盤反力(地盤反力項目::前端強度, key, p1);
    Block().Set荷重地盤反力(地盤反力項目::後端強度, key, p2);
  }
};
