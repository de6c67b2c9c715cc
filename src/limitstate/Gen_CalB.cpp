#include "limitstate/Gen_CalB.h"

#include <cstring>

namespace Gen_CalB {

std::int16_t RebarKind1[9][3] = {};
std::int16_t RebarKind2[9][3] = {};
double RebarPitch[9][3] = {};
double PosX[9] = {};
double SlabWeight[9] = {};
double WaterPres[9][3] = {};
double Surcharge[9][3] = {};
double BackPres[9][3] = {};
double Friction[9][3] = {};
double Uplift[9][3] = {};
double GroundReact[9][3] = {};
double PdUlt[9][5] = {};
double PdSrv[9][5] = {};
double MdUlt[9][5][3] = {};
double VdUlt[9][5][3] = {};
double MdSrv[9][5][3] = {};
double VdSrv[9][5][3] = {};
double SoilLoad[9] = {};
double DeadLoad[9][3] = {};
double LayerLoad[9][3] = {};
double LayerHeight[9][3][2] = {};
double LayerGamma[9][3][2] = {};

void Reset() {
  std::memset(RebarKind1, 0, sizeof RebarKind1);
  std::memset(RebarKind2, 0, sizeof RebarKind2);
  std::memset(RebarPitch, 0, sizeof RebarPitch);
  std::memset(PosX, 0, sizeof PosX);
  std::memset(SlabWeight, 0, sizeof SlabWeight);
  std::memset(WaterPres, 0, sizeof WaterPres);
  std::memset(Surcharge, 0, sizeof Surcharge);
  std::memset(BackPres, 0, sizeof BackPres);
  std::memset(Friction, 0, sizeof Friction);
  std::memset(Uplift, 0, sizeof Uplift);
  std::memset(GroundReact, 0, sizeof GroundReact);
  std::memset(PdUlt, 0, sizeof PdUlt);
  std::memset(PdSrv, 0, sizeof PdSrv);
  std::memset(MdUlt, 0, sizeof MdUlt);
  std::memset(VdUlt, 0, sizeof VdUlt);
  std::memset(MdSrv, 0, sizeof MdSrv);
  std::memset(VdSrv, 0, sizeof VdSrv);
  std::memset(SoilLoad, 0, sizeof SoilLoad);
  std::memset(DeadLoad, 0, sizeof DeadLoad);
  std::memset(LayerLoad, 0, sizeof LayerLoad);
  std::memset(LayerHeight, 0, sizeof LayerHeight);
  std::memset(LayerGamma, 0, sizeof LayerGamma);
}

}  // namespace Gen_CalB
