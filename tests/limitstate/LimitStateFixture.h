// A fresh program for the limit-state engine: the program-wide values that
// start-up sets (bar-size threshold D19 as without an option file), the
// limit-state method, and the engine's first half run in the calculate
// command's order.
#pragma once

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "support/ProgramFixture.h"

class LimitStateFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Typedef::BarSizeLimit = 5;  // D19, as without an option file
    Block().Set設計手法(1);
  }

  static CBlockInfo& Block() { return Typedef::BlockInfo(); }
};
