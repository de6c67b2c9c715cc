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

FrontWallCheckValues FrontWallCheck(const DesignCase& designCase, std::int16_t no) {
  const DesignCase& bi = designCase;
  FrontWallCheckValues v;
  if (no < 0 || no > 3) Platform::Stop("検討前壁番号が異常です");

  // A section that is not used holds the blank marker in every quantity.
  if (bi.検討前壁(no) == Numerics::NoValue) {
    const double blank = Numerics::NoValue;
    for (double* q : {&v.halfWidth, &v.designLoad, &v.overhang, &v.spacing, &v.level, &v.earthPressure,
                      &v.earthPressureSeismic, &v.residualWater, &v.normalLoad, &v.secondLoad, &v.normalLoadSquare,
                      &v.secondLoadSquare, &v.dynamicWaterDepth, &v.dynamicWaterPressure})
      *q = blank;
    v.face[0] = v.face[1] = SlabFaceCheck{blank, blank, blank, blank, blank, blank, blank, blank,
                                          blank, blank, blank, blank, blank, blank, blank};
    return v;
  }

  const double level = FrontWallSectionLevel(bi, no);

  // Pressures at the level of the section.
  const double q0 = bi.標高での荷重土圧(level, LoadCase::kNormal);
  const double q1 = bi.標高での荷重土圧(level, LoadCase::kSeismic);
  const double q2 = bi.標高での荷重残留水圧(level, LoadCase::kNormal);
  const double q3 = bi.標高での荷重土圧(level, LoadCase::kPullBack);
  const double q4 = bi.標高での荷重残留水圧(level, LoadCase::kPullBack);
  const double q5 = bi.標高での荷重引波圧(level);
  double yy = 0;
  double pdw = 0;
  bi.動水圧強度(level, yy, pdw);

  const std::int16_t pattern = bi.検討パターン();
  const double qN = q0 + q2;
  double qE = 0;
  if (pattern == 2) {
    qE = bi.残留水圧考慮() ? q3 + q4 + q5 : q3 + q5;
  } else {
    qE = bi.DsSw() != 0 ? q1 + q4 + pdw : q1 + q4;
  }

  // Components square to the wall (the inclined wall of shape type 2).
  double wN = qN;
  double wE = qE;
  if (bi.形状種類() == 2) {
    const double theta = bi.傾斜前壁外形(傾斜前壁外形項目::前壁傾斜角);
    wN = std::cos(theta) * qN;
    wE = std::cos(theta) * qE;
  }
  wN = RoundResult(wN, 0.001, designCase.丸めSw());
  wE = RoundResult(wE, 0.001, designCase.丸めSw());

  // The second case is set against the allowable stresses of the normal case.
  const double alpha = AllowableIncrease(pattern);
  double w = wN;
  if (pattern != 0) w = (wE / alpha < wN) ? wN : wE / alpha;
  w = RoundResult(w, 0.001, designCase.丸めSw());

  const double halfB = bi.寸法(寸法項目::全幅) / 2.0;
  double ba = 0;
  double bb = 0;
  double m0 = 0, m1 = 0, s0 = 0, s1 = 0;
  if (bi.NCounterfort() == 0) {
    m0 = RoundResult(halfB * halfB * 0.5 * w, 0.001, designCase.丸めSw());
    s0 = RoundResult(halfB * w, 0.001, designCase.丸めSw());
  } else {
    ba = bi.寸法(寸法項目::張出長);
    bb = bi.寸法(寸法項目::扶壁間長);
    if (bi.扶壁二枚単純ばりSw() == 1) {
      m1 = bb * bb * w / 24.0;
      m0 = -w * bb * bb / 12.0;
    } else {
      m1 = (bb * bb - 4.0 * ba * ba) * w / 8.0;
      m0 = -0.5 * w * ba * ba;
    }
    // A negative span moment (long overhangs) belongs to the land side.
    if (m1 < 0) {
      if (m1 < m0) m0 = m1;
      m1 = 0;
    }
    s1 = 0.5 * w * bb;
    s0 = -0.5 * w * bb;
    m0 = RoundResult(m0, 0.001, designCase.丸めSw());
    m1 = RoundResult(m1, 0.001, designCase.丸めSw());
    s0 = RoundResult(s0, 0.001, designCase.丸めSw());
    s1 = RoundResult(s1, 0.001, designCase.丸めSw());
  }

  const double h = bi.寸法(寸法項目::前壁厚) * 100.0;
  const RectSection f0 = RectSectionStress(m0, s0, h, bi.前壁鉄筋種別(no, 0), bi.前壁鉄筋種別(no, 1),
                                           bi.前壁鉄筋ピッチ(no), bi.かぶり(かぶり項目::前壁内), designCase.丸めSw(), designCase.Installation().barSizeLimit);
  const RectSection f1 = RectSectionStress(m1, s1, h, bi.前壁鉄筋種別海側(no, 0),
                                           bi.前壁鉄筋種別海側(no, 1), bi.前壁鉄筋ピッチ海側(no), bi.かぶり(かぶり項目::前壁外), designCase.丸めSw(), designCase.Installation().barSizeLimit);

  v.level = level;
  v.halfWidth = halfB;
  v.earthPressure = q0;
  v.earthPressureSeismic = q1;
  v.residualWater = q2;
  v.normalLoadSquare = wN;
  v.secondLoadSquare = wE;
  v.normalLoad = qN;
  v.secondLoad = qE;
  v.designLoad = w;
  v.overhang = ba;
  v.spacing = bb;
  v.face[0] = FaceCheck(m0, s0, h, f0, false);
  v.face[1] = FaceCheck(m1, s1, h, f1, false);
  v.dynamicWaterDepth = yy;
  v.dynamicWaterPressure = pdw;
  return v;
}
