// Reinforcement of the allowable stress method: bar kinds, pitches and
// counts per member, position and face.
#include "design/CBlockInfo.h"

namespace {

constexpr const char* kBadNumber = "番号が異常です";

// Both ends are included, so hi is the highest index and not the count: In(3, 3) holds, In(4, 3)
// does not.
bool In(std::int16_t v, int hi) { return v >= 0 && v <= hi; }

}  // namespace

// Defines the getter and setter of a two-index table. M is pasted into the names, so 前壁鉄筋種別 gives
// Set前壁鉄筋種別 and works on the member 前壁鉄筋種別_; renaming one means renaming all. HI1 and HI2 must
// stay within the array's bounds.
#define REBAR_PAIR(M, HI1, HI2)                                                            \
  std::int16_t CBlockInfo::M(std::int16_t no1, std::int16_t no2) const {                   \
    Guard(In(no1, HI1) && In(no2, HI2), kBadNumber);                                       \
    return M##_[no1][no2];                                                                  \
  }                                                                                         \
  void CBlockInfo::Set##M(std::int16_t no1, std::int16_t no2, std::int16_t vData) {        \
    Guard(In(no1, HI1) && In(no2, HI2), kBadNumber);                                       \
    AssignIfChanged(M##_[no1][no2], vData);                                                \
  }

// The one-index form. Values are 16-bit whole numbers for pitches as well, so a fraction passed to
// a setter is cut off before it is stored.
#define REBAR_ONE(M, HI)                                                 \
  std::int16_t CBlockInfo::M(std::int16_t no) const {                    \
    Guard(In(no, HI), kBadNumber);                                        \
    return M##_[no];                                                       \
  }                                                                        \
  void CBlockInfo::Set##M(std::int16_t no, std::int16_t vData) {         \
    Guard(In(no, HI), kBadNumber);                                        \
    AssignIfChanged(M##_[no], vData);                                     \
  }

// The limits are highest indexes: 3, 1 means four positions with two kinds each, and 2, 2 for the
// counterfort means three sections with three layers each.
REBAR_PAIR(前壁鉄筋種別, 3, 1)
REBAR_ONE(前壁鉄筋ピッチ, 3)
REBAR_PAIR(前壁鉄筋種別海側, 3, 1)
REBAR_ONE(前壁鉄筋ピッチ海側, 3)
REBAR_PAIR(底盤鉄筋種別, 2, 1)
REBAR_ONE(底盤鉄筋ピッチ, 2)
REBAR_PAIR(底盤鉄筋種別下側, 2, 1)
REBAR_ONE(底盤鉄筋ピッチ下側, 2)
REBAR_ONE(フーチング鉄筋種別, 1)
REBAR_PAIR(扶壁鉄筋種別, 2, 2)
REBAR_PAIR(扶壁鉄筋本数, 2, 2)
REBAR_PAIR(抜出鉄筋種別, 1, 1)
REBAR_ONE(抜出鉄筋ピッチ, 1)

#undef REBAR_PAIR
#undef REBAR_ONE
