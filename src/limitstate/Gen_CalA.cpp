/*
 * Expands one value list twice, so definitions and Reset cover the same names.
 */
#include "limitstate/Gen_CalA.h"

#include "limitstate/GenStore.h"

namespace Gen_CalA {

GEN_CALA_DATA(GEN_DEFINE)

void Reset() { GEN_CALA_DATA(GEN_RESET) }

}  // namespace Gen_CalA
