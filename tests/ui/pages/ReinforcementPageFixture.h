// The main window with a case written beforehand into the program's folder
// (the allowable-stress whole case, whose check values were worked out by
// hand), opened through the file dialog as the engineer opens it, and the
// reinforcement page's grids and boxes at hand.
#pragma once

#include <QColor>
#include <fstream>
#include <string>
#include <vector>

#include "allowable/WholeCaseFixture.h"
#include "base/TextFile.h"
#include "datafile/DataFile.h"
#include "ui/controls/FlexGrid.h"
#include "ui/pages/PageReinforcement.h"
#include "ui/pages/PagesFixture.h"

class ReinforcementPageFixture : public PagesFixture {
 protected:
  ReinforcementPageFixture() { startInSetUp = false; }

  void SetUp() override {
    MainWindowFixture::SetUp();
    if (!optionLines.empty()) {
      std::ofstream out(tempDir / "OPTION.DAT", std::ios::binary);
      for (const std::string& l : optionLines) out << l << "\r\n";
    }
    WholeCaseFixture::BuildWholeCase();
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
  PageReinforcement& Rebar() { return *Pages().rebar; }
  FlexGrid& Grid(int member) { return *Rebar().grd鉄筋計算[member]; }
  std::string Cell(int member, int row, int col) { return Grid(member).TextMatrix(row, col).toStdString(); }
  QColor Colour(int member, int row, int col) {
    FlexGrid& g = Grid(member);
    g.SetRow(row);
    g.SetCol(col);
    return g.CellForeColor();
  }

  // Lines of the option file the program finds at start-up (none: no file).
  std::vector<std::string> optionLines;
  std::string wholeCase;
};
