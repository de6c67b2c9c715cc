// Report chapter 1: the design conditions with the general drawing of the
// block.
#pragma once

class CBlockInfo;

namespace PrnSub01 {

// Writes "PRINT01.PDT" and the general drawing "VT_108.PZK", under
// either design method.
void PrintDesignConditions(CBlockInfo& bi);

}  // namespace PrnSub01
