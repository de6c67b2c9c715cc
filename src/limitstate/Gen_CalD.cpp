#include "limitstate/Gen_CalD.h"

#include "limitstate/GenStore.h"

namespace Gen_CalD {

GEN_CALD_DATA(GEN_DEFINE)

void Reset() { GEN_CALD_DATA(GEN_RESET) }

}  // namespace Gen_CalD
