#include "ui/results/ShowResultGrid.h"

#include "ui/results/FillGridFhk.h"
#include "ui/results/FillGridFuc.h"
#include "ui/results/FillGridMae.h"
#include "ui/results/FillGridNuk.h"
#include "ui/results/FillGridTei.h"

void ShowResultGrid(std::span<const MemberGrid, 5> grids, int member, bool oneCounterfort) {
  if (member < 0 || member > 4) return;
  const MemberGrid& m = grids[member];
  switch (member) {
    case 0:
      if (oneCounterfort)
        FillGridMae1(*m.grid, m.kinds, m.seconds);
      else
        FillGridMae2(*m.grid, m.kinds, m.seconds);
      break;
    case 1:
      if (oneCounterfort)
        FillGridTei1(*m.grid, m.kinds, m.seconds);
      else
        FillGridTei2(*m.grid, m.kinds, m.seconds);
      break;
    case 2: FillGridFuc(*m.grid, m.kinds, m.seconds); break;
    case 3: FillGridFhk(*m.grid, m.kinds, m.seconds); break;
    default: FillGridNuk(*m.grid, m.kinds, m.seconds); break;
  }
}
