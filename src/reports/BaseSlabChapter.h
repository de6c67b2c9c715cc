// Report chapter 3, the base slab, under the allowable stress method.
#pragma once

#include <cstdint>
#include <string>

class DesignCase;
struct SlabLayerLoads;

namespace BaseSlabChapter {

// Writes "PRINT03.PDT" with its figure files, computing through the
// allowable-stress check members of the design case.
void PrintBaseSlab(const DesignCase& bi);

// The design-load figure of case i (key its load-case key): "VT_302a.PZK"
// or "VT_302b.PZK", the cross-section with the load diagrams under it;
// the backfill layers dimensioned at the heel as layers records them.
void DrawLoadPage(const DesignCase& bi, std::int16_t i, std::int32_t key, const SlabLayerLoads& layers);

// The two-digit number of a formula line's key: "05" for 5, "60" for 60;
// a number above 99 keeps all its digits.
std::string TwoDigitText(int n);

}  // namespace BaseSlabChapter
