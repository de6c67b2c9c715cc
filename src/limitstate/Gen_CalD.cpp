#include "limitstate/Gen_CalD.h"

#include <cstring>

namespace Gen_CalD {

std::int16_t FhkRebarKind[3][9] = {};
std::int16_t FhkRebarCount[3][9] = {};
std::int16_t NukRebarKind[3] = {};
double NukRebarPitch[3] = {};

std::vector<double> FhkCoef[7][3][3];
std::vector<std::int16_t> FhkTp[3][3];
std::int16_t FhkRowCount[3][3] = {};
double FhkS[3][3][4] = {};
double FhkM[3][3][4] = {};
double FhkS0[3][3][4] = {};
double FhkM0[3][3][4] = {};
double FhkArm[3][3][4] = {};
double FhkArmDown[3][3][4] = {};
double FhkSDown[3][3][4] = {};
double FhkMDown[3][3][4] = {};
std::int16_t FhkSecRow[3][3][4] = {};
double FhkPdw[4] = {};
double FhkDwBb[4] = {};
double FhkDwGf[4] = {};
double FhkHdw[4] = {};
double FhkDwGy[4] = {};
double FhkMdw[4] = {};

double FhkSecGeom[9][5][5] = {};
double FhkWidthAux[9][5][11] = {};
double FhkH[9][5] = {};
double FhkDc[9][5] = {};
double FhkD[9][5] = {};
double FhkDc0[9][5] = {};
double FhkT[9][5] = {};
double FhkBw[9][5] = {};
double FhkAsBar[9][5] = {};
double FhkAs[9][5] = {};
double FhkPRatio[9][5] = {};
double FhkX[9][5] = {};
double FhkY[9][5] = {};
double FhkMud[9][5] = {};
double FhkGiMd[9][5] = {};
double FhkBendRatio[9][5] = {};
std::string FhkBendJudge[9][5];
double FhkCrackK1[9][5] = {};
double FhkCrackCover[9][5] = {};
double FhkCrackSpacing[9][5] = {};
double FhkSrvBarDia[9][5] = {};
double FhkK[9][5] = {};
double FhkKT[9][5] = {};
double FhkNeutralX[9][5] = {};
double FhkNeutralXT[9][5] = {};
double FhkJ[9][5] = {};
double FhkLayerSpan[9][5] = {};
double FhkSigmaS[9][5] = {};
double FhkSigmaSe[9][5] = {};
double FhkShrinkStrain[9][5] = {};
double FhkCrackK2[9][5] = {};
std::int16_t FhkLayerCount[9][5] = {};
double FhkCrackK3[9][5] = {};
double FhkCrackW[9][5] = {};
double FhkCrackCoef[9][5] = {};
double FhkCrackWlim[9][5] = {};
std::string FhkCrackJudge[9][5];
double FhkWL[9][5] = {};
double FhkDd[9][5] = {};
double FhkCd[9][5] = {};
double FhkIonRatio[9][5] = {};
std::string FhkIonJudge[9][5];
double FhkSigmaC[9][5] = {};
double FhkGiSigmaC[9][5] = {};
double FhkSigmaCLimit[9][5] = {};
double FhkSigmaCJudgeVal[9][5] = {};
std::string FhkSigmaCJudge[9][5];
double FhkShearP[5][3][3] = {};
double FhkBetaD[5][3][3] = {};
double FhkBetaP[5][3][3] = {};
double FhkBetaN[5][3][3] = {};
double FhkFvcd[5][3][3] = {};
double FhkVcd[5][3][3] = {};
double FhkGiVd[5][3][3] = {};
double FhkShearRatio[5][3][3] = {};
std::string FhkShearJudge[5][3][3];

double NukP[3][3] = {};
double NukB[3][3] = {};
double NukTd[3][3] = {};
std::int32_t NukBarCount[3] = {};
double NukAs[3][3] = {};
double NukGb[3][3] = {};
double NukGiTd[3][3] = {};
double NukNud[3][3] = {};
std::string NukJudge[3][3];

namespace {

template <class T, std::size_t N>
void Zero(T (&a)[N]) {
  std::memset(a, 0, sizeof a);
}

template <std::size_t N, std::size_t M>
void Blank(std::string (&a)[N][M]) {
  for (auto& row : a)
    for (auto& text : row) text.clear();
}

template <std::size_t N, std::size_t M, std::size_t L>
void Blank(std::string (&a)[N][M][L]) {
  for (auto& table : a) Blank(table);
}

}  // namespace

void Reset() {
  Zero(FhkRebarKind);
  Zero(FhkRebarCount);
  Zero(NukRebarKind);
  Zero(NukRebarPitch);

  for (auto& column : FhkCoef)
    for (auto& state : column)
      for (auto& rows : state) rows.clear();
  for (auto& state : FhkTp)
    for (auto& rows : state) rows.clear();
  Zero(FhkRowCount);
  Zero(FhkS);
  Zero(FhkM);
  Zero(FhkS0);
  Zero(FhkM0);
  Zero(FhkArm);
  Zero(FhkArmDown);
  Zero(FhkSDown);
  Zero(FhkMDown);
  Zero(FhkSecRow);
  Zero(FhkPdw);
  Zero(FhkDwBb);
  Zero(FhkDwGf);
  Zero(FhkHdw);
  Zero(FhkDwGy);
  Zero(FhkMdw);

  Zero(FhkSecGeom);
  Zero(FhkWidthAux);
  Zero(FhkH);
  Zero(FhkDc);
  Zero(FhkD);
  Zero(FhkDc0);
  Zero(FhkT);
  Zero(FhkBw);
  Zero(FhkAsBar);
  Zero(FhkAs);
  Zero(FhkPRatio);
  Zero(FhkX);
  Zero(FhkY);
  Zero(FhkMud);
  Zero(FhkGiMd);
  Zero(FhkBendRatio);
  Blank(FhkBendJudge);
  Zero(FhkCrackK1);
  Zero(FhkCrackCover);
  Zero(FhkCrackSpacing);
  Zero(FhkSrvBarDia);
  Zero(FhkK);
  Zero(FhkKT);
  Zero(FhkNeutralX);
  Zero(FhkNeutralXT);
  Zero(FhkJ);
  Zero(FhkLayerSpan);
  Zero(FhkSigmaS);
  Zero(FhkSigmaSe);
  Zero(FhkShrinkStrain);
  Zero(FhkCrackK2);
  Zero(FhkLayerCount);
  Zero(FhkCrackK3);
  Zero(FhkCrackW);
  Zero(FhkCrackCoef);
  Zero(FhkCrackWlim);
  Blank(FhkCrackJudge);
  Zero(FhkWL);
  Zero(FhkDd);
  Zero(FhkCd);
  Zero(FhkIonRatio);
  Blank(FhkIonJudge);
  Zero(FhkSigmaC);
  Zero(FhkGiSigmaC);
  Zero(FhkSigmaCLimit);
  Zero(FhkSigmaCJudgeVal);
  Blank(FhkSigmaCJudge);
  Zero(FhkShearP);
  Zero(FhkBetaD);
  Zero(FhkBetaP);
  Zero(FhkBetaN);
  Zero(FhkFvcd);
  Zero(FhkVcd);
  Zero(FhkGiVd);
  Zero(FhkShearRatio);
  Blank(FhkShearJudge);

  Zero(NukP);
  Zero(NukB);
  Zero(NukTd);
  Zero(NukBarCount);
  Zero(NukAs);
  Zero(NukGb);
  Zero(NukGiTd);
  Zero(NukNud);
  Blank(NukJudge);
}

}  // namespace Gen_CalD
