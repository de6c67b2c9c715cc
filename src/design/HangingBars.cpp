// Hanging bars: the stored placement dimensions and the bar positions
// derived from the shape.
#include <cmath>

#include <utility>

#include "design/DesignCase.h"
#include "base/Plane.h"
#include "base/Rounding.h"
#include "base/Numerics.h"

namespace {
constexpr const char* kBadKey = "項目名が異常";
}  // namespace

double DesignCase::吊筋(std::int32_t item) {
  DropFootingLengthsOfShapeWithout();
  return std::as_const(*this).吊筋(item);
}

double DesignCase::吊筋(std::int32_t item) const {
  Guard(item >= 0 && item <= 9, kBadKey);
  const double v = item <= 4 ? 吊筋_[item] : 吊筋位置(item);
  return RoundToUnit(v, 0.001, 0);
}

double DesignCase::吊筋入力(std::int32_t item) const {
  Guard(item >= 0 && item <= 3, kBadKey);
  return 吊筋_[item];
}

void DesignCase::Set吊筋(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= 4, kBadKey);
  AssignIfChanged(吊筋_[item], vData);
}

bool DesignCase::HangingBarsByHeight() const {
  return (NCounterfort_ == 0 && 吊筋数_ == 0) || (NCounterfort_ == 1 && (吊筋数_ == 1 || 吊筋数_ == 2));
}

double DesignCase::吊筋位置(std::int32_t item) {
  DropFootingLengthsOfShapeWithout();
  return std::as_const(*this).吊筋位置(item);
}

double DesignCase::吊筋位置(std::int32_t item) const {
  const double l = 吊筋_[0], h1 = 吊筋_[2], h2 = 吊筋_[3];

  if (形状種類_ == 2) {  // inclined front wall
    switch (item) {
      case 5: {
        // A level face (no outline) has no inclination to divide by.
        const double tanTheta = std::tan(寸法2(0));
        return tanTheta == 0 ? 0.0 : (h2 - 寸法(11)) / tanTheta;
      }
      case 6: return 寸法(3) - l;
      case 7: return 寸法2(29) + h1;
      case 8: return h2;
      default: return 寸法2(29);
    }
  }

  const bool byHeight = HangingBarsByHeight();
  switch (item) {
    case 5: return 寸法(5) / 2 + 寸法(7);
    case 6: {
      if (!byHeight || 吊筋状態_ == 1) return 寸法(3) - l;
      // Where the counterfort's back edge reaches the height h2.
      PlanePoint top, heel, pt;
      top.xy(寸法(7) + 寸法(5) + 寸法(14), 寸法(1));
      heel.xy(寸法(3), 寸法(2) + 寸法(15));
      pt.xy(Numerics::NoValue, h2);
      Numerics::LinePoint(top, heel, pt);
      return pt.x;
    }
    case 7: return 寸法(1) + h1;
    case 8: return 寸法(1);
    default: return byHeight ? h2 : 寸法(2);
  }
}
