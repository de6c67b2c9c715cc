/*
 * Routes a member number to the filler that writes its allowable-stress results, choosing between
 * two fillers for the front wall and the base slab and getting the counterfort's forces from the
 * design case first.
 */
#include "ui/results/ShowResultGrid.h"

#include "ui/results/CounterfortAllowableGrid.h"
#include "ui/results/FootingAllowableGrid.h"
#include "ui/results/FrontWallAllowableGrid.h"
#include "ui/results/PullOutAllowableGrid.h"
#include "ui/results/BaseSlabAllowableGrid.h"

void ShowResultGrid(const DesignCase& bi, std::span<const MemberGrid, 5> grids, int member, bool oneCounterfort) {
  if (member < 0 || member > 4) return;
  // Only the chosen entry is used, so its grid pointer must be set; those of the others may be
  // null.
  const MemberGrid& m = grids[member];
  switch (member) {
    case 0:
      if (oneCounterfort)
        FillGridFrontWall1(bi, *m.grid, m.kinds, m.seconds);
      else
        FillGridFrontWall2(bi, *m.grid, m.kinds, m.seconds);
      break;
    case 1:
      if (oneCounterfort)
        FillGridBaseSlab1(bi, *m.grid, m.kinds, m.seconds);
      else
        FillGridBaseSlab2(bi, *m.grid, m.kinds, m.seconds);
      break;
    case 2: FillGridFooting(bi, *m.grid, m.kinds, m.seconds); break;
    case 3:
      FillGridCounterfort(bi, CounterfortGridForces::CounterfortForces(bi), *m.grid, m.kinds, m.seconds);
      break;
    default: FillGridPullOut(bi, *m.grid, m.kinds, m.seconds); break;
  }
}
