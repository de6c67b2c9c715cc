// Limit-state engine: the counterforts and the pull-out of the joint bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "limitstate/EngineStore.h"
#include "limitstate/LimitStateResults.h"

class DesignCase;
namespace LimitStateCounterfort {

// ---- counterfort section forces (GenCounterfortForces); the results of every step
// below are in results.counterforts (LimitStateResults.h).
// Columns of the load table, one per face row of (s, c).
enum CounterfortCoefColumn : int {
  kCoefP = 0,    // intensity, kN/m2 (kN for the concentrated traction face)
  kCoefH = 1,    // height, m (1.0 for the concentrated face)
  kCoefKei = 2,  // shape factor 係数: 1.0 rectangle or concentrated, 0.5 triangle
  kCoefGf = 3,   // load factor γf of the face for (s, c)
  kCoefS = 4,    // factored shear, kN
  kCoefY = 5,    // lever arm above the section next below, m
  kCoefM = 6,    // factored moment, kN·m
};
// The mark of a section Ｂ or Ｃ the last run did not record
// (CounterfortSectionForces::afterRow).
constexpr std::int16_t kSecNotReached = -2;

// The counterfort section forces of the three combinations, from the load
// faces of the allowable-stress forces with the load factors of each
// combination, and the lines of their coefficient trace (CounterfortTrace).
void GenCounterfortForces(const DesignCase& designCase, LimitStateResults& results);

// The effective flange width b of section k (cm, to 0.1) with the terms of
// its rule (0 where the rule does not use them): the rule both methods
// share, loads/CounterfortFlange.
void GenCounterfortFlangeWidth(const DesignCase& designCase, std::int16_t k, double& b, CounterfortFlange::Terms& terms);
// Height h, d' (dc), effective depth d of section k, and by the variant of
// the section: dc0 (d' before the 1/cos θ conversion) and the terms of the
// section square to the back edge. Outputs the variant does not compute
// are left as passed.
void GenCounterfortSectionDepth(const DesignCase& designCase, std::int16_t k, double& h, double& dc, double& d,
                                double& dc0, CounterfortFlange::SquareSection& square);

// The checks of every counterfort section, in this order.
void GenCounterfortBending(const DesignCase& designCase, LimitStateResults& results);
void GenCounterfortService(const DesignCase& designCase, LimitStateResults& results);
void GenCounterfortShear(const DesignCase& designCase, LimitStateResults& results);


// The pull-out loads from the design loads of the front wall (the largest
// at an entered check position) and of the base slab (the most negative at
// its check sections).
void GenPullOutLoad(const DesignCase& designCase, LimitStateResults& results);
// The pull-out check of both joints with the engineer's joint bars.
void GenPullOutCheck(const DesignCase& designCase, LimitStateResults& results);


}  // namespace LimitStateCounterfort
