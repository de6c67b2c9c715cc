#include "loads/CounterfortFlange.h"

#include "base/Rounding.h"
#include "design/DesignCase.h"

namespace CounterfortFlange {

Width EffectiveWidth(const DesignCase& bi, double heightAbove) {
  Width w;
  Terms& terms = w.terms;
  double b = 0;
  if (bi.かぶり(かぶり項目::扶壁有効幅) >= 0.0001) {
    b = bi.かぶり(かぶり項目::扶壁有効幅);
  } else if (bi.NCounterfort() == 0) {
    b = 100 * bi.寸法(寸法項目::全幅);
  } else if (bi.CounterfortBe() == 1) {
    // Slab on both sides: Tf + 2 (Sh + L'/8), at most the spacing Bb.
    terms.start = 100 * bi.寸法(寸法項目::扶壁厚);
    terms.haunch = 100 * bi.寸法(寸法項目::ハンチ厚);
    terms.span = 2 * 100 * heightAbove;
    terms.sum = terms.start + 2 * (terms.haunch + terms.span / 8);
    terms.spacing = 100 * bi.寸法(寸法項目::扶壁間長);
    b = terms.sum > terms.spacing ? terms.spacing : terms.sum;
  } else {
    // Slab on one side: Tf/2 + Ba + (Sh + L'/8), at most half the clear
    // distance L" on the inner side.
    terms.start = 100 * (bi.寸法(寸法項目::扶壁厚) * 0.5 + bi.寸法(寸法項目::張出長));
    terms.haunch = 100 * bi.寸法(寸法項目::ハンチ厚);
    terms.span = 2 * 100 * heightAbove;
    terms.sum = terms.start + terms.haunch + terms.span / 8;
    terms.spacing = 100 * (bi.寸法(寸法項目::扶壁間長) - bi.寸法(寸法項目::扶壁厚));
    terms.limit = terms.start + terms.spacing * 0.5;
    b = terms.sum > terms.limit ? terms.limit : terms.sum;
  }
  w.b = RoundResult(b, 0.1, bi.丸めSw());
  return w;
}

double CoverToBarCentroid(const DesignCase& bi, double layer2Count, double layer3Count) {
  if (layer2Count == 0 && layer3Count == 0) return bi.かぶり(かぶり項目::扶壁有効かぶり1段目);
  if (layer2Count > 0 && layer3Count == 0) return bi.かぶり(かぶり項目::扶壁有効かぶり2段目);
  return bi.かぶり(かぶり項目::扶壁有効かぶり3段目);
}

}  // namespace CounterfortFlange
