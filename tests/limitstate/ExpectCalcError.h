// Runs an engine step and expects it to stop with the engine's error of
// step whose message contains fragment. (The step only reads the case: its
// caller no longer counts the results as valid, EngineRun.h.)
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "limitstate/EngineError.h"
#include "limitstate/EngineSteps.h"

inline void ExpectCalcError(const std::function<void()>& run, EngineSteps::Step step, const std::string& fragment) {
  try {
    run();
    ADD_FAILURE() << fragment << ": the step ran through";
  } catch (const EngineError& e) {
    EXPECT_EQ(e.FailedStep(), step);
    EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
  }
}
