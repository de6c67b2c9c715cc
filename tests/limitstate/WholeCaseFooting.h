// The whole case of WholeCase.h with the members of the engine's second
// half: a sloped footing (shape type 0) 1.0 m long, 0.6 m thick at the tip
// with a haunch of 0.2 and its shear section at h/2; counterfort sections
// Ｂ and Ｃ 1.5 and 3.0 m above the base slab; a normal reaction of 70
// falling to 40 and a pull-back reaction of 120 falling to 40 over the
// 4.0 m deep block; the counterforts' surface chloride 9.0.
//   footing bars      D19 at 125
//   counterfort bars  four D25 in layer 1 and two in layer 2, every section
//   joint bars        D16 at 200 (front wall), D19 at 250 (base slab)
#pragma once

#include <cstdint>

#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "limitstate/WholeCase.h"

namespace WholeCaseFooting {

// The counterfort sections, their chloride and bars, and the joint bars.
inline void SetCounterforts() {
  DesignCase& b = Session::CurrentCase();
  b.Set検討扶壁(0, 1.5);
  b.Set検討扶壁(1, 3.0);
  b.SetC0(C0項目::扶壁, 9.0);
  for (int k = 0; k <= 2; ++k) {
    Session::CurrentCase().CounterfortBarKind[0][k] = 7;
    Session::CurrentCase().CounterfortBarCount[0][k] = 4;
    Session::CurrentCase().CounterfortBarKind[1][k] = 7;
    Session::CurrentCase().CounterfortBarCount[1][k] = 2;
    Session::CurrentCase().CounterfortBarKind[2][k] = 0;
    Session::CurrentCase().CounterfortBarCount[2][k] = 0;
  }
  Session::CurrentCase().JointBarKind[0] = 4;
  Session::CurrentCase().JointBarPitch[0] = 200;
  Session::CurrentCase().JointBarKind[1] = 5;
  Session::CurrentCase().JointBarPitch[1] = 250;
}

// The normal reaction of the block's own stability calculation, in step
// with the vertical load it carries: the fill and the surcharge over the
// heel's 2.5 m at 10 + 9.9 x 4.5 = 54.6 kN/m2, 136 kN/m, and the concrete,
// some 5.7 m2 per metre at 24.5 less 10.1, 82 kN/m: 218 kN/m, and 70 -> 40
// over 4.0 m gives 220. Also for other blocks with a 1.0 m footing in
// front.
inline void SetRealReaction() {
  DesignCase& b = Session::CurrentCase();
  b.Set荷重地盤反力(地盤反力項目::前端強度, 16, 70.0);
  b.Set荷重地盤反力(地盤反力項目::後端強度, 16, 40.0);
}

inline void Set(std::int16_t pattern) {
  WholeCase::Set(pattern);
  DesignCase& b = Session::CurrentCase();
  b.Set形状種類(0);
  b.Set寸法(寸法項目::フーチング長, 1.0);
  b.Set寸法(寸法項目::フーチング厚, 0.6);
  b.Set寸法(寸法項目::フーチングハンチ, 0.2);
  b.SetFcgSsw(1);
  SetRealReaction();
  b.Set荷重地盤反力(地盤反力項目::前端強度, 64, 120.0);
  b.Set荷重地盤反力(地盤反力項目::後端強度, 64, 40.0);
  SetCounterforts();

  Session::CurrentCase().FootingBarKind1 = 5;
  Session::CurrentCase().FootingBarKind2 = 0;
  Session::CurrentCase().FootingBarPitch = 125;
}

}  // namespace WholeCaseFooting
