// The section checks of a slab member under the limit-state method, on a
// strip 100 cm wide: ultimate bending, shear without shear reinforcement,
// and the serviceability checks (crack width, chloride ions, concrete
// stress). The front wall and the base slab run the same checks with their
// own covers, factors and faces; each keeps the results of a section in its
// own SlabSectionResults (LimitStateResults.h).
//
// Every intermediate is rounded as it is formed, by the case's rule
// (mode 0) to the unit of its quantity; the check ratios always upward to
// 0.001. Nothing here stores anything: the callers store through EngineStore,
// which refuses a value that is not finite.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "limitstate/EngineSteps.h"

class DesignCase;

namespace SlabSectionChecks {

// "OK", "OUT" or three blanks for a ratio of 0 (no capacity or no action).
std::string RatioJudge(double ratio);

// γi·S/R rounded upward to 0.001; 0 when R is below 0.000001.
double CheckRatio(double factored, double capacity);

struct BendingInput {
  double h = 0;           // member thickness, cm
  double cover = 0;       // cover of the tension face, cm
  std::int16_t kind1 = 0; // bar kinds ① and ② (0 none) and their pitch, mm
  std::int16_t kind2 = 0;
  double pitch = 0;
  double fyd = 0;         // design strengths of the case, N/mm2
  double fcd = 0;
  double gb = 0;          // member factor γb
  double gi = 0;          // structure factor γi
  double Md = 0;          // design moment, kN·m (its magnitude is checked)
};

struct Bending {
  double b = 0, h = 0, dc = 0, d = 0;  // width, thickness, d', d (cm)
  double As = 0, p = 0, Mud = 0;       // cm2, ratio, kN·m
  double aux = 0, ratio = 0;           // γi·|Md|, γi·|Md|/Mud
  std::string judge;
};

// Ultimate bending of the strip. d' is the cover plus 1 cm, or plus half
// the governing bar's diameter above the bar-size limit, rounded up to a
// whole centimetre. A section whose effective depth is 0 or less cannot be
// checked: a calculation error of step naming section (member, section
// and face, as the engineer reads them). Results round by the case's rule
// (丸めSw); the bar-size limit is the case's installation's.
Bending CheckBending(const DesignCase& designCase, const BendingInput& in, EngineSteps::Step step,
                     const std::string& section);

// The test of every checked section: an effective depth d of 0 or less
// (cm, of a section h deep with d' to the bars) is a calculation error of
// step naming section, the check of step and the inputs to look
// at.
void RequireEffectiveDepth(EngineSteps::Step step, const std::string& section, double d, double h, double dc);

struct ShearInput {
  double b = 0, d = 0, p = 0;  // from the bending check
  double fcd = 0;              // f'cd of the state and case, N/mm2
  double gb = 0, gi = 0;
  double Vd = 0;               // design shear force, kN
  bool serviceability = false; // compare with 0.7·Vcd instead of Vcd
};

struct Shear {
  double betaD = 0, betaP = 0, betaN = 0, fvcd = 0, Vcd = 0;
  double aux = 0, ratio = 0;  // γi·|Vd| and its ratio to the capacity
  std::string judge;
};

Shear CheckShear(const ShearInput& in, std::int16_t rule);

struct ServiceInput {
  double b = 0, d = 0, As = 0, p = 0;  // from the bending check
  double n = 0;                        // modular ratio
  double Md = 0;                       // serviceability moment, kN·m
  double cover = 0;                    // cover of the exposure face, cm
  double coef = 0;                     // its allowable-crack-width coefficient
  double C0 = 0;                       // its surface chloride concentration
  std::int16_t kind1 = 0, kind2 = 0;
  double pitch = 0;
};

struct Service {
  double k1 = 0, cover = 0, pitch = 0, phi = 0;
  double k = 0, j = 0, sse = 0, ecsd = 0;
  bool form2007 = false;  // k2, layers and k3 computed
  double k2 = 0, k3 = 0;
  std::int16_t layers = 0;
  double w = 0, coef = 0, wlim = 0;
  std::string crackJudge;
  bool chloride = false;  // the chloride values computed
  double wl = 0, Dd = 0, Cd = 0, ratio = 0;
  std::string chlorideJudge;
  bool concrete = false;  // the concrete-stress values computed
  double sc = 0, gsc = 0, limit = 0, flag = 0;
  std::string concreteJudge;
};

// The serviceability checks of the normal case with the switches, material
// values and chloride inputs of the design case.
Service CheckService(const DesignCase& designCase, const ServiceInput& in);

// Store one result in its entries of a section's checks, each number tested
// by EngineStore::Finite in the order of computation; a value that is not
// finite is named by step and place, the indices of the section checked as
// the step stores its entries (EngineStore::WordsOf): position, case, face
// and, for shear, limit state of a slab member's section; case and, for
// shear, limit state of the footing's.
void StoreBending(const DesignCase& designCase, Bending& to, EngineSteps::Step step, std::initializer_list<int> place,
                  const Bending& r);
void StoreShear(const DesignCase& designCase, Shear& to, EngineSteps::Step step, std::initializer_list<int> place,
                const Shear& r);
// The serviceability checks of the normal case; the 2007, chloride and
// concrete-stress entries only when computed.
void StoreService(const DesignCase& designCase, Service& to, EngineSteps::Step step, std::initializer_list<int> place,
                  const Service& r);

// Diameter φ (mm) of the crack-width formula: the one kind given, the
// smaller when both are; 0 without bars.
double CrackBarDiameter(std::int16_t kind1, std::int16_t kind2);

}  // namespace SlabSectionChecks
