// Limit-state engine: design material values and the front wall.
#pragma once

#include <cstdint>
#include <string>

#include "limitstate/GenStore.h"

namespace Gen_CalA {

// ---------------------------------------------------------------- design material values
// Filled by GenMaterial, not rounded. Case 0 the normal case, 1 the second
// case (seismic or wave pull-back, from the second column of the factors).
#define GEN_CALA_MATERIALS(X)                                                            \
  X(double, Fcd, [2])                    /* f'cd of the ultimate state, N/mm2 */         \
  X(double, Fyd, [2])                    /* fyd of the ultimate state, N/mm2 */          \
  X(double, ModRatio, )                  /* n = Es / Ec */                               \
  X(double, FcdShear, )                  /* f'cd of the serviceability state, N/mm2 */   \
  X(double, FydShear, )                  /* fyd of the serviceability state, N/mm2 */    \
  X(double, FykHang, )                   /* yield strength of the hanging bars, N/mm2 */ \
  X(double, FykHangShear, )              /* its shear yield strength, fyk / √3, N/mm2 */
GEN_CALA_MATERIALS(GEN_DECLARE)

// Design strengths and modular ratio from the materials and material
// factors of the case.
void GenMaterial();

// ---------------------------------------------------------------- front-wall loads and forces
// Filled by GenMaeForces for the check positions 0-3 whose height is
// entered; every other entry keeps what it held. Case 0 is the normal case,
// 1 the second case; face 0 the land side, 1 the sea side (two
// counterforts only). Loads in kN/m2, moments in kN·m and shears in kN per
// metre of wall height, rounded to 0.001.
// [column][position]: 0 earth pressure of key 272, 1 and 2 earth pressure
// of the normal and the second case, 3 and 4 residual water pressure of
// profiles 1 and 2, 5 dynamic water pressure Pdw, 6 its depth yy (m).
#define GEN_CALA_LEVEL_LOADS(X)    \
  X(double, MaeLevelLoads, [7][9])
GEN_CALA_LEVEL_LOADS(GEN_DECLARE)
// [table][position][case]: 0 ultimate and 1 serviceability design load on
// the wall (for the inclined front wall times the cosine of its slope), 2
// and 3 the same before that factor.
#define GEN_CALA_DESIGN_LOADS(X) \
  X(double, MaeLoad, [4][9][5])
GEN_CALA_DESIGN_LOADS(GEN_DECLARE)
// [position][case][face], signed: with one counterfort face 0 holds the
// cantilever values; with two face 0 the moment at the counterforts and
// a negative shear, face 1 the mid-span moment and a positive shear.
#define GEN_CALA_FORCES(X)                                 \
  X(double, MdUlt, [9][5][3])                              \
  X(double, VdUlt, [9][5][3])                              \
  X(double, MdSrv, [9][5][3])            /* case 0 only */ \
  X(double, VdSrv, [9][5][3])            /* case 0 only */
GEN_CALA_FORCES(GEN_DECLARE)

// Design loads and member forces of the front wall.
void GenMaeForces();

// ---------------------------------------------------------------- front-wall checks
// [position 0-8][case 0-4][face 0-2] of the entered check positions 0-3;
// every other entry keeps what it held. With one counterfort face 0 alone
// is checked.
// Ultimate bending (GenMaeBending), both cases; the section values are the
// same in both.
#define GEN_CALA_BENDING(X) GEN_SECTION_BENDING(X)
GEN_CALA_BENDING(GEN_DECLARE)
// Shear (GenMaeShear).
#define GEN_CALA_SHEAR(X) GEN_SECTION_SHEAR(X)
GEN_CALA_SHEAR(GEN_DECLARE)
// Serviceability (GenMaeService), case 0 only.
#define GEN_CALA_SERVICE(X)                                                            \
  X(double, SrvAux1, [9][5][3])          /* crack coefficient k1, 1.0 */               \
  X(double, CrackCover, [9][5][3])       /* cover c, cm */                             \
  X(double, CrackPitch, [9][5][3])       /* bar spacing cs, mm */                      \
  X(double, SrvBarDia, [9][5][3])        /* bar diameter φ, mm */                      \
  X(double, K, [9][5][3])                                                              \
  X(double, J, [9][5][3])                                                              \
  X(double, SigmaSe, [9][5][3])          /* σse, N/mm2 */                              \
  X(double, CrackEcsd, [9][5][3])        /* ε'csd, 0 */                                \
  X(double, CrackK2, [9][5][3])          /* 2007 rules only */                         \
  X(std::int16_t, SrvFlag, [9][5][3])    /* tension bar layers, 1 (2007 rules only) */ \
  X(double, CrackK3, [9][5][3])          /* 2007 rules only */                         \
  X(double, CrackW, [9][5][3])           /* crack width w, cm */                       \
  X(double, CrackCoef, [9][5][3])        /* coefficient of the allowable width */      \
  X(double, CrackWlim, [9][5][3])        /* allowable crack width, cm */               \
  X(std::string, CrackJudge, [9][5][3])
GEN_CALA_SERVICE(GEN_DECLARE)
// Chloride check (示方Sw 1).
#define GEN_CALA_CHLORIDE(X)                                         \
  X(double, WL, [9][5][3])                                           \
  X(double, Dd, [9][5][3])               /* cm2/year */              \
  X(double, Cd2, [9][5][3])              /* Cd at the bars, kg/m3 */ \
  X(double, Cd, [9][5][3])               /* γi·Cd/Clim */            \
  X(std::string, ShearSrvJudge, [9][5][3])
GEN_CALA_CHLORIDE(GEN_DECLARE)
// Concrete stress (K2007Sw 1).
#define GEN_CALA_CONCRETE_STRESS(X)                            \
  X(double, SigmaC, [9][5][3])           /* σc, N/mm2 */       \
  X(double, SigmaCRatio, [9][5][3])      /* γi·σc */           \
  X(double, SigmaCLimit, [9][5][3])      /* 0.4·f'ck */        \
  X(double, SigmaCJudgeVal, [9][5][3])   /* 0 "OK", 2 "OUT" */ \
  X(std::string, IonJudge, [9][5][3])
GEN_CALA_CONCRETE_STRESS(GEN_DECLARE)

// The checks of the front wall, in the order the engine runs them.
void GenMaeBending();
void GenMaeService();
void GenMaeShear();

// Shows the front-wall results and bar choices in the result grids of the
// reinforcement page (GenGrid.h): both sides' ultimate grids with their
// boxes, then both serviceability grids.
void GenMaeShowGrid();

// Every value of the module above, in order, for the two uses besides its
// declaration: Gen_CalA.cpp defines each one value-initialised (0, the
// empty text) and Reset gives each that value again.
#define GEN_CALA_DATA(X)      \
  GEN_CALA_MATERIALS(X)       \
  GEN_CALA_LEVEL_LOADS(X)     \
  GEN_CALA_DESIGN_LOADS(X)    \
  GEN_CALA_FORCES(X)          \
  GEN_CALA_BENDING(X)         \
  GEN_CALA_SHEAR(X)           \
  GEN_CALA_SERVICE(X)         \
  GEN_CALA_CHLORIDE(X)        \
  GEN_CALA_CONCRETE_STRESS(X)

// Back to the state of a freshly started program.
void Reset();

}  // namespace Gen_CalA
