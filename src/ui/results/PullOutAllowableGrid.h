// Pull-out result grid: the joint bars of the joint of the front wall with
// the counterfort (column 2) and of the base slab with the counterfort
// (column 3): pull-out force, required bar area, bars provided and bar
// stress against the allowable bar stress, in the absolute rows of its
// layout. Both joints are always filled and their boxes shown.
#pragma once

#include "ui/results/AllowableGridLayouts.h"

class DesignCase;
class FlexGrid;

void FillGridPullOut(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches);
