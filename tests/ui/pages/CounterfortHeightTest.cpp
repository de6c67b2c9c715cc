// The counterfort check heights ⑤ and ⑥ on the positions page: ｈｆ = 0.0
// is the foot, section Ａ, checked in any case; the page says so under the
// boxes while one holds it, and that ⑥ then takes the place of ⑤, before
// 計算 moves it there. A height below 0 (an elevation typed for it) is
// refused by 計算, in its box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <optional>
#include <string>
#include <vector>

#include "reports/ReportRun.h"
#include "support/ValidCase.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PagesFixture.h"

namespace {

class CounterfortHeight : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    ValidCase(Session::CurrentCase());
    DataToForm(Pages());
    W().ReportRun = [this](DesignCase& bi, LastRun&, HangingBarResult&) -> std::optional<ReportRun::Failure> {
      ++runs;
      W().report.WrittenFor(bi);
      return std::nullopt;
    };
    ShowPage(3);
  }
  QLabel* Note() { return Find<QLabel>("lbl扶壁検討位置注記"); }
  int runs = 0;
};

TEST_F(CounterfortHeight, AHeightOfZeroIsToldToBeSectionAAndSixMovesUpOnlyAtCalculate) {
  const struct {
    const char* fifth;
    const char* sixth;
    std::string note;  // empty: none shown
  } rows[] = {
      {"0", "2", "⑤のｈｆ = 0.0 は断面Ａ（付け根）として常に検討する位置のため、検討位置には加えません。⑥を⑤として検討します。"},
      {"0", "", "⑤のｈｆ = 0.0 は断面Ａ（付け根）として常に検討する位置のため、検討位置には加えません。"},
      {"1", "0", "⑥のｈｆ = 0.0 は断面Ａ（付け根）として常に検討する位置のため、検討位置には加えません。"},
      {"0", "0", "⑤⑥のｈｆ = 0.0 は断面Ａ（付け根）として常に検討する位置のため、検討位置には加えません。"},
      {"1", "2", ""},
      {"", "2", ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.fifth << " / " << r.sixth);
    Enter("txt検討扶壁(1)", r.sixth);
    Enter("txt検討扶壁(0)", r.fifth);
    EXPECT_EQ(Note()->isVisible(), !r.note.empty());
    EXPECT_EQ(Note()->text().toStdString(), r.note);
  }

  // 0.0 in ⑤ and 2.0 in ⑥: the calculation checks the counterfort at 2.0
  // as its section ⑤, and the page shows it so.
  Enter("txt検討扶壁(1)", "2");
  Enter("txt検討扶壁(0)", "0");
  W().mnuCalRun->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
  EXPECT_EQ(Session::CurrentCase().検討扶壁(0), 2.0);
  EXPECT_EQ(Text("txt検討扶壁(0)").trimmed().toStdString(), "2.000");
  EXPECT_EQ(Text("txt検討扶壁(1)").trimmed().toStdString(), "");
  EXPECT_FALSE(Note()->isVisible());
}

// A case opened with a height of 0 (as older files may hold one) shows the
// word as soon as the page shows the case.
TEST_F(CounterfortHeight, ACaseHoldingZeroShowsTheWord) {
  Session::CurrentCase().Set検討扶壁(0, 0.0);
  Session::CurrentCase().Set検討扶壁(1, 1.5);
  DataToForm(Pages());
  EXPECT_TRUE(Note()->isVisible());
  EXPECT_NE(Note()->text().indexOf("⑥を⑤として検討します"), -1);
}

// An elevation typed for the height: 計算 names the box, the value and what
// the height is measured from, and puts the cursor there; nothing is
// written.
TEST_F(CounterfortHeight, AHeightBelowZeroIsRefusedInItsBox) {
  Enter("txt検討扶壁(0)", "-1.5");
  ShowPage(0);
  W().mnuCalRun->trigger();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"扶壁検討位置⑤の高さｈｆ -1.500 m が0未満です！（ｈｆは底版上面からの高さ：0以上）"});
  EXPECT_EQ(PageState::CurrentPage, 3);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "txt検討扶壁(0)");
}

}  // namespace
