// The main window under the limit-state method with the engine's whole
// case (a sloped footing, two counterforts, the chloride check and the
// 2007 rules on) opened through the file dialog, and the limit-state tab
// set of the reinforcement page at hand.
#pragma once

#include <QColor>
#include <QRegularExpression>
#include <string>

#include "limitstate/WholeCaseFooting.h"
#include "ui/controls/FlexGrid.h"
#include "ui/pages/CaseFileFixture.h"
#include "ui/pages/PageReinforcementLimitState.h"

class LimitStatePageFixture : public CaseFileFixture {
 protected:
  void BuildCase() override { WholeCaseFooting::Set(1); }

  // A member tab of the limit-state tab set clicked.
  void ShowTab(int tab) {
    Tabs().SetTab(tab);
    GuiSupport::ProcessEvents();
  }

  PageReinforcementLimitState& Page() { return *Pages().rebarLimitState; }
  // Whether the window's engine results count as its case's.
  bool WindowResultsCount() { return W().lastRun.Of(B()) != nullptr; }
  TabSet& Tabs() { return *Pages().sstRoot[7]; }
  FlexGrid& G(const char* name) { return *Find<FlexGrid>(name); }
  std::string Cell(const char* grid, int row, int col) { return G(grid).TextMatrix(row, col).toStdString(); }
  QColor Colour(const char* grid, int row, int col) {
    FlexGrid& g = G(grid);
    g.SetRow(row);
    g.SetCol(col);
    return g.CellForeColor();
  }
  bool Centred(const char* grid, int row, int col) {
    FlexGrid& g = G(grid);
    g.SetRow(row);
    g.SetCol(col);
    return g.CellAlignment() == FlexGrid::CenterCenter;
  }
  std::string BoxText(const QString& name) { return Text(name).toStdString(); }
  // No grid of the page shows a number that is not finite.
  void ExpectOnlyFiniteNumbers() {
    const QRegularExpression notANumber("nan|inf", QRegularExpression::CaseInsensitiveOption);
    for (FlexGrid* g : Pages().sstRoot[7]->findChildren<FlexGrid*>())
      for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c)
          EXPECT_FALSE(g->TextMatrix(r, c).contains(notANumber)) << g->objectName().toStdString() << r << c;
  }
};
