// The main window with a case written beforehand into the program's folder
// and opened through the file dialog as the engineer opens it, and the
// lines of the option file the program finds at start-up.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "datafile/DataFile.h"
#include "ui/pages/PagesFixture.h"

class CaseFileFixture : public PagesFixture {
 protected:
  CaseFileFixture() { startInSetUp = false; }

  // Builds the case on the design case of a fresh program.
  virtual void BuildCase() = 0;

  void SetUp() override {
    MainWindowFixture::SetUp();
    if (!optionLines.empty()) {
      std::ofstream out(tempDir / "OPTION.DAT", std::ios::binary);
      for (const std::string& l : optionLines) out << l << "\r\n";
    }
    BuildCase();
    wholeCase = (tempDir / "whole.VT2").string();
    ASSERT_TRUE(SaveDataFile(Typedef::BlockInfo(), wholeCase));
    Typedef::DiscardBlockInfo();
    StartWindow();
    GuiSupport::ShowActive(W());
  }

  void OpenWholeCase() {
    Choose(wholeCase);
    W().mnuOpen->trigger();
    GuiSupport::ProcessEvents();
    ASSERT_EQ(Typedef::BlockInfo().PathName(), wholeCase);
  }

  static CBlockInfo& B() { return Typedef::BlockInfo(); }

  // Lines of the option file the program finds at start-up (none: no file).
  std::vector<std::string> optionLines;
  std::string wholeCase;
};
