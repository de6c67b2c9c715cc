// Allowable-stress check of a base-slab strip 1 m wide at one check
// position, loaded by the net upward pressure there and carried by one or
// two counterforts.
#include <cmath>

#include "allowable/AllowableIncrease.h"
#include "allowable/RectSectionStress.h"
#include "allowable/BaseSlabCheck.h"
#include "design/DesignCase.h"
#include "platform/Platform.h"

BaseSlabCheckValues BaseSlabCheck(const DesignCase& designCase, std::int16_t no) {
  const DesignCase& bi = designCase;
  BaseSlabCheckValues v;
  const double x = bi.comp底盤位置(no);
  const std::int16_t pattern = bi.検討パターン();

  // The loads are those of the section's position number: its running
  // number among the checked sections (0 the first, then 1, and 2 for the
  // heel of three sections), as the report and the figures number them.
  std::int16_t np = static_cast<std::int16_t>(no - 1);
  if (no == 3 && bi.検討底盤() == 0) np = 1;
  const double q0 = bi.底盤合成荷重(np, x, LoadCase::kNormal);
  const double q1 = bi.底盤合成荷重(np, x, pattern == 2 ? LoadCase::kPullBack : LoadCase::kSeismic);
  const double alpha = AllowableIncrease(pattern);
  const double q2 = RoundResult(q1 / alpha, 0.001, designCase.丸めSw());

  // The load of larger magnitude governs, with its sign.
  double w = q0;
  if (pattern != 0) w = (std::fabs(q2) < std::fabs(q0)) ? q0 : q2;

  const double halfB = bi.寸法(寸法項目::全幅) / 2.0;
  double ba = 0;
  double bb = 0;
  double m0 = 0, m1 = 0, s0 = 0, s1 = 0;
  if (bi.NCounterfort() != 0) {
    ba = bi.寸法(寸法項目::張出長);
    bb = bi.寸法(寸法項目::扶壁間長);
    const bool fixedBeam = bi.扶壁二枚単純ばりSw() == 1;
    if (w > 0) {
      // Upward load: the span puts the upper face in tension.
      if (fixedBeam) {
        m0 = bb * bb * w / 24.0;
        m1 = -w * bb * bb / 12.0;
      } else {
        m0 = (bb * bb - 4.0 * ba * ba) * w / 8.0;
        m1 = -0.5 * w * ba * ba;
      }
      s0 = 0.5 * w * bb;
      s1 = -0.5 * w * bb;
    } else {
      if (fixedBeam) {
        m0 = -w * bb * bb / 12.0;
        m1 = bb * bb * w / 24.0;
      } else {
        m0 = -0.5 * w * ba * ba;
        m1 = (bb * bb - 4.0 * ba * ba) * w / 8.0;
      }
      s0 = -0.5 * w * bb;
      s1 = 0.5 * w * bb;
    }
    m0 = RoundResult(m0, 0.001, designCase.丸めSw());
    m1 = RoundResult(m1, 0.001, designCase.丸めSw());
    s0 = RoundResult(s0, 0.001, designCase.丸めSw());
    s1 = RoundResult(s1, 0.001, designCase.丸めSw());
  } else {
    m0 = RoundResult(halfB * halfB * 0.5 * w, 0.001, designCase.丸めSw());
    s0 = RoundResult(halfB * w, 0.001, designCase.丸めSw());
  }

  // Bar entry of the section: its position number.
  const std::int16_t entry = np;

  double cover0 = bi.かぶり(かぶり項目::底版上);
  double cover1 = bi.かぶり(かぶり項目::底版下);
  if (bi.NCounterfort() == 0) {
    // One counterfort: the cover follows the face in tension.
    cover0 = m0 > 0 ? bi.かぶり(かぶり項目::底版下) : bi.かぶり(かぶり項目::底版上);
    cover1 = m1 > 0 ? bi.かぶり(かぶり項目::底版下) : bi.かぶり(かぶり項目::底版上);
  }

  const double h = bi.寸法(寸法項目::底版厚) * 100.0;
  const RectSection f0 = RectSectionStress(m0, s0, h, bi.底盤鉄筋種別(entry, 0), bi.底盤鉄筋種別(entry, 1),
                                           bi.底盤鉄筋ピッチ(entry), cover0, designCase.丸めSw(), designCase.Installation().barSizeLimit);
  const RectSection f1 = RectSectionStress(m1, s1, h, bi.底盤鉄筋種別下側(entry, 0),
                                           bi.底盤鉄筋種別下側(entry, 1), bi.底盤鉄筋ピッチ下側(entry), cover1, designCase.丸めSw(), designCase.Installation().barSizeLimit);

  v.halfWidth = halfB;
  v.normalLoad = q0;
  v.secondLoad = q1;
  v.secondLoadReduced = q2;
  v.designLoad = w;
  v.overhang = ba;
  v.spacing = bb;
  v.face[0] = FaceCheck(m0, s0, h, f0, true);
  v.face[1] = FaceCheck(m1, s1, h, f1, true);
  return v;
}
