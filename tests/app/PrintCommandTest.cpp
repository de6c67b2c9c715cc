// The print command against a colleague, and the currency of a report
// across a save and a reopening: the report laid out is exactly the one
// the last calculation wrote, any other file in its print folder is
// refused by name and owner; the PDF takes the rights of its case whatever
// file it replaces; a case reopened from the file its report was written
// for finds that report current.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/MainWindowFixture.h"
#include "app/PrintCommand.h"
#include "app/ReportPreview.h"
#include "base/TextFile.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "design/Session.h"
#include "program/ProgramState.h"
#include "reports/RunRecord.h"
#include "program/TextExportInputs.h"
#include "support/Colleague.h"
#include "support/TestLastRun.h"
#include "support/ValidCase.h"
#include "limitstate/WholeCaseFooting.h"
#include "ui/pages/PageTransfer.h"

namespace print_command_test {

namespace fs = std::filesystem;

class PrintCommandTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    ::umask(outerMask);
    MainWindowFixture::TearDown();
  }
  // The open case calculated: its report in the print folder.
  void Calculate() {
    platform->ui.AnswerEveryHangingBar();
    W().mnuCalRun->trigger();
    ASSERT_EQ(Messages(), std::vector<std::string>{"計算終了"});
    platform->ui.messages.clear();
  }
  // A whole limit-state case saved as path with Save As, given rights,
  // and opened as the engineer opens it.
  void SaveAndOpen(const fs::path& path, mode_t rights = 0644) {
    WholeCaseFooting::Set(1);
    DataToForm(Pages());
    Choose(path.string());
    W().mnuCreateNewFile->trigger();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(::chmod(path.c_str(), rights), 0);
    Open(path);
  }
  void Open(const fs::path& path) {
    // The case in the window, changed, is not saved.
    if (W().caseChanges.Modified(Session::CurrentCase())) platform->ui.Answer(Platform::Answer::No);
    Choose(path.string());
    W().mnuOpen->trigger();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(Session::CurrentCase().PathName(), path.string());
  }
  // Gives the print command; act runs on the preview once its layout is
  // done, and the preview is closed. Whether it was shown.
  bool Print(const std::function<void(ReportPreview&)>& act = {}) {
    bool shown = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
      if (!preview || !preview->Finished()) return;
      poll.stop();
      shown = true;
      if (act) act(*preview);
      preview->reject();
    });
    poll.start();
    W().mnuPrint->trigger();
    poll.stop();
    return shown;
  }

  const mode_t outerMask = ::umask(022);
};

// What a colleague could do in a print folder the group may write, done to
// the report of a calculation: the folder beside the program is closed to
// her before the report is written, and whatever file is added, replaced
// or written again in it since (by anyone) makes the print command refuse
// the report, naming each file and whose it is; the preview is not shown.
TEST_F(PrintCommandTest, AReportWhoseFilesAreNotTheCalculationsIsRefusedNamingEachFileAndItsOwner) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path print = Session::PrintFolder;
  ASSERT_EQ(print, tempDir / "print");
  // Her chapter: her heading and her value.
  const auto hers = [](const fs::path& path) {
    std::ofstream(path, std::ios::binary) << TextFile::ToCp932("第2章 前壁の設計\r\n  26  05  13  09  07  05        岸壁A\r\n$M0 彼女の章\r\n");
    Colleague::Give(path);
  };
  const std::string refused = "帳票を印刷できません。\n";
  const std::string again = "\n計算/帳票作成を実行してから印刷してください。";
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string message;  // empty: none, the preview shown
  };
  const Case cases[] = {
      {"nothing", [] {}, ""},
      {"her limit-state chapter 2 beside the allowable-stress report", [&] { hers(print / "PRINT02G.PDT"); },
       refused + "PRINT02G.PDT は計算で作成したファイルではありません（nobody のファイルです）。" + again},
      {"her chapter 2 under another letter case", [&] { hers(print / "pRINT02.PDT"); },
       refused + "pRINT02.PDT は計算で作成したファイルではありません（nobody のファイルです）。" + again},
      {"chapter 3 replaced by hers",
       [&] {
         hers(print / "hers");
         fs::rename(print / "hers", print / "PRINT03.PDT");
       },
       refused + "PRINT03.PDT は計算で作成した後で、別のファイルに置き換えられています（nobody のファイルです）。" + again},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(print);
    // An earlier version left the folder open to the group (2775).
    Colleague::SharedFolder(print, 02775);
    ValidCase(Session::CurrentCase());
    DataToForm(Pages());
    W().report.writtenRevision = 0;
    Calculate();
    ASSERT_TRUE(fs::exists(print / "PRINT02.PDT")) << "an allowable-stress report";
    EXPECT_EQ(fs::status(print).permissions(), fs::perms(0700));
    EXPECT_NE(Colleague::Run({"touch", (print / "PRINT02G.PDT").string()}), 0) << "she adds a file";
    EXPECT_FALSE(fs::exists(print / "PRINT02G.PDT"));
    c.change();
    const bool shown = Print();
    EXPECT_EQ(shown, c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(Messages().empty()) << Messages().front();
    } else {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0], c.message);
      EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::Exclamation);
    }
    platform->ui.messages.clear();
  }
}

// Her empty 0666 file where PDF保存 saves the PDF of his case kept at 0600
// (or 0640 to his own group), in a folder the group shares: the question
// says the file is hers; the PDF that replaces it is his, with no more
// rights than his case, so that she can neither read nor rewrite it.
TEST_F(PrintCommandTest, ThePdfTakesTheRightsOfItsCaseWhateverFileItReplaces) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared";
  Colleague::SharedFolder(shared, 02770);
  for (const mode_t rights : {mode_t{0600}, mode_t{0640}}) {
    SCOPED_TRACE(std::to_string(rights));
    fs::remove(tempDir / "p5.VT2");
    SaveAndOpen(tempDir / "p5.VT2", rights);
    Calculate();
    const fs::path pdf = shared / "p5.pdf";
    fs::remove(pdf);
    std::ofstream(pdf) << "";
    ASSERT_EQ(::chmod(pdf.c_str(), 0666), 0);
    Colleague::Give(pdf);
    const bool shown = Print([&](ReportPreview& p) {
      Choose(pdf.string());
      platform->ui.Answer(Platform::Answer::Yes);
      p.cmdPdf->click();
    });
    EXPECT_TRUE(shown);
    ASSERT_FALSE(MessagesBesideTheGroupFolderWarning().empty());
    EXPECT_EQ(MessagesBesideTheGroupFolderWarning().back(), "既存の [p5.pdf] に上書きしますか？\nこのファイルは nobody のものです（このユーザーのものではありません）。");
    struct stat st {};
    ASSERT_EQ(::stat(pdf.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, rights);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_gid, ::getegid()) << "the case's group, not the folder's";
    EXPECT_GT(st.st_size, 0);
    EXPECT_FALSE(Colleague::CanRead(pdf));
    EXPECT_NE(Colleague::Run({"dd", "if=/dev/null", "of=" + pdf.string(), "conv=notrunc", "status=none"}), 0);
    platform->ui.messages.clear();
  }
}

// A case the engineer protects (chmod 600) while it is open, after its
// calculation: its PDF is saved with no more rights than the case's file
// has now.
TEST_F(PrintCommandTest, ThePdfTakesNoMoreThanTheRightsTheCaseHasWhenItIsSaved) {
  const fs::path file = tempDir / "p6.VT2";
  SaveAndOpen(file, 0644);
  Calculate();
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  const fs::path pdf = tempDir / "p6.pdf";
  const bool shown = Print([&](ReportPreview& p) {
    Choose(pdf.string());
    p.cmdPdf->click();
  });
  EXPECT_TRUE(shown);
  struct stat st {};
  ASSERT_EQ(::stat(pdf.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  fs::remove(pdf);
  fs::remove(file);
}

// The report in the print folder is that of a protected case (0600), and
// another case, open to the group (0644), is open when it is printed (the
// report "not current"): the PDF, which holds the protected case's
// results, takes no more rights than the report's files, whatever the
// open case's.
TEST_F(PrintCommandTest, ThePdfOfAnotherCasesReportTakesNoMoreThanThatReportsFiles) {
  const fs::path protectedCase = tempDir / "p7.VT2", open = tempDir / "p8.VT2";
  SaveAndOpen(protectedCase, 0600);
  Calculate();
  SaveAndOpen(open, 0644);
  const fs::path pdf = tempDir / "p8.pdf";
  const bool shown = Print([&](ReportPreview& p) {
    Choose(pdf.string());
    p.cmdPdf->click();
  });
  EXPECT_TRUE(shown);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front(), PrintCommand::kNotCurrent);
  struct stat st {};
  ASSERT_EQ(::stat(pdf.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  fs::remove(pdf);
  fs::remove(protectedCase);
  fs::remove(open);
}

// A case whose report was written from its data file, reopened, finds the
// report current (no "not current" text) while that file and the report's
// files are as they were; a file changed since, or a case changed since,
// is told the report is not its own.
TEST_F(PrintCommandTest, AReopenedCaseFindsTheReportOfItsFileCurrent) {
  const fs::path file = tempDir / "岸壁B.VT2";
  struct Case {
    const char* what;
    std::function<void()> before;  // from the case opened to its calculated report
    std::function<void()> after;   // after the report, before the case is opened again
    bool current;
  };
  const auto rewriteInPlace = [&] {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  };
  const Case cases[] = {
      {"calculated as opened", [] {}, [] {}, true},
      {"calculated, then saved under its name",
       [&] {
         Session::CurrentCase().Set丸めSw(Session::CurrentCase().丸めSw() == 1 ? 0 : 1);
         DataToForm(Pages());
       },
       [&] { W().mnuUpdate->trigger(); },
       true},
      {"the file written again since", [] {}, rewriteInPlace, false},
      {"a report file removed since", [] {}, [] { fs::remove(Session::PrintFolder / "PRINT01.PDT"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file);
    SaveAndOpen(file);
    c.before();
    Calculate();
    c.after();
    platform->ui.messages.clear();
    ASSERT_FALSE(W().caseChanges.Modified(Session::CurrentCase()));
    W().mnuNew->trigger();
    Open(file);
    Print();
    if (c.current) {
      EXPECT_TRUE(Messages().empty()) << Messages().front();
    } else {
      ASSERT_FALSE(Messages().empty());
      EXPECT_TRUE(Messages()[0] == PrintCommand::kNotCurrent || Messages()[0].starts_with("帳票を印刷できません。"))
          << Messages()[0];
    }
    // Changed after the reopening: not current.
    platform->ui.messages.clear();
    if (c.current) {
      Session::CurrentCase().Set丸めSw(Session::CurrentCase().丸めSw() == 1 ? 0 : 1);
      DataToForm(Pages());
      Print();
      ASSERT_FALSE(Messages().empty());
      EXPECT_EQ(Messages()[0], PrintCommand::kNotCurrent);
    }
    platform->ui.messages.clear();
  }
}

// The same after the program has ended and started again: the record the
// calculation left in the print folder tells the new program which files
// it wrote and which data file held its case. Reopened unchanged, the case
// finds its report current and the preview lays out the very sheets it
// did before; the file or a report file written again, the record
// damaged, or another file opened, and the report is not the case's (as
// the command-line tool reads the folder), with no word of the record.
TEST_F(PrintCommandTest, AReopenedCaseFindsTheReportOfItsFileCurrentAfterARestart) {
  const fs::path file = tempDir / "岸壁C.VT2", other = tempDir / "岸壁D.VT2";
  const auto rewrite = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  };
  const auto sheetsShown = [&] {
    std::vector<std::string> sheets;
    const bool shown = Print([&](ReportPreview& p) {
      for (const ReportLayout::Sheet& sheet : p.Sheets())
        sheets.push_back(std::to_string(sheet.number) + " " + sheet.chapterTitle);
    });
    EXPECT_TRUE(shown);
    return sheets;
  };
  struct Case {
    const char* what;
    std::function<void()> before;  // after the calculation, before the program ends
    fs::path opened;
    bool current;
  };
  const Case cases[] = {
      {"reopened unchanged", [] {}, file, true},
      {"the data file written again", [&] { rewrite(file); }, file, false},
      {"a chapter file written again", [&] { rewrite(Session::PrintFolder / "PRINT01.PDT"); }, file, false},
      {"the record cut short", [&] { fs::resize_file(Session::PrintFolder / RunRecord::kName, 40); }, file, false},
      {"another data file opened", [&] { fs::copy_file(file, other); }, other, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file);
    fs::remove(other);
    SaveAndOpen(file);
    Calculate();
    const std::vector<std::string> calculated = sheetsShown();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_GT(calculated.size(), 9u);
    c.before();

    // The program ends and starts again.
    window.reset();
    ProgramState::ResetProgram();
    TestLastRun() = {};
    Session::SetProgramFolder(tempDir);
    StartWindow();
    platform->ui.messages.clear();
    Open(c.opened);
    const std::vector<std::string> shown = sheetsShown();
    if (c.current) {
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ(shown, calculated);
      // The print command reads the run's files only: a print description
      // file put beside them since is refused by name.
      std::ofstream(Session::PrintFolder / "PRINT99.PDT") << "x\r\n";
      platform->ui.messages.clear();
      EXPECT_FALSE(Print());
      ASSERT_FALSE(Messages().empty());
      EXPECT_TRUE(Messages()[0].starts_with("帳票を印刷できません。\nPRINT99.PDT は計算で作成したファイルではありません"))
          << Messages()[0];
      fs::remove(Session::PrintFolder / "PRINT99.PDT");
    } else {
      ASSERT_EQ(Messages().size(), 1u) << Messages().back();
      EXPECT_EQ(Messages()[0], PrintCommand::kNotCurrent);
    }
    platform->ui.messages.clear();
  }
  fs::remove(file);
  fs::remove(other);
}

}  // namespace print_command_test
