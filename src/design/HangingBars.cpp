// Hanging bars: the stored placement dimensions and the bar positions
// derived from the shape.
#include <algorithm>
#include <cmath>

#include <utility>

#include "design/DesignCase.h"
#include "base/Plane.h"
#include "base/Rounding.h"
#include "base/Numerics.h"

namespace {
constexpr const char* kBadKey = "項目名が異常";
}  // namespace

// A read as the const one: it changes nothing.
double DesignCase::吊筋(std::int32_t item) { return std::as_const(*this).吊筋(item); }

double DesignCase::吊筋(std::int32_t item) const {
  Guard(item >= 0 && item <= ItemIndex(吊筋項目::扶壁側吊筋高), kBadKey);
  const double v = item <= ItemIndex(吊筋項目::重心位置) ? 吊筋_[item] : 吊筋位置(item);
  return RoundResult(v, 0.001, 丸めSw_);
}

double DesignCase::吊筋入力(std::int32_t item) const {
  Guard(item >= 0 && item <= ItemIndex(吊筋項目::扶壁側設置高), kBadKey);
  return 吊筋_[item];
}

void DesignCase::Set吊筋(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= ItemIndex(吊筋項目::重心位置), kBadKey);
  AssignIfChanged(吊筋_[item], vData);
}

double DesignCase::FrontBarsSlingHeight() const {
  using enum 吊筋項目;
  return 形状種類_ == 2 ? 吊筋(吊点高) - 吊筋(前壁側吊筋高) : 吊筋(吊点立上り高);
}

bool DesignCase::HangingBarsByHeight() const {
  return (NCounterfort_ == 0 && 吊筋数_ == 0) || (NCounterfort_ == 1 && (吊筋数_ == 1 || 吊筋数_ == 2));
}

// A read as the const one: it changes nothing.
double DesignCase::吊筋位置(std::int32_t item) { return std::as_const(*this).吊筋位置(item); }

double DesignCase::吊筋位置(std::int32_t item) const {
  const double l = At(吊筋_, 吊筋項目::扶壁側設置幅), h1 = At(吊筋_, 吊筋項目::吊点立上り高), h2 = At(吊筋_, 吊筋項目::扶壁側設置高);

  using enum 吊筋項目;
  if (形状種類_ == 2) {  // inclined front wall
    switch (static_cast<吊筋項目>(item)) {
      case 前壁側位置: {
        // A level face (no outline) has no inclination to divide by.
        const double tanTheta = std::tan(傾斜前壁外形(傾斜前壁外形項目::前面水平傾斜角));
        return tanTheta == 0 ? 0.0 : (h2 - 寸法(寸法項目::前壁鉛直部高)) / tanTheta;
      }
      case 扶壁側位置: return 寸法(寸法項目::全奥行) - l;
      case 吊点高: return 傾斜前壁外形(傾斜前壁外形項目::扶壁天端高) + h1;
      case 前壁側吊筋高: return h2;
      default: return 傾斜前壁外形(傾斜前壁外形項目::扶壁天端高);
    }
  }

  const bool byHeight = HangingBarsByHeight();
  switch (static_cast<吊筋項目>(item)) {
    case 前壁側位置: return 寸法(寸法項目::前壁厚) / 2 + 寸法(寸法項目::フーチング長);
    case 扶壁側位置: {
      if (!byHeight || 吊筋状態_ == 1) return 寸法(寸法項目::全奥行) - l;
      // Where the counterfort's back edge reaches the height h2.
      PlanePoint top, heel, pt;
      top.xy(寸法(寸法項目::フーチング長) + 寸法(寸法項目::前壁厚) + 寸法(寸法項目::扶壁頂長さ), 寸法(寸法項目::全高さ));
      heel.xy(寸法(寸法項目::全奥行), 寸法(寸法項目::底版厚) + 寸法(寸法項目::扶壁背面高さ));
      pt.xy(Numerics::NoValue, h2);
      Numerics::LinePoint(top, heel, pt);
      return pt.x;
    }
    case 吊点高: return 寸法(寸法項目::全高さ) + h1;
    case 前壁側吊筋高: return 寸法(寸法項目::全高さ);
    default: return byHeight ? h2 : 寸法(寸法項目::底版厚);
  }
}

DesignCase::SlingReach DesignCase::SlingAngles(double maxAngle) const {
  SlingReach r;
  // The centre of gravity from the block's parts, as the hanging-bar
  // chapter finds it.
  const WeightSums sums = SumOfParts();
  if (!(sums.volume > 0)) return r;
  const double xG = sums.moment / sums.volume, h1 = At(吊筋_, 吊筋項目::吊点立上り高);
  const double hook = 吊筋位置(吊筋項目::吊点高);
  const double tanMost = std::tan(Numerics::PI * maxAngle / 180);
  // A sling across over a drop from the hook of h1 plus offset.
  auto sling = [&](double across, double offset) {
    const double down = h1 + offset;
    const double angle = down > 0 ? std::atan(std::fabs(across) / down) * 180 / Numerics::PI : 90.0;
    r.angle = std::max(r.angle, angle);
    r.leastH1 = std::max(r.leastH1, std::fabs(across) / tanMost - offset);
  };
  const double a1 = xG - 吊筋位置(吊筋項目::前壁側位置), a2 = 吊筋位置(吊筋項目::扶壁側位置) - xG, c3 = At(吊筋_, 吊筋項目::吊筋間隔大) / 2;
  // The counterfort-side slings, from the hook down to the bar at 吊筋位置(扶壁側吊筋高).
  const double counterfortOffset = hook - h1 - 吊筋位置(吊筋項目::扶壁側吊筋高);
  if (吊筋数_ != 0) {
    // Two front-wall bars b apart, the counterfort bars half the spacing
    // off the section with two counterforts.
    sling(std::hypot(a1, c3), 0);
    const double c4 = NCounterfort_ != 0 ? 寸法(寸法項目::扶壁間長) / 2 : 0;
    sling(std::hypot(a2, c4), counterfortOffset);
  } else {
    // θ3's slings fall the height the chapter prints for them, θ1's down
    // to the bar in the section.
    sling(std::hypot(a1, c3), FrontBarsSlingHeight() - h1);
    sling(a1, hook - h1 - 吊筋位置(吊筋項目::前壁側吊筋高));
    sling(a2, counterfortOffset);
  }
  return r;
}
