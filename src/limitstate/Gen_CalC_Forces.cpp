// Footing design loads and member forces: own weight, ground reaction and
// uplift at the tip and the root, the moment at the root and the shear at
// the shear check section, per load case and limit state.
#include "base/Format.h"
#include "base/Marume.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenStore.h"
#include "limitstate/Gen_CalC.h"

namespace Gen_CalC {

namespace {

constexpr const char* kStep = "GenFucForces";

double Checked(double v, const char* array, std::initializer_list<int> indices) {
  return GenStore::Finite(v, kStep, array, indices);
}

}  // namespace

void GenFucForces() {
  CBlockInfo& bi = Typedef::BlockInfo();
  const double L = bi.寸法(7);
  const bool sloped = bi.形状種類() == 0;
  PosX[0] = 0;
  PosX[1] = Checked(L, "Gen_CalC.PosX", {1});

  // The second case reads the reaction of its own key: the pull-back
  // reaction is entered under key 64.
  const std::int32_t keys[2] = {16, bi.検討パターン() == 2 ? 64 : 32};
  for (int k = 0; k <= 1; ++k)
    for (int p = 0; p <= 1; ++p)
      LoadReaction[p][k] = Checked(bi.地盤反力(PosX[p], keys[k]), "Gen_CalC.LoadReaction", {p, k});

  const double w = ValText(bi.盤重());
  const double rootThickness = sloped ? bi.寸法(8) + bi.寸法(9) : bi.寸法(8);
  LoadSelf[0] = Checked(RoundResult(-w * bi.寸法(8), 0.001), "Gen_CalC.LoadSelf", {0});
  LoadSelf[1] = Checked(RoundResult(-w * rootThickness, 0.001), "Gen_CalC.LoadSelf", {1});

  // The second case never carries uplift.
  for (int p = 0; p <= 1; ++p) {
    LoadUplift[p][0] = bi.揚圧力考慮G() ? Checked(-bi.揚圧力G(PosX[p]), "Gen_CalC.LoadUplift", {p, 0}) : 0.0;
    LoadUplift[p][1] = 0;
  }

  // Own weight, ground reaction and uplift with the factors of the limit
  // state t and case k.
  auto Factored = [&](int t, int k, int p) {
    return RoundResult(bi.GfJ(t, k) * LoadSelf[p] + bi.GfH(t, k) * LoadReaction[p][k] +
                           bi.GfPu(t, k) * LoadUplift[p][k],
                       0.001);
  };
  for (int p = 0; p <= 1; ++p) {
    LoadUlt[p][0] = Checked(Factored(0, 0, p), "Gen_CalC.LoadUlt", {p, 0});
    LoadUlt[p][1] = Checked(Factored(0, 1, p), "Gen_CalC.LoadUlt", {p, 1});
    LoadSrv[p][0] = Checked(Factored(1, 0, p), "Gen_CalC.LoadSrv", {p, 0});
  }

  // A load varying linearly from q0 at the tip to q1 at the root.
  auto RootMoment = [&](double q0, double q1) { return RoundResult(1.0 / 6.0 * (2 * q0 + q1) * L * L, 0.001); };
  MdUlt[0] = Checked(RootMoment(LoadUlt[0][0], LoadUlt[1][0]), "Gen_CalC.MdUlt", {0});
  MdUlt[1] = Checked(RootMoment(LoadUlt[0][1], LoadUlt[1][1]), "Gen_CalC.MdUlt", {1});
  MdSrv[0] = Checked(RootMoment(LoadSrv[0][0], LoadSrv[1][0]), "Gen_CalC.MdSrv", {0});

  // The shear check section at the root, or at half the root thickness
  // from it; the root is the section at the distance 0, whose load is the
  // root's.
  const double s = bi.FcgSsw() == 0 ? 0.0 : 0.5 * rootThickness;
  FootLen = L;
  ShearSecDist = Checked(s, "Gen_CalC.ShearSecDist", {});
  ShearSpan = Checked(L - s, "Gen_CalC.ShearSpan", {});
  auto AtSection = [&](double q0, double q1) {
    return s == 0 ? q1 : RoundResult((q0 - q1) / L * s + q1, 0.001);
  };
  LoadUlt[2][0] = Checked(AtSection(LoadUlt[0][0], LoadUlt[1][0]), "Gen_CalC.LoadUlt", {2, 0});
  LoadUlt[2][1] = Checked(AtSection(LoadUlt[0][1], LoadUlt[1][1]), "Gen_CalC.LoadUlt", {2, 1});
  LoadSrv[2][0] = Checked(AtSection(LoadSrv[0][0], LoadSrv[1][0]), "Gen_CalC.LoadSrv", {2, 0});
  auto Shear = [&](double q0, double q2) { return RoundResult((q0 + q2) * 0.5 * ShearSpan, 0.001); };
  VdUlt[0] = Checked(Shear(LoadUlt[0][0], LoadUlt[2][0]), "Gen_CalC.VdUlt", {0});
  VdUlt[1] = Checked(Shear(LoadUlt[0][1], LoadUlt[2][1]), "Gen_CalC.VdUlt", {1});
  VdSrv[0] = Checked(Shear(LoadSrv[0][0], LoadSrv[2][0]), "Gen_CalC.VdSrv", {0});
  PosX[2] = ShearSpan;
}

}  // namespace Gen_CalC
