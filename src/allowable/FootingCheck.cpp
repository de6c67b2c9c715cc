// Allowable-stress check of the footing: a cantilever fixed at the front
// wall, loaded upwards by the combined load of ground reaction, self-weight
// and uplift; bending at the root, shear at the root or half the root height
// away from it.
#include <cmath>
#include <iterator>
#include <utility>

#include "allowable/AllowableIncrease.h"
#include "allowable/FootingCheck.h"
#include "allowable/RectSectionStress.h"
#include "design/DesignCase.h"
#include "base/Rounding.h"
#include "platform/Platform.h"

FootingCheckValues FootingCheck(const DesignCase& designCase) {
  const DesignCase& bi = designCase;
  const double b = 100.0;
  const double len = bi.寸法(寸法項目::フーチング長);
  const double h = bi.形状種類() == 0 ? (bi.寸法(寸法項目::フーチング厚) + bi.寸法(寸法項目::フーチングハンチ)) * 100.0 : bi.寸法(寸法項目::フーチング厚) * 100.0;

  const std::int16_t pattern = bi.検討パターン();
  const std::int32_t key2 = pattern == 1 ? LoadCase::kSeismic : LoadCase::kPullBack;
  const double q0 = bi.フーチング合成荷重(bi.compフーチング位置(0), LoadCase::kNormal);
  const double q1 = bi.フーチング合成荷重(bi.compフーチング位置(1), LoadCase::kNormal);
  const double q2 = bi.フーチング合成荷重(bi.compフーチング位置(0), key2);
  const double q3 = bi.フーチング合成荷重(bi.compフーチング位置(1), key2);
  const double alpha = AllowableIncrease(pattern);

  // Root moments of the trapezoidal load.
  const double m1 = RoundResult(len * len * (2.0 * q0 + q1) / 6.0, 0.001, designCase.丸めSw());
  const double m2 = RoundResult(len * len * (2.0 * q2 + q3) / 6.0, 0.001, designCase.丸めSw());
  const double m2a = RoundResult(m2 / alpha, 0.001, designCase.丸めSw());
  const bool normalGoverns = pattern == 0 || m1 > m2a;
  const double m = normalGoverns ? m1 : m2a;

  // Shear forces at the check position.
  double e = 0, xs = 0, qs1 = 0, qs2 = 0;
  double s1 = 0, s2 = 0;
  if (bi.FcgSsw() != 0) {
    e = h / 2.0 / 100.0;
    xs = len - e;
    if (len != 0) {
      qs1 = q1 + (q0 - q1) / len * e;
      qs2 = q3 + (q2 - q3) / len * e;
    } else {
      // No footing to interpolate along (shape types without one).
      qs1 = q1;
      qs2 = q3;
    }
    s1 = (q0 + qs1) * 0.5 * xs;
    s2 = (q2 + qs2) * 0.5 * xs;
  } else {
    s1 = (q0 + q1) * 0.5 * len;
    s2 = (q2 + q3) * 0.5 * len;
  }
  s1 = RoundResult(s1, 0.001, designCase.丸めSw());
  s2 = RoundResult(s2, 0.001, designCase.丸めSw());
  const double s2a = RoundResult(s2 / alpha, 0.001, designCase.丸めSw());
  // The case that governs the moment governs the shear as well.
  const double s = normalGoverns ? s1 : s2a;

  // Height at the shear check position.
  const double hTip = bi.寸法(寸法項目::フーチング厚) * 100.0;
  const double lc = bi.寸法(寸法項目::フーチング長) * 100.0;
  const double eOff = bi.FcgSsw() != 0 ? h * 0.5 : 0.0;
  double hs = lc >= 0.0001 ? h + (hTip - h) / lc * eOff : 0.0;
  hs = RoundResult(hs, 1.0, designCase.丸めSw());

  const SlabFaceBars bars = SlabBars(bi.フーチング鉄筋種別(0), bi.フーチング鉄筋種別(1),
                                     bi.フーチング鉄筋ピッチ(), bi.かぶり(かぶり項目::フーチング下), designCase.丸めSw(), designCase.Installation().barSizeLimit);
  const double dd = bars.dd;
  const double d = h - dd;
  const double ds = hs - dd;
  const double as = bars.As;
  const double u = bars.U;

  const double p = (d * b != 0) ? RoundResult(as / (d * b), 0.00001, designCase.丸めSw()) : 0.0;
  const double ps = (ds * b != 0) ? RoundResult(as / (ds * b), 0.00001, designCase.丸めSw()) : 0.0;
  const double k = NeutralAxisRatio(p, designCase.丸めSw());
  const double ks = NeutralAxisRatio(ps, designCase.丸めSw());
  const double j = RoundResult(1.0 - k / 3.0, 0.00001, designCase.丸めSw());
  const double js = RoundResult(1.0 - ks / 3.0, 0.00001, designCase.丸めSw());

  double sigmaS = 0, sigmaC = 0, tau = 0, tauO = 0;
  if (as * j * d != 0) sigmaS = RoundResult(m * 1e6 / (as * 100.0 * j * d * 10.0), 0.1, designCase.丸めSw());
  if (d * d * k * j * b != 0) {
    sigmaC = RoundResult(2.0 * m * 1e6 / ((d * 10.0) * (d * 10.0) * (k * j * b * 10.0)), 0.1, designCase.丸めSw());
  }
  if (b * js * ds != 0) tau = RoundResult(s * 1e3 / (b * 10.0 * js * ds * 10.0), 0.01, designCase.丸めSw());
  if (u * js * ds != 0) tauO = RoundResult(s * 1e3 / (u * 10.0 * js * ds * 10.0), 0.01, designCase.丸めSw());

  FootingCheckValues v;
  v.length = len;
  v.tipLoad = q0;
  v.tipLoadSecond = q2;
  v.rootLoad = q1;
  v.rootLoadSecond = q3;
  v.moment = m1;
  v.momentSecond = m2;
  v.momentSecondReduced = m2a;
  v.designMoment = m;
  v.shear = s1;
  v.shearSecond = s2;
  v.shearSecondReduced = s2a;
  v.designShear = s;
  v.normalGoverns = normalGoverns;
  v.b = b;
  v.h = h;
  v.dd = dd;
  v.d = d;
  v.As = as;
  v.p = p;
  v.k = k;
  v.j = j;
  v.sigmaS = std::fabs(sigmaS);
  v.sigmaC = std::fabs(sigmaC);
  v.tau = std::fabs(tau);
  v.U = u;
  v.tauO = std::fabs(tauO);
  v.shearPositionLoad = qs1;
  v.shearPositionLoadSecond = qs2;
  v.shearSpan = xs;
  v.shearOffset = e;
  v.shearHeight = hs;
  v.shearDepth = ds;
  v.shearP = ps;
  v.shearK = ks;
  v.shearJ = js;
  return v;
}
