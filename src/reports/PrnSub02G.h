// Report chapter 2, the front wall, under the limit-state method.
#pragma once

namespace PrnSub02G {

// Writes "PRINT02G.PDT" with its figure files from the result arrays of
// the limit-state engine.
void PrintFrontWallG();

}  // namespace PrnSub02G
