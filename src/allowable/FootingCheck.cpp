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

namespace {

// The combined loads at the tip and the root, of the normal case and of
// the second case (seismic under pattern 1, else the wave pull-back).
void EndLoads(const DesignCase& bi, FootingCheckValues& v) {
  const std::int32_t second = bi.検討パターン() == 1 ? LoadCase::kSeismic : LoadCase::kPullBack;
  v.tipLoad = bi.フーチング合成荷重(bi.compフーチング位置(0), LoadCase::kNormal);
  v.rootLoad = bi.フーチング合成荷重(bi.compフーチング位置(1), LoadCase::kNormal);
  v.tipLoadSecond = bi.フーチング合成荷重(bi.compフーチング位置(0), second);
  v.rootLoadSecond = bi.フーチング合成荷重(bi.compフーチング位置(1), second);
}

// The root moments of the trapezoidal load, and the one that governs: the
// normal case's where the case has no second case (pattern 0) or where it
// exceeds the second case's reduced by alpha.
void RootMoments(std::int16_t pattern, double alpha, std::int16_t rule, FootingCheckValues& v) {
  const double len = v.length;
  v.moment = RoundResult(len * len * (2.0 * v.tipLoad + v.rootLoad) / 6.0, 0.001, rule);
  v.momentSecond = RoundResult(len * len * (2.0 * v.tipLoadSecond + v.rootLoadSecond) / 6.0, 0.001, rule);
  v.momentSecondReduced = RoundResult(v.momentSecond / alpha, 0.001, rule);
  v.normalGoverns = pattern == 0 || v.moment > v.momentSecondReduced;
  v.designMoment = v.normalGoverns ? v.moment : v.momentSecondReduced;
}

// The shears at the check position: half the root height from the root
// where atHalfHeight (the load there interpolated along the footing), else
// the root itself. The case that governs the moment governs the shear.
void CheckPositionShears(bool atHalfHeight, double alpha, std::int16_t rule, FootingCheckValues& v) {
  const double len = v.length;
  const double q0 = v.tipLoad, q1 = v.rootLoad, q2 = v.tipLoadSecond, q3 = v.rootLoadSecond;
  double s1 = 0, s2 = 0;
  if (atHalfHeight) {
    const double e = v.h / 2.0 / 100.0;
    const double xs = len - e;
    if (len != 0) {
      v.shearPositionLoad = q1 + (q0 - q1) / len * e;
      v.shearPositionLoadSecond = q3 + (q2 - q3) / len * e;
    } else {
      // No footing to interpolate along (shape types without one).
      v.shearPositionLoad = q1;
      v.shearPositionLoadSecond = q3;
    }
    s1 = (q0 + v.shearPositionLoad) * 0.5 * xs;
    s2 = (q2 + v.shearPositionLoadSecond) * 0.5 * xs;
    v.shearOffset = e;
    v.shearSpan = xs;
  } else {
    s1 = (q0 + q1) * 0.5 * len;
    s2 = (q2 + q3) * 0.5 * len;
  }
  v.shear = RoundResult(s1, 0.001, rule);
  v.shearSecond = RoundResult(s2, 0.001, rule);
  v.shearSecondReduced = RoundResult(v.shearSecond / alpha, 0.001, rule);
  v.designShear = v.normalGoverns ? v.shear : v.shearSecondReduced;
}

// The section's height at the shear check position (cm), along the
// footing's slope from the root height h to the tip's.
double CheckPositionHeight(const DesignCase& bi, double h, std::int16_t rule) {
  const double hTip = bi.寸法(寸法項目::フーチング厚) * 100.0;
  const double lc = bi.寸法(寸法項目::フーチング長) * 100.0;
  const double eOff = bi.FcgSsw() != 0 ? h * 0.5 : 0.0;
  const double hs = lc >= 0.0001 ? h + (hTip - h) / lc * eOff : 0.0;
  return RoundResult(hs, 1.0, rule);
}

// The stresses of the root section (bending) and of the check position's
// (shear and bond), the bars those of the footing's lower face.
void SectionStresses(const DesignCase& bi, std::int16_t rule, FootingCheckValues& v) {
  const SlabFaceBars bars = SlabBars(bi.フーチング鉄筋種別(0), bi.フーチング鉄筋種別(1), bi.フーチング鉄筋ピッチ(),
                                     bi.かぶり(かぶり項目::フーチング下), rule, bi.Installation().barSizeLimit);
  const double b = v.b;
  v.dd = bars.dd;
  v.d = v.h - v.dd;
  v.shearDepth = v.shearHeight - v.dd;
  v.As = bars.As;
  v.U = bars.U;
  const double d = v.d, ds = v.shearDepth, as = v.As, u = v.U;

  v.p = (d * b != 0) ? RoundResult(as / (d * b), 0.00001, rule) : 0.0;
  v.shearP = (ds * b != 0) ? RoundResult(as / (ds * b), 0.00001, rule) : 0.0;
  v.k = NeutralAxisRatio(v.p, rule);
  v.shearK = NeutralAxisRatio(v.shearP, rule);
  v.j = RoundResult(1.0 - v.k / 3.0, 0.00001, rule);
  v.shearJ = RoundResult(1.0 - v.shearK / 3.0, 0.00001, rule);
  const double k = v.k, j = v.j, js = v.shearJ;
  const double m = v.designMoment, s = v.designShear;

  double sigmaS = 0, sigmaC = 0, tau = 0, tauO = 0;
  if (as * j * d != 0) sigmaS = RoundResult(m * 1e6 / (as * 100.0 * j * d * 10.0), 0.1, rule);
  if (d * d * k * j * b != 0) sigmaC = RoundResult(2.0 * m * 1e6 / ((d * 10.0) * (d * 10.0) * (k * j * b * 10.0)), 0.1, rule);
  if (b * js * ds != 0) tau = RoundResult(s * 1e3 / (b * 10.0 * js * ds * 10.0), 0.01, rule);
  if (u * js * ds != 0) tauO = RoundResult(s * 1e3 / (u * 10.0 * js * ds * 10.0), 0.01, rule);
  v.sigmaS = std::fabs(sigmaS);
  v.sigmaC = std::fabs(sigmaC);
  v.tau = std::fabs(tau);
  v.tauO = std::fabs(tauO);
}

}  // namespace

FootingCheckValues FootingCheck(const DesignCase& bi) {
  const std::int16_t rule = bi.丸めSw();
  const std::int16_t pattern = bi.検討パターン();
  const double alpha = AllowableIncrease(pattern);
  FootingCheckValues v;
  v.b = 100.0;
  v.length = bi.寸法(寸法項目::フーチング長);
  v.h = bi.形状種類() == 0 ? (bi.寸法(寸法項目::フーチング厚) + bi.寸法(寸法項目::フーチングハンチ)) * 100.0
                          : bi.寸法(寸法項目::フーチング厚) * 100.0;
  EndLoads(bi, v);
  RootMoments(pattern, alpha, rule, v);
  CheckPositionShears(bi.FcgSsw() != 0, alpha, rule, v);
  v.shearHeight = CheckPositionHeight(bi, v.h, rule);
  SectionStresses(bi, rule, v);
  return v;
}
