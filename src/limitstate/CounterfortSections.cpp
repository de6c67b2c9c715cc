// The counterfort check sections as T-sections: the front wall acting with
// the counterfort is the flange, the counterfort the web, and up to three
// layers of bars lie along the sloping back edge.
#include <cmath>

#include "base/Plane.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "loads/CounterfortFlange.h"
#include "limitstate/Counterfort.h"

namespace LimitStateCounterfort {

namespace {

// Height (m) of section k above the top of the base slab.
double SectionHeight(const DesignCase& designCase, std::int16_t k) {
  if (k == 0) return 0;
  return designCase.検討扶壁(k == 1 ? 0 : 1);
}

// Height (m) of the counterfort above section k.
double HeightAbove(const DesignCase& designCase, std::int16_t k) { return designCase.寸法(寸法項目::全高さ) - designCase.寸法(寸法項目::底版厚) - SectionHeight(designCase, k); }

// d' from the back edge to the centroid of the layers that hold bars.
double CoverToCentroid(const DesignCase& designCase, std::int16_t k) {
  return CounterfortFlange::CoverToBarCentroid(designCase, designCase.CounterfortBarCount[1][k],
                                               designCase.CounterfortBarCount[2][k]);
}

}  // namespace

void GenCounterfortFlangeWidth(const DesignCase& designCase, std::int16_t k, double& b, CounterfortFlange::Terms& terms) {
  const CounterfortFlange::Width w = CounterfortFlange::EffectiveWidth(designCase, HeightAbove(designCase, k));
  b = w.b;
  terms = w.terms;
}

void GenCounterfortSectionDepth(const DesignCase& designCase, std::int16_t k, double& h, double& dc, double& d,
                                double& dc0, CounterfortFlange::SquareSection& square) {
  dc = CoverToCentroid(designCase, k);
  if (designCase.形状種類() == 2) {
    // Inclined front wall: square to the wall. A wall without an inclined
    // part has no slope.
    const double rise = designCase.寸法(寸法項目::全高さ) - designCase.寸法(寸法項目::前壁鉛直部高);
    const double s = rise == 0 ? 0.0 : designCase.寸法(寸法項目::前壁水平距離) / rise;
    const double a = designCase.寸法(寸法項目::全奥行) - SectionHeight(designCase, k) * s;
    h = RoundResult(std::cos(std::atan(s)) * a * 100, 0.1, designCase.丸めSw());
    d = h - dc;
  } else if (designCase.設計基準仕様() == 0) {
    // Port standard: the horizontal section from the front face to the
    // back edge, which is vertical below the lower end of its slope.
    PlanePoint p0, p1, p2;
    p0.xy(designCase.寸法(寸法項目::フーチング長) + designCase.寸法(寸法項目::前壁厚) + designCase.寸法(寸法項目::扶壁頂長さ), designCase.寸法(寸法項目::全高さ));
    p1.xy(designCase.寸法(寸法項目::全奥行), designCase.寸法(寸法項目::底版厚) + designCase.寸法(寸法項目::扶壁背面高さ));
    p2.x = Numerics::NoValue;
    p2.y = k == 0 ? designCase.寸法(寸法項目::底版厚) + designCase.寸法(寸法項目::扶壁背面高さ) : designCase.寸法(寸法項目::底版厚) + SectionHeight(designCase, k);
    Numerics::LinePoint(p0, p1, p2);
    if (p2.y < p1.y) p2.x = p1.x;
    h = RoundResult((p2.x - designCase.寸法(寸法項目::フーチング長)) * 100, 0.1, designCase.丸めSw());
    if (designCase.CounterfortDsw() == 1) {
      dc0 = dc;
      dc = RoundResult(dc / std::cos(designCase.寸法(寸法項目::扶壁背面傾斜)), 0.1, designCase.丸めSw());
    }
    d = h - dc;
  } else if (designCase.Installation().counterfortOption == 1) {
    // Fishing-port standard, square to the back edge from the centre line
    // of the front wall.
    const double theta = designCase.寸法(寸法項目::扶壁背面傾斜);
    const double e = RoundResult(std::tan(theta) * HeightAbove(designCase, k) + designCase.寸法(寸法項目::扶壁頂長さ) + designCase.寸法(寸法項目::前壁厚) * 0.5, 0.001, designCase.丸めSw());
    const double tw = RoundResult(designCase.寸法(寸法項目::前壁厚) / std::cos(theta), 0.001, designCase.丸めSw());
    h = RoundResult((std::cos(theta) * e + tw * 0.5) * 100, 0.1, designCase.丸めSw());
    d = h - dc;
    square.length = e * 100;
    square.alpha = theta * 180 / Numerics::PI;
    square.tAlong = tw * 100;
  } else {
    // Fishing-port standard, square to the back edge from the front face,
    // the effective depth taken to the middle of the wall's thickness.
    const double theta = designCase.寸法(寸法項目::扶壁背面傾斜);
    const double e = RoundResult(std::tan(theta) * HeightAbove(designCase, k) + designCase.寸法(寸法項目::前壁厚) + designCase.寸法(寸法項目::扶壁頂長さ), 0.001, designCase.丸めSw());
    const double f = RoundResult(std::cos(theta) * e, 0.001, designCase.丸めSw()) * 100;
    const double tw = designCase.寸法(寸法項目::前壁厚) / std::cos(theta);
    const double u = RoundResult(tw * 100, 0.1, designCase.丸めSw());
    const double q = f - dc;
    d = RoundResult(q - u / 2, 0.1, designCase.丸めSw());
    h = dc + d;
    square.length = e * 100;
    square.lengthCos = f;
    square.depth = q;
    square.tAlong = tw * 100;
  }
}

}  // namespace LimitStateCounterfort
