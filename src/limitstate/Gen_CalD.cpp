/*
 * Holds the limit-state values of the counterforts and the joint-bar pull-out as arrays at
 * namespace scope, so they outlive a single run and are shared by whatever code refers to them.
 * Each starts as zero, an empty string or an empty vector, and Reset brings them all back to that
 * state. Nothing is calculated here.
 */
#include "limitstate/Gen_CalD.h"

#include "limitstate/GenStore.h"

namespace Gen_CalD {

std::int16_t FhkRebarKind[3][9] = {};
double FhkRebarCount[3][9] = {};
std::int16_t NukRebarKind[3] = {};
double NukRebarPitch[3] = {};

// The row vectors of FhkCoef and FhkTp run in parallel, with FhkRowCount giving the number of
// valid rows for the same [s][c].
std::vector<double> FhkCoef[7][3][3];
std::vector<std::int16_t> FhkTp[3][3];
std::int16_t FhkRowCount[3][3] = {};
// The section is the last index here and has four places, fewer than the nine of the section
// arrays below, so a larger section count would overrun these arrays first.
double FhkS[3][3][4] = {};
double FhkM[3][3][4] = {};
double FhkS0[3][3][4] = {};
double FhkM0[3][3][4] = {};
double FhkArm[3][3][4] = {};
double FhkArmDown[3][3][4] = {};
double FhkSDown[3][3][4] = {};
double FhkMDown[3][3][4] = {};
// Zero is itself a valid row number, so the starting value does not mean that a section was left
// out; kSecNotReached says that.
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
// The order is [k][c][s], the reverse of the [s][c][k] used by FhkS and FhkM; swapping the two
// still compiles and silently picks another value.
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


// The clears are independent of each other, so their order is free. The list is kept by hand: an
// array added above needs its own Clear here, otherwise it carries the values of the previous run
// into the next one.
void Reset() {
  using GenStore::Clear;
  Clear(FhkCoef), Clear(FhkTp), Clear(FhkRebarKind), Clear(FhkRebarCount), Clear(NukRebarKind);
  Clear(NukRebarPitch), Clear(FhkRowCount), Clear(FhkS), Clear(FhkM), Clear(FhkS0), Clear(FhkM0);
  Clear(FhkArm), Clear(FhkArmDown), Clear(FhkSDown), Clear(FhkMDown), Clear(FhkSecRow), Clear(FhkPdw);
  Clear(FhkDwBb), Clear(FhkDwGf), Clear(FhkHdw), Clear(FhkDwGy), Clear(FhkMdw), Clear(FhkSecGeom);
  Clear(FhkWidthAux), Clear(FhkH), Clear(FhkDc), Clear(FhkD), Clear(FhkDc0), Clear(FhkT), Clear(FhkBw);
  Clear(FhkAsBar), Clear(FhkAs), Clear(FhkPRatio), Clear(FhkX), Clear(FhkY), Clear(FhkMud), Clear(FhkGiMd);
  Clear(FhkBendRatio), Clear(FhkBendJudge), Clear(FhkCrackK1), Clear(FhkCrackCover), Clear(FhkCrackSpacing);
  Clear(FhkSrvBarDia), Clear(FhkK), Clear(FhkKT), Clear(FhkNeutralX), Clear(FhkNeutralXT), Clear(FhkJ);
  Clear(FhkLayerSpan), Clear(FhkSigmaS), Clear(FhkSigmaSe), Clear(FhkShrinkStrain), Clear(FhkCrackK2);
  Clear(FhkLayerCount), Clear(FhkCrackK3), Clear(FhkCrackW), Clear(FhkCrackCoef), Clear(FhkCrackWlim);
  Clear(FhkCrackJudge), Clear(FhkWL), Clear(FhkDd), Clear(FhkCd), Clear(FhkIonRatio), Clear(FhkIonJudge);
  Clear(FhkSigmaC), Clear(FhkGiSigmaC), Clear(FhkSigmaCLimit), Clear(FhkSigmaCJudgeVal);
  Clear(FhkSigmaCJudge), Clear(FhkShearP), Clear(FhkBetaD), Clear(FhkBetaP), Clear(FhkBetaN), Clear(FhkFvcd);
  Clear(FhkVcd), Clear(FhkGiVd), Clear(FhkShearRatio), Clear(FhkShearJudge), Clear(NukP), Clear(NukB);
  Clear(NukTd), Clear(NukBarCount), Clear(NukAs), Clear(NukGb), Clear(NukGiTd), Clear(NukNud);
  Clear(NukJudge);
}

}  // namespace Gen_CalD
