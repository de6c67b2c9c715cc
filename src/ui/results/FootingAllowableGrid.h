// Footing result grid: the root section of the footing in column 1, the
// allowable stresses in column 2, fixed-width masks. With a sloped footing
// (shape type 0) checked in shear half the footing height from the root,
// the rows of h, d, p, k and j also show the value at the shear position in
// parentheses. The three bar boxes are shown at every fill.
#pragma once

#include "ui/results/AllowableGridLayouts.h"

class DesignCase;
class FlexGrid;

void FillGridFooting(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches);
