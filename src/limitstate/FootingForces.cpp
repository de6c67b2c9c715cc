// Footing design loads and member forces: own weight, ground reaction and
// uplift at the tip and the root, the moment at the root and the shear at
// the shear check section, per load case and limit state.
#include "base/Format.h"
#include "base/Rounding.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "limitstate/EngineStore.h"
#include "limitstate/Footing.h"

namespace LimitStateFooting {

namespace {

constexpr EngineSteps::Step kStep = EngineSteps::Step::FootingForces;

double Checked(const DesignCase& designCase, double v, std::initializer_list<int> indices) {
  return EngineStore::Finite(designCase, v, kStep, indices);
}

}  // namespace

void GenFootingForces(const DesignCase& designCase, LimitStateResults& results) {
  FootingResults& ft = results.footing;
  const double L = designCase.寸法(寸法項目::フーチング長);
  const bool sloped = designCase.形状種類() == 0;
  // The tip and the root, in the order of the indices p their values are
  // named by.
  FootingEnd* const ends[2] = {&ft.tip, &ft.root};
  ft.tip.x = 0;
  ft.root.x = Checked(designCase, L, {1});

  // The second case reads the reaction of its own key: the pull-back
  // reaction is entered under key 64.
  const std::int32_t keys[2] = {LoadCase::kNormal, designCase.検討パターン() == 2 ? LoadCase::kPullBack : LoadCase::kSeismic};
  for (int k = 0; k <= 1; ++k)
    for (int p = 0; p <= 1; ++p)
      ends[p]->groundReaction[k] = Checked(designCase, designCase.地盤反力(ends[p]->x, keys[k]), {p, k});

  // Dry above R.W.L, buoyant below it.
  const double w = SlabSoilLayers::FootingUnitWeight(designCase);
  const double rootThickness = sloped ? designCase.寸法(寸法項目::フーチング厚) + designCase.寸法(寸法項目::フーチングハンチ) : designCase.寸法(寸法項目::フーチング厚);
  ft.tip.selfWeight = Checked(designCase, RoundResult(-w * designCase.寸法(寸法項目::フーチング厚), 0.001, designCase.丸めSw()), {0});
  ft.root.selfWeight = Checked(designCase, RoundResult(-w * rootThickness, 0.001, designCase.丸めSw()), {1});

  // The second case never carries uplift.
  for (int p = 0; p <= 1; ++p) {
    ends[p]->uplift = designCase.限界状態揚圧力考慮() ? Checked(designCase, -designCase.限界状態揚圧力(ends[p]->x), {p, 0}) : 0.0;
  }

  // Own weight, ground reaction and uplift with the factors of the limit
  // state t and case k.
  auto Factored = [&](int t, int k, const FootingEnd& end) {
    const 限界状態項目 state = k限界状態[t];
    const 荷重ケース項目 kase = k荷重ケース[k];
    return RoundResult(designCase.GfJ(state, kase) * end.selfWeight + designCase.GfH(state, kase) * end.groundReaction[k] +
                           designCase.GfPu(state, kase) * (k == 0 ? end.uplift : 0.0),
                       0.001, designCase.丸めSw());
  };
  for (int p = 0; p <= 1; ++p) {
    FootingEnd& end = *ends[p];
    end.load.ultimate[0] = Checked(designCase, Factored(0, 0, end), {p, 0});
    end.load.ultimate[1] = Checked(designCase, Factored(0, 1, end), {p, 1});
    end.load.service = Checked(designCase, Factored(1, 0, end), {p, 0});
  }

  // A load varying linearly from q0 at the tip to q1 at the root.
  auto RootMoment = [&](double q0, double q1) { return RoundResult(1.0 / 6.0 * (2 * q0 + q1) * L * L, 0.001, designCase.丸めSw()); };
  const DesignLoads& tip = ft.tip.load;
  const DesignLoads& root = ft.root.load;
  ft.forces.ultimate[0].Md = Checked(designCase, RootMoment(tip.ultimate[0], root.ultimate[0]), {0});
  ft.forces.ultimate[1].Md = Checked(designCase, RootMoment(tip.ultimate[1], root.ultimate[1]), {1});
  ft.forces.service.Md = Checked(designCase, RootMoment(tip.service, root.service), {0});

  // The shear check section at the root, or at half the root thickness
  // from it; the root is the section at the distance 0, whose load is the
  // root's.
  const double s = designCase.FcgSsw() == 0 ? 0.0 : 0.5 * rootThickness;
  ft.FootLen = L;
  ft.ShearSecDist = Checked(designCase, s, {});
  ft.ShearSpan = Checked(designCase, L - s, {});
  auto AtSection = [&](double q0, double q1) {
    return s == 0 ? q1 : RoundResult((q0 - q1) / L * s + q1, 0.001, designCase.丸めSw());
  };
  DesignLoads& section = ft.shearSection.load;
  section.ultimate[0] = Checked(designCase, AtSection(tip.ultimate[0], root.ultimate[0]), {2, 0});
  section.ultimate[1] = Checked(designCase, AtSection(tip.ultimate[1], root.ultimate[1]), {2, 1});
  section.service = Checked(designCase, AtSection(tip.service, root.service), {2, 0});
  auto Shear = [&](double q0, double q2) { return RoundResult((q0 + q2) * 0.5 * ft.ShearSpan, 0.001, designCase.丸めSw()); };
  ft.forces.ultimate[0].Vd = Checked(designCase, Shear(tip.ultimate[0], section.ultimate[0]), {0});
  ft.forces.ultimate[1].Vd = Checked(designCase, Shear(tip.ultimate[1], section.ultimate[1]), {1});
  ft.forces.service.Vd = Checked(designCase, Shear(tip.service, section.service), {0});
  ft.shearSection.x = ft.ShearSpan;
}

}  // namespace LimitStateFooting
