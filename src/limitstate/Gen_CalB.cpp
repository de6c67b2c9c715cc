#include "limitstate/Gen_CalB.h"

#include <cstring>

namespace Gen_CalB {

std::int16_t RebarKind1[9][3] = {};
std::int16_t RebarKind2[9][3] = {};
double RebarPitch[9][3] = {};
double MdUlt[9][5][3] = {};
double SoilLoad[9] = {};
double DeadLoad[9][3] = {};
double LayerLoad[9][3] = {};
double LayerHeight[9][3][2] = {};
double LayerGamma[9][3][2] = {};

void Reset() {
  std::memset(RebarKind1, 0, sizeof RebarKind1);
  std::memset(RebarKind2, 0, sizeof RebarKind2);
  std::memset(RebarPitch, 0, sizeof RebarPitch);
  std::memset(MdUlt, 0, sizeof MdUlt);
  std::memset(SoilLoad, 0, sizeof SoilLoad);
  std::memset(DeadLoad, 0, sizeof DeadLoad);
  std::memset(LayerLoad, 0, sizeof LayerLoad);
  std::memset(LayerHeight, 0, sizeof LayerHeight);
  std::memset(LayerGamma, 0, sizeof LayerGamma);
}

}  // namespace Gen_CalB
