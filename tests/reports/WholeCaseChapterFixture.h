// A fresh program under the limit-state method with one of the engine's
// whole cases set under a second-case pattern (1 常時＋地震時, 2 常時＋引き波時),
// checked and calculated, for the whole-case chapter tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "limitstate/RunEngine.h"
#include "limitstate/LimitStateFixture.h"
#include "support/CaseCheck.h"

// The test's parameter names the pattern (and, in a tuple, what else the
// suite varies); Calculate sets the case, checks it and runs the engine.
template <typename Param>
class WholeCaseFixtureBase : public LimitStateFixture, public ::testing::WithParamInterface<Param> {
 protected:
  void Calculate(void (*setCase)(std::int16_t), int pattern) {
    setCase(static_cast<std::int16_t>(pattern));
    // The engine's inclined whole case holds two counterforts, which the
    // check refuses for the inclined wall alone: its arithmetic (the loads
    // square to the leaning wall) is still worked through on it.
    ASSERT_TRUE(CheckPassesButForTheInclinedWallsCount(Block())) << RefusalOf(Block()).message;
    RunEngine();
  }
};

// The case that SetCase sets under the pattern of the test's parameter.
template <void (*SetCase)(std::int16_t)>
class WholeCaseChapterFixture : public WholeCaseFixtureBase<int> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    Calculate(SetCase, GetParam());
  }
  bool Seismic() const { return GetParam() == 1; }
};
