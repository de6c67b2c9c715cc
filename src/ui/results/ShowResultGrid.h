// The one entry through which the reinforcement page fills its result
// table under the allowable stress method: the filler of the member whose
// tab is shown writes the current check results into the member's grid.
#pragma once

#include <span>

#include "ui/results/AllowableGridLayouts.h"

class DesignCase;
class FlexGrid;

// One member's grid with its two box arrays (bar kinds; pitches, or the
// bar counts of the counterfort).
struct MemberGrid {
  FlexGrid* grid = nullptr;
  BoxArray kinds;
  BoxArray seconds;
};

// The check results of bi. Members 0 front wall, 1 base slab, 2 footing,
// 3 counterfort, 4 pull-out; oneCounterfort chooses the fillers of the
// front wall and the base slab, as it chose their layouts. Any other member
// does nothing.
void ShowResultGrid(const DesignCase& bi, std::span<const MemberGrid, 5> grids, int member, bool oneCounterfort);
