// Report chapter 7 "吊り鉄筋の設計": prints the hanging-bar design
// (design/HangingBarDesign.h) of the case.
#pragma once

#include "design/HangingBarResults.h"
#include "design/HangingBarDesign.h"

class DesignCase;
namespace ReportFiles {
class Run;
}

namespace HangingBarChapter {

// Writes "PRINT07.PDT" with its figure files in run from the design of
// the case bi: the design (HangingBarDesign::Run) given the diameters the
// engineer adopted in the dialog asked with its question. Without a lifting
// height (吊筋 item 2 below 0.001) it writes nothing (the calculate command
// says "計算終了" when the whole report is written, with or without this
// chapter). Draws the lifting figures to the block's centre of gravity the
// design found, which it hands them.
//
// A bar no plain bar of the table fits or a thinner bar adopted than
// required is judged NG on its diameter page, with the reason (keys
// "090 "/"092 " for the front-wall bars, "091 "/"093 " for the counterfort
// bars); where no bar fits the chapter ends there, without embedment.
//
// A design that failed is printed up to the step it failed at, and its
// error thrown there as "PRINT07.PDT"'s (the design's CalcError, which
// names the quantity, with the chapter's file).
//
// Returns the bars the design adopted and whether it judged one NG; none
// without a lifting height.
HangingBarResult PrintHangingBar(ReportFiles::Run& run, const DesignCase& bi, const HangingBarDesign::Values& design);

}  // namespace HangingBarChapter
