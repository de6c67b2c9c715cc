#include "limitstate/Gen_CalB.h"

#include <cstring>

#include "limitstate/GenStore.h"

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
double CrackK1[9][5][3] = {};
double CrackK2[9][5][3] = {};
double CrackK3[9][5][3] = {};
std::int16_t BarLayers[9][5][3] = {};
double Cover[9][5][3] = {};
double CrackPitch[9][5][3] = {};
double SrvBarDia[9][5][3] = {};
double K[9][5][3] = {};
double J[9][5][3] = {};
double SigmaSe[9][5][3] = {};
double EpsCsd[9][5][3] = {};
double CrackW[9][5][3] = {};
double CrackCoef[9][5][3] = {};
double CrackWlim[9][5][3] = {};
std::string CrackJudge[9][5][3];
std::string ChlorideJudge[9][5][3];
double ChlorideRatio[9][5][3] = {};
double ChlorideCd[9][5][3] = {};
double Dd[9][5][3] = {};
double WL[9][5][3] = {};
double ChlorideC0[9][5][3] = {};
std::string SigmaCJudge[9][5][3];
double SigmaCFlag[9][5][3] = {};
double SigmaC[9][5][3] = {};
double SigmaCFactored[9][5][3] = {};
double SigmaCLimit[9][5][3] = {};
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
  using GenStore::Clear;
  Clear(SecB), Clear(SecH), Clear(SecDc), Clear(SecD), Clear(As), Clear(PRatio);
  Clear(Mud), Clear(BendAux), Clear(BendRatio), Clear(BendJudge);
  Clear(BetaD), Clear(BetaP), Clear(BetaN), Clear(Fvcd), Clear(Vcd);
  Clear(ShearAux), Clear(ShearRatio), Clear(ShearJudge);
  Clear(CrackK1), Clear(CrackK2), Clear(CrackK3), Clear(BarLayers), Clear(Cover), Clear(CrackPitch);
  Clear(SrvBarDia), Clear(K), Clear(J), Clear(SigmaSe), Clear(EpsCsd), Clear(CrackW);
  Clear(CrackCoef), Clear(CrackWlim), Clear(CrackJudge);
  Clear(ChlorideJudge), Clear(ChlorideRatio), Clear(ChlorideCd), Clear(Dd), Clear(WL), Clear(ChlorideC0);
  Clear(SigmaCJudge), Clear(SigmaCFlag), Clear(SigmaC), Clear(SigmaCFactored), Clear(SigmaCLimit);
  std::memset(SoilLoad, 0, sizeof SoilLoad);
  std::memset(DeadLoad, 0, sizeof DeadLoad);
  std::memset(LayerLoad, 0, sizeof LayerLoad);
  std::memset(LayerHeight, 0, sizeof LayerHeight);
  std::memset(LayerGamma, 0, sizeof LayerGamma);
}

}  // namespace Gen_CalB
