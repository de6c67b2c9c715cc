// The shape of the block: the stored lengths of 寸法 with the items computed
// from them, and the outline of the inclined front wall (寸法2).
#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <utility>

#include "design/DesignCase.h"
#include "base/Plane.h"
#include "base/Numerics.h"

namespace {

constexpr const char* kBadItem = "項目が異常です";

// Item keys of the stored lengths.
enum : int {
  k全幅 = 0,
  k全高さ = 1,
  k底版厚 = 2,
  k奥行長 = 4,
  k前壁厚 = 5,
  kフーチング長 = 7,
  kフーチング厚 = 8,
  kフーチングハンチ = 9,
  k前壁水平距離 = 10,
  k前壁鉛直部高 = 11,
  kハンチ厚 = 13,
};

bool StoredLength(std::int32_t item) {
  return (item >= 0 && item <= 2) || item == 4 || item == 5 || (item >= 7 && item <= 17);
}

}  // namespace

void DesignCase::DropFootingLengthsOfShapeWithout() {
  if (形状種類_ >= 2) {
    寸法_[kフーチング長] = 0;
    寸法_[kフーチング厚] = 0;
    寸法_[kフーチングハンチ] = 0;
  }
}

double DesignCase::寸法(std::int32_t item) {
  DropFootingLengthsOfShapeWithout();
  return std::as_const(*this).寸法(item);
}

double DesignCase::寸法(std::int32_t item) const {
  const std::int16_t t = 形状種類_;
  // Shapes without a footing never carry footing lengths: read as 0
  // whatever is stored.
  // The length is the stored array's type's: std::size of a member read
  // through this is no constant to clang, which would make it a
  // variable-length array that cannot be initialised. Zeroed first, so GCC's
  // optimiser does not take an element for unset; the copy fills them all.
  double d[std::extent_v<decltype(寸法_)>] = {};
  std::copy(std::begin(寸法_), std::end(寸法_), d);
  if (t >= 2) d[kフーチング長] = d[kフーチング厚] = d[kフーチングハンチ] = 0;

  // Inclination of the front face from the vertical (shape type 2 only).
  double phi = 0;
  if (t == 2 && d[k全高さ] - d[k前壁鉛直部高] > 0)
    phi = std::atan(d[k前壁水平距離] / (d[k全高さ] - d[k前壁鉛直部高]));

  Guard(item >= 0 && item <= 21, kBadItem);

  switch (item) {
    case 3:  // overall depth
      return t == 2 ? d[k奥行長] : d[k奥行長] + d[kフーチング長];
    case 6:  // front-wall thickness across the sloped counterfort edge
      if (t != 2 && 設計基準仕様_ == 1) {
        double x = d[k前壁厚] / std::cos(寸法(21));
        return std::floor(x * 1000 + 0.5) / 1000;
      }
      return d[k前壁厚];
    case 18:  // front-wall centre line
      if (t != 2) return d[k前壁厚] / 2 + d[kフーチング長];
      return d[k前壁水平距離] == 0 ? 0.0 : 寸法2(2) / 2;
    case 19:  // half span of the base slab from the check start
      if (BaseSlabSt_ != 0) return d[k奥行長] / 2;
      if (t != 2) return (d[kフーチング長] + d[k奥行長] - 寸法(18)) / 2;
      return (d[k奥行長] - 寸法(18)) / 2;
    case 20:
      return d[k全高さ] - (寸法(5) + 寸法(13)) * std::sin(phi);
    case 21: {  // slope of the counterfort's back edge from the vertical
      double run = 寸法(3) - (寸法(7) + 寸法(5) + 寸法(14));
      double rise = 寸法(1) - (寸法(2) + 寸法(15));
      return rise > 0 ? std::atan(run / rise) : 1.0;
    }
    default:
      return d[item];
  }
}

void DesignCase::Set寸法(std::int32_t item, double vData) {
  Guard(StoredLength(item), kBadItem);
  AssignIfChanged(寸法_[item], vData);
}

double DesignCase::寸法2(std::int32_t item) {
  DropFootingLengthsOfShapeWithout();
  return std::as_const(*this).寸法2(item);
}

double DesignCase::寸法2(std::int32_t item) const {
  const double B = 寸法(0), H = 寸法(1), Tt = 寸法(2), D = 寸法(3), Tz = 寸法(5);
  const double Lz = 寸法(10), Ha = 寸法(11), Tf = 寸法(12), Sh = 寸法(13);

  // θ from the horizontal, ψ from the vertical.
  const double theta = Lz == 0 ? Numerics::PI / 2 : std::atan((H - Ha) / Lz);
  const double psi = Numerics::PI / 2 - theta;
  const double s = std::sin(theta);
  if (s == 0) return 0;  // a level face: no outline, whatever the key
  const double c = std::cos(theta);
  const double t = std::tan(theta);
  const double tanPsi = std::tan(psi);
  const double S = (H - Ha) / s;  // slant length of the inclined face

  double v[36];
  v[0] = theta;
  v[1] = psi;
  v[2] = Tz / s;
  v[3] = Tz * s;
  v[4] = Tz / s - Tz * s;
  v[5] = Sh / s;
  v[8] = Sh / s;
  v[9] = (Tz + Sh) / s;
  v[10] = Tz * c;
  v[11] = Sh * c;
  v[12] = v[10] + v[11];
  v[13] = H - v[12] - Tt;
  v[14] = S - Tz / t;
  v[15] = S - Tz / t - Sh / s - Sh / t / 3;
  v[17] = Tz / t;
  v[18] = (B - Tf) / 2;
  v[19] = B - Tf - 2 * Sh;
  v[20] = Sh / t;
  v[21] = Lz;
  v[22] = Lz + Tz * s;
  v[23] = (Tz + Sh) * s + Lz;
  v[28] = H - v[10];
  v[29] = H - v[12];
  v[24] = v[22] - (v[28] - Tt) * tanPsi;
  v[25] = Tt + Sh < Ha ? Tz + Sh : v[23] - (v[29] - Tt) * tanPsi;
  v[26] = v[23] - Sh / s;
  v[27] = Tt + Sh < Ha ? Tz / s : v[22] - (v[28] - Sh - Tt) * tanPsi;
  v[6] = D - v[26];
  v[7] = D - v[6] - v[24];
  v[16] = D - v[25] - Sh / t;

  // Dimension line of the wall thickness: Pa two thirds up the face, Pb and
  // Pc square to it through the wall and the haunch.
  PlanePoint pts[3];
  pts[0].xy(0, Ha);
  pts[1].xy(Lz, H);
  pts[2].xy(Lz, H);
  PlanePoint pa;
  Numerics::CenterPoint(pts, 3, pa);
  v[30] = pa.x;
  v[33] = pa.y;
  v[31] = pa.x + Tz * std::cos(psi);
  v[34] = pa.y - Tz * std::sin(psi);
  v[32] = pa.x + (Tz + Sh) * std::cos(psi);
  v[35] = pa.y - (Tz + Sh) * std::sin(psi);

  Guard(item >= 0 && item <= 35, kBadItem);
  return v[item];
}
