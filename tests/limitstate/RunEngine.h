// The engine run on the session's case as its callers run it (the report
// run, the reinforcement page): the results of a run that completed become
// the tests' last run (TestLastRun), counted as the case's; a run that
// fails throws the error of its step and leaves the last run as it was,
// not counted as the case's.
#pragma once

#include <exception>
#include <utility>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/EngineRun.h"
#include "support/TestLastRun.h"

inline void TakeRun(EngineRun::Run run) {
  if (run.failure) {
    TestLastRun().Disown();
    std::rethrow_exception(run.failure);
  }
  TestLastRun().Keep(std::move(run.results), Session::CurrentCase());
}

// Every step, in the calculate command's order (EngineRun::RunAll).
inline void RunEngine() { TakeRun(EngineRun::RunAll(Session::CurrentCase())); }

// The reinforcement page's force stage (EngineRun::RunForceStage).
inline void RunEngineForceStage() { TakeRun(EngineRun::RunForceStage(Session::CurrentCase())); }
