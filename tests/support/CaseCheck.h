// The input check as the tests read it: the window's check without its
// messages (InputFindings::Check), and its verdict of the case as it now
// stands.
#pragma once

#include <cstdint>

#include "design/DesignCase.h"
#include "design/InputCheck.h"
#include "design/InputFindings.h"

// The check's code as the window's silent check gives it (-1 after a hard
// refusal, else 0), the stored footing lengths of a shape without a footing
// dropped as it drops them.
inline std::int16_t DataCheck(DesignCase& bi) { return InputFindings::Check(bi).code; }
// Whether the case passes the check.
inline bool CheckPasses(const DesignCase& bi) { return InputFindings::Passes(bi); }
// Whether the check refuses the case for nothing but the inclined front
// wall's second counterfort: its first refusal is that one, and the same
// case with one counterfort passes. The shape page gives the inclined wall
// one counterfort and the program calculates no other; the tests of the
// engine and the chapters, which a program may call without the check,
// still run the engine's inclined whole case of two counterforts.
inline bool RefusedForTheInclinedWallsCountAlone(const DesignCase& bi) {
  if (bi.形状種類() != 2 || bi.NCounterfort() != 1) return false;
  DesignCase one = bi;
  one.SetNCounterfort(0);
  return InputCheck::Check(bi).refusal.message == InputCheck::ShapeCounterfortFault(bi).message &&
         InputFindings::Passes(one);
}
// The precondition of the tests of the engine and the chapters: the case
// passes the check (DataCheck's code 0), or is refused for the inclined
// wall's count alone.
inline bool CheckPassesButForTheInclinedWallsCount(DesignCase& bi) {
  return RefusedForTheInclinedWallsCountAlone(bi) || DataCheck(bi) == 0;
}
// The check's first refusal of the case (an empty message: none).
// options: what the window saw of the typing.
inline CheckRefusal RefusalOf(const DesignCase& bi, const InputCheck::CheckOptions& options = {}) {
  return InputCheck::Check(bi, options).refusal;
}
