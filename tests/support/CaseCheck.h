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
// The check's first refusal of the case (an empty message: none).
// options: what the window saw of the typing.
inline CheckRefusal RefusalOf(const DesignCase& bi, const InputCheck::CheckOptions& options = {}) {
  return InputCheck::Check(bi, options).refusal;
}
