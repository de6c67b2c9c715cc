// Report chapter 3, the base slab, under the allowable stress method.
#pragma once

namespace PrnSub03 {

// Writes "PRINT03.PDT" with its figure files, computing through the
// allowable-stress check members of the design case.
void PrintBaseSlab();

}  // namespace PrnSub03
