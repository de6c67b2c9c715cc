#include "limitstate/Gen_CalA.h"

#include <cstring>

namespace Gen_CalA {

std::int16_t ResultsValid = 0;
std::int16_t RebarKind1[9][3] = {};
std::int16_t RebarKind2[9][3] = {};
double RebarPitch[9][3] = {};
double Fcd[2] = {};
double Fyd[2] = {};
double ModRatio = 0;
double FcdShear = 0;
double FydShear = 0;
double FykHang = 0;
double FykHangShear = 0;
double MaeLevelLoads[7][9] = {};
double MaeLoad[4][9][5] = {};
double MdUlt[9][5][3] = {};
double VdUlt[9][5][3] = {};
double MdSrv[9][5][3] = {};
double VdSrv[9][5][3] = {};

void Reset() {
  ResultsValid = 0;
  std::memset(RebarKind1, 0, sizeof RebarKind1);
  std::memset(RebarKind2, 0, sizeof RebarKind2);
  std::memset(RebarPitch, 0, sizeof RebarPitch);
  std::memset(Fcd, 0, sizeof Fcd);
  std::memset(Fyd, 0, sizeof Fyd);
  ModRatio = FcdShear = FydShear = FykHang = FykHangShear = 0;
  std::memset(MaeLevelLoads, 0, sizeof MaeLevelLoads);
  std::memset(MaeLoad, 0, sizeof MaeLoad);
  std::memset(MdUlt, 0, sizeof MdUlt);
  std::memset(VdUlt, 0, sizeof VdUlt);
  std::memset(MdSrv, 0, sizeof MdSrv);
  std::memset(VdSrv, 0, sizeof VdSrv);
}

}  // namespace Gen_CalA
