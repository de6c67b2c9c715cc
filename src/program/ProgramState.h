// One entry that puts every module back into the state of a freshly
// started program: module data zeroed, the design case dropped (the next
// use creates it anew). Tests call it before each case.
#pragma once

namespace ProgramState {

void ResetProgram();

}  // namespace ProgramState
