// Report chapter 5, the counterforts, under the limit-state method.
#pragma once

class DesignCase;

namespace CounterfortChapterLimitState {

// Writes "PRINT05G.PDT" with its figure files.
void PrintCounterfortG(const DesignCase& bi);

}  // namespace CounterfortChapterLimitState
