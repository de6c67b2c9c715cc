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

const SlabMember& FrontWall() {
  using namespace Gen_CalA;
  static const SlabResults results{MdUlt,     SecD,       As,    Mud,
                                   BendRatio, BendJudge,  VdUlt, Vcd,
                                   ShearRatio, ShearJudge, MdSrv, SigmaSe,
                                   CrackW,    CrackCoef,  CrackWlim, CrackJudge,
                                   VdSrv,     ShearSrvJudge, IonJudge, SigmaCJudgeVal};
  static const SlabMember member{
      4,
      results,
      [] {
        const CBlockInfo& b = Typedef::BlockInfo();
        return SlabBars{b.FrontWallBarKind1, b.FrontWallBarKind2, b.FrontWallBarPitch};
      },
      {{Grid::GAM_mae, Grid::GBM_mae, Boxes::txtFlexG_MaeS, Boxes::txtFlexG_Mae},
       {Grid::GAM_mae2, Grid::GBM_mae2, Boxes::txtFlexG_MaeS2, Boxes::txtFlexG_Mae2}},
      // A position is checked when its level is entered.
      [](int p) { return Typedef::BlockInfo().検討前壁(static_cast<std::int16_t>(p)) != Math01::NoValue; },
      // The surface chloride of the face: item 0 the land side, 1 the sea side.
      [](int, int s) { return Typedef::BlockInfo().C0(s); },
      [](View& v, const SlabFace& face, int p, bool checked) {
        for (int k : {2 * p, 2 * p + 1, 2 * p + 8, 2 * p + 9}) v.SetBoxVisible(face.kinds, k, checked);
        for (int k : {p, p + 4}) v.SetBoxVisible(face.pitches, k, checked);
      }};
  return member;
}

}  // namespace

void MaeBoxTexts(View& view) { SlabBoxTexts(view, 4, FrontWall().bars(), FrontWall().faces); }

}  // namespace GenGrid

namespace Gen_CalA {

void GenMaeShowGrid() {
  if (GenGrid::View* view = GenGrid::Current()) GenGrid::ShowSlabGrids(*view, GenGrid::FrontWall());
}

}  // namespace Gen_CalA
