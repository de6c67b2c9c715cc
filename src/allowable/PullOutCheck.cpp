// Pull-out check of the joint bars that tie the front wall (joint 0) and the
// base slab (joint 1) to the counterforts: the design load of the slab panel
// that one counterfort holds, taken as a tensile force per metre of joint.
#include <cmath>
#include <iterator>

#include "allowable/BaseSlabCheck.h"
#include "allowable/FrontWallCheck.h"
#include "allowable/PullOutCheck.h"
#include "allowable/RectSectionStress.h"
#include "design/DesignCase.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/BarTables.h"
#include "platform/Platform.h"

PullOutCheckValues PullOutCheck(const DesignCase& designCase, std::int16_t no) {
  const DesignCase& bi = designCase;
  double p = 0;
  if (no == 0) {
    // The largest front-wall load of the sections in use.
    for (std::int16_t i = 0; i <= 3; ++i) {
      const double w = FrontWallCheck(bi, i).designLoad;
      if (w == Numerics::NoValue) continue;
      if (std::fabs(w) > p) p = std::fabs(w);
    }
    if (bi.形状種類() == 2) p = p / std::cos(bi.傾斜前壁外形(傾斜前壁外形項目::前壁傾斜角));
  } else {
    // Only sections where the downward loads prevail pull at the bars.
    for (std::int16_t i = 1; i <= 3; ++i) {
      if (i == 2 && bi.検討底盤() == 0) continue;  // two sections: no middle one
      const double w = BaseSlabCheck(bi, i).designLoad;
      if (w < p) p = w;
    }
    p = std::fabs(p);
  }

  const double width = bi.NCounterfort() == 1 ? bi.寸法(寸法項目::全幅) * 0.5 : bi.寸法(寸法項目::全幅);
  const double t = RoundResult(p * width, 0.001, designCase.丸めSw());
  const double sigmaSa = bi.許容応力度(許容応力度項目::鉄筋許容引張応力度);
  const double asReq = sigmaSa != 0 ? RoundResult(t / sigmaSa * 10.0, 0.01, designCase.丸めSw()) : 0.0;

  const std::int16_t pitch = bi.抜出鉄筋ピッチ(no);
  std::int16_t count = 0;
  if (pitch != 0) {
    // Two rows; the count per metre of both rows together is taken to the
    // nearest whole bar, halves to even, so it may be odd (a pitch of 300 mm
    // gives 7 bars). The limit-state check (limitstate/PullOut.cpp) rounds
    // the bars of one row first and doubles them (6 bars at 300 mm): the two
    // methods count the joint bars differently on purpose, and each report
    // prints its own count.
    count = static_cast<std::int16_t>(RoundHalfEven(1000.0 / pitch * 2.0));
  }
  const double phi = BarTables::RebarItem(bi.抜出鉄筋種別(no, 0), 1).Number();
  const double as = RoundResult((phi / 20.0) * (phi / 20.0) * Numerics::PI * count, 0.01, designCase.丸めSw());
  const double sigmaS = as != 0 ? RoundResult(t / as * 10.0, 0.1, designCase.丸めSw()) : 0.0;

  PullOutCheckValues v;
  v.load = p;
  v.width = width;
  v.tension = t;
  v.sigmaSa = sigmaSa;
  v.AsRequired = asReq;
  v.rows = 2.0;
  v.barCount = count;
  v.As = as;
  v.sigmaS = sigmaS;
  return v;
}
