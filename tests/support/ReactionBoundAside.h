// For the tests of the worked example whose chapters were worked out by
// hand with a ground reaction out of step with the block's weight (the
// limit-state example with a footing, normal case 150 -> 90 over 4.0 m,
// 480 kN/m against some 220), of the limit-state page that shows its
// results, and of the runs over every worked example as it stands: the
// input check leaves the reaction's resultant unchecked while the object
// lives, and holds it again after. The input check itself holds it from 0.55 to 2 times the
// vertical load (CaseSlip and CaseRule test that).
#pragma once

#include "design/DesignCase.h"

class ReactionBoundAside {
 public:
  ReactionBoundAside() : before_(DesignCase::SetReactionBoundAsideForTests(true)) {}
  ~ReactionBoundAside() { DesignCase::SetReactionBoundAsideForTests(before_); }
  ReactionBoundAside(const ReactionBoundAside&) = delete;
  ReactionBoundAside& operator=(const ReactionBoundAside&) = delete;

 private:
  bool before_;
};
