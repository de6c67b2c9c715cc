// Levels and heights computed on read and the earth-pressure layer
// structure.
#include <cmath>

#include "design/DesignCase.h"
#include "base/Plane.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "platform/Platform.h"

// Load number 0 is the normal case; any other number gives the case's second load, seismic under
// pattern 1 and pull-back otherwise.
std::int32_t DesignCase::Target荷重(std::int32_t vLoadNo) const {
  if (vLoadNo == 0) return LoadCase::kNormal;
  return 検討パターン() == 1 ? LoadCase::kSeismic : LoadCase::kPullBack;
}

const char* DesignCase::第二ケース名() const { return 検討パターン() == 2 ? "引き波時" : "地震時"; }

double DesignCase::据付高() const { return 形状標高(形状標高項目::ブロック据付高); }

// Starts from the block's top and raises it to the highest front-wall level (measured from the
// slab's top) or earth-pressure point.
double DesignCase::標高Max(std::int32_t item) const {
  double v = 据付高() + 寸法(寸法項目::全高さ);
  for (std::int16_t i = 0; i <= 3; ++i) {
    const double w = 据付高() + 寸法(寸法項目::底版厚) + 検討前壁(i);
    if (v < w) v = w;
  }
  const std::int16_t n = 土圧荷重変化点数(item == LoadCase::kNormal ? 0 : 1);
  for (std::int16_t i = 0; i <= n - 1; ++i) {
    const double w = 土圧標高(i, item);
    if (v < w) v = w;
  }
  return v;
}

// Runs to the layer count inclusive, because n layers have n + 1 boundaries: the same points 標高Max
// visits.
double DesignCase::標高Min(std::int32_t item) const {
  double v = 据付高();
  for (std::int16_t i = 0; i <= 3; ++i) {
    const double w = 据付高() + 寸法(寸法項目::底版厚) + 検討前壁(i);
    if (v > w) v = w;
  }
  const long n = static_cast<long>(RoundHalfEven(土圧荷重層数(item == LoadCase::kNormal ? 0 : 1)));
  for (long i = 0; i <= n; ++i) {
    const double w = 土圧標高(static_cast<double>(i), item);
    if (v > w) v = w;
  }
  return v;
}

// Signed differences: a crown or fill below R.W.L comes out negative, as does the depth of water
// when R.W.L lies under the slab's top.
double DesignCase::高さ(水位差項目 item) const {
  switch (item) {
    case 水位差項目::天端: return 形状標高(形状標高項目::天端高) - 潮位(潮位項目::RWL);
    case 水位差項目::盛土: return 形状標高(形状標高項目::盛土高) - 潮位(潮位項目::RWL);
    case 水位差項目::底版上水深: return 潮位(潮位項目::RWL) - 形状標高(形状標高項目::ブロック据付高) - 寸法(寸法項目::底版厚);
    default: Platform::Stop("項目名が異常");
  }
}

bool DesignCase::地表面上(double PosX) const { return 寸法(寸法項目::フーチング長) <= PosX && PosX <= 寸法(寸法項目::全奥行); }

// Interpolates between the crown at the footing's end and the fill at the full depth. Outside that
// stretch the result is 0, which only 地表面上 tells from a real level of 0.
double DesignCase::地表面高さ(double PosX) const {
  double level = 0;
  if (地表面上(PosX)) {
    PlanePoint p1, p2, pt;
    p1.xy(寸法(寸法項目::フーチング長), 形状標高(形状標高項目::天端高));
    p2.xy(寸法(寸法項目::全奥行), 形状標高(形状標高項目::盛土高));
    pt.x = PosX;
    Numerics::LinePoint(p1, p2, pt);
    level = pt.y;
  }
  return RoundResult(level, 0.001, 丸めSw_);
}

// Inner points take two rows each, the first and last one: 4 rows give (4 - 2) / 2 + 2 = 3 points.
std::int16_t DesignCase::土圧荷重変化点数(std::int16_t no) const {
  const double v = (荷重土圧数(no) - 2) / 2.0 + 2;
  return static_cast<std::int16_t>(RoundHalfEven(v));
}

// The inverse of 土圧荷重変化点数: 3 points are stored as 2 × 3 - 2 = 4 rows.
void DesignCase::Set土圧荷重変化点数(std::int16_t no, std::int16_t value) {
  Set荷重土圧数(no, static_cast<std::int16_t>(2 * value - 2));
}

double DesignCase::土圧荷重層数(std::int16_t no) const { return 土圧荷重変化点数(no) - 1; }

// Point numbers 0, 1, 2, 3 read rows 0, 1, 3, 5, the first row of each inner pair. Point 0 is set
// apart since the formula would give row -1.
double DesignCase::土圧標高(double v標高番号, std::int32_t item) const {
  std::int16_t index = 0;
  if (v標高番号 != 0) index = static_cast<std::int16_t>(RoundHalfEven((v標高番号 - 1) * 2 + 1));
  return 荷重土圧(index, item == LoadCase::kNormal ? LoadCase::kLevel1 : LoadCase::kLevel2);
}
