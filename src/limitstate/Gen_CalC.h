// Limit-state engine: the footing, a cantilever fixed at the face of the
// front wall (shape types 0 and 1).
#pragma once

#include <cstdint>
#include <string>

namespace Gen_CalC {

// Index p a position along the footing (0 its tip, 1 the root at the front
// wall, 2 the shear check section), k the load case (0 normal, 1 the
// second case), t the limit state (0 ultimate, 1 serviceability). Lengths
// in m, load intensities in kN/m2 (upward positive), moments in kN·m and
// forces in kN per metre of wall; section values in cm and cm2.

// ---- design loads and member forces (GenFucForces)
extern double PosX[9];                // distance of position p from the tip
extern double LoadSelf[9];            // own weight at p (negative)
extern double LoadReaction[9][5];     // ground reaction [p][k]
extern double LoadUplift[9][5];       // uplift term [p][k] (normal case only)
extern double ShearSecDist;           // shear check section from the root
extern double FootLen;                // footing length L
extern double ShearSpan;              // shear check section from the tip
extern double LoadUlt[9][5];          // factored load, ultimate [p][k]
extern double LoadSrv[9][5];          // factored load, serviceability [p][0]
extern double MdUlt[5];               // moment at the root [k]; positive: lower face in tension
extern double MdSrv[5];
extern double VdUlt[5];               // shear at the shear check section [k]
extern double VdSrv[5];

// ---- ultimate bending at the root (GenFucBending), per case k
extern double SecB[5];                // width b = 100 cm
extern double SecH[5];                // thickness h at the root
extern double SecDc[5];               // d', tension face to the bar centre
extern double SecD[5];                // effective depth d
extern double As[5];                  // steel area per metre, cm2
extern double PRatio[5];              // steel ratio p
extern double Mud[5];                 // bending capacity, kN·m
extern double BendAux[5];             // γi·|Md|
extern double BendRatio[5];           // γi·|Md|/Mud
extern std::string BendJudge[5];      // "OK", "OUT" or three blanks

// The engineer's bar choice for the footing.
extern std::int16_t RebarKind1;
extern std::int16_t RebarKind2;
extern double RebarPitch;

// ---- serviceability at the root, normal case (GenFucService)
extern double SrvAux1[5];             // k1, 1.0
extern double CrackK2[5];             // k2 of the 2007 crack formula
extern double CrackK3[5];             // k3 of the 2007 crack formula
extern std::int16_t SrvFlag[5];       // number of bar layers for k3, 1
extern double CrackCover[5];          // cover c of the tension face, cm
extern double CrackPitch[5];          // bar spacing cs, mm
extern double SrvBarDia[5];           // bar diameter φ, mm
extern double K[5];                   // neutral-axis ratio k
extern double J[5];                   // lever-arm ratio j
extern double SigmaSe[5];             // steel stress σse, N/mm2
extern double CrackEcsd[5];           // ε'csd, 0
extern double CrackW[5];              // crack width w, cm
extern double CrackCoef[5];           // allowable crack width per cm of cover
extern double CrackWlim[5];           // allowable crack width wa, cm
extern std::string CrackJudge[5];     // "OK" or "OUT"

// ---- shear at the shear check section (GenFucShear), [k][t]; written
// for (0, 0), (0, 1) and (1, 0)
extern double BetaD[5][3];
extern double BetaP[5][3];
extern double BetaN[5][3];
extern double Fvcd[5][3];             // N/mm2
extern double Vcd[5][3];              // shear capacity, kN per metre
extern double ShearAux[5][3];         // γi·|Vd|
extern double ShearRatio[5][3];       // against Vcd (t 0) or 0.7·Vcd (t 1)
extern std::string ShearJudge[5][3];  // "OK", "OUT" or three blanks
extern double ShearH[5][3];           // thickness at the section, cm
extern double ShearD[5][3];           // effective depth at the section, cm
extern double ShearP[5][3];           // steel ratio at the section

// ---- chloride and concrete stress, normal case (GenFucService)
extern std::string ShearSrvJudge[5];  // chloride judgement "OK" or "OUT"
extern double Cd[5];                  // chloride ratio γi·Cd/Clim
extern double Cd2[5];                 // chloride concentration Cd, kg/m3
extern double Dd[5];                  // design diffusion coefficient, cm2/year
extern double WL[5];                  // w/l
extern std::string IonJudge[5];       // concrete-stress judgement "OK" or "OUT"
extern double SigmaCJudgeVal[5];      // 0 with "OK", 2 with "OUT"
extern double SigmaC[5];              // concrete stress σc, N/mm2
extern double SigmaCRatio[5];         // γi·σc
extern double SigmaCLimit[5];         // 0.4·f'ck

// The steps of the footing, in the order the engine runs them.
void GenFucForces();
void GenFucBending();
void GenFucService();
void GenFucShear();

// Shows the footing results and bar choice in the four footing grids of
// the reinforcement page (GenGrid.h).
void GenFucShowGrid();

void Reset();

}  // namespace Gen_CalC
