// Levels of the shape, surcharge by load case, check positions.
#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#include "design/DesignCase.h"
#include "base/Numerics.h"

namespace {

constexpr const char* kBadKey = "項目名が異常";

// Slot of a surcharge load key, -1 for any other key.
int 上載荷重Slot(std::int32_t key) {
  switch (key) {
    case LoadCase::kNormal: return 0;
    case LoadCase::kSeismic: return 1;
    case LoadCase::kPullBack: return 2;
    default: return -1;
  }
}

}  // namespace

// A read as the const one: it changes nothing.
double DesignCase::形状標高(std::int32_t item) { return std::as_const(*this).形状標高(item); }

double DesignCase::形状標高(std::int32_t item) const {
  Guard(item >= 0 && item <= ItemIndex(形状標高項目::裏込土境界線2), kBadKey);
  if (item == ItemIndex(形状標高項目::ブロック天端高)) return 寸法(寸法項目::全高さ) + At(形状標高_, 形状標高項目::ブロック据付高);  // top of the block
  return 形状標高_[item];
}

void DesignCase::Set形状標高(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= ItemIndex(形状標高項目::裏込土境界線2) && item != ItemIndex(形状標高項目::ブロック天端高), kBadKey);
  AssignIfChanged(形状標高_[item], vData);
}

double DesignCase::上載荷重(std::int32_t item) const {
  const int slot = 上載荷重Slot(item);
  Guard(slot >= 0, kBadKey);
  return 上載荷重_[slot];
}

void DesignCase::Set上載荷重(std::int32_t item, double vData) {
  const int slot = 上載荷重Slot(item);
  Guard(slot >= 0, kBadKey);
  AssignIfChanged(上載荷重_[slot], vData);
}

double DesignCase::検討前壁(std::int16_t no) const {
  Guard(no >= 0 && no <= 3, "検討前壁番号が異常です");
  return 検討前壁_[no];
}

void DesignCase::Set検討前壁(std::int16_t no, double vData) {
  Guard(no >= 0 && no <= 3, "検討前壁番号が異常です");
  AssignIfChanged(検討前壁_[no], vData);
}

std::int16_t DesignCase::検討前壁数() const {
  return static_cast<std::int16_t>(PositionsAsCalculated().frontCount);
}

double DesignCase::検討扶壁(std::int16_t no) const {
  Guard(no >= 0 && no <= 1, "検討扶壁番号が異常です");
  return 検討扶壁_[no];
}

void DesignCase::Set検討扶壁(std::int16_t no, double vData) {
  Guard(no >= 0 && no <= 1, "検討扶壁番号が異常です");
  AssignIfChanged(検討扶壁_[no], vData);
}

std::int16_t DesignCase::検討扶壁数() const {
  if (検討扶壁_[1] > Numerics::NoValue) return 3;
  if (検討扶壁_[0] > Numerics::NoValue) return 2;
  return 1;
}

bool DesignCase::CalculatedPositions::Moves() const {
  for (int i = 0; i <= 3; ++i)
    if (front[i] != i) return true;
  return counterfort[1] != 1;
}

bool DesignCase::CalculatedPositions::CounterfortChecked(int no) const {
  for (int k = 0; k < counterfortCount; ++k)
    if (counterfort[k] == no) return true;
  return false;
}

DesignCase::CalculatedPositions DesignCase::PositionsAsCalculated(const std::array<double, 4>& front,
                                                                  const std::array<double, 2>& counterfort) {
  CalculatedPositions p;
  // The entered positions in their order, then the blank ones in theirs.
  int n = 0;
  for (int i = 0; i <= 3; ++i)
    if (front[i] != Numerics::NoValue) p.front[n++] = i;
  p.frontCount = n;
  for (int i = 0; i <= 3; ++i)
    if (front[i] == Numerics::NoValue) p.front[n++] = i;
  for (int i = 0; i <= 3; ++i) p.frontHeight[i] = front[p.front[i]];

  // Section Ａ at the foot, then ⑤ and ⑥ where entered: ⑥ takes the place
  // of ⑤ when ⑤ is not, and the section left over comes last.
  int k = 1;
  for (int no = 1; no <= 2; ++no)
    if (counterfort[no - 1] > Numerics::NoValue) p.counterfort[k++] = no;
  p.counterfortCount = k;
  for (int no = 1; no <= 2; ++no)
    if (!(counterfort[no - 1] > Numerics::NoValue)) p.counterfort[k++] = no;
  for (k = 1; k <= 2; ++k) p.counterfortHeight[k] = counterfort[p.counterfort[k] - 1];
  return p;
}

DesignCase::CalculatedPositions DesignCase::PositionsAsCalculated() const {
  return PositionsAsCalculated({検討前壁_[0], 検討前壁_[1], 検討前壁_[2], 検討前壁_[3]}, {検討扶壁_[0], 検討扶壁_[1]});
}

bool DesignCase::CounterfortSectionChecked(std::int16_t no) const {
  return PositionsAsCalculated().CounterfortChecked(no);
}

bool DesignCase::MoveUpFrontWallPositions() {
  const CalculatedPositions p = PositionsAsCalculated();
  if (!p.Moves()) return false;

  // The front wall: each row of bars goes where its position goes.
  const std::array<int, 4>& from = p.front;
  // Rows 0 to 3 of an array of positions (the spare rows beyond stay).
  auto permute = [&from](auto& rows) {
    std::remove_reference_t<decltype(rows)> old;
    std::memcpy(&old, &rows, sizeof old);
    for (int i = 0; i <= 3; ++i) std::memcpy(&rows[i], &old[from[i]], sizeof rows[i]);
  };
  permute(検討前壁_);
  permute(前壁鉄筋種別_);
  permute(前壁鉄筋ピッチ_);
  permute(前壁鉄筋種別海側_);
  permute(前壁鉄筋ピッチ海側_);
  permute(FrontWallBarKind1);
  permute(FrontWallBarKind2);
  permute(FrontWallBarPitch);

  // The counterfort: ⑥ goes to ⑤ and the bars ⑤ held to the freed section.
  if (p.counterfort[1] == 2) {
    検討扶壁_[0] = 検討扶壁_[1];
    検討扶壁_[1] = Numerics::NoValue;
    std::swap(扶壁鉄筋種別_[1], 扶壁鉄筋種別_[2]);
    std::swap(扶壁鉄筋本数_[1], 扶壁鉄筋本数_[2]);
    for (int layer = 0; layer <= 2; ++layer) {
      std::swap(CounterfortBarKind[layer][1], CounterfortBarKind[layer][2]);
      std::swap(CounterfortBarCount[layer][1], CounterfortBarCount[layer][2]);
    }
  }

  NewRevision();
  return true;
}
