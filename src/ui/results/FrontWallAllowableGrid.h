// Front-wall result grid: for each of the four check positions the section
// values and stresses of the allowable stress method, beside them the
// allowable stresses. A position that is not entered has its column emptied
// down to the last row and its bar boxes hidden; a position in use gets its
// boxes shown.
#pragma once

#include "ui/results/AllowableGridLayouts.h"

class DesignCase;
class FlexGrid;

// One counterfort: the land side of positions ① to ④ in columns 1 to 4,
// allowable stresses in column 5, fixed-width masks.
void FillGridFrontWall1(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches);
// Two counterforts: the land side in columns 1 to 4, the sea side in
// columns 5 to 8, allowable stresses in column 9, plain masks.
void FillGridFrontWall2(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches);
