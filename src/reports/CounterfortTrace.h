// The coefficient trace of the limit-state counterfort forces, "FUHEKI_K.CSV"
// in the print folder: the lines the engine's force step made
// (CounterfortResults::CounterfortTrace in LimitStateResults.h), written by the
// report run and by the force stage of the reinforcement page right after
// the engine ran.
#pragma once

#include <string>
#include <vector>

namespace CounterfortTrace {

// The trace's file name in the print folder.
inline constexpr const char* kFileName = "FUHEKI_K.CSV";

// Writes lines as the trace, a new file replacing the trace of the previous
// run; nothing when lines is empty (the force step did not complete). A
// trace that cannot be written is said in a message with its path; the run
// goes on.
void Write(const std::vector<std::string>& lines);

}  // namespace CounterfortTrace
