// Report chapter 5, the counterforts, under the allowable stress method.
#pragma once

namespace PrnSub05 {

// Writes "PRINT05.PDT" with its figure files.
void PrintCounterfort();

}  // namespace PrnSub05
