// Horizontal pressures on the front wall at an elevation, interpolated in
// the entered profiles, and the largest values the diagrams scale to.
#include <array>
#include <cmath>
#include <span>

#include "design/DesignCase.h"
#include "base/Rounding.h"
#include "platform/Platform.h"

namespace {

// A vertical profile as segments from the top down: segment i runs from
// level z[i] down to z[i + 1] with intensity qt[i] at its top and qb[i] at
// its bottom. Above z[0] the pressure is 0; at or below the last level it
// is the bottom intensity of the last segment. A level on an inner point
// takes the top intensity of the segment below it. Levels out of order
// leave no segment to match and give 0; a segment of zero height never
// matches, so nothing divides by zero.
double ProfileValue(double v, std::span<const double> z, std::span<const double> qt, std::span<const double> qb) {
  const std::size_t segments = qt.size();
  if (v > z.front()) return 0;
  if (v <= z.back()) return qb.back();
  for (std::size_t i = 0; i < segments; ++i) {
    if (z[i + 1] < v && v <= z[i]) return (v - z[i]) / (z[i + 1] - z[i]) * (qb[i] - qt[i]) + qt[i];
  }
  return 0;
}

}  // namespace

double DesignCase::標高での荷重土圧(double v標高, std::int32_t item) const {
  std::int16_t profile = 0;
  switch (item) {
    case LoadCase::kNormal:
    case LoadCase::kFourth: profile = 0; break;
    case LoadCase::kSeismic:
    case LoadCase::kPullBack: profile = 1; break;
    default: Platform::Stop("荷重項目が異常です");
  }
  // The fourth column belongs to no second case: it is read along the
  // levels of profile 1, whose point count it is checked against.
  const std::int32_t levelKey = profile == 0 ? LoadCase::kNormal : item;
  const std::int16_t layers = static_cast<std::int16_t>(RoundHalfEven(土圧荷重層数(profile)));

  // A profile without a layer (no point entered, which a data file can
  // hold) carries no earth pressure.
  if (layers <= 0) return 0;
  // The levels and intensities come from the point table, whose rows hold
  // four layers at most (the table stops at a point beyond them); at()
  // keeps to the arrays' bounds all the same.
  std::array<double, kEarthPressurePoints> z{}, qt{}, qb{};
  const auto n = static_cast<std::size_t>(layers);
  for (std::size_t i = 0; i <= n; ++i) z.at(i) = 土圧標高(static_cast<double>(i), levelKey);
  for (std::size_t i = 0; i < n; ++i) {
    qt.at(i) = 荷重土圧(static_cast<std::int16_t>(2 * i), item);
    qb.at(i) = 荷重土圧(static_cast<std::int16_t>(2 * i + 1), item);
  }
  return RoundResult(ProfileValue(v標高, std::span(z).first(n + 1), std::span(qt).first(n), std::span(qb).first(n)),
                     0.001, 丸めSw_);
}

double DesignCase::荷重土圧層下端(std::int16_t layer, std::int32_t item) const {
  return 荷重土圧(static_cast<std::int16_t>(2 * layer + 1), item);
}

double DesignCase::標高での荷重残留水圧(double v標高, std::int32_t item) const {
  const std::int32_t levelKey = item == LoadCase::kNormal ? LoadCase::kLevel1 : LoadCase::kLevel2;
  const std::int32_t valueKey = item == LoadCase::kNormal ? LoadCase::kIntensity1 : LoadCase::kIntensity2;
  const std::array<double, 2> z = {荷重残留水圧(0, levelKey), 荷重残留水圧(1, levelKey)};
  const std::array<double, 2> q = {荷重残留水圧(0, valueKey), 荷重残留水圧(1, valueKey)};
  double p = ProfileValue(v標高, z, std::span(q).first(1), std::span(q).last(1));
  if (p < 0.0001) p = 0;
  return RoundResult(p, 0.001, 丸めSw_);
}

double DesignCase::標高での荷重引波圧(double v標高) const {
  std::array<double, 3> z{}, q{};
  for (std::int16_t i = 0; i <= 2; ++i) {
    z[static_cast<std::size_t>(i)] = 荷重引波圧(i, LoadCase::kLevel1);
    q[static_cast<std::size_t>(i)] = 荷重引波圧(i, LoadCase::kIntensity1);
  }
  const double p = ProfileValue(v標高, z, std::span(q).first(2), std::span(q).last(2));
  return RoundResult(p, 0.001, 丸めSw_);
}

double DesignCase::荷重土圧Max(std::int32_t item) const {
  const std::int16_t count = 荷重土圧数(item == LoadCase::kNormal ? 0 : 1);
  double m = 0;
  for (std::int16_t k = 0; k <= count - 1; ++k) {
    const double q = 荷重土圧(k, item);
    if (m < q) m = q;
  }
  return m;
}

double DesignCase::荷重残留水圧Max() const { return 荷重残留水圧(1, LoadCase::kIntensity1); }

double DesignCase::荷重残留水圧MaxOnBlock(std::int32_t item) const {
  const bool normal = item == LoadCase::kNormal;
  const double last = 荷重残留水圧(1, normal ? LoadCase::kLevel1 : LoadCase::kLevel2);
  if (last >= 据付高()) return 荷重残留水圧(1, normal ? LoadCase::kIntensity1 : LoadCase::kIntensity2);
  return 標高での荷重残留水圧(据付高(), item);
}

double DesignCase::荷重引波圧Max() const { return 荷重引波圧(1, LoadCase::kIntensity1); }

double DesignCase::荷重土圧Max模式図(std::int32_t item) const {
  const double r = 2 * 荷重残留水圧Max();
  const double w = 2 * 荷重引波圧Max();
  if (item == LoadCase::kNormal || item == LoadCase::kSeismic) {
    const double e = 荷重土圧Max(item);
    return e > r ? e : r;
  }
  double m = 荷重土圧Max(LoadCase::kPullBack);
  if (m < r) m = r;
  if (m < w) m = w;
  return m;
}

double DesignCase::荷重地盤max() const {
  const double n = 荷重地盤反力(地盤反力項目::前端強度, LoadCase::kNormal);
  std::int32_t second = 0;
  if (検討パターン() == 1) second = LoadCase::kSeismic;
  else if (検討パターン() == 2) second = LoadCase::kPullBack;
  if (second == 0) return n;
  const double s = 荷重地盤反力(地盤反力項目::前端強度, second);
  return s > n ? s : n;
}
