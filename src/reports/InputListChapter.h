// Report chapter 9: the input check list.
#pragma once

class DesignCase;
namespace ReportFiles {
class Run;
}

namespace InputListChapter {

// Writes "PRINT09.PDT" and the page files it names: "VT_901.PFM",
// "VT_901_2.PFM", "VT_902.PFM", "VT_903.PFM" and "VT_904.PFM", in run.
void PrintInputCheck(ReportFiles::Run& run, const DesignCase& bi);

}  // namespace InputListChapter
