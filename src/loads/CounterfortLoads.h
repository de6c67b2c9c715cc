// The loads on one counterfort, as both methods compute with them: the
// check sections and their levels, the load faces of a load case cut at
// the levels where a load profile changes, the walk down the faces that
// passes each section, and the height by which a resultant is carried from
// a section down to the next.
//
// The faces of a case come from the back of the block, from the top down:
// every level at which the earth pressure, the residual water pressure or
// the wave pull-back pressure changes bounds an interval, and each interval
// gives triangles (or a rectangle) of each pressure, with the traction
// force as one concentrated face among them. The dynamic water pressure is
// never a face: the users add its resultant at each section themselves.
//
// Nothing here draws or writes a file; the counterfort load figure
// (figures/members/CounterfortLoadFigure) draws what BuildFaces returns.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "design/InputItems.h"
#include "loads/LoadFaces.h"

class DesignCase;

namespace CounterfortLoads {

// The check sections of a counterfort, from the bottom up. Ａ always
// exists: the top of the base slab, or its underside when the loads are
// taken down to it (FGaiSw 1). Ｂ and Ｃ lie at the heights 検討扶壁(0) and
// 検討扶壁(1) above the top of the base slab, where those are entered.
enum Section : std::int16_t { kSectionA = 0, kSectionB = 1, kSectionC = 2 };

// The level of a section that is not entered: above every level, whatever
// the datum of the case's levels (a fixed level such as 999 m would lie
// below a block set on a datum 1000 m lower).
inline constexpr double kNoSection = std::numeric_limits<double>::infinity();

struct SectionLevels {
  // Whether each section is entered (Ａ always).
  bool entered[3] = {true, false, false};
  // The level of each section (m); kNoSection where it is not entered.
  double level[3] = {0, kNoSection, kNoSection};
  // The height (m) from each section down to the next lower section
  // entered (Ｃ to Ｂ, or to Ａ where Ｂ is not entered; Ｂ to Ａ), the base
  // slab included where the loads are taken down to its underside; 0 for
  // Ａ.
  double drop[3] = {0, 0, 0};

  // The height above the next lower section of a resultant that stands
  // arm above section s (Ｂ or Ｃ).
  double CarriedArm(Section s, double arm) const { return arm + drop[s]; }
};

// The check sections of the case as its heights stand.
SectionLevels Sections(const DesignCase& bi);

// Which faces one pressure gives in an interval, in the order they are
// added: the triangle of the top intensity (falling to 0 at the bottom),
// then that of the bottom intensity (falling to 0 at the top); a top
// intensity of 0.001 or less gives only the bottom triangle; equal
// intensities at both ends give one rectangle.
enum class FacePair : std::int8_t { kNone, kBottomTriangle, kTwoTriangles, kRectangle };

// One interval of a case: the height between two consecutive change
// levels, and the intensities (kN/m2) its faces take.
struct Interval {
  double top = 0;     // m
  double bottom = 0;  // m
  // The interval lies above Ａ: it gives faces.
  bool loads = false;

  // Earth pressure: at the top, just above the bottom, and at the bottom
  // itself. A jump of more than 0.001001 at the bottom (a layer boundary)
  // keeps the value just above it; a smaller one is no jump.
  double earthTop = 0;
  double earthBottom = 0;
  double earthAtBottom = 0;
  bool earthJump = false;
  // Two triangles where the interval gives faces.
  FacePair earthFaces = FacePair::kNone;

  // Residual water pressure, where the case has it and it exceeds 0.001
  // at the bottom.
  bool residual = false;
  double residualTop = 0;
  double residualBottom = 0;
  FacePair residualFaces = FacePair::kNone;

  // Wave pull-back pressure (the pull-back case), where the bottom lies
  // below the pressure's first point; the values at the top and at the
  // bottom, the latter the one the interval below starts with.
  bool pullBack = false;
  double pullBackTop = 0;
  double pullBackBottom = 0;
  FacePair pullBackFaces = FacePair::kNone;
};

// Load types of the faces (LoadFaceList::faceAdd).
inline constexpr std::int16_t kEarth = 0;
inline constexpr std::int16_t kResidual = 1;
inline constexpr std::int16_t kTraction = 2;
inline constexpr std::int16_t kPullBack = 3;

// What the faces of one load case were built from.
struct CaseFaces {
  // The load key of the case (DesignCase::Target荷重).
  std::int32_t key = 0;
  SectionLevels sections;
  // The width one counterfort carries (m): the block's width with one
  // counterfort, half of it with two.
  double bb = 0;
  // The earth-pressure layers of the case's profile.
  std::int16_t layers = 0;
  // The change levels, from the highest down (rounded to 0.00001 m, each
  // once), and the intervals between consecutive ones.
  std::vector<double> levels;
  std::vector<Interval> intervals;
  // The number of area faces (triangles and rectangles) added.
  std::int16_t areaFaces = 0;
};

// Clears list and fills it with the load faces of case loadNo (0 the
// normal case, 1 the second case) of the design case bi for one
// counterfort, from the top down; returns what they were built from.
CaseFaces BuildFaces(const DesignCase& bi, LoadFaceList& list, std::int32_t loadNo);

// The load factors of the case's tables GfD, GfS and GfK that the faces
// take by load type, of a limit state and load case.
LoadFaceList::LoadFactors FaceLoadFactors(const DesignCase& bi, 限界状態項目 state, 荷重ケース項目 kase);

// Walks the faces of list from the top down. onFace(r) is called for every
// face r in list order; onSection(k, r) as soon as the walk has passed
// section k, that is when the centroid of the next face lies below the
// section's level: before the first face (r = -1) when that face already
// lies below it, after face r when face r + 1 does, and after the last face
// in any case. Ｃ and Ｂ (where entered) are passed in this order, Ａ always
// last, so every section entered is passed exactly once, also when the
// list holds no face (every section with r = -1).
template <class FaceFn, class SectionFn>
void WalkFaces(const LoadFaceList& list, const SectionLevels& sections, FaceFn&& onFace, SectionFn&& onSection) {
  const auto n = static_cast<std::int16_t>(list.Count());
  bool passed[3] = {false, false, false};
  auto Pass = [&](double next, std::int16_t r) {
    for (Section k : {kSectionC, kSectionB}) {
      if (!passed[k] && sections.entered[k] && sections.level[k] > next) {
        passed[k] = true;
        onSection(k, r);
      }
    }
  };
  constexpr double kBelowEverything = -std::numeric_limits<double>::infinity();
  Pass(n > 0 ? list.H0(0) : kBelowEverything, -1);
  for (std::int16_t r = 0; r < n; ++r) {
    onFace(r);
    Pass(r + 1 < n ? list.H0(static_cast<std::int16_t>(r + 1)) : kBelowEverything, r);
  }
  onSection(kSectionA, static_cast<std::int16_t>(n - 1));
}

}  // namespace CounterfortLoads
