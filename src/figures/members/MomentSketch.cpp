/*
 * Draws the load arrows and the chains of width dimensions for a moment sketch. The dimension
 * lines sit at fixed sketch positions, while their texts carry the real sizes from the design
 * case, formatted with its own dimension mask. All widths pass through one helper, which keeps
 * their style alike.
 */
#include "figures/members/MomentSketch.h"

#include <string>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "printfile/FigureWriter.h"

namespace {

void Width(FigureWriter& g, double x1, double x2, double y, std::int16_t offset, const std::string& text) {
  g.MeasureW(PlanePoint{x1, y}, PlanePoint{x2, y}, offset, text, 4, Numerics::NoValue, 70);
}

}  // namespace

namespace MomentSketch {

void LoadArrows(FigureWriter& g, double y1, double y2) {
  for (int x = 50; x <= 950; x += 100) g.LineYaD(PlanePoint{double(x), y1}, PlanePoint{double(x), y2}, 1);
}

void OneCounterfortWidths(const DesignCase& bi, FigureWriter& g, double y) {
  const std::string mask = bi.fmt寸法();
  Width(g, 0, 1000, y, -200, FormatFixed(bi.寸法(寸法項目::全幅), mask));
  // Each half is formatted on its own, so the two printed halves need not add up exactly to the
  // printed total.
  Width(g, 500, 1000, y, -100, FormatFixed(bi.寸法(寸法項目::全幅) / 2, mask));
  Width(g, 0, 500, y, -100, FormatFixed(bi.寸法(寸法項目::全幅) / 2, mask));
}

void TwoCounterfortWidths(const DesignCase& bi, FigureWriter& g, double y) {
  const std::string mask = bi.fmt寸法();
  Width(g, 0, 1000, y, -200, FormatFixed(bi.寸法(寸法項目::全幅), mask));
  Width(g, 0, 250, y, -100, "a=" + FormatNumber(bi.寸法(寸法項目::張出長), mask));
  Width(g, 250, 750, y, -100, "L=" + FormatNumber(bi.寸法(寸法項目::扶壁間長), mask));
  Width(g, 750, 1000, y, -100, "a=" + FormatNumber(bi.寸法(寸法項目::張出長), mask));
}

}  // namespace MomentSketch
