// Report chapter 6, the pull-out of the joint bars, under the allowable
// stress method.
#pragma once

class CBlockInfo;

namespace PrnSub06 {

// Writes "PRINT06.PDT".
void PrintPullOut(CBlockInfo& bi);

}  // namespace PrnSub06
