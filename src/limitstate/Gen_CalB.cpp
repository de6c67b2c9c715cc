#include "limitstate/Gen_CalB.h"

#include <cstring>

namespace Gen_CalB {

std::int16_t RebarKind1[9][3] = {};
std::int16_t RebarKind2[9][3] = {};
double RebarPitch[9][3] = {};

void Reset() {
  std::memset(RebarKind1, 0, sizeof RebarKind1);
  std::memset(RebarKind2, 0, sizeof RebarKind2);
  std::memset(RebarPitch, 0, sizeof RebarPitch);
}

}  // namespace Gen_CalB
