// Report chapter 3, the base slab, under the allowable stress method.
#pragma once

#include <string>

namespace PrnSub03 {

// Writes "PRINT03.PDT" with its figure files, computing through the
// allowable-stress check members of the design case.
void PrintBaseSlab();

// The two-digit number of a formula line's key: "05" for 5, "60" for 60;
// a number above 99 keeps all its digits.
std::string TwoDigitText(int n);

}  // namespace PrnSub03
