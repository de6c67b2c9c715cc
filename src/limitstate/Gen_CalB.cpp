/*
 * Defines the values of GEN_CALB_DATA and resets them from that same list.
 */
#include "limitstate/Gen_CalB.h"

#include "limitstate/GenStore.h"

namespace Gen_CalB {

GEN_CALB_DATA(GEN_DEFINE)

void Reset() { GEN_CALB_DATA(GEN_RESET) }

}  // namespace Gen_CalB
