#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string_view>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

#include "app/MainWindowFixture.h"
#include "app/ReportPdf.h"
#include "app/ReportPreview.h"
#include "printfile/ReportLayout.h"
#include <QTimer>
#include "base/TextFile.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "reports/RunRecord.h"
#include "platform/Platform.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/WholeCaseFooting.h"
#include "reports/ReportRun.h"
#include "support/Colleague.h"
#include "support/ScopedEnv.h"
#include "support/ValidCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/Guard.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/InputPages.h"
#include "ui/controls/TextBox.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>

// The window side of the calculate command: the input check, page 0 for an
// invalid case, nothing to do while the report is current, the report run
// and its errors, the hourglass restored on every path.
class CalculateCommandTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ValidCase(Bi());
    DataToForm(Pages());
    W().ReportRun = [this](DesignCase& bi, LastRun&, HangingBarResult&) -> std::optional<ReportRun::Failure> {
      ++runs;
      W().report.WrittenFor(bi);
      return std::nullopt;
    };
  }
  DesignCase& Bi() { return Session::CurrentCase(); }
  int runs = 0;
};

TEST_F(CalculateCommandTest, AnInvalidCaseShowsTheCellOfTheInputItNames) {
  Pages().mnuInput[3]->trigger();
  // The second intensity of the normal earth pressure emptied.
  Pages().loads->grd荷重土圧[0]->SetTextMatrix(2, 2, "");
  W().mnuCalRun->trigger();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(PageState::CurrentPage, 2);
  EXPECT_TRUE(Pages().sstRoot[2]->isVisible());
  EXPECT_EQ(Pages().sstRoot[2]->Tab(), 0);
  FlexGrid* g = Pages().loads->grd荷重土圧[0];
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Pages().loads->txt荷重土圧cell[0]));
  EXPECT_EQ(Messages(), std::vector<std::string>{"土圧荷重（常時）が入力不足です。\n「土 圧 常 時 強度(kN/m2) ②」"});
  EXPECT_EQ(platform->ui.busyPushes, 1);
  EXPECT_EQ(platform->ui.busyDepth, 0);
}

TEST_F(CalculateCommandTest, AHardInputErrorShowsTheBoxOfTheInputItNames) {
  struct Case {
    void (*spoil)(DesignCase&);
    int fromPage, page, tab;
    const char* box;
  };
  const Case cases[] = {
      {[](DesignCase& b) { b.Set寸法(寸法項目::全高さ, 1e-10); }, 4, 1, 0, "txt寸法全高さ"},  // no height
      // A hanging bar designed (h1 given) without its b.
      {[](DesignCase& b) {
         b.Set吊筋(吊筋項目::吊点立上り高, 0.3);
         b.Set吊筋(吊筋項目::吊筋間隔大, 1e-10);
       },
       1, 4, 0, "txt吊筋b"},
      {[](DesignCase& b) { b.Set単重(単重項目::鉄筋コンクリート, 1e-10); }, 3, 0, 1, "txt単重鉄筋コンクリ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    ValidCase(Bi());
    c.spoil(Bi());
    DataToForm(Pages());
    Pages().mnuInput[c.fromPage]->trigger();
    platform->ui.messages.clear();
    W().mnuCalRun->trigger();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(PageState::CurrentPage, c.page);
    EXPECT_EQ(Pages().TabSetOf(c.page)->Tab(), c.tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.box);
  }
  Bi().Set寸法(寸法項目::全高さ, 1e-10);
  DataToForm(Pages());
  platform->ui.messages.clear();
  W().mnuCalRun->trigger();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(platform->ui.busyDepth, 0);
}

// Under the limit-state method with 常時のみ the report prints an ultimate
// seismic column from the second case's loads, and the check ranges them:
// each such input is shown and open on its page (the seismic surcharge, the
// second earth-pressure and residual-water grids, the ground reaction's
// seismic column, the slab's seismic loads), and a refusal of it lands on
// that box or cell. Under the allowable stress method they stay hidden and
// closed, as nothing of the second case is read there.
TEST_F(CalculateCommandTest, UnderTheLimitStateMethodWithTheNormalCaseAloneTheSeismicLoadsAreShownWhereRefused) {
  struct Case {
    void (*spoil)(DesignCase&);
    const char* message;
    int page, tab;
    const char* box;
    int row = -1, col = -1;  // the cell under a grid's editor
    const char* cell = "";   // its name on the message's second line
  };
  const Case cases[] = {
      {[](DesignCase& b) { b.Set上載荷重(32, 1200); }, "上載荷重（地震時） 1200.000 kN/m2 は範囲外です（0～80）。", 0, 1,
       "txt上載荷重(1)"},
      {[](DesignCase& b) { b.Set荷重土圧(3, 32, 1500); }, "土圧荷重（地震時）の強度（③） 1500.000 kN/m2 は範囲外です（0～1000）。", 2,
       0, "txt荷重土圧cell(1)", 4, 2, "土 圧 地震時 強度(kN/m2) ③"},
      {[](DesignCase& b) { b.Set荷重土圧(0, 2, 50); },
       "土圧荷重（地震時）の標高（①） 50.000 m がブロックの上に離れすぎています！（天端高＋全高さH = 10.000 m 以下）", 2, 0,
       "txt荷重土圧cell(1)", 1, 1, "土 圧 地震時 標高(m) ①"},
      {[](DesignCase& b) {
         b.Set荷重残留水圧(0, 2, 4.0), b.Set荷重残留水圧(1, 2, 0.0);
         b.Set荷重残留水圧(0, 256, 0.0), b.Set荷重残留水圧(1, 256, 600);
       },
       "残留水圧（地震時）の強度（②） 600.000 kN/m2 は範囲外です（0～500）。", 2, 1, "txt荷重残留水圧cell(1)", 2, 2,
       "残留水圧 地震時 強度(kN/m2) ②"},
      {[](DesignCase& b) { b.Set荷重地盤反力(地盤反力項目::後端強度, 32, 6000); }, "地盤反力（地震時）の反力（②） 6000.000 kN/m2 は範囲外です（0～1000）。", 2,
       3, "txt荷重地盤反力cell", 2, 3, "地盤反力 地震時 ② 反力(kN/m2)"},
      {[](DesignCase& b) { b.Set底版前壁摩擦力地震(200000); }, "底版前壁摩擦力（地震時） 200000.000 kN/m2 は範囲外です（0～1000）。", 2,
       6, "txt底版前壁摩擦力地震"},
  };
  auto limitStateNormalOnly = [this] {
    Bi().FileNew();
    ValidCase(Bi());
    Bi().Set設計手法(1);
    DataToForm(Pages());
    // The method stays, and with it the pattern a data file brings.
    Bi().Set検討パターン(0);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    limitStateNormalOnly();
    c.spoil(Bi());
    DataToForm(Pages());
    Pages().mnuInput[4]->trigger();
    platform->ui.messages.clear();
    W().mnuCalRun->trigger();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(c.message) + (*c.cell ? std::string("\n「") + c.cell + "」" : "")});
    EXPECT_EQ(PageState::CurrentPage, c.page);
    EXPECT_EQ(Pages().TabSetOf(c.page)->Tab(), c.tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), c.box);
    EXPECT_TRUE(focus->isVisible());
    EXPECT_TRUE(focus->isEnabled());
    if (c.row >= 0) {
      const QString grid = QString(c.box).replace("txt", "grd").replace("cell", "");
      auto* g = W().findChild<FlexGrid*>(grid);
      ASSERT_NE(g, nullptr) << grid.toStdString();
      EXPECT_EQ(g->Row(), c.row);
      EXPECT_EQ(g->Col(), c.col);
      EXPECT_TRUE(g->isVisible());
    }
    EXPECT_EQ(Bi().検討パターン(), 0);
    EXPECT_EQ(Bi().設計手法(), 1);
  }

  // The pages of both methods under 常時のみ.
  limitStateNormalOnly();
  DataToForm(Pages());
  Pages().mnuInput[2]->trigger();
  PageLoads& loads = *Pages().loads;
  EXPECT_EQ(loads.grd荷重地盤反力->Cols(), 4);
  EXPECT_EQ(loads.grd荷重地盤反力->TextMatrix(0, 3), "地震時");
  EXPECT_EQ(loads.lbl_3001_12->text(), "地震時");
  EXPECT_EQ(loads.lbl_3001_15->text(), "地震時");
  for (int i = 1; i <= 2; ++i) EXPECT_FALSE(loads.fra引波考慮[i]->isHidden());
  Pages().sstRoot[2]->SetTab(0);
  EXPECT_TRUE(loads.fra引波考慮[1]->isVisible());
  auto surchargeOpen = [this](int i) {
    Pages().mnuInput[0]->trigger();
    Pages().sstRoot[0]->SetTab(1);
    return W().findChild<TextBox*>(QString("txt上載荷重(%1)").arg(i))->isEnabled();
  };
  EXPECT_TRUE(surchargeOpen(1));
  EXPECT_FALSE(surchargeOpen(2));
  // The allowable stress method: the method's click, then a switch.
  Pages().mnuInput[2]->trigger();
  Pages().mnuInput[0]->trigger();
  auto* allowable = W().findChild<QAbstractButton*>("opt設計手法(0)");
  ASSERT_TRUE(allowable->isEnabled());
  allowable->click();
  Pages().mnuInput[2]->trigger();
  EXPECT_EQ(Bi().検討パターン(), 0);
  EXPECT_EQ(loads.grd荷重地盤反力->Cols(), 3);
  for (int i = 1; i <= 2; ++i) EXPECT_TRUE(loads.fra引波考慮[i]->isHidden());
  EXPECT_FALSE(surchargeOpen(2));
  EXPECT_FALSE(surchargeOpen(1));
}

TEST_F(CalculateCommandTest, TheReportIsWrittenOnceForEachStateOfTheCase) {
  W().tlbMain->Button(5)->trigger();  // "Cal"
  EXPECT_EQ(runs, 1);
  W().mnuCalRun->trigger();
  EXPECT_EQ(runs, 1) << "two runs in a row: the second writes nothing";
  Bi().Set業務名称("変更");
  W().mnuCalRun->trigger();
  EXPECT_EQ(runs, 2);
  // Each run ends with the word that it ended, the one that found the
  // report current too.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"計算終了", "計算終了", "計算終了"}));
  EXPECT_EQ(platform->ui.busyPushes, 3);
  EXPECT_EQ(platform->ui.busyDepth, 0);
}

// A case name with a character the report's code page cannot hold, or a
// control character, is printed with the character's code: the calculate
// command says so, once for each such name.
TEST_F(CalculateCommandTest, ANameTheReportCannotPrintIsSaidOnce) {
  auto said = [](const std::string& shown, const std::string& printed) {
    return "データファイル名「" + shown + "」には帳票に印字できない文字があるため、帳票には「" + printed +
           "」と印字しました（「/」で囲んだ部分は文字のコードです）。";
  };
  Bi().SetPathName("/cases/𠮷野.VT2");
  W().mnuCalRun->trigger();
  EXPECT_EQ(Messages(), (std::vector<std::string>{said("𠮷野", "/U+20BB7/野"), "計算終了"}));
  platform->ui.messages.clear();
  Bi().Set業務名称("変更");
  W().mnuCalRun->trigger();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"}) << "said once for the name";
  platform->ui.messages.clear();
  Bi().SetPathName("/cases/NL\nX.VT2");
  Bi().Set業務名称("再変更");
  W().mnuCalRun->trigger();
  EXPECT_EQ(Messages(), (std::vector<std::string>{said("NL?X", "NL/U+000A/X"), "計算終了"}));
  platform->ui.messages.clear();
  Bi().SetPathName("/cases/岸壁①.VT2");
  Bi().Set業務名称("三度目");
  W().mnuCalRun->trigger();
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"}) << "a name the report prints as it is";
}

TEST_F(CalculateCommandTest, AnErrorOfTheRunIsShownOnceAndTheCaseIsKept) {
  W().ReportRun = [](DesignCase&, LastRun&, HangingBarResult&) { return std::optional<ReportRun::Failure>({"第3章 底版の設計", "PRINT03.PDT", "底版 Ｍ が数でない"}); };
  W().mnuCalRun->trigger();
  ASSERT_EQ(Messages(), std::vector<std::string>{
                            "計算・帳票作成を中断しました。\n\n第3章 底版の設計\nファイル: PRINT03.PDT\n原因: 底版 Ｍ が数でない"});
  EXPECT_EQ(platform->ui.messages[0].buttons, Platform::Buttons::OK);
  EXPECT_EQ(platform->ui.messages[0].title, Session::AppTitle);
  EXPECT_FALSE(W().report.IsWrittenFor(Bi()));
  EXPECT_EQ(Bi().寸法(寸法項目::全高さ), 5.0);
  EXPECT_EQ(platform->ui.busyDepth, 0);
}

// The hanging-bar dialog cancelled stops the command without a word: no
// failure to tell, no 計算終了, the report not current and the case kept.
TEST_F(CalculateCommandTest, ARunTheEngineerCancelledEndsWithoutAMessage) {
  W().ReportRun = [](DesignCase&, LastRun&, HangingBarResult&) {
    ReportRun::Failure cancelled{"第7章 吊り鉄筋の設計", "PRINT07.PDT", ""};
    cancelled.cancelled = true;
    return std::optional<ReportRun::Failure>(cancelled);
  };
  W().mnuCalRun->trigger();
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(W().report.IsWrittenFor(Bi()));
  EXPECT_EQ(Bi().寸法(寸法項目::全高さ), 5.0);
  EXPECT_EQ(platform->ui.busyDepth, 0);
}

// The window keeps the hanging bars of the last report run, which the text
// export of a save prints, and says an NG of theirs when the run ends: a
// report found current keeps them, a failed run designed none.
TEST_F(CalculateCommandTest, TheWindowKeepsTheHangingBarsOfTheLastRun) {
  const std::string endNg = "計算終了\n吊り鉄筋の判定はNGです（第7章 吊り鉄筋の設計）";
  struct Row {
    const char* what;
    bool run;        // the case changed: the report is written again
    bool fail;       // the run stops with a failure
    bool ng;         // the bars the run designs are judged NG
    double diameter; // of the counterfort side; 0 for none
    const char* said;
  };
  const Row rows[] = {
      {"an NG design", true, false, true, 36, "NG"},
      {"the report current", false, false, false, 36, "計算終了"},
      {"a design without NG", true, false, false, 22, "計算終了"},
      {"a failed run", true, true, false, 0, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    platform->ui.messages.clear();
    if (r.run) W().report.writtenRevision = 0;
    W().ReportRun = [this, &r](DesignCase& bi, LastRun&, HangingBarResult& bars) -> std::optional<ReportRun::Failure> {
      if (r.fail) return ReportRun::Failure{"第2章 前壁の設計", "PRINT02.PDT", "前壁 Ｍ が数でない"};
      bars.diameter = {28, r.diameter};
      bars.embedment = {50, 90};
      bars.ng = r.ng;
      W().report.WrittenFor(bi);
      return std::nullopt;
    };
    W().mnuCalRun->trigger();
    ASSERT_EQ(Messages().size(), 1u);
    if (r.said) { EXPECT_EQ(Messages()[0], std::string(r.said) == "NG" ? endNg : std::string(r.said)); }
    EXPECT_EQ(W().hangingBars.diameter[1], r.diameter);
    EXPECT_EQ(W().hangingBars.embedment[1], r.diameter == 0 ? 0 : 90);
  }
}

// A new case has had no run: the hanging bars the window kept of the case
// before it (which the next save's export would list) go with that case.
TEST_F(CalculateCommandTest, ANewCaseKeepsNoHangingBarsOfTheOneBefore) {
  W().ReportRun = [this](DesignCase& bi, LastRun&, HangingBarResult& bars) -> std::optional<ReportRun::Failure> {
    bars.diameter = {28, 36};
    bars.embedment = {50, 90};
    bars.ng = true;
    W().report.WrittenFor(bi);
    return std::nullopt;
  };
  W().report.writtenRevision = 0;
  W().mnuCalRun->trigger();
  ASSERT_EQ(W().hangingBars.diameter[1], 36);
  platform->ui.Answer(Platform::Answer::No);
  W().mnuNew->trigger();
  EXPECT_EQ(W().hangingBars.diameter[0], 0);
  EXPECT_EQ(W().hangingBars.diameter[1], 0);
  EXPECT_EQ(W().hangingBars.embedment[0], 0);
  EXPECT_EQ(W().hangingBars.embedment[1], 0);
  EXPECT_FALSE(W().hangingBars.ng);
}

// The command with the program's own report run: the report is written into
// the print folder, and a file that cannot be written is named with its
// chapter in one message, the report staying out of date.
class CalculateCommandReportTest : public MainWindowFixture {};

TEST_F(CalculateCommandReportTest, WritesTheReportOrNamesTheChapterAndFileThatFailed) {
  ValidCase(Session::CurrentCase());
  DataToForm(Pages());
  platform->ui.AnswerEveryHangingBar();  // the adopted diameters as proposed
  const std::filesystem::path blocker = Session::PrintFolder / "VT_108.PZK";
  std::filesystem::create_directories(blocker);
  W().mnuCalRun->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("第1章"), std::string::npos) << Messages()[0];
  EXPECT_NE(Messages()[0].find("VT_108.PZK"), std::string::npos) << Messages()[0];
  // The whole message as the engineer reads it: the cause in Japanese with
  // the whole path.
  EXPECT_EQ(Messages()[0], "計算・帳票作成を中断しました。\n\n第1章 設計条件\nファイル: VT_108.PZK\n原因: " +
                               blocker.string() + " と同じ名前のフォルダーがあるため、ファイルを書き込めません。");
  EXPECT_EQ(platform->ui.messages[0].title, Session::AppTitle);
  EXPECT_FALSE(W().report.IsWrittenFor(Session::CurrentCase()));
  EXPECT_EQ(platform->ui.busyDepth, 0);

  std::filesystem::remove(blocker);
  W().mnuCalRun->trigger();
  // The report is written (the case has no hanging bar: no chapter 7), and
  // its end said.
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], "計算終了");
  EXPECT_TRUE(W().report.IsWrittenFor(Session::CurrentCase()));
  EXPECT_TRUE(std::filesystem::exists(Session::PrintFolder / "PRINT01.PDT"));
  EXPECT_TRUE(std::filesystem::exists(Session::PrintFolder / "PRINT09.PDT"));
}

// A program that may not write beside itself writes its report into the
// user's print folder: the first report there says where it is, later ones
// say nothing more, also after the program is started again (the user's
// settings keep it), and the status bar says where the report goes from
// then on, also on a second machine sharing the home, which has a folder
// of its own; the print command shows the report of that folder.
TEST_F(CalculateCommandReportTest, AReportInTheUsersPrintFolderIsToldOnceAndViewedThere) {
  const ScopedEnv dataHome("XDG_DATA_HOME", (tempDir / "data").string());
  // "print" beside the program cannot become a folder.
  std::filesystem::remove_all(tempDir / "print");
  std::ofstream(tempDir / "print") << "x";
  Session::SetProgramFolder(tempDir);
  const std::filesystem::path users = tempDir / "data" / "Vantor2" / "print" / Platform::MachineName();
  ASSERT_EQ(Session::PrintFolder, users);

  ValidCase(Session::CurrentCase());
  DataToForm(Pages());
  platform->ui.AnswerEveryHangingBar();
  W().mnuCalRun->trigger();
  // The report's end is said first, then where it is.
  ASSERT_EQ(Messages(),
            (std::vector<std::string>{"計算終了", "プログラムのフォルダーに書き込めないため、帳票ファイルを次のフォルダーに作成しました。\n" +
                                                      users.string()}));
  EXPECT_EQ(platform->ui.messages[1].icon, Platform::Icon::Information);
  EXPECT_EQ(platform->ui.messages[1].title, Session::AppTitle);
  EXPECT_TRUE(std::filesystem::exists(users / "PRINT01.PDT"));
  EXPECT_TRUE(W().report.IsWrittenFor(Session::CurrentCase()));

  const std::string panel = "帳票ファイルの作成先: " + users.string();
  ASSERT_TRUE(W().printFolderNote);
  EXPECT_EQ(W().printFolderNote->text().toStdString(), panel);

  ChangeCase();
  W().mnuCalRun->trigger();
  EXPECT_EQ(Messages().size(), 3u);
  EXPECT_EQ(Messages().back(), "計算終了");
  EXPECT_TRUE(W().report.IsWrittenFor(Session::CurrentCase()));

  // Started again on a second machine that shares the home, and on this.
  const std::string machine = Platform::MachineName();
  for (const std::string& start : {std::string("machine-b"), machine}) {
    SCOPED_TRACE(start);
    const std::string before = std::exchange(platform->machine.name, start);
    Session::SetProgramFolder(tempDir);
    const std::filesystem::path folder = tempDir / "data" / "Vantor2" / "print" / start;
    ASSERT_EQ(Session::PrintFolder, folder);
    window.reset();
    StartWindow();
    EXPECT_FALSE(W().printFolderNote) << "said once a report went there";
    platform->ui.messages.clear();
    ValidCase(Session::CurrentCase());
    W().report.writtenRevision = 0;
    DataToForm(Pages());
    W().mnuCalRun->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
    ASSERT_TRUE(W().printFolderNote);
    EXPECT_EQ(W().printFolderNote->text().toStdString(), "帳票ファイルの作成先: " + folder.string());
    platform->machine.name = before;
  }
  Session::SetProgramFolder(tempDir);

  // The print command shows the report of that folder (a report of the
  // chapters' pages, not the contents sheet alone), and starts nothing.
  std::size_t shown = 0;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
    if (!preview || !preview->Finished()) return;
    poll.stop();
    shown = preview->Sheets().size();
    preview->reject();
  });
  poll.start();
  W().mnuPrint->trigger();
  EXPECT_GT(shown, 3u);
  EXPECT_EQ(shown, ReportLayout::LayOut(users, ReportPdf::TemplateFolder()).sheets.size());
  EXPECT_TRUE(platform->processes.started.empty());
}

// The user's print folder holds every input and result of her case under
// the case's name: the folders the program makes for it and the folder
// itself are hers alone (0700, one an earlier version made 0755 closed),
// and each report file takes no more rights than the case's file, never
// more than 0644, and the mask narrows them further. The colleague reads
// none of it.
TEST_F(CalculateCommandReportTest, AReportInTheUsersPrintFolderIsTheUsersAlone) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const ScopedEnv dataHome("XDG_DATA_HOME", (tempDir / "data").string());
  fs::remove_all(tempDir / "print");
  std::ofstream(tempDir / "print") << "x";
  const fs::path users = tempDir / "data" / "Vantor2" / "print" / Platform::MachineName();
  const struct {
    const char* what;
    mode_t caseRights, mask;
    bool earlier;  // the print folder made 0755 by an earlier version, with its report 0644
    mode_t report;
  } cases[] = {
      {"a protected case", 0600, 022, false, 0600},
      {"a case the group may read", 0640, 0, false, 0640},
      {"a case everyone may write, no mask", 0666, 0, true, 0644},
      {"a case everyone may read, mask 077", 0644, 077, true, 0600},
  };
  const mode_t outer = ::umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::umask(022);
    fs::remove_all(tempDir / "data");
    if (c.earlier) {
      fs::create_directories(users);
      for (const fs::path& f : {users.parent_path().parent_path(), users.parent_path(), users})
        fs::permissions(f, fs::perms(0755));
      std::ofstream(users / "PRINT01.PDT") << "an earlier report";
      fs::permissions(users / "PRINT01.PDT", fs::perms(0644));
    }
    Session::SetProgramFolder(tempDir);
    ASSERT_EQ(Session::PrintFolder, users);
    DesignCase protectedCase;
    ValidCase(protectedCase);
    std::string path = (tempDir / "秘密の護岸.VT2").string();
    ChangeTracking changes;
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), protectedCase, changes, path, TextExportValuesOf(protectedCase, TestLastRun().results.get(), TestHangingBars())));
    ASSERT_EQ(::chmod(path.c_str(), c.caseRights), 0);
    platform->ui.Answer(Platform::Answer::No);
    Choose(path);
    W().mnuOpen->trigger();
    ::umask(c.mask);
    platform->ui.messages.clear();
    platform->ui.AnswerEveryHangingBar();
    W().mnuCalRun->trigger();
    ::umask(022);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0], "計算終了");
    ASSERT_TRUE(W().report.IsWrittenFor(Session::CurrentCase()));
    EXPECT_EQ(fs::status(users).permissions(), fs::perms(0700));
    if (!c.earlier) {
      EXPECT_EQ(fs::status(users.parent_path()).permissions(), fs::perms(0700));
      EXPECT_EQ(fs::status(users.parent_path().parent_path()).permissions(), fs::perms(0700));
    }
    for (const char* name : {"PRINT01.PDT", "PRINT09.PDT"}) {
      EXPECT_EQ(fs::status(users / name).permissions(), fs::perms(c.report)) << name;
      EXPECT_FALSE(Colleague::CanRead(users / name)) << name;
    }
    fs::remove(path);
  }
  ::umask(outer);
  fs::remove(tempDir / "print");
  Session::SetProgramFolder(tempDir);
}

// Her limit-state case, kept to her (0600) or to a group (0640: one of
// hers the colleague is not in, or his), in her own installation with the
// print folder beside the program, a folder whose group (set-group-ID) is
// the colleague's. Entering 鉄筋設計 runs the force stage, which writes the
// counterfort trace FUHEKI_K.CSV before any calculation; the calculation
// then writes the report. Each file takes no more rights than her case
// (the mask 022 alone would give 0644) and its group, not the folder's:
// each file's group is the case's where it is his; and the print folder,
// which she had shared with his group (2755), is closed to everyone but
// her (0700) before the first file goes in, so that he reads none of them.
TEST_F(CalculateCommandReportTest, TheCounterfortTraceAndTheReportTakeTheRightsOfTheirCase) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const mode_t outer = ::umask(022);
  Session::SetProgramFolder(tempDir);
  const fs::path print = tempDir / "print";
  ASSERT_EQ(Session::PrintFolder, print);
  WholeCaseFooting::Set(1);
  const struct {
    mode_t rights;
    bool hisGroup;
  } cases[] = {{0600, false}, {0640, false}, {0640, true}};
  for (const auto& c : cases) {
    const mode_t rights = c.rights;
    SCOPED_TRACE(std::to_string(rights) + (c.hisGroup ? " his group" : " a group of hers"));
    fs::remove_all(print);
    Colleague::SharedFolder(print, 02755);
    std::string path = (tempDir / "秘密の限界状態.VT2").string();
    ChangeTracking changes;
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, path, TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars())));
    ASSERT_EQ(::chown(path.c_str(), ::geteuid(), c.hisGroup ? Colleague::kGroup : ::getegid()), 0);
    ASSERT_EQ(::chmod(path.c_str(), rights), 0);
    platform->ui.Answer(Platform::Answer::No);
    Choose(path);
    W().mnuOpen->trigger();
    ASSERT_EQ(Session::CurrentCase().設計手法(), 1);
    platform->ui.messages.clear();
    Pages().tlbItem->Button(6)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Messages().empty());
    const fs::path trace = print / "FUHEKI_K.CSV";
    ASSERT_TRUE(fs::exists(trace)) << "the force stage writes the trace";
    EXPECT_EQ(fs::status(trace).permissions(), fs::perms(rights));
    EXPECT_EQ(fs::status(print).permissions(), fs::perms(0700));
    EXPECT_FALSE(Colleague::CanRead(trace));
    platform->ui.AnswerEveryHangingBar();
    W().mnuCalRun->trigger();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0], "計算終了");
    ASSERT_TRUE(fs::exists(print / "PRINT01.PDT"));
    int files = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(print)) {
      if (!e.is_regular_file()) continue;
      // The record of the run is no report file: the user's alone.
      if (e.path().filename() == RunRecord::kName) {
        EXPECT_EQ(e.status().permissions(), fs::perms(0600)) << e.path();
        continue;
      }
      ++files;
      EXPECT_EQ(e.status().permissions(), fs::perms(rights)) << e.path();
    }
    EXPECT_GT(files, 2) << "the trace, the print descriptions and the chapters";
    for (const fs::path& f : {trace, print / "PRINT01.PDT"}) {
      EXPECT_FALSE(Colleague::CanRead(f)) << f;
      struct stat st {};
      ASSERT_EQ(::stat(f.c_str(), &st), 0);
      if (c.hisGroup) { EXPECT_EQ(st.st_gid, Colleague::kGroup) << f; }
    }
    platform->ui.messages.clear();
    fs::remove(path);
    fs::remove(fs::path(path).replace_extension(".LDW"));
  }
  ::umask(outer);
  fs::remove_all(print);
}

// The text export of a limit-state case with one counterfort lists the
// slab's upper bars of each check position under 底版上側法平 or, where the
// last run's moment there is above 0, under 底版下側法平. A case opened after
// another one was calculated has had no run of its own: its export is the
// one a freshly started program writes for it (every moment 0, every row
// under 底版上側法平), whatever the moments of the case before it were.
TEST_F(CalculateCommandReportTest, TheExportOfACaseOpenedAfterAnotherWasCalculatedHoldsNoneOfItsMoments) {
  namespace fs = std::filesystem;
  Session::SetProgramFolder(tempDir);
  const fs::path print = tempDir / "print";
  WholeCaseFooting::Set(1);
  DesignCase& b = Session::CurrentCase();
  b.SetNCounterfort(0);  // one counterfort: the export places the slab bars by the moments
  for (int i = 0; i <= 2; ++i) {
    b.BaseSlabBarKind1[i][0] = static_cast<std::int16_t>(4 + i);  // D16, D19, D22
    b.BaseSlabBarKind2[i][0] = 2;                                 // D10
    b.BaseSlabBarPitch[i][0] = 200;
  }
  ChangeTracking changes;
  b.Set業務名称("先の壁");
  std::string first = (tempDir / "先の壁.VT2").string();
  ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), b, changes, first, {{0, 0, 0}, {}}));
  b.Set業務名称("後の壁");
  std::string second = (tempDir / "後の壁.VT2").string();
  ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), b, changes, second, {{0, 0, 0}, {}}));

  platform->ui.Answer(Platform::Answer::No);
  Choose(first);
  W().mnuOpen->trigger();
  ASSERT_EQ(Session::CurrentCase().業務名称(), "先の壁");
  Pages().tlbItem->Button(6)->trigger();  // 鉄筋設計: the force stage runs
  QApplication::processEvents();
  ASSERT_NE(W().lastRun.Of(Session::CurrentCase()), nullptr);
  bool upward = false;  // a moment that, left over, would move a row down
  for (int i = 0; i <= 2; ++i) upward = upward || W().lastRun.results->baseSlab.forces[i].ultimate[0][0].Md > 0;
  ASSERT_TRUE(upward) << "the first case must give the export something to take over";

  platform->ui.Answer(Platform::Answer::No);
  Choose(second);
  W().mnuOpen->trigger();
  ASSERT_EQ(Session::CurrentCase().業務名称(), "後の壁");
  W().mnuUpdate->trigger();
  const auto l = TextFile::ReadLines(fs::path(second).replace_extension(".LDW")).value_or(std::vector<std::string>{});
  ASSERT_GE(l.size(), 62u);
  ASSERT_EQ(l[55 - 1], "\"底版上側法平\"");
  EXPECT_EQ(l[56 - 1], "16,10,200");
  EXPECT_EQ(l[57 - 1], "19,10,200");
  EXPECT_EQ(l[58 - 1], "22,10,200");
  ASSERT_EQ(l[59 - 1], "\"底版下側法平\"");
  EXPECT_EQ(l[60 - 1], "0,0,0");
  EXPECT_EQ(l[61 - 1], "0,0,0");
  EXPECT_EQ(l[62 - 1], "0,0,0");
  for (const std::string& p : {first, second}) {
    fs::remove(p);
    fs::remove(fs::path(p).replace_extension(".LDW"));
  }
  fs::remove_all(print);
}

// A home the group may write, with the colleague's link in place of her
// ~/.local: her print folder cannot be had. Entering 鉄筋設計 on her
// limit-state case runs the force stage, whose counterfort trace cannot be
// written: the message says why, naming his link. The calculation then
// stops at the print folder's step, naming his link; nothing reaches the
// folder his link leads to.
TEST_F(CalculateCommandReportTest, HisLinkInPlaceOfHerDataFolderIsNamedWhereTheFilesStop) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path home = tempDir / "home", theirs = tempDir / "theirs", link = home / ".local";
  fs::create_directories(home);
  fs::create_directories(theirs);
  ASSERT_EQ(::chmod(theirs.c_str(), 0777), 0);
  Colleague::Give(theirs);
  Colleague::Link(theirs, link);
  const ScopedEnv dataHome("XDG_DATA_HOME", (link / "share").string());
  fs::remove_all(tempDir / "print");
  std::ofstream(tempDir / "print") << "a file in the print folder's place";
  Session::SetProgramFolder(tempDir);
  ASSERT_EQ(Session::PrintFolder, link / "share" / "Vantor2" / "print" / Platform::MachineName());
  const std::string cause = link.string() + " は他のユーザーのシンボリックリンクのため、書き込めません。";
  WholeCaseFooting::Set(1);
  DataToForm(Pages());
  platform->ui.messages.clear();
  Pages().tlbItem->Button(6)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{(Session::PrintFolder / "FUHEKI_K.CSV").string() +
                                                 " ﾌｧｲﾙに書き込めません。\n原因: " + cause});
  platform->ui.messages.clear();
  platform->ui.AnswerEveryHangingBar();
  W().mnuCalRun->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算・帳票作成を中断しました。\n\n印刷フォルダーの確認\n原因: " + cause});
  EXPECT_FALSE(W().report.IsWrittenFor(Session::CurrentCase()));
  EXPECT_TRUE(fs::is_empty(theirs));
  fs::remove(tempDir / "print");
  Session::SetProgramFolder(tempDir);
  fs::remove_all(home);
  fs::remove_all(theirs);
}

// The message of the first report in the user's print folder says why it
// is not beside the program: a program folder of another user's (only the
// superuser can give one away), "print" there a link, or a program folder
// where "print" cannot be a folder of the user's.
TEST_F(CalculateCommandReportTest, TheMessageOfTheUsersPrintFolderNamesWhyTheReportIsNotBesideTheProgram) {
  namespace fs = std::filesystem;
  const fs::path program = tempDir / "program";
  const ScopedEnv dataHome("XDG_DATA_HOME", (tempDir / "data").string());
  const fs::path users = tempDir / "data" / "Vantor2" / "print" / Platform::MachineName();
  const struct {
    const char* what;
    void (*plant)(const fs::path& program);
    std::string first;
  } cases[] = {
      {"a program folder of another user's",
       [](const fs::path& p) { ASSERT_EQ(::lchown(p.c_str(), 65534, 65534), 0); },
       "プログラムのフォルダーが他のユーザーのものであるため、帳票ファイルを次のフォルダーに作成しました。"},
      {"print a link",
       [](const fs::path& p) { fs::create_directory_symlink(p.parent_path() / "elsewhere", p / "print"); },
       "プログラムのフォルダーの print がリンクまたは他のユーザーのフォルダーであるため、"
       "帳票ファイルを次のフォルダーに作成しました。"},
      {"print a file", [](const fs::path& p) { std::ofstream(p / "print") << "x"; },
       "プログラムのフォルダーに書き込めないため、帳票ファイルを次のフォルダーに作成しました。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string_view(c.what) == "a program folder of another user's" && ::geteuid() != 0) continue;
    fs::remove_all(program);
    fs::create_directories(program);
    fs::create_directories(tempDir / "elsewhere");
    c.plant(program);
    Session::SetProgramFolder(program);
    ASSERT_EQ(Session::PrintFolder, users);
    window.reset();
    // A user never told of the folder.
    platform->settings.values.erase("Vantor2/Settings/PrintFolderTold");
    StartWindow();
    platform->ui.messages.clear();
    ValidCase(Session::CurrentCase());
    // The report of the case before is not this start's: one to write.
    W().report.writtenRevision = 0;
    DataToForm(Pages());
    platform->ui.AnswerEveryHangingBar();
    W().mnuCalRun->trigger();
    ASSERT_EQ(Messages(), (std::vector<std::string>{"計算終了", c.first + "\n" + users.string()}));
    EXPECT_TRUE(fs::is_empty(tempDir / "elsewhere"));
    fs::remove_all(program);
  }
  Session::SetProgramFolder(tempDir);
}

// A report held as current is written again when its files are no longer
// the ones its run wrote (another program of the user's wrote its report
// into the same folder); while they are, the command writes nothing.
TEST_F(CalculateCommandReportTest, AReportWhoseFilesWereReplacedIsWrittenAgain) {
  ValidCase(Session::CurrentCase());
  DataToForm(Pages());
  platform->ui.AnswerEveryHangingBar();
  W().mnuCalRun->trigger();
  ASSERT_EQ(Messages(), std::vector<std::string>{"計算終了"});
  const std::filesystem::path first = Session::PrintFolder / "PRINT01.PDT";
  const auto report = TextFile::ReadLines(first);
  ASSERT_TRUE(report);
  const auto written = std::filesystem::last_write_time(first);
  W().mnuCalRun->trigger();
  EXPECT_EQ(std::filesystem::last_write_time(first), written) << "the report is current";

  std::filesystem::remove(first);
  std::ofstream(first) << "another report\r\n";
  W().mnuCalRun->trigger();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"計算終了", "計算終了", "計算終了"}));
  EXPECT_EQ(TextFile::ReadLines(first), report);
  EXPECT_TRUE(W().report.IsWrittenFor(Session::CurrentCase()));
}

// A base slab 25 cm thick under covers of 23 cm on both faces leaves no
// effective depth to the bar centres. The input check refuses it before
// the engine would stop on it, naming the cover and the room the bars
// need; the case stays as entered. (The engine's own stop, for a case
// changed after the check, is shown by the report run's tests.)
TEST_F(CalculateCommandReportTest, CoversWithoutRoomForTheBarsAreRefusedBeforeTheEngine) {
  DesignCase& b = Session::CurrentCase();
  ValidCase(b);
  b.Set設計手法(1);
  b.Set寸法(寸法項目::底版厚, 0.25);
  b.Setかぶり(かぶり項目::底版上, 23);
  b.Setかぶり(かぶり項目::底版下, 23);
  for (auto& position : Session::CurrentCase().BaseSlabBarKind1)
    for (std::int16_t& kind : position) kind = 12;
  for (auto& position : Session::CurrentCase().BaseSlabBarPitch)
    for (auto& pitch : position) pitch = 250;
  DataToForm(Pages());
  W().mnuCalRun->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "底版上かぶりが底版厚に対して大きすぎます！（底版上かぶり 23.0 cm＋底版下かぶり 23.0 cm＋2cm ≦ 底版厚Tt = 25.0 cm）");
  EXPECT_EQ(platform->ui.messages[0].title, Session::AppTitle);
  EXPECT_FALSE(W().report.IsWrittenFor(b));
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::底版厚), 0.25);
  EXPECT_DOUBLE_EQ(b.かぶり(かぶり項目::底版下), 23);
  EXPECT_EQ(platform->ui.busyDepth, 0);
}

// A data file with a value the pages cannot produce opens, every page
// shows it, and the program goes on. An option group or bar box then shows
// no choice and the value stays for the input check to refuse, until the
// engineer chooses; a check box stores what it shows.
TEST_F(CalculateCommandReportTest, AFileValueOutsideTheTablesEndsNothing) {
  struct Row {
    int line;
    std::size_t item;
    const char* value;
    std::vector<std::string> messages;  // of the calculate command
    int method = -1;                     // the only method of the row; -1 both
  };
  // A refused point count shows the load page with its count field, which
  // says again what it takes.
  // It names its profile and the change points it shows, (points - 2) / 2
  // + 2 rounded half to even: 9 points 6, 10 points 6, 32767 points 16384,
  // -1 point 0, no point 1.
  const auto count = [](const char* profile, const char* shown) {
    return std::string("「土 圧 ") + profile + " 荷重数(2～5)」の入力「" + shown + "」は範囲外です。\n荷重数は、２～５箇所です";
  };
  const Row rows[] = {
      // The count field refuses 6 change points and keeps the stored nine.
      {21, 0, "9", {"土圧荷重（常時）の点数 9 が異常です。", count("常 時", "6")}},
      // The option group shows no choice for 9, and the 9 stays.
      {41, 0, "9", {"底版検討位置の箇所数の指定 9 が異常です。"}},
      {21, 1, "9", {"土圧荷重（地震時）の点数 9 が異常です。", count("地震時", "6")}},
      // Counts no grid can show: the grid shows the table's points only.
      {21, 0, "10", {"土圧荷重（常時）の点数 10 が異常です。", count("常 時", "6")}},
      {21, 1, "32767", {"土圧荷重（地震時）の点数 32767 が異常です。", count("地震時", "16384")}},
      {21, 0, "-1", {"土圧荷重（常時）の点数 -1 が異常です。", count("常 時", "0")}},
      {15, 0, "9", {"形状の種類の指定 9 が異常です。"}},
      {64, 0, "2", {"設計法の指定 2 が異常です。"}},
      {2, 1, "3", {"検討パターンの指定 3 が異常です。"}},
      {43, 0, "3", {"吊鉄筋数の指定 3 が異常です。"}},
      // γc of fbod is a code of the limit-state method only.
      {147, 0, "3", {"埋込長計算のfbodのγcの指定 3 が異常です。"}, 1},
      {147, 0, "3", {"計算終了"}, 0},
      // A check box shows 2 checked and stores the 1 it shows.
      {162, 0, "2", {"計算終了"}},
      {156, 0, "2", {"計算終了"}},
      // A bar box shows no bar for kind 13 and keeps it, also where it is
      // hidden (the sea side with one counterfort): the method whose bar it
      // is refuses it by its place, the other does not read it.
      {45, 0, "13", {"前壁の設計 断面①の鉄筋種別 13 が異常です。"}, 0},
      {45, 0, "13", {"計算終了"}, 1},
      {108, 0, "13", {"前壁の設計 海側 断面①の鉄筋種別 13 が異常です。"}, 0},
      {108, 0, "13", {"計算終了"}, 1},
      // A limit-state bar choice counts under that method only.
      {94, 0, "13", {"前壁 断面①の鉄筋種別 13 が異常です。"}, 1},
      {94, 0, "13", {"計算終了"}, 0},
      // Eight points are the most the grids hold: five change points. The
      // rows the case never filled lie at the base (0.0) with 0, and the
      // profile goes on there with no pressure under 5 m of fill: the
      // vertical stress 10 + 18 x 5 = 100 kN/m2 (95 under the seismic 5)
      // asks for 0.08 of it at least, at the first of them, ③'.
      {21, 0, "8",
       {"土圧荷重（常時）の強度（③’） 0.000 kN/m2 が小さすぎます！（鉛直応力σv 100.00 kN/m2×0.08 = 8.00 kN/m2 以上）\n"
        "「土 圧 常 時 強度(kN/m2) ③’」"}},
      {21, 1, "8",
       {"土圧荷重（地震時）の強度（③’） 0.000 kN/m2 が小さすぎます！（鉛直応力σv 95.00 kN/m2×0.08 = 7.60 kN/m2 以上）\n"
        "「土 圧 地震時 強度(kN/m2) ③’」"}},
      // No point: the count field refuses the one change point it shows,
      // and the check the profile the case reads without a point in it.
      {21, 0, "0", {"土圧荷重（常時）の点数 0 が異常です。", count("常 時", "1")}},
      {21, 1, "0", {"土圧荷重（地震時）の点数 0 が異常です。", count("地震時", "1")}},
  };
  for (const Row& r : rows)
    for (std::int16_t method : {0, 1}) {
      if (r.method >= 0 && r.method != method) continue;
      SCOPED_TRACE(testing::Message() << "line " << r.line << " item " << r.item << " = " << r.value << ", method "
                                      << method);
      DesignCase& b = Session::CurrentCase();
      b.FileNew();
      // Switches a new case keeps: the value of the row before goes.
      b.SetK2007Sw(0);
      b.Set扶壁二枚単純ばりSw(0);
      ValidCase(b);
      b.Set設計手法(method);
      platform->ui.AnswerEveryHangingBar();  // the adopted diameters as proposed
      DataToForm(Pages());
      std::string path = (tempDir / "outside.VT2").string();
      ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), b, W().caseChanges, path, TextExportValuesOf(b, W().lastRun.results.get(), W().hangingBars)));
      auto lines = TextFile::ReadLines(path).value();
      std::vector<std::string> items;
      std::stringstream s(lines[r.line - 1]);
      for (std::string i; std::getline(s, i, ',');) items.push_back(i);
      items[r.item] = r.value;
      std::string edited;
      for (std::size_t i = 0; i < items.size(); ++i) edited += (i ? "," : "") + items[i];
      lines[r.line - 1] = edited;
      {
        TextFile::Writer out(path, TextFile::WriteMode::Plain);
        for (const auto& l : lines) out.Line(l);
        out.Close();
      }
      // What the pages hold is the case as it stands: no question to save it.
      FormToData(Pages());
      W().caseChanges.TakeReference(b);
      Choose(path);
      W().mnuOpen->trigger();
      ASSERT_EQ(b.PathName(), path);
      platform->ui.messages.clear();
      W().mnuCalRun->trigger();
      EXPECT_EQ(Messages(), r.messages);
      EXPECT_EQ(platform->ui.busyDepth, 0);
      // Every page shows the case.
      for (QAction* page : Pages().mnuInput) page->trigger();
      EXPECT_EQ(Guard::Caught(), 0) << Guard::LastError();
    }
}
