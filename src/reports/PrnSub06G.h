// Report chapter 6, the pull-out of the joint bars, under the limit-state
// method.
#pragma once

class CBlockInfo;

namespace PrnSub06G {

// Writes "PRINT06G.PDT".
void PrintPullOutG(CBlockInfo& bi);

}  // namespace PrnSub06G
