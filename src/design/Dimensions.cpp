// The shape of the block: the stored lengths of 寸法 with the items computed
// from them, and the outline of the inclined front wall (傾斜前壁外形).
#include <cmath>
#include <cstdint>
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

// A read as the const one: it changes nothing.
double DesignCase::寸法(寸法項目 item) { return std::as_const(*this).寸法(item); }

double DesignCase::寸法(寸法項目 item) const {
  const std::int16_t t = 形状種類_;
  // Shapes without a footing never carry footing lengths: read as 0
  // whatever is stored. Read in place: this is asked for thousands of times
  // a report, so nothing is copied.
  auto stored = [this, t](寸法項目 k) {
    if (t >= 2 && (k == フーチング長 || k == フーチング厚 || k == フーチングハンチ)) return 0.0;
    return 寸法_[ItemIndex(k)];
  };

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
      return stored(前壁水平距離) == 0 ? 0.0 : 傾斜前壁外形(傾斜前壁外形項目::前壁水平厚) / 2;
    case 底版半スパン:
      if (BaseSlabSt_ != 0) return stored(奥行長) / 2;
      if (t != 2) return (stored(フーチング長) + stored(奥行長) - 寸法(前壁中心)) / 2;
      return (stored(奥行長) - 寸法(前壁中心)) / 2;
    case 扶壁天端高: {
      // Inclination of the front face from the vertical (shape type 2 only).
      double phi = 0;
      if (t == 2 && stored(全高さ) - stored(前壁鉛直部高) > 0)
        phi = std::atan(stored(前壁水平距離) / (stored(全高さ) - stored(前壁鉛直部高)));
      return stored(全高さ) - (寸法(前壁厚) + 寸法(ハンチ厚)) * std::sin(phi);
    }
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

// A read as the const one: it changes nothing.
double DesignCase::傾斜前壁外形(傾斜前壁外形項目 item) { return std::as_const(*this).傾斜前壁外形(item); }

double DesignCase::傾斜前壁外形(傾斜前壁外形項目 item) const {
  using enum 傾斜前壁外形項目;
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
  At(v, 前面水平傾斜角) = theta;
  At(v, 前壁傾斜角) = psi;
  At(v, 前壁水平厚) = Tz / s;
  At(v, 前壁天端水平長) = Tz * s;
  At(v, 天端落差前面水平長) = Tz / s - Tz * s;
  At(v, ハンチ水平厚) = Sh / s;
  At(v, ハンチ天端水平長) = Sh / s;
  At(v, 前壁ハンチ水平厚) = (Tz + Sh) / s;
  At(v, 前壁天端落差) = Tz * c;
  At(v, ハンチ天端落差) = Sh * c;
  At(v, 前壁ハンチ天端落差) = At(v, 前壁天端落差) + At(v, ハンチ天端落差);
  At(v, 扶壁高) = H - At(v, 前壁ハンチ天端落差) - Tt;
  At(v, 前面下部斜長) = S - Tz / t;
  At(v, 前面下部斜長ハンチ控除) = S - Tz / t - Sh / s - Sh / t / 3;
  At(v, 前面上部斜長) = Tz / t;
  At(v, 前壁片側幅) = (B - Tf) / 2;
  At(v, 前壁ハンチ幅) = B - Tf - 2 * Sh;
  At(v, 背面ハンチ斜長) = Sh / t;
  At(v, 前面上端x) = Lz;
  At(v, 前壁背面上端x) = Lz + Tz * s;
  At(v, ハンチ背面上端x) = (Tz + Sh) * s + Lz;
  At(v, 前壁背面上端y) = H - At(v, 前壁天端落差);
  At(v, 扶壁天端高) = H - At(v, 前壁ハンチ天端落差);
  At(v, 前壁背面下端x) = At(v, 前壁背面上端x) - (At(v, 前壁背面上端y) - Tt) * tanPsi;
  At(v, ハンチ背面下端x) = Tt + Sh < Ha ? Tz + Sh : At(v, ハンチ背面上端x) - (At(v, 扶壁天端高) - Tt) * tanPsi;
  At(v, 扶壁天端前端x) = At(v, ハンチ背面上端x) - Sh / s;
  At(v, 底版ハンチ上端x) = Tt + Sh < Ha ? Tz / s : At(v, 前壁背面上端x) - (At(v, 前壁背面上端y) - Sh - Tt) * tanPsi;
  At(v, 扶壁天端長) = D - At(v, 扶壁天端前端x);
  At(v, 前壁背面水平長) = D - At(v, 扶壁天端長) - At(v, 前壁背面下端x);
  At(v, 底版ハンチ直線長) = D - At(v, ハンチ背面下端x) - Sh / t;

  // Dimension line of the wall thickness: Pa two thirds up the face, Pb and
  // Pc square to it through the wall and the haunch.
  PlanePoint pts[3];
  pts[0].xy(0, Ha);
  pts[1].xy(Lz, H);
  pts[2].xy(Lz, H);
  PlanePoint pa;
  Numerics::CenterPoint(pts, 3, pa);
  At(v, 厚さ寸法線前面x) = pa.x;
  At(v, 厚さ寸法線前面y) = pa.y;
  At(v, 厚さ寸法線背面x) = pa.x + Tz * std::cos(psi);
  At(v, 厚さ寸法線背面y) = pa.y - Tz * std::sin(psi);
  At(v, 厚さ寸法線ハンチx) = pa.x + (Tz + Sh) * std::cos(psi);
  At(v, 厚さ寸法線ハンチy) = pa.y - (Tz + Sh) * std::sin(psi);

  Guard(ItemIndex(item) >= 0 && ItemIndex(item) <= ItemIndex(厚さ寸法線ハンチy), kBadItem);
  return At(v, item);
}
