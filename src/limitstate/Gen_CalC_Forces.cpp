// Footing design loads and member forces: own weight, ground reaction and
// uplift at the tip and the root, the moment at the root and the shear at
// the shear check section, per load case and limit state.
#include "base/Format.h"
#include "base/Marume.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalC.h"

namespace Gen_CalC {

void GenFucForces() {
  CBlockInfo& bi = Typedef::BlockInfo();
  const double L = bi.寸法(7);
  const bool sloped = bi.形状種類() == 0;
  PosX[0] = 0;
  PosX[1] = L;

  // The second case reads the reaction of its own key: the pull-back
  // reaction is entered under key 64.
  const std::int32_t secondKey = bi.検討パターン() == 2 ? 64 : 32;
  for (int p = 0; p <= 1; ++p) LoadReaction[p][0] = bi.地盤反力(PosX[p], 16);
  for (int p = 0; p <= 1; ++p) LoadReaction[p][1] = bi.地盤反力(PosX[p], secondKey);

  const double w = ValText(bi.盤重());
  LoadSelf[0] = RoundResult(-w * bi.寸法(8), 0.001);
  LoadSelf[1] = RoundResult(-w * (sloped ? bi.寸法(8) + bi.寸法(9) : bi.寸法(8)), 0.001);

  for (int p = 0; p <= 1; ++p)
    for (int k = 0; k <= 1; ++k) LoadUplift[p][k] = 0;
  if (bi.揚圧力考慮G()) {
    LoadUplift[0][0] = -bi.揚圧力G(PosX[0]);
    LoadUplift[1][0] = -bi.揚圧力G(PosX[1]);
  }

  for (int p = 0; p <= 1; ++p) {
    LoadUlt[p][0] = RoundResult(bi.GfJ(0, 0) * LoadSelf[p] + bi.GfH(0, 0) * LoadReaction[p][0] +
                                    bi.GfPu(0, 0) * LoadUplift[p][0],
                                0.001);
    LoadUlt[p][1] = RoundResult(bi.GfJ(0, 1) * LoadSelf[p] + bi.GfH(0, 1) * LoadReaction[p][1], 0.001);
    LoadSrv[p][0] = RoundResult(bi.GfJ(1, 0) * LoadSelf[p] + bi.GfH(1, 0) * LoadReaction[p][0] +
                                    bi.GfPu(1, 0) * LoadUplift[p][0],
                                0.001);
  }

  // A load varying linearly from q0 at the tip to q1 at the root.
  auto RootMoment = [&](double q0, double q1) { return RoundResult(1.0 / 6.0 * (2 * q0 + q1) * L * L, 0.001); };
  MdUlt[0] = RootMoment(LoadUlt[0][0], LoadUlt[1][0]);
  MdUlt[1] = RootMoment(LoadUlt[0][1], LoadUlt[1][1]);
  MdSrv[0] = RootMoment(LoadSrv[0][0], LoadSrv[1][0]);

  // The shear check section at the root, or at half the root thickness
  // from it; the root is the section at the distance 0.
  const double s = bi.FcgSsw() == 0 ? 0.0 : 0.5 * (sloped ? bi.寸法(8) + bi.寸法(9) : bi.寸法(8));
  FootLen = L;
  ShearSecDist = s;
  ShearSpan = L - s;
  if (s == 0) {
    LoadUlt[2][0] = LoadUlt[1][0];
    LoadUlt[2][1] = LoadUlt[1][1];
    LoadSrv[2][0] = LoadSrv[1][0];
  } else {
    auto AtSection = [&](double q0, double q1) { return RoundResult((q0 - q1) / L * s + q1, 0.001); };
    LoadUlt[2][0] = AtSection(LoadUlt[0][0], LoadUlt[1][0]);
    LoadUlt[2][1] = AtSection(LoadUlt[0][1], LoadUlt[1][1]);
    LoadSrv[2][0] = AtSection(LoadSrv[0][0], LoadSrv[1][0]);
  }
  auto Shear = [&](double q0, double q2) { return RoundResult((q0 + q2) * 0.5 * ShearSpan, 0.001); };
  VdUlt[0] = Shear(LoadUlt[0][0], LoadUlt[2][0]);
  VdUlt[1] = Shear(LoadUlt[0][1], LoadUlt[2][1]);
  VdSrv[0] = Shear(LoadSrv[0][0], LoadSrv[2][0]);
  PosX[2] = ShearSpan;
}

}  // namespace Gen_CalC
