// Counterfort result grid: sections Ａ to Ｃ in columns 1 to 3, of which
// those entered are in use (DesignCase::CounterfortSectionChecked: also Ｃ
// over a blank Ｂ, where the heights stand until the calculation moves
// them), the allowable stresses in column 4, fixed-width masks, under the
// section forces given (CounterfortGridForces::CounterfortForces of the
// case). A section not in use has its column emptied down to the last row
// and its six boxes hidden.
#pragma once

#include "allowable/CounterfortGridForces.h"
#include "ui/results/AllowableGridLayouts.h"

class DesignCase;
class FlexGrid;

void FillGridCounterfort(const DesignCase& bi, const CounterfortGridForces::CounterfortGridForces& forces, FlexGrid& g,
                         BoxArray kinds, BoxArray counts);
