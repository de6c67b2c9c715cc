#include "printfile/DynamicWaterCurve.h"

#include "base/Plane.h"
#include "base/CalcError.h"
#include "design/DesignCase.h"
#include "printfile/FigureWriter.h"
#include "printfile/ReportFiles.h"

void DrawDynamicWaterCurve(FigureWriter& g, const DesignCase& bi, double x0, double base) {
  const double depth = bi.DsLv() - base;
  if (depth > DesignCase::kMaxLevelSpan)
    throw CalcError::Because(g.OutputName(), DesignCase::kDynamicWaterTooHigh);
  double yy = 0, pdw = 0;
  // Each point is placed in the figure once: a line starts where the last
  // one ended.
  PlanePoint origin, last, next;
  g.GraphPoint(PlanePoint{x0, 0}, origin);
  last = origin;
  const auto lineTo = [&](const PlanePoint& point) {
    g.GraphPoint(point, next);
    g.LineG(last, next, 0, 1);
    last = next;
  };
  lineTo(PlanePoint{x0, depth});
  // One line per 0.01 m of depth, the level stepped exactly as the curve
  // has always been drawn.
  for (double y = depth - 0.01; y >= 0; y += -0.01) {
    bi.動水圧強度(y + base, yy, pdw);
    lineTo(PlanePoint{x0 + pdw, y});
  }
  bi.動水圧強度(base, yy, pdw);
  lineTo(PlanePoint{x0 + pdw, 0});
  // The base line, drawn from the wall out to the curve's foot.
  g.LineG(origin, last, 0, 1);
}
