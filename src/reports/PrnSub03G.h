// Report chapter 3, the base slab, under the limit-state method.
#pragma once

namespace PrnSub03G {

// Writes "PRINT03G.PDT" with its figure files from the result arrays of
// the limit-state engine.
void PrintBaseSlabG();

}  // namespace PrnSub03G
