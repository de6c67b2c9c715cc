// Report chapter 4, the footing, under the limit-state method (shape types 0
// and 1 only), and the member-check preamble it shares with chapter 5.
#pragma once

#include <cstdint>
#include "printfile/ReportFiles.h"

class DesignCase;
struct LimitStateResults;

namespace FootingChapterLimitState {

// Writes "PRINT04G.PDT" with its figure files in run from the footing
// arrays of the limit-state engine.
void PrintFootingLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results);

// The member-check preamble of the footing (Counterfort false) or the
// counterfort chapter: materials, explanation pages with their item
// numbers (ⅰ), ⅱ) … in the order printed), crack-width limits, chloride
// pages (for the member's own surface concentration) and the page of the
// newer standard.
void MemberPreambleLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                     bool Counterfort);

}  // namespace FootingChapterLimitState
