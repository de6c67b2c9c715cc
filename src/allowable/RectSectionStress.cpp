/*
 * Works out the elastic stresses of a singly reinforced strip 1 m wide from its moment, shear,
 * height and bars. Bar kinds, pitch and cover first give the steel area, perimeter and bar-centre
 * distance; these give the effective depth, the steel ratio and from it the neutral axis, on which
 * the stresses rest. Each step works on the rounded result of the one before, so the order and the
 * rounding units affect the final figures. The footing check uses the bar and neutral-axis steps
 * alone, since it needs two depths.
 */
#include "allowable/RectSectionStress.h"

#include <cmath>
#include <utility>

#include "base/Rounding.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "base/BarTables.h"

namespace {
constexpr double kModularRatio = 15.0;
constexpr double kStripWidth = 100.0;  // cm
}  // namespace


SlabFaceBars SlabBars(std::int16_t kind1, std::int16_t kind2, double pitch, double cover, std::int16_t rule,
                      std::int16_t barSizeLimit) {
  // The larger kind governs the bar-centre distance.
  if (kind1 < kind2) std::swap(kind1, kind2);
  const double d1 = BarTables::RebarItem(kind1, 1).Number();
  // Without a second kind the first fills both halves: at a pitch of 200 mm, 2.5 + 2.5 bars per
  // metre.
  const double d2 = kind2 > 0 ? BarTables::RebarItem(kind2, 1).Number() : d1;

  SlabFaceBars bars;
  if (kind1 > barSizeLimit) {
    bars.dd = RoundToUnit(cover + d1 / 20.0, 1.0, 2);
  } else {
    bars.dd = cover + 1.0;
  }

  if (pitch != 0) {
    // Each of the two kinds counts 500 / pitch bars per metre.
    const double perMetre = 500.0 / pitch;
    bars.As = (d1 / 20.0) * (d1 / 20.0) * Numerics::PI * perMetre +
              (d2 / 20.0) * (d2 / 20.0) * Numerics::PI * perMetre;
    // Perimeters are taken to the whole centimetre, whatever the rounding switch.
    const double u1 = RoundResult(d1 / 10.0 * Numerics::PI, 1.0, rule);
    const double u2 = RoundResult(d2 / 10.0 * Numerics::PI, 1.0, rule);
    bars.U = u1 * perMetre + u2 * perMetre;
  }
  bars.As = RoundResult(bars.As, 0.01, rule);
  bars.U = RoundResult(bars.U, 0.01, rule);
  return bars;
}

double NeutralAxisRatio(double p, std::int16_t rule) {
  const double np = kModularRatio * p;
  const double radicand = np * np + 2.0 * np;
  // Only an effective depth below zero makes the radicand negative; such a
  // section has no compression zone to speak of.
  if (radicand < 0) return 0.0;
  // For p = 0.01, np is 0.15 and k = sqrt(0.3225) - 0.15 = 0.41789.
  return RoundResult(std::sqrt(radicand) - np, 0.00001, rule);
}

RectSection RectSectionStress(double M, double S, double h, std::int16_t kind1,
                              std::int16_t kind2, double pitch, double cover, std::int16_t rule,
                              std::int16_t barSizeLimit) {
  RectSection r;
  const double b = kStripWidth;
  r.b = b;

  const SlabFaceBars bars = SlabBars(kind1, kind2, pitch, cover, rule, barSizeLimit);
  r.dd = bars.dd;
  r.d = h - bars.dd;
  r.As = bars.As;
  r.U = bars.U;
  const double d = r.d;

  r.p = (b * d != 0) ? RoundResult(r.As / (b * d), 0.00001, rule) : 0.0;
  r.k = NeutralAxisRatio(r.p, rule);
  r.j = RoundResult(1.0 - r.k / 3.0, 0.00001, rule);

  const double absM = std::fabs(M);
  const double absS = std::fabs(S);
  const double k = r.k;
  const double j = r.j;

  // The factors bring kN·m to N·mm and cm to mm, giving N/mm2. A zero divisor skips the stress.
  if (r.As * j * d != 0) {
    r.sigmaS = RoundResult(absM * 1e6 / (r.As * 100.0 * j * d * 10.0), 0.1, rule);
  }
  // With no steel k is 0, so this is skipped, while tau below is still computed with j = 1.
  if (k * j * b * d * d != 0) {
    r.sigmaC = RoundResult(2.0 * absM * 1e6 / ((d * 10.0) * (d * 10.0) * k * j * b * 10.0), 0.1, rule);
  }
  if (b * j * d != 0) {
    r.tau = RoundResult(absS * 1000.0 / (b * 10.0 * j * d * 10.0), 0.01, rule);
  }
  if (r.U * j * d != 0) {
    r.tauO = RoundResult(absS * 1000.0 / (r.U * 10.0 * j * d * 10.0), 0.01, rule);
  }
  return r;
}
