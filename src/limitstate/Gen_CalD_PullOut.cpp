// Pull-out of the joint bars that tie a counterfort to the front wall and
// to the base slab: members in axial tension under the design load that
// the wall or the slab hands on, ultimate limit state.
#include "base/Marume.h"
#include "base/Math01.h"
#include "base/Typedef1.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenStore.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalD.h"
#include "limitstate/Gen_CalE.h"

namespace Gen_CalD {

namespace {

double Checked(const char* step, double v, const char* array, std::initializer_list<int> indices) {
  return GenStore::Finite(v, step, array, indices);
}

}  // namespace

void GenNukLoad(LimitStateResults& results) {
  CounterfortResults& cf = results.counterforts;
  constexpr const char* kStep = "GenNukLoad";
  CBlockInfo& bi = Typedef::BlockInfo();
  // Only the positions the force steps computed for this case.
  const int slabSections = bi.検討底盤() == 0 ? 2 : 3;
  for (int c = 0; c <= 1; ++c) {
    double pmax = 0;
    for (std::int16_t p = 0; p <= 3; ++p) {
      if (bi.検討前壁(p) == Math01::NoValue) continue;
      if (results.frontWall.MaeLoad[0][p][c] > pmax) pmax = results.frontWall.MaeLoad[0][p][c];
    }
    double pmin = 0;
    for (int p = 0; p < slabSections; ++p)
      if (results.baseSlab.PdUlt[p][c] < pmin) pmin = results.baseSlab.PdUlt[p][c];
    cf.NukP[0][c] = Checked(kStep, pmax, "Gen_CalD.NukP", {0, c});
    cf.NukP[1][c] = Checked(kStep, -pmin, "Gen_CalD.NukP", {1, c});
  }
}

void GenNukCheck(LimitStateResults& results) {
  CounterfortResults& cf = results.counterforts;
  constexpr const char* kStep = "GenNukCheck";
  CBlockInfo& bi = Typedef::BlockInfo();
  const double gb[2] = {bi.GbA(0, 0), bi.SwGb() != 0 ? bi.GbA(0, 1) : bi.GbA(0, 0)};
  const double width = bi.NFhk() != 0 ? bi.寸法(0) * 0.5 : bi.寸法(0);
  for (int i = 0; i <= 1; ++i) {
    for (int c = 0; c <= 1; ++c) {
      auto Put = [&](double (&array)[3][3], const char* name, double v) {
        array[i][c] = Checked(kStep, v, name, {i, c});
      };
      Put(cf.NukB, "Gen_CalD.NukB", width);
      Put(cf.NukTd, "Gen_CalD.NukTd", RoundResult(cf.NukP[i][c] * cf.NukB[i][c], 0.001));
      const double pitch = Typedef::BlockInfo().JointBarPitch[i];
      if (pitch >= 0.0001) {
        // Two bars at each pitch; 1000/pitch to the nearest whole number.
        cf.NukBarCount[i] = static_cast<std::int32_t>(RoundHalfEven(1000 / pitch)) * 2;
        const double phi = Typedef1::RebarItem(Typedef::BlockInfo().JointBarKind[i], 1).Number();
        Put(cf.NukAs, "Gen_CalD.NukAs", RoundResult(Gen_CalE::BarArea(phi, 0, 0, cf.NukBarCount[i], 0, 0), 0.01));
      } else {
        cf.NukBarCount[i] = 0;
        cf.NukAs[i][c] = 0;
      }
      Put(cf.NukGb, "Gen_CalD.NukGb", RoundResult(Gen_CalE::CalcNud(cf.NukAs[i][c], results.materials.Fyd[c], gb[c]), 0.001));
      Put(cf.NukGiTd, "Gen_CalD.NukGiTd", bi.GiA(0, c) * cf.NukTd[i][c]);
      Put(cf.NukNud, "Gen_CalD.NukNud",
          cf.NukGb[i][c] >= 0.000001 ? RoundToUnit(cf.NukGiTd[i][c] / cf.NukGb[i][c], 0.001, 2) : 0.0);
      cf.NukJudge[i][c] = cf.NukNud[i][c] == 0 ? "   " : cf.NukNud[i][c] > 1.0 ? "OUT" : "OK";
    }
  }
}

}  // namespace Gen_CalD
