// Report chapter 5, the counterforts, under the allowable stress method.
#pragma once

#include <cstdint>

#include "allowable/CounterfortGridForces.h"
#include "printfile/ReportFiles.h"

class DesignCase;
struct LimitStateResults;

namespace CounterfortChapter {

// Writes "PRINT05.PDT" with its figure files in run, and returns the
// section forces of both cases it found and checked (every section of
// cases 0 and 1 that it does not reach reads 0).
CounterfortGridForces::CounterfortGridForces PrintCounterfort(ReportFiles::Run& run, const DesignCase& bi);

// The later sections of the chapter, in this order, on its open file: the
// effective height ("$M1 扶壁の有効高さ"), the effective flange width (two
// counterforts whose width the program computes) and the stress
// calculation, which closes the chapter file. Each checks the sections
// under the chapter's forces; their figure files are run's.
void EffectiveHeight(ReportFiles::Run& run, const DesignCase& bi, const CounterfortGridForces::CounterfortGridForces& forces,
                     ReportFiles::OutputFile& Out);
void EffectiveWidth(ReportFiles::Run& run, const DesignCase& bi, const CounterfortGridForces::CounterfortGridForces& forces,
                    ReportFiles::OutputFile& Out);

// The same two sections of the limit-state chapter, from the engine's
// counterfort arrays (case 0). Section is the number of the chapter
// section being written; each section that writes anything adds 1 to it,
// and the effective width names itself by it.
void EffectiveHeightLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                               ReportFiles::OutputFile& Out, std::int16_t& Section);
void EffectiveWidthLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                              ReportFiles::OutputFile& Out, std::int16_t& Section);
void StressCalculation(ReportFiles::Run& run, const DesignCase& bi,
                       const CounterfortGridForces::CounterfortGridForces& forces, ReportFiles::OutputFile& ChapterFile);

}  // namespace CounterfortChapter
