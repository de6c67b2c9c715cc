// The block's quantities as the report states them: the volume of its
// concrete part by part, the area of its formwork face by face and its plan
// area (m³, m²). Each is rounded to 0.001 by the case's rule (丸めSw,
// RoundResult) as it is stated; a total is the sum of the rounded values.
// Chapter 8 prints them with the formulas it writes from the lengths here.
#pragma once

#include <cstdint>
#include <vector>

class DesignCase;

namespace BlockQuantities {

// The lengths (m) the quantities are built from: the block's dimensions
// (寸法) and what follows from them. The weights' parts of the upright
// front wall (DesignCase::comp重心値) take theirs from here too.
struct Lengths {
  double B = 0, H = 0, Tt = 0, Lt = 0, Tz = 0, Fl = 0, Ft = 0, Fh = 0, Tf = 0, Sh = 0, Ct = 0, Cb = 0;
  std::int16_t shape = 0;        // 形状種類
  std::int16_t counterforts = 0;  // 1 or 2
  // The counterfort's sloping back edge: Lc = Lt − Fl − Tz − Ct across,
  // Hc = H − Tt − Cb down.
  double Lc = 0, Hc = 0;
  // The transverse haunch along the counterfort, Lh = Lt − Fl − Tz − Sh,
  // and the longitudinal one along the front wall between the counterforts'
  // haunches, Bh (also the width of the front wall's back).
  double Lh = 0, Bh = 0;
  // The counterfort's back height under its slope, at least Sh: Hb.
  double Hb = 0;
  // The front wall's back above the vertical haunches: H − Tt − Sh.
  double wall = 0;
  // The shortening of the transverse haunch's upper edge by the sloping
  // back (DesignCase::OffsetX), whether there is one, and the slant of the
  // haunch's end cut, Rh = √(Sh² + offsetX²).
  double offsetX = 0;
  bool offset = false;
  double Rh = 0;
  // Counterforts flush with the block's sides: the haunches (vertical and
  // transverse) on their inner sides alone, one corner piece each, and no
  // end of the longitudinal haunch at the sides.
  bool flush = false;
  std::int16_t haunchSides = 0;  // sides of counterforts that carry haunches
  std::int16_t corners = 0;      // corner pieces
};
Lengths LengthsOf(const DesignCase& bi);

// The parts of the concrete, in the report's order; the footing's two only
// for the shape types with a footing (0 and 1).
enum class Part : std::int8_t {
  BaseSlab,
  FrontWall,
  CounterfortUpright,     // the counterfort's upright part, Ct wide
  CounterfortTriangle,    // under its sloping back
  CounterfortLevel,       // its level part, Cb high, under the slope
  VerticalHaunch,
  TransverseHaunch,       // the level haunch along the counterfort
  LongitudinalHaunch,     // the level haunch along the front wall
  CornerHaunch,
  Footing,
  FootingHaunch,
};

// One part: a × b × c / k × n, and its volume.
struct ConcretePart {
  Part part;
  double a, b, c;
  std::int16_t k, n;
  double volume;
};

// The faces of the formwork, in the report's order.
enum class Face : std::int8_t {
  SlabSides,
  SlabBack,
  FootingSides,
  FootingFront,
  FootingHaunchSides,
  FootingHaunchFront,       // the sloped face of shape type 1's haunch
  WallFront,
  WallBack,
  WallSides,
  CounterfortSidesUpright,  // where Ct is longer than Sh
  CounterfortSidesTriangle,
  CounterfortSidesLevel,    // where Cb is higher than Sh
  CounterfortOuterStrips,   // flush counterforts: the strips their haunches would cover
  CounterfortBack,
  CounterfortSlope,
  TransverseHaunchSides,
  TransverseHaunchBack,
  LongitudinalHaunchEnds,   // not with flush counterforts
  LongitudinalHaunchBack,
  VerticalHaunch,
  CornerHaunch,
};

struct FormworkFace {
  Face face;
  double area;
};

struct Quantities {
  Lengths lengths;
  // Every part of the shape type (one without volume too); the total is
  // the sum of them all.
  std::vector<ConcretePart> concrete;
  double concreteVolume = 0;
  // The faces the block has; the counterforts' back is left out when it
  // has no area (Cb 0).
  std::vector<FormworkFace> formwork;
  double formworkArea = 0;
  // Lt × B.
  double planArea = 0;
};

// The quantities of the case's block.
Quantities Of(const DesignCase& bi);

}  // namespace BlockQuantities
