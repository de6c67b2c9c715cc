// Report chapter 6, the pull-out of the joint bars, under the allowable
// stress method.
#pragma once

class DesignCase;

namespace PullOutChapter {

// Writes "PRINT06.PDT".
void PrintPullOut(const DesignCase& bi);

}  // namespace PullOutChapter
