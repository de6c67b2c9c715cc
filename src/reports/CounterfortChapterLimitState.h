// Report chapter 5, the counterforts, under the limit-state method.
#pragma once

class DesignCase;
namespace ReportFiles {
class Run;
}
struct LimitStateResults;

namespace CounterfortChapterLimitState {

// Writes "PRINT05G.PDT" with its figure files in run.
void PrintCounterfortLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results);

}  // namespace CounterfortChapterLimitState
