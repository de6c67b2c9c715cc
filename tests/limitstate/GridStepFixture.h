// A fresh program for the grid steps: the design case made before the
// tests set the engine's bar choices (a new case sets them), the switches
// of the optional rows, and the recording view the steps write to, its
// grids laid out for those switches.
#pragma once

#include <cstdint>

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/RecordingView.h"
#include "support/ProgramFixture.h"

class GridStepFixture : public ProgramFixture {
 protected:
  static CBlockInfo& Block() { return Typedef::BlockInfo(); }
  void SetUp() override {
    ProgramFixture::SetUp();
    Block();
  }
  void Switch(std::int16_t sdgsw, std::int16_t chloride, std::int16_t concrete) {
    Block().SetSdGsw(sdgsw);
    Block().Set示方Sw(chloride);
    Block().SetK2007Sw(concrete);
    view.LayOut(sdgsw != 0, chloride == 1, concrete == 1);
  }
  RecordingView view;
};
