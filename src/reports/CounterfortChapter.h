// Report chapter 5, the counterforts, under the allowable stress method.
#pragma once

#include <cstdint>

#include "printfile/ReportFiles.h"

class DesignCase;

namespace CounterfortChapter {

// Writes "PRINT05.PDT" with its figure files. Stores the section forces of
// both cases in DesignCase::扶壁せん断 and DesignCase::扶壁モーメント (every
// entry of cases 0 and 1, sections 0 to 2, written anew), which its later
// sections check through comp検討扶壁.
void PrintCounterfort(DesignCase& bi);

// The later sections of the chapter, in this order, on its open file: the
// effective height ("$M1 扶壁の有効高さ"), the effective flange width (two
// counterforts whose width the program computes) and the stress
// calculation, which closes the chapter file.
void EffectiveHeight(DesignCase& bi, ReportFiles::OutputFile& Out);
void EffectiveWidth(DesignCase& bi, ReportFiles::OutputFile& Out);

// The same two sections of the limit-state chapter, from the engine's
// counterfort arrays (case 0). Section is the number of the chapter
// section being written; each section that writes anything adds 1 to it,
// and the effective width names itself by it.
void EffectiveHeightG(DesignCase& bi, ReportFiles::OutputFile& Out, std::int16_t& Section);
void EffectiveWidthG(DesignCase& bi, ReportFiles::OutputFile& Out, std::int16_t& Section);
void StressCalculation(DesignCase& bi, ReportFiles::OutputFile& ChapterFile);

}  // namespace CounterfortChapter
