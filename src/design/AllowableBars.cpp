// Reinforcement of the allowable stress method: bar kinds, pitches and
// counts per member, position and face.
#include "base/Rounding.h"
#include "design/DesignCase.h"

namespace {

constexpr const char* kBadNumber = "番号が異常です";

bool In(std::int16_t v, int hi) { return v >= 0 && v <= hi; }

// How a member reads its stored value: a kind as it is; a pitch or count,
// stored as read (see DesignCase.h), as the whole number the calculation
// takes (it lies within the range of a 16-bit integer).
std::int16_t Kind(std::int16_t v) { return v; }
std::int16_t Whole(double v) { return static_cast<std::int16_t>(RoundHalfEven(v)); }

}  // namespace

#define REBAR_PAIR(M, HI1, HI2, READ)                                                      \
  std::int16_t DesignCase::M(std::int16_t no1, std::int16_t no2) const {                   \
    Guard(In(no1, HI1) && In(no2, HI2), kBadNumber);                                       \
    return READ(M##_[no1][no2]);                                                            \
  }                                                                                         \
  void DesignCase::Set##M(std::int16_t no1, std::int16_t no2, std::int16_t vData) {        \
    Guard(In(no1, HI1) && In(no2, HI2), kBadNumber);                                       \
    AssignIfChanged(M##_[no1][no2], vData);                                                \
  }

#define REBAR_ONE(M, HI, READ)                                           \
  std::int16_t DesignCase::M(std::int16_t no) const {                    \
    Guard(In(no, HI), kBadNumber);                                        \
    return READ(M##_[no]);                                                 \
  }                                                                        \
  void DesignCase::Set##M(std::int16_t no, std::int16_t vData) {         \
    Guard(In(no, HI), kBadNumber);                                        \
    AssignIfChanged(M##_[no], vData);                                     \
  }

REBAR_PAIR(前壁鉄筋種別, 3, 1, Kind)
REBAR_ONE(前壁鉄筋ピッチ, 3, Whole)
REBAR_PAIR(前壁鉄筋種別海側, 3, 1, Kind)
REBAR_ONE(前壁鉄筋ピッチ海側, 3, Whole)
REBAR_PAIR(底盤鉄筋種別, 2, 1, Kind)
REBAR_ONE(底盤鉄筋ピッチ, 2, Whole)
REBAR_PAIR(底盤鉄筋種別下側, 2, 1, Kind)
REBAR_ONE(底盤鉄筋ピッチ下側, 2, Whole)
REBAR_ONE(フーチング鉄筋種別, 1, Kind)
REBAR_PAIR(扶壁鉄筋種別, 2, 2, Kind)
REBAR_PAIR(扶壁鉄筋本数, 2, 2, Whole)
REBAR_PAIR(抜出鉄筋種別, 1, 1, Kind)
REBAR_ONE(抜出鉄筋ピッチ, 1, Whole)

// A pitch or count as stored (see DesignCase.h).
#define REBAR_STORED_ONE(M, HI)                                \
  double DesignCase::M##AsStored(std::int16_t no) const {      \
    Guard(In(no, HI), kBadNumber);                              \
    return M##_[no];                                             \
  }

REBAR_STORED_ONE(前壁鉄筋ピッチ, 3)
REBAR_STORED_ONE(前壁鉄筋ピッチ海側, 3)
REBAR_STORED_ONE(底盤鉄筋ピッチ, 2)
REBAR_STORED_ONE(底盤鉄筋ピッチ下側, 2)
REBAR_STORED_ONE(抜出鉄筋ピッチ, 1)

double DesignCase::扶壁鉄筋本数AsStored(std::int16_t no, std::int16_t no2) const {
  Guard(In(no, 2) && In(no2, 2), kBadNumber);
  return 扶壁鉄筋本数_[no][no2];
}

std::int16_t DesignCase::フーチング鉄筋ピッチ() const { return Whole(フーチング鉄筋ピッチ_); }
void DesignCase::Setフーチング鉄筋ピッチ(std::int16_t v) { AssignIfChanged(フーチング鉄筋ピッチ_, v); }

#undef REBAR_PAIR
#undef REBAR_ONE
#undef REBAR_STORED_ONE
