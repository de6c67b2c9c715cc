// Report chapter 2, the front wall, under the limit-state method, and what
// the limit-state chapters 2 to 5 share: the section-force, preamble and
// check pages of the front wall and the base slab, the material lines of
// every member-check preamble and the coefficients of the crack width.
#pragma once

#include <cstdint>

#include "printfile/PrnSub90.h"

namespace PrnSub02G {

// Writes "PRINT02G.PDT" with its figure files from the result arrays of
// the limit-state engine.
void PrintFrontWallG();

// The sections that follow the design loads in the front-wall and the
// base-slab chapters: the design section forces with their sketch
// ("LG_220.PZK", "LG_315.PZK"), the member-check preamble and, face by
// face, the ultimate bending and shear pages and the serviceability pages.
// They close the chapter file.
void PrintFrontWallChecksG(PrnSub90::OpenFile& ChapterFile);
void PrintBaseSlabChecksG(PrnSub90::OpenFile& ChapterFile);

// The design material values of the member-check preambles: fyk, γs and
// fyd, f'ck, γc and f'cd of the normal case (keys 0x) and the seismic case
// (keys 1x).
void MaterialLines(std::int16_t FileNo);

// True when the engine computes the crack width with k2 and k3 (示方Sw or
// K2007Sw not 0).
bool NewerCrackFormula();
// A coefficient k2 or k3 as the crack-width pages print it: the stored
// value under the newer formula, 0 under the older one, for which the
// engine computes neither and the array holds an earlier case's value.
double CrackCoefficient(double Stored);

}  // namespace PrnSub02G
