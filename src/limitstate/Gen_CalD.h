// Limit-state engine: the counterforts and the pull-out of the joint bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "limitstate/GenStore.h"

namespace Gen_CalD {

// ---- counterfort section forces (GenFhkForces)
// Index s the limit state (0 ultimate, 1 serviceability), c the case (0
// normal, 1 the second case), k the section (0 Ａ, 1 Ｂ, 2 Ｃ), r the row of
// a load face. Computed for (s, c) = (0, 0), (0, 1) and (1, 0).

// Columns of the load table, one per face row of (s, c).
enum FhkCoefColumn : int {
  kCoefP = 0,    // intensity, kN/m2 (kN for the concentrated traction face)
  kCoefH = 1,    // height, m (1.0 for the concentrated face)
  kCoefKei = 2,  // shape factor 係数: 1.0 rectangle or concentrated, 0.5 triangle
  kCoefGf = 3,   // load factor γf of the face for (s, c)
  kCoefS = 4,    // factored shear, kN
  kCoefY = 5,    // lever arm above the section next below, m
  kCoefM = 6,    // factored moment, kN·m
};
// [column][s][c], rows 0 to FhkRowCount(s, c) - 1.
#define GEN_CALD_FHK_LOAD_TABLE(X)           \
  X(std::vector<double>, FhkCoef, [7][3][3])
GEN_CALD_FHK_LOAD_TABLE(GEN_DECLARE)
// Load type of each row: 0 earth pressure, 1 residual water, 2 traction,
// 3 wave pull-back pressure. [s][c], rows as FhkCoef.
#define GEN_CALD_FHK_LOAD_TYPES(X)            \
  X(std::vector<std::int16_t>, FhkTp, [3][3]) \
  X(std::int16_t, FhkRowCount, [3][3])
GEN_CALD_FHK_LOAD_TYPES(GEN_DECLARE)

// [s][c][k]: design shear (kN) and moment (kN·m) of a section, the dynamic
// water pressure included.
#define GEN_CALD_FHK_FORCES(X) \
  X(double, FhkS, [3][3][4])   \
  X(double, FhkM, [3][3][4])
GEN_CALD_FHK_FORCES(GEN_DECLARE)
// Sections Ｂ and Ｃ: shear and moment without dynamic water, the height of
// their resultant above the section (m) and above the next lower section,
// and the shear and its moment carried to the next lower section.
#define GEN_CALD_FHK_CARRIED(X)    \
  X(double, FhkS0, [3][3][4])      \
  X(double, FhkM0, [3][3][4])      \
  X(double, FhkArm, [3][3][4])     \
  X(double, FhkArmDown, [3][3][4]) \
  X(double, FhkSDown, [3][3][4])   \
  X(double, FhkMDown, [3][3][4])
GEN_CALD_FHK_CARRIED(GEN_DECLARE)
// Sections Ｂ and Ｃ: the row after which the last run recorded the
// section, -1 when it was recorded before the first row, kSecNotReached
// when the last run did not record it (the section is not entered).
constexpr std::int16_t kSecNotReached = -2;
#define GEN_CALD_FHK_SECTION_ROWS(X)    \
  X(std::int16_t, FhkSecRow, [3][3][4])
GEN_CALD_FHK_SECTION_ROWS(GEN_DECLARE)
// [k]: the dynamic water pressure of the ultimate seismic combination:
// resultant per metre Pdw (kN/m), width of one counterfort (m), load
// factor, force Hdw (kN), its height above the section (m), moment Mdw.
#define GEN_CALD_FHK_DYNAMIC_WATER(X) \
  X(double, FhkPdw, [4])              \
  X(double, FhkDwBb, [4])             \
  X(double, FhkDwGf, [4])             \
  X(double, FhkHdw, [4])              \
  X(double, FhkDwGy, [4])             \
  X(double, FhkMdw, [4])
GEN_CALD_FHK_DYNAMIC_WATER(GEN_DECLARE)

// The counterfort section forces of the three combinations, from the load
// faces of the allowable-stress forces with the load factors of each
// combination, and the coefficient trace "FUHEKI_K.CSV" in the print folder.
// A trace that cannot be written is reported once; the forces stay.
void GenFhkForces();

// ---- counterfort check sections as T-sections (GenFhkBending and the two
// section builders), index k the section (0 Ａ, 1 Ｂ, 2 Ｃ; 0 to 検討扶壁数 - 1
// used), c the case (0 normal, 1 the second case). Lengths in cm.
// Geometry items [k][c][item]: 0 to 3 the inclined section of the
// fishing-port standard, 4 the effective flange width b.
#define GEN_CALD_FHK_SECTIONS(X)                                                              \
  X(double, FhkSecGeom, [9][5][5])                                                            \
  X(double, FhkWidthAux, [9][5][11])     /* the terms of the flange-width rule */             \
  X(double, FhkH, [9][5])                /* section height h */                               \
  X(double, FhkDc, [9][5])               /* d', tension edge to the bar centroid */           \
  X(double, FhkD, [9][5])                /* effective depth d */                              \
  X(double, FhkDc0, [9][5])              /* d' before its conversion by 1/cos θ */            \
  X(double, FhkT, [9][5])                /* flange thickness t */                             \
  X(double, FhkBw, [9][5])               /* web width bw */                                   \
  X(double, FhkAsBar, [9][5])            /* area of the bars of the three layers, cm2 */      \
  X(double, FhkAs, [9][5])               /* steel area counted in the section, cm2 */         \
  X(double, FhkPRatio, [9][5])           /* As/(b·d) */                                       \
  X(double, FhkX, [9][5])                /* depth of the stress block's neutral axis */       \
  X(double, FhkY, [9][5])                /* depth of the compression resultant (T-section) */ \
  X(double, FhkMud, [9][5])              /* bending capacity, kN·m */                         \
  X(double, FhkGiMd, [9][5])             /* γi·|Md|, kN·m */                                  \
  X(double, FhkBendRatio, [9][5])        /* γi·|Md|/Mud */                                    \
  X(std::string, FhkBendJudge, [9][5])   /* "OK", "OUT" or three blanks */
GEN_CALD_FHK_SECTIONS(GEN_DECLARE)

// ---- serviceability, normal case (GenFhkService): [k][0]
#define GEN_CALD_FHK_SERVICE(X)                                                           \
  X(double, FhkCrackK1, [9][5])          /* 1.0 */                                        \
  X(double, FhkCrackCover, [9][5])       /* cover c, cm */                                \
  X(double, FhkCrackSpacing, [9][5])     /* bar centre spacing cs, mm */                  \
  X(double, FhkSrvBarDia, [9][5])        /* diameter of the layer-1 bars, mm */           \
  X(double, FhkK, [9][5])                /* neutral-axis ratio k used */                  \
  X(double, FhkKT, [9][5])               /* k of the T-section formula */                 \
  X(double, FhkNeutralX, [9][5])         /* x = k·d used, cm */                           \
  X(double, FhkNeutralXT, [9][5])        /* x of the T-section formula, cm */             \
  X(double, FhkJ, [9][5])                /* lever-arm ratio j */                          \
  X(double, FhkLayerSpan, [9][5])        /* outermost to innermost bar layer, cm */       \
  X(double, FhkSigmaS, [9][5])           /* steel stress at the bar centroid, N/mm2 */    \
  X(double, FhkSigmaSe, [9][5])          /* steel stress at the outermost layer, N/mm2 */ \
  X(double, FhkShrinkStrain, [9][5])     /* ε'csd, 0 */                                   \
  X(double, FhkCrackK2, [9][5])          /* k2 (2007 formula) */                          \
  X(std::int16_t, FhkLayerCount, [9][5]) /* bar layers n for k3 (2007 formula) */         \
  X(double, FhkCrackK3, [9][5])          /* k3 (2007 formula) */                          \
  X(double, FhkCrackW, [9][5])           /* crack width w, cm */                          \
  X(double, FhkCrackCoef, [9][5])        /* allowable crack width per cm of cover */      \
  X(double, FhkCrackWlim, [9][5])        /* allowable crack width wa, cm */               \
  X(std::string, FhkCrackJudge, [9][5])                                                   \
  X(double, FhkWL, [9][5])               /* w/l (chloride check) */                       \
  X(double, FhkDd, [9][5])               /* design diffusion coefficient, cm2/year */     \
  X(double, FhkCd, [9][5])               /* chloride concentration at the bars, kg/m3 */  \
  X(double, FhkIonRatio, [9][5])         /* γi·Cd/Clim */                                 \
  X(std::string, FhkIonJudge, [9][5])                                                     \
  X(double, FhkSigmaC, [9][5])           /* concrete stress σc, N/mm2 (2007 rules) */     \
  X(double, FhkGiSigmaC, [9][5])         /* γi·σc */                                      \
  X(double, FhkSigmaCLimit, [9][5])      /* 0.4·f'ck */                                   \
  X(double, FhkSigmaCJudgeVal, [9][5])   /* 0 with "OK", 2 with "OUT" */                  \
  X(std::string, FhkSigmaCJudge, [9][5])
GEN_CALD_FHK_SERVICE(GEN_DECLARE)

// ---- shear (GenFhkShear): [k][c][s], s the limit state; written for
// (c, s) = (0, 0), (0, 1), (1, 0). The web carries the shear: bw and the
// web's steel ratio As/(bw·d).
#define GEN_CALD_FHK_SHEAR(X)                                                            \
  X(double, FhkShearP, [5][3][3])        /* steel ratio of the web pw */                 \
  X(double, FhkBetaD, [5][3][3])                                                         \
  X(double, FhkBetaP, [5][3][3])                                                         \
  X(double, FhkBetaN, [5][3][3])                                                         \
  X(double, FhkFvcd, [5][3][3])          /* N/mm2 */                                     \
  X(double, FhkVcd, [5][3][3])           /* shear capacity, kN (in full also for s 1) */ \
  X(double, FhkGiVd, [5][3][3])          /* γi·|Vd|, kN */                               \
  X(double, FhkShearRatio, [5][3][3])    /* against Vcd (s 0) or 0.7·Vcd (s 1) */        \
  X(std::string, FhkShearJudge, [5][3][3])
GEN_CALD_FHK_SHEAR(GEN_DECLARE)

// The effective flange width b of section k (cm, to 0.1) with the terms of
// its rule in aux (items 0 to 5; those the rule does not compute keep what
// aux held).
void GenFhkFlangeWidth(std::int16_t k, double& b, double (&aux)[11]);
// Height h, d' (dc), effective depth d of section k, and by the variant of
// the section: dc0 (d' before the 1/cos θ conversion) and the inclined
// section's g0 to g3. Outputs the variant does not compute are left as
// passed.
void GenFhkSectionDepth(std::int16_t k, double& h, double& dc, double& d, double& dc0, double& g0,
                        double& g1, double& g2, double& g3);

// The checks of every counterfort section, in this order.
void GenFhkBending();
void GenFhkService();
void GenFhkShear();

// Shows the counterfort results and bar choices in the counterfort grids of
// the reinforcement page (GenGrid.h); a section not entered
// (CBlockInfo::CounterfortSectionChecked) has empty columns and hidden
// boxes.
void GenFhkShowGrid();

// ---- pull-out of the joint bars (GenNukLoad, GenNukCheck)
// Index i the joint (0 front wall/counterfort, 1 base slab/counterfort),
// c the case (0 normal, 1 the second case).
#define GEN_CALD_NUK(X)                                                        \
  X(double, NukP, [3][3])                /* load intensity p, kN/m2 */         \
  X(double, NukB, [3][3])                /* acting width B, m */               \
  X(double, NukTd, [3][3])               /* pull-out force Td = p·B, kN/m */   \
  X(std::int32_t, NukBarCount, [3])      /* joint bars per metre */            \
  X(double, NukAs, [3][3])               /* their steel area, cm2 per metre */ \
  X(double, NukGb, [3][3])               /* tensile capacity Nud, kN/m */      \
  X(double, NukGiTd, [3][3])             /* γi·Td, kN/m */                     \
  X(double, NukNud, [3][3])              /* γi·Td/Nud */                       \
  X(std::string, NukJudge, [3][3])       /* "OK", "OUT" or three blanks */
GEN_CALD_NUK(GEN_DECLARE)

// The pull-out loads from the design loads of the front wall (the largest
// at an entered check position) and of the base slab (the most negative at
// its check sections).
void GenNukLoad();
// The pull-out check of both joints with the engineer's joint bars.
void GenNukCheck();

// Shows the pull-out results of both joints and their bar choices in the
// pull-out grid of the reinforcement page (GenGrid.h).
void GenNukShowGrid();

// Every value of the module above, in order, for the two uses besides its
// declaration: Gen_CalD.cpp defines each one value-initialised (0, the
// empty text) and Reset gives each that value again.
#define GEN_CALD_DATA(X)        \
  GEN_CALD_FHK_LOAD_TABLE(X)    \
  GEN_CALD_FHK_LOAD_TYPES(X)    \
  GEN_CALD_FHK_FORCES(X)        \
  GEN_CALD_FHK_CARRIED(X)       \
  GEN_CALD_FHK_SECTION_ROWS(X)  \
  GEN_CALD_FHK_DYNAMIC_WATER(X) \
  GEN_CALD_FHK_SECTIONS(X)      \
  GEN_CALD_FHK_SERVICE(X)       \
  GEN_CALD_FHK_SHEAR(X)         \
  GEN_CALD_NUK(X)

void Reset();

}  // namespace Gen_CalD
