// Report chapter 6, the pull-out of the joint bars, under the allowable
// stress method.
#pragma once

class DesignCase;
namespace ReportFiles {
class Run;
}

namespace PullOutChapter {

// Writes "PRINT06.PDT" in run.
void PrintPullOut(ReportFiles::Run& run, const DesignCase& bi);

}  // namespace PullOutChapter
