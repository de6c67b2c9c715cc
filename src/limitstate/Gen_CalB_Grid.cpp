// The base-slab result grids of the reinforcement page: both faces'
// ultimate grids with the bar boxes over them, then both serviceability
// grids. Both faces are shown whatever the number of counterforts.
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenGridFill.h"
#include "limitstate/Gen_CalB.h"

namespace GenGrid {

namespace {

// The engineer's bars, read from the case each time it is asked.
SlabBars BaseSlabBars() {
  const CBlockInfo& b = Typedef::BlockInfo();
  return SlabBars{b.BaseSlabBarKind1, b.BaseSlabBarKind2, b.BaseSlabBarPitch};
}

const SlabFace kBaseSlabFaces[2] = {
    {Grid::GAM_tei, Grid::GBM_tei, Boxes::txtFlexG_TeiS, Boxes::txtFlexG_Tei},
    {Grid::GAM_tei2, Grid::GBM_tei2, Boxes::txtFlexG_TeiS2, Boxes::txtFlexG_Tei2}};

void ShowBaseSlab(View& view, const BaseSlabResults& sb) {
  const SlabResults results{sb.MdUlt,      sb.SecD,       sb.As,      sb.Mud,       sb.BendRatio,  sb.BendJudge,  sb.VdUlt,
                            sb.Vcd,        sb.ShearRatio, sb.ShearJudge, sb.MdSrv,  sb.SigmaSe,    sb.CrackW,     sb.CrackCoef,
                            sb.CrackWlim,  sb.CrackJudge, sb.VdSrv,   sb.ChlorideJudge, sb.SigmaCJudge, sb.SigmaCFlag};
  const SlabMember member{
      3,
      results,
      BaseSlabBars,
      {kBaseSlabFaces[0], kBaseSlabFaces[1]},
      // Two check sections (検討底盤 0) leave position 2 out.
      [](int p) { return p <= Typedef::BlockInfo().検討底盤() + 1; },
      // The surface chloride the check took for the section's exposure face.
      [&sb](int p, int s) { return sb.ChlorideC0[p][0][s]; },
      // Only position 2 comes and goes with the number of sections; the
      // other boxes keep their visibility.
      [](View& v, const SlabFace& face, int p, bool checked) {
        if (p != 2) return;
        for (int k : {4, 5, 10, 11}) v.SetBoxVisible(face.kinds, k, checked);
        for (int k : {2, 5}) v.SetBoxVisible(face.pitches, k, checked);
      }};
  ShowSlabGrids(view, member);
}

}  // namespace

void TeiBoxTexts(View& view) { SlabBoxTexts(view, 3, BaseSlabBars(), kBaseSlabFaces); }

}  // namespace GenGrid

namespace Gen_CalB {

void GenTeiShowGrid(const LimitStateResults& results) {
  if (GenGrid::View* view = GenGrid::Current()) GenGrid::ShowBaseSlab(*view, results.baseSlab);
}

}  // namespace Gen_CalB
