#include "allowable/Comp05.h"

#include <cstdint>

#include "allowable/CFaceList.h"
#include "allowable/Figure51.h"
#include "design/CBlockInfo.h"
#include "base/CPoint.h"
#include "base/Math01.h"
#include "design/Typedef.h"
#include "printfile/CPrnGraph.h"

namespace Comp05 {

void CompFhkForces() {
  CBlockInfo& bi = Typedef::BlockInfo();
  const std::int16_t pattern = bi.検討パターン();
  const std::int16_t lastCase = pattern == 0 ? 0 : 1;

  for (std::int16_t c = 0; c <= 1; ++c) {
    for (std::int16_t k = 0; k <= 2; ++k) {
      bi.Set扶壁せん断(c, k, 0);
      bi.Set扶壁モーメント(c, k, 0);
    }
  }

  const double base = bi.据付高();
  const double tt = bi.寸法(2);
  const double hf0 = bi.検討扶壁(0);
  const double hf1 = bi.検討扶壁(1);
  const bool hasB = hf0 > Math01::NoValue;
  const bool hasC = hf1 > Math01::NoValue;
  const bool toUnderside = bi.FGaiSw() != 0;
  const double level[3] = {base + tt + hf1, base + tt + hf0, toUnderside ? base : base + tt};
  // The moment carried from Ｂ to Ａ also crosses the base slab when the
  // loads are taken down to its underside.
  const double slabDrop = toUnderside ? tt : 0;

  CFaceList list;
  for (std::int16_t c = 0; c <= lastCase; ++c) {
    Figure51::BuildFhkLoadFaces(CPrnGraph::ComputeOnly, list, CPoint{}, 2500, 1500, CRect{}, c);

    // Each section receives the dynamic water pressure above its own level;
    // the running sums never carry it.
    auto Store = [&](std::int16_t k, double S, double M) {
      if (bi.DsSw() == 1 && pattern == 1 && c == 1) {
        double Pdw = 0, Hdw = 0, bbw = 0, Gy = 0, Mdw = 0;
        bi.Dousui(level[k], Pdw, Hdw, bbw, Gy, Mdw, 1.0);
        if (Pdw > 0.001) {
          M += Mdw;
          S += Hdw;
        }
      }
      bi.Set扶壁モーメント(c, k, M);
      bi.Set扶壁せん断(c, k, S);
    };

    double S = 0;
    double M = 0;
    WalkFhkFaces(
        list, hasB, hasC,
        [&](std::int16_t i) {
          S += list.h(i);
          M += list.Moment(i);
        },
        [&](FhkSection section, std::int16_t) {
          if (section == kSectionC) {
            Store(0, S, M);
            // Refer the moment to the level of the next section, Ｂ, or Ａ
            // where Ｂ is not entered, through the lever arm of the
            // resultant.
            const double e = S == 0 ? 0 : M / S;
            M = (e + (hasB ? hf1 - hf0 : hf1 + slabDrop)) * S;
          } else if (section == kSectionB) {
            Store(1, S, M);
            const double e = S == 0 ? 0 : M / S;
            M = (e + hf0 + slabDrop) * S;
          } else {
            Store(2, S, M);
          }
        });
  }
}

}  // namespace Comp05
