// Limit-state engine: the footing, a cantilever fixed at the face of the
// front wall (shape types 0 and 1).
#pragma once

#include <cstdint>
#include <string>

#include "limitstate/EngineStore.h"
#include "limitstate/LimitStateResults.h"

class DesignCase;
namespace ResultGridSteps {
class View;
}

namespace LimitStateFooting {

// The results of the steps are in results.footing (LimitStateResults.h).


// The steps of the footing, in the order the engine runs them.
void GenFootingForces(const DesignCase& designCase, LimitStateResults& results);
void GenFootingBending(const DesignCase& designCase, LimitStateResults& results);
void GenFootingService(const DesignCase& designCase, LimitStateResults& results);
void GenFootingShear(const DesignCase& designCase, LimitStateResults& results);

// Shows the footing results and bar choice in the four footing grids of
// the reinforcement page (ResultGridSteps.h). Nothing
// without a view.
void GenFootingShowGrid(const DesignCase& designCase, const LimitStateResults& results,
                        ResultGridSteps::View* view);

}  // namespace LimitStateFooting
