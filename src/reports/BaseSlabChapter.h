// Report chapter 3, the base slab, under the allowable stress method.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DesignCase;
namespace ReportFiles {
class Run;
}
struct SlabLayerLoads;

namespace BaseSlabChapter {

// Writes "PRINT03.PDT" with its figure files in run, computing through the
// allowable-stress check members of the design case.
void PrintBaseSlab(ReportFiles::Run& run, const DesignCase& bi);

// The design-load figure of case i (key its load-case key): "VT_302a.PZK"
// or "VT_302b.PZK", the cross-section with the load diagrams under it;
// the backfill layers dimensioned at the heel as layers records them; in
// run.
void DrawLoadPage(ReportFiles::Run& run, const DesignCase& bi, std::int16_t i, std::int32_t key,
                  const SlabLayerLoads& layers);

// The two-digit number of a formula line's key: "05" for 5, "60" for 60;
// a number above 99 keeps all its digits.
std::string TwoDigitText(int n);

// The lines of a load written out as the sum of its parts ("q1 = 20.000 +
// 0.50x13.90", "    + 1.150x18.00"), for a load that acts downwards
// (negative): the sum is put in brackets after its sign, "q1 = -(20.000 +
// …" to "… + 1.150x18.00)", so that the terms read as the negative result
// printed under them. Lines without a "=" in the first, or none, stay.
void SignTheSum(std::vector<std::string>& lines);

}  // namespace BaseSlabChapter
