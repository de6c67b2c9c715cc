#include "limitstate/Gen_CalD.h"

#include <cstring>

namespace Gen_CalD {

std::int16_t FhkRebarKind[3][9] = {};
std::int16_t FhkRebarCount[3][9] = {};
std::int16_t NukRebarKind[3] = {};
double NukRebarPitch[3] = {};

void Reset() {
  std::memset(FhkRebarKind, 0, sizeof FhkRebarKind);
  std::memset(FhkRebarCount, 0, sizeof FhkRebarCount);
  std::memset(NukRebarKind, 0, sizeof NukRebarKind);
  std::memset(NukRebarPitch, 0, sizeof NukRebarPitch);
}

}  // namespace Gen_CalD
