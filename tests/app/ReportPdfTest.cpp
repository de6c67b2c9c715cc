// The PDF of real reports, read as a reader reads it: the whole report of
// a case of each method written by the report run, made into a PDF by the
// command-line tool, and read back with the poppler utilities. And the
// tool's exit codes and messages.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/PdfReading.h"
#include "app/ReportPainter.h"
#include "app/ReportPdf.h"
#include "base/OwnersRights.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "printfile/ReportLayout.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"
#include "support/Colleague.h"

namespace {

namespace fs = std::filesystem;
namespace RL = ReportLayout;
using PdfReading::Comparable;

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// What a page command of a chapter puts on its sheet, as the chapter file
// and the figure and generated page files say it: the texts of its value
// lines (or of the generated page's lines), and the texts of its figure.
struct PageOfChapter {
  std::string where;  // file and line, for the failure message
  std::vector<std::string> texts;
  std::vector<std::string> figureTexts;
};

struct ChapterReading {
  std::vector<std::string> headings;
  std::vector<PageOfChapter> pages;
};

// The file of that name in the folder, in any letter case.
fs::path FindNoCase(const fs::path& folder, const std::string& name) {
  for (const auto& e : fs::directory_iterator(folder))
    if (Upper(e.path().filename().string()) == Upper(name)) return e.path();
  return {};
}

std::vector<std::string> Read(const fs::path& file) {
  auto lines = TextFile::ReadLines(file);
  return lines ? *lines : std::vector<std::string>{};
}

// The texts of a figure file's text records that a reader takes whole:
// upright and turned by a quarter (a reader spells out a text at another
// angle letter by letter), word by word.
std::vector<std::string> FigureTexts(const fs::path& file) {
  std::vector<std::string> texts;
  const auto lines = Read(file);
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    if (lines[i].empty() || lines[i][0] != 'K') continue;
    std::istringstream s(lines[i].substr(1));
    int x, y, size, size2, turn;
    s >> x >> y >> size >> size2 >> turn;
    const std::string text = ReportPainter::PaperText(lines[i + 1]);
    ++i;
    if (turn % 90 != 0) continue;
    // Word by word: a reader may set the words of turned texts side by
    // side in another order.
    std::istringstream words(text);
    for (std::string w; words >> w;)
      if (!Comparable(w).empty()) texts.push_back(Comparable(w));
  }
  return texts;
}

ChapterReading ReadChapters(const fs::path& print, const std::vector<std::string>& files) {
  ChapterReading r;
  for (const std::string& name : files) {
    const auto lines = Read(print / name);
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      const std::string where = name + " line " + std::to_string(i + 1) + ": " + line;
      if (line.rfind("$M0 ", 0) == 0 || line.rfind("$M1 ", 0) == 0) {
        r.headings.push_back(line.substr(4));
      } else if (line.rfind("$0", 0) == 0 || line.rfind("$1", 0) == 0) {
        PageOfChapter page;
        page.where = where;
        std::istringstream fields(line.substr(2));
        std::vector<std::string> names;
        for (std::string f; fields >> f;) names.push_back(f);
        std::string figure;
        if (names.size() >= 2) figure = names[1];
        if (names.size() == 1 && Upper(names[0]).ends_with(".PZK")) figure = names[0];
        if (!figure.empty()) {
          const fs::path file = FindNoCase(print, figure);
          if (!file.empty()) page.figureTexts = FigureTexts(file);
        }
        // A page the input check list wrote: its name, its count of lines,
        // then its lines.
        if (!names.empty() && !Upper(names[0]).ends_with(".PZK")) {
          const fs::path generated = FindNoCase(print, names[0]);
          if (!generated.empty()) {
            const auto pageLines = Read(generated);
            for (std::size_t k = 2; k < pageLines.size(); ++k) {
              const std::string t = Comparable(ReportPainter::PaperText(pageLines[k]));
              if (!t.empty()) page.texts.push_back(t);
            }
          }
        }
        r.pages.push_back(page);
      } else if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) && !r.pages.empty()) {
        const std::string t = Comparable(ReportPainter::PaperText(line.size() > 4 ? line.substr(4) : ""));
        if (!t.empty()) r.pages.back().texts.push_back(t);
      }
    }
  }
  return r;
}

bool Holds(const std::string& page, const std::vector<std::string>& texts) {
  return std::all_of(texts.begin(), texts.end(), [&](const std::string& t) { return page.find(t) != std::string::npos; });
}

class ReportPdfTest : public ReportFixture {
 protected:
  // The tool run on a print folder, its output in out.
  PdfReading::Run Tool(const std::vector<std::string>& args) { return PdfReading::Start(VANTOR_PDF_TOOL, args); }

  // The report of the case written as the calculate command writes it.
  void WriteReport(const CaseShape& shape) {
    Block().FileNew();
    MakeValidCase(shape);
    TestReportState().writtenRevision = 0;
    const ReportRun::Outcome o = ReportRun::Calculate(Block(), TestLastRun(), TestReportState());
    ASSERT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : "");
  }
};

// Every page and heading of the report of a case of each method (and of
// the shapes without a footing) stands in the PDF as a reader takes it:
// each page command's values and figure texts on one page, the pages in
// the chapters' order; every heading in order; no markup; A4 pages; the
// fonts embedded. The tool says no fault.
TEST_F(ReportPdfTest, EveryValueHeadingAndFigureTextOfWholeReportsIsOnItsPage) {
  const CaseShape cases[] = {{0, 1, 1, 0}, {0, 1, 1, 1}, {2, 0, 2, 0}, {3, 0, 0, 1}};
  for (const CaseShape& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shape " << c.shape << " counterforts " << c.nfhk + 1 << " pattern "
                                      << c.pattern << " method " << c.method);
    WriteReport(c);
    const fs::path pdf = tempDir / "report.pdf";
    const PdfReading::Run run = Tool({Session::PrintFolder.string(), pdf.string()});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    ASSERT_TRUE(fs::exists(pdf));

    const ReportLayout::Report report = ReportLayout::LayOut(Session::PrintFolder, ReportPdf::TemplateFolder());
    const PdfReading::Info info = PdfReading::ReadInfo(pdf);
    EXPECT_EQ(info.pages, static_cast<int>(report.sheets.size()));
    EXPECT_EQ(info.pageSizes, std::vector<std::string>(report.sheets.size(), "595 x 842"));
    EXPECT_EQ(info.title.rfind("計算書", 0), 0u) << info.title;
    const auto fonts = PdfReading::Fonts(pdf);
    ASSERT_FALSE(fonts.empty());
    for (const auto& f : fonts) {
      EXPECT_TRUE(f.embedded) << f.name;
      EXPECT_NE(f.name.find("NotoSansMonoCJKjp"), std::string::npos) << f.name;
    }

    const auto layoutPages = PdfReading::PageTexts(pdf, true);
    const auto plainPages = PdfReading::PageTexts(pdf, false);
    ASSERT_EQ(layoutPages.size(), report.sheets.size());
    ASSERT_EQ(plainPages.size(), report.sheets.size());
    for (std::size_t i = 0; i < layoutPages.size(); ++i)
      for (const char* mark : {"$U", "$Z", "$M", "$0", "$1", "$H", "$E"})
        EXPECT_EQ(layoutPages[i].find(mark), std::string::npos) << "page " << i + 1 << " holds " << mark;
    // The page numbers at the feet, running through the report, none on
    // the contents sheet; the chapter's title at the head of each sheet.
    int number = 0;
    for (std::size_t i = 0; i < report.sheets.size(); ++i) {
      const RL::Sheet& s = report.sheets[i];
      if (s.number > 0) { EXPECT_EQ(s.number, ++number) << "sheet " << i; }
      if (s.number > 0) {
        EXPECT_NE(layoutPages[i].find(ReportPainter::PageNumberText(s.number)), std::string::npos) << "page " << i + 1;
      }
      EXPECT_EQ(layoutPages[i].find(ReportPainter::PageNumberText(0)), std::string::npos);
      EXPECT_EQ(Comparable(layoutPages[i]).rfind(Comparable(s.chapterTitle), 0), 0u) << "page " << i + 1;
    }
    std::vector<std::string> pages, plain;
    for (const auto& p : layoutPages) pages.push_back(Comparable(p));
    for (const auto& p : plainPages) plain.push_back(Comparable(p));

    const ChapterReading chapters = ReadChapters(Session::PrintFolder, ReportRun::ChapterFiles(Block()));
    ASSERT_FALSE(chapters.pages.empty());
    // Every heading: in the contents (the first page) and, in order, on
    // the pages after it.
    std::size_t at = 1;
    for (const std::string& heading : chapters.headings) {
      const std::string h = Comparable(heading);
      EXPECT_NE(pages[0].find(h), std::string::npos) << "not in the contents: " << heading;
      while (at < pages.size() && pages[at].find(h) == std::string::npos) ++at;
      EXPECT_LT(at, pages.size()) << "heading not found in order: " << heading;
      if (at >= pages.size()) at = 1;
    }
    // Every page command's texts on its sheet (or on the sheets a page
    // taller than a sheet runs onto, at most three), the pages in the
    // chapters' order.
    std::size_t sheet = 1;
    for (const PageOfChapter& page : chapters.pages) {
      if (page.texts.empty() && page.figureTexts.empty()) continue;
      const auto within = [&](std::size_t first, std::size_t last) {
        std::string values, drawn;
        for (std::size_t k = first; k <= last; ++k) {
          values += pages[k] + "\n";
          drawn += plain[k] + "\n";
        }
        return Holds(values, page.texts) && Holds(drawn, page.figureTexts);
      };
      bool found = false;
      for (std::size_t first = sheet; first < pages.size() && !found; ++first)
        for (std::size_t last = first; last < pages.size() && last <= first + 2 && !found; ++last)
          if (within(first, last)) {
            found = true;
            // The next page starts on this page's first sheet or later.
            sheet = first;
          }
      if (found) continue;
      // What no page from there on holds; else the page's texts stand
      // apart.
      const auto nowhere = [&](const std::vector<std::string>& from, const std::string& t) {
        return std::none_of(from.begin() + static_cast<std::ptrdiff_t>(sheet), from.end(),
                            [&](const std::string& p) { return p.find(t) != std::string::npos; });
      };
      // Where a text stands before that page, if anywhere.
      const auto earlier = [&](const std::vector<std::string>& from, const std::string& t) {
        for (std::size_t k = 0; k < sheet; ++k)
          if (from[k].find(t) != std::string::npos) return " (on page " + std::to_string(k + 1) + ")";
        return std::string();
      };
      std::string missing;
      for (const auto& t : page.texts)
        if (nowhere(pages, t)) missing += "\n  " + t + earlier(pages, t);
      for (const auto& t : page.figureTexts)
        if (nowhere(plain, t)) missing += "\n  (figure) " + t + earlier(plain, t);
      ADD_FAILURE() << page.where << "\nnot on its sheet from page " << sheet + 1 << " on; "
                    << (missing.empty() ? "its texts stand apart" : "found nowhere:" + missing);
    }
    fs::remove(pdf);
  }
}

// The tool's command line and its failures: the cause in Japanese on
// standard error, nothing on standard output, nothing written but the PDF.
TEST_F(ReportPdfTest, TheToolsExitCodesAndMessages) {
  WriteReport({0, 0, 1, 0});
  const std::string usage = "使い方: vantor2-pdf 帳票フォルダー 出力ファイル.pdf\n";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {Session::PrintFolder.string()}, {"a", "b", "c"}}) {
    const PdfReading::Run run = Tool(args);
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.err, usage);
    EXPECT_EQ(run.out, "");
  }

  const fs::path out = tempDir / "out";
  fs::create_directory(out);
  const auto filesIn = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::string cannot = " ﾌｧｲﾙに保存できません。\n原因: ";
  // A folder that is not there.
  {
    const fs::path pdf = out / "missing" / "r.pdf";
    const PdfReading::Run run = Tool({Session::PrintFolder.string(), pdf.string()});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err.rfind(pdf.string() + cannot, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(filesIn().empty());
  }
  // A folder under the name.
  {
    fs::create_directory(out / "r.pdf");
    const PdfReading::Run run = Tool({Session::PrintFolder.string(), (out / "r.pdf").string()});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err.rfind((out / "r.pdf").string() + cannot, 0), 0u) << run.err;
    EXPECT_TRUE(fs::is_directory(out / "r.pdf"));
    EXPECT_EQ(filesIn(), std::vector<std::string>{"r.pdf"});
    fs::remove(out / "r.pdf");
  }
  // A file its owner protected stays as it was.
  {
    std::ofstream(out / "r.pdf") << "old";
    ASSERT_EQ(::chmod((out / "r.pdf").c_str(), 0444), 0);
    const PdfReading::Run run = Tool({Session::PrintFolder.string(), (out / "r.pdf").string()});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err.rfind((out / "r.pdf").string() + cannot, 0), 0u) << run.err;
    std::ifstream in(out / "r.pdf");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "old");
    EXPECT_EQ(filesIn(), std::vector<std::string>{"r.pdf"});
    fs::remove(out / "r.pdf");
  }
  // An old PDF of the user's private file is replaced and stays private;
  // no temporary is left beside it.
  {
    std::ofstream(out / "r.pdf") << "old";
    ASSERT_EQ(::chmod((out / "r.pdf").c_str(), 0600), 0);
    const PdfReading::Run run = Tool({Session::PrintFolder.string(), (out / "r.pdf").string()});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "");
    struct stat st;
    ASSERT_EQ(::stat((out / "r.pdf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    std::ifstream in(out / "r.pdf", std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    EXPECT_EQ(filesIn(), std::vector<std::string>{"r.pdf"});
    fs::remove(out / "r.pdf");
  }
  // Without a display and without a platform named: the tool takes none.
  {
    const PdfReading::Run run =
        PdfReading::Start(VANTOR_PDF_TOOL, {Session::PrintFolder.string(), (out / "r.pdf").string()},
                          {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(PdfReading::ReadInfo(out / "r.pdf").pages,
              static_cast<int>(ReportLayout::LayOut(Session::PrintFolder, ReportPdf::TemplateFolder()).sheets.size()));
    fs::remove(out / "r.pdf");
  }
  // A print folder that is not there: said, and the fault printed in the
  // PDF all the same.
  {
    const fs::path none = tempDir / "no-print-folder";
    const PdfReading::Run run = Tool({none.string(), (out / "r.pdf").string()});
    EXPECT_EQ(run.exit, 3);
    EXPECT_NE(run.err.find(none.string()), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    fs::remove(out / "r.pdf");
  }
}

// In a folder the group shares, a colleague's link under the PDF's name
// is neither followed nor replaced: the file it leads to stays as it was.
TEST_F(ReportPdfTest, TheToolNeverWritesThroughAColleaguesLink) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  WriteReport({0, 0, 1, 0});
  const fs::path shared = tempDir / "shared";
  Colleague::SharedFolder(shared, 02770);
  const fs::path target = tempDir / "theirs.pdf";
  std::ofstream(target) << "theirs";
  Colleague::Link(target, shared / "r.pdf");
  const PdfReading::Run run = Tool({Session::PrintFolder.string(), (shared / "r.pdf").string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err.rfind((shared / "r.pdf").string() + " ﾌｧｲﾙに保存できません。\n原因: ", 0), 0u) << run.err;
  EXPECT_TRUE(fs::is_symlink(shared / "r.pdf"));
  std::ifstream in(target);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "theirs");
}

// A PDF saved into a folder where others may take its name (a group's
// folder without the sticky bit) is written and the folder named, as a
// warning; with the sticky bit, or in the user's own folder, nothing is
// said.
TEST_F(ReportPdfTest, TheToolNamesAFolderWhereOthersMayTakeThePdfsName) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  WriteReport({0, 0, 1, 0});
  const fs::path shared = tempDir / "shared";
  for (const mode_t mode : {02770, 03770, 0700}) {
    SCOPED_TRACE(mode);
    fs::remove_all(shared);
    Colleague::SharedFolder(shared, mode);
    const fs::path pdf = shared / "r.pdf";
    const PdfReading::Run run = Tool({Session::PrintFolder.string(), pdf.string()});
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.err, mode == 02770 ? "保存先のフォルダー「" + shared.string() +
                                           "」は他のユーザーも書き込めるフォルダーで、スティッキービットが設定されていないため、"
                                           "保存した r.pdf を他のユーザーが置き換えたり削除したりできます。\n"
                                     : std::string());
    EXPECT_TRUE(fs::exists(pdf));
  }
  fs::remove_all(shared);
}

// The tool as a colleague would have it read: it reads only the user's
// own files of one method, and templates only where nobody but the
// installer may change them; anything else is refused (exit code 4), the
// file and why said, and no PDF is written. The tool runs here as a copy
// installed with its templates in a program folder of the test's.
TEST_F(ReportPdfTest, TheToolRefusesWhatIsNotTheUsersOrNotTheInstallersAndSaysWhy) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  WriteReport({0, 0, 1, 0});
  const fs::path print = Session::PrintFolder;
  const fs::path outer = tempDir / "office", program = outer / "program", templates = program / "templates";
  const fs::path tool = program / "vantor2-pdf";
  const fs::path pdf = tempDir / "out.pdf";
  const auto hers = [&](const fs::path& path) {
    fs::copy_file(print / "PRINT01.PDT", path, fs::copy_options::overwrite_existing);
    Colleague::Give(path);
  };
  const std::string refused = "帳票を作成できません。\n原因: ";
  struct Case {
    const char* what;
    std::function<void()> change, undo;
    std::string said;  // the start of standard error; empty: the PDF written
  };
  const Case cases[] = {
      {"as written", [] {}, [] {}, ""},
      {"her chapter 3 in his print folder",
       [&] {
         fs::rename(print / "PRINT03.PDT", tempDir / "PRINT03.PDT");
         hers(print / "PRINT03.PDT");
       },
       [&] { fs::rename(tempDir / "PRINT03.PDT", print / "PRINT03.PDT"); },
       refused + (print / "PRINT03.PDT").string() + " は nobody のファイルで、このユーザーのものではないため、読みません。\n"},
      {"her limit-state chapter 2 beside his", [&] { hers(print / "PRINT02G.PDT"); },
       [&] { fs::remove(print / "PRINT02G.PDT"); },
       refused + "印刷フォルダー「" + print.string() +
           "」に許容応力度法の章のファイル「PRINT02.PDT」と限界状態設計法の章のファイル「PRINT02G.PDT」があり、どちらの計算書か分からないため、読みません。\n"},
      {"his chapter 2 under a second letter case", [&] { fs::copy_file(print / "PRINT02.PDT", print / "pRINT02.PDT"); },
       [&] { fs::remove(print / "pRINT02.PDT"); }, refused + "印刷フォルダー「" + print.string() + "」に、大文字と小文字だけが異なる名前のファイル「"},
      {"a program folder the group may write", [&] { Colleague::SharedFolder(program, 02775); },
       [&] {
         ASSERT_EQ(::chown(program.c_str(), ::geteuid(), ::getegid()), 0);
         fs::permissions(program, fs::perms(0755));
       },
       // Refused before its templates are looked at, as the program is.
       refused + "プログラムのフォルダー「" + program.string() +
           "」は所有者以外も書き込めるため、起動しません（他のユーザーが置いた Qt のプラグインを読み込むおそれがあります）。\n"},
      {"her image plug-in beside the tool, in a program folder with the sticky bit",
       [&] {
         fs::permissions(program, fs::perms(01777));
         fs::create_directory(program / "imageformats");
         std::ofstream(program / "imageformats" / "libevilbmp.so") << "not a program of the engineer's";
         Colleague::Give(program / "imageformats" / "libevilbmp.so");
         Colleague::Give(program / "imageformats");
       },
       [&] {
         fs::remove_all(program / "imageformats");
         fs::permissions(program, fs::perms(0755));
       },
       refused + "プログラムのフォルダー「" + program.string() +
           "」は所有者以外も書き込めるため、起動しません（他のユーザーが置いた Qt のプラグインを読み込むおそれがあります）。\n"},
      {"her template beside root's under another letter case, in a sticky templates folder",
       [&] {
         fs::permissions(templates, fs::perms(01777));
         fs::copy_file(templates / "VT_241A.tpl", templates / "vT_241a.tpl");
         Colleague::Give(templates / "vT_241a.tpl");
       },
       [&] {
         fs::remove(templates / "vT_241a.tpl");
         fs::permissions(templates, fs::perms(0755));
       },
       refused + "テンプレートのフォルダー「" + templates.string() + "」はプログラムをインストールしたユーザー以外も書き換えられるため、使いません。\n"},
      {"a program folder in a folder the group may write",
       [&] { Colleague::SharedFolder(outer, 02775); },
       [&] {
         ASSERT_EQ(::chown(outer.c_str(), ::geteuid(), ::getegid()), 0);
         fs::permissions(outer, fs::perms(0755));
       },
       refused + "プログラムのフォルダー「" + program.string() + "」のあるフォルダー「" + outer.string() +
           "」は所有者以外も書き込めるため、起動しません（他のユーザーがプログラムのフォルダーを置き換えるおそれがあります）。\n"},
      {"templates the group of the installer's alone may write (a build under the mask 002)",
       [&] {
         fs::permissions(program, fs::perms(0775));
         fs::permissions(templates, fs::perms(0775));
         fs::permissions(templates / "VT_241A.tpl", fs::perms(0664));
       },
       [&] {
         fs::permissions(program, fs::perms(0755));
         fs::permissions(templates, fs::perms(0755));
         fs::permissions(templates / "VT_241A.tpl", fs::perms(0644));
       },
       ""},
      {"her template beside root's under another letter case",
       [&] {
         fs::copy_file(templates / "VT_241A.tpl", templates / "vT_241a.tpl");
         Colleague::Give(templates / "vT_241a.tpl");
       },
       [&] { fs::remove(templates / "vT_241a.tpl"); },
       refused + "テンプレートのフォルダー「" + templates.string() + "」に、大文字と小文字だけが異なる名前のファイル「"},
  };
  fs::create_directories(program);
  fs::permissions(outer, fs::perms(0755));
  fs::permissions(program, fs::perms(0755));
  fs::copy_file(VANTOR_PDF_TOOL, tool);
  fs::copy(ReportPdf::TemplateFolder(), templates, fs::copy_options::recursive);
  fs::permissions(templates, fs::perms(0755));
  ASSERT_TRUE(fs::exists(templates / "VT_241A.tpl"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const PdfReading::Run run = PdfReading::Start(tool.string(), {print.string(), pdf.string()});
    c.undo();
    if (c.said.empty()) {
      EXPECT_EQ(run.exit, 0) << run.err;
      EXPECT_TRUE(fs::exists(pdf));
    } else {
      EXPECT_EQ(run.exit, 4);
      EXPECT_EQ(run.err.rfind(c.said, 0), 0u) << run.err;
      EXPECT_FALSE(fs::exists(pdf));
    }
    EXPECT_EQ(run.out, "");
    fs::remove(pdf);
  }
  fs::remove_all(outer);
}

// The tool, which does not know the case, gives the PDF no more rights
// than the chapter files it read (0640 here, with the mask 022), and
// their group: her empty 0666 file under the PDF's name in the group's
// folder is replaced by his file, which she can neither read nor write.
TEST_F(ReportPdfTest, TheToolsPdfTakesNoMoreRightsThanTheChaptersItRead) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const mode_t outer = ::umask(022);
  WriteReport({0, 0, 1, 0});
  for (const auto& e : fs::directory_iterator(Session::PrintFolder))
    if (Upper(e.path().extension().string()) == ".PDT") fs::permissions(e.path(), fs::perms(0640));
  const fs::path shared = tempDir / "archive";
  Colleague::SharedFolder(shared, 02770);
  const fs::path pdf = shared / "p5.pdf";
  std::ofstream(pdf) << "";
  ASSERT_EQ(::chmod(pdf.c_str(), 0666), 0);
  Colleague::Give(pdf);
  const PdfReading::Run run = Tool({Session::PrintFolder.string(), pdf.string()});
  ::umask(outer);
  EXPECT_EQ(run.exit, 0) << run.err;
  struct stat st {};
  ASSERT_EQ(::stat(pdf.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(st.st_gid, ::getegid());
  EXPECT_GT(st.st_size, 0);
  EXPECT_FALSE(Colleague::CanRead(pdf));
}

}  // namespace

namespace {

// The variables that would override LANG, which the children run without.
const std::vector<std::string> kLocaleVariables = {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"};

// The environment of a Japanese desktop for a child process: LANG
// ja_JP.UTF-8, with the locale made into the test's folder (LOCPATH) where
// the machine has not generated it; empty with the reason in why where
// neither is possible.
std::vector<std::pair<std::string, std::string>> JapaneseDesktop(const fs::path& scratch, std::string& why) {
  std::vector<std::pair<std::string, std::string>> env = {{"LANG", "ja_JP.UTF-8"}};
  const PdfReading::Run listed = PdfReading::Start("locale", {"-a"});
  if (listed.out.find("ja_JP.utf8") == std::string::npos) {
    const fs::path folder = scratch / "locales";
    fs::create_directories(folder);
    const PdfReading::Run made =
        PdfReading::Start("localedef", {"-i", "ja_JP", "-f", "UTF-8", (folder / "ja_JP.UTF-8").string()});
    if (!fs::exists(folder / "ja_JP.UTF-8" / "LC_CTYPE")) {
      why = "no ja_JP.UTF-8 locale and none could be made (package locales): " + made.err;
      return {};
    }
    env.emplace_back("LOCPATH", folder.string());
  }
  // The child takes the locale indeed: `locale` says nothing on standard
  // error when it can set it.
  const PdfReading::Run check = PdfReading::Start("locale", {}, kLocaleVariables, env);
  if (!check.err.empty() || check.out.find("LC_CTYPE=\"ja_JP.UTF-8\"") == std::string::npos) {
    why = "the ja_JP.UTF-8 locale cannot be set: " + check.err;
    return {};
  }
  return env;
}

// The same print folder gives the same PDF under a Japanese locale as
// under C.UTF-8: every page's text (the primes of γ'rc, ｄ', As' included)
// and every page as drawn.
TEST_F(ReportPdfTest, ThePdfIsTheSameUnderEveryLocale) {
  std::string why;
  const auto japanese = JapaneseDesktop(tempDir, why);
  if (japanese.empty()) GTEST_SKIP() << why;
  const std::vector<std::pair<std::string, std::string>> plain = {{"LANG", "C.UTF-8"}};
  for (const std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method == 0 ? "allowable stress" : "limit state");
    WriteReport({0, 0, 1, method});
    const fs::path a = tempDir / "c.pdf", b = tempDir / "ja.pdf";
    ASSERT_EQ(PdfReading::Start(VANTOR_PDF_TOOL, {Session::PrintFolder.string(), a.string()}, kLocaleVariables, plain).exit, 0);
    ASSERT_EQ(PdfReading::Start(VANTOR_PDF_TOOL, {Session::PrintFolder.string(), b.string()}, kLocaleVariables, japanese).exit, 0);
    const PdfReading::Run textA = PdfReading::Start("pdftotext", {"-enc", "UTF-8", a.string(), "-"});
    const PdfReading::Run textB = PdfReading::Start("pdftotext", {"-enc", "UTF-8", b.string(), "-"});
    EXPECT_GT(std::count(textA.out.begin(), textA.out.end(), '\''), 0);
    EXPECT_EQ(std::count(textB.out.begin(), textB.out.end(), '\''), std::count(textA.out.begin(), textA.out.end(), '\''));
    EXPECT_EQ(PdfReading::PageTexts(b, true), PdfReading::PageTexts(a, true));
    const int pages = PdfReading::ReadInfo(a).pages;
    ASSERT_EQ(PdfReading::ReadInfo(b).pages, pages);
    for (int page = 1; page <= pages; ++page)
      EXPECT_TRUE(PdfReading::Picture(b, page, 72, tempDir) == PdfReading::Picture(a, page, 72, tempDir))
          << "page " << page;
    fs::remove(a);
    fs::remove(b);
  }
}

}  // namespace

namespace {

// Runs the build's copy of the templates (cmake -P) from source into
// destination with the process's mask; its exit code.
int CopyTemplates(const fs::path& source, const fs::path& destination) {
  QProcess copy;
  copy.start(VANTOR_CMAKE, {"-DSOURCE=" + QString::fromStdString(source.string()),
                            "-DDESTINATION=" + QString::fromStdString(destination.string()), "-P",
                            VANTOR_SOURCE_DIR "/cmake/CopyTemplates.cmake"});
  if (!copy.waitForFinished(120000)) return -1;
  return copy.exitCode();
}

}  // namespace

// A build made under the mask 002 (a clone of the ordinary user's on many
// systems): its folder is the group's to write and the templates came
// 0664 from the clone. The build makes its templates folder 0755 and each
// template 0644 whatever the mask, and a folder the group may write only
// through the builder's own group (the superuser's, or the user's private
// group) is his: the tool lays out the print folder there with no fault.
TEST_F(ReportPdfTest, ABuildUnderTheGroupsMaskLaysOutAPrintFolder) {
  WriteReport({0, 0, 1, 0});
  const fs::path clone = tempDir / "clone", built = tempDir / "built", pdf = tempDir / "built.pdf";
  const mode_t mask = ::umask(002);
  fs::create_directories(clone);
  for (const auto& entry : fs::directory_iterator(ReportPdf::TemplateFolder()))
    fs::copy_file(entry.path(), clone / entry.path().filename());
  fs::permissions(clone / "VT_241A.tpl", fs::perms(0664));
  fs::create_directory(built);
  const int copied = CopyTemplates(clone, built / "templates");
  fs::copy_file(VANTOR_PDF_TOOL, built / "vantor2-pdf");
  ::umask(mask);
  ASSERT_EQ(copied, 0);
  EXPECT_EQ(fs::status(built).permissions(), fs::perms(0775)) << "the build folder as the mask makes it";
  EXPECT_EQ(fs::status(built / "templates").permissions(), fs::perms(0755));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(built / "templates")) {
    EXPECT_EQ(fs::symlink_status(entry.path()).permissions(), fs::perms(0644)) << entry.path();
    ++files;
  }
  EXPECT_EQ(files, std::distance(fs::directory_iterator(clone), {}));
  if (!TextFile::GroupIsOwnersOwn(::getegid(), ::geteuid())) {
    fs::remove_all(built);
    fs::remove_all(clone);
    GTEST_SKIP() << "the builder's group has other members here: the build folder is rightly refused";
  }
  const PdfReading::Run run = PdfReading::Start((built / "vantor2-pdf").string(), {Session::PrintFolder.string(), pdf.string()});
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(fs::exists(pdf));
  fs::remove(pdf);
  fs::remove_all(built);
  fs::remove_all(clone);
}
