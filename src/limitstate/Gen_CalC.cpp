#include "limitstate/Gen_CalC.h"

#include "limitstate/GenStore.h"

namespace Gen_CalC {

double PosX[9] = {};
double LoadSelf[9] = {};
double LoadReaction[9][5] = {};
double LoadUplift[9][5] = {};
double ShearSecDist = 0;
double FootLen = 0;
double ShearSpan = 0;
double LoadUlt[9][5] = {};
double LoadSrv[9][5] = {};
double MdUlt[5] = {};
double MdSrv[5] = {};
double VdUlt[5] = {};
double VdSrv[5] = {};
double SecB[5] = {};
double SecH[5] = {};
double SecDc[5] = {};
double SecD[5] = {};
double As[5] = {};
double PRatio[5] = {};
double Mud[5] = {};
double BendAux[5] = {};
double BendRatio[5] = {};
std::string BendJudge[5];
double SrvAux1[5] = {};
double CrackK2[5] = {};
double CrackK3[5] = {};
std::int16_t SrvFlag[5] = {};
double CrackCover[5] = {};
double CrackPitch[5] = {};
double SrvBarDia[5] = {};
double K[5] = {};
double J[5] = {};
double SigmaSe[5] = {};
double CrackEcsd[5] = {};
double CrackW[5] = {};
double CrackCoef[5] = {};
double CrackWlim[5] = {};
std::string CrackJudge[5];
double BetaD[5][3] = {};
double BetaP[5][3] = {};
double BetaN[5][3] = {};
double Fvcd[5][3] = {};
double Vcd[5][3] = {};
double ShearAux[5][3] = {};
double ShearRatio[5][3] = {};
std::string ShearJudge[5][3];
double ShearH[5][3] = {};
double ShearD[5][3] = {};
double ShearP[5][3] = {};
std::string ShearSrvJudge[5];
double Cd[5] = {};
double Cd2[5] = {};
double Dd[5] = {};
double WL[5] = {};
std::string IonJudge[5];
double SigmaCJudgeVal[5] = {};
double SigmaC[5] = {};
double SigmaCRatio[5] = {};
double SigmaCLimit[5] = {};
std::int16_t RebarKind1 = 0;
std::int16_t RebarKind2 = 0;
double RebarPitch = 0;


void Reset() {
  using GenStore::Clear;
  Clear(PosX), Clear(LoadSelf), Clear(LoadReaction), Clear(LoadUplift), Clear(LoadUlt), Clear(LoadSrv);
  Clear(MdUlt), Clear(MdSrv), Clear(VdUlt), Clear(VdSrv), Clear(SecB), Clear(SecH), Clear(SecDc);
  Clear(SecD), Clear(As), Clear(PRatio), Clear(Mud), Clear(BendAux), Clear(BendRatio), Clear(BendJudge);
  Clear(SrvAux1), Clear(CrackK2), Clear(CrackK3), Clear(SrvFlag), Clear(CrackCover), Clear(CrackPitch);
  Clear(SrvBarDia), Clear(K), Clear(J), Clear(SigmaSe), Clear(CrackEcsd), Clear(CrackW), Clear(CrackCoef);
  Clear(CrackWlim), Clear(CrackJudge), Clear(BetaD), Clear(BetaP), Clear(BetaN), Clear(Fvcd), Clear(Vcd);
  Clear(ShearAux), Clear(ShearRatio), Clear(ShearJudge), Clear(ShearH), Clear(ShearD), Clear(ShearP);
  Clear(ShearSrvJudge), Clear(Cd), Clear(Cd2), Clear(Dd), Clear(WL), Clear(IonJudge), Clear(SigmaCJudgeVal);
  Clear(SigmaC), Clear(SigmaCRatio), Clear(SigmaCLimit), Clear(ShearSecDist), Clear(FootLen);
  Clear(ShearSpan), Clear(RebarKind1), Clear(RebarKind2), Clear(RebarPitch);
}

}  // namespace Gen_CalC
