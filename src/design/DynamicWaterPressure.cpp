// Seismic dynamic water pressure on the front wall (Westergaard's formula):
// intensity at a depth y below the check water level
//   p = 7/8 · kh · γw · √(H · y),
// resultant down to that depth 7/12 · kh · γw · √H · y^1.5, acting 0.4·y
// above the section.
#include <cmath>

#include "design/DesignCase.h"
#include "base/Rounding.h"

namespace {

// √H of the water depth; a negative depth carries no pressure.
double RootOfDepth(double h) { return h < 0 ? 0 : std::sqrt(h); }

}  // namespace

void DesignCase::動水圧強度(double Level, double& yy, double& Pdw) const {
  const double y = DsLv() - Level;
  yy = y;
  if (y < 0.0001) {
    yy = 0;
    Pdw = 0;
    return;
  }
  const double h = DsHH();
  const double root = h < 0 ? 0 : std::sqrt(h * y);
  Pdw = RoundResult(7.0 / 8.0 * DsKh() * 単重(単重項目::海水) * root, 0.001, 丸めSw_);
}

void DesignCase::動水圧合力(double Level, double& Pdw, double& Hdw, double& bb, double& Gy,
                        double& Mdw, double Gf) const {
  const double y = DsLv() - Level;
  if (y < 0.0001) {
    Pdw = 0;
    Hdw = 0;
    bb = 0;
    Gy = 0;
    Mdw = 0;
    return;
  }
  Pdw = RoundResult(7.0 / 12.0 * DsKh() * 単重(単重項目::海水) * RootOfDepth(DsHH()) * std::pow(y, 1.5), 0.001, 丸めSw_);
  bb = NCounterfort() == 0 ? 寸法(寸法項目::全幅) : 寸法(寸法項目::全幅) * 0.5;
  Hdw = RoundResult(Pdw * bb * Gf, 0.001, 丸めSw_);
  Gy = RoundResult(2.0 / 5.0 * y, 0.001, 丸めSw_);
  Mdw = RoundResult(Hdw * Gy, 0.001, 丸めSw_);
}
