// Report chapter 2, the front wall, under the limit-state method, and what
// the limit-state chapters 2 to 5 share: the section-force, preamble and
// check pages of the front wall and the base slab, the material lines of
// every member-check preamble and the coefficients of the crack width.
#pragma once

#include <cstdint>
#include <string>

#include "printfile/ReportFiles.h"

class DesignCase;
struct LimitStateResults;

namespace FrontWallChapterLimitState {

// Writes "PRINT02G.PDT" with its figure files in run from the result
// arrays of the limit-state engine.
void PrintFrontWallLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results);

// The sections that follow the design loads in the front-wall and the
// base-slab chapters: the design section forces with their sketch
// ("LG_220.PZK", "LG_315.PZK"), the member-check preamble and, face by
// face, the ultimate bending and shear pages and the serviceability pages.
// They close the chapter file; the sketches are figure files of run.
void PrintFrontWallChecksLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                                    ReportFiles::OutputFile& ChapterFile);
void PrintBaseSlabChecksLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                                   ReportFiles::OutputFile& ChapterFile);

// The design material values of the member-check preambles: fyk, γs and
// fyd, f'ck, γc and f'cd of the normal case (keys 0x) and the seismic case
// (keys 1x).
void MaterialLines(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out);

// The explanation of the crack-width check under its item number ("ⅰ)"
// …, key 00), the formula's page by the formula the engine uses, and the
// page of the crack-width limit coefficients ("LG_230Wlim表.pfm").
// newSheet: its page starts a new sheet.
void CrackExplanation(const DesignCase& bi, ReportFiles::OutputFile& Out, bool newSheet, const std::string& number);

// True when the engine computes the crack width with k2 and k3 (示方Sw or
// K2007Sw not 0).
bool NewerCrackFormula(const DesignCase& bi);

// The rows that the check pages of the front wall, base slab, footing and
// counterforts share, for one position or section: keys Base + offset.
// A judgement goes after four blanks when IndentJudge, else right after
// its key, as each page places it.

// Crack width, offsets 0 to 14; k2 and k3 (15, 16) under the newer formula
// only: the older one uses neither, and the engine leaves them uncomputed.
struct CrackRows {
  double Md, k1, cover, spacing, phi, K, J, sse, ecsd, w, coef, wlim;
  std::string judge;
  double k2, k3;
};
void CrackLines(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out, int Base,
                const CrackRows& Rows, bool IndentJudge);

// Serviceability shear against 0.7·Vcd, offsets 0 to 7 and the judgement
// at 9; γb of the serviceability state from the design case.
struct ServiceShearRows {
  double Vd, betaD, betaP, betaN, fvcd, Vcd, Vcd07;
  std::string judge;
};
void ServiceShearLines(const DesignCase& bi, ReportFiles::OutputFile& Out, int Base, const ServiceShearRows& Rows, bool IndentJudge);

// Chloride ions, offsets 0 to 18 but 14, in the order of the pages (the
// design inputs T, D0, C0, γcl, Dk, Es, Clim and γi from the design case).
struct ChlorideRows {
  double C0, sse, ecsd, w, wlim, WL, cover, Dd, Cd, ratio;
  std::string judge;
};
void ChlorideLines(const DesignCase& bi, ReportFiles::OutputFile& Out, int Base, const ChlorideRows& Rows, bool IndentJudge);

// Concrete stress under the permanent serviceability moment: the label
// line (offset 9) when Label is not empty, then offsets 0 to 8.
struct ConcreteRows {
  double M, K, J, b, d, sigma, limit;
  std::string judge;
};
void ConcreteLines(const DesignCase& bi, ReportFiles::OutputFile& Out, int Base, const std::string& Label, const ConcreteRows& Rows);

// A judgement line: after four blanks or right after the key.
void JudgeLine(ReportFiles::OutputFile& Out, int Key, const std::string& Judge, bool Indent);

}  // namespace FrontWallChapterLimitState
