// Limit-state engine: design material values and the front wall; their
// results are in LimitStateResults.h.
#pragma once

#include <cstdint>
#include <string>

#include "design/CBlockInfo.h"
#include "limitstate/GenStore.h"
#include "limitstate/LimitStateResults.h"

namespace Gen_CalA {

// ---------------------------------------------------------------- the steps
// Each fills its part of results (LimitStateResults.h) and reads the parts
// the steps before it filled; GenMaterial computes from the design case it
// is given, the others still read the case of the session (their accessors
// of the case are not yet const).

// Design strengths and modular ratio from the materials and material
// factors of the case (results.materials).
void GenMaterial(const CBlockInfo& bi, LimitStateResults& results);

// Design loads and member forces of the front wall (results.frontWall).
void GenMaeForces(LimitStateResults& results);

// The checks of the front wall, in the order the engine runs them.
void GenMaeBending(LimitStateResults& results);
void GenMaeService(LimitStateResults& results);
void GenMaeShear(LimitStateResults& results);

// Shows the front-wall results and bar choices in the result grids of the
// reinforcement page (GenGrid.h): both sides' ultimate grids with their
// boxes, then both serviceability grids.
void GenMaeShowGrid(const LimitStateResults& results);

// Every value of the module above, in order, for the two uses besides its
// declaration: Gen_CalA.cpp defines each one value-initialised (0, the
// empty text) and Reset gives each that value again.
#define GEN_CALA_DATA(X)      \


// Back to the state of a freshly started program.
void Reset();

}  // namespace Gen_CalA
