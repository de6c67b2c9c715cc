// Design loads and member forces of the base slab: a strip one metre wide
// at each check section and at the end of the ground reaction, spanning
// between the counterforts or cantilevering from a single one.
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "limitstate/EngineStore.h"
#include "limitstate/BaseSlab.h"

namespace LimitStateBaseSlab {

namespace {

constexpr EngineSteps::Step kStep = EngineSteps::Step::BaseSlabForces;

double Checked(const DesignCase& designCase, double v, std::initializer_list<int> indices) {
  return EngineStore::Finite(designCase, v, kStep, indices);
}

// Where the ground reaction of the key's case ends: point 2 for a
// triangular reaction (far-end value not entered) whose point 2 is
// entered, the heel otherwise.
double ReactionEnd(const DesignCase& designCase, std::int32_t key) {
  const bool triangular = designCase.荷重地盤反力(地盤反力項目::後端強度, key) <= Numerics::NoValue;
  const double contact = designCase.荷重地盤反力(地盤反力項目::接地長, key);
  return triangular && contact > Numerics::NoValue ? contact : designCase.寸法(寸法項目::全奥行);
}

struct SlabForces {
  double md[2] = {};  // by face
  double vd[2] = {};
};

// Forces of the net design load w (upward positive). Two counterforts: the
// upper face takes, positive, the moment that puts it in tension, the lower
// face, negative, the other; a load of 0 counts as downward.
SlabForces Strip(double w, bool two, bool fixedEnds, double L, double a) {
  SlabForces f;
  if (!two) {
    f.md[0] = w * L * L / 2;
    f.vd[0] = w * L;
    return f;
  }
  const double span = fixedEnds ? L * L / 24 : (L * L - 4 * a * a) / 8;
  const double support = fixedEnds ? -L * L / 12 : -a * a / 2;
  if (w > 0) {
    f.md[0] = w * span;
    f.md[1] = w * support;
    f.vd[0] = w * L / 2;
    f.vd[1] = -w * L / 2;
  } else {
    f.md[0] = w * support;
    f.md[1] = w * span;
    f.vd[0] = -w * L / 2;
    f.vd[1] = w * L / 2;
  }
  return f;
}

}  // namespace

void GenBaseSlabForces(const DesignCase& designCase, LimitStateResults& results) {
  BaseSlabResults& sb = results.baseSlab;
  const bool two = designCase.NCounterfort() != 0;
  const bool fixedEnds = designCase.扶壁二枚単純ばりSw() == 1;
  const double L = two ? designCase.寸法(寸法項目::扶壁間長) : designCase.寸法(寸法項目::全幅) / 2;
  const double a = two ? designCase.寸法(寸法項目::張出長) : 0;
  // Any section code but 0 counts as three sections.
  const bool three = designCase.検討底盤() != 0;
  const int heel = three ? 2 : 1;
  // The second case reads the inputs of its own pattern: the pull-back
  // values under 常時＋引き波時, the seismic ones otherwise.
  const std::int32_t key[2] = {LoadCase::kNormal, designCase.検討パターン() == 2 ? LoadCase::kPullBack : LoadCase::kSeismic};
  const double Pv[2] = {designCase.底版背面土圧常時(), designCase.底版背面土圧地震()};
  const double Pf[2] = {designCase.底版前壁摩擦力常時(), designCase.底版前壁摩擦力地震()};

  // Back earth pressure and friction at the sections: the back pressure
  // grows from 0 at the front section to its full value at the heel, the
  // friction falls from its full value to 0.
  BaseSlabPositionLoads (&at)[4] = sb.loadsAt;
  for (int p = 0; p <= 2; ++p) {
    for (int c = 0; c <= 1; ++c) at[p].backPressure[c] = at[p].friction[c] = 0;
    at[p].uplift = 0;
  }
  for (int c = 0; c <= 1; ++c) {
    at[0].backPressure[c] = 0;
    at[heel].backPressure[c] = Checked(designCase, -Pv[c], {heel, c});
    at[0].friction[c] = Checked(designCase, Pf[c], {0, c});
    at[heel].friction[c] = 0;
    if (three) {
      at[1].backPressure[c] = Checked(designCase, RoundResult(-Pv[c] / 2, 0.001, designCase.丸めSw()), {1, c});
      at[1].friction[c] = Checked(designCase, RoundResult(Pf[c] / 2, 0.001, designCase.丸めSw()), {1, c});
    }
  }
  // Negative uplift, normal case only.
  if (designCase.限界状態揚圧力考慮()) {
    for (int k = 1; k <= 3; ++k) {
      if (k == 2 && !three) continue;
      const int p = k == 3 ? heel : k - 1;
      at[p].uplift = Checked(designCase, -designCase.限界状態揚圧力(designCase.comp底盤位置(static_cast<std::int16_t>(k))), {p, 0});
    }
  }

  double slabGamma = 0;
  const double slab = -SlabSoilLayers::BaseSlabWeight(designCase, slabGamma);
  const double xFront = designCase.comp底盤位置(1);
  const double xHeel = designCase.comp底盤位置(3);

  for (int k = 0; k <= 3; ++k) {
    if (k == 1 && !three) continue;
    const int s = k == 3 ? 3 : (k == 2 ? heel : k);
    double x[2];
    for (int c = 0; c <= 1; ++c) {
      x[c] = k < 3 ? designCase.comp底盤位置(static_cast<std::int16_t>(k + 1)) : ReactionEnd(designCase, key[c]);
    }

    at[s].x = Checked(designCase, x[0], {s});
    for (int c = 0; c <= 1; ++c) {
      at[s].groundReaction[c] = Checked(designCase, designCase.地盤反力(x[c], key[c]), {s, c});
    }
    for (int c = 0; c <= 1; ++c) {
      const double q = designCase.形状種類() == 2 && s == 0 ? 0 : -designCase.上載荷重(key[c]);
      at[s].surcharge[c] = Checked(designCase, q, {s, c});
    }
    at[s].slabWeight = Checked(designCase, slab, {s});
    // The head of the water under the slab; none under a slab above R.W.L.
    at[s].waterHead = Checked(designCase, SlabSoilLayers::WaterHeadUnderSlab(designCase), {s, 1});
    at[s].waterPressure = Checked(designCase, RoundResult(designCase.単重(単重項目::海水) * at[s].waterHead, 0.001, designCase.丸めSw()), {s, 0});
    for (int c = 0; c <= 1; ++c) {
      designCase.底盤上載荷重(static_cast<std::int16_t>(s), x[c], key[c], sb.SlabLayers);
      Checked(designCase, sb.SlabLayers.DeadLoad[s][c], {s, c});
    }
    Checked(designCase, sb.SlabLayers.SoilLoad[s], {s});

    // Back pressure, friction and uplift exist at the sections only; the
    // end of the ground reaction takes them from the line through the front
    // section and the heel, extended beyond it.
    if (s == 3) {
      for (int c = 0; c <= 1; ++c) {
        at[3].backPressure[c] =
            Checked(designCase, Numerics::OnLine(xFront, at[0].backPressure[c], xHeel, at[heel].backPressure[c], x[c]), {3, c});
      }
      for (int c = 0; c <= 1; ++c) {
        at[3].friction[c] =
            Checked(designCase, Numerics::OnLine(xFront, at[0].friction[c], xHeel, at[heel].friction[c], x[c]), {3, c});
      }
      at[3].uplift = Checked(designCase, Numerics::OnLine(xFront, at[0].uplift, xHeel, at[heel].uplift, x[0]), {3, 0});
    }

    // Design loads: ultimate normal (0, 0), ultimate second case (0, 1),
    // serviceability normal (1, 0). The second case takes the hydrostatic
    // pressure of the normal case and no uplift.
    const bool water = designCase.GnBaseSlab() != 0;
    auto design = [&](std::int32_t t, std::int32_t c) {
      const 限界状態項目 state = k限界状態[t];
      const 荷重ケース項目 kase = k荷重ケース[c];
      double w = designCase.GfJ(state, kase) * sb.SlabLayers.DeadLoad[s][c];
      w += designCase.GfW(state, kase) * at[s].surcharge[c];
      w += designCase.GfH(state, kase) * at[s].groundReaction[c];
      if (water) w += designCase.GfF(state, kase) * at[s].waterPressure;
      w += designCase.GfDf(state, kase) * at[s].friction[c];
      w += designCase.GfDv(state, kase) * at[s].backPressure[c];
      if (c == 0) w += designCase.GfPu(state, kase) * at[s].uplift;
      return RoundResult(w, 0.001, designCase.丸めSw());
    };
    DesignLoads& load = sb.load[s];
    load.ultimate[0] = Checked(designCase, design(0, 0), {s, 0});
    load.ultimate[1] = Checked(designCase, design(0, 1), {s, 1});
    load.service = Checked(designCase, design(1, 0), {s, 0});

    const int faces = two ? 2 : 1;
    const double w[3] = {load.ultimate[0], load.ultimate[1], load.service};
    SlabSectionForces& forces = sb.forces[s];
    for (int t = 0; t <= 2; ++t) {
      const SlabForces f = Strip(w[t], two, fixedEnds, L, a);
      const int c = t == 1 ? 1 : 0;
      for (int face = 0; face < faces; ++face) {
        SectionForces& at = t == 2 ? forces.service[face] : forces.ultimate[c][face];
        at.Md = Checked(designCase, RoundResult(f.md[face], 0.001, designCase.丸めSw()), {s, c, face});
        at.Vd = Checked(designCase, RoundResult(f.vd[face], 0.001, designCase.丸めSw()), {s, c, face});
      }
    }
  }
}

}  // namespace LimitStateBaseSlab
