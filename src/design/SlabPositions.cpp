// Check positions along the base slab and the footing.
#include "design/DesignCase.h"
#include "platform/Platform.h"

double DesignCase::comp底盤位置(std::int16_t no) const {
  const double start = BaseSlabSt() != 0 ? 寸法(寸法項目::フーチング長) : 寸法(寸法項目::前壁中心);
  switch (no) {
    case 0: return 0;
    case 1: return start;
    // The half span counts from the chosen start, not from the toe: a start of 1.0 and a half span
    // of 1.5 put this position at 2.5, whatever the total length is.
    case 2: return 寸法(寸法項目::底版半スパン) + start;
    case 3: return 寸法(寸法項目::全奥行);
    default: Platform::Stop("項目名が異常");
  }
}

double DesignCase::compフーチング位置(std::int16_t no) const {
  switch (no) {
    case 0: return 0.0;
    case 1: return 寸法(寸法項目::フーチング長);
    case 2: return 寸法(寸法項目::全奥行);
    default: break;
  }
  Platform::Stop("項目名が異常");
}
