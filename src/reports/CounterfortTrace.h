// The coefficient trace of the limit-state counterfort forces, "FUHEKI_K.CSV"
// in the print folder: the lines the engine's force step made
// (CounterfortResults::CounterfortTrace in LimitStateResults.h), written by the
// report run and by the force stage of the reinforcement page right after
// the engine ran.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "limitstate/LimitStateResults.h"

class DesignCase;

namespace CounterfortTrace {

// The trace's file name in the print folder.
inline constexpr const char* kFileName = "FUHEKI_K.CSV";

// Writes lines as the trace, a new file replacing the trace of the previous
// run; nothing when lines is empty (the force step did not complete).
// Returns the message that says a trace could not be written, with its path
// and why, for the window to show (the run goes on); empty when it was
// written or there was none to write.
std::string Write(const std::vector<std::string>& lines);

// Which run of the engine: the calculate command's whole run
// (EngineRun::RunAll) or the reinforcement page's force stage
// (EngineRun::RunForceStage).
enum class Stage { Whole, Forces };

// The one way the report run and the reinforcement page run the engine:
// the run on the case, then its trace written at once, also when a step
// after the counterfort forces failed (a run that stopped before them
// writes none). Returns the results of a run that completed; rethrows the
// error of the step that stopped one that did not, after its trace.
// notice: set to the message of a trace not written (Write), also when
// the run's error follows; left as it is otherwise.
std::unique_ptr<LimitStateResults> RunAndWrite(const DesignCase& designCase, Stage stage, std::string& notice);

}  // namespace CounterfortTrace
