// The allowable-stress check of the counterforts
// (CounterfortCheck.cpp).
#pragma once

#include <cstdint>

#include "allowable/CounterfortGridForces.h"
#include "loads/CounterfortFlange.h"

class DesignCase;

// The allowable-stress check of one counterfort section as a T-section:
// forces in kN·m and kN, lengths, depths and widths in cm, areas in cm2,
// stresses in N/mm2 without their sign.
struct CounterfortCheckValues {
  double M = 0;           // design moment: the normal case's, or the second case's reduced
  double S = 0;           // design shear, of the same case
  double AsRequired = 0;  // the bar area M needs at σsa
  double backRise = 0;    // the sloping back edge: its rise (m)
  double backRun = 0;     // and its run (m)
  double b = 0;           // flange width
  double h = 0;
  double dd = 0;  // d'
  double d = 0;
  double As = 0;
  double AsEffective = 0;  // As resolved onto the section when the bars follow the sloping back edge
  double p = 0;
  double k = 0;
  double x = 0;  // depth of the neutral axis by the T-section formula
  double j = 0;
  double sigmaS = 0;
  double sigmaC = 0;
  double tau = 0;
  double U = 0;
  double tauO = 0;
  // The terms of a section square to the back edge (the fishing-port
  // standard), 0 otherwise.
  CounterfortFlange::SquareSection squareSection;
  // The terms of the flange width of two counterforts, where it is not
  // entered (0 otherwise).
  CounterfortFlange::Terms flangeTerms;
};

// The check of counterfort section no (0 Ａ, 1 Ｂ, 2 Ｃ, counted from the
// bottom) of the case under the section forces given (forces of the
// normal and the second case by CounterfortGridForces::StoredSection).
CounterfortCheckValues CounterfortCheck(const DesignCase& bi,
                                        const CounterfortGridForces::CounterfortGridForces& forces, std::int16_t no);
