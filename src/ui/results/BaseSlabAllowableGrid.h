// Base-slab result grid: the check sections in use, packed into the
// leftmost columns of a face (sections 1 to 3, or 1 and 3 when the middle
// section is switched off: section 3 then stands in the second column and
// is computed with that column's bars, and the face's third column is
// emptied and its boxes hidden), beside them the allowable stresses.
#pragma once

#include "ui/results/AllowableGridLayouts.h"

class DesignCase;
class FlexGrid;

// One counterfort: one face in columns 1 to 3, allowable stresses in
// column 4, fixed-width masks.
void FillGridBaseSlab1(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches);
// Two counterforts: the upper face in columns 1 to 3, the lower face in
// columns 4 to 6, allowable stresses in column 7, plain masks.
void FillGridBaseSlab2(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches);
