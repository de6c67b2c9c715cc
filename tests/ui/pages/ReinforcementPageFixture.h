// The main window with the allowable-stress whole case (whose check values
// were worked out by hand) opened through the file dialog, and the
// reinforcement page's grids and boxes at hand.
#pragma once

#include <QColor>
#include <string>

#include "allowable/WholeCaseFixture.h"
#include "ui/controls/FlexGrid.h"
#include "ui/pages/CaseFileFixture.h"
#include "ui/pages/PageReinforcement.h"

class ReinforcementPageFixture : public CaseFileFixture {
 protected:
  void BuildCase() override { WholeCaseFixture::BuildWholeCase(); }

  PageReinforcement& Rebar() { return *Pages().rebar; }
  FlexGrid& Grid(int member) { return *Rebar().grd鉄筋計算[member]; }
  std::string Cell(int member, int row, int col) { return Grid(member).TextMatrix(row, col).toStdString(); }
  QColor Colour(int member, int row, int col) {
    FlexGrid& g = Grid(member);
    g.SetRow(row);
    g.SetCol(col);
    return g.CellForeColor();
  }
};
