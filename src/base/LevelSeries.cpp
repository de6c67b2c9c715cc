/*
 * Values enter through DatAdd, which alone raises the count; DatSort then rounds, orders and thins
 * them through Numerics::SortUnique, and Data reads them by position.
 */
#include "base/LevelSeries.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "base/Numerics.h"

void LevelSeries::Clear() { count_ = 0; }

double LevelSeries::Count() const { return count_; }

void LevelSeries::DatAdd(double dd) {
  const auto pos = static_cast<std::int32_t>(count_);
  if (pos < 0 || pos >= kCapacity) throw std::out_of_range("LevelSeries: the series is full");
  values_[pos] = dd;
  count_ = count_ + 1;
}

void LevelSeries::MultAdd(const LevelSeries& dd) {
  // Fixed before the first copy, so that a series can append itself.
  const auto last = static_cast<std::int32_t>(dd.count_) - 1;
  for (std::int32_t i = 0; i <= last; ++i) DatAdd(dd.values_[i]);
}

void LevelSeries::DatSort(bool sortFlag) {
  auto n = static_cast<std::int16_t>(count_);
  // Rounding comes first because SortUnique drops only exactly equal neighbours: 1.000001 and
  // 1.000004 both become 1 and merge.
  for (std::int16_t i = 0; i < n; ++i) values_[i] = std::floor(values_[i] * 100000 + 0.5) / 100000;
  Numerics::SortUnique(values_, n, sortFlag ? -1 : 0);
  // SortUnique has lowered n, through its reference, by the duplicates removed.
  count_ = n;
}

double LevelSeries::Data(std::int16_t no) const {
  if (no < 0 || no >= kCapacity) throw std::out_of_range("LevelSeries: position outside 0 to 100");
  return values_[no];
}
