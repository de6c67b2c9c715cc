#include "limitstate/GenRun.h"

#include "limitstate/Gen_CalA.h"

namespace GenRun {

// The engine's steps join these runs as they are built.
void RunAll() {
  Gen_CalA::ResultsValid = 0;
  Gen_CalA::ResultsValid = -1;
}

void RunForceStage() {
  Gen_CalA::ResultsValid = 0;
  Gen_CalA::ResultsValid = -1;
}

}  // namespace GenRun
