// Stresses of a rectangular reinforced-concrete slab section by the
// allowable stress method (cracked section, modular ratio n = 15), worked on
// a strip b = 100 cm wide: the shared arithmetic of the front-wall, base-slab
// and footing checks.
//
// Units: M in kN·m and S in kN per metre strip, thicknesses, depths and
// covers in cm, areas in cm2, pitches in mm, stresses in N/mm2.
#pragma once

#include "base/Rounding.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

// Reinforcement of one face: two bar kinds laid alternately at one pitch.
struct SlabFaceBars {
  double dd = 0;  // d', depth of the bar centre from the face (cm)
  double As = 0;  // steel area per metre (cm2)
  double U = 0;   // sum of the bar perimeters per metre (cm)
};

// The result of one face.
struct RectSection {
  double b = 100;      // cm
  double dd = 0;       // d' (cm)
  double d = 0;        // effective depth (cm)
  double As = 0;       // cm2
  double U = 0;        // cm
  double p = 0;        // steel ratio
  double k = 0;        // neutral-axis ratio
  double j = 0;        // lever-arm ratio
  double sigmaS = 0;   // steel stress σs
  double sigmaC = 0;   // concrete stress σc
  double tau = 0;      // shear stress τ
  double tauO = 0;     // bond stress τo
};

// d', As and U of one face. The larger kind index governs d' (kind1 on
// equality); a second kind of 0 counts as the first. d' is cover + 1 up to
// the bar-size threshold barSizeLimit (the installation's, a bar-kind
// index) and cover + half the bar
// diameter rounded up to the whole centimetre above it. A pitch of 0 gives
// As = U = 0.
SlabFaceBars SlabBars(std::int16_t kind1, std::int16_t kind2, double pitch, double cover, std::int16_t rule,
                      std::int16_t barSizeLimit);

// The neutral-axis ratio k = √((n p)² + 2 n p) − n p for n = 15, rounded.
// A negative steel ratio (effective depth below zero) beyond the range of
// the square root gives 0.
double NeutralAxisRatio(double p, std::int16_t rule);

// The section stresses of one face of thickness h (cm) under M and S, with
// the face's two bar kinds, pitch (mm) and cover (cm). Every intermediate
// is rounded as it is formed (As, U 0.01; p, k, j 0.00001; σs, σc 0.1;
// τ, τo 0.01), by rule, the case's 丸めSw (as are d' and k above); d' as
// SlabBars with barSizeLimit; every division that the data can make zero gives 0.
RectSection RectSectionStress(double M, double S, double h, std::int16_t kind1,
                              std::int16_t kind2, double pitch, double cover, std::int16_t rule,
                              std::int16_t barSizeLimit);

// One face of a front-wall or base-slab section: its design moment and
// shear per metre strip and the stresses of the section under them (the
// base slab's without their sign).
struct SlabFaceCheck {
  double M = 0;  // kN·m
  double S = 0;  // kN
  double b = 0;  // cm
  double h = 0;  // the thickness (cm)
  double dd = 0;  // d' (cm)
  double d = 0;   // cm
  double As = 0;  // cm2
  double p = 0;
  double k = 0;
  double j = 0;
  double sigmaS = 0;
  double sigmaC = 0;
  double tau = 0;
  double U = 0;  // cm
  double tauO = 0;
};

// The face under M and S whose section f of thickness h the stress
// arithmetic gave; with `magnitudes` the stresses without their sign.
inline SlabFaceCheck FaceCheck(double M, double S, double h, const RectSection& f, bool magnitudes) {
  const auto stress = [magnitudes](double x) { return magnitudes ? std::fabs(x) : x; };
  return {M, S, f.b, h, f.dd, f.d, f.As, f.p, f.k, f.j, stress(f.sigmaS), stress(f.sigmaC), stress(f.tau), f.U,
          stress(f.tauO)};
}

// What the front-wall and the base-slab checks of a section share: the
// design load w of the governing case on a strip 1 m wide and, per face,
// the moment, shear and stresses it gives. One counterfort: the strip
// cantilevers B/2 to each side and face 0 alone carries the moment; two:
// the strip spans Bb between the counterforts and overhangs Ba beyond them.
struct SlabSectionCheck {
  double halfWidth = 0;   // B/2 (m)
  double designLoad = 0;  // w (kN/m2)
  double overhang = 0;    // Ba (m), two counterforts
  double spacing = 0;     // Bb (m), two counterforts
  // 0 the land side of the front wall or the upper face of the base slab,
  // 1 the sea side or the lower face.
  SlabFaceCheck face[2];
};
