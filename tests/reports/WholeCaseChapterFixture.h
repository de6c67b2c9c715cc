// A fresh program under the limit-state method with one of the engine's
// whole cases set under the second-case pattern that the test's parameter
// names (1 常時＋地震時, 2 常時＋引き波時), checked and calculated, for the
// whole-case chapter tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "limitstate/GenRun.h"
#include "limitstate/LimitStateFixture.h"

template <void (*SetCase)(std::int16_t)>
class WholeCaseChapterFixture : public LimitStateFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    SetCase(static_cast<std::int16_t>(GetParam()));
    ASSERT_EQ(Block().DataCheck(true), 0);
    GenRun::RunAll();
  }
};
