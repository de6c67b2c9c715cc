// Report chapter 4, the footing, under the allowable stress method (shape
// types 0 and 1 only).
#pragma once

class DesignCase;
namespace ReportFiles {
class Run;
}

namespace FootingChapter {

// Writes "PRINT04.PDT" with its figure files in run.
void PrintFooting(ReportFiles::Run& run, const DesignCase& bi);

}  // namespace FootingChapter
