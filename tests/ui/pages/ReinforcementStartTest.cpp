// The reinforcement page after start-ups with the option file's bond-stress
// line at 1, -1 and 2, and with a case whose dimensions are still blank.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "base/Numerics.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/ReinforcementPageFixture.h"

namespace {

// Line 3 of the option file at 1: every grid of the allowable stress method
// has the bond-stress row from the start and shows τo and τoa at once.
class FourthRowOn : public ReinforcementPageFixture {
 protected:
  FourthRowOn() { optionLines = {"0", "0", "1", "19", "0"}; }
};

TEST_F(FourthRowOn, EveryGridShowsTheBondStressAtOnce) {
  OpenWholeCase();
  ShowPage(5);
  EXPECT_EQ(Grid(0).Rows(), 20);
  EXPECT_EQ(Grid(0).TextMatrix(19, 0).toStdString(), " ｺﾝｸﾘｰﾄ付着応力度   τo (N/mm2)");
  EXPECT_EQ(Cell(0, 19, 1), "0.47 OK");
  EXPECT_EQ(Cell(0, 19, 5), "0.75 OK");
  EXPECT_EQ(Cell(0, 19, 9), "1.60");
  ShowPage(5, 1);
  EXPECT_EQ(Grid(1).Rows(), 20);
  EXPECT_EQ(Cell(1, 19, 1), "0.83 OK");
  EXPECT_EQ(Cell(1, 19, 7), "1.60");
  ShowPage(5, 2);
  EXPECT_EQ(Grid(2).Rows(), 19);
  EXPECT_EQ(Cell(2, 18, 1), "      0.42 OK");
  EXPECT_EQ(Cell(2, 18, 2), "      1.60  ");
  ShowPage(5, 3);
  EXPECT_EQ(Grid(3).Rows(), 22);
  EXPECT_EQ(Grid(3).TextMatrix(21, 0).toStdString(), " ｺﾝｸﾘｰﾄ付着応力度   τo  (N/mm2)");
  EXPECT_EQ(Cell(3, 21, 4), "      1.60  ");
  EXPECT_NE(Cell(3, 21, 1), "");
  ShowPage(5, 4);
  EXPECT_EQ(Grid(4).Rows(), 13);
  EXPECT_EQ(Messages().size(), 0u);
}

// Any other value adds no row: the grids keep the rows of the option 0 and
// nothing is written below them.
class FourthRowOther : public ReinforcementPageFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  FourthRowOther() { optionLines = {"0", "0", GetParam(), "19", "0"}; }
};

TEST_P(FourthRowOther, NoBondStressRow) {
  OpenWholeCase();
  for (int tab = 0; tab < 5; ++tab) ShowPage(5, tab);
  EXPECT_EQ(Grid(0).Rows(), 19);
  EXPECT_EQ(Grid(1).Rows(), 19);
  EXPECT_EQ(Grid(2).Rows(), 18);
  EXPECT_EQ(Grid(3).Rows(), 21);
  EXPECT_EQ(Cell(0, 18, 9), "0.90");
  EXPECT_EQ(Cell(3, 20, 4), "      0.90  ");
  EXPECT_EQ(Messages().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(OptionValues, FourthRowOther, ::testing::Values("-1", "2"));

// The whole case with its dimensions blanked: the silent check refuses it
// as the calculate command would, so the page stays closed and no tab
// calculates anything.
class BlankDimensions : public ReinforcementPageFixture {};

TEST_F(BlankDimensions, ThePageStaysClosed) {
  WholeCaseFixture::BuildWholeCase();
  for (std::int32_t item : {0, 1, 2, 4, 5, 7, 8, 9, 12, 13, 14, 15, 16, 17}) B().Set寸法(static_cast<寸法項目>(item), Numerics::NoValue);
  DataToForm(Pages());
  EXPECT_FALSE(Pages().mnuInput[5]->isEnabled());
  ShowPage(5);
  EXPECT_FALSE(Pages().sstRoot[5]->isVisible());
  EXPECT_TRUE(Messages().empty());
}

// A counterfort spacing so large that the front wall's moment would
// overflow is refused by the check that opens the page: the page stays
// closed without a message box until the spacing is mended.
TEST_F(BlankDimensions, AnOverflowingSpacingKeepsThePageClosedAndIsNamed) {
  OpenWholeCase();
  ShowPage(1);
  const QString entered = Box("txtFhkL")->text();
  Enter("txtFhkL", "1E300");
  ShowPage(5);
  EXPECT_FALSE(Pages().sstRoot[5]->isVisible());
  EXPECT_EQ(Messages().size(), 0u);
  EXPECT_FALSE(Pages().mnuInput[5]->isEnabled());
  ShowPage(1);
  Enter("txtFhkL", entered);
  ShowPage(5);
  EXPECT_TRUE(Pages().sstRoot[5]->isVisible());
  EXPECT_TRUE(Pages().mnuInput[5]->isEnabled());
}

}  // namespace
