// Counterfort result grid: sections Ａ to Ｃ in columns 1 to 3, of which the
// first CBlockInfo::検討扶壁数 are in use, the allowable stresses in column
// 4, fixed-width masks. The section forces are those last stored by
// Comp05::CompFhkForces. A section not in use has its column emptied down
// to the last row and its six boxes hidden.
#pragma once

#include "ui/results/GridAllow.h"

class FlexGrid;

void FillGridFhk(FlexGrid& g, BoxArray kinds, BoxArray counts);
