#include "app/MainWindowFixture.h"

#include "ui/GuiSupport.h"
#include "ui/controls/Guard.h"

void MainWindowFixture::SetUp() {
  ProgramFixture::SetUp();
  Guard::ResetCaught();
  if (startInSetUp) StartWindow();
}

void MainWindowFixture::StartWindow() {
  window = std::make_unique<MainWindow>();
  window->Load();
  window->show();
  GuiSupport::ProcessEvents();
}

void MainWindowFixture::TearDown() {
  // No handler may have failed unnoticed (an unanswered question included).
  EXPECT_EQ(Guard::Caught(), 0) << Guard::LastError();
  window.reset();
  ProgramFixture::TearDown();
}
