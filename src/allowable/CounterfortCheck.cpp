// Allowable-stress check of a counterfort section as a reinforced-concrete
// T-section: the front wall is the compression flange, the counterfort the
// web, and up to three layers of bars near the back edge carry the
// tension, under the section forces it is given (or those stored last in
// the case for the result grid).
#include <cmath>

#include "allowable/AllowableIncrease.h"
#include "allowable/CounterfortGridForces.h"
#include "allowable/CounterfortCheck.h"
#include "allowable/RectSectionStress.h"
#include "design/DesignCase.h"
#include "loads/CounterfortFlange.h"
#include "base/Plane.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "base/BarTables.h"
#include "platform/Platform.h"

namespace {

constexpr double kModularRatio = 15.0;

// a / b, and 0 where the data leave nothing to divide by.
double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// The section square to the counterfort at section no (z above the slab,
// ell below the crown): its height h, effective depth d (to the bars'
// centroid at cover dd, or, variant 4, to the flange's centre) and the
// flange's thickness t, with the terms of the section square to the back
// edge the chapter prints; dd as the section takes it (the design standard
// 0 measures it along the back).
struct SectionGeometry {
  double h = 0;
  double d = 0;
  double t = 0;
  CounterfortFlange::SquareSection square;
  bool flangeToCentre = false;  // variant 4: d measured to the centre of the flange
  double dd = 0;
};

SectionGeometry CounterfortSection(const DesignCase& bi, std::int16_t no, double z, double ell, double dd) {
  SectionGeometry g;
  g.dd = dd;
  if (bi.形状種類() == 2) {
    // Inclined front wall: the depth square to the wall.
    const double a = Ratio(bi.寸法(寸法項目::前壁水平距離), bi.寸法(寸法項目::全高さ) - bi.寸法(寸法項目::前壁鉛直部高));
    const double L0 = bi.寸法(寸法項目::全奥行) - a * z;
    g.h = RoundResult(100 * std::cos(std::atan(a)) * L0, 0.1, bi.丸めSw());
    g.d = g.h - g.dd;
    g.t = 100 * bi.寸法(寸法項目::前壁厚);
  } else if (bi.設計基準仕様() == 0) {
    // The horizontal depth from the front face to the back edge.
    PlanePoint p0, p1, pt;
    p0.xy(bi.寸法(寸法項目::フーチング長) + bi.寸法(寸法項目::前壁厚) + bi.寸法(寸法項目::扶壁頂長さ), bi.寸法(寸法項目::全高さ));
    p1.xy(bi.寸法(寸法項目::全奥行), bi.寸法(寸法項目::底版厚) + bi.寸法(寸法項目::扶壁背面高さ));
    pt.x = Numerics::NoValue;
    pt.y = no == 0 ? bi.寸法(寸法項目::底版厚) + bi.寸法(寸法項目::扶壁背面高さ) : bi.寸法(寸法項目::底版厚) + z;
    Numerics::LinePoint(p0, p1, pt);
    // Below the lower end of the sloping edge the back is vertical: such a
    // section ends at the back of the block, not on the edge's line.
    if (pt.y < p1.y) pt.x = p1.x;
    g.h = RoundResult(100 * (pt.x - bi.寸法(寸法項目::フーチング長)), 0.1, bi.丸めSw());
    if (bi.CounterfortDsw() == 1) g.dd = RoundResult(Ratio(g.dd, std::cos(bi.寸法(寸法項目::扶壁背面傾斜))), 0.1, bi.丸めSw());
    g.d = g.h - g.dd;
    g.t = 100 * bi.寸法(寸法項目::前壁厚);
  } else if (bi.Installation().counterfortOption == 1) {
    // Square to the back edge, from the centre line of the front wall.
    const double theta = bi.寸法(寸法項目::扶壁背面傾斜);
    const double L1 = RoundResult(std::tan(theta) * ell + bi.寸法(寸法項目::扶壁頂長さ) + bi.寸法(寸法項目::前壁厚) * 0.5, 0.001, bi.丸めSw());
    const double tw = RoundResult(Ratio(bi.寸法(寸法項目::前壁厚), std::cos(theta)), 0.001, bi.丸めSw());
    g.t = RoundResult(100 * tw, 0.1, bi.丸めSw());
    g.h = RoundResult(100 * (std::cos(theta) * L1 + tw * 0.5), 0.1, bi.丸めSw());
    g.d = g.h - g.dd;
    g.square.length = 100 * L1;
    g.square.alpha = theta * 180 / Numerics::PI;
    g.square.tAlong = 100 * tw;
  } else {
    // Square to the back edge, from the front face of the front wall, the
    // effective depth taken to the centre of the flange.
    const double theta = bi.寸法(寸法項目::扶壁背面傾斜);
    const double L1 = RoundResult(std::tan(theta) * ell + bi.寸法(寸法項目::前壁厚) + bi.寸法(寸法項目::扶壁頂長さ), 0.001, bi.丸めSw());
    const double h0 = 100 * RoundResult(std::cos(theta) * L1, 0.001, bi.丸めSw());
    const double d0 = h0 - g.dd;
    const double tw = Ratio(bi.寸法(寸法項目::前壁厚), std::cos(theta));
    g.t = RoundResult(100 * tw, 0.1, bi.丸めSw());
    g.d = RoundResult(d0 - g.t / 2, 0.1, bi.丸めSw());
    g.h = g.d + g.dd;
    g.square.length = 100 * L1;
    g.square.lengthCos = h0;
    g.square.tAlong = 100 * tw;
    g.square.depth = d0;
    g.flangeToCentre = true;
  }
  return g;
}

}  // namespace

CounterfortCheckValues CounterfortCheck(const DesignCase& designCase,
                                        const CounterfortGridForces::CounterfortGridForces& forces, std::int16_t no) {
  const DesignCase& bi = designCase;
  if (no < 0 || no > 2) Platform::Stop("番号が異常です");
  const std::int16_t k = CounterfortGridForces::StoredSection(static_cast<CounterfortLoads::Section>(no));
  const double n = kModularRatio;

  // ---- 1. design forces: the second case against the normal case
  const std::int16_t pattern = bi.検討パターン();
  const double r = AllowableIncrease(pattern);
  const double M0 = forces.moment[0][k];
  const double M1 = forces.moment[1][k];
  double M = 0;
  double S = 0;
  if (pattern == 0 || M1 / r < M0) {
    M = M0;
    S = forces.shear[0][k];
  } else {
    M = M1 / r;
    S = forces.shear[1][k] / r;
  }
  M = RoundResult(M, 0.001, designCase.丸めSw());
  S = RoundResult(S, 0.001, designCase.丸めSw());

  // Height of the section above the top of the base slab and of the
  // counterfort above the section (m).
  const double z = no == 0 ? 0.0 : bi.検討扶壁(static_cast<std::int16_t>(no - 1));
  const double ell = bi.寸法(寸法項目::全高さ) - bi.寸法(寸法項目::底版厚) - z;

  // ---- 2. flange width (loads/CounterfortFlange, the rule both methods share)
  const CounterfortFlange::Width flange = CounterfortFlange::EffectiveWidth(bi, ell);
  const double b = flange.b;

  // ---- 3. effective cover by the layers in use
  double dd = CounterfortFlange::CoverToBarCentroid(bi, bi.扶壁鉄筋本数(no, 1), bi.扶壁鉄筋本数(no, 2));

  // ---- 4. section geometry
  const SectionGeometry g = CounterfortSection(bi, no, z, ell, dd);
  dd = g.dd;
  const double h = g.h;
  const double d = g.d;
  const double t = g.t;
  const bool flangeToCentre = g.flangeToCentre;

  // ---- 5. required bar area
  const double sigmaSa = bi.許容応力度(許容応力度項目::鉄筋許容引張応力度);
  const double arm = flangeToCentre ? d - 100 * bi.寸法(寸法項目::扶壁直角前壁厚) / 2 : d - t / 2;
  const double AsReq = RoundResult(Ratio(M * 100000, sigmaSa * 100 * arm), 0.001, designCase.丸めSw());

  // ---- 6. bars
  double As = 0;
  double U = 0;
  {
    double phi1 = 0;
    for (std::int16_t j = 0; j <= 2; ++j) {
      const std::int16_t kind = bi.扶壁鉄筋種別(no, j);
      double phi = BarTables::RebarItem(kind, 1).Number();
      if (j == 0) phi1 = phi;
      else if (kind <= 0) phi = phi1;
      const double count = bi.扶壁鉄筋本数(no, j);
      As += count * (phi / 20) * (phi / 20) * Numerics::PI;
      // Perimeters are taken bar by bar to the whole centimetre.
      U += count * RoundResult(Numerics::PI * phi / 10, 1.0, designCase.丸めSw());
    }
  }
  As = RoundResult(As, 0.01, designCase.丸めSw());
  U = RoundResult(U, 0.01, designCase.丸めSw());

  double rise = bi.寸法(寸法項目::全高さ) - bi.寸法(寸法項目::底版厚) - bi.寸法(寸法項目::扶壁背面高さ);
  double run = bi.寸法(寸法項目::全奥行) - bi.寸法(寸法項目::フーチング長) - bi.寸法(寸法項目::前壁厚) - bi.寸法(寸法項目::扶壁頂長さ);
  if (bi.形状種類() == 2) {
    rise = bi.寸法(寸法項目::全高さ) - bi.寸法(寸法項目::前壁鉛直部高);
    run = bi.寸法(寸法項目::前壁水平距離);
  }
  double AsE = As;
  if (bi.設計基準仕様() == 0 && bi.形状種類() != 2) {
    // The bars follow the sloped back edge; resolved onto the section.
    // A back edge without length leaves them square to it.
    const double slope = std::sqrt(rise * rise + run * run);
    if (slope != 0) AsE = As * rise / slope;
  }
  AsE = RoundResult(AsE, 0.01, designCase.丸めSw());

  // ---- 7. neutral axis of the T-section formula
  double x = 0;
  {
    const double denominator = 2 * (b * t + 15 * AsE);
    if (!(std::fabs(denominator) < 1E-7)) x = (b * t * t + 30 * AsE * d) / denominator;
  }
  x = RoundResult(x, 0.01, designCase.丸めSw());

  // ---- 8. stresses
  double p = RoundResult(Ratio(AsE, b * d), 0.00001, designCase.丸めSw());
  double kk = 0;
  double jj = 0;
  double sigmaS = 0;
  double sigmaC = 0;
  const double np = n * p;
  if (x < t) {
    // Neutral axis in the flange: a rectangle of width b.
    const double radicand = np * np + 2 * np;
    kk = RoundResult(radicand < 0 ? 0.0 : std::sqrt(radicand) - np, 0.00001, designCase.丸めSw());
    jj = RoundResult(1 - kk / 3, 0.00001, designCase.丸めSw());
    sigmaS = RoundResult(Ratio(M * 1000000, 100 * AsE * jj * 10 * d), 0.1, designCase.丸めSw());
    sigmaC = RoundResult(kk * jj * b * d * d == 0 ? 0.0
                                                  : 2 * M * 1000000 / (kk * jj * 10 * b * (10 * d) * (10 * d)),
                         0.1, designCase.丸めSw());
  } else {
    // T-section, compression in the web neglected.
    const double td = Ratio(t, d);
    kk = RoundResult(Ratio(np + td * td / 2, np + td), 0.00001, designCase.丸めSw());
    jj = RoundResult(1 - Ratio(td * (3 * kk - 2 * td), 3 * (2 * kk - td)), 0.00001, designCase.丸めSw());
    sigmaS = RoundResult(Ratio(M * 1000000, 100 * AsE * jj * 10 * d), 0.1, designCase.丸めSw());
    sigmaC = RoundResult(Ratio(kk * sigmaS, n * (1 - kk)), 0.1, designCase.丸めSw());
  }
  const double bw = 100 * bi.寸法(寸法項目::扶壁厚);
  const double tauC = RoundResult(Ratio(S * 1000, 10 * bw * jj * 10 * d), 0.01, designCase.丸めSw());
  const double tauO = RoundResult(Ratio(S * 1000, 10 * U * jj * 10 * d), 0.01, designCase.丸めSw());

  // ---- 9. every quantity
  CounterfortCheckValues v;
  v.M = M;
  v.S = S;
  v.AsRequired = AsReq;
  v.backRise = rise;
  v.backRun = run;
  v.b = b;
  v.h = h;
  v.dd = dd;
  v.d = d;
  v.As = As;
  v.AsEffective = AsE;
  v.p = p;
  v.k = kk;
  v.x = x;
  v.j = jj;
  v.sigmaS = std::fabs(sigmaS);
  v.sigmaC = std::fabs(sigmaC);
  v.tau = std::fabs(tauC);
  v.U = U;
  v.tauO = std::fabs(tauO);
  v.squareSection = g.square;
  v.flangeTerms = flange.terms;
  return v;
}
