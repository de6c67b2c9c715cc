// The footing's points in the order the tests' tables list them: 0 the
// tip, 1 the root at the front wall, 2 the shear check section (the ends,
// with the loads that add up to their design load, are the first two).
#pragma once

#include "limitstate/LimitStateResults.h"

inline FootingPoint& FootingPointAt(FootingResults& footing, int p) {
  FootingPoint* const points[3] = {&footing.tip, &footing.root, &footing.shearSection};
  return *points[p];
}

inline FootingEnd& FootingEndAt(FootingResults& footing, int p) { return p == 0 ? footing.tip : footing.root; }
