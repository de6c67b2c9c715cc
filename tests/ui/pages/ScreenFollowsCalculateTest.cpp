// What the reinforcement page shows after 計算: the case the report was
// written for, whatever box had the cursor and whichever way the command
// came; and a section without bars, which has nothing to judge, shows no
// verdict.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "reports/ReportRun.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/LimitStatePageFixture.h"
#include "ui/pages/ReinforcementPageFixture.h"

namespace {

// The ways the engineer gives the calculate command: the main toolbar's
// button and the item of the 計算 menu (which its keys reach too).
struct Way {
  const char* name;
  std::function<void(MainWindow&)> press;
};
const Way kWays[] = {
    {"toolbar", [](MainWindow& w) { w.tlbMain->Button(w.tlbMain->IndexOf("Cal"))->trigger(); }},
    {"menu", [](MainWindow& w) { w.mnuCalRun->trigger(); }},
};

class AfterCalculate : public ReinforcementPageFixture {};
class AfterCalculateLimitState : public LimitStatePageFixture {};

// The whole case's front wall at position ② has D19 at 250 mm: 鉄筋量 As =
// 2.865 cm² × 1000 / 250 = 11.46 cm²; at 125 mm it is 22.92 cm². The pitch
// typed and the box not left, 計算 stores it and writes the report for it:
// the grid shows it too, and the cursor stays in the box.
TEST_F(AfterCalculate, TheGridShowsThePitchOfTheBoxStillBeingEdited) {
  OpenWholeCase();
  W().ReportRun = [](DesignCase&, LastRun&, HangingBarResult&) { return std::optional<ReportRun::Failure>(); };
  ShowPage(5, 0);
  ASSERT_EQ(Cell(0, 11, 2), "11.46");
  TextBox* pitch = Box("txt前壁鉄筋ピッチ(1)");
  struct Step {
    const char* typed;
    const char* as;
  };
  const Step steps[] = {{"125", "22.92"}, {"250", "11.46"}};
  for (const Way& way : kWays) {
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(way.name) + " " + s.typed);
      TypeInto(pitch, s.typed);
      way.press(W());
      GuiSupport::ProcessEvents();
      EXPECT_EQ(B().前壁鉄筋ピッチ(1), QString(s.typed).toInt());
      EXPECT_EQ(Cell(0, 11, 2), s.as);
      EXPECT_EQ(QApplication::focusWidget(), pitch);
    }
  }
  // Each run that wrote the report said so, and nothing else was said.
  EXPECT_EQ(Messages(), std::vector<std::string>(4, "計算終了"));
}

// Under the limit-state method a position whose bars are taken away has no
// steel (鉄筋量 0): its ultimate ratio and its serviceability verdicts stay
// empty, on both load cases' columns, while the positions with bars keep
// theirs.
TEST_F(AfterCalculateLimitState, ASectionWithoutBarsShowsNoVerdict) {
  OpenWholeCase();
  ShowPage(5);
  ShowTab(0);
  ASSERT_EQ(Cell("GBM_mae", 7, 1), "OK");
  ASSERT_NE(Cell("GAM_mae", 6, 1), "");
  Enter("txtFlexLimitState_MaeS(0)", "");
  Enter("txtFlexLimitState_MaeS(1)", "");
  EXPECT_EQ(Cell("GAM_mae", 4, 1), "0.000") << "鉄筋量";
  for (int col : {1, 5}) EXPECT_EQ(Cell("GAM_mae", 6, col), "") << col;
  for (int row = 7; row < G("GBM_mae").Rows(); ++row) {
    const std::string title = G("GBM_mae").TextMatrix(row, 0).toStdString();
    if (title.find("判定") != std::string::npos) { EXPECT_EQ(Cell("GBM_mae", row, 1), "") << title; }
  }
  EXPECT_EQ(Cell("GBM_mae", 7, 2), "OK") << "position ② has its bars";
  EXPECT_NE(Cell("GAM_mae", 6, 2), "");
}

}  // namespace
