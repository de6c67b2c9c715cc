// A series of up to 101 numbers, typically the elevations at which a load
// profile changes, turned by DatSort into a clean ordered list: rounded to
// 1E-5, sorted, equal values kept once.
#pragma once

#include <cstdint>

class LevelSeries {
 public:
  static constexpr int kCapacity = 101;

  // Count := 0; the stored values stay until overwritten.
  void Clear();
  // The number of values in the series (a whole number 0 to 101).
  double Count() const;
  // Appends dd. Throws std::out_of_range on a full series, which is left
  // as it was.
  void DatAdd(double dd);
  // Appends the values of dd in order (dd may be this series). When the
  // series fills up, the values appended so far stay and std::out_of_range
  // is thrown.
  void MultAdd(const LevelSeries& dd);
  // Rounds every value to a multiple of 1E-5 (halves upward), sorts
  // ascending (false) or descending (true) and keeps equal values once.
  void DatSort(bool sortFlag = false);
  // The value at position no, 0 to 100 whatever Count is; std::out_of_range
  // otherwise.
  double Data(std::int16_t no) const;

 private:
  double values_[kCapacity] = {};
  double count_ = 0;
};
