// The front-wall result grids of the reinforcement page: both sides'
// ultimate grids with the bar boxes over them, then both serviceability
// grids.
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "ui/results/ResultGridFill.h"
#include "limitstate/FrontWall.h"

namespace ResultGridSteps {

namespace {

// The engineer's bars, read from the case each time it is asked.
SlabBars FrontWallBars(const DesignCase& designCase) {
  return SlabBars{designCase.FrontWallBarKind1, designCase.FrontWallBarKind2, designCase.FrontWallBarPitch};
}

const SlabFace kFrontWallFaces[2] = {
    {Grid::GAM_frontWall, Grid::GBM_frontWall, Boxes::txtFlexLimitState_FrontWallS, Boxes::txtFlexLimitState_FrontWall},
    {Grid::GAM_frontWall2, Grid::GBM_frontWall2, Boxes::txtFlexLimitState_FrontWallS2, Boxes::txtFlexLimitState_FrontWall2}};

void ShowFrontWallGrids(const DesignCase& designCase, View& view, const FrontWallResults& fw) {
  const SlabResults results{fw.forces,
                            [&fw](int p, int s) -> const SlabSectionResults& { return fw.sections[p][s]; }};
  const SlabMember member{
      4,
      results,
      [&designCase] { return FrontWallBars(designCase); },
      {kFrontWallFaces[0], kFrontWallFaces[1]},
      // A position is checked when its level is entered.
      [&designCase](int p) { return designCase.検討前壁(static_cast<std::int16_t>(p)) != Numerics::NoValue; },
      // The surface chloride of the face: item 0 the land side, 1 the sea side.
      [&designCase](int, int s) { return designCase.C0(s == 0 ? C0項目::前壁内側 : C0項目::前壁外側); },
      [](View& v, const SlabFace& face, int p, bool checked) {
        for (int k : {2 * p, 2 * p + 1, 2 * p + 8, 2 * p + 9}) v.SetBoxVisible(face.kinds, k, checked);
        for (int k : {p, p + 4}) v.SetBoxVisible(face.pitches, k, checked);
      }};
  ShowSlabGrids(designCase, view, member);
}

}  // namespace

void FrontWallBoxTexts(const DesignCase& designCase, View& view) {
  SlabBoxTexts(view, 4, FrontWallBars(designCase), kFrontWallFaces);
}

void ShowFrontWall(const DesignCase& designCase, const LimitStateResults& results, View& view) {
  ShowFrontWallGrids(designCase, view, results.frontWall);
}

}  // namespace ResultGridSteps
