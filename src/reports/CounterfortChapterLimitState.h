// Report chapter 5, the counterforts, under the limit-state method.
#pragma once

class DesignCase;
struct LimitStateResults;

namespace CounterfortChapterLimitState {

// Writes "PRINT05G.PDT" with its figure files.
void PrintCounterfortLimitState(const DesignCase& bi, const LimitStateResults& results);

}  // namespace CounterfortChapterLimitState
