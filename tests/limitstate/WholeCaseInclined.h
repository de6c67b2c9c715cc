// The whole case of WholeCase.h with an inclined front wall (shape type 2,
// no footing): the wall rises vertically 1.0 m above the underside of the
// block, then leans back 0.6 m over the remaining 4.0 m (an inclination of
// atan 0.15 from the vertical). Loads, base slab and front-wall bars are
// those of WholeCase.h; counterforts and joint bars those of
// WholeCaseNoFooting.h: sections Ｂ and Ｃ 1.5 and 3.0 m above the base slab,
// four D25 in layer 1 and two in layer 2, surface chloride 9.0.
//   joint bars        D16 at 200 (front wall), D19 at 250 (base slab)
#pragma once

#include <cstdint>

#include "limitstate/WholeCaseNoFooting.h"

namespace WholeCaseInclined {

// Horizontal run of the inclined face and the height of its vertical foot.
constexpr double kRun = 0.6, kFoot = 1.0;

inline void Set(std::int16_t pattern) {
  WholeCaseNoFooting::Set(pattern);
  DesignCase& b = Session::CurrentCase();
  b.Set形状種類(2);
  b.Set寸法(寸法項目::前壁水平距離, kRun);
  b.Set寸法(寸法項目::前壁鉛直部高, kFoot);
}

}  // namespace WholeCaseInclined
