// Every entry of the engine's first half that the present data select
// (entered positions, faces, cases and switches), as exact texts keyed by
// array and indices.
#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "support/TestLastRun.h"
#include "base/GccFalseWarnings.h"

namespace EngineEntries {

using Entries = std::map<std::string, std::string>;

inline std::string Key(const char* name, std::initializer_list<int> idx) {
  std::string k = name;
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  for (int i : idx) k += "," + std::to_string(i);
  GCC_STRING_COPY_FALSE_WARNING_END
  return k;
}
inline void Put(Entries& e, std::string key, double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  e[std::move(key)] = text;
}
inline void Put(Entries& e, std::string key, const std::string& v) { e[std::move(key)] = "'" + v + "'"; }

// Every entry the present data select, as exact texts.
inline Entries Selected() {
  DesignCase& bi = Session::CurrentCase();
  Entries e;
  for (int c = 0; c <= 1; ++c) {
    Put(e, Key("Fcd", {c}), LastResults().materials.Fcd[c]);
    Put(e, Key("Fyd", {c}), LastResults().materials.Fyd[c]);
  }
  Put(e, "ModRatio", LastResults().materials.ModRatio);
  Put(e, "FcdShear", LastResults().materials.FcdShear);
  Put(e, "FydShear", LastResults().materials.FydShear);
  Put(e, "FykHang", LastResults().materials.FykHang);
  Put(e, "FykHangShear", LastResults().materials.FykHangShear);

  const int faces = bi.NCounterfort() != 0 ? 2 : 1;
  const bool form2007 = bi.示方Sw() != 0 || bi.K2007Sw() != 0;
  const bool chloride = bi.示方Sw() == 1, concrete = bi.K2007Sw() == 1;
  const int tc[3][2] = {{0, 0}, {0, 1}, {1, 0}};

  for (int i = 0; i <= 3; ++i) {
    if (bi.検討前壁(static_cast<std::int16_t>(i)) == Numerics::NoValue) continue;
    namespace A = LimitStateFrontWall;
    for (int k = 0; k <= 6; ++k) Put(e, Key("MaeLevelLoads", {k, i}), LastResults().frontWall.FrontWallLevelLoads[k][i]);
    for (int t = 0; t <= 3; ++t)
      for (int c = 0; c <= (t % 2 == 0 ? 1 : 0); ++c) Put(e, Key("MaeLoad", {t, i, c}), LastResults().frontWall.FrontWallLoad[t][i][c]);
    for (int s = 0; s < faces; ++s) {
      for (int c = 0; c <= 1; ++c) {
        const std::initializer_list<int> at = {i, c, s};
        Put(e, Key("A.MdUlt", at), LastResults().frontWall.MdUlt[i][c][s]);
        Put(e, Key("A.VdUlt", at), LastResults().frontWall.VdUlt[i][c][s]);
        Put(e, Key("A.SecB", at), LastResults().frontWall.SecB[i][c][s]);
        Put(e, Key("A.SecH", at), LastResults().frontWall.SecH[i][c][s]);
        Put(e, Key("A.SecDc", at), LastResults().frontWall.SecDc[i][c][s]);
        Put(e, Key("A.SecD", at), LastResults().frontWall.SecD[i][c][s]);
        Put(e, Key("A.As", at), LastResults().frontWall.As[i][c][s]);
        Put(e, Key("A.PRatio", at), LastResults().frontWall.PRatio[i][c][s]);
        Put(e, Key("A.Mud", at), LastResults().frontWall.Mud[i][c][s]);
        Put(e, Key("A.BendAux", at), LastResults().frontWall.BendAux[i][c][s]);
        Put(e, Key("A.BendRatio", at), LastResults().frontWall.BendRatio[i][c][s]);
        Put(e, Key("A.BendJudge", at), LastResults().frontWall.BendJudge[i][c][s]);
      }
      Put(e, Key("A.MdSrv", {i, s}), LastResults().frontWall.MdSrv[i][0][s]);
      Put(e, Key("A.VdSrv", {i, s}), LastResults().frontWall.VdSrv[i][0][s]);
      for (const auto& k : tc) {
        const int t = k[0], c = k[1];
        const std::initializer_list<int> at = {i, c, s, t};
        Put(e, Key("A.BetaD", at), LastResults().frontWall.BetaD[i][c][s][t]);
        Put(e, Key("A.BetaP", at), LastResults().frontWall.BetaP[i][c][s][t]);
        Put(e, Key("A.BetaN", at), LastResults().frontWall.BetaN[i][c][s][t]);
        Put(e, Key("A.Fvcd", at), LastResults().frontWall.Fvcd[i][c][s][t]);
        Put(e, Key("A.Vcd", at), LastResults().frontWall.Vcd[i][c][s][t]);
        Put(e, Key("A.ShearAux", at), LastResults().frontWall.ShearAux[i][c][s][t]);
        Put(e, Key("A.ShearRatio", at), LastResults().frontWall.ShearRatio[i][c][s][t]);
        Put(e, Key("A.ShearJudge", at), LastResults().frontWall.ShearJudge[i][c][s][t]);
      }
      const std::initializer_list<int> at = {i, s};
      Put(e, Key("A.SrvAux1", at), LastResults().frontWall.SrvAux1[i][0][s]);
      Put(e, Key("A.CrackCover", at), LastResults().frontWall.CrackCover[i][0][s]);
      Put(e, Key("A.CrackPitch", at), LastResults().frontWall.CrackPitch[i][0][s]);
      Put(e, Key("A.SrvBarDia", at), LastResults().frontWall.SrvBarDia[i][0][s]);
      Put(e, Key("A.K", at), LastResults().frontWall.K[i][0][s]);
      Put(e, Key("A.J", at), LastResults().frontWall.J[i][0][s]);
      Put(e, Key("A.SigmaSe", at), LastResults().frontWall.SigmaSe[i][0][s]);
      Put(e, Key("A.CrackEcsd", at), LastResults().frontWall.CrackEcsd[i][0][s]);
      Put(e, Key("A.CrackW", at), LastResults().frontWall.CrackW[i][0][s]);
      Put(e, Key("A.CrackCoef", at), LastResults().frontWall.CrackCoef[i][0][s]);
      Put(e, Key("A.CrackWlim", at), LastResults().frontWall.CrackWlim[i][0][s]);
      Put(e, Key("A.CrackJudge", at), LastResults().frontWall.CrackJudge[i][0][s]);
      if (form2007) {
        Put(e, Key("A.CrackK2", at), LastResults().frontWall.CrackK2[i][0][s]);
        Put(e, Key("A.SrvFlag", at), LastResults().frontWall.SrvFlag[i][0][s]);
        Put(e, Key("A.CrackK3", at), LastResults().frontWall.CrackK3[i][0][s]);
      }
      if (chloride) {
        Put(e, Key("A.WL", at), LastResults().frontWall.WL[i][0][s]);
        Put(e, Key("A.Dd", at), LastResults().frontWall.Dd[i][0][s]);
        Put(e, Key("A.Cd2", at), LastResults().frontWall.Cd2[i][0][s]);
        Put(e, Key("A.Cd", at), LastResults().frontWall.Cd[i][0][s]);
        Put(e, Key("A.ChlorideJudge", at), LastResults().frontWall.ChlorideJudge[i][0][s]);
      }
      if (concrete) {
        Put(e, Key("A.SigmaC", at), LastResults().frontWall.SigmaC[i][0][s]);
        Put(e, Key("A.SigmaCRatio", at), LastResults().frontWall.SigmaCRatio[i][0][s]);
        Put(e, Key("A.SigmaCLimit", at), LastResults().frontWall.SigmaCLimit[i][0][s]);
        Put(e, Key("A.SigmaCJudgeVal", at), LastResults().frontWall.SigmaCJudgeVal[i][0][s]);
        Put(e, Key("A.ConcreteStressJudge", at), LastResults().frontWall.ConcreteStressJudge[i][0][s]);
      }
    }
  }

  namespace B = LimitStateBaseSlab;
  const bool three = bi.検討底盤() != 0;
  const int layers = SlabSoilLayers::EarthLayerCount(bi);
  for (int s : {0, 1, 2, 3}) {
    if (s == 2 && !three) continue;
    Put(e, Key("PosX", {s}), LastResults().baseSlab.PosX[s]);
    Put(e, Key("SlabWeight", {s}), LastResults().baseSlab.SlabWeight[s]);
    Put(e, Key("SoilLoad", {s}), LastResults().baseSlab.SlabLayers.SoilLoad[s]);
    for (int l = 0; l < layers; ++l) {
      Put(e, Key("LayerLoad", {s, l}), LastResults().baseSlab.SlabLayers.LayerLoad[s][l]);
      for (int part = 0; part <= 1; ++part) {
        Put(e, Key("LayerHeight", {s, l, part}), LastResults().baseSlab.SlabLayers.LayerHeight[s][l][part]);
        Put(e, Key("LayerGamma", {s, l, part}), LastResults().baseSlab.SlabLayers.LayerGamma[s][l][part]);
      }
    }
    for (int w = 0; w <= 1; ++w) Put(e, Key("WaterPres", {s, w}), LastResults().baseSlab.WaterPres[s][w]);
    for (int c = 0; c <= 1; ++c) {
      Put(e, Key("DeadLoad", {s, c}), LastResults().baseSlab.SlabLayers.DeadLoad[s][c]);
      Put(e, Key("Surcharge", {s, c}), LastResults().baseSlab.Surcharge[s][c]);
      Put(e, Key("BackPres", {s, c}), LastResults().baseSlab.BackPres[s][c]);
      Put(e, Key("Friction", {s, c}), LastResults().baseSlab.Friction[s][c]);
      Put(e, Key("Uplift", {s, c}), LastResults().baseSlab.Uplift[s][c]);
      Put(e, Key("GroundReact", {s, c}), LastResults().baseSlab.GroundReact[s][c]);
      Put(e, Key("PdUlt", {s, c}), LastResults().baseSlab.PdUlt[s][c]);
    }
    Put(e, Key("PdSrv", {s}), LastResults().baseSlab.PdSrv[s][0]);
    for (int f = 0; f < faces; ++f) {
      for (int c = 0; c <= 1; ++c) {
        Put(e, Key("B.MdUlt", {s, c, f}), LastResults().baseSlab.MdUlt[s][c][f]);
        Put(e, Key("B.VdUlt", {s, c, f}), LastResults().baseSlab.VdUlt[s][c][f]);
      }
      Put(e, Key("B.MdSrv", {s, f}), LastResults().baseSlab.MdSrv[s][0][f]);
      Put(e, Key("B.VdSrv", {s, f}), LastResults().baseSlab.VdSrv[s][0][f]);
    }
  }
  for (int p = 0; p <= (three ? 2 : 1); ++p) {
    for (int f = 0; f < faces; ++f) {
      for (int c = 0; c <= 1; ++c) {
        const std::initializer_list<int> at = {p, c, f};
        Put(e, Key("B.SecB", at), LastResults().baseSlab.SecB[p][c][f]);
        Put(e, Key("B.SecH", at), LastResults().baseSlab.SecH[p][c][f]);
        Put(e, Key("B.SecDc", at), LastResults().baseSlab.SecDc[p][c][f]);
        Put(e, Key("B.SecD", at), LastResults().baseSlab.SecD[p][c][f]);
        Put(e, Key("B.As", at), LastResults().baseSlab.As[p][c][f]);
        Put(e, Key("B.PRatio", at), LastResults().baseSlab.PRatio[p][c][f]);
        Put(e, Key("B.Mud", at), LastResults().baseSlab.Mud[p][c][f]);
        Put(e, Key("B.BendAux", at), LastResults().baseSlab.BendAux[p][c][f]);
        Put(e, Key("B.BendRatio", at), LastResults().baseSlab.BendRatio[p][c][f]);
        Put(e, Key("B.BendJudge", at), LastResults().baseSlab.BendJudge[p][c][f]);
      }
      for (const auto& k : tc) {
        const int t = k[0], c = k[1];
        const std::initializer_list<int> at = {p, c, f, t};
        Put(e, Key("B.BetaD", at), LastResults().baseSlab.BetaD[p][c][f][t]);
        Put(e, Key("B.BetaP", at), LastResults().baseSlab.BetaP[p][c][f][t]);
        Put(e, Key("B.BetaN", at), LastResults().baseSlab.BetaN[p][c][f][t]);
        Put(e, Key("B.Fvcd", at), LastResults().baseSlab.Fvcd[p][c][f][t]);
        Put(e, Key("B.Vcd", at), LastResults().baseSlab.Vcd[p][c][f][t]);
        Put(e, Key("B.ShearAux", at), LastResults().baseSlab.ShearAux[p][c][f][t]);
        Put(e, Key("B.ShearRatio", at), LastResults().baseSlab.ShearRatio[p][c][f][t]);
        Put(e, Key("B.ShearJudge", at), LastResults().baseSlab.ShearJudge[p][c][f][t]);
      }
      const std::initializer_list<int> at = {p, f};
      Put(e, Key("B.CrackK1", at), LastResults().baseSlab.CrackK1[p][0][f]);
      Put(e, Key("B.Cover", at), LastResults().baseSlab.Cover[p][0][f]);
      Put(e, Key("B.CrackPitch", at), LastResults().baseSlab.CrackPitch[p][0][f]);
      Put(e, Key("B.SrvBarDia", at), LastResults().baseSlab.SrvBarDia[p][0][f]);
      Put(e, Key("B.K", at), LastResults().baseSlab.K[p][0][f]);
      Put(e, Key("B.J", at), LastResults().baseSlab.J[p][0][f]);
      Put(e, Key("B.SigmaSe", at), LastResults().baseSlab.SigmaSe[p][0][f]);
      Put(e, Key("B.EpsCsd", at), LastResults().baseSlab.EpsCsd[p][0][f]);
      Put(e, Key("B.CrackW", at), LastResults().baseSlab.CrackW[p][0][f]);
      Put(e, Key("B.CrackCoef", at), LastResults().baseSlab.CrackCoef[p][0][f]);
      Put(e, Key("B.CrackWlim", at), LastResults().baseSlab.CrackWlim[p][0][f]);
      Put(e, Key("B.CrackJudge", at), LastResults().baseSlab.CrackJudge[p][0][f]);
      if (form2007) {
        Put(e, Key("B.CrackK2", at), LastResults().baseSlab.CrackK2[p][0][f]);
        Put(e, Key("B.BarLayers", at), LastResults().baseSlab.BarLayers[p][0][f]);
        Put(e, Key("B.CrackK3", at), LastResults().baseSlab.CrackK3[p][0][f]);
      }
      if (chloride) {
        Put(e, Key("B.WL", at), LastResults().baseSlab.WL[p][0][f]);
        Put(e, Key("B.Dd", at), LastResults().baseSlab.Dd[p][0][f]);
        Put(e, Key("B.ChlorideC0", at), LastResults().baseSlab.ChlorideC0[p][0][f]);
        Put(e, Key("B.ChlorideCd", at), LastResults().baseSlab.ChlorideCd[p][0][f]);
        Put(e, Key("B.ChlorideRatio", at), LastResults().baseSlab.ChlorideRatio[p][0][f]);
        Put(e, Key("B.ChlorideJudge", at), LastResults().baseSlab.ChlorideJudge[p][0][f]);
      }
      if (concrete) {
        Put(e, Key("B.SigmaC", at), LastResults().baseSlab.SigmaC[p][0][f]);
        Put(e, Key("B.SigmaCFactored", at), LastResults().baseSlab.SigmaCFactored[p][0][f]);
        Put(e, Key("B.SigmaCLimit", at), LastResults().baseSlab.SigmaCLimit[p][0][f]);
        Put(e, Key("B.SigmaCFlag", at), LastResults().baseSlab.SigmaCFlag[p][0][f]);
        Put(e, Key("B.SigmaCJudge", at), LastResults().baseSlab.SigmaCJudge[p][0][f]);
      }
    }
  }
  return e;
}

}  // namespace EngineEntries
