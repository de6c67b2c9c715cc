// The print command as the engineer uses it: the preview of the whole
// report after a calculation, read page by page with the keyboard, printed
// through the print dialog and saved as a PDF; a report that is not the
// case's is said to be so, and faults of the layout are said.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/MainWindowFixture.h"
#include "app/PdfReading.h"
#include "app/PrintCommand.h"
#include "app/ReportPainter.h"
#include "app/ReportPdf.h"
#include "app/ReportPreview.h"
#include "design/Session.h"
#include "printfile/ReportLayout.h"
#include "support/ValidCase.h"
#include "ui/GuiSupport.h"
#include "ui/pages/PageTransfer.h"

namespace {

namespace fs = std::filesystem;

class ReportPreviewTest : public MainWindowFixture {
 protected:
  // A case that passes the checks, calculated: its report in the print
  // folder.
  void Calculate() {
    ValidCase(Session::CurrentCase());
    DataToForm(Pages());
    platform->ui.AnswerEveryHangingBar();
    W().mnuCalRun->trigger();
    ASSERT_EQ(Messages(), std::vector<std::string>{"計算終了"});
    platform->ui.messages.clear();
  }

  // Gives the print command; act runs on the preview once its layout is
  // done (then the preview is closed, unless act did). Whether a sheet
  // was shown while later ones were still being laid out is kept. shown:
  // whether the preview is to come to its end (a refused report never
  // does).
  void Print(const std::function<void(ReportPreview&)>& act, bool shown = true) {
    acted = false;
    shownWhileLayingOut = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
      if (!preview) return;
      if (!preview->Finished()) {
        if (preview->isVisible())
          shownWhileLayingOut = std::max(shownWhileLayingOut, static_cast<int>(preview->Sheets().size()));
        return;
      }
      poll.stop();
      acted = true;
      act(*preview);
      if (preview->isVisible()) preview->reject();
    });
    poll.start();
    W().mnuPrint->trigger();
    poll.stop();
    EXPECT_EQ(acted, shown) << "the preview was shown";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }

  ReportLayout::Report Expected() { return ReportLayout::LayOut(Session::PrintFolder, ReportPdf::TemplateFolder()); }

  bool acted = false;
  int shownWhileLayingOut = 0;
};

TEST_F(ReportPreviewTest, TheWholeReportIsShownAndReadWithTheKeyboard) {
  Calculate();
  const ReportLayout::Report expected = Expected();
  ASSERT_GT(expected.sheets.size(), 3u);
  const int last = static_cast<int>(expected.sheets.size()) - 1;
  std::vector<int> visited;
  bool closedByEsc = false;
  Print([&](ReportPreview& p) {
    ASSERT_EQ(p.Sheets().size(), expected.sheets.size());
    for (std::size_t i = 0; i < expected.sheets.size(); ++i) EXPECT_EQ(p.Sheets()[i].number, expected.sheets[i].number);
    EXPECT_EQ(p.Sheets()[0].number, 0) << "the contents first";
    EXPECT_TRUE(p.cmdPrint->isEnabled());
    EXPECT_TRUE(p.cmdPdf->isEnabled());
    const auto key = [&](Qt::Key k) {
      QTest::keyClick(p.scroll, k);
      visited.push_back(p.CurrentSheet());
    };
    visited.push_back(p.CurrentSheet());
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageUp);
    key(Qt::Key_End);
    key(Qt::Key_PageDown);
    key(Qt::Key_Home);
    key(Qt::Key_PageUp);
    // The preview opens with the sheets to read, and the keys serve also
    // where a button has the focus.
    EXPECT_TRUE(p.scroll->hasFocus() || QApplication::focusWidget() == nullptr);
    QTest::keyClick(p.cmdPdf, Qt::Key_PageDown);
    visited.push_back(p.CurrentSheet());
    QTest::keyClick(p.scroll, Qt::Key_Escape);
    closedByEsc = !p.isVisible();
  });
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 1, last, last, 0, 0, 1}));
  EXPECT_TRUE(closedByEsc);
  EXPECT_GE(shownWhileLayingOut, 1) << "a sheet was shown while later ones were laid out";
  // A current report with every template: nothing to say.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(expected.faults.empty());
}

TEST_F(ReportPreviewTest, AReportThatIsNotTheCasesIsSaidToBeSoAndShown) {
  Calculate();
  ChangeCase();
  std::size_t shown = 0;
  Print([&](ReportPreview& p) { shown = p.Sheets().size(); });
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages()[0], PrintCommand::kNotCurrent);
  EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::Information);
  EXPECT_EQ(shown, Expected().sheets.size());
}

// A figure file gone since the calculation: the report is not laid out,
// and the command's one message names the file.
TEST_F(ReportPreviewTest, AReportWithAFileGoneSinceTheCalculationIsRefusedNamingIt) {
  Calculate();
  fs::remove(Session::PrintFolder / "VT_108.PZK");
  bool shown = false;
  Print([&](ReportPreview&) { shown = true; }, false);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "帳票を印刷できません。\nVT_108.PZK は計算で作成した後で削除されています。\n"
            "計算/帳票作成を実行してから印刷してください。");
  EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::Exclamation);
  EXPECT_FALSE(shown);
}

TEST_F(ReportPreviewTest, FaultMessageListsTwentyAndCountsTheRest) {
  std::vector<std::string> faults;
  for (int i = 1; i <= 23; ++i) faults.push_back("問題" + std::to_string(i));
  const std::string text = PrintCommand::FaultMessage(faults);
  EXPECT_NE(text.find("\n問題20\nほか 3 件"), std::string::npos) << text;
  EXPECT_EQ(text.find("問題21"), std::string::npos);
  EXPECT_EQ(PrintCommand::FaultMessage({"a", "b"}), "帳票に次の問題があります（該当する箇所に印字しています）。\na\nb");
}

// PDF保存: the save dialog starts in the case's folder with the case's
// name; the PDF holds every sheet; an existing file is replaced only when
// the engineer says so.
TEST_F(ReportPreviewTest, ThePdfIsSavedWhereTheEngineerChoosesAsACaseIs) {
  const fs::path cases = tempDir / "cases";
  fs::create_directory(cases);
  Calculate();
  W().Case().SetPathName((cases / "岸壁A.VT2").string());
  const fs::path pdf = cases / "岸壁A.pdf";
  std::size_t sheets = 0;
  Print([&](ReportPreview& p) {
    sheets = p.Sheets().size();
    Choose((cases / "岸壁A").string());  // the extension is added
    p.cmdPdf->click();
    ASSERT_EQ(platform->ui.fileDialogs.size(), 1u);
    const Platform::FileDialogRequest& r = platform->ui.fileDialogs[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.initialFolder, cases.string() + "/");
    EXPECT_EQ(r.fileName, "岸壁A.pdf");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(platform->ui.busyDepth, 0);

    // Again: the name is taken. No asks again; a cancel then keeps the
    // file.
    const auto before = fs::last_write_time(pdf);
    Choose(pdf.string());
    platform->ui.Answer(Platform::Answer::No);
    CancelDialog();
    p.cmdPdf->click();
    EXPECT_EQ(platform->ui.fileDialogs.size(), 3u);
    EXPECT_EQ(Messages().back(), "既存の [岸壁A.pdf] に上書きしますか？");
    EXPECT_EQ(fs::last_write_time(pdf), before);
    // Yes replaces it.
    std::ofstream(pdf) << "old";
    Choose(pdf.string());
    platform->ui.Answer(Platform::Answer::Yes);
    p.cmdPdf->click();
  });
  const PdfReading::Info info = PdfReading::ReadInfo(pdf);
  EXPECT_EQ(info.pages, static_cast<int>(sheets));
  EXPECT_EQ(info.pageSizes, std::vector<std::string>(sheets, "595 x 842"));
}

TEST_F(ReportPreviewTest, APdfThatCannotBeSavedIsNamedWithTheCause) {
  Calculate();
  const fs::path pdf = tempDir / "missing" / "r.pdf";
  Print([&](ReportPreview& p) {
    Choose(pdf.string());
    p.cmdPdf->click();
  });
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back().rfind(pdf.string() + " ﾌｧｲﾙに保存できません。\n原因: ", 0), 0u) << Messages().back();
  EXPECT_FALSE(fs::exists(pdf.parent_path()));
}

// 印刷: Qt's print dialog; what is printed is painted as the preview and
// the PDF are (here onto the dialog's printer writing a PDF file).
TEST_F(ReportPreviewTest, PrintingGoesThroughThePrintDialogAndTheSamePainter) {
  Calculate();
  const fs::path printed = tempDir / "printed.pdf";
  std::size_t sheets = 0;
  bool dialogShown = false;
  Print([&](ReportPreview& p) {
    sheets = p.Sheets().size();
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      dialogShown = true;
      dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog->printer()->setOutputFileName(QString::fromStdString(printed.string()));
      dialog->done(QDialog::Accepted);
    });
    p.cmdPrint->click();
  });
  EXPECT_TRUE(dialogShown);
  const PdfReading::Info info = PdfReading::ReadInfo(printed);
  EXPECT_EQ(info.pages, static_cast<int>(sheets));
  EXPECT_EQ(info.pageSizes, std::vector<std::string>(sheets, "595 x 842"));
  // The same text as the PDF of the same sheets.
  const auto pages = PdfReading::PageTexts(printed, true);
  ASSERT_FALSE(pages.empty());
  EXPECT_NE(pages.back().find(ReportPainter::PageNumberText(static_cast<int>(sheets) - 1)), std::string::npos)
      << pages.back();
}

}  // namespace
