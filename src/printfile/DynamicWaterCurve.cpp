#include "printfile/DynamicWaterCurve.h"

#include "base/CPoint.h"
#include "base/CalcError.h"
#include "design/CBlockInfo.h"
#include "printfile/CPrnGraph.h"
#include "printfile/PrnSub90.h"

void DrawDynamicWaterCurve(CPrnGraph& g, CBlockInfo& bi, double x0, double base) {
  const double depth = bi.DsLv() - base;
  if (depth > CBlockInfo::kMaxLevelSpan)
    throw CalcError::Because(PrnSub90::FileNameOf(g.GetFileNo()), CBlockInfo::kDynamicWaterTooHigh);
  double yy = 0, pdw = 0;
  CPoint line[2] = {{x0, 0}, {x0, depth}};
  g.PolylineD(line, 2, false, 0, 1);
  line[0] = line[1];
  // One line per 0.01 m of depth, the level stepped exactly as the curve
  // has always been drawn.
  for (double y = depth - 0.01; y >= 0; y += -0.01) {
    bi.DousuiK(y + base, yy, pdw);
    line[1] = CPoint{x0 + pdw, y};
    g.PolylineD(line, 2, false, 0, 1);
    line[0] = line[1];
  }
  bi.DousuiK(base, yy, pdw);
  line[1] = CPoint{x0 + pdw, 0};
  g.PolylineD(line, 2, false, 0, 1);
  line[0] = CPoint{x0, 0};
  g.PolylineD(line, 2, false, 0, 1);
}
