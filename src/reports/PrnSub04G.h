// Report chapter 4, the footing, under the limit-state method (shape types 0
// and 1 only).
#pragma once

namespace PrnSub04G {

// Writes "PRINT04G.PDT" with its figure files.
void PrintFootingG();

}  // namespace PrnSub04G
