// The print command against a colleague, and the currency of a report
// across a save and a reopening: the report laid out is exactly the one
// the last calculation wrote, any other file in its print folder is
// refused by name and owner; the PDF takes the rights of its case whatever
// file it replaces; a case reopened from the file its report was written
// for finds that report current.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QStatusBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <iterator>

#include "app/MainWindowFixture.h"
#include "app/PrintCommand.h"
#include "app/PrintJob.h"
#include "platform/Fakes.h"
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
  // In the preview's print dialog, 「PDF ファイルに出力」 (the last of the
  // dialog's printers) into pdf, and OK; the name the dialog proposed.
  static QString PrintToFile(ReportPreview& p, const fs::path& pdf) {
    QString proposed;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      auto* name = dialog->findChild<QLineEdit*>("filename");
      ASSERT_TRUE(name);
      proposed = name->text();
      name->setText(QString::fromStdString(pdf.string()));
      auto* printers = dialog->findChild<QComboBox*>("printers");
      ASSERT_TRUE(printers);
      printers->setCurrentIndex(printers->count() - 1);
      dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)->button(QDialogButtonBox::Ok)->click();
      if (QApplication::activeModalWidget() == dialog) dialog->reject();
    });
    p.cmdPrint->click();
    return proposed;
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

// 印刷 to 「PDF ファイルに出力」 of his case kept at 0600, where a
// colleague put something under the name in a folder the group shares:
// the file goes through the PDF's own save, never through what stands
// there. The dialog proposes the case's folder and name; the question
// names her; her file is replaced by his at his case's rights, her link is
// neither followed nor replaced, her named pipe receives nothing (the
// dialog never opens it); the status bar says where the file went.
TEST_F(PrintCommandTest, PrintingToAFileSavesThePdfAsPdfSaveDoes) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path group = tempDir / "group";
  Colleague::SharedFolder(group, 02770);
  SaveAndOpen(tempDir / "p9.VT2", 0600);
  Calculate();
  const fs::path herFile = tempDir / "hers.pdf";
  const std::string question = "既存の [p9.pdf] に上書きしますか？\nこのファイルは nobody のものです（このユーザーのものではありません）。";
  const std::string cannot = " ﾌｧｲﾙに保存できません。\n原因: ";
  struct Case {
    const char* what;
    fs::path pdf;
    std::function<void(const fs::path&)> plant;
    bool saved;  // else refused, what stands there left as it was
  };
  int reader = -1;
  const Case cases[] = {
      {"nothing there", tempDir / "p9.pdf", [](const fs::path&) {}, true},
      {"her 0666 file", group / "p9.pdf",
       [](const fs::path& pdf) {
         std::ofstream(pdf) << "hers";
         ASSERT_EQ(::chmod(pdf.c_str(), 0666), 0);
         Colleague::Give(pdf);
       },
       true},
      {"her link to her file", group / "p9.pdf", [&](const fs::path& pdf) { Colleague::Link(herFile, pdf); }, false},
      {"her named pipe, read by her", group / "p9.pdf",
       [&](const fs::path& pdf) {
         ASSERT_EQ(::mkfifo(pdf.c_str(), 0666), 0);
         Colleague::Give(pdf);
         reader = ::open(pdf.c_str(), O_RDONLY | O_NONBLOCK);
         ASSERT_GE(reader, 0);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(herFile) << "hers";
    c.plant(c.pdf);
    struct stat before {};
    const bool planted = ::lstat(c.pdf.c_str(), &before) == 0;
    if (planted) platform->ui.Answer(Platform::Answer::Yes);
    QString proposed, status;
    const bool shown = Print([&](ReportPreview& p) {
      proposed = PrintToFile(p, c.pdf);
      status = p.status->currentMessage();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(proposed.toStdString(), (tempDir / "p9.pdf").string());
    std::vector<std::string> expected;
    if (planted) expected.push_back(question);
    if (!c.saved) expected.push_back(c.pdf.string() + cannot);
    // Saved into the group's folder without the sticky bit: said, as
    // PDF保存 says it.
    if (c.saved && c.pdf.parent_path() == group) expected.push_back("保存先のフォルダー「" + group.string() + "」");
    ASSERT_EQ(Messages().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(Messages()[i].substr(0, expected[i].size()), expected[i]) << Messages()[i];
    struct stat st {};
    ASSERT_EQ(::lstat(c.pdf.c_str(), &st), 0);
    if (c.saved) {
      EXPECT_EQ(status.toStdString(), "PDF ファイルに出力しました: " + c.pdf.string());
      EXPECT_TRUE(S_ISREG(st.st_mode));
      EXPECT_EQ(st.st_uid, ::geteuid());
      EXPECT_EQ(st.st_mode & 07777, 0600u);
      EXPECT_GT(st.st_size, 1000);
      EXPECT_FALSE(Colleague::CanRead(c.pdf));
    } else {
      EXPECT_EQ(st.st_ino, before.st_ino) << "what stands there stays";
      EXPECT_EQ(st.st_uid, Colleague::kUid);
    }
    std::ifstream in(herFile);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "hers");
    if (reader >= 0) {
      char byte = 0;
      EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing went into her pipe";
      ::close(reader);
      reader = -1;
    }
    fs::remove(c.pdf);
    fs::remove(herFile);
    platform->ui.messages.clear();
  }
}

// Every way the report leaves the program as a PDF warns alike: saved
// into a folder others may write without the sticky bit (a group's folder
// made 2770), PDF保存 and 印刷's 「PDF ファイルに出力」 each say that a
// colleague could replace or remove it, in the same words; into the same
// folder with the sticky bit (3770), or into the user's own, neither says
// anything.
TEST_F(PrintCommandTest, EveryPdfOfTheReportWarnsOfAGroupsFolderAlike) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  SaveAndOpen(tempDir / "p7.VT2");
  Calculate();
  const struct {
    const char* what;
    mode_t mode;
    bool warned;
  } folders[] = {{"group", 02770, true}, {"sticky", 03770, false}, {"own", 0700, false}};
  const struct {
    const char* what;
    std::function<void(ReportPreview&, const fs::path&)> save;
    const char* status;
  } ways[] = {{"PDF保存",
               [this](ReportPreview& p, const fs::path& pdf) {
                 Choose(pdf.string());
                 p.cmdPdf->click();
               },
               "PDFを保存しました: "},
              {"印刷, PDF ファイルに出力", [](ReportPreview& p, const fs::path& pdf) { PrintToFile(p, pdf); },
               "PDF ファイルに出力しました: "}};
  for (const auto& f : folders)
    for (const auto& w : ways) {
      SCOPED_TRACE(std::string(f.what) + ", " + w.what);
      const fs::path folder = tempDir / "帳票";
      fs::remove_all(folder);
      Colleague::SharedFolder(folder, f.mode);
      const fs::path pdf = folder / "p7.pdf";
      QString status;
      EXPECT_TRUE(Print([&](ReportPreview& p) {
        w.save(p, pdf);
        status = p.status->currentMessage();
      }));
      EXPECT_TRUE(fs::is_regular_file(pdf));
      EXPECT_EQ(status.toStdString(), w.status + pdf.string());
      if (f.warned) {
        ASSERT_EQ(Messages(), std::vector<std::string>{"保存先のフォルダー「" + folder.string() +
                                                       "」は他のユーザーも書き込めるフォルダーで、スティッキービットが設定されていないため、"
                                                       "保存した p7.pdf を他のユーザーが置き換えたり削除したりできます。"});
        EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::Exclamation);
        EXPECT_EQ(platform->ui.messages[0].buttons, Platform::Buttons::OK);
      } else {
        EXPECT_TRUE(Messages().empty()) << Messages().front();
      }
      platform->ui.messages.clear();
    }
  fs::remove_all(tempDir / "帳票");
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

// What 印刷 says of a job for a printer, through the printer port as the
// print server would answer: no printer at all, a queue that refuses jobs,
// a server that does not answer, a stopped queue where the job waits, a
// job handed over, a job the server refused; the queue is asked before the
// job is painted and again after.
namespace print_job_test {

using Platform::PrinterQueue;
using Reach = PrinterQueue::Reach;

PrinterQueue Queue(Reach reach, bool accepting, bool stopped, const std::string& message = "") {
  PrinterQueue q;
  q.reach = reach;
  q.accepting = accepting;
  q.stopped = stopped;
  q.message = message;
  return q;
}

const PrinterQueue kReady = Queue(Reach::Reached, true, false);

TEST(PrintJob, EachStateOfTheQueueIsSaidNamingThePrinter) {
  struct Case {
    const char* what;
    std::vector<PrinterQueue> answers;  // before the job, after it
    bool driverPrints;
    std::string serverRefusal;
    int copies;
    bool painted;
    std::string message;  // empty: none
    Platform::Icon icon;
    std::string status;
  };
  const std::string refused = "プリンター「経理室」で印刷できません。\n原因: ";
  const Case cases[] = {
      {"handed over", {kReady}, true, "", 1, true, "", Platform::Icon::None, "プリンター「経理室」に 3 枚の印刷を渡しました。"},
      {"handed over, the printer makes the copies", {kReady}, true, "", 2, true, "", Platform::Icon::None,
       "プリンター「経理室」に 3 枚 × 2 部の印刷を渡しました。"},
      {"refusing jobs", {Queue(Reach::Reached, false, false, "トナー交換中")}, true, "", 1, false,
       refused + "プリンターが印刷を受け付けていません（トナー交換中）。", Platform::Icon::Exclamation, ""},
      {"refusing and stopped, no words of the server", {Queue(Reach::Reached, false, true)}, true, "", 1, false,
       refused + "プリンターが印刷を受け付けていません。", Platform::Icon::Exclamation, ""},
      {"no print server", {Queue(Reach::NoServer, true, false, "Connection refused")}, true, "", 1, false,
       refused + "印刷サーバーに接続できません（Connection refused）。", Platform::Icon::Exclamation, ""},
      {"no print server reached, no words of one", {Queue(Reach::NoServer, true, false)}, true, "", 1, false,
       refused + "印刷サーバーに接続できません（印刷サーバーが起動していないか、応答しません）。", Platform::Icon::Exclamation,
       ""},
      {"the printer gone from the server", {Queue(Reach::NotFound, true, false)}, true, "", 1, false,
       refused + "印刷サーバーにこのプリンターがありません。", Platform::Icon::Exclamation, ""},
      {"stopped: the job waits", {Queue(Reach::Reached, true, true, "Paused")}, true, "", 1, true,
       "プリンター「経理室」は停止しています（Paused）。\n印刷（3 枚）は、プリンターが再開されるまで待ち行列で待ちます。",
       Platform::Icon::Information,
       "プリンター「経理室」に 3 枚の印刷を渡しました。（プリンターは停止中で、印刷は待っています）"},
      {"refusing once the job was handed over", {kReady, Queue(Reach::Reached, false, false)}, true, "", 1, true,
       "プリンター「経理室」に印刷（3 枚）を渡しましたが、印刷されていないおそれがあります。\n原因: "
       "プリンターが印刷を受け付けていません。\n印刷されたかどうかを、プリンターで確かめてください。",
       Platform::Icon::Exclamation, "プリンター「経理室」に 3 枚の印刷を渡しました。"},
      {"refused by the server at the hand-over", {kReady}, true, "Bad Request", 1, true,
       "プリンター「経理室」で印刷できません。印刷（3 枚）は印刷サーバーに受け付けられませんでした。\n原因: "
       "印刷サーバーが印刷を拒否しました（Bad Request）。",
       Platform::Icon::Exclamation, ""},
      {"the driver failed", {kReady}, false, "", 1, true, "プリンター「経理室」に印刷（3 枚）を渡せませんでした。",
       Platform::Icon::Exclamation, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Platform::FakePlatform platform;
    platform.printers.queues = {{"経理室", {c.answers.begin(), c.answers.end()}}};
    platform.printers.refusal = c.serverRefusal;
    bool painted = false;
    const std::string status = PrintJob::HandOver({"経理室", 3, c.copies}, [&] {
      painted = true;
      return c.driverPrints;
    });
    EXPECT_EQ(painted, c.painted);
    EXPECT_EQ(status, c.status);
    if (c.message.empty()) {
      EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.messages.front().text;
    } else {
      ASSERT_EQ(platform.ui.messages.size(), 1u);
      EXPECT_EQ(platform.ui.messages[0].text, c.message);
      EXPECT_EQ(platform.ui.messages[0].icon, c.icon);
      EXPECT_EQ(platform.ui.messages[0].title, Platform::AppTitle);
    }
    // Asked before, and after a job painted without fault.
    const std::size_t asks = painted && c.driverPrints && c.serverRefusal.empty() ? 2 : 1;
    EXPECT_EQ(platform.printers.asked, std::vector<std::string>(asks, "経理室"));
  }
}

// Before the dialog: a machine without a printer, or whose print server
// does not answer, is said so, and the dialog (with its PDF file only)
// opens only when the engineer says so.
TEST(PrintJob, NoPrinterIsSaidBeforeTheDialog) {
  const std::string fileOnly = "印刷ダイアログでは「PDF ファイルに出力」だけを選べます。印刷ダイアログを開きますか？";
  struct Case {
    const char* what;
    Platform::PrinterList list;
    std::optional<Platform::Answer> answer;
    std::string message;
    bool open;
  };
  const Case cases[] = {
      {"a printer", {true, "", {"経理室"}}, std::nullopt, "", true},
      {"none", {true, "", {}}, Platform::Answer::Cancel, "このコンピューターにはプリンターがありません。\n" + fileOnly, false},
      {"none, the file wanted", {true, "", {}}, Platform::Answer::OK,
       "このコンピューターにはプリンターがありません。\n" + fileOnly, true},
      {"no print server", {false, "Connection refused", {}}, Platform::Answer::Cancel,
       "印刷サーバーに接続できないため、プリンターで印刷できません。\n原因: 印刷サーバーに接続できません（Connection "
       "refused）。\n" +
           fileOnly,
       false},
      {"no print server reached, no words of one", {false, "", {}}, Platform::Answer::OK,
       "印刷サーバーに接続できないため、プリンターで印刷できません。\n原因: 印刷サーバーに接続できません（"
       "印刷サーバーが起動していないか、応答しません）。\n" +
           fileOnly,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Platform::FakePlatform platform;
    platform.printers.list = c.list;
    if (c.answer) platform.ui.Answer(*c.answer);
    EXPECT_EQ(PrintJob::PrintersOrFileWanted(), c.open);
    if (c.message.empty()) {
      EXPECT_TRUE(platform.ui.messages.empty());
    } else {
      ASSERT_EQ(platform.ui.messages.size(), 1u);
      EXPECT_EQ(platform.ui.messages[0].text, c.message);
      EXPECT_EQ(platform.ui.messages[0].buttons, Platform::Buttons::OKCancel);
    }
  }
}

}  // namespace print_job_test
