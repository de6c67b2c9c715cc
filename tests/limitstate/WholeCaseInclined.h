// The whole case of WholeCase.h with an inclined front wall (shape type 2,
// no footing): the wall rises vertically 1.0 m above the underside of the
// block, then leans back 0.6 m over the remaining 4.0 m (an inclination of
// atan 0.15 from the vertical). Loads, base slab and front-wall bars are
// those of WholeCase.h; the counterforts take the sections, bars and
// chloride of WholeCaseFooting.h: sections Ｂ and Ｃ 1.5 and 3.0 m above the
// base slab, four D25 in layer 1 and two in layer 2, surface chloride 9.0.
//   joint bars        D16 at 200 (front wall), D19 at 250 (base slab)
#pragma once

#include <cstdint>

#include "limitstate/Gen_CalD.h"
#include "limitstate/WholeCase.h"

namespace WholeCaseInclined {

// Horizontal run of the inclined face and the height of its vertical foot.
constexpr double kRun = 0.6, kFoot = 1.0;

inline void Set(std::int16_t pattern) {
  WholeCase::Set(pattern);
  CBlockInfo& b = Typedef::BlockInfo();
  b.Set形状種類(2);
  b.Set寸法(10, kRun);
  b.Set寸法(11, kFoot);
  b.Set検討扶壁(0, 1.5);
  b.Set検討扶壁(1, 3.0);
  b.SetC0(5, 9.0);
  for (int k = 0; k <= 2; ++k) {
    Gen_CalD::FhkRebarKind[0][k] = 7;
    Gen_CalD::FhkRebarCount[0][k] = 4;
    Gen_CalD::FhkRebarKind[1][k] = 7;
    Gen_CalD::FhkRebarCount[1][k] = 2;
    Gen_CalD::FhkRebarKind[2][k] = 0;
    Gen_CalD::FhkRebarCount[2][k] = 0;
  }
  Gen_CalD::NukRebarKind[0] = 4;
  Gen_CalD::NukRebarPitch[0] = 200;
  Gen_CalD::NukRebarKind[1] = 5;
  Gen_CalD::NukRebarPitch[1] = 250;
}

}  // namespace WholeCaseInclined
