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
        bi.動水圧合力(sections.level[k], Pdw, Hdw, bbw, Gy, Mdw, 1.0);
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
          // arm of the resultant; a section without shear passes no moment
          // on. Neither the arm nor the carried moment is rounded: the grid
          // works with the forces as the faces sum them. The same walk is
          // written twice more, on purpose differently:
          //  - chapter 5 (reports/CounterfortChapter.cpp) prints the arm and
          //    the carried moment to 0.001 and goes on, and checks, with the
          //    printed values, so that its pages can be worked through by
          //    hand; its Ｂ and Ａ may differ from the grid's in the last
          //    digits;
          //  - the limit-state engine (limitstate/CounterfortForces.cpp)
          //    sums the factored faces, rounds as the chapter does, and
          //    takes no arm from a shear of 0.0001 or less.
          const double e = S == 0 ? 0 : M / S;
          M = sections.CarriedArm(k, e) * S;
        });
  }
  return forces;
}

}  // namespace CounterfortGridForces
