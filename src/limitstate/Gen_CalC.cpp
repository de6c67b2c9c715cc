#include "limitstate/Gen_CalC.h"

#include <cstring>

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

namespace {

template <class T, std::size_t N>
void Zero(T (&a)[N]) {
  std::memset(a, 0, sizeof a);
}

template <std::size_t N>
void Blank(std::string (&a)[N]) {
  for (auto& s : a) s.clear();
}

template <std::size_t N, std::size_t M>
void Blank(std::string (&a)[N][M]) {
  for (auto& row : a) Blank(row);
}

}  // namespace

void Reset() {
  Zero(PosX);
  Zero(LoadSelf);
  Zero(LoadReaction);
  Zero(LoadUplift);
  ShearSecDist = 0;
  FootLen = 0;
  ShearSpan = 0;
  Zero(LoadUlt);
  Zero(LoadSrv);
  Zero(MdUlt);
  Zero(MdSrv);
  Zero(VdUlt);
  Zero(VdSrv);
  Zero(SecB);
  Zero(SecH);
  Zero(SecDc);
  Zero(SecD);
  Zero(As);
  Zero(PRatio);
  Zero(Mud);
  Zero(BendAux);
  Zero(BendRatio);
  Blank(BendJudge);
  Zero(SrvAux1);
  Zero(CrackK2);
  Zero(CrackK3);
  Zero(SrvFlag);
  Zero(CrackCover);
  Zero(CrackPitch);
  Zero(SrvBarDia);
  Zero(K);
  Zero(J);
  Zero(SigmaSe);
  Zero(CrackEcsd);
  Zero(CrackW);
  Zero(CrackCoef);
  Zero(CrackWlim);
  Blank(CrackJudge);
  Zero(BetaD);
  Zero(BetaP);
  Zero(BetaN);
  Zero(Fvcd);
  Zero(Vcd);
  Zero(ShearAux);
  Zero(ShearRatio);
  Blank(ShearJudge);
  Zero(ShearH);
  Zero(ShearD);
  Zero(ShearP);
  Blank(ShearSrvJudge);
  Zero(Cd);
  Zero(Cd2);
  Zero(Dd);
  Zero(WL);
  Blank(IonJudge);
  Zero(SigmaCJudgeVal);
  Zero(SigmaC);
  Zero(SigmaCRatio);
  Zero(SigmaCLimit);
  RebarKind1 = 0;
  RebarKind2 = 0;
  RebarPitch = 0;
}

}  // namespace Gen_CalC
