// The rules of the input check, one by one, as the files of the check
// share them (InputCheck.cpp, InputRanges.cpp, LoadBounds.cpp, BlankLoads.cpp,
// InputCheckBars.cpp); the program reads the check through InputCheck.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "design/InputCheck.h"

namespace InputCheck {

// The first limit-state input the engine cannot use (a factor not
// entered, 0 or less or out of range, named by its table and cell; γcl
// of 0 or less), or none (always none under the allowable stress method).
CheckRefusal LimitStateInputFault(const DesignCase& bi);
CheckRefusal FactorFault(const FactorCellRef& cell);
// The text of a value refused against the range low to high, in mask,
// with as many more decimals as it takes to show it outside the range
// (0.2999 against 0.3 prints "0.2999", not "0.30"), and no more.
std::string PastBoundText(double value, const std::string& mask, double low, double high);
// The first switch or code outside the values its table defines (only a
// data file brings one), then a shape with a number of counterforts the
// shape page cannot show (ShapeCounterfortFault), or none. Codes the case
// reads only.
CheckRefusal CodeFault(const DesignCase& bi);
// The first value without physical sense for a block of a few metres
// that has no range of its own (a dimension, a level far from the
// block), or none. Only what the case reads.
CheckRefusal MagnitudeFault(const DesignCase& bi);
// The bar places are those of BarPlaces(), built once per check.
std::vector<BoundedInput> RangedInputs(const DesignCase& bi, const std::vector<BarPlace>& places);
// The first of the ranged inputs (RangedInputs, built once per check)
// outside its range, or none: the bars' pitches and counts (bars true) or
// every other input.
CheckRefusal RangeFault(const std::vector<BoundedInput>& ranged, bool bars);
// The first bar kind outside the bar table, section a chapter checks
// without its bars (SectionBarsFault), or pitch or count of a place with
// a bar outside its range, or none.
CheckRefusal BarFault(const std::vector<BarPlace>& places, const std::vector<BoundedInput>& ranged);
// The first order or relation among inputs that is broken (σca below
// σck and τa at most σck / 10, the backfill's unit weights against each
// other and the sea water, tides, the dynamic-water level and depth, the
// crown against the block's top, the fill and the backfill boundaries,
// every level of the load profiles against the block, a triangular
// ground reaction's width against the depth, the uplift's start, the
// traction level, the counterfort's covers), named with the input and
// the limit it breaks, or none. Only relations whose every value the
// case reads. With enteredOnly, a relation any of whose values is not
// entered (a blank level or load, a length too small to show) is passed
// over: the entry checks name that value itself.
CheckRefusal OrderFault(const DesignCase& bi, const std::vector<BarPlace>& places, bool enteredOnly = false);
// The covers of each member against its thickness: both faces' clear
// covers and room for the bars within the front wall, the base slab
// and the footing, the counterfort's clear cover on both its faces
// within its thickness.
CheckRefusal CoverFault(const DesignCase& bi);
// The first dimension of the shape type that does not fit the block it
// belongs to (not entered, 0 or less where a length is needed, negative,
// too large for what holds it, a block out of proportion, two
// counterforts out of step with the width), or none; the hanging-bar
// dimensions of the layout included. Each of the following in turn.
CheckRefusal DimensionFault(const DesignCase& bi, const CheckOptions& options);
// Each length by itself: entered, and positive or not negative.
CheckRefusal EachLengthFault(const DesignCase& bi);
// The block as a whole: its proportions and its size.
CheckRefusal ProportionFault(const DesignCase& bi);
// The base slab, the front wall and the haunch within the block.
CheckRefusal WallAndSlabFault(const DesignCase& bi);
// The footing's length and thickness, the inclined face's run and
// height (shape types with them).
CheckRefusal FootingFault(const DesignCase& bi);
CheckRefusal InclinedFaceFault(const DesignCase& bi);
// The counterforts within the width, and the haunches beside them.
CheckRefusal CounterfortSpacingFault(const DesignCase& bi, const CheckOptions& options);
// The footing's haunch within the footing; the counterfort's top and
// back height within the wall and the slab.
CheckRefusal FootingHaunchFault(const DesignCase& bi);
CheckRefusal CounterfortOutlineFault(const DesignCase& bi);
// The hanging bars' dimensions, as far as their layout reads them.
CheckRefusal HangingBarDimensionFault(const DesignCase& bi);
// The refusal texts of a length against what holds it: strictly below
// the holder (below) or at most it; and of a message kept word for word
// as the program has always given it, with the values after it.
std::string WithinText(const char* name, double v, const char* holderName, double holder, bool below);
std::string LessText(const char* text, const char* name, double v, const char* boundName, double bound);
// The first check position outside its member (the front wall from the
// top of the base slab to its top, the counterfort up to its top), named
// by the box it was typed into, or counterfort sections out of order.
CheckRefusal CheckPositionFault(const DesignCase& bi);
// Whether the case's shape type and counterfort count read 寸法(item).
bool ReadsDimension(const DesignCase& bi, std::int32_t item);
// Which parts of the case its calculation reads: the method, the second
// case of the pattern, the second residual-water profile (the seismic
// case, and the pull-back case with residual water added), the dynamic
// water (the seismic case alone), the footing, the chloride check and
// the backfill layers in use.
// Under the limit-state method the second case's loads enter the
// printed ultimate seismic column in every pattern: with the normal case
// alone (normalOnlyLimitState) they are read where entered, and its
// earth-pressure and residual-water profiles count as read
// (secondEarth, secondResidual) once they carry a load.
// loadCases: the cases 常時, 地震時 and 引波時 whose surcharge and
// ground reaction are read (under the limit-state method the seismic
// column in every pattern), keyed as their inputs are (kLoadCaseKeys).
// saturated: the backfill below the water weighs its saturated weight
// (the limit-state method with 自重・静水圧に分けて計算); otherwise its
// submerged weight.
struct CaseReads {
  bool allowable, second, seismic, pullBack, secondResidual, dynamicWater, footing, chloride;
  int backfillLayers;
  bool normalOnlyLimitState, secondEarth;
  std::array<bool, 3> loadCases;
  bool saturated;
};
CaseReads Reads(const DesignCase& bi);
inline constexpr std::int32_t kLoadCaseKeys[3] = {LoadCase::kNormal, LoadCase::kSeismic, LoadCase::kPullBack};
// The cases as the ground-reaction grid heads its columns.
extern const char* const kReactionCaseNames[3];
// A load case whose surcharge and ground reaction the case reads: its
// column (0 常時, 1 地震時, 2 引波時), its key (kLoadCaseKeys) and its name
// as the ground-reaction grid heads it. CasesRead lists them in that
// order, from reads.loadCases.
struct CaseRead {
  int column;
  std::int32_t key;
  const char* name;
};
std::vector<CaseRead> CasesRead(const CaseReads& reads);
// A load profile the case reads, as the load page shows it: its name
// ("土圧荷重（常時）", "残留水圧（地震時）", "引き波波圧"), its table and the
// keys of a point's level and intensity, its points, and whether they
// are labelled as earth-pressure points (①, ②, ②’ …) or plainly (①,
// ②, ③). ProfilesRead lists them in the order of the page: both
// earth-pressure profiles, both residual-water profiles, the pull-back
// pressure, each where the case reads it.
struct ProfileRead {
  std::string name;
  const char* member;
  const double (*table)[8];
  int levelColumn, intensityColumn;
  std::int32_t levelKey, intensityKey;
  int points;
  bool earth;
  // A primed earth-pressure point stands at the level above: the page
  // has no cell for it and the calculation reads the point above. A level
  // a data file stored for it that is not the level above is read by
  // nothing and reads as blank, as the check takes a blank level there;
  // one that is (as the page stores it) confirms the level above.
  double Level(int i) const {
    const double v = table[i][levelColumn];
    return earth && DesignCase::PrimedEarthPoint(i) && v != table[i - 1][levelColumn] ? Numerics::NoValue : v;
  }
  double Intensity(int i) const { return table[i][intensityColumn]; }
  std::string Label(int i) const { return earth ? DesignCase::EarthPointLabel(i) : DesignCase::PointLabel(i); }
};
std::vector<ProfileRead> ProfilesRead(const DesignCase& bi, const CaseReads& reads);
// Sums and differences of inputs typed to 0.1 cm, 0.01 or 0.001 m,
// compared with a bound: a value on the bound passes however its binary
// form rounds.
inline constexpr double kInputTolerance = 1E-9;
// The first input the case reads that is not entered (a level of the
// block or of the backfill layers in use, R.W.L, the traction's level
// where a traction is entered, the dynamic water's level, depth and
// coefficient where it acts, a triangular ground reaction's width, the
// uplift's start, the levels of the residual water that carries a
// pressure and of the pull-back pressure), or one that must be above 0
// and is not.
CheckRefusal EntryFault(const DesignCase& bi, const CaseReads& reads);
// The first cell or box of a load the case reads that is left blank,
// where blank would be calculated as no load (the surcharge, the
// residual water and pull-back pressures, the ground reaction at the toe,
// the uplift, the base slab's friction and back pressure, the chloride
// concentrations C0 and D0): named as its page labels it. A blank with a
// meaning of its own is not one (the ground reaction's ②: a triangle; a
// traction not entered: none).
CheckRefusal BlankLoadFault(const DesignCase& bi, const CaseReads& reads);
// The backfill's unit weights of each layer in use against each other
// and the sea water's, by the weights the case reads.
CheckRefusal UnitWeightFault(const DesignCase& bi, const CaseReads& reads, bool enteredOnly = false);
// The levels of the fill and of the backfill layers' boundaries, each
// between the slab's top and the one above it.
CheckRefusal BackfillLevelFault(const DesignCase& bi, const CaseReads& reads, bool enteredOnly = false);
// With two counterforts, the width against the spacing and the two
// overhangs, each to a counterfort's centre line; an overhang measured
// to the counterfort's outer face is refused by that reading. A width that
// does not add up names the width's input typed into last (options).
CheckRefusal CounterfortWidthFault(const DesignCase& bi, const CheckOptions& options);
// The first load intensity outside its bounds (LoadRanges), or none.
CheckRefusal LoadFault(const DesignCase& bi);
// Whether R.W.L, with its sign back or its decimal point moved, would put
// every load bound and the tides' order right (the residual water was
// drawn from the R.W.L typed wrongly).
bool RwlSlipped(const DesignCase& bi);
// The lowest level the water behind the wall (R.W.L, the residual water's
// levels) may stand at, and its name for a message: as far below the
// block's base as the block is high ("ﾌﾞﾛｯｸ据付高－全高さH": lower, a
// level typed ten times over or with its sign dropped lies), or L.W.L
// where it is entered and lower still: the tide below a block that stands
// above it is the real tide, which loads nothing under the base, and a
// slip lies below the tides as well.
struct WaterFloor {
  double level;
  const char* name;
};
WaterFloor LowestWaterLevel(const DesignCase& bi);
// Whether a residual-water profile's top lies at rwl: R.W.L as typed,
// where a tide set against it breaks an order.
bool ResidualTopAt(const DesignCase& bi, double rwl);
// Whether every load bound (LoadRanges) and the tides' order hold.
bool LoadBoundsHold(const DesignCase& bi);
// Whether the input that field picks out of a case, with its sign back
// or its decimal point moved (within low to high), would make every load
// bound hold: tried on a copy of the case.
bool SlipMends(const DesignCase& bi, const std::function<double&(DesignCase&)>& field, double low, double high);
// The counterfort's thickness and its effective width where entered
// against the block.
CheckRefusal MemberBoundFault(const DesignCase& bi);
// The vertical effective stress (kN/m2) at level z in the backfill under
// the surcharge: the layers in use from the fill's top down, wet above
// R.W.L and buoyant below it.
double FillStress(const DesignCase& bi, double z, double surcharge, const CaseReads& reads);
// Whether the crown stands on a block of height H set at base: at its top
// (to the centimetre) or on a cap of it (OrderFault).
bool CrownOnBlock(double crown, double base, double H);
// Whether the installation level, rather than the crown, is the level
// typed wrongly when the crown does not stand on the block: the crown
// stands on it once the base has its sign back or its decimal point
// where it belongs, and not once the crown has; or either will do and
// the fill or the top of the earth pressure lies at the crown.
bool BaseSlipped(const DesignCase& bi);
// Whether the height is the value typed wrongly (its decimal point)
// rather than a length set against it: the crown stands on the block
// only with the height put right.
bool HeightSlipped(double crown, double base, double H);
// The hanging bars' dimension l as the hanging-bar page labels its box:
// "b1" for two counterforts with six bars, else "l".
std::string HangingBarLName(const DesignCase& bi);
// The second case as the load page names its second earth-pressure and
// residual-water grids: "引き波時" under the pull-back pattern, else
// "地震時".
const char* SecondCaseName(const DesignCase& bi);
// The backfill layers' names, "Ａ層" to "Ｃ層".
extern const char* const kBackfillLayerNames[3];
// The covers' names as the conditions page labels them, by item.
extern const char* const kCoverNames[10];
// Which hanging-bar dimensions the hanging-bar design of the case reads:
// none unless the bars are designed (h1 reads above 0); then b, h2 in the
// layouts that place the counterfort-side bar by height, l where it is
// placed from the back end and as the spacing of the six-bar layout.
struct HangingBarReads {
  bool designed = false;
  bool h2 = false;
  bool lFromBack = false;
  bool lSpacing = false;
};
HangingBarReads HangingBarsRead(const DesignCase& bi);
// The first place that a chapter checks without the bars its check reads
// (InputCheckBars.cpp): a front-wall section at each check position
// entered (the sea side with two counterforts), the base slab's sections
// (the lower face with two counterforts), the footing of shape types 0
// and 1, the counterfort sections in each layer in use and both joints of
// the joint bars; the bars are those of the method in use. A face needs a
// bar kind and a pitch above 0, a layer a count above 0 and, where
// kindNeeded, a kind. Named by the place, with the input to enter.
CheckRefusal SectionBarsFault(const std::vector<BarPlace>& places);
// Which of the counterfort's three bar layers some checked section uses
// (the first always), among places.
std::array<bool, 3> CounterfortLayersInUse(const std::vector<BarPlace>& places);

}  // namespace InputCheck
