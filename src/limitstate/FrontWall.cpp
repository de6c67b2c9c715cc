/*
 * Applies one list macro twice, with GEN_DEFINE and, in Reset, GEN_RESET.
 */
#include "limitstate/FrontWall.h"

#include "limitstate/EngineStore.h"

namespace LimitStateFrontWall {

GEN_CALA_DATA(GEN_DEFINE)

void Reset() { GEN_CALA_DATA(GEN_RESET) }

}  // namespace LimitStateFrontWall
