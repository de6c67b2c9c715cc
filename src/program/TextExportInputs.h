// The values of the calculation that the text export beside the data file
// prints from, worked out here above both engines and the data file.
#pragma once

#include "datafile/DataFile.h"
#include "design/HangingBarResults.h"
#include "limitstate/LimitStateResults.h"

class DesignCase;

// The values the text export of the case c prints beside its inputs:
// - the base-slab moment at each of the three check sections of a case
//   with one counterfort (under the limit-state method those of lastRun,
//   the results of the engine's last completed run, 0 before the first;
//   under the allowable-stress method the check's), whose sign decides
//   whether the export lists the slab's bars as the upper or the lower
//   face; zeros with two counterforts, whose export lists both faces as
//   entered;
// - hangingBars, the hanging bars of the last report run (what the window
//   keeps of it; none before the first).
TextExportValues TextExportValuesOf(const DesignCase& c, const LimitStateResults* lastRun,
                                    const HangingBarResult& hangingBars);
