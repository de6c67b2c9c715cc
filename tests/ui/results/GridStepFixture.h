// A fresh program for the grid steps: the design case made before the
// tests set the engine's bar choices (a new case sets them), every section
// with a steel area (as bars give it), the switches
// of the optional rows, and the recording view the steps write to, its
// grids laid out for those switches.
#pragma once

#include <cstdint>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "ui/results/RecordingView.h"
#include "support/ProgramFixture.h"
#include "support/TestLastRun.h"

class GridStepFixture : public ProgramFixture {
 protected:
  static DesignCase& Block() { return Session::CurrentCase(); }
  void SetUp() override {
    ProgramFixture::SetUp();
    Block();
    // Every section has bars unless a test takes them away: a section
    // without bars shows no verdict.
    for (auto& faces : LastResults().frontWall.sections)
      for (auto& section : faces)
        for (auto& bending : section.bending) bending.As = kBars;
    for (auto& faces : LastResults().baseSlab.sections)
      for (auto& section : faces)
        for (auto& bending : section.bending) bending.As = kBars;
    for (auto& root : LastResults().footing.rootBending) root.As = kBars;
    for (auto& section : LastResults().counterforts.sections)
      for (auto& bending : section.bending) bending.As = kBars;
    for (auto& joint : LastResults().counterforts.pullOut)
      for (auto& check : joint.cases) check.As = kBars;
  }
  // The steel area of a section with bars, cm2.
  static constexpr double kBars = 10.0;
  void Switch(std::int16_t sdgsw, std::int16_t chloride, std::int16_t concrete) {
    Block().SetSdGsw(sdgsw);
    Block().Set示方Sw(chloride);
    Block().SetK2007Sw(concrete);
    view.LayOut(sdgsw != 0, chloride == 1, concrete == 1);
  }
  RecordingView view;
};
