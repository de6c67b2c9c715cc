// The engine run on the session's case as its callers run it (the report
// run, the reinforcement page): the results of a run that completed become
// the tests' last run (TestLastRun) and the case's ResultsValid -1; a run
// that fails throws the error of its step, leaves the last run as it was
// and ResultsValid 0.
#pragma once

#include <exception>
#include <utility>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/EngineRun.h"
#include "support/TestLastRun.h"
#include "support/TestLastRun.h"

inline void TakeRun(EngineRun::Run run) {
  DesignCase& designCase = Session::CurrentCase();
  designCase.ResultsValid = 0;
  if (run.failure) std::rethrow_exception(run.failure);
  TestLastRun() = std::move(run.results);
  designCase.ResultsValid = -1;
}

// Every step, in the calculate command's order (EngineRun::RunAll).
inline void RunEngine() { TakeRun(EngineRun::RunAll(Session::CurrentCase())); }

// The reinforcement page's force stage (EngineRun::RunForceStage).
inline void RunEngineForceStage() { TakeRun(EngineRun::RunForceStage(Session::CurrentCase())); }
