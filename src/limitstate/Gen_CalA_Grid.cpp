// The front-wall result grids of the reinforcement page: both sides'
// ultimate grids with the bar boxes over them, then both serviceability
// grids.
#include "base/Math01.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenGridFill.h"
#include "limitstate/Gen_CalA.h"

namespace GenGrid {

namespace {

// The engineer's bars, read from the case each time it is asked.
SlabBars FrontWallBars() {
  const CBlockInfo& b = Typedef::BlockInfo();
  return SlabBars{b.FrontWallBarKind1, b.FrontWallBarKind2, b.FrontWallBarPitch};
}

const SlabFace kFrontWallFaces[2] = {
    {Grid::GAM_mae, Grid::GBM_mae, Boxes::txtFlexG_MaeS, Boxes::txtFlexG_Mae},
    {Grid::GAM_mae2, Grid::GBM_mae2, Boxes::txtFlexG_MaeS2, Boxes::txtFlexG_Mae2}};

void ShowFrontWall(View& view, const FrontWallResults& fw) {
  const SlabResults results{fw.MdUlt,     fw.SecD,       fw.As,    fw.Mud,
                            fw.BendRatio, fw.BendJudge,  fw.VdUlt, fw.Vcd,
                            fw.ShearRatio, fw.ShearJudge, fw.MdSrv, fw.SigmaSe,
                            fw.CrackW,    fw.CrackCoef,  fw.CrackWlim, fw.CrackJudge,
                            fw.VdSrv,     fw.ChlorideJudge, fw.ConcreteStressJudge, fw.SigmaCJudgeVal};
  const SlabMember member{
      4,
      results,
      FrontWallBars,
      {kFrontWallFaces[0], kFrontWallFaces[1]},
      // A position is checked when its level is entered.
      [](int p) { return Typedef::BlockInfo().検討前壁(static_cast<std::int16_t>(p)) != Math01::NoValue; },
      // The surface chloride of the face: item 0 the land side, 1 the sea side.
      [](int, int s) { return Typedef::BlockInfo().C0(s); },
      [](View& v, const SlabFace& face, int p, bool checked) {
        for (int k : {2 * p, 2 * p + 1, 2 * p + 8, 2 * p + 9}) v.SetBoxVisible(face.kinds, k, checked);
        for (int k : {p, p + 4}) v.SetBoxVisible(face.pitches, k, checked);
      }};
  ShowSlabGrids(view, member);
}

}  // namespace

void MaeBoxTexts(View& view) { SlabBoxTexts(view, 4, FrontWallBars(), kFrontWallFaces); }

}  // namespace GenGrid

namespace Gen_CalA {

void GenMaeShowGrid(const LimitStateResults& results) {
  if (GenGrid::View* view = GenGrid::Current()) GenGrid::ShowFrontWall(*view, results.frontWall);
}

}  // namespace Gen_CalA
