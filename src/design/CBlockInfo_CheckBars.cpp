// The input check of the bars: every section that a chapter of the report
// checks has bars on each face its check reads. Without them the check
// would divide by no steel and print a stress of 0.0 under a moment, or a
// limit-state ratio of 0.000 with no verdict, for a section that has no
// capacity at all.
//
// The sections each method checks:
// - the front wall at every check position entered, on the land (inner)
//   side, and with two counterforts on the sea (outer) side too, where the
//   span between the counterforts bends it the other way;
// - the base slab at its two or three check sections, on the upper face
//   (with one counterfort the one bar set of the section, whichever face
//   is in tension), and with two counterforts on the lower face too;
// - the footing of the shape types that have one;
// - the counterfort at each of its check sections, in the first bar layer
//   and in every further layer that holds bars;
// - the joint bars of both joints, which the pull-out check reads always.
// Places are named as the check of the bar kinds names them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Math01.h"
#include "design/CBlockInfo.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"

namespace {

// A kind index from 1 names a bar; 0 and a negative kind are no bar.
bool IsBar(std::int16_t kind) { return kind >= 1; }

std::string Mark(int i) { return MaruNum(static_cast<std::int16_t>(i + 1)); }

// "（i箇所目j段目）" of counterfort section i, layer j.
std::string Layer(int i, int j) {
  return "（" + std::to_string(i + 1) + "箇所目" + std::to_string(j + 1) + "段目）";
}

// The first bar fault among the places added, in the order they are added.
class Faults {
 public:
  // A face of bars laid at a pitch: one of its kinds (the check takes
  // either of a pair) and a pitch.
  void Pitched(const std::string& place, std::initializer_list<std::int16_t> kinds, double pitch) {
    if (!fault_.empty()) return;
    bool bar = false;
    for (std::int16_t k : kinds) bar = bar || IsBar(k);
    if (!bar) fault_ = place + "の鉄筋が未入力です！";
    else if (!(pitch > 0)) fault_ = place + "の鉄筋ピッチが未入力です！";
  }
  // A bar set whose first kind alone enters the check (the joint bars of
  // the allowable stress method): that kind and a pitch.
  void FirstKindPitched(const std::string& place, std::int16_t first, std::int16_t second, double pitch) {
    if (!fault_.empty()) return;
    if (!IsBar(first) && IsBar(second)) fault_ = place + "の鉄筋種別①が未入力です！";
    else Pitched(place, {first}, pitch);
  }
  // A layer of a number of bars; kindNeeded false where the layer without
  // a kind of its own takes the bar of the first layer.
  void Counted(const std::string& place, std::int16_t kind, double count, bool kindNeeded) {
    if (!fault_.empty()) return;
    if (kindNeeded && !IsBar(kind)) fault_ = place + "の鉄筋が未入力です！";
    else if (!(count > 0)) fault_ = place + "の本数が未入力です！";
  }
  const std::string& First() const { return fault_; }

 private:
  std::string fault_;
};

}  // namespace

std::string CBlockInfo::SectionBarsFault() const {
  const bool footing = 形状種類_ == 0 || 形状種類_ == 1;
  const bool two = NFhk_ != 0;
  // The base slab's sections: two (the front one and the heel) or three;
  // their bar sets are numbered in that order.
  const int slabSections = 検討底盤_ == 1 ? 3 : 2;
  // The counterfort's sections: the foot and each height entered.
  const int counterfortSections = 検討扶壁数();
  auto frontWallChecked = [&](int i) { return 検討前壁_[i] != Math01::NoValue; };
  // A further counterfort layer is in use when it holds bars or names
  // their kind; the first always.
  auto layerInUse = [](int j, std::int16_t kind, double count) { return j == 0 || IsBar(kind) || count != 0; };

  Faults f;
  if (設計手法_ == 0) {
    for (int i = 0; i <= 3; ++i) {
      if (!frontWallChecked(i)) continue;
      f.Pitched("前壁内側" + Mark(i), {前壁鉄筋種別_[i][0], 前壁鉄筋種別_[i][1]}, 前壁鉄筋ピッチ_[i]);
      if (two) f.Pitched("前壁外側" + Mark(i), {前壁鉄筋種別海側_[i][0], 前壁鉄筋種別海側_[i][1]}, 前壁鉄筋ピッチ海側_[i]);
    }
    for (int i = 0; i < slabSections; ++i) {
      f.Pitched("底版上側" + Mark(i), {底盤鉄筋種別_[i][0], 底盤鉄筋種別_[i][1]}, 底盤鉄筋ピッチ_[i]);
      if (two) f.Pitched("底版下側" + Mark(i), {底盤鉄筋種別下側_[i][0], 底盤鉄筋種別下側_[i][1]}, 底盤鉄筋ピッチ下側_[i]);
    }
    if (footing) f.Pitched("フーチング下側", {フーチング鉄筋種別_[0], フーチング鉄筋種別_[1]}, フーチング鉄筋ピッチ_);
    for (int i = 0; i < counterfortSections; ++i)
      for (int j = 0; j <= 2; ++j) {
        const std::int16_t kind = 扶壁鉄筋種別_[i][j];
        const double count = 扶壁鉄筋本数_[i][j];
        // The second and third layers without a kind take the bar of the
        // first.
        if (layerInUse(j, kind, count)) f.Counted("扶壁斜め筋" + Layer(i, j), kind, count, j == 0);
      }
    for (int i = 0; i <= 1; ++i)
      f.FirstKindPitched(i == 0 ? "扶壁水平筋" : "扶壁鉛直筋", 抜出鉄筋種別_[i][0], 抜出鉄筋種別_[i][1],
                         抜出鉄筋ピッチ_[i]);
  } else {
    // The limit-state method's own bar choices.
    const std::string ls = "限界状態設計法の";
    for (int i = 0; i <= 3; ++i) {
      if (!frontWallChecked(i)) continue;
      for (int side = 0; side <= (two ? 1 : 0); ++side)
        f.Pitched(ls + (side == 0 ? "前壁陸側" : "前壁海側") + Mark(i),
                  {Gen_CalA::RebarKind1[i][side], Gen_CalA::RebarKind2[i][side]}, Gen_CalA::RebarPitch[i][side]);
    }
    for (int i = 0; i < slabSections; ++i)
      for (int side = 0; side <= (two ? 1 : 0); ++side)
        f.Pitched(ls + (side == 0 ? "底版上側" : "底版下側") + Mark(i),
                  {Gen_CalB::RebarKind1[i][side], Gen_CalB::RebarKind2[i][side]}, Gen_CalB::RebarPitch[i][side]);
    if (footing) f.Pitched(ls + "フーチング", {Gen_CalC::RebarKind1, Gen_CalC::RebarKind2}, Gen_CalC::RebarPitch);
    for (int i = 0; i < counterfortSections; ++i)
      for (int j = 0; j <= 2; ++j) {
        const std::int16_t kind = Gen_CalD::FhkRebarKind[j][i];
        const double count = Gen_CalD::FhkRebarCount[j][i];
        // Every layer in use counts the area of its own bar.
        if (layerInUse(j, kind, count)) f.Counted(ls + "扶壁" + Layer(i, j), kind, count, true);
      }
    for (int i = 0; i <= 1; ++i)
      f.Pitched(ls + (i == 0 ? "扶壁水平筋" : "扶壁鉛直筋"), {Gen_CalD::NukRebarKind[i]}, Gen_CalD::NukRebarPitch[i]);
  }
  return f.First();
}
