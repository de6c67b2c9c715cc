// Report chapter 4, the footing, under the allowable stress method (shape
// types 0 and 1 only).
#pragma once

class CBlockInfo;

namespace PrnSub04 {

// Writes "PRINT04.PDT" with its figure files.
void PrintFooting(CBlockInfo& bi);

}  // namespace PrnSub04
