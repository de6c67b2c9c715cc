// Runs an engine step and expects it to stop with a calculation error of
// step whose message contains fragment. (The step only reads the case: its
// caller no longer counts the results as valid, EngineRun.h.)
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/CalcError.h"

inline void ExpectCalcError(const std::function<void()>& run, const std::string& step, const std::string& fragment) {
  try {
    run();
    ADD_FAILURE() << step << " ran through";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.Procedure(), step);
    EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
  }
}
