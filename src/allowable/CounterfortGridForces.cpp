#include "allowable/CounterfortGridForces.h"

#include <cstdint>

#include "design/DesignCase.h"
#include "loads/LoadFaces.h"
#include "loads/CounterfortLoads.h"

namespace CounterfortGridForces {

CounterfortGridForces CounterfortForces(const DesignCase& designCase) {
  const DesignCase& bi = designCase;
  const std::int16_t pattern = bi.検討パターン();
  const std::int16_t lastCase = pattern == 0 ? 0 : 1;

  CounterfortGridForces forces;
  LoadFaceList list;
  for (std::int16_t c = 0; c <= lastCase; ++c) {
    const CounterfortLoads::SectionLevels sections = CounterfortLoads::BuildFaces(bi, list, c).sections;

    // Each section receives the dynamic water pressure above its own level;
    // the running sums never carry it.
    auto Store = [&](CounterfortLoads::Section k, double S, double M) {
      if (bi.DsSw() == 1 && pattern == 1 && c == 1) {
        double Pdw = 0, Hdw = 0, bbw = 0, Gy = 0, Mdw = 0;
        bi.Dousui(sections.level[k], Pdw, Hdw, bbw, Gy, Mdw, 1.0);
        if (Pdw > 0.001) {
          M += Mdw;
          S += Hdw;
        }
      }
      forces.moment[c][StoredSection(k)] = M;
      forces.shear[c][StoredSection(k)] = S;
    };

    double S = 0;
    double M = 0;
    CounterfortLoads::WalkFaces(
        list, sections,
        [&](std::int16_t i) {
          S += list.h(i);
          M += list.Moment(i);
        },
        [&](CounterfortLoads::Section k, std::int16_t) {
          Store(k, S, M);
          if (k == CounterfortLoads::kSectionA) return;
          // Refer the moment to the next lower section through the lever
          // arm of the resultant.
          const double e = S == 0 ? 0 : M / S;
          M = sections.CarriedArm(k, e) * S;
        });
  }
  return forces;
}

}  // namespace CounterfortGridForces
