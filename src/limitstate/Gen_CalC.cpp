#include "limitstate/Gen_CalC.h"

namespace Gen_CalC {

std::int16_t RebarKind1 = 0;
std::int16_t RebarKind2 = 0;
double RebarPitch = 0;

void Reset() {
  RebarKind1 = 0;
  RebarKind2 = 0;
  RebarPitch = 0;
}

}  // namespace Gen_CalC
