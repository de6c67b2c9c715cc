/*
 * Defines the values of GEN_CALC_DATA and resets them from that same list.
 */
#include "limitstate/Gen_CalC.h"

#include "limitstate/GenStore.h"

namespace Gen_CalC {

GEN_CALC_DATA(GEN_DEFINE)

void Reset() { GEN_CALC_DATA(GEN_RESET) }

}  // namespace Gen_CalC
