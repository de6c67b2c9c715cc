// The engine run on the session's case as its callers run it (the report
// run, the reinforcement page): the case's ResultsValid cleared first and
// set to -1 only when the run has completed, so that a run that fails
// leaves it 0.
#pragma once

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/EngineRun.h"

// Every step, in the calculate command's order (EngineRun::RunAll).
inline void RunEngine() {
  DesignCase& designCase = Session::CurrentCase();
  designCase.ResultsValid = 0;
  EngineRun::RunAll(designCase);
  designCase.ResultsValid = -1;
}

// The reinforcement page's force stage (EngineRun::RunForceStage).
inline void RunEngineForceStage() {
  DesignCase& designCase = Session::CurrentCase();
  designCase.ResultsValid = 0;
  EngineRun::RunForceStage(designCase);
  designCase.ResultsValid = -1;
}
