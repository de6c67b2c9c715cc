// A fresh program with the fakes installed and the real main window
// created, loaded and shown (offscreen).
#pragma once

#include <QString>
#include <memory>

#include "app/MainWindow.h"
#include "support/ProgramFixture.h"
#include "ui/pages/InputPages.h"

class MainWindowFixture : public ProgramFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Creates, loads and shows the window (SetUp does it unless the test
  // prepares the store or the folder first and calls it itself).
  void StartWindow();

  MainWindow& W() { return *window; }
  InputPages& Pages() { return window->Pages(); }

  std::unique_ptr<MainWindow> window;
  bool startInSetUp = true;
};
