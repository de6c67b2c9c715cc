// The coefficient trace of the limit-state counterfort forces, "FUHEKI_K.CSV"
// in the print folder: the lines the engine's force step made
// (CounterfortResults::CounterfortTrace in LimitStateResults.h), written by the
// report run and by the force stage of the reinforcement page right after
// the engine ran (EngineRun::Run), also when a step after the counterfort
// forces failed (a run that stopped before them has no lines).
#pragma once

#include <string>
#include <vector>

#include "printfile/ReportFiles.h"

namespace CounterfortTrace {

// The trace's file name in the print folder.
inline constexpr const char* kFileName = "FUHEKI_K.CSV";

// Writes lines as the trace, a new file replacing the trace of the previous
// run; nothing when lines is empty (the force step did not complete).
// Returns the message that says a trace could not be written, with its path
// and why, for the window to show (the run goes on); empty when it was
// written or there was none to write. The file is made on its own with
// rights (ReportFiles::OpenOutput).
std::string Write(const std::vector<std::string>& lines, const ReportFiles::FileRights& rights = {});
// The same in a report run: one of the files of run, made with its rights
// in the folder it opened.
std::string Write(ReportFiles::Run& run, const std::vector<std::string>& lines);

}  // namespace CounterfortTrace
