// Design loads and member forces of the front wall: a horizontal strip one
// metre high at each check section, spanning between the counterforts or
// cantilevering from a single one.
#include <cmath>

#include "base/Rounding.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "limitstate/EngineStore.h"
#include "limitstate/FrontWall.h"

namespace LimitStateFrontWall {

namespace {

constexpr EngineSteps::Step kStep = EngineSteps::Step::FrontWallForces;

struct StripForces {
  double md[2] = {};  // by face
  double vd[2] = {};
};

// Forces of one design load w (kN/m2) on the strip. One counterfort: a
// cantilever of length L, face 0 only. Two: span L between the
// counterforts, overhang a beyond each, as a fixed-end or a simple beam.
StripForces Strip(double w, bool two, bool fixedEnds, double L, double a) {
  StripForces f;
  if (!two) {
    f.md[0] = 0.5 * w * L * L;
    f.vd[0] = L * w;
    return f;
  }
  if (fixedEnds) {
    f.md[0] = (-w * L * L) / 12;
    f.md[1] = (L * w * L) / 24;
  } else {
    f.md[0] = -0.5 * w * a * a;
    f.md[1] = (1.0 / 8) * w * (L * L - 4 * a * a);
  }
  // A negative mid-span moment governs at the counterforts when it is the
  // larger hogging moment, and leaves no sagging moment in the span.
  if (f.md[1] < 0) {
    if (f.md[1] < f.md[0]) f.md[0] = f.md[1];
    f.md[1] = 0;
  }
  f.vd[0] = -0.5 * w * L;
  f.vd[1] = 0.5 * w * L;
  return f;
}

double Stored(const DesignCase& designCase, double v, int p, int c, int face) {
  return EngineStore::Finite(designCase, RoundResult(v, 0.001, designCase.丸めSw()), kStep, {p, c, face});
}

}  // namespace

void GenFrontWallForces(const DesignCase& designCase, LimitStateResults& results) {
  FrontWallResults& fw = results.frontWall;
  const bool two = designCase.NCounterfort() != 0;
  const bool fixedEnds = designCase.扶壁二枚単純ばりSw() == 1;
  const double L = two ? designCase.寸法(寸法項目::扶壁間長) : designCase.寸法(寸法項目::全幅) / 2;
  const double a = two ? designCase.寸法(寸法項目::張出長) : 0;
  // The dynamic water pressure belongs to the seismic case alone. The wave
  // pull-back case carries the pull-back pressure, and the residual water
  // only where the engineer adds it to the pull-back (残留水圧考慮), as the
  // counterforts and the load figure take them.
  const bool dynamicWater = designCase.DsSw() == 1 && designCase.検討パターン() == 1;
  const bool pullBack = designCase.検討パターン() == 2;
  const bool secondResidual = !pullBack || designCase.残留水圧考慮();

  for (int i = 0; i <= 3; ++i) {
    const double h = designCase.検討前壁(static_cast<std::int16_t>(i));
    if (h == Numerics::NoValue) continue;
    const double z = h + designCase.据付高() + designCase.寸法(寸法項目::底版厚);

    double col[7];
    col[0] = designCase.標高での荷重土圧(z, LoadCase::kFourth);
    col[1] = designCase.標高での荷重土圧(z, LoadCase::kNormal);
    col[2] = designCase.標高での荷重土圧(z, LoadCase::kSeismic);
    col[3] = designCase.標高での荷重残留水圧(z, LoadCase::kNormal);
    col[4] = designCase.標高での荷重残留水圧(z, LoadCase::kSeismic);
    designCase.動水圧強度(z, col[6], col[5]);
    FrontWallLevelLoads& level = fw.levelLoads[i];
    double* const levelSlot[7] = {&level.fourthCaseEarth,  &level.earth[0],       &level.earth[1],    &level.residualWater[0],
                                  &level.residualWater[1], &level.dynamicWater, &level.dynamicDepth};
    for (int k = 0; k <= 6; ++k) *levelSlot[k] = EngineStore::Finite(designCase, col[k], kStep, {k, i});

    // Ultimate normal, ultimate second case, serviceability normal.
    constexpr 限界状態項目 ultimate = 限界状態項目::終局, service = 限界状態項目::使用;
    constexpr 荷重ケース項目 normal = 荷重ケース項目::常時, second = 荷重ケース項目::地震時引き波時;
    double p[3];
    p[0] = designCase.GfD(ultimate, normal) * col[1] + designCase.GfS(ultimate, normal) * col[3];
    p[1] = designCase.GfD(ultimate, second) * col[2] + (secondResidual ? designCase.GfS(ultimate, second) * col[4] : 0.0);
    if (dynamicWater) p[1] = designCase.GfDs(ultimate, second) * col[5] + p[1];
    if (pullBack) p[1] += designCase.標高での荷重引波圧(z);
    p[2] = designCase.GfD(service, normal) * col[1] + designCase.GfS(service, normal) * col[3];
    // A load's entry: its table (0 ultimate, 1 serviceability), position
    // and case.
    const int table[3] = {0, 0, 1};
    const int kase[3] = {0, 1, 0};
    DesignLoads& load = fw.load[i];
    DesignLoads& before = fw.loadBeforeSlope[i];
    double* const loadSlot[3] = {&load.ultimate[0], &load.ultimate[1], &load.service};
    double* const beforeSlot[3] = {&before.ultimate[0], &before.ultimate[1], &before.service};
    for (int k = 0; k <= 2; ++k) {
      p[k] = EngineStore::Finite(designCase, RoundResult(p[k], 0.001, designCase.丸めSw()), kStep, {table[k], i, kase[k]});
      *loadSlot[k] = *beforeSlot[k] = p[k];
    }
    if (designCase.形状種類() == 2) {
      const double cosine = std::cos(designCase.傾斜前壁外形(傾斜前壁外形項目::前壁傾斜角));
      for (int k = 0; k <= 2; ++k) {
        p[k] = EngineStore::Finite(designCase, RoundResult(p[k] * cosine, 0.001, designCase.丸めSw()), kStep, {table[k], i, kase[k]});
        *loadSlot[k] = p[k];
      }
    }

    const int faces = two ? 2 : 1;
    SlabSectionForces& forces = fw.forces[i];
    for (int k = 0; k <= 2; ++k) {
      const StripForces f = Strip(p[k], two, fixedEnds, L, a);
      for (int face = 0; face < faces; ++face) {
        SectionForces& at = k == 2 ? forces.service[face] : forces.ultimate[kase[k]][face];
        at.Md = Stored(designCase, f.md[face], i, kase[k], face);
        at.Vd = Stored(designCase, f.vd[face], i, kase[k], face);
      }
    }
  }
}

}  // namespace LimitStateFrontWall
