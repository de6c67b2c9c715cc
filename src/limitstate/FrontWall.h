// Limit-state engine: the front wall; its results are in
// LimitStateResults.h.
#pragma once

#include <cstdint>
#include <string>

#include "design/DesignCase.h"
#include "limitstate/EngineStore.h"
#include "limitstate/LimitStateResults.h"

namespace LimitStateFrontWall {

// ---------------------------------------------------------------- the steps
// Each computes from the design case it is given (the bending check also
// from the installation's bar-size limit the case carries,
// Installation().barSizeLimit, through SlabSectionChecks), fills its part of results (LimitStateResults.h) and
// reads the parts the steps before it filled (the design material values
// of LimitStateMaterial::GenMaterial among them).

// Design loads and member forces of the front wall (results.frontWall).
void GenFrontWallForces(const DesignCase& designCase, LimitStateResults& results);

// The checks of the front wall, in the order the engine runs them.
void GenFrontWallBending(const DesignCase& designCase, LimitStateResults& results);
void GenFrontWallService(const DesignCase& designCase, LimitStateResults& results);
void GenFrontWallShear(const DesignCase& designCase, LimitStateResults& results);


}  // namespace LimitStateFrontWall
