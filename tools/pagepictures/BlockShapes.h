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
// The x where the counterfort's sloped back edge reaches the height y.
double BackEdgeAt(const Section& sec, const Dims& d, double y);

// Centre lines of the counterforts, measured along the width from one end.
std::vector<double> CounterfortCentres(int counterforts, const Dims& d);

}  // namespace BlockShapes
