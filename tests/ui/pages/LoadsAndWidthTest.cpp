// The calculate command driven from the pages as the engineer drives them:
// a load cell left blank is asked for by name with the cursor in it, a
// blank with a meaning of its own (the ground reaction's ②: a triangle)
// is shown, saved and opened blank, and the width of two counterforts
// that does not add up names the box typed into last.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "reports/ReportRun.h"
#include "support/ValidCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/StatusPanels.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PageShape.h"
#include "ui/pages/PagesFixture.h"

namespace {

constexpr double NV = 1E-10;

class LoadsAndWidth : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    W().ReportRun = [this](DesignCase& bi, LastRun&, HangingBarResult&) -> std::optional<ReportRun::Failure> {
      ++runs;
      W().report.WrittenFor(bi);
      return std::nullopt;
    };
  }
  DesignCase& B() { return Session::CurrentCase(); }
  PageLoads& L() { return *Pages().loads; }
  void Calculate() {
    platform->ui.messages.clear();
    W().mnuCalRun->trigger();
    GuiSupport::ProcessEvents();
  }
  std::string Focus() {
    QWidget* w = QApplication::focusWidget();
    return w == nullptr ? "" : w->objectName().toStdString();
  }
  int runs = 0;
};

// Each load the case reads, left blank, stops the command with its name;
// the cursor is in its cell or box, on its page and tab. A grid's cell is
// named on the message's next line by its row and column, as the status
// bar names it: in each grid a blank load has, of either case.
TEST_F(LoadsAndWidth, ABlankLoadIsAskedForInItsCell) {
  struct Row {
    void (*blank)(DesignCase&);
    const char* message;
    int page, tab;
    const char* box;
    int row = -1, col = -1;  // the cell under a grid's editor
    const char* cell = "";   // its name
  };
  const Row rows[] = {
      {[](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::前端強度, 16, NV); }, "地盤反力（常時）の反力（①）が未入力です！", 2, 3,
       "txt荷重地盤反力cell", 1, 2, "地盤反力 常 時 ① 反力(kN/m2)"},
      {[](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::前端強度, 32, NV); }, "地盤反力（地震時）の反力（①）が未入力です！", 2, 3,
       "txt荷重地盤反力cell", 1, 3, "地盤反力 地震時 ① 反力(kN/m2)"},
      {[](DesignCase& b) { b.Set荷重残留水圧(1, 128, NV); }, "残留水圧（常時）の強度（②）が未入力です！", 2, 1,
       "txt荷重残留水圧cell(0)", 2, 2, "残留水圧 常 時 強度(kN/m2) ②"},
      {[](DesignCase& b) { b.Set荷重残留水圧(0, 256, NV); }, "残留水圧（地震時）の強度（①）が未入力です！", 2, 1,
       "txt荷重残留水圧cell(1)", 1, 2, "残留水圧 地震時 強度(kN/m2) ①"},
      // A pressure at ② asks for the levels, left blank.
      {[](DesignCase& b) { b.Set荷重残留水圧(1, 128, 5.0); }, "残留水圧（常時）の標高（①）が未入力です！", 2, 1,
       "txt荷重残留水圧cell(0)", 1, 1, "残留水圧 常 時 標高(m) ①"},
      {[](DesignCase& b) { b.Set上載荷重(16, NV); }, "上載荷重（常時）が未入力です！", 0, 1, "txt上載荷重(0)"},
      {[](DesignCase& b) {
         b.Set検討パターン(2);
         b.Set荷重引波圧(1, 128, NV);
       },
       "引き波波圧の強度（②）が未入力です！", 2, 2, "txt荷重引波圧cell", 2, 2, "引き波波圧 強度(kN/m2) ②"},
      {[](DesignCase& b) {
         b.Set検討パターン(2);
         b.Set荷重引波圧(2, 1, NV);
       },
       "引き波波圧の標高（③）が未入力です！", 2, 2, "txt荷重引波圧cell", 3, 1, "引き波波圧 標高(m) ③"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message);
    B().FileNew();
    ValidCase(B());
    B().Set検討パターン(1);
    for (std::int16_t i = 0; i < 3; ++i) {
      B().Set荷重引波圧(i, 1, 4.0 - 2.0 * i);
      B().Set荷重引波圧(i, 128, 0.0);
    }
    r.blank(B());
    DataToForm(Pages());
    ShowPage(4);
    Calculate();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(r.message) + (*r.cell ? std::string("\n「") + r.cell + "」" : "")});
    EXPECT_EQ(PageState::CurrentPage, r.page);
    EXPECT_EQ(Pages().TabSetOf(r.page)->Tab(), r.tab);
    EXPECT_EQ(Focus(), r.box);
    if (r.row >= 0) {
      const QString grid = QString(r.box).replace("txt", "grd").replace("cell", "");
      auto* g = W().findChild<FlexGrid*>(grid);
      ASSERT_NE(g, nullptr) << grid.toStdString();
      EXPECT_EQ(g->Row(), r.row);
      EXPECT_EQ(g->Col(), r.col);
      EXPECT_EQ(g->TextMatrix(r.row, r.col).trimmed(), "") << "a blank shows blank";
      EXPECT_EQ(Pages().stbMain->PanelText(1).toStdString(), std::string(r.message) + "「" + r.cell + "」");
    }
  }
}

// A triangular ground reaction (② left blank, ③ its width) and residual
// water never entered: every cell shows blank, the case opened and shown
// counts as unchanged, and a save and an open keep the blanks.
TEST_F(LoadsAndWidth, ABlankReactionIsShownSavedAndOpenedBlank) {
  B().FileNew();
  ValidCase(B());
  B().Set検討パターン(1);
  for (std::int32_t key : {16, 32}) {
    B().Set荷重地盤反力(地盤反力項目::前端強度, key, 120.0);
    B().Set荷重地盤反力(地盤反力項目::後端強度, key, NV);
    B().Set荷重地盤反力(地盤反力項目::接地長, key, 2.4);
  }
  for (std::int16_t i = 0; i < 2; ++i)
    for (std::int32_t key : {1, 2, 128, 256}) B().Set荷重残留水圧(i, key, NV);
  DataToForm(Pages());
  const std::string path = (tempDir / "triangle.VT2").string();
  Choose(path);
  W().tlbMain->Button(W().tlbMain->IndexOf("Save"))->trigger();
  W().tlbMain->Button(W().tlbMain->IndexOf("New"))->trigger();
  GuiSupport::ProcessEvents();
  Choose(path);
  W().tlbMain->Button(W().tlbMain->IndexOf("Open"))->trigger();
  GuiSupport::ProcessEvents();
  // Every page shown once: each copies the pages into the case and back.
  for (int page : {2, 1, 0, 3, 2}) ShowPage(page, page == 2 ? 3 : -1);
  EXPECT_FALSE(W().caseChanges.Modified(B())) << "opening and showing the case changes nothing it holds";
  // (The cell under a grid's editor shows the editor's text, padded.)
  FlexGrid* r = L().grd荷重地盤反力;
  auto cell = [](const FlexGrid* g, int row, int col) { return g->TextMatrix(row, col).trimmed().toStdString(); };
  EXPECT_EQ(cell(r, 1, 2), "120.000");
  EXPECT_EQ(cell(r, 2, 2), "");
  EXPECT_EQ(cell(r, 3, 2), "2.400");
  EXPECT_EQ(cell(r, 2, 3), "");
  for (int row : {1, 2})
    for (int col : {1, 2}) EXPECT_EQ(cell(L().grd荷重残留水圧[0], row, col), "");
  EXPECT_EQ(B().荷重地盤反力(地盤反力項目::後端強度, 16), NV);
  EXPECT_EQ(B().荷重地盤反力(地盤反力項目::後端強度, 32), NV);
  EXPECT_EQ(B().荷重残留水圧(0, 128), NV);

  // The seismic ② typed and emptied again: a triangle again, not the
  // value typed.
  ShowPage(2, 3);
  r->SetTextMatrix(2, 3, "60");
  ShowPage(3);
  EXPECT_EQ(B().荷重地盤反力(地盤反力項目::後端強度, 32), 60.0);
  ShowPage(2, 3);
  r->SetTextMatrix(2, 3, "");
  ShowPage(3);
  EXPECT_EQ(B().荷重地盤反力(地盤反力項目::後端強度, 32), NV);
}

// Two counterforts 1.2 m apart, 0.4 m thick, in a block 2.0 m wide: the
// overhang to a counterfort's centre line is 0.4 m. A width that does not
// add up names the box typed into last, with the cursor in it; an overhang
// measured to the counterfort's face is named with the value it takes.
TEST_F(LoadsAndWidth, TheWidthOfTwoCounterfortsNamesTheBoxTypedLast) {
  B().FileNew();
  ValidCase(B());
  B().SetNCounterfort(1);
  B().Set寸法(寸法項目::扶壁間長, 1.2);
  B().Set寸法(寸法項目::張出長, 0.4);
  DataToForm(Pages());
  ShowPage(1);
  const struct {
    const char* box;
    const char* text;
    const char* message;  // nullptr: calculated
    const char* focus;
  } steps[] = {
      {"txtFhkA", "0.5",
       "張出長Ba 0.500 m が全幅B・扶壁間長Bbと合いません！張出長Baはブロックの端から扶壁の中心線までの長さです（(全幅B－扶壁間長Bb)／2 = "
       "0.400 m）",
       "txtFhkA"},
      {"txt寸法全巾", "2.4",
       "全幅B 2.400 m が扶壁間長Bb・張出長Baと合いません！（扶壁間長Bb 1.200 m＋2×張出長Ba 0.500 m = 2.200 m）",
       "txt寸法全巾"},
      {"txtFhkL", "1.3", "扶壁間長Bb 1.300 m が全幅B・張出長Baと合いません！（全幅B－2×張出長Ba = 1.400 m）", "txtFhkL"},
      // 2.6 = 1.2 + 0.4 + 2 x 0.5.
      {"txtFhkL", "1.2", nullptr, nullptr},
      {"txt寸法全巾", "2.6",
       "張出長Ba 0.500 m が扶壁の外面までの長さになっています！張出長Baはブロックの端から扶壁の中心線までの長さです（(全幅B－"
       "扶壁間長Bb)／2 = 0.700 m）",
       "txtFhkA"},
      {"txtFhkA", "0.7", nullptr, nullptr},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.box) + " " + s.text);
    ShowPage(1);
    Enter(Find<TextBox>(s.box), s.text);
    if (s.message == nullptr && std::string(s.box) == "txtFhkL") continue;  // typed on, not calculated
    const int before = runs;
    Calculate();
    if (s.message == nullptr) {
      EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
      EXPECT_EQ(runs, before + 1) << "a real block of two counterforts is calculated";
      continue;
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{s.message});
    EXPECT_EQ(runs, before);
    EXPECT_EQ(PageState::CurrentPage, 1);
    EXPECT_EQ(Focus(), s.focus);
  }
}

}  // namespace
