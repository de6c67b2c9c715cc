// Report chapter 6, the pull-out of the joint bars, under the limit-state
// method.
#pragma once

class DesignCase;
struct LimitStateResults;

namespace PullOutChapterLimitState {

// Writes "PRINT06G.PDT".
void PrintPullOutLimitState(const DesignCase& bi, const LimitStateResults& results);

}  // namespace PullOutChapterLimitState
