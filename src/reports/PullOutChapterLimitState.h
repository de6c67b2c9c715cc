// Report chapter 6, the pull-out of the joint bars, under the limit-state
// method.
#pragma once

class DesignCase;
namespace ReportFiles {
class Run;
}
struct LimitStateResults;

namespace PullOutChapterLimitState {

// Writes "PRINT06G.PDT" in run.
void PrintPullOutLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results);

}  // namespace PullOutChapterLimitState
