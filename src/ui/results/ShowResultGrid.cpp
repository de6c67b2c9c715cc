#include "ui/results/ShowResultGrid.h"

#include "ui/results/CounterfortGrid.h"
#include "ui/results/FootingGrid.h"
#include "ui/results/FrontWallGrid.h"
#include "ui/results/PullOutGrid.h"
#include "ui/results/BaseSlabGrid.h"

void ShowResultGrid(std::span<const MemberGrid, 5> grids, int member, bool oneCounterfort) {
  if (member < 0 || member > 4) return;
  const MemberGrid& m = grids[member];
  switch (member) {
    case 0:
      if (oneCounterfort)
        FillGridFrontWall1(*m.grid, m.kinds, m.seconds);
      else
        FillGridFrontWall2(*m.grid, m.kinds, m.seconds);
      break;
    case 1:
      if (oneCounterfort)
        FillGridBaseSlab1(*m.grid, m.kinds, m.seconds);
      else
        FillGridBaseSlab2(*m.grid, m.kinds, m.seconds);
      break;
    case 2: FillGridFooting(*m.grid, m.kinds, m.seconds); break;
    case 3: FillGridCounterfort(*m.grid, m.kinds, m.seconds); break;
    default: FillGridPullOut(*m.grid, m.kinds, m.seconds); break;
  }
}
