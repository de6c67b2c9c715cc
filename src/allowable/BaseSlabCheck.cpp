// Allowable-stress check of a base-slab strip 1 m wide at one check
// position, loaded by the net upward pressure there and carried by one or
// two counterforts.
#include <cmath>

#include "allowable/AllowableIncrease.h"
#include "allowable/RectSectionStress.h"
#include "allowable/BaseSlabCheck.h"
#include "design/DesignCase.h"
#include "platform/Platform.h"

namespace {

// The loads of the strip at x for the section's position number np: the
// normal case's, the second case's (the wave pull-back under pattern 2,
// else the seismic), that reduced by the allowable increase, and the one
// of larger magnitude, with its sign, that governs.
void StripLoads(const DesignCase& bi, std::int16_t np, double x, BaseSlabCheckValues& v) {
  const std::int16_t pattern = bi.検討パターン();
  const double q0 = bi.底盤合成荷重(np, x, LoadCase::kNormal);
  const double q1 = bi.底盤合成荷重(np, x, pattern == 2 ? LoadCase::kPullBack : LoadCase::kSeismic);
  const double alpha = AllowableIncrease(pattern);
  const double q2 = RoundResult(q1 / alpha, 0.001, bi.丸めSw());
  double w = q0;
  if (pattern != 0) w = (std::fabs(q2) < std::fabs(q0)) ? q0 : q2;
  v.normalLoad = q0;
  v.secondLoad = q1;
  v.secondLoadReduced = q2;
  v.designLoad = w;
}

// The moments and shears of the strip, face 0 the upper face and 1 the
// lower.
struct StripForces {
  double m[2] = {0, 0};
  double s[2] = {0, 0};
};

// The strip under the design load: a cantilever to both sides of one
// counterfort (of half the block's width), or a span between two with its
// overhangs (fixed at both counterforts, or as a simple beam where the
// case asks for it). An upward load puts the span's upper face in tension,
// a downward one its lower face.
StripForces StripForcesOf(const DesignCase& bi, BaseSlabCheckValues& v) {
  const std::int16_t rule = bi.丸めSw();
  const double w = v.designLoad;
  v.halfWidth = bi.寸法(寸法項目::全幅) / 2.0;
  StripForces f;
  if (bi.NCounterfort() == 0) {
    const double halfB = v.halfWidth;
    f.m[0] = RoundResult(halfB * halfB * 0.5 * w, 0.001, rule);
    f.s[0] = RoundResult(halfB * w, 0.001, rule);
    return f;
  }
  const double ba = bi.寸法(寸法項目::張出長);
  const double bb = bi.寸法(寸法項目::扶壁間長);
  v.overhang = ba;
  v.spacing = bb;
  // The span's moment and the support's, and the shears at the supports.
  const bool fixedBeam = bi.扶壁二枚単純ばりSw() == 1;
  const double span = fixedBeam ? bb * bb * w / 24.0 : (bb * bb - 4.0 * ba * ba) * w / 8.0;
  const double support = fixedBeam ? -w * bb * bb / 12.0 : -0.5 * w * ba * ba;
  const int tension = w > 0 ? 0 : 1;
  f.m[tension] = RoundResult(span, 0.001, rule);
  f.m[1 - tension] = RoundResult(support, 0.001, rule);
  f.s[tension] = RoundResult(0.5 * w * bb, 0.001, rule);
  f.s[1 - tension] = RoundResult(-0.5 * w * bb, 0.001, rule);
  return f;
}

}  // namespace

BaseSlabCheckValues BaseSlabCheck(const DesignCase& bi, std::int16_t no) {
  BaseSlabCheckValues v;
  // The loads and bars are those of the section's position number: its
  // running number among the checked sections (0 the first, then 1, and 2
  // for the heel of three sections), as the report and the figures number
  // them.
  std::int16_t np = static_cast<std::int16_t>(no - 1);
  if (no == 3 && bi.検討底盤() == 0) np = 1;
  StripLoads(bi, np, bi.comp底盤位置(no), v);
  const StripForces f = StripForcesOf(bi, v);

  double cover0 = bi.かぶり(かぶり項目::底版上);
  double cover1 = bi.かぶり(かぶり項目::底版下);
  if (bi.NCounterfort() == 0) {
    // One counterfort: the cover follows the face in tension.
    cover0 = f.m[0] > 0 ? bi.かぶり(かぶり項目::底版下) : bi.かぶり(かぶり項目::底版上);
    cover1 = f.m[1] > 0 ? bi.かぶり(かぶり項目::底版下) : bi.かぶり(かぶり項目::底版上);
  }

  const std::int16_t rule = bi.丸めSw();
  const std::int16_t barSizeLimit = bi.Installation().barSizeLimit;
  const double h = bi.寸法(寸法項目::底版厚) * 100.0;
  const RectSection upper = RectSectionStress(f.m[0], f.s[0], h, bi.底盤鉄筋種別(np, 0), bi.底盤鉄筋種別(np, 1),
                                              bi.底盤鉄筋ピッチ(np), cover0, rule, barSizeLimit);
  const RectSection lower = RectSectionStress(f.m[1], f.s[1], h, bi.底盤鉄筋種別下側(np, 0), bi.底盤鉄筋種別下側(np, 1),
                                              bi.底盤鉄筋ピッチ下側(np), cover1, rule, barSizeLimit);
  v.face[0] = FaceCheck(f.m[0], f.s[0], h, upper, true);
  v.face[1] = FaceCheck(f.m[1], f.s[1], h, lower, true);
  return v;
}
