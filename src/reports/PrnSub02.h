// Report chapter 2, the front wall, under the allowable stress method.
#pragma once

namespace PrnSub02 {

// Writes "PRINT02.PDT" with its figure files, computing through the
// allowable-stress check members of the design case.
void PrintFrontWall();

}  // namespace PrnSub02
