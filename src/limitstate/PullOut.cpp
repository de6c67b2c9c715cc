// Pull-out of the joint bars that tie a counterfort to the front wall and
// to the base slab: members in axial tension under the design load that
// the wall or the slab hands on, ultimate limit state.
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "limitstate/EngineStore.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Counterfort.h"
#include "limitstate/SectionFormulas.h"

namespace LimitStateCounterfort {

namespace {

double Checked(const DesignCase& designCase, EngineSteps::Step step, double v, std::initializer_list<int> indices) {
  return EngineStore::Finite(designCase, v, step, indices);
}

}  // namespace

void GenPullOutLoad(const DesignCase& designCase, LimitStateResults& results) {
  CounterfortResults& cf = results.counterforts;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::PullOutLoad;
  // Only the positions the force steps computed for this case.
  const int slabSections = designCase.検討底盤() == 0 ? 2 : 3;
  for (int c = 0; c <= 1; ++c) {
    double pmax = 0;
    for (std::int16_t p = 0; p <= 3; ++p) {
      if (designCase.検討前壁(p) == Numerics::NoValue) continue;
      if (results.frontWall.load[p].ultimate[c] > pmax) pmax = results.frontWall.load[p].ultimate[c];
    }
    double pmin = 0;
    for (int p = 0; p < slabSections; ++p)
      if (results.baseSlab.load[p].ultimate[c] < pmin) pmin = results.baseSlab.load[p].ultimate[c];
    cf.pullOut[0].cases[c].p = Checked(designCase, kStep, pmax, {0, c});
    cf.pullOut[1].cases[c].p = Checked(designCase, kStep, -pmin, {1, c});
  }
}

void GenPullOutCheck(const DesignCase& designCase, LimitStateResults& results) {
  CounterfortResults& cf = results.counterforts;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::PullOutCheck;
  const double gb[2] = {designCase.GbA(限界状態項目::終局, 荷重ケース項目::常時),
                        designCase.GbA(限界状態項目::終局, designCase.SwGb() != 0 ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)};
  const double width = designCase.NCounterfort() != 0 ? designCase.寸法(寸法項目::全幅) * 0.5 : designCase.寸法(寸法項目::全幅);
  for (int i = 0; i <= 1; ++i) {
    for (int c = 0; c <= 1; ++c) {
      PullOutJoint& joint = cf.pullOut[i];
      PullOutCase& to = joint.cases[c];
      auto Put = [&](double& entry, double v) { entry = Checked(designCase, kStep, v, {i, c}); };
      Put(to.B, width);
      Put(to.Td, RoundResult(to.p * to.B, 0.001, designCase.丸めSw()));
      const double pitch = designCase.JointBarPitch[i];
      if (pitch >= 0.0001) {
        // Two bars at each pitch; 1000/pitch to the nearest whole number
        // (halves to even), then doubled, so the count is always even (6 bars
        // at 300 mm). The allowable-stress check (allowable/PullOutCheck.cpp)
        // rounds the count of both rows together and may count an odd number
        // (7 at 300 mm): the two methods differ here on purpose.
        joint.barCount = static_cast<std::int32_t>(RoundHalfEven(1000 / pitch)) * 2;
        const double phi = BarTables::RebarItem(designCase.JointBarKind[i], 1).Number();
        Put(to.As, RoundResult(SectionFormulas::BarArea(phi, 0, 0, joint.barCount, 0, 0), 0.01, designCase.丸めSw()));
      } else {
        joint.barCount = 0;
        to.As = 0;
      }
      Put(to.Nud, RoundResult(SectionFormulas::CalcNud(to.As, results.materials.Fyd[c], gb[c]), 0.001, designCase.丸めSw()));
      Put(to.giTd, designCase.GiA(限界状態項目::終局, k荷重ケース[c]) * to.Td);
      Put(to.ratio, to.Nud >= 0.000001 ? RoundToUnit(to.giTd / to.Nud, 0.001, 2) : 0.0);
      to.judge = to.ratio == 0 ? "   " : to.ratio > 1.0 ? "OUT" : "OK";
    }
  }
}

}  // namespace LimitStateCounterfort
