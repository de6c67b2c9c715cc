/*
 * Applies one list macro twice, with GEN_DEFINE and, in Reset, GEN_RESET.
 */
#include "limitstate/Footing.h"

#include "limitstate/EngineStore.h"

namespace LimitStateFooting {

GEN_CALC_DATA(GEN_DEFINE)

void Reset() { GEN_CALC_DATA(GEN_RESET) }

}  // namespace LimitStateFooting
