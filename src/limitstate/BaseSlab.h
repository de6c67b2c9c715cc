// Limit-state engine: the base slab.
#pragma once

#include "limitstate/LimitStateResults.h"

class DesignCase;
namespace LimitStateBaseSlab {

// Design loads and member forces of the base slab (results.baseSlab).
void GenBaseSlabForces(const DesignCase& designCase, LimitStateResults& results);

// ---------------------------------------------------------------- base-slab checks
// Their results are in results.baseSlab (LimitStateResults.h).

// The checks of the base slab, in the order the engine runs them.
void GenBaseSlabBending(const DesignCase& designCase, LimitStateResults& results);
void GenBaseSlabService(const DesignCase& designCase, LimitStateResults& results);
void GenBaseSlabShear(const DesignCase& designCase, LimitStateResults& results);


}  // namespace LimitStateBaseSlab
