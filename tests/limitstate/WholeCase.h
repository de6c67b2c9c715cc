// One small but complete limit-state case, set on the design case of a
// fresh or a used program, and the engine's first half run on it.
//
// A block without footing (shape type 3): B 4.0, H 5.0, base 3.0 long,
// front wall and base slab 0.5 thick, installed at −4.0 (slab top −3.5,
// crown and fill 1.0), two counterforts 2.5 apart, their centres 0.75
// from the ends (simple beams), front-wall sections 0.5, 1.5, 2.5 and 3.5 above the slab,
// three base-slab sections from the wall's centre line (x 0.25, 1.625,
// 3.0), chloride check and 2007 rules on, SwGb 0.
//   earth pressure   profile 1: 0 at 1.0 to 20 at −4.0; profile 2: 0 to 30
//   residual water   profile 1: 0 at 1.0 to 10 at −4.0; profile 2: 0 to 5
//   dynamic water    DsSw 1, level 1.0, depth 4.0, kh 0.12
//   backfill         one layer of 18 / 20 (wet / saturated), R.W.L at the
//                    crown 1.0 (the residual water's top): all of it below the
//                    water
//   surcharge        10 normal, 5 seismic, 3 pull-back
//   ground reaction  normal 150 → 90 (trapezoidal), seismic 200 over 2.5 m
//                    (triangular), pull-back 120 → 100
//   front-wall friction 8 / 6, back earth pressure 10 / 12
//   negative uplift  6 from x = 1.0 falling to 0 at the heel
//   member factors   ultimate second case: GbA 1.0, GbC 1.2; other factors new-case
//   front-wall bars  land side D19 + D22 at 150, sea side D16 at 200
//   base-slab bars   upper D19 at 125, lower D22 + D16 at 150
#pragma once

#include <cstdint>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/DesignMaterial.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "support/TestLastRun.h"

namespace WholeCase {

inline void Set(std::int16_t pattern) {
  DesignCase& b = Session::CurrentCase();
  b.Set設計手法(1);
  b.Set検討パターン(pattern);
  b.Set形状種類(3);
  b.Set寸法(寸法項目::全幅, 4.0);
  b.Set寸法(寸法項目::全高さ, 5.0);
  b.Set寸法(寸法項目::底版厚, 0.5);
  b.Set寸法(寸法項目::奥行長, 3.0);
  b.Set寸法(寸法項目::前壁厚, 0.5);
  b.Set寸法(寸法項目::扶壁厚, 0.4);
  b.Set寸法(寸法項目::ハンチ厚, 0.2);
  b.Set寸法(寸法項目::扶壁頂長さ, 0.5);
  b.Set寸法(寸法項目::扶壁背面高さ, 0.0);
  b.SetNCounterfort(1);
  b.Set寸法(寸法項目::扶壁間長, 2.5);
  b.Set寸法(寸法項目::張出長, 0.75);  // to a counterfort's centre: B = Bb + 2 Ba
  b.Set扶壁二枚単純ばりSw(0);
  b.Set形状標高(形状標高項目::天端高, 1.0);
  b.Set形状標高(形状標高項目::盛土高, 1.0);
  b.Set形状標高(形状標高項目::ブロック据付高, -4.0);
  b.Set潮位(潮位項目::RWL, 1.0);  // R.W.L at the crown, where the residual water starts
  b.SetBaseSlabSt(0);
  b.Set検討底盤(1);
  b.SetGnBaseSlab(1);
  b.Set土圧B層(false);
  b.Set土圧C層(false);
  for (std::int16_t i = 0; i < 4; ++i) b.Set検討前壁(i, 0.5 + i);

  b.Set荷重土圧数(0, 2);
  b.Set荷重土圧数(1, 2);
  const double level[2] = {1.0, -4.0};
  for (std::int16_t i = 0; i < 2; ++i) {
    b.Set荷重土圧(i, 1, level[i]);
    b.Set荷重土圧(i, 2, level[i]);
    b.Set荷重土圧(i, 16, i == 0 ? 0.0 : 20.0);
    b.Set荷重土圧(i, 64, i == 0 ? 0.0 : 30.0);
    b.Set荷重残留水圧(i, 1, level[i]);
    b.Set荷重残留水圧(i, 2, level[i]);
    b.Set荷重残留水圧(i, 128, i == 0 ? 0.0 : 10.0);
    b.Set荷重残留水圧(i, 256, i == 0 ? 0.0 : 5.0);
  }
  b.SetDsSw(1);
  b.SetDsLv(1.0);
  b.SetDsHH(4.0);
  b.SetDsKh(0.12);

  b.Set上載荷重(16, 10.0);
  b.Set上載荷重(32, 5.0);
  b.Set上載荷重(64, 3.0);
  b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 150.0);
  b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 90.0);
  b.Set荷重地盤反力(地盤反力項目::接地長, 16, 1.0);  // ignored: trapezoidal
  b.Set荷重地盤反力(地盤反力項目::前端強度, 32, 200.0);
  b.Set荷重地盤反力(地盤反力項目::後端強度, 32, 1E-10);
  b.Set荷重地盤反力(地盤反力項目::接地長, 32, 2.5);
  b.Set荷重地盤反力(地盤反力項目::前端強度, 64, 120.0);
  b.Set荷重地盤反力(地盤反力項目::後端強度, 64, 100.0);
  b.Set荷重地盤反力(地盤反力項目::接地長, 64, 1E-10);
  b.Set底版前壁摩擦力常時(8.0);
  b.Set底版前壁摩擦力地震(6.0);
  b.Set底版背面土圧常時(10.0);
  b.Set底版背面土圧地震(12.0);
  b.Set限界状態揚圧力考慮(true);
  b.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 6.0);
  b.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);

  b.Set示方Sw(1);
  b.SetK2007Sw(1);
  b.SetSwGb(0);
  b.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  b.SetGbC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.2);

  for (int p = 0; p <= 3; ++p) {
    Session::CurrentCase().FrontWallBarKind1[p][0] = 5;  // D19
    Session::CurrentCase().FrontWallBarKind2[p][0] = 6;  // D22
    Session::CurrentCase().FrontWallBarPitch[p][0] = 150;
    Session::CurrentCase().FrontWallBarKind1[p][1] = 4;  // D16
    Session::CurrentCase().FrontWallBarKind2[p][1] = 0;
    Session::CurrentCase().FrontWallBarPitch[p][1] = 200;
  }
  for (int p = 0; p <= 2; ++p) {
    Session::CurrentCase().BaseSlabBarKind1[p][0] = 5;
    Session::CurrentCase().BaseSlabBarKind2[p][0] = 0;
    Session::CurrentCase().BaseSlabBarPitch[p][0] = 125;
    Session::CurrentCase().BaseSlabBarKind1[p][1] = 6;
    Session::CurrentCase().BaseSlabBarKind2[p][1] = 4;
    Session::CurrentCase().BaseSlabBarPitch[p][1] = 150;
  }
  // The members the checks above leave to other tests have their bars too:
  // the footing of the shapes that have one, the first layer of every
  // counterfort section and the joint bars.
  Session::CurrentCase().FootingBarKind1 = 5;
  Session::CurrentCase().FootingBarPitch = 125;
  for (int k = 0; k <= 2; ++k) {
    Session::CurrentCase().CounterfortBarKind[0][k] = 7;  // D25
    Session::CurrentCase().CounterfortBarCount[0][k] = 3;
  }
  for (int i = 0; i <= 1; ++i) {
    Session::CurrentCase().JointBarKind[i] = 4;
    Session::CurrentCase().JointBarPitch[i] = 250;
  }
}

// The engine's first half in the calculate command's order.
inline void Run() {
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  LimitStateFrontWall::GenFrontWallForces(Session::CurrentCase(), LastResults());
  LimitStateFrontWall::GenFrontWallBending(Session::CurrentCase(), LastResults());
  LimitStateFrontWall::GenFrontWallService(Session::CurrentCase(), LastResults());
  LimitStateFrontWall::GenFrontWallShear(Session::CurrentCase(), LastResults());
  LimitStateBaseSlab::GenBaseSlabForces(Session::CurrentCase(), LastResults());
  LimitStateBaseSlab::GenBaseSlabBending(Session::CurrentCase(), LastResults());
  LimitStateBaseSlab::GenBaseSlabService(Session::CurrentCase(), LastResults());
  LimitStateBaseSlab::GenBaseSlabShear(Session::CurrentCase(), LastResults());
}

}  // namespace WholeCase
