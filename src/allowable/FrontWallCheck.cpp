// Allowable-stress check of a horizontal front-wall section: the wall is a
// strip 1 m high loaded by the pressure at the level of the section,
// cantilevering to both sides of one counterfort or spanning between two.
#include <cmath>

#include "allowable/AllowableIncrease.h"
#include "allowable/FrontWallCheck.h"
#include "allowable/RectSectionStress.h"
#include "design/DesignCase.h"
#include "base/Numerics.h"
#include "platform/Platform.h"

double FrontWallSectionLevel(const DesignCase& designCase, std::int16_t no) {
  const DesignCase& bi = designCase;
  return bi.検討前壁(no) + bi.据付高() + bi.寸法(寸法項目::底版厚);
}

namespace {

// The quantities of a section that is not used: the blank marker in every
// one.
FrontWallCheckValues BlankSection() {
  FrontWallCheckValues v;
  const double blank = Numerics::NoValue;
  for (double* q : {&v.halfWidth, &v.designLoad, &v.overhang, &v.spacing, &v.level, &v.earthPressure,
                    &v.earthPressureSeismic, &v.residualWater, &v.normalLoad, &v.secondLoad, &v.normalLoadSquare,
                    &v.secondLoadSquare, &v.dynamicWaterDepth, &v.dynamicWaterPressure})
    *q = blank;
  v.face[0] = v.face[1] = SlabFaceCheck{blank, blank, blank, blank, blank, blank, blank, blank,
                                        blank, blank, blank, blank, blank, blank, blank};
  return v;
}

// The pressures at the section's level and the loads of both cases: the
// normal case's earth and residual water pressure; the second case's the
// wave pull-back's (pattern 2: earth pressure and pull-back, with the
// residual water where the case takes it) or the seismic case's (earth
// and residual water pressure, with the dynamic water where the case takes
// it).
void LoadsAtLevel(const DesignCase& bi, FrontWallCheckValues& v) {
  const double level = v.level;
  const double q0 = bi.標高での荷重土圧(level, LoadCase::kNormal);
  const double q1 = bi.標高での荷重土圧(level, LoadCase::kSeismic);
  const double q2 = bi.標高での荷重残留水圧(level, LoadCase::kNormal);
  const double q3 = bi.標高での荷重土圧(level, LoadCase::kPullBack);
  const double q4 = bi.標高での荷重残留水圧(level, LoadCase::kPullBack);
  const double q5 = bi.標高での荷重引波圧(level);
  double yy = 0;
  double pdw = 0;
  bi.動水圧強度(level, yy, pdw);

  v.earthPressure = q0;
  v.earthPressureSeismic = q1;
  v.residualWater = q2;
  v.dynamicWaterDepth = yy;
  v.dynamicWaterPressure = pdw;
  v.normalLoad = q0 + q2;
  if (bi.検討パターン() == 2) {
    v.secondLoad = bi.残留水圧考慮() ? q3 + q4 + q5 : q3 + q5;
  } else {
    v.secondLoad = bi.DsSw() != 0 ? q1 + q4 + pdw : q1 + q4;
  }
}

// The loads square to the wall (the inclined wall of shape type 2), and
// the design load: the second case's set against the allowable stresses
// of the normal case, where it is the larger.
void SquareLoads(const DesignCase& bi, std::int16_t rule, FrontWallCheckValues& v) {
  double wN = v.normalLoad;
  double wE = v.secondLoad;
  if (bi.形状種類() == 2) {
    const double theta = bi.傾斜前壁外形(傾斜前壁外形項目::前壁傾斜角);
    wN = std::cos(theta) * v.normalLoad;
    wE = std::cos(theta) * v.secondLoad;
  }
  wN = RoundResult(wN, 0.001, rule);
  wE = RoundResult(wE, 0.001, rule);

  const std::int16_t pattern = bi.検討パターン();
  const double alpha = AllowableIncrease(pattern);
  double w = wN;
  if (pattern != 0) w = (wE / alpha < wN) ? wN : wE / alpha;
  v.normalLoadSquare = wN;
  v.secondLoadSquare = wE;
  v.designLoad = RoundResult(w, 0.001, rule);
}

// The moments and shears of the strip, face 0 the land side and 1 the sea
// side.
struct StripForces {
  double m[2] = {0, 0};
  double s[2] = {0, 0};
};

// The strip under the design load: a cantilever to both sides of one
// counterfort (of half the block's width), or a span between two with its
// overhangs (fixed at both counterforts, or as a simple beam where the case
// asks for it). A negative span moment (long overhangs) belongs to the land
// side.
StripForces StripForcesOf(const DesignCase& bi, std::int16_t rule, FrontWallCheckValues& v) {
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
  double m0 = 0, m1 = 0;
  if (bi.扶壁二枚単純ばりSw() == 1) {
    m1 = bb * bb * w / 24.0;
    m0 = -w * bb * bb / 12.0;
  } else {
    m1 = (bb * bb - 4.0 * ba * ba) * w / 8.0;
    m0 = -0.5 * w * ba * ba;
  }
  if (m1 < 0) {
    if (m1 < m0) m0 = m1;
    m1 = 0;
  }
  f.m[0] = RoundResult(m0, 0.001, rule);
  f.m[1] = RoundResult(m1, 0.001, rule);
  f.s[0] = RoundResult(-0.5 * w * bb, 0.001, rule);
  f.s[1] = RoundResult(0.5 * w * bb, 0.001, rule);
  return f;
}

}  // namespace

FrontWallCheckValues FrontWallCheck(const DesignCase& bi, std::int16_t no) {
  if (no < 0 || no > 3) Platform::Stop("検討前壁番号が異常です");
  if (bi.検討前壁(no) == Numerics::NoValue) return BlankSection();

  const std::int16_t rule = bi.丸めSw();
  FrontWallCheckValues v;
  v.level = FrontWallSectionLevel(bi, no);
  LoadsAtLevel(bi, v);
  SquareLoads(bi, rule, v);
  const StripForces f = StripForcesOf(bi, rule, v);

  const double h = bi.寸法(寸法項目::前壁厚) * 100.0;
  const std::int16_t barSizeLimit = bi.Installation().barSizeLimit;
  const RectSection land = RectSectionStress(f.m[0], f.s[0], h, bi.前壁鉄筋種別(no, 0), bi.前壁鉄筋種別(no, 1),
                                             bi.前壁鉄筋ピッチ(no), bi.かぶり(かぶり項目::前壁内), rule, barSizeLimit);
  const RectSection sea = RectSectionStress(f.m[1], f.s[1], h, bi.前壁鉄筋種別海側(no, 0), bi.前壁鉄筋種別海側(no, 1),
                                            bi.前壁鉄筋ピッチ海側(no), bi.かぶり(かぶり項目::前壁外), rule, barSizeLimit);
  v.face[0] = FaceCheck(f.m[0], f.s[0], h, land, false);
  v.face[1] = FaceCheck(f.m[1], f.s[1], h, sea, false);
  return v;
}
