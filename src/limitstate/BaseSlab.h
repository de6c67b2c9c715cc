// Limit-state engine: the base slab.
#pragma once

#include "limitstate/LimitStateResults.h"

class DesignCase;
namespace ResultGridSteps {
class View;
}

namespace LimitStateBaseSlab {

// Design loads and member forces of the base slab (results.baseSlab).
void GenBaseSlabForces(const DesignCase& designCase, LimitStateResults& results);

// ---------------------------------------------------------------- base-slab checks
// Their results are in results.baseSlab (LimitStateResults.h).

// The checks of the base slab, in the order the engine runs them.
void GenBaseSlabBending(const DesignCase& designCase, LimitStateResults& results);
void GenBaseSlabService(const DesignCase& designCase, LimitStateResults& results);
void GenBaseSlabShear(const DesignCase& designCase, LimitStateResults& results);

// Shows the base-slab results and bar choices in the result grids of the
// reinforcement page (ResultGridSteps.h): both faces' ultimate grids with their
// boxes, then both serviceability grids. Only the boxes of position 2 are
// shown or hidden, by the number of check sections. Nothing
// without a view.
void GenBaseSlabShowGrid(const DesignCase& designCase, const LimitStateResults& results,
                         ResultGridSteps::View* view);

}  // namespace LimitStateBaseSlab
