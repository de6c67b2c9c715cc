// The values of the calculation that the text export beside the data file
// prints from, worked out here above both engines and the data file.
#pragma once

#include <array>

#include "limitstate/LimitStateResults.h"

class DesignCase;

// The base-slab moment at each of the three check sections of a case with
// one counterfort (under the limit-state method those of lastRun, the
// results of the engine's last completed run, 0 before the first; under
// the allowable-stress method the check's), whose sign decides whether the
// export lists the slab's bars as the upper or the lower face; zeros with
// two counterforts, whose export lists both faces as entered.
std::array<double, 3> BaseSlabMomentsForTextExport(const DesignCase& c, const LimitStateResults* lastRun);
