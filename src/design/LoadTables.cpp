// The load tables: earth pressure, residual water, wave pull-back, ground
// reaction, uplift. Each point is a record of eight columns; each table
// sends its keys to its own columns.
#include "design/DesignCase.h"

#include "base/Format.h"

namespace {

constexpr const char* kBadPoint = "荷重番号が異常です";
constexpr const char* kBadKey = "項目名が異常";

// Columns of the load-point record.
enum : int { c標高1 = 0, c標高2 = 1, c常時 = 2, c地震時 = 3, c引波時 = 4, c強度1 = 5, c強度2 = 6, c272 = 7 };

// Turns a key into a column of the record. The result is -1 for a key this table does not hold,
// such as kNormal, so callers must test it before using it as an index.
int 残留水圧列(std::int32_t key) {
  switch (key) {
    case LoadCase::kLevel1: return c標高1;
    case LoadCase::kLevel2: return c標高2;
    case LoadCase::kIntensity1: return c強度1;
    case LoadCase::kIntensity2: return c強度2;
    default: return -1;
  }
}

int 引波圧列(std::int32_t key) {
  switch (key) {
    case LoadCase::kLevel1: return c標高1;
    case LoadCase::kIntensity1: return c強度1;
    default: return -1;
  }
}

// Here kSeismic and kPullBack keep separate columns, unlike in the earth pressure table, where
// both lead to one.
int 地盤反力列(std::int32_t key) {
  switch (key) {
    case LoadCase::kNormal: return c常時;
    case LoadCase::kSeismic: return c地震時;
    case LoadCase::kPullBack: return c引波時;
    case LoadCase::kFourth: return c272;
    default: return -1;
  }
}

}  // namespace

std::int16_t DesignCase::荷重土圧数(std::int16_t no) const {
  Guard(no >= 0 && no <= 2, kBadKey);
  return 荷重土圧数_[no];
}

// Entry 0 is the count for profile 1 and entry 1 the count for profile 2, as 荷重土圧列 reads them. The
// count decides which points that method accepts, so raise it before writing further points: at
// count 0 only point 0 can be reached.
void DesignCase::Set荷重土圧数(std::int16_t no, std::int16_t vData) {
  Guard(no >= 0 && no <= 2, kBadKey);
  AssignIfChanged(荷重土圧数_[no], vData);
}

int DesignCase::荷重土圧列(std::int16_t no, std::int32_t Index) const {
  // The second profile's count for its own keys; a point one past the last
  // filled one is still accepted.
  const bool profile2 = Index == LoadCase::kLevel2 || Index == LoadCase::kSeismic || Index == LoadCase::kPullBack;
  const std::int16_t count = 荷重土圧数_[profile2 ? 1 : 0];
  // With a count of 3, points 0 to 3 pass, provided they also lie below kEarthPressurePoints. That
  // second limit is needed because the setter does not check the size of the count.
  Guard(no >= 0 && no <= count && no < kEarthPressurePoints, kBadPoint);
  switch (Index) {
    case LoadCase::kLevel1: return c標高1;
    case LoadCase::kLevel2: return c標高2;
    case LoadCase::kNormal: return c常時;
    // A value written under kSeismic is therefore read back under kPullBack too, and the later
    // write of the two replaces the earlier.
    case LoadCase::kSeismic: return c引波時;  // one column holds whichever second case applies
    case LoadCase::kPullBack: return c引波時;
    case LoadCase::kFourth: return c272;
    default: Guard(false, kBadKey);
  }
  return 0;
}

double DesignCase::荷重土圧(std::int16_t no, std::int32_t Index) const {
  // The point number is checked before the table is indexed with it.
  const int col = 荷重土圧列(no, Index);
  return 荷重土圧_[no][col];
}

void DesignCase::Set荷重土圧(std::int16_t no, std::int32_t Index, double vData) {
  const int col = 荷重土圧列(no, Index);
  AssignIfChanged(荷重土圧_[no][col], vData);
}

double DesignCase::荷重残留水圧(std::int16_t no, std::int32_t Index) const {
  Guard(no >= 0 && no <= 1, kBadPoint);
  const int col = 残留水圧列(Index);
  // Must come before the indexing, since an unknown key has given -1.
  Guard(col >= 0, kBadKey);
  return 荷重残留水圧_[no][col];
}

void DesignCase::Set荷重残留水圧(std::int16_t no, std::int32_t Index, double vData) {
  Guard(no >= 0 && no <= 1, kBadPoint);
  const int col = 残留水圧列(Index);
  Guard(col >= 0, kBadKey);
  AssignIfChanged(荷重残留水圧_[no][col], vData);
}

double DesignCase::荷重引波圧(std::int16_t no, std::int32_t Index) const {
  Guard(no >= 0 && no <= 2, kBadPoint);
  const int col = 引波圧列(Index);
  Guard(col >= 0, kBadKey);
  return 荷重引波圧_[no][col];
}

void DesignCase::Set荷重引波圧(std::int16_t no, std::int32_t Index, double vData) {
  Guard(no >= 0 && no <= 2, kBadPoint);
  const int col = 引波圧列(Index);
  Guard(col >= 0, kBadKey);
  AssignIfChanged(荷重引波圧_[no][col], vData);
}

double DesignCase::荷重地盤反力(std::int16_t no, std::int32_t Index) const {
  Guard(no >= 0 && no <= 2, kBadPoint);
  const int col = 地盤反力列(Index);
  Guard(col >= 0, kBadKey);
  return 荷重地盤反力_[no][col];
}

void DesignCase::Set荷重地盤反力(std::int16_t no, std::int32_t Index, double vData) {
  Guard(no >= 0 && no <= 2, kBadPoint);
  const int col = 地盤反力列(Index);
  Guard(col >= 0, kBadKey);
  AssignIfChanged(荷重地盤反力_[no][col], vData);
}

// The item is the array index itself, 0 or 1, and not a LoadCase key.
double DesignCase::荷重揚圧力(std::int32_t item) const {
  Guard(item == 0 || item == 1, kBadKey);
  return 荷重揚圧力_[item];
}

void DesignCase::Set荷重揚圧力(std::int32_t item, double vData) {
  Guard(item == 0 || item == 1, kBadKey);
  AssignIfChanged(荷重揚圧力_[item], vData);
}

double DesignCase::限界状態荷重揚圧力(std::int32_t item) const {
  Guard(item == 0 || item == 1, kBadKey);
  return 限界状態荷重揚圧力_[item];
}

void DesignCase::Set限界状態荷重揚圧力(std::int32_t item, double vData) {
  Guard(item == 0 || item == 1, kBadKey);
  AssignIfChanged(限界状態荷重揚圧力_[item], vData);
}

// Pattern 2 wins even in the limit state. Otherwise the limit state gives 1 whatever the pattern,
// so pattern 0 yields 1 with limitState set and 0 without it.
int DesignCase::SecondLoadCase(int pattern, bool limitState) {
  if (pattern == 2) return 2;
  return pattern == 1 || limitState ? 1 : 0;
}

// After the first point, points go in pairs that share a number, the second of each pair marked
// with a prime. Points 0 to 4 get the numbers 1, 2, 2’, 3, 3’: point 2 makes row 3, and 3 / 2 + 1
// is 2 by integer division. The test row >= 3 keeps point 0, also an odd row, without a prime.
std::string DesignCase::EarthPointLabel(int point) {
  const int row = point + 1;
  return MaruNum(static_cast<std::int16_t>(row / 2 + 1)) + (row % 2 == 1 && row >= 3 ? "’" : "");
}

// Points count from 0 and labels from 1, with no pairing here.
std::string DesignCase::PointLabel(int point) { return MaruNum(static_cast<std::int16_t>(point + 1)); }
