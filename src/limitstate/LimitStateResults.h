// What one run of the limit-state engine computes, member by member: the
// design material values, the loads, member forces and checks of each
// member. The engine's steps fill the object they are given; the chapters,
// figures and result grids read it. Every value starts value-initialised (0,
// the empty text), and a step writes only the entries it computes: every
// other entry keeps what it held. A run (EngineRun.h) starts from new
// results, so an entry that no step of it computes stays as it started.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "limitstate/SlabSectionChecks.h"

// ---------------------------------------------------------------- design material values
// Filled by LimitStateMaterial::GenMaterial, not rounded. Case 0 the normal case, 1
// the second case (seismic or wave pull-back, from the second column of the
// factors).
struct MaterialValues {
  double Fcd[2] = {};           // f'cd of the ultimate state, N/mm2
  double Fyd[2] = {};           // fyd of the ultimate state, N/mm2
  double ModRatio = 0;          // n = Es / Ec
  double FcdShear = 0;          // f'cd of the serviceability state, N/mm2
  double FydShear = 0;          // fyd of the serviceability state, N/mm2
  double FykHang = 0;           // yield strength of the hanging bars, N/mm2
  double FykHangShear = 0;      // its shear yield strength, fyk / √3, N/mm2
};

// ---------------------------------------------------------------- the section checks of a slab member
// The checks of one section of a slab member with the bars of one face, as
// the front wall and the base slab keep them (SlabSectionChecks.h): by load
// case c (0 the normal case, 1 the second case) and limit state t (0
// ultimate, 1 serviceability). A section that no step checks keeps the
// values it started with.
struct SlabSectionResults {
  // Ultimate bending, [c]; the section values are the same in both cases.
  SlabSectionChecks::Bending bending[2];
  // Shear, [c][t]: ultimate in both cases, serviceability (against 0.7·Vcd,
  // the full Vcd kept) in the normal case; written for (0, 0), (0, 1) and
  // (1, 0).
  SlabSectionChecks::Shear shear[2][2];
  // The serviceability checks of the normal case: crack width, and the
  // chloride and concrete-stress values when their switches ask for them.
  SlabSectionChecks::Service service;
};

// ---------------------------------------------------------------- front wall
// Loads and forces (LimitStateFrontWall::GenFrontWallForces) for the check positions 0-3
// whose height is entered. Case 0 is the normal case, 1 the second case;
// face 0 the land side, 1 the sea side (two counterforts only). Loads in
// kN/m2, moments in kN·m and shears in kN per metre of wall height, rounded
// to 0.001. The checks are kept by section (SlabSectionResults).
struct FrontWallResults {
  // [column][position]: 0 earth pressure of key 272, 1 and 2 earth pressure
  // of the normal and the second case, 3 and 4 residual water pressure of
  // profiles 1 and 2, 5 dynamic water pressure Pdw, 6 its depth yy (m).
  double FrontWallLevelLoads[7][9] = {};
  // [table][position][case]: 0 ultimate and 1 serviceability design load on
  // the wall (for the inclined front wall times the cosine of its slope), 2
  // and 3 the same before that factor.
  double FrontWallLoad[4][9][5] = {};
  // [position][case][face], signed: with one counterfort face 0 holds the
  // cantilever values; with two face 0 the moment at the counterforts and
  // a negative shear, face 1 the mid-span moment and a positive shear.
  double MdUlt[9][5][3] = {};
  double VdUlt[9][5][3] = {};
  double MdSrv[9][5][3] = {};         // case 0 only
  double VdSrv[9][5][3] = {};         // case 0 only

  // The checks (GenFrontWallBending, GenFrontWallShear, GenFrontWallService)
  // of check position p (0-3, those entered) and face s (0 the land side, 1
  // the sea side; with one counterfort the land side alone).
  SlabSectionResults sections[4][2];
};

// ---------------------------------------------------------------- base slab
// The checks of a base slab section: those of every slab member, and the
// surface chloride concentration C0 (kg/m3) of the exposure face the
// chloride check took.
struct BaseSlabSection : SlabSectionResults {
  double chlorideC0 = 0;
};

// Loads and forces (LimitStateBaseSlab::GenBaseSlabForces). Positions: 0-2 the check
// sections (with two sections 0 the first and 1 the heel, 2 untouched), 3
// the end of the ground reaction. Case 0 the normal case, 1 the second
// case. Loads in kN/m2, positive upward; moments in kN·m and shears in kN
// per metre of strip. With two counterforts face 0 holds, positive, the
// moment that puts the upper face in tension and face 1, negative, the one
// that puts the lower face in tension; with one counterfort face 0 alone,
// signed. The checks are kept by section (BaseSlabSection).
struct BaseSlabResults {
  double PosX[9] = {};                // [p] m from the toe (position 3: the normal case's)
  double SlabWeight[9] = {};          // [p] −slab weight
  double WaterPres[9][3] = {};        // [p][0] hydrostatic pressure under the slab, [p][1] its head (m)
  double Surcharge[9][3] = {};        // [p][case] −surcharge
  double BackPres[9][3] = {};         // [p][case] back earth pressure "Dv"
  double Friction[9][3] = {};         // [p][case] front-wall friction "Df"
  double Uplift[9][3] = {};           // [p][case] −negative uplift (case 1 always 0)
  // [p] the loads from above, layer by layer, as the force step worked
  // them out at each section (its second case last).
  SlabLayerLoads SlabLayers;
  double GroundReact[9][3] = {};      // [p][case] ground reaction
  double PdUlt[9][5] = {};            // [p][case] ultimate design load "Pd"
  double PdSrv[9][5] = {};            // [p][case 0] serviceability design load "Ps"
  double MdUlt[9][5][3] = {};         // [p][case][face]
  double VdUlt[9][5][3] = {};
  double MdSrv[9][5][3] = {};         // case 0 only
  double VdSrv[9][5][3] = {};         // case 0 only

  // The checks (GenBaseSlabBending, GenBaseSlabShear, GenBaseSlabService)
  // of check section p (0 and 1 with two sections, 0-2 with three) and face
  // f (with two counterforts 0 the upper, 1 the lower face; with one face 0
  // alone, its tension face following the sign of Md). The serviceability
  // checks take the cover, coefficient and C0 of the exposure face, the
  // face whose bars the moment puts in tension.
  BaseSlabSection sections[3][2];
};

// ---------------------------------------------------------------- footing
// The shear check of the footing's shear check section: the check, and the
// thickness (cm), effective depth (cm) and steel ratio of the section.
struct FootingShear : SlabSectionChecks::Shear {
  double h = 0, d = 0, p = 0;
};

// The footing, a cantilever fixed at the face of the front wall (shape types
// 0 and 1). Index p a position along the footing (0 its tip, 1 the root at
// the front wall, 2 the shear check section), k the load case (0 normal, 1
// the second case), t the limit state (0 ultimate, 1 serviceability).
// Lengths in m, load intensities in kN/m2 (upward positive), moments in
// kN·m and forces in kN per metre of wall; section values in cm and cm2.
struct FootingResults {
  // Design loads and member forces (GenFootingForces).
  double PosX[9] = {};                   // distance of position p from the tip
  double LoadSelf[9] = {};               // own weight at p (negative)
  double LoadReaction[9][5] = {};        // ground reaction [p][k]
  double LoadUplift[9][5] = {};          // uplift term [p][k] (normal case only)
  double ShearSecDist = 0;               // shear check section from the root
  double FootLen = 0;                    // footing length L
  double ShearSpan = 0;                  // shear check section from the tip
  double LoadUlt[9][5] = {};             // factored load, ultimate [p][k]
  double LoadSrv[9][5] = {};             // factored load, serviceability [p][0]
  double MdUlt[5] = {};                  // moment at the root [k]; positive: lower face in tension
  double MdSrv[5] = {};
  double VdUlt[5] = {};                  // shear at the shear check section [k]
  double VdSrv[5] = {};

  // The checks, by load case k (0 the normal case, 1 the second case).
  // Ultimate bending at the root (GenFootingBending): b = 100 cm, h the
  // thickness at the root, d' from the tension face to the bar centre.
  SlabSectionChecks::Bending rootBending[2];
  // The serviceability checks at the root, normal case (GenFootingService):
  // crack width, and the chloride and concrete-stress values when their
  // switches ask for them.
  SlabSectionChecks::Service rootService;
  // Shear at the shear check section (GenFootingShear), [k][t] with t the
  // limit state (0 ultimate, 1 serviceability); written for (0, 0), (0, 1)
  // and (1, 0).
  FootingShear shear[2][2];
};

// ---------------------------------------------------------------- counterforts and pull-out
// Counterfort section forces (LimitStateCounterfort::GenCounterfortForces): index s the limit
// state (0 ultimate, 1 serviceability), c the case (0 normal, 1 the second
// case), k the section (0 Ａ, 1 Ｂ, 2 Ｃ), r the row of a load face. Computed
// for (s, c) = (0, 0), (0, 1) and (1, 0). The checks of the sections
// (GenCounterfortBending, GenCounterfortService, GenCounterfortShear) and the pull-out of the joint
// bars (GenPullOutLoad, GenPullOutCheck).
struct CounterfortResults {
  // [column (LimitStateCounterfort::CounterfortCoefColumn)][s][c], rows 0 to CounterfortRowCount(s, c) - 1.
  std::vector<double> CounterfortCoef[7][3][3];

  // Load type of each row: 0 earth pressure, 1 residual water, 2 traction,
  // 3 wave pull-back pressure. [s][c], rows as CounterfortCoef.
  std::vector<std::int16_t> CounterfortTp[3][3];
  std::int16_t CounterfortRowCount[3][3] = {};

  // [s][c][k]: design shear (kN) and moment (kN·m) of a section, the dynamic
  // water pressure included.
  double CounterfortS[3][3][4] = {};
  double CounterfortM[3][3][4] = {};

  // Sections Ｂ and Ｃ: shear and moment without dynamic water, the height of
  // their resultant above the section (m) and above the next lower section,
  // and the shear and its moment carried to the next lower section.
  double CounterfortS0[3][3][4] = {};
  double CounterfortM0[3][3][4] = {};
  double CounterfortArm[3][3][4] = {};
  double CounterfortArmDown[3][3][4] = {};
  double CounterfortSDown[3][3][4] = {};
  double CounterfortMDown[3][3][4] = {};

  // Sections Ｂ and Ｃ: the row after which the last run recorded the
  // section, -1 when it was recorded before the first row,
  // LimitStateCounterfort::kSecNotReached when the last run did not record it (the
  // section is not entered).
  std::int16_t CounterfortSecRow[3][3][4] = {};

  // [k]: the dynamic water pressure of the ultimate seismic combination:
  // resultant per metre Pdw (kN/m), width of one counterfort (m), load
  // factor, force Hdw (kN), its height above the section (m), moment Mdw.
  double CounterfortPdw[4] = {};
  double CounterfortDwBb[4] = {};
  double CounterfortDwGf[4] = {};
  double CounterfortHdw[4] = {};
  double CounterfortDwGy[4] = {};
  double CounterfortMdw[4] = {};

  // The lines of the coefficient trace of the last GenCounterfortForces, the file
  // "FUHEKI_K.CSV" that the report run and the force stage of the
  // reinforcement page write (CounterfortTrace.h); empty until the step
  // completes.
  std::vector<std::string> CounterfortTrace;

  // ---- counterfort check sections as T-sections (GenCounterfortBending and the two
  // section builders), index k the section (0 Ａ, 1 Ｂ, 2 Ｃ; 0 to 検討扶壁数 - 1
  // used), c the case (0 normal, 1 the second case). Lengths in cm.
  // Geometry items [k][c][item]: 0 to 3 the inclined section of the
  // fishing-port standard, 4 the effective flange width b.
  double CounterfortSecGeom[9][5][5] = {};
  double CounterfortWidthAux[9][5][11] = {};         // the terms of the flange-width rule
  double CounterfortH[9][5] = {};                    // section height h
  double CounterfortDc[9][5] = {};                   // d', tension edge to the bar centroid
  double CounterfortD[9][5] = {};                    // effective depth d
  double CounterfortDc0[9][5] = {};                  // d' before its conversion by 1/cos θ
  double CounterfortT[9][5] = {};                    // flange thickness t
  double CounterfortBw[9][5] = {};                   // web width bw
  double CounterfortAsBar[9][5] = {};                // area of the bars of the three layers, cm2
  double CounterfortAs[9][5] = {};                   // steel area counted in the section, cm2
  double CounterfortPRatio[9][5] = {};               // As/(b·d)
  double CounterfortX[9][5] = {};                    // depth of the stress block's neutral axis
  double CounterfortY[9][5] = {};                    // depth of the compression resultant (T-section)
  double CounterfortMud[9][5] = {};                  // bending capacity, kN·m
  double CounterfortGiMd[9][5] = {};                 // γi·|Md|, kN·m
  double CounterfortBendRatio[9][5] = {};            // γi·|Md|/Mud
  std::string CounterfortBendJudge[9][5];            // "OK", "OUT" or three blanks

  // ---- serviceability, normal case (GenCounterfortService): [k][0]
  double CounterfortCrackK1[9][5] = {};              // 1.0
  double CounterfortCrackCover[9][5] = {};           // cover c, cm
  double CounterfortCrackSpacing[9][5] = {};         // bar centre spacing cs, mm
  double CounterfortSrvBarDia[9][5] = {};            // diameter of the layer-1 bars, mm
  double CounterfortK[9][5] = {};                    // neutral-axis ratio k used
  double CounterfortKT[9][5] = {};                   // k of the T-section formula
  double CounterfortNeutralX[9][5] = {};             // x = k·d used, cm
  double CounterfortNeutralXT[9][5] = {};            // x of the T-section formula, cm
  double CounterfortJ[9][5] = {};                    // lever-arm ratio j
  double CounterfortLayerSpan[9][5] = {};            // outermost to innermost bar layer, cm
  double CounterfortSigmaS[9][5] = {};               // steel stress at the bar centroid, N/mm2
  double CounterfortSigmaSe[9][5] = {};              // steel stress at the outermost layer, N/mm2
  double CounterfortShrinkStrain[9][5] = {};         // ε'csd, 0
  double CounterfortCrackK2[9][5] = {};              // k2 (2007 formula)
  std::int16_t CounterfortLayerCount[9][5] = {};     // bar layers n for k3 (2007 formula)
  double CounterfortCrackK3[9][5] = {};              // k3 (2007 formula)
  double CounterfortCrackW[9][5] = {};               // crack width w, cm
  double CounterfortCrackCoef[9][5] = {};            // allowable crack width per cm of cover
  double CounterfortCrackWlim[9][5] = {};            // allowable crack width wa, cm
  std::string CounterfortCrackJudge[9][5];
  double CounterfortWL[9][5] = {};                   // w/l (chloride check)
  double CounterfortDd[9][5] = {};                   // design diffusion coefficient, cm2/year
  double CounterfortCd[9][5] = {};                   // chloride concentration at the bars, kg/m3
  double CounterfortIonRatio[9][5] = {};             // γi·Cd/Clim
  std::string CounterfortIonJudge[9][5];
  double CounterfortSigmaC[9][5] = {};               // concrete stress σc, N/mm2 (2007 rules)
  double CounterfortGiSigmaC[9][5] = {};             // γi·σc
  double CounterfortSigmaCLimit[9][5] = {};          // 0.4·f'ck
  double CounterfortSigmaCJudgeVal[9][5] = {};       // 0 with "OK", 2 with "OUT"
  std::string CounterfortSigmaCJudge[9][5];

  // ---- shear (GenCounterfortShear): [k][c][s], s the limit state; written for
  // (c, s) = (0, 0), (0, 1), (1, 0). The web carries the shear: bw and the
  // web's steel ratio As/(bw·d).
  double CounterfortShearP[5][3][3] = {};            // steel ratio of the web pw
  double CounterfortBetaD[5][3][3] = {};
  double CounterfortBetaP[5][3][3] = {};
  double CounterfortBetaN[5][3][3] = {};
  double CounterfortFvcd[5][3][3] = {};              // N/mm2
  double CounterfortVcd[5][3][3] = {};               // shear capacity, kN (in full also for s 1)
  double CounterfortGiVd[5][3][3] = {};              // γi·|Vd|, kN
  double CounterfortShearRatio[5][3][3] = {};        // against Vcd (s 0) or 0.7·Vcd (s 1)
  std::string CounterfortShearJudge[5][3][3];

  // ---- pull-out of the joint bars (GenPullOutLoad, GenPullOutCheck)
  // Index i the joint (0 front wall/counterfort, 1 base slab/counterfort),
  // c the case (0 normal, 1 the second case).
  double PullOutP[3][3] = {};                    // load intensity p, kN/m2
  double PullOutB[3][3] = {};                    // acting width B, m
  double PullOutTd[3][3] = {};                   // pull-out force Td = p·B, kN/m
  std::int32_t PullOutBarCount[3] = {};          // joint bars per metre
  double PullOutAs[3][3] = {};                   // their steel area, cm2 per metre
  double PullOutGb[3][3] = {};                   // tensile capacity Nud, kN/m
  double PullOutGiTd[3][3] = {};                 // γi·Td, kN/m
  double PullOutNud[3][3] = {};                  // γi·Td/Nud
  std::string PullOutJudge[3][3];                // "OK", "OUT" or three blanks
};

// ---------------------------------------------------------------- one run
struct LimitStateResults {
  MaterialValues materials;
  FrontWallResults frontWall;
  BaseSlabResults baseSlab;
  FootingResults footing;
  CounterfortResults counterforts;
};

// The results of the engine's last completed run for a case, kept beside it
// (the main window keeps those of its case): what the report run or the
// reinforcement page's force stage returned, which the page's checks then
// write into; none before the first run. They count as the case's while
// they are there and carry the case's revision: a change of the case, or a
// check that failed, leaves them as the last run's only.
struct LastRun {
  std::unique_ptr<LimitStateResults> results;
  // The revision of the case they were computed from (DesignCase::Revision);
  // 0 once they no longer count.
  std::uint64_t revision = 0;

  // The results when they count as those of designCase as it stands;
  // nothing otherwise.
  LimitStateResults* Of(const DesignCase& designCase) const {
    return results && revision == designCase.Revision() ? results.get() : nullptr;
  }
  // The results of a completed run on designCase, counted as its.
  void Keep(std::unique_ptr<LimitStateResults> run, const DesignCase& designCase) {
    results = std::move(run);
    revision = designCase.Revision();
  }
  // The results stay the last run's, but no longer count as any case's.
  void Disown() { revision = 0; }
};
