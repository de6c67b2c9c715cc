// The shape of the block: the stored lengths of 寸法 with the items computed
// from them, and the outline of the inclined front wall (傾斜前壁外形).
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

using enum 寸法項目;

// The lengths the engineer enters; the others are computed on every read.
bool StoredLength(寸法項目 item) {
  const std::int32_t k = ItemIndex(item);
  return k >= ItemIndex(全幅) && k <= ItemIndex(張出長) && item != 全奥行 && item != 扶壁直角前壁厚;
}

}  // namespace

void DesignCase::DropFootingLengthsOfShapeWithout() {
  if (形状種類_ >= 2) {
    寸法_[ItemIndex(フーチング長)] = 0;
    寸法_[ItemIndex(フーチング厚)] = 0;
    寸法_[ItemIndex(フーチングハンチ)] = 0;
  }
}

double DesignCase::寸法(寸法項目 item) {
  DropFootingLengthsOfShapeWithout();
  return std::as_const(*this).寸法(item);
}

double DesignCase::寸法(寸法項目 item) const {
  const std::int16_t t = 形状種類_;
  // Shapes without a footing never carry footing lengths: read as 0
  // whatever is stored.
  // The length is the stored array's type's: std::size of a member read
  // through this is no constant to clang, which would make it a
  // variable-length array that cannot be initialised. Zeroed first, so GCC's
  // optimiser does not take an element for unset; the copy fills them all.
  double d[std::extent_v<decltype(寸法_)>] = {};
  std::copy(std::begin(寸法_), std::end(寸法_), d);
  if (t >= 2) d[ItemIndex(フーチング長)] = d[ItemIndex(フーチング厚)] = d[ItemIndex(フーチングハンチ)] = 0;
  auto stored = [&d](寸法項目 k) { return d[ItemIndex(k)]; };

  // Inclination of the front face from the vertical (shape type 2 only).
  double phi = 0;
  if (t == 2 && stored(全高さ) - stored(前壁鉛直部高) > 0)
    phi = std::atan(stored(前壁水平距離) / (stored(全高さ) - stored(前壁鉛直部高)));

  Guard(ItemIndex(item) >= 0 && ItemIndex(item) <= ItemIndex(扶壁背面傾斜), kBadItem);

  switch (item) {
    case 全奥行:
      return t == 2 ? stored(奥行長) : stored(奥行長) + stored(フーチング長);
    case 扶壁直角前壁厚:
      if (t != 2 && 設計基準仕様_ == 1) {
        double x = stored(前壁厚) / std::cos(寸法(扶壁背面傾斜));
        return std::floor(x * 1000 + 0.5) / 1000;
      }
      return stored(前壁厚);
    case 前壁中心:
      if (t != 2) return stored(前壁厚) / 2 + stored(フーチング長);
      return stored(前壁水平距離) == 0 ? 0.0 : 傾斜前壁外形(2) / 2;
    case 底版半スパン:
      if (BaseSlabSt_ != 0) return stored(奥行長) / 2;
      if (t != 2) return (stored(フーチング長) + stored(奥行長) - 寸法(前壁中心)) / 2;
      return (stored(奥行長) - 寸法(前壁中心)) / 2;
    case 前壁背面上端高:
      return stored(全高さ) - (寸法(前壁厚) + 寸法(ハンチ厚)) * std::sin(phi);
    case 扶壁背面傾斜: {
      double run = 寸法(全奥行) - (寸法(フーチング長) + 寸法(前壁厚) + 寸法(扶壁頂長さ));
      double rise = 寸法(全高さ) - (寸法(底版厚) + 寸法(扶壁背面高さ));
      return rise > 0 ? std::atan(run / rise) : 1.0;
    }
    default:
      return stored(item);
  }
}

void DesignCase::Set寸法(寸法項目 item, double vData) {
  Guard(StoredLength(item), kBadItem);
  AssignIfChanged(寸法_[ItemIndex(item)], vData);
}

double DesignCase::傾斜前壁外形(std::int32_t item) {
  DropFootingLengthsOfShapeWithout();
  return std::as_const(*this).傾斜前壁外形(item);
}

double DesignCase::傾斜前壁外形(std::int32_t item) const {
  const double B = 寸法(全幅), H = 寸法(全高さ), Tt = 寸法(底版厚), D = 寸法(全奥行), Tz = 寸法(前壁厚);
  const double Lz = 寸法(前壁水平距離), Ha = 寸法(前壁鉛直部高), Tf = 寸法(扶壁厚), Sh = 寸法(ハンチ厚);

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
