#include "limitstate/Gen_CalA.h"

#include <cstring>

#include "limitstate/GenStore.h"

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
double SecB[9][5][3] = {};
double SecH[9][5][3] = {};
double SecDc[9][5][3] = {};
double SecD[9][5][3] = {};
double As[9][5][3] = {};
double PRatio[9][5][3] = {};
double Mud[9][5][3] = {};
double BendAux[9][5][3] = {};
double BendRatio[9][5][3] = {};
std::string BendJudge[9][5][3];
double BetaD[5][3][3][3] = {};
double BetaP[5][3][3][3] = {};
double BetaN[5][3][3][3] = {};
double Fvcd[5][3][3][3] = {};
double Vcd[5][3][3][3] = {};
double ShearAux[5][3][3][3] = {};
double ShearRatio[5][3][3][3] = {};
std::string ShearJudge[5][3][3][3];
double SrvAux1[9][5][3] = {};
double CrackCover[9][5][3] = {};
double CrackPitch[9][5][3] = {};
double SrvBarDia[9][5][3] = {};
double K[9][5][3] = {};
double J[9][5][3] = {};
double SigmaSe[9][5][3] = {};
double CrackEcsd[9][5][3] = {};
double CrackK2[9][5][3] = {};
std::int16_t SrvFlag[9][5][3] = {};
double CrackK3[9][5][3] = {};
double CrackW[9][5][3] = {};
double CrackCoef[9][5][3] = {};
double CrackWlim[9][5][3] = {};
std::string CrackJudge[9][5][3];
double WL[9][5][3] = {};
double Dd[9][5][3] = {};
double Cd2[9][5][3] = {};
double Cd[9][5][3] = {};
std::string ShearSrvJudge[9][5][3];
double SigmaC[9][5][3] = {};
double SigmaCRatio[9][5][3] = {};
double SigmaCLimit[9][5][3] = {};
double SigmaCJudgeVal[9][5][3] = {};
std::string IonJudge[9][5][3];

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
  using GenStore::Clear;
  Clear(SecB), Clear(SecH), Clear(SecDc), Clear(SecD), Clear(As), Clear(PRatio);
  Clear(Mud), Clear(BendAux), Clear(BendRatio), Clear(BendJudge);
  Clear(BetaD), Clear(BetaP), Clear(BetaN), Clear(Fvcd), Clear(Vcd);
  Clear(ShearAux), Clear(ShearRatio), Clear(ShearJudge);
  Clear(SrvAux1), Clear(CrackCover), Clear(CrackPitch), Clear(SrvBarDia), Clear(K), Clear(J);
  Clear(SigmaSe), Clear(CrackEcsd), Clear(CrackK2), Clear(SrvFlag), Clear(CrackK3), Clear(CrackW);
  Clear(CrackCoef), Clear(CrackWlim), Clear(CrackJudge);
  Clear(WL), Clear(Dd), Clear(Cd2), Clear(Cd), Clear(ShearSrvJudge);
  Clear(SigmaC), Clear(SigmaCRatio), Clear(SigmaCLimit), Clear(SigmaCJudgeVal), Clear(IonJudge);
}

}  // namespace Gen_CalA
