// The base-slab result grids of the reinforcement page: both faces'
// ultimate grids with the bar boxes over them, then both serviceability
// grids. Both faces are shown whatever the number of counterforts.
#include "design/DesignCase.h"
#include "ui/results/ResultGridFill.h"
#include "limitstate/BaseSlab.h"

namespace ResultGridSteps {

namespace {

// The engineer's bars, read from the case each time it is asked.
SlabBars BaseSlabBars(const DesignCase& designCase) {
  return SlabBars{designCase.BaseSlabBarKind1, designCase.BaseSlabBarKind2, designCase.BaseSlabBarPitch};
}

const SlabFace kBaseSlabFaces[2] = {
    {Grid::GAM_baseSlab, Grid::GBM_baseSlab, Boxes::txtFlexLimitState_BaseSlabS, Boxes::txtFlexLimitState_BaseSlab},
    {Grid::GAM_baseSlab2, Grid::GBM_baseSlab2, Boxes::txtFlexLimitState_BaseSlabS2, Boxes::txtFlexLimitState_BaseSlab2}};

void ShowBaseSlabGrids(const DesignCase& designCase, View& view, const BaseSlabResults& sb) {
  const SlabResults results{sb.forces,
                            [&sb](int p, int s) -> const SlabSectionResults& { return sb.sections[p][s]; }};
  const SlabMember member{
      3,
      results,
      [&designCase] { return BaseSlabBars(designCase); },
      {kBaseSlabFaces[0], kBaseSlabFaces[1]},
      // Two check sections (検討底盤 0) leave position 2 out.
      [&designCase](int p) { return p <= designCase.検討底盤() + 1; },
      // The surface chloride the check took for the section's exposure face.
      [&sb](int p, int s) { return sb.sections[p][s].chlorideC0; },
      // Only position 2 comes and goes with the number of sections; the
      // other boxes keep their visibility.
      [](View& v, const SlabFace& face, int p, bool checked) {
        if (p != 2) return;
        for (int k : {4, 5, 10, 11}) v.SetBoxVisible(face.kinds, k, checked);
        for (int k : {2, 5}) v.SetBoxVisible(face.pitches, k, checked);
      }};
  ShowSlabGrids(designCase, view, member);
}

}  // namespace

void BaseSlabBoxTexts(const DesignCase& designCase, View& view) {
  SlabBoxTexts(view, 3, BaseSlabBars(designCase), kBaseSlabFaces);
}

void ShowBaseSlab(const DesignCase& designCase, const LimitStateResults& results, View& view) {
  ShowBaseSlabGrids(designCase, view, results.baseSlab);
}

}  // namespace ResultGridSteps
