// Limit-state engine: the footing, a cantilever fixed at the face of the
// front wall (shape types 0 and 1).
#pragma once

#include <cstdint>
#include <string>

#include "limitstate/GenStore.h"

namespace Gen_CalC {

// Index p a position along the footing (0 its tip, 1 the root at the front
// wall, 2 the shear check section), k the load case (0 normal, 1 the
// second case), t the limit state (0 ultimate, 1 serviceability). Lengths
// in m, load intensities in kN/m2 (upward positive), moments in kN·m and
// forces in kN per metre of wall; section values in cm and cm2.

// ---- design loads and member forces (GenFucForces)
#define GEN_CALC_FORCES(X)                                                                             \
  X(double, PosX, [9])                   /* distance of position p from the tip */                     \
  X(double, LoadSelf, [9])               /* own weight at p (negative) */                              \
  X(double, LoadReaction, [9][5])        /* ground reaction [p][k] */                                  \
  X(double, LoadUplift, [9][5])          /* uplift term [p][k] (normal case only) */                   \
  X(double, ShearSecDist, )              /* shear check section from the root */                       \
  X(double, FootLen, )                   /* footing length L */                                        \
  X(double, ShearSpan, )                 /* shear check section from the tip */                        \
  X(double, LoadUlt, [9][5])             /* factored load, ultimate [p][k] */                          \
  X(double, LoadSrv, [9][5])             /* factored load, serviceability [p][0] */                    \
  X(double, MdUlt, [5])                  /* moment at the root [k]; positive: lower face in tension */ \
  X(double, MdSrv, [5])                                                                                \
  X(double, VdUlt, [5])                  /* shear at the shear check section [k] */                    \
  X(double, VdSrv, [5])
GEN_CALC_FORCES(GEN_DECLARE)

// ---- ultimate bending at the root (GenFucBending), per case k
#define GEN_CALC_BENDING(X)                                                       \
  X(double, SecB, [5])                   /* width b = 100 cm */                   \
  X(double, SecH, [5])                   /* thickness h at the root */            \
  X(double, SecDc, [5])                  /* d', tension face to the bar centre */ \
  X(double, SecD, [5])                   /* effective depth d */                  \
  X(double, As, [5])                     /* steel area per metre, cm2 */          \
  X(double, PRatio, [5])                 /* steel ratio p */                      \
  X(double, Mud, [5])                    /* bending capacity, kN·m */             \
  X(double, BendAux, [5])                /* γi·|Md| */                            \
  X(double, BendRatio, [5])              /* γi·|Md|/Mud */                        \
  X(std::string, BendJudge, [5])         /* "OK", "OUT" or three blanks */
GEN_CALC_BENDING(GEN_DECLARE)

// ---- serviceability at the root, normal case (GenFucService)
#define GEN_CALC_SERVICE(X)                                                          \
  X(double, SrvAux1, [5])                /* k1, 1.0 */                               \
  X(double, CrackK2, [5])                /* k2 of the 2007 crack formula */          \
  X(double, CrackK3, [5])                /* k3 of the 2007 crack formula */          \
  X(std::int16_t, SrvFlag, [5])          /* number of bar layers for k3, 1 */        \
  X(double, CrackCover, [5])             /* cover c of the tension face, cm */       \
  X(double, CrackPitch, [5])             /* bar spacing cs, mm */                    \
  X(double, SrvBarDia, [5])              /* bar diameter φ, mm */                    \
  X(double, K, [5])                      /* neutral-axis ratio k */                  \
  X(double, J, [5])                      /* lever-arm ratio j */                     \
  X(double, SigmaSe, [5])                /* steel stress σse, N/mm2 */               \
  X(double, CrackEcsd, [5])              /* ε'csd, 0 */                              \
  X(double, CrackW, [5])                 /* crack width w, cm */                     \
  X(double, CrackCoef, [5])              /* allowable crack width per cm of cover */ \
  X(double, CrackWlim, [5])              /* allowable crack width wa, cm */          \
  X(std::string, CrackJudge, [5])        /* "OK" or "OUT" */
GEN_CALC_SERVICE(GEN_DECLARE)

// ---- shear at the shear check section (GenFucShear), [k][t]; written
// for (0, 0), (0, 1) and (1, 0)
#define GEN_CALC_SHEAR(X)                                                         \
  X(double, BetaD, [5][3])                                                        \
  X(double, BetaP, [5][3])                                                        \
  X(double, BetaN, [5][3])                                                        \
  X(double, Fvcd, [5][3])                /* N/mm2 */                              \
  X(double, Vcd, [5][3])                 /* shear capacity, kN per metre */       \
  X(double, ShearAux, [5][3])            /* γi·|Vd| */                            \
  X(double, ShearRatio, [5][3])          /* against Vcd (t 0) or 0.7·Vcd (t 1) */ \
  X(std::string, ShearJudge, [5][3])     /* "OK", "OUT" or three blanks */        \
  X(double, ShearH, [5][3])              /* thickness at the section, cm */       \
  X(double, ShearD, [5][3])              /* effective depth at the section, cm */ \
  X(double, ShearP, [5][3])              /* steel ratio at the section */
GEN_CALC_SHEAR(GEN_DECLARE)

// ---- chloride and concrete stress, normal case (GenFucService)
#define GEN_CALC_CHLORIDE(X)                                                           \
  X(std::string, ShearSrvJudge, [5])     /* chloride judgement "OK" or "OUT" */        \
  X(double, Cd, [5])                     /* chloride ratio γi·Cd/Clim */               \
  X(double, Cd2, [5])                    /* chloride concentration Cd, kg/m3 */        \
  X(double, Dd, [5])                     /* design diffusion coefficient, cm2/year */  \
  X(double, WL, [5])                     /* w/l */                                     \
  X(std::string, IonJudge, [5])          /* concrete-stress judgement "OK" or "OUT" */ \
  X(double, SigmaCJudgeVal, [5])         /* 0 with "OK", 2 with "OUT" */               \
  X(double, SigmaC, [5])                 /* concrete stress σc, N/mm2 */               \
  X(double, SigmaCRatio, [5])            /* γi·σc */                                   \
  X(double, SigmaCLimit, [5])            /* 0.4·f'ck */
GEN_CALC_CHLORIDE(GEN_DECLARE)

// The steps of the footing, in the order the engine runs them.
void GenFucForces();
void GenFucBending();
void GenFucService();
void GenFucShear();

// Shows the footing results and bar choice in the four footing grids of
// the reinforcement page (GenGrid.h).
void GenFucShowGrid();

// Every value of the module above, in order, for the two uses besides its
// declaration: Gen_CalC.cpp defines each one value-initialised (0, the
// empty text) and Reset gives each that value again.
#define GEN_CALC_DATA(X) \
  GEN_CALC_FORCES(X)     \
  GEN_CALC_BENDING(X)    \
  GEN_CALC_SERVICE(X)    \
  GEN_CALC_SHEAR(X)      \
  GEN_CALC_CHLORIDE(X)

void Reset();

}  // namespace Gen_CalC
