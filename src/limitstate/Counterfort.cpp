/*
 * Expands one GEN_CALD_DATA list twice: into definitions and into Reset.
 */
#include "limitstate/Counterfort.h"

#include "limitstate/EngineStore.h"

namespace LimitStateCounterfort {

GEN_CALD_DATA(GEN_DEFINE)

void Reset() { GEN_CALD_DATA(GEN_RESET) }

}  // namespace LimitStateCounterfort
