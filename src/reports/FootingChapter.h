// Report chapter 4, the footing, under the allowable stress method (shape
// types 0 and 1 only).
#pragma once

class DesignCase;

namespace FootingChapter {

// Writes "PRINT04.PDT" with its figure files.
void PrintFooting(const DesignCase& bi);

}  // namespace FootingChapter
