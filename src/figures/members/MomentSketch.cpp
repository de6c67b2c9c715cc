#include "figures/members/MomentSketch.h"

#include <string>

#include "base/Format.h"
#include "base/Math01.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "printfile/CPrnGraph.h"

namespace {

void Width(CPrnGraph& g, double x1, double x2, double y, std::int16_t offset, const std::string& text) {
  g.MeasureW(CPoint{x1, y}, CPoint{x2, y}, offset, text, 4, Math01::NoValue, 70);
}

}  // namespace

namespace MomentSketch {

void LoadArrows(CPrnGraph& g, double y1, double y2) {
  for (int x = 50; x <= 950; x += 100) g.LineYaD(CPoint{double(x), y1}, CPoint{double(x), y2}, 1);
}

void OneCounterfortWidths(CBlockInfo& bi, CPrnGraph& g, double y) {
  const std::string mask = bi.fmt寸法();
  Width(g, 0, 1000, y, -200, FormatFixed(bi.寸法(0), mask));
  Width(g, 500, 1000, y, -100, FormatFixed(bi.寸法(0) / 2, mask));
  Width(g, 0, 500, y, -100, FormatFixed(bi.寸法(0) / 2, mask));
}

void TwoCounterfortWidths(CBlockInfo& bi, CPrnGraph& g, double y) {
  const std::string mask = bi.fmt寸法();
  Width(g, 0, 1000, y, -200, FormatFixed(bi.寸法(0), mask));
  Width(g, 0, 250, y, -100, "a=" + FormatNumber(bi.寸法(17), mask));
  Width(g, 250, 750, y, -100, "L=" + FormatNumber(bi.寸法(16), mask));
  Width(g, 750, 1000, y, -100, "a=" + FormatNumber(bi.寸法(17), mask));
}

}  // namespace MomentSketch
