// The whole cases of the engine's and of the allowable-stress tests as
// complete designs for a calculation under either method: each sets its
// own bars, the bars of the other method are those of ValidBars, and every
// case carries a traction (at −1.0, below the crown) and hanging bars,
// so that chapters 5 and 7 take them.
#pragma once

#include <cstdint>

#include "allowable/WholeCaseFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/WholeCase.h"
#include "limitstate/WholeCaseFooting.h"
#include "limitstate/WholeCaseInclined.h"
#include "limitstate/WholeCaseLevelFooting.h"
#include "limitstate/WholeCaseNoFooting.h"
#include "support/ValidCase.h"

namespace WholeCases {

struct Row {
  const char* name;
  void (*set)(std::int16_t pattern);
  std::int16_t method;  // the method the case was written for
};

inline void Allowable(std::int16_t pattern) {
  WholeCaseFixture::BuildWholeCase();
  Session::CurrentCase().Set検討パターン(pattern);
}

inline void AllowableLevelFooting(std::int16_t pattern) {
  Allowable(pattern);
  Session::CurrentCase().Set形状種類(1);
}

inline void AllowableNoFooting(std::int16_t pattern) {
  Allowable(pattern);
  Session::CurrentCase().Set形状種類(3);
}

// The engine's inclined whole case holds two counterforts, which the
// check refuses for the inclined wall (the shape page gives it one): as a
// design the program calculates, it stands on one.
inline void InclinedOneCounterfort(std::int16_t pattern) {
  WholeCaseInclined::Set(pattern);
  Session::CurrentCase().SetNCounterfort(0);
}

inline constexpr Row kRows[] = {
    {"WholeCase", WholeCase::Set, 1},
    {"WholeCaseFooting", WholeCaseFooting::Set, 1},
    {"WholeCaseLevelFooting", WholeCaseLevelFooting::Set, 1},
    {"WholeCaseNoFooting", WholeCaseNoFooting::Set, 1},
    {"WholeCaseInclined, one counterfort", InclinedOneCounterfort, 1},
    {"allowable WholeCaseFixture", Allowable, 0},
    {"allowable WholeCaseFixture, level footing", AllowableLevelFooting, 0},
    {"allowable WholeCaseFixture, no footing", AllowableNoFooting, 0},
};

// A new case set to the row under the pattern (1 seismic, 2 pull-back)
// and the method.
inline void Set(const Row& row, std::int16_t pattern, std::int16_t method) {
  DesignCase& b = Session::CurrentCase();
  b.FileNew();
  // A new case keeps the pull-back pressure of the case before: the whole
  // cases take that of a fresh program, no pressure at level 0.
  for (std::int16_t i = 0; i <= 2; ++i) {
    b.Set荷重引波圧(i, 1, 0.0);
    b.Set荷重引波圧(i, 128, 0.0);
  }
  ValidBars(b);
  row.set(pattern);
  b.Set設計手法(method);
  b.Setけん引力(5.0);
  b.Setけん引位置(-1.0);
  b.Set吊筋(吊筋項目::扶壁側設置幅, 1.0);
  b.Set吊筋(吊筋項目::吊筋間隔大, 2.0);
  b.Set吊筋(吊筋項目::吊点立上り高, 1.5);
  b.Set吊筋(吊筋項目::扶壁側設置高, 0.5);
}

}  // namespace WholeCases
