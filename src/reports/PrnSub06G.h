// Report chapter 6, the pull-out of the joint bars, under the limit-state
// method.
#pragma once

namespace PrnSub06G {

// Writes "PRINT06G.PDT".
void PrintPullOutG();

}  // namespace PrnSub06G
