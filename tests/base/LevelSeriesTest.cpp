/*
 * Pins down how LevelSeries stores, sorts and bounds its values. DatAdd and MultAdd append,
 * DatSort rounds, orders and drops repeats, and Clear starts the count over. Data reads by
 * position over the whole fixed storage, not just up to Count, and several tests rely on that.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/LevelSeries.h"

namespace {

void AddAll(LevelSeries& s, std::initializer_list<double> values) {
  for (double v : values) s.DatAdd(v);
}

TEST(LevelSeries, ANewSeriesIsEmptyAndZero) {
  LevelSeries s;
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(s.Data(0), 0);
  EXPECT_EQ(s.Data(100), 0);
  s.DatSort(true);
  EXPECT_EQ(s.Count(), 0);
}

// 2.0000001 becomes 2.0 only after rounding, so repeats must be dropped on the rounded values:
// five values leave three.
TEST(LevelSeries, SortsRoundedValuesAndKeepsEachOnce) {
  LevelSeries down;
  AddAll(down, {3.0, 1.0, 2.0000001, 2.0, 3.0});
  down.DatSort(true);
  ASSERT_EQ(down.Count(), 3);
  EXPECT_EQ(down.Data(0), 3.0);
  EXPECT_EQ(down.Data(1), 2.0);
  EXPECT_EQ(down.Data(2), 1.0);

  LevelSeries up;
  AddAll(up, {3.0, 1.0, 2.0000001, 2.0, 3.0});
  up.DatSort();
  ASSERT_EQ(up.Count(), 3);
  EXPECT_EQ(up.Data(0), 1.0);
  EXPECT_EQ(up.Data(1), 2.0);
  EXPECT_EQ(up.Data(2), 3.0);
}

// In hundred-thousandths, 2.5 goes to 3 and -1.5 to -1: halves move toward positive infinity, not
// away from zero.
TEST(LevelSeries, RoundsToAHundredThousandthWithHalvesUpward) {
  LevelSeries s;
  AddAll(s, {1.234566, -1.234566, 0.000025, -0.000015});
  s.DatSort(true);
  ASSERT_EQ(s.Count(), 4);
  EXPECT_DOUBLE_EQ(s.Data(0), 1.23457);
  EXPECT_DOUBLE_EQ(s.Data(1), 0.00003);
  EXPECT_DOUBLE_EQ(s.Data(2), -0.00001);
  EXPECT_DOUBLE_EQ(s.Data(3), -1.23457);

  LevelSeries one;
  one.DatAdd(2.4999999);
  one.DatSort(true);
  EXPECT_EQ(one.Count(), 1);
  EXPECT_DOUBLE_EQ(one.Data(0), 2.5);
}

TEST(LevelSeries, ClearKeepsTheStoredValues) {
  LevelSeries s;
  AddAll(s, {7, 8});
  // Only the count goes back to 0; the next DatAdd overwrites position 0 and leaves the old 8
  // readable at position 1.
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(s.Data(0), 7);
  s.DatAdd(9);
  EXPECT_EQ(s.Data(0), 9);
  EXPECT_EQ(s.Data(1), 8);
}

TEST(LevelSeries, MultAddAppendsAnotherSeriesOrItself) {
  LevelSeries a, b;
  AddAll(a, {1, 2, 3});
  AddAll(b, {4, 5});
  a.MultAdd(b);
  ASSERT_EQ(a.Count(), 5);
  EXPECT_EQ(a.Data(3), 4);
  EXPECT_EQ(a.Data(4), 5);

  LevelSeries self;
  AddAll(self, {1, 2, 3});
  // The number of values to copy must be fixed beforehand, or the loop would chase its own growing
  // end until the series is full.
  self.MultAdd(self);
  ASSERT_EQ(self.Count(), 6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(self.Data(static_cast<std::int16_t>(i + 3)), self.Data(static_cast<std::int16_t>(i)));
}

TEST(LevelSeries, HoldsAtMost101Values) {
  LevelSeries s;
  for (int i = 0; i < 101; ++i) s.DatAdd(i);
  EXPECT_EQ(s.Count(), 101);
  EXPECT_THROW(s.DatAdd(999), std::out_of_range);
  EXPECT_EQ(s.Count(), 101);
  EXPECT_EQ(s.Data(100), 100);
  s.DatSort(true);  // a full series sorts like any other
  EXPECT_EQ(s.Count(), 101);
  EXPECT_EQ(s.Data(0), 100);
  EXPECT_EQ(s.Data(100), 0);

  LevelSeries nearlyFull;
  for (int i = 0; i < 100; ++i) nearlyFull.DatAdd(0);
  LevelSeries two;
  AddAll(two, {1, 2});
  // There is no rollback: the 1 takes the last position, 100, before the 2 throws.
  EXPECT_THROW(nearlyFull.MultAdd(two), std::out_of_range);
  EXPECT_EQ(nearlyFull.Count(), 101);
  EXPECT_EQ(nearlyFull.Data(100), 1);
}

TEST(LevelSeries, DataOutsideThePositionsFails) {
  LevelSeries s;
  EXPECT_THROW(s.Data(-1), std::out_of_range);
  EXPECT_THROW(s.Data(101), std::out_of_range);
}

}  // namespace
