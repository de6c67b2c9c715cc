// Runs an engine step on results counted as valid and expects it to stop
// with a calculation error of step whose message contains fragment, and
// the results no longer counted as valid.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/CalcError.h"
#include "design/DesignCase.h"
#include "design/Session.h"

inline void ExpectCalcError(const std::function<void()>& run, const std::string& step, const std::string& fragment) {
  Session::CurrentCase().ResultsValid = -1;
  try {
    run();
    ADD_FAILURE() << step << " ran through";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.Procedure(), step);
    EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
  }
  EXPECT_EQ(Session::CurrentCase().ResultsValid, 0);
}
