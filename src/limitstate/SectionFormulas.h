// The section formulas of the limit-state checks (1999 and 2007 rules) for
// reinforced-concrete members: pure functions of their arguments, without
// rounding; the member checks round each result before they store it.
//
// Units of every argument: widths, depths, covers, flange thickness,
// neutral-axis depth and the depth of the compression resultant in cm; bar
// diameters and bar spacings (pitch) in mm; steel areas in cm2 (per metre of
// width for slabs); strengths and stresses in N/mm2; Es in kN/mm2 as
// entered (CalcWL alone takes it in N/mm2); moments in kN·m, forces in kN;
// chloride concentrations in kg/m3, diffusion coefficients in cm2/year, the
// service life in years. π is Numerics::PI.
//
// Outside the guards named below nothing is tested: a zero divisor or the
// root of a negative number gives infinity or NaN, which the checks meet
// when they store the value.
#pragma once

namespace SectionFormulas {

// Design bending capacity of a rectangular section, kN·m:
// As/10000 · fyd·1000 · d/100 · (1 − p·fyd/(1.7·f'cd)) / γb.
double CalcMud(double As, double fyd, double fcd, double p, double d, double gb);

// Steel area per metre of bars of diameters φ1 and φ2 laid at pitch:
// both diameters given, 1000/pitch/2 bars of each; otherwise 1000/pitch
// bars of φ1, or of φ2 when only φ2 is above 0.00001. 0 for a pitch below
// 0.000001.
double BarAreaPitch(double phi1, double phi2, double pitch);

// Σ mi·π·(φi/10)²/4, cm2; 0 when no count is above 0.
double BarArea(double phi1, double phi2, double phi3, double m1, double m2, double m3);

// As/b/d; 0 when |b| or |d| is below 1E-10.
double SteelRatio(double As, double b, double d);

// Neutral-axis ratio of a cracked rectangle: √((n·p)² + 2·n·p) − n·p.
double CalcK(double n, double p);
// The same for a T-section whose neutral axis lies below the flange t:
// (n·p + (t/d)²/2) / (n·p + t/d).
double CalcKT(double n, double p, double t, double d);
// Lever-arm ratio 1 − k/3.
double CalcJ(double k);
// Lever-arm ratio of that T-section: 1 − (t/d)/3 · (3k − 2t/d)/(2k − t/d).
double CalcJT(double k, double t, double d);

// Steel stress M·10⁶/(As·100)/j/(d·10), N/mm2; 0 when As is below 0.00001.
double CalcSigmaS(double M, double As, double j, double d);
// Extreme-fibre concrete stress 2·|M|·10⁶/(k·j·(b·10)·(d·10)²), N/mm2; 0
// when the denominator is 0.
double CalcSigmaC(double M, double k, double j, double b, double d);

// Crack width of the 1999 rules, cm:
// k·(4c + 0.7·(cs/10 − φ/10))·(σse/Es/1000 + ε'csd).
double CalcCrackW(double k, double c, double cs, double phi, double sse, double Es, double ecsd);
// Crack width of the 2007 rules, cm: 1.1·k1·k2·k3 times the same terms.
double CalcCrackW2007(double k1, double c, double cs, double phi, double sse, double Es,
                      double ecsd, double k2, double k3);
// Crack width over crack spacing, 3·(σse/Es + ε'csd), Es in N/mm2.
double CalcWL(double sse, double EsNmm2, double ecsd);
// Design diffusion coefficient γc·Dk + (w/wa)²·(w/l)·D0, cm2/year (w and
// wa in one unit).
double CalcDd(double gc, double Dk, double wl, double w, double wa, double D0);
// Chloride concentration at the bars after T years,
// γcl·C0·(1 − erf(0.1·c/(2·√(Dd·T)))), kg/m3; c in mm.
double CalcCd(double gcl, double C0, double c, double Dd, double T);

// Size effect (100/d)^(1/4), at most 1.5; 0 for a negative d.
double CalcBetaD(double d);
// Reinforcement effect (100·pw)^(1/3), at most 1.5.
double CalcBetaP(double pw);
// Axial-force effect: N'd ≥ 0.00001 gives 1 + M0/Md, at most 2; otherwise
// 1 + 2·M0/Md, at least 0.
double CalcBetaN(double Nd, double Md, double M0);
// Design shear strength 0.2·f'cd^(1/3), N/mm2, without upper bound.
double CalcFvcd(double fcd);
// Shear capacity βd·βp·βn·fvcd/1000·(bw·10)·(d·10)/γb, kN.
double CalcVcd(double bd, double bp, double bn, double fvcd, double bw, double d, double gb);

// Axial tension capacity As·fyd/10/γb, kN.
double CalcNud(double As, double fyd, double gb);

// Neutral-axis depth of a rectangle at its capacity (stress block 0.8·x of
// 0.85·f'cd), As·fyd/(0.85·f'cd·0.8·b); 0 when that divisor is below 0.0001.
double BlockDepth(double As, double fyd, double fcd, double b);
// The same for a T-section whose stress block reaches into the web:
// As·fyd/(0.85·f'cd·0.8·bw) − (b − bw)·t/(0.8·bw); 0 when the first divisor
// is below 0.0001.
double BlockDepthT(double As, double fyd, double fcd, double b, double bw, double t);
// Depth of the compression resultant of that T-section below its
// compression face: x − (b·t·(x − t/2) + bw·(0.8x − t)·(0.6x − t/2)) /
// (b·t + bw·(0.8x − t)); 0 when bw is below 0.0001.
double LeverArmT(double x, double b, double bw, double t);
// Bending capacity of that T-section As/10000·fyd·1000·(d/100 − y/100)/γb,
// kN·m.
double CalcMudT(double As, double fyd, double d, double y, double gb);

}  // namespace SectionFormulas
