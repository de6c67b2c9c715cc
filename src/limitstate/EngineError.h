// The error of a step of the limit-state engine: a number it cannot keep
// (EngineStore::Finite) or a section its formulas cannot take. The message
// is the engineer's (the member, the section, the check and the inputs to
// look at) and names no file; the step that failed travels with it as a
// value, for the program alone: the run's failure (EngineRun::Run) holds
// this error, and whoever shows it reads the member from the step.
#pragma once

#include <string>

#include "base/CalcError.h"
#include "limitstate/EngineSteps.h"

class EngineError : public CalcError {
 public:
  EngineError(EngineSteps::Step step, const std::string& detail) : CalcError(WholeMessage{detail}), step_(step) {}

  // The step that failed; its member and check follow from the step list
  // (EngineSteps::Info).
  EngineSteps::Step FailedStep() const { return step_; }

 private:
  EngineSteps::Step step_;
};
