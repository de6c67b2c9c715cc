// Limit-state engine: the footing, a cantilever fixed at the face of the
// front wall (shape types 0 and 1).
#pragma once

#include <cstdint>
#include <string>

#include "limitstate/EngineStore.h"
#include "limitstate/LimitStateResults.h"

class DesignCase;
namespace LimitStateFooting {

// The results of the steps are in results.footing (LimitStateResults.h).


// The steps of the footing, in the order the engine runs them.
void GenFootingForces(const DesignCase& designCase, LimitStateResults& results);
void GenFootingBending(const DesignCase& designCase, LimitStateResults& results);
void GenFootingService(const DesignCase& designCase, LimitStateResults& results);
void GenFootingShear(const DesignCase& designCase, LimitStateResults& results);


}  // namespace LimitStateFooting
