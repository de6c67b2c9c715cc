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
#include "loads/CounterfortFlange.h"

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

// ---------------------------------------------------------------- section forces of a slab member
// The design moment Md (kN·m) and shear Vd (kN) of a section, per metre of
// strip, signed as the member's force step states them.
struct SectionForces {
  double Md = 0;
  double Vd = 0;
};

// The section forces of a slab member's position, by load case c (0 the
// normal case, 1 the second case) and face f. The serviceability state
// has the normal case only.
struct SlabSectionForces {
  SectionForces ultimate[2][2];   // [c][f]
  SectionForces service[2];       // [f]
};

// A design load of a position (kN/m2): ultimate by load case c (0 normal,
// 1 the second case), serviceability in the normal case.
struct DesignLoads {
  double ultimate[2] = {};
  double service = 0;
};

// ---------------------------------------------------------------- front wall
// The horizontal loads at the level of a front wall check position (kN/m2),
// as the force step reads them from the loads the engineer entered.
struct FrontWallLevelLoads {
  double fourthCaseEarth = 0;     // earth pressure of load case key 272
  double earth[2] = {};           // earth pressure, [c] normal and second case
  double residualWater[2] = {};   // residual water pressure of profile 1 and 2, [c]
  double dynamicWater = 0;        // dynamic water pressure Pdw
  double dynamicDepth = 0;        // its depth yy, m
};

// Loads and forces (LimitStateFrontWall::GenFrontWallForces) of the check
// positions 0-3 whose height is entered. Face 0 the land side, 1 the sea
// side (two counterforts only). Loads in kN/m2, moments in kN·m and shears
// in kN per metre of wall height, rounded to 0.001. The checks are kept by
// section (SlabSectionResults).
struct FrontWallResults {
  FrontWallLevelLoads levelLoads[4];      // [position]
  // [position]: the design load on the wall (for the inclined front wall
  // times the cosine of its slope), and the same before that factor.
  DesignLoads load[4];
  DesignLoads loadBeforeSlope[4];
  // [position], signed: with one counterfort face 0 holds the cantilever
  // values; with two face 0 the moment at the counterforts and a negative
  // shear, face 1 the mid-span moment and a positive shear.
  SlabSectionForces forces[4];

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

// The loads at a base slab position, by load case c (0 the normal case, 1
// the second case); kN/m2, positive upward.
struct BaseSlabPositionLoads {
  double x = 0;                   // m from the toe (position 3: the normal case's)
  double slabWeight = 0;          // −slab weight
  double waterPressure = 0;       // hydrostatic pressure under the slab
  double waterHead = 0;           // its head, m
  double surcharge[2] = {};       // −surcharge
  double backPressure[2] = {};    // back earth pressure "Dv"
  double friction[2] = {};        // front-wall friction "Df"
  double uplift = 0;              // −negative uplift, normal case only
  double groundReaction[2] = {};  // ground reaction
};

// Loads and forces (LimitStateBaseSlab::GenBaseSlabForces). Positions p: 0-2
// the check sections (with two sections 0 the first and 1 the heel, 2
// untouched), 3 the end of the ground reaction. Loads in kN/m2, positive
// upward; moments in kN·m and shears in kN per metre of strip. With two
// counterforts face 0 holds, positive, the moment that puts the upper face
// in tension and face 1, negative, the one that puts the lower face in
// tension; with one counterfort face 0 alone, signed. The checks are kept
// by section (BaseSlabSection).
struct BaseSlabResults {
  BaseSlabPositionLoads loadsAt[4];   // [p]
  // [p] the loads from above, layer by layer, as the force step worked
  // them out at each section (its second case last).
  SlabLayerLoads SlabLayers;
  // [p] the design load, ultimate "Pd" and serviceability "Ps".
  DesignLoads load[4];
  // [p] the section forces, the end of the ground reaction's included.
  SlabSectionForces forces[4];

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

// The footing's design forces: the moment at the root (positive: the lower
// face in tension) and the shear at the shear check section, ultimate by
// load case k (0 normal, 1 the second case) and serviceability in the
// normal case; kN·m and kN per metre of wall.
struct FootingForces {
  SectionForces ultimate[2];
  SectionForces service;
};

// A point along the footing where its design load is stated: its
// distance from the tip (m) and the factored load there.
struct FootingPoint {
  double x = 0;
  DesignLoads load;
};

// The tip or the root of the footing: besides its position and design load,
// the loads that add up to the design load, by load case k (0 normal, 1 the
// second case).
struct FootingEnd : FootingPoint {
  double selfWeight = 0;          // own weight (negative)
  double groundReaction[2] = {};  // [k]
  double uplift = 0;              // uplift term (negative), normal case only
};

// The footing, a cantilever fixed at the face of the front wall (shape types
// 0 and 1), by load case k (0 normal, 1 the second case). Lengths in m,
// load intensities in kN/m2 (upward positive); section values in cm and
// cm2.
struct FootingResults {
  // Design loads and member forces (GenFootingForces).
  FootingEnd tip;                        // x = 0
  FootingEnd root;                       // at the front wall, x = L
  // The shear check section, x = ShearSpan: its load interpolated between
  // the tip and the root (the root's where the section is the root).
  FootingPoint shearSection;
  double ShearSecDist = 0;               // shear check section from the root
  double FootLen = 0;                    // footing length L
  double ShearSpan = 0;                  // shear check section from the tip
  FootingForces forces;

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
// Ultimate bending of a counterfort section as a T-section, of one load case
// (GenCounterfortBending and the two section builders). Lengths in cm.
struct CounterfortBending {
  double b = 0;                   // effective flange width
  CounterfortFlange::Terms flangeTerms;  // the terms of the flange-width rule
  // The section square to the back edge under the fishing-port standard.
  CounterfortFlange::SquareSection squareSection;
  double h = 0;                   // section height
  double dc = 0;                  // d', tension edge to the bar centroid
  double d = 0;                   // effective depth
  double dc0 = 0;                 // d' before its conversion by 1/cos θ
  double t = 0;                   // flange thickness
  double bw = 0;                  // web width
  double AsBar = 0;               // area of the bars of the three layers, cm2
  double As = 0;                  // steel area counted in the section, cm2
  double p = 0;                   // As/(b·d)
  double x = 0;                   // depth of the stress block's neutral axis
  double y = 0;                   // depth of the compression resultant (T-section)
  double Mud = 0;                 // bending capacity, kN·m
  double giMd = 0;                // γi·|Md|, kN·m
  double ratio = 0;               // γi·|Md|/Mud
  std::string judge;              // "OK", "OUT" or three blanks
};

// The serviceability checks of a counterfort section, normal case
// (GenCounterfortService): crack width, and the chloride and concrete-stress
// values when their switches ask for them.
struct CounterfortService {
  double k1 = 0;                  // 1.0
  double cover = 0;               // cover c, cm
  double spacing = 0;             // bar centre spacing cs, mm
  double phi = 0;                 // diameter of the layer-1 bars, mm
  double k = 0;                   // neutral-axis ratio k used
  double kT = 0;                  // k of the T-section formula
  double x = 0;                   // x = k·d used, cm
  double xT = 0;                  // x of the T-section formula, cm
  double j = 0;                   // lever-arm ratio j
  double layerSpan = 0;           // outermost to innermost bar layer, cm
  double sigmaS = 0;              // steel stress at the bar centroid, N/mm2
  double sse = 0;                 // steel stress at the outermost layer, N/mm2
  double ecsd = 0;                // ε'csd, 0
  double k2 = 0;                  // k2 (2007 formula)
  std::int16_t layers = 0;        // bar layers n for k3 (2007 formula)
  double k3 = 0;                  // k3 (2007 formula)
  double w = 0;                   // crack width w, cm
  double coef = 0;                // allowable crack width per cm of cover
  double wlim = 0;                // allowable crack width wa, cm
  std::string crackJudge;
  double wl = 0;                  // w/l (chloride check)
  double Dd = 0;                  // design diffusion coefficient, cm2/year
  double Cd = 0;                  // chloride concentration at the bars, kg/m3
  double ratio = 0;               // γi·Cd/Clim
  std::string chlorideJudge;
  double sc = 0;                  // concrete stress σc, N/mm2 (2007 rules)
  double gsc = 0;                 // γi·σc
  double limit = 0;               // 0.4·f'ck
  double flag = 0;                // 0 with "OK", 2 with "OUT"
  std::string concreteJudge;
};

// The shear check of a counterfort section (GenCounterfortShear): the web
// carries the shear, with its width bw and the web's steel ratio pw =
// As/(bw·d); Vcd in kN, in full also in the serviceability state.
struct CounterfortShear : SlabSectionChecks::Shear {
  double p = 0;                   // steel ratio of the web pw
};

// The pull-out check of a joint's bars in one load case: the load the wall
// or the slab hands on and the tensile capacity of the bars.
struct PullOutCase {
  double p = 0;                   // load intensity p, kN/m2
  double B = 0;                   // acting width B, m
  double Td = 0;                  // pull-out force Td = p·B, kN/m
  double As = 0;                  // steel area of the joint bars, cm2 per metre
  double Nud = 0;                 // tensile capacity Nud, kN/m
  double giTd = 0;                // γi·Td, kN/m
  double ratio = 0;               // γi·Td/Nud
  std::string judge;              // "OK", "OUT" or three blanks
};

// The joint bars of one joint and their check by load case c (0 normal, 1
// the second case).
struct PullOutJoint {
  std::int32_t barCount = 0;      // joint bars per metre
  PullOutCase cases[2];
};

// The checks of one counterfort section: bending by case c (0 normal, 1 the
// second case), the serviceability checks of the normal case, and shear by
// case and limit state t (0 ultimate, 1 serviceability), written for (c, t)
// = (0, 0), (0, 1), (1, 0).
struct CounterfortSection {
  CounterfortBending bending[2];
  CounterfortService service;
  CounterfortShear shear[2][2];
};

// The forces of a counterfort section for one limit state and case.
struct CounterfortSectionForces {
  // Design shear (kN) and moment (kN·m), the dynamic water pressure
  // included.
  double S = 0;
  double M = 0;
  // Sections Ｂ and Ｃ only: shear and moment without dynamic water, the
  // height of their resultant above the section (m) and above the next
  // lower section, and the shear and its moment carried to the next lower
  // section.
  double S0 = 0;
  double M0 = 0;
  double arm = 0;
  double armDown = 0;
  double SDown = 0;
  double MDown = 0;
  // Sections Ｂ and Ｃ only: the row of the load table after which the last
  // run recorded the section, -1 when it was recorded before the first row,
  // LimitStateCounterfort::kSecNotReached when the last run did not record
  // it (the section is not entered).
  std::int16_t afterRow = 0;
};

// The dynamic water pressure on a counterfort section in the ultimate
// seismic combination.
struct CounterfortDynamicWater {
  double Pdw = 0;     // resultant per metre, kN/m
  double width = 0;   // width of one counterfort, m
  double factor = 0;  // load factor
  double Hdw = 0;     // force on the counterfort, kN
  double height = 0;  // height of Hdw above the section, m
  double Mdw = 0;     // its moment, kN·m
};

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

  // The forces of each section, [s][c][k]; (1, 1) is never computed.
  CounterfortSectionForces forces[2][2][3];

  // The dynamic water pressure of the seismic case, [k] (written only where
  // the case takes it).
  CounterfortDynamicWater dynamicWater[3];

  // The lines of the coefficient trace of the last GenCounterfortForces, the file
  // "FUHEKI_K.CSV" that the report run and the force stage of the
  // reinforcement page write (CounterfortTrace.h); empty until the step
  // completes.
  std::vector<std::string> CounterfortTrace;

  // The checks of the counterfort's sections (GenCounterfortBending,
  // GenCounterfortService, GenCounterfortShear), [k] the section (0 Ａ, 1 Ｂ,
  // 2 Ｃ; 0 to 検討扶壁数 - 1 checked).
  CounterfortSection sections[3];

  // The pull-out of the joint bars (GenPullOutLoad, GenPullOutCheck), [i]
  // the joint: 0 front wall/counterfort, 1 base slab/counterfort.
  PullOutJoint pullOut[2];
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
