// The allowable-stress check of the footing (FootingCheck.cpp).
#pragma once

#include <cstdint>

class DesignCase;

// The allowable-stress check of the footing's root section: a cantilever
// 1 m wide fixed at the front wall. Loads in kN/m2, moments in kN·m and
// shears in kN per metre, lengths in m (the section's b, h, d', d, the
// heights and depths in cm), areas in cm2, stresses in N/mm2 without their
// sign. "Second" is the case's second load case (seismic or wave
// pull-back), "reduced" its value divided by the allowable increase.
struct FootingCheckValues {
  double length = 0;             // ℓ, the footing's length
  double tipLoad = 0;            // combined load at the tip (the toe), normal case
  double tipLoadSecond = 0;      // and second case
  double rootLoad = 0;           // at the root, normal case
  double rootLoadSecond = 0;     // and second case
  double moment = 0;             // M1, root moment of the normal case
  double momentSecond = 0;       // M2, of the second case
  double momentSecondReduced = 0;  // M2 / α
  double designMoment = 0;       // M, the one of the governing case
  double shear = 0;              // S1, shear at the check position, normal case
  double shearSecond = 0;        // S2
  double shearSecondReduced = 0;  // S2 / α
  double designShear = 0;        // S, of the case that governs the moment
  // The normal case governs: the case has no second case, or M1 exceeds
  // M2 / α (a tie goes to the second case).
  bool normalGoverns = true;
  // The root section.
  double b = 0;
  double h = 0;
  double dd = 0;  // d'
  double d = 0;
  double As = 0;
  double p = 0;
  double k = 0;
  double j = 0;
  double sigmaS = 0;
  double sigmaC = 0;
  double tau = 0;  // at the shear check position
  double U = 0;
  double tauO = 0;  // at the shear check position
  // The shear check position, half the root height from the root when the
  // case asks for it (FcgSsw), else the root itself (the offset terms 0).
  double shearPositionLoad = 0;        // load there, normal case
  double shearPositionLoadSecond = 0;  // and second case
  double shearSpan = 0;                // xs, its distance from the tip
  double shearOffset = 0;              // e, its distance from the root
  double shearHeight = 0;              // hs, the section's height there (cm)
  double shearDepth = 0;               // ds
  double shearP = 0;                   // ps
  double shearK = 0;                   // ks
  double shearJ = 0;                   // js
};
FootingCheckValues FootingCheck(const DesignCase& bi);
