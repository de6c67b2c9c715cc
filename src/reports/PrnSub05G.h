// Report chapter 5, the counterforts, under the limit-state method.
#pragma once

namespace PrnSub05G {

// Writes "PRINT05G.PDT" with its figure files.
void PrintCounterfortG();

}  // namespace PrnSub05G
