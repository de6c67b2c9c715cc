// Levels of the shape, surcharge by load case, check positions.
#include "design/CBlockInfo.h"
#include "base/Math01.h"

namespace {

constexpr const char* kBadKey = "項目名が異常";

// Slot of a surcharge load key, -1 for any other key.
int 上載荷重Slot(std::int32_t key) {
  // The keys are sparse, so they are mapped to slots 0 to 2 instead of being used as indexes; a
  // sum such as 48 gives -1.
  switch (key) {
    case 16: return 0;
    case 32: return 1;
    case 64: return 2;
    default: return -1;
  }
}

}  // namespace

double CBlockInfo::形状標高(std::int32_t item) {
  Guard(item >= 0 && item <= 5, kBadKey);
  // Derived at each call from 寸法(1) and item 3: 12.5 over a level of -10.0 gives 2.5.
  if (item == 2) return 寸法(1) + 形状標高_[3];  // top of the block
  return 形状標高_[item];
}

void CBlockInfo::Set形状標高(std::int32_t item, double vData) {
  // Item 2 is refused because the getter computes it and would ignore a stored value.
  Guard(item >= 0 && item <= 5 && item != 2, kBadKey);
  AssignIfChanged(形状標高_[item], vData);
}

double CBlockInfo::上載荷重(std::int32_t item) const {
  const int slot = 上載荷重Slot(item);
  Guard(slot >= 0, kBadKey);
  return 上載荷重_[slot];
}

void CBlockInfo::Set上載荷重(std::int32_t item, double vData) {
  const int slot = 上載荷重Slot(item);
  Guard(slot >= 0, kBadKey);
  AssignIfChanged(上載荷重_[slot], vData);
}

double CBlockInfo::検討前壁(std::int16_t no) const {
  Guard(no >= 0 && no <= 3, "検討前壁番号が異常です");
  return 検討前壁_[no];
}

void CBlockInfo::Set検討前壁(std::int16_t no, double vData) {
  Guard(no >= 0 && no <= 3, "検討前壁番号が異常です");
  AssignIfChanged(検討前壁_[no], vData);
}

// Counts filled slots wherever they stand: with slots 0 and 2 filled it gives 2, which is no upper
// bound for the indexes in use.
std::int16_t CBlockInfo::検討前壁数() const {
  std::int16_t n = 0;
  for (int i = 0; i <= 3; ++i)
    if (検討前壁_[i] != Math01::NoValue) ++n;
  return n;
}

double CBlockInfo::検討扶壁(std::int16_t no) const {
  Guard(no >= 0 && no <= 1, "検討扶壁番号が異常です");
  return 検討扶壁_[no];
}

void CBlockInfo::Set検討扶壁(std::int16_t no, double vData) {
  Guard(no >= 0 && no <= 1, "検討扶壁番号が異常です");
  AssignIfChanged(検討扶壁_[no], vData);
}

std::int16_t CBlockInfo::検討扶壁数() const {
  // The foot counts as one section, so two heights give 3. Slot 1 alone decides this, so a gap in
  // slot 0 must be closed first.
  if (検討扶壁_[1] > Math01::NoValue) return 3;
  if (検討扶壁_[0] > Math01::NoValue) return 2;
  return 1;
}

// Closes gaps and keeps the order: empty, 3, empty, 5 becomes 3, 5, empty, empty.
void CBlockInfo::MoveUpFrontWallPositions() {
  double kept[4];
  int n = 0;
  for (int i = 0; i <= 3; ++i)
    if (検討前壁_[i] != Math01::NoValue) kept[n++] = 検討前壁_[i];
  for (int i = 0; i <= 3; ++i) 検討前壁_[i] = i < n ? kept[i] : Math01::NoValue;
  // Only a filled slot 1 behind an empty slot 0 needs moving.
  if (!(検討扶壁_[0] > Math01::NoValue) && 検討扶壁_[1] > Math01::NoValue) {
    検討扶壁_[0] = 検討扶壁_[1];
    検討扶壁_[1] = Math01::NoValue;
  }
}
