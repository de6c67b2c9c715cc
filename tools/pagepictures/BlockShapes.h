// The L-shaped block as the input pages describe it: the dimension symbols
// of the shape page, one example block, its cross-section for each shape
// type and its plan with the counterforts. Every picture of the pages is
// drawn from this one description.
#pragma once

#include <QPointF>
#include <vector>

namespace BlockShapes {

// Shape types, numbered as the shape page's options.
enum Shape { SlopedFooting = 0, LevelFooting = 1, InclinedWall = 2, NoFooting = 3 };

bool HasFooting(Shape s);

// The dimension symbols exactly as the captions of the shape page carry
// them (full-width Ｈ, Ｂ and Ｌ). The footing thickness and the height of
// the vertical part of the inclined front wall both read "Ha": no shape has
// both.
namespace Symbol {
inline constexpr const char* H = "Ｈ";
inline constexpr const char* B = "Ｂ";
inline constexpr const char* Tt = "Tt";
inline constexpr const char* Tf = "Tf";
inline constexpr const char* L = "Ｌ";
inline constexpr const char* Tz = "Tz";
inline constexpr const char* Sh = "Sh";
inline constexpr const char* Lf = "Lf";
inline constexpr const char* Hf = "Hf";
inline constexpr const char* La = "La";
inline constexpr const char* Ha = "Ha";
inline constexpr const char* Sa = "Sa";
inline constexpr const char* Bb = "Bb";
inline constexpr const char* Ba = "Ba";
inline constexpr const char* Lz = "Lz";
}  // namespace Symbol

// The sixteen dimensions of the shape page, in metres, of an example block
// whose proportions read well at the size of the picture boxes. Two
// counterforts stand Ba from each end and Bb apart (B = 2·Ba + Bb); one
// stands in the middle.
struct Dims {
  double H = 3.0, B = 4.0, Tt = 0.45, Tf = 0.35, L = 2.8, Tz = 0.5, Sh = 0.3, Lf = 0.85, Hf = 0.6;
  double La = 0.9, Ha = 0.45, Sa = 0.35, Bb = 2.6, Ba = 0.7, Lz = 0.65, HaWall = 1.1;
};

// The cross-section through the slab panel, with the counterfort seen
// beyond it. Coordinates in metres: x from the toe toward the heel, y up
// from the block base.
struct Section {
  Shape shape;
  std::vector<QPointF> panel;        // front wall, base slab and footing, closed
  std::vector<QPointF> counterfort;  // the counterfort's outline above the slab, closed
  double wallFront = 0;              // x of the sea face of the front wall at its foot
  double wallBack = 0;               // x of the land face of the front wall at the top
  double heel = 0;                   // x of the heel (Ｌ, plus La with a footing)
  double backTop = 0;                // y of the counterfort's top at the heel
  QPointF topFront, topBack;         // the top edge of the front wall, sea and land corner
  QPointF haunchTop, haunchFoot;     // the corner haunch between the wall and the slab
  double inclination = 0;            // of the front face from the vertical, radians
};

Section SectionOf(Shape s, const Dims& d);

// The x of the front wall's middle at the height y (the front-wall check
// sections and hanging bars sit on it).
double WallMiddleAt(const Section& sec, const Dims& d, double y);
// The x of the front wall's land face at the height y (above the haunch).
double LandFaceAt(const Section& sec, double y);
// The x of the front wall's sea face at the height y (above the footing).
double SeaFaceAt(const Section& sec, const Dims& d, double y);
// The x of the counterfort's back edge at the height y: on its slope, or
// at the heel below the slope's lower end (where the edge is vertical).
double BackEdgeAt(const Section& sec, const Dims& d, double y);

// Centre lines of the counterforts, measured along the width from one end.
std::vector<double> CounterfortCentres(int counterforts, const Dims& d);

// The same section with every x moved by dx (the block without a footing
// drawn behind the place of the footing it may have).
Section Shifted(const Section& sec, double dx);
// The outline of the sloped footing in front of the wall, closed.
std::vector<QPointF> FootingOutline(const Dims& d);

// ------------------------------------------------ where the checks look
// The positions below are those the design case computes for the example
// block (x from the sea-side end of the base, y up from its underside); the
// pictures draw them and a test holds them against the case's own
// procedures.

// The base slab's check sections: the first at the centre of the front
// wall, or at its sea face when the check starts there; the middle of the
// rest of the slab; the heel.
struct SlabSections {
  double first = 0, middle = 0, heel = 0;
};
SlabSections BaseSlabSections(const Section& sec, const Dims& d, bool fromFrontFace);

// The example's check heights above the top of the base slab: the four
// front-wall sections and the two counterfort sections.
inline constexpr double kWallHeights[4] = {1.15, 1.5, 1.85, 2.2};
inline constexpr double kCounterfortHeights[2] = {0.3, 0.8};

// The footing's shear check: at the root, or half the root's height away
// from it toward the toe.
struct FootingSections {
  double root = 0, away = 0, rootHeight = 0;
};
FootingSections FootingShearSections(Shape s, const Dims& d);

// The inputs of the hanging-bar page for the example: ｈ１, ｈ２, ｂ and the
// box l (captioned b1 with two counterforts and six bars).
struct BarInputs {
  double h1 = 1.4, h2 = 1.8, b = 2.4, l = 0.9;
};
// What the page selects: counterforts 1 or 2, bars 3, 4 or 6, arrangement
// 0 (bars in the counterfort) or 1 (holes in it).
struct Hanging {
  int counterforts;
  int bars;
  int arrangement;
  Shape shape;
};
// Where the bars sit: in the cross-section the front-wall bar, the
// counterfort-side bar and the lifting point over the block's centre of
// gravity; in plan the
// positions along the width of the front-wall and the counterfort-side bars.
struct BarPositions {
  QPointF front, rear;
  double liftX = 0, liftY = 0;
  std::vector<double> frontAlong, rearAlong;
};
BarPositions HangingBars(const Hanging& t, const Dims& d, const BarInputs& in);

// The x of the block's centre of gravity: the cut panel over the whole
// width and the counterforts over their thickness.
double CentreOfGravityX(Shape s, int counterforts, const Dims& d);

}  // namespace BlockShapes
