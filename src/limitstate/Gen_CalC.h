// Limit-state engine: the footing, a cantilever fixed at the face of the
// front wall (shape types 0 and 1).
#pragma once

#include <cstdint>
#include <string>

#include "limitstate/GenStore.h"
#include "limitstate/LimitStateResults.h"

namespace Gen_CalC {

// The results of the steps are in results.footing (LimitStateResults.h).


// The steps of the footing, in the order the engine runs them.
void GenFucForces(LimitStateResults& results);
void GenFucBending(LimitStateResults& results);
void GenFucService(LimitStateResults& results);
void GenFucShear(LimitStateResults& results);

// Shows the footing results and bar choice in the four footing grids of
// the reinforcement page (GenGrid.h).
void GenFucShowGrid(const LimitStateResults& results);

// Every value of the module above, in order, for the two uses besides its
// declaration: Gen_CalC.cpp defines each one value-initialised (0, the
// empty text) and Reset gives each that value again.
#define GEN_CALC_DATA(X) \


void Reset();

}  // namespace Gen_CalC
