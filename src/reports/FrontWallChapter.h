// Report chapter 2, the front wall, under the allowable stress method, and
// the pages that close the front-wall and the base-slab chapters alike: the
// governing-case comparison, the moments and shear forces, and the stress
// calculation.
#pragma once

#include <cstdint>
#include <string>

#include "printfile/ReportFiles.h"

class DesignCase;

namespace FrontWallChapter {

// Writes "PRINT02.PDT" with its figure files in run, computing through the
// allowable-stress check members of the design case.
void PrintFrontWall(ReportFiles::Run& run, const DesignCase& bi);

// The design-load figure of case i that both front-wall chapters write:
// "VT_202A.PZK" or "VT_202B.PZK", the cross-section with the load diagram
// of the front wall beside it, in run.
void DrawLoadPage(ReportFiles::Run& run, const DesignCase& bi, std::int16_t i);

// The closing pages of the front-wall chapter (positions 0 to 3 that are
// entered) and of the base-slab chapter (sections 1, 2 and 3, section 2
// only with three sections), written into the open chapter file, which
// they close. Their figure files, written in run, are "VT_215.PZK" and
// "VT_230.pzk", and "VT_315.PZK" and "VT_330.PZK".
void PrintFrontWallChecks(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& ChapterFile);
void PrintBaseSlabChecks(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& ChapterFile);

// Where elevation y stands in the earth-pressure profile of pass i (0
// the normal case, 1 the second) read with load-case key: inside layer
// `layer` (top > y > bottom, the top included; the last layer takes its
// bottom too), above the profile's top (no pressure), at or below its last
// level (the last intensity holds on: the pressure is not extrapolated),
// or nowhere (no layer, or levels out of order: no pressure) - as the
// pressure at y is worked out, so that the page shows the value the check
// takes.
struct EarthLayerAt {
  enum Kind { kWithin, kAbove, kBelow, kNone } kind = kNone;
  std::int16_t layer = 0;
  double top = 0, bottom = 0;
};
EarthLayerAt FindEarthLayer(const DesignCase& bi, std::int16_t i, std::int32_t key, double y);

// The right edge (kN/m2) of the load figures of the front-wall and the
// counterfort chapters, chosen by the pattern alone so that the figures of
// both cases share one scale: the largest earth pressure of the pattern's
// profile plus the largest residual water, dynamic water (at the
// installation level) and pull-back pressures that the pattern takes. The
// limit-state counterfort figure leaves the dynamic water out (DynamicWater
// false).
double LoadFigureReach(const DesignCase& bi, bool DynamicWater = true);

// The bar names of a pair of bars laid alternately: the larger kind first,
// then, two blanks apart, the smaller one when it differs and is a bar
// ("D25  D19", "D19").
std::string BarPairText(std::int16_t Kind1, std::int16_t Kind2);

// The stresses of a section as its stress page judges them, with the
// moment and the steel area that tell a section without bars.
struct JudgedStresses {
  double moment, area;
  double sigmaS, sigmaC, tau, tauO;
};

// The verdict lines of an allowable-stress page: σs, σc and τ against σsa,
// σca and τa under keys sigmaSKey + 200 to + 202, and with the fourth row
// τo against τoa under tauOKey + 200. Each reads "OK" within its allowable
// value (equal included) and "NG" beyond it; a section without bars (no
// steel area) that carries a moment reads "鉄筋なし" for σs and σc.
void WriteStressVerdicts(const DesignCase& bi, ReportFiles::OutputFile& f, int sigmaSKey, int tauOKey,
                         const JudgedStresses& s, bool fourth);

}  // namespace FrontWallChapter
