// A block with a sloped counterfort back for the counterfort tests, and
// load profiles whose change levels all lie on multiples of 0.3 m, so that
// every face centroid falls on a whole centimetre and the face-by-face
// rounding of forces and arms stays exact.
//
//   shape type 0: B 5.0, H 4.2, Tt 0.6, 奥行長 3.0, Tz 0.5, footing 1.0 long
//   (0.5 thick, haunch 0.2), Tf 0.4, Sh 0.3, counterfort top 0.6, back
//   height 0.5, Bb 3.0, Ba 0.8; installed at -3.6 (base slab top -3.0).
//   Earth pressure (one layer from 0.0 to -3.6): 0 -> 36 in the normal case,
//   0 -> 54 in the second case (10 and 15 kN/m2 per m).
//   Residual water: profile 1 from 0 at -1.5 to 9 at -2.4 (then 9);
//   profile 2 from 0 at -1.2 to 12 at -2.4 (then 12).
//   Wave pull-back: 0 at -0.6, 3 at -1.5, 4.8 at -2.1 (then 4.8).
//   Dynamic water: surface 0.0, depth H 10, kh 0.1 (sea water 10.1).
#pragma once

#include <cstdint>

#include "allowable/AllowableFixture.h"
#include "base/Numerics.h"

class CounterfortFixture : public AllowableFixture {
 protected:
  void SetUp() override {
    AllowableFixture::SetUp();
    BuildCounterfortBlock();
  }

 public:
  // Enters the block and its loads into the design case, or into bi.
  static void BuildCounterfortBlock() { BuildCounterfortBlock(Block()); }
  static void BuildCounterfortBlock(DesignCase& bi) {
    bi.Set形状種類(0);
    struct Dim {
      std::int32_t item;
      double value;
    };
    const Dim dims[] = {{0, 5.0},  {1, 4.2},  {2, 0.6},  {4, 3.0},  {5, 0.5},  {7, 1.0},
                        {8, 0.5},  {9, 0.2},  {10, 0.4}, {11, 1.2}, {12, 0.4}, {13, 0.3},
                        {14, 0.6}, {15, 0.5}, {16, 3.0}, {17, 0.8}};
    for (const Dim& d : dims) bi.Set寸法(static_cast<寸法項目>(d.item), d.value);
    bi.Set形状標高(形状標高項目::天端高, 0.6);
    bi.Set形状標高(形状標高項目::盛土高, 0.0);
    bi.Set形状標高(形状標高項目::ブロック据付高, -3.6);

    bi.Set荷重土圧数(0, 2);
    bi.Set荷重土圧数(1, 2);
    bi.Set荷重土圧(0, 1, 0.0);
    bi.Set荷重土圧(1, 1, -3.6);
    bi.Set荷重土圧(0, 16, 0.0);
    bi.Set荷重土圧(1, 16, 36.0);
    bi.Set荷重土圧(0, 2, 0.0);
    bi.Set荷重土圧(1, 2, -3.6);
    bi.Set荷重土圧(0, 64, 0.0);
    bi.Set荷重土圧(1, 64, 54.0);

    bi.Set荷重残留水圧(0, 1, -1.5);
    bi.Set荷重残留水圧(1, 1, -2.4);
    bi.Set荷重残留水圧(0, 128, 0.0);
    bi.Set荷重残留水圧(1, 128, 9.0);
    bi.Set荷重残留水圧(0, 2, -1.2);
    bi.Set荷重残留水圧(1, 2, -2.4);
    bi.Set荷重残留水圧(0, 256, 0.0);
    bi.Set荷重残留水圧(1, 256, 12.0);

    const double pullLevel[3] = {-0.6, -1.5, -2.1};
    const double pullValue[3] = {0.0, 3.0, 4.8};
    for (std::int16_t i = 0; i < 3; ++i) {
      bi.Set荷重引波圧(i, 1, pullLevel[i]);
      bi.Set荷重引波圧(i, 128, pullValue[i]);
    }

    bi.SetDsLv(0.0);
    bi.SetDsHH(10.0);
    bi.SetDsKh(0.1);
    bi.SetDsSw(0);
    bi.SetFGaiSw(0);
    bi.SetNCounterfort(0);
    bi.Set検討パターン(0);
    bi.Set残留水圧考慮(false);
    bi.Set検討扶壁(0, Numerics::NoValue);
    bi.Set検討扶壁(1, Numerics::NoValue);
    bi.Setけん引力(Numerics::NoValue);
    bi.Setけん引位置(Numerics::NoValue);
  }

 protected:
  // Counterfort check sections Ｂ at 1.2 and Ｃ at 2.4 above the base slab
  // (levels -1.8 and -0.6).
  static void SectionsBC() {
    Block().Set検討扶壁(0, 1.2);
    Block().Set検討扶壁(1, 2.4);
  }

  static void Traction(double force, double level) {
    Block().Setけん引力(force);
    Block().Setけん引位置(level);
  }


 public:
  // The options the counterfort force tables vary.
  struct ForceOptions {
    std::int16_t nfhk, pattern;
    bool residualInPullBack;
    std::int16_t dsSw, fgai;
    double hf0, hf1;  // check heights above the base slab (NoValue: none)
    double traction, tractionLevel;
  };
  static void Apply(const ForceOptions& o) {
    DesignCase& bi = Block();
    bi.SetNCounterfort(o.nfhk);
    bi.Set検討パターン(o.pattern);
    bi.Set残留水圧考慮(o.residualInPullBack);
    bi.SetDsSw(o.dsSw);
    bi.SetFGaiSw(o.fgai);
    bi.Set検討扶壁(0, o.hf0);
    bi.Set検討扶壁(1, o.hf1);
    Traction(o.traction, o.tractionLevel);
  }
};
