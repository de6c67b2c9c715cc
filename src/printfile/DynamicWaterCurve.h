// The curve of the dynamic water pressure as the load diagrams draw it.
#pragma once

class DesignCase;
class FigureWriter;

// Draws, in data coordinates of g (x the pressure, y the height above
// base), the dynamic water pressure of the case from its dynamic-water
// level down to base, set off from the pressure x0 that the diagram
// already carries there: the vertical line x0 from 0 to the depth, one
// line per 0.01 m of depth down the curve, and the line along the base
// back to x0. A depth of more than DesignCase::kMaxLevelSpan draws nothing
// and throws CalcError naming the file, as the lines are counted by the
// depth.
void DrawDynamicWaterCurve(FigureWriter& g, const DesignCase& bi, double x0, double base);
