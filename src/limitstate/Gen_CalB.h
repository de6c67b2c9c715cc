// Limit-state engine: the base slab.
#pragma once

#include "limitstate/LimitStateResults.h"

namespace Gen_CalB {

// Design loads and member forces of the base slab (results.baseSlab).
void GenTeiForces(LimitStateResults& results);

// ---------------------------------------------------------------- base-slab checks
// Their results are in results.baseSlab (LimitStateResults.h).

// The checks of the base slab, in the order the engine runs them.
void GenTeiBending(LimitStateResults& results);
void GenTeiService(LimitStateResults& results);
void GenTeiShear(LimitStateResults& results);

// Shows the base-slab results and bar choices in the result grids of the
// reinforcement page (GenGrid.h): both faces' ultimate grids with their
// boxes, then both serviceability grids. Only the boxes of position 2 are
// shown or hidden, by the number of check sections.
void GenTeiShowGrid(const LimitStateResults& results);

}  // namespace Gen_CalB
