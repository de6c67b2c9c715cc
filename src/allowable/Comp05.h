// Section forces of the counterforts for the allowable-stress result grid
// of the reinforcement page, and the walk down the load faces that every
// counterfort force summation shares.
#pragma once

#include <cstdint>
#include <limits>

#include "allowable/CFaceList.h"

namespace Comp05 {

// The counterfort check sections of a walk, from the bottom up.
enum FhkSection : std::int16_t { kSectionA = 0, kSectionB = 1, kSectionC = 2 };

// Walks the faces of list from the top down. onFace(r) is called for every
// face r in list order; onSection(k, r) as soon as the walk has passed
// section k, that is when the centroid of the next face lies below the
// section's level: before the first face (r = -1) when that face already
// lies below it, after face r when face r + 1 does, and after the last face
// in any case. Sections Ｃ (when hasC) and Ｂ (when hasB) are passed in this
// order, Ａ always last, so every section that exists is passed exactly
// once, also when the list holds no face (every section with r = -1).
template <class FaceFn, class SectionFn>
void WalkFhkFaces(const CFaceList& list, bool hasB, bool hasC, FaceFn&& onFace,
                  SectionFn&& onSection) {
  const auto n = static_cast<std::int16_t>(list.Count());
  bool passedB = false;
  bool passedC = false;
  auto Pass = [&](double next, std::int16_t r) {
    if (!passedC && hasC && list.Hc() > next) {
      passedC = true;
      onSection(kSectionC, r);
    }
    if (!passedB && hasB && list.Hb() > next) {
      passedB = true;
      onSection(kSectionB, r);
    }
  };
  constexpr double kBelowEverything = -std::numeric_limits<double>::infinity();
  Pass(n > 0 ? list.H0(0) : kBelowEverything, -1);
  for (std::int16_t r = 0; r < n; ++r) {
    onFace(r);
    Pass(r + 1 < n ? list.H0(static_cast<std::int16_t>(r + 1)) : kBelowEverything, r);
  }
  onSection(kSectionA, static_cast<std::int16_t>(n - 1));
}

// Builds the load faces of one counterfort for the normal case and, when
// the case has one, the second case; sums them from the top down to the
// check sections Ｃ, Ｂ and Ａ (adding the dynamic water pressure above each
// section in the seismic case when it is taken into account) and stores
// the shear and moment of each section in CBlockInfo::扶壁せん断 and
// CBlockInfo::扶壁モーメント (case 0 normal, 1 second; section 0 Ｃ, 1 Ｂ,
// 2 Ａ). Every entry of cases 0 and 1, sections 0 to 2, is cleared first,
// so a section that is not entered reads 0.
void CompFhkForces();

}  // namespace Comp05
