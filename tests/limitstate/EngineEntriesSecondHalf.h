// Every entry of the engine's second half (footing, counterforts, pull-out)
// that the present data select, as exact texts keyed by array and indices,
// in the form of EngineEntries.
#pragma once

#include "limitstate/EngineEntries.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"

namespace EngineEntries {

inline Entries SecondHalf() {
  CBlockInfo& bi = Typedef::BlockInfo();
  Entries e;
  const bool form2007 = bi.示方Sw() != 0 || bi.K2007Sw() != 0;
  const bool chloride = bi.示方Sw() == 1, concrete = bi.K2007Sw() == 1;

  if (bi.形状種類() == 0 || bi.形状種類() == 1) {
    namespace C = Gen_CalC;
    for (int p = 0; p <= 2; ++p) {
      Put(e, Key("C.PosX", {p}), LastResults().footing.PosX[p]);
      Put(e, Key("C.LoadSrv", {p}), LastResults().footing.LoadSrv[p][0]);
      for (int k = 0; k <= 1; ++k) Put(e, Key("C.LoadUlt", {p, k}), LastResults().footing.LoadUlt[p][k]);
    }
    for (int p = 0; p <= 1; ++p) {
      Put(e, Key("C.LoadSelf", {p}), LastResults().footing.LoadSelf[p]);
      for (int k = 0; k <= 1; ++k) {
        Put(e, Key("C.LoadReaction", {p, k}), LastResults().footing.LoadReaction[p][k]);
        Put(e, Key("C.LoadUplift", {p, k}), LastResults().footing.LoadUplift[p][k]);
      }
    }
    Put(e, "C.ShearSecDist", LastResults().footing.ShearSecDist);
    Put(e, "C.FootLen", LastResults().footing.FootLen);
    Put(e, "C.ShearSpan", LastResults().footing.ShearSpan);
    Put(e, "C.MdSrv", LastResults().footing.MdSrv[0]);
    Put(e, "C.VdSrv", LastResults().footing.VdSrv[0]);
    for (int k = 0; k <= 1; ++k) {
      Put(e, Key("C.MdUlt", {k}), LastResults().footing.MdUlt[k]);
      Put(e, Key("C.VdUlt", {k}), LastResults().footing.VdUlt[k]);
      Put(e, Key("C.SecB", {k}), LastResults().footing.SecB[k]);
      Put(e, Key("C.SecH", {k}), LastResults().footing.SecH[k]);
      Put(e, Key("C.SecDc", {k}), LastResults().footing.SecDc[k]);
      Put(e, Key("C.SecD", {k}), LastResults().footing.SecD[k]);
      Put(e, Key("C.As", {k}), LastResults().footing.As[k]);
      Put(e, Key("C.PRatio", {k}), LastResults().footing.PRatio[k]);
      Put(e, Key("C.Mud", {k}), LastResults().footing.Mud[k]);
      Put(e, Key("C.BendAux", {k}), LastResults().footing.BendAux[k]);
      Put(e, Key("C.BendRatio", {k}), LastResults().footing.BendRatio[k]);
      Put(e, Key("C.BendJudge", {k}), LastResults().footing.BendJudge[k]);
    }
    Put(e, "C.SrvAux1", LastResults().footing.SrvAux1[0]);
    Put(e, "C.CrackCover", LastResults().footing.CrackCover[0]);
    Put(e, "C.CrackPitch", LastResults().footing.CrackPitch[0]);
    Put(e, "C.SrvBarDia", LastResults().footing.SrvBarDia[0]);
    Put(e, "C.K", LastResults().footing.K[0]);
    Put(e, "C.J", LastResults().footing.J[0]);
    Put(e, "C.SigmaSe", LastResults().footing.SigmaSe[0]);
    Put(e, "C.CrackEcsd", LastResults().footing.CrackEcsd[0]);
    Put(e, "C.CrackW", LastResults().footing.CrackW[0]);
    Put(e, "C.CrackCoef", LastResults().footing.CrackCoef[0]);
    Put(e, "C.CrackWlim", LastResults().footing.CrackWlim[0]);
    Put(e, "C.CrackJudge", LastResults().footing.CrackJudge[0]);
    if (form2007) {
      Put(e, "C.CrackK2", LastResults().footing.CrackK2[0]);
      Put(e, "C.SrvFlag", LastResults().footing.SrvFlag[0]);
      Put(e, "C.CrackK3", LastResults().footing.CrackK3[0]);
    }
    if (chloride) {
      Put(e, "C.WL", LastResults().footing.WL[0]);
      Put(e, "C.Dd", LastResults().footing.Dd[0]);
      Put(e, "C.Cd2", LastResults().footing.Cd2[0]);
      Put(e, "C.Cd", LastResults().footing.Cd[0]);
      Put(e, "C.ChlorideJudge", LastResults().footing.ChlorideJudge[0]);
    }
    if (concrete) {
      Put(e, "C.SigmaC", LastResults().footing.SigmaC[0]);
      Put(e, "C.SigmaCRatio", LastResults().footing.SigmaCRatio[0]);
      Put(e, "C.SigmaCLimit", LastResults().footing.SigmaCLimit[0]);
      Put(e, "C.SigmaCJudgeVal", LastResults().footing.SigmaCJudgeVal[0]);
      Put(e, "C.ConcreteStressJudge", LastResults().footing.ConcreteStressJudge[0]);
    }
    for (const auto& kt : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
      const int k = kt.first, t = kt.second;
      Put(e, Key("C.ShearH", {k, t}), LastResults().footing.ShearH[k][t]);
      Put(e, Key("C.ShearD", {k, t}), LastResults().footing.ShearD[k][t]);
      Put(e, Key("C.ShearP", {k, t}), LastResults().footing.ShearP[k][t]);
      Put(e, Key("C.BetaD", {k, t}), LastResults().footing.BetaD[k][t]);
      Put(e, Key("C.BetaP", {k, t}), LastResults().footing.BetaP[k][t]);
      Put(e, Key("C.BetaN", {k, t}), LastResults().footing.BetaN[k][t]);
      Put(e, Key("C.Fvcd", {k, t}), LastResults().footing.Fvcd[k][t]);
      Put(e, Key("C.Vcd", {k, t}), LastResults().footing.Vcd[k][t]);
      Put(e, Key("C.ShearAux", {k, t}), LastResults().footing.ShearAux[k][t]);
      Put(e, Key("C.ShearRatio", {k, t}), LastResults().footing.ShearRatio[k][t]);
      Put(e, Key("C.ShearJudge", {k, t}), LastResults().footing.ShearJudge[k][t]);
    }
  }

  namespace D = Gen_CalD;
  const bool hasB = bi.検討扶壁(0) > Math01::NoValue, hasC = bi.検討扶壁(1) > Math01::NoValue;
  const bool dynamicWater = bi.DsSw() == 1 && bi.検討パターン() == 1;
  for (const auto& sc : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
    const int s = sc.first, c = sc.second;
    Put(e, Key("D.FhkRowCount", {s, c}), LastResults().counterforts.FhkRowCount[s][c]);
    for (int r = 0; r < LastResults().counterforts.FhkRowCount[s][c]; ++r) {
      for (int col = 0; col < 7; ++col)
        Put(e, Key("D.FhkCoef", {col, s, c, r}), LastResults().counterforts.FhkCoef[col][s][c][static_cast<std::size_t>(r)]);
      Put(e, Key("D.FhkTp", {s, c, r}), LastResults().counterforts.FhkTp[s][c][static_cast<std::size_t>(r)]);
    }
    for (int k = 0; k <= 2; ++k) {
      if ((k == 1 && !hasB) || (k == 2 && !hasC)) continue;
      Put(e, Key("D.FhkS", {s, c, k}), LastResults().counterforts.FhkS[s][c][k]);
      Put(e, Key("D.FhkM", {s, c, k}), LastResults().counterforts.FhkM[s][c][k]);
      if (k == 0) continue;
      Put(e, Key("D.FhkS0", {s, c, k}), LastResults().counterforts.FhkS0[s][c][k]);
      Put(e, Key("D.FhkM0", {s, c, k}), LastResults().counterforts.FhkM0[s][c][k]);
      Put(e, Key("D.FhkArm", {s, c, k}), LastResults().counterforts.FhkArm[s][c][k]);
      Put(e, Key("D.FhkArmDown", {s, c, k}), LastResults().counterforts.FhkArmDown[s][c][k]);
      Put(e, Key("D.FhkSDown", {s, c, k}), LastResults().counterforts.FhkSDown[s][c][k]);
      Put(e, Key("D.FhkMDown", {s, c, k}), LastResults().counterforts.FhkMDown[s][c][k]);
    }
    for (int k = 1; k <= 2; ++k) Put(e, Key("D.FhkSecRow", {s, c, k}), LastResults().counterforts.FhkSecRow[s][c][k]);
  }
  if (dynamicWater) {
    for (int k = 0; k <= 2; ++k) {
      if ((k == 1 && !hasB) || (k == 2 && !hasC)) continue;
      Put(e, Key("D.FhkPdw", {k}), LastResults().counterforts.FhkPdw[k]);
      Put(e, Key("D.FhkDwBb", {k}), LastResults().counterforts.FhkDwBb[k]);
      Put(e, Key("D.FhkDwGf", {k}), LastResults().counterforts.FhkDwGf[k]);
      Put(e, Key("D.FhkHdw", {k}), LastResults().counterforts.FhkHdw[k]);
      Put(e, Key("D.FhkDwGy", {k}), LastResults().counterforts.FhkDwGy[k]);
      Put(e, Key("D.FhkMdw", {k}), LastResults().counterforts.FhkMdw[k]);
    }
  }

  const bool portSection = bi.形状種類() != 2 && bi.設計基準仕様() == 0;
  const bool fishingPort = bi.形状種類() != 2 && bi.設計基準仕様() != 0;
  const bool widthRule = bi.かぶり(11) < 0.0001 && bi.NFhk() != 0;
  for (int k = 0; k < bi.検討扶壁数(); ++k) {
    for (int c = 0; c <= 1; ++c) {
      const std::initializer_list<int> at = {k, c};
      Put(e, Key("D.FhkT", at), LastResults().counterforts.FhkT[k][c]);
      Put(e, Key("D.FhkBw", at), LastResults().counterforts.FhkBw[k][c]);
      Put(e, Key("D.b", at), LastResults().counterforts.FhkSecGeom[k][c][4]);
      if (widthRule)
        for (int j = 0; j <= (bi.FhkBe() == 0 ? 5 : 4); ++j) Put(e, Key("D.FhkWidthAux", {k, c, j}), LastResults().counterforts.FhkWidthAux[k][c][j]);
      Put(e, Key("D.FhkH", at), LastResults().counterforts.FhkH[k][c]);
      Put(e, Key("D.FhkDc", at), LastResults().counterforts.FhkDc[k][c]);
      Put(e, Key("D.FhkD", at), LastResults().counterforts.FhkD[k][c]);
      if (portSection && bi.FhkDsw() == 1) Put(e, Key("D.FhkDc0", at), LastResults().counterforts.FhkDc0[k][c]);
      if (fishingPort)
        for (int g = 0; g <= (Typedef::CounterfortOption == 1 ? 2 : 3); ++g)
          Put(e, Key("D.FhkSecGeom", {k, c, g}), LastResults().counterforts.FhkSecGeom[k][c][g]);
      Put(e, Key("D.FhkAsBar", at), LastResults().counterforts.FhkAsBar[k][c]);
      Put(e, Key("D.FhkAs", at), LastResults().counterforts.FhkAs[k][c]);
      Put(e, Key("D.FhkPRatio", at), LastResults().counterforts.FhkPRatio[k][c]);
      Put(e, Key("D.FhkX", at), LastResults().counterforts.FhkX[k][c]);
      if (LastResults().counterforts.FhkX[k][c] > LastResults().counterforts.FhkT[k][c]) Put(e, Key("D.FhkY", at), LastResults().counterforts.FhkY[k][c]);
      Put(e, Key("D.FhkMud", at), LastResults().counterforts.FhkMud[k][c]);
      Put(e, Key("D.FhkGiMd", at), LastResults().counterforts.FhkGiMd[k][c]);
      Put(e, Key("D.FhkBendRatio", at), LastResults().counterforts.FhkBendRatio[k][c]);
      Put(e, Key("D.FhkBendJudge", at), LastResults().counterforts.FhkBendJudge[k][c]);
    }
    const std::initializer_list<int> at = {k};
    Put(e, Key("D.FhkCrackK1", at), LastResults().counterforts.FhkCrackK1[k][0]);
    Put(e, Key("D.FhkCrackCover", at), LastResults().counterforts.FhkCrackCover[k][0]);
    Put(e, Key("D.FhkCrackSpacing", at), LastResults().counterforts.FhkCrackSpacing[k][0]);
    Put(e, Key("D.FhkSrvBarDia", at), LastResults().counterforts.FhkSrvBarDia[k][0]);
    Put(e, Key("D.FhkK", at), LastResults().counterforts.FhkK[k][0]);
    Put(e, Key("D.FhkKT", at), LastResults().counterforts.FhkKT[k][0]);
    Put(e, Key("D.FhkNeutralX", at), LastResults().counterforts.FhkNeutralX[k][0]);
    Put(e, Key("D.FhkNeutralXT", at), LastResults().counterforts.FhkNeutralXT[k][0]);
    Put(e, Key("D.FhkJ", at), LastResults().counterforts.FhkJ[k][0]);
    Put(e, Key("D.FhkLayerSpan", at), LastResults().counterforts.FhkLayerSpan[k][0]);
    Put(e, Key("D.FhkSigmaS", at), LastResults().counterforts.FhkSigmaS[k][0]);
    Put(e, Key("D.FhkSigmaSe", at), LastResults().counterforts.FhkSigmaSe[k][0]);
    Put(e, Key("D.FhkShrinkStrain", at), LastResults().counterforts.FhkShrinkStrain[k][0]);
    if (form2007) {
      Put(e, Key("D.FhkCrackK2", at), LastResults().counterforts.FhkCrackK2[k][0]);
      Put(e, Key("D.FhkLayerCount", at), LastResults().counterforts.FhkLayerCount[k][0]);
      Put(e, Key("D.FhkCrackK3", at), LastResults().counterforts.FhkCrackK3[k][0]);
    }
    Put(e, Key("D.FhkCrackW", at), LastResults().counterforts.FhkCrackW[k][0]);
    Put(e, Key("D.FhkCrackCoef", at), LastResults().counterforts.FhkCrackCoef[k][0]);
    Put(e, Key("D.FhkCrackWlim", at), LastResults().counterforts.FhkCrackWlim[k][0]);
    Put(e, Key("D.FhkCrackJudge", at), LastResults().counterforts.FhkCrackJudge[k][0]);
    if (chloride) {
      Put(e, Key("D.FhkWL", at), LastResults().counterforts.FhkWL[k][0]);
      Put(e, Key("D.FhkDd", at), LastResults().counterforts.FhkDd[k][0]);
      Put(e, Key("D.FhkCd", at), LastResults().counterforts.FhkCd[k][0]);
      Put(e, Key("D.FhkIonRatio", at), LastResults().counterforts.FhkIonRatio[k][0]);
      Put(e, Key("D.FhkIonJudge", at), LastResults().counterforts.FhkIonJudge[k][0]);
    }
    if (concrete) {
      Put(e, Key("D.FhkSigmaC", at), LastResults().counterforts.FhkSigmaC[k][0]);
      Put(e, Key("D.FhkGiSigmaC", at), LastResults().counterforts.FhkGiSigmaC[k][0]);
      Put(e, Key("D.FhkSigmaCLimit", at), LastResults().counterforts.FhkSigmaCLimit[k][0]);
      Put(e, Key("D.FhkSigmaCJudgeVal", at), LastResults().counterforts.FhkSigmaCJudgeVal[k][0]);
      Put(e, Key("D.FhkSigmaCJudge", at), LastResults().counterforts.FhkSigmaCJudge[k][0]);
    }
    for (const auto& cs : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
      const std::initializer_list<int> a = {k, cs.first, cs.second};
      const int c = cs.first, s = cs.second;
      Put(e, Key("D.FhkShearP", a), LastResults().counterforts.FhkShearP[k][c][s]);
      Put(e, Key("D.FhkBetaD", a), LastResults().counterforts.FhkBetaD[k][c][s]);
      Put(e, Key("D.FhkBetaP", a), LastResults().counterforts.FhkBetaP[k][c][s]);
      Put(e, Key("D.FhkBetaN", a), LastResults().counterforts.FhkBetaN[k][c][s]);
      Put(e, Key("D.FhkFvcd", a), LastResults().counterforts.FhkFvcd[k][c][s]);
      Put(e, Key("D.FhkVcd", a), LastResults().counterforts.FhkVcd[k][c][s]);
      Put(e, Key("D.FhkGiVd", a), LastResults().counterforts.FhkGiVd[k][c][s]);
      Put(e, Key("D.FhkShearRatio", a), LastResults().counterforts.FhkShearRatio[k][c][s]);
      Put(e, Key("D.FhkShearJudge", a), LastResults().counterforts.FhkShearJudge[k][c][s]);
    }
  }

  for (int i = 0; i <= 1; ++i) {
    Put(e, Key("D.NukBarCount", {i}), LastResults().counterforts.NukBarCount[i]);
    for (int c = 0; c <= 1; ++c) {
      const std::initializer_list<int> at = {i, c};
      Put(e, Key("D.NukP", at), LastResults().counterforts.NukP[i][c]);
      Put(e, Key("D.NukB", at), LastResults().counterforts.NukB[i][c]);
      Put(e, Key("D.NukTd", at), LastResults().counterforts.NukTd[i][c]);
      Put(e, Key("D.NukAs", at), LastResults().counterforts.NukAs[i][c]);
      Put(e, Key("D.NukGb", at), LastResults().counterforts.NukGb[i][c]);
      Put(e, Key("D.NukGiTd", at), LastResults().counterforts.NukGiTd[i][c]);
      Put(e, Key("D.NukNud", at), LastResults().counterforts.NukNud[i][c]);
      Put(e, Key("D.NukJudge", at), LastResults().counterforts.NukJudge[i][c]);
    }
  }
  return e;
}

}  // namespace EngineEntries
