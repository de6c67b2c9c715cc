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
