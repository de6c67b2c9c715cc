// Report chapter 5, the counterforts, under the limit-state method.
#pragma once

class CBlockInfo;

namespace PrnSub05G {

// Writes "PRINT05G.PDT" with its figure files.
void PrintCounterfortG(CBlockInfo& bi);

}  // namespace PrnSub05G
