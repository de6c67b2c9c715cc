// The window's report run: what the run will ask is asked first, through
// the platform's user interface (the dialog of the Qt side in the program,
// the scripted fake in the tests, which run it as the window does).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/ReportRun.h"

namespace CalculateRun {

// ReportRun::Prepare finds what the report run of bi will ask; the
// hanging-bar diameter dialog is shown where it needs the engineer's
// diameters (キャンセル: the run stops at that chapter, as it always has);
// then ReportRun::WriteReport runs with the answer, into the print folder
// folder the window took from the session for this run. notices receives
// what the run has to tell on its way, for the window to show after it.
std::optional<ReportRun::Failure> AskAndWriteReport(const Session::PrintFolderChoice& folder, DesignCase& bi,
                                                    LastRun& lastRun, ReportRun::State& report, HangingBarResult& bars,
                                                    std::vector<std::string>& notices);

}  // namespace CalculateRun
