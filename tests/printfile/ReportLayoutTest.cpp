// The report read back from a print folder and laid out on sheets through
// page templates: small print folders and templates written here, with
// the columns and lines worked out by hand from the template format
// (docs/report-templates.md).
#include "printfile/ReportLayout.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <string_view>
#include <vector>

#include "base/TextFile.h"
#include "support/Colleague.h"
#include "support/ProgramFixture.h"

namespace fs = std::filesystem;
using ReportLayout::Report;
using ReportLayout::Sheet;
using ReportLayout::Text;

// A namespace of its own: the test files are compiled several to a unit.
namespace report_layout_test {

// 13 May 2026, 09:07:05, the case 岸壁A.
const std::string kStamp = "  26  05  13  09  07  05        岸壁A";

class ReportLayoutTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    print = tempDir / "report";
    templates = tempDir / "templates";
    fs::create_directories(print);
    fs::create_directories(templates);
  }

  // A file of the print folder as the report run writes it: code page 932,
  // CR LF after every line.
  void WritePrint(const std::string& name, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& l : lines) bytes += TextFile::ToCp932(l) + "\r\n";
    std::ofstream(print / name, std::ios::binary) << bytes;
  }
  void WriteChapter(const std::string& name, const std::string& title, std::vector<std::string> body) const {
    body.insert(body.begin(), {title, kStamp});
    WritePrint(name, body);
  }
  void WriteTemplate(const std::string& name, const std::string& text) const {
    std::ofstream(templates / name, std::ios::binary) << text;
  }
  Report Lay() const { return ReportLayout::LayOut(print, templates); }

  fs::path print;
  fs::path templates;
};

const Text* Find(const Sheet& sheet, std::string_view text) {
  for (const Text& t : sheet.texts)
    if (t.text == text) return &t;
  return nullptr;
}

// The headings stand in the contents in this order, each with its page
// number at the right edge.
void ExpectEntries(const Sheet& contents, const std::vector<std::pair<const char*, const char*>>& entries) {
  double last = -1;
  for (const auto& [heading, page] : entries) {
    const Text* t = Find(contents, heading);
    ASSERT_NE(t, nullptr) << heading;
    EXPECT_GT(t->line, last) << heading;
    last = t->line;
    bool numbered = false;
    for (const Text& n : contents.texts)
      if (n.line == t->line && n.text == page && n.col == ReportLayout::kColumns - 1) numbered = true;
    EXPECT_TRUE(numbered) << heading << " on page " << page;
  }
}

// The sheet (after the contents sheet) that holds text, and the text.
struct Found {
  int sheet = -1;
  double col = -1, line = -1;
  Text::Style style = Text::Style::Body;
};
Found Where(const Report& r, std::string_view text) {
  for (const Sheet& s : r.sheets)
    if (s.number != 0)
      if (const Text* t = Find(s, text)) return Found{s.number, t->col, t->line, t->style};
  return {};
}

bool HasFault(const Report& r, std::string_view part) {
  for (const std::string& f : r.faults)
    if (f.find(part) != std::string::npos) return true;
  return false;
}

bool FaultPrinted(const Report& r, std::string_view part) {
  for (const Sheet& s : r.sheets)
    for (const Text& t : s.texts)
      if (t.style == Text::Style::Fault && t.text.find(part) != std::string::npos) return true;
  return false;
}

// ------------------------------------------------------------ values

TEST_F(ReportLayoutTest, ValuesStandAtTheirFieldsAndAWiderValueWidensTheLineAndIsSaid) {
  // "  B = " takes columns 0-5, the field {01______} columns 6-15, " m"
  // follows; "ａｂ" takes columns 0-3, {02} columns 4-7, then "ｃ".
  // A value wider than its field moves what follows it on its line: the
  // page says so below itself. At the end of a line ("{03}") it moves
  // nothing and is not said.
  WriteTemplate("T1.tpl", "# a test page\n|  B = {01______} m\n|ａｂ{02}ｃ\n");
  WriteTemplate("T2.tpl", "|  L = {03}\n");
  WriteChapter("PRINT01.PDT", "設計条件",
               {"$M0 設計条件", "$1  T1.PFM", "01        4.00", "02  全角",     // fits its field
                "$0  T1.PFM", "01    123456.000", "02  全角全",                 // wider than both fields
                "$0  T2.PFM", "03  12345.678"});
  const Report r = Lay();
  ASSERT_GE(r.sheets.size(), 2u);
  const Sheet& s = r.sheets[1];
  EXPECT_EQ(s.number, 1);
  EXPECT_EQ(s.chapterTitle, "設計条件");
  EXPECT_EQ(s.caseName, "岸壁A");
  EXPECT_EQ(s.date, "2026/05/13 09:07");
  struct Row {
    const char* text;
    double col, line;
  };
  // The chapter heading takes lines 0 and 1; the first page lines 2 and 3,
  // the second 4 and 5.
  const Row rows[] = {
      {"B =", 2, 2},  {"4.00", 12, 2},       {"m", 17, 2},  {"ａｂ", 0, 3}, {"全角", 4, 3},  {"ｃ", 8, 3},
      {"B =", 2, 4},  {"123456.000", 8, 4},  {"m", 19, 4},  {"ａｂ", 0, 5}, {"全角全", 4, 5}, {"ｃ", 10, 5},
  };
  std::vector<const Text*> seen;
  for (const Row& row : rows) {
    bool found = false;
    for (const Text& t : s.texts)
      if (t.text == row.text && t.col == row.col && t.line == row.line) found = true;
    EXPECT_TRUE(found) << row.text << " at column " << row.col << ", line " << row.line;
  }
  const Text* heading = Find(s, "設計条件");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->style, Text::Style::ChapterHeading);
  EXPECT_EQ(heading->line, 0);
  const std::vector<std::string> said = {
      "テンプレート「T1.PFM」のキー「01」の値「  123456.000」が欄の幅を超え、同じ行の後の項目がずれています（PRINT01.PDT）。",
      "テンプレート「T1.PFM」のキー「02」の値「全角全」が欄の幅を超え、同じ行の後の項目がずれています（PRINT01.PDT）。"};
  EXPECT_EQ(r.faults, said);
  EXPECT_EQ(r.widenedFields, (std::vector<std::string>{"T1.PFM 01", "T1.PFM 02"}));
  // In place: in red below the second page, before the third (a text is
  // placed in runs between its blanks), each on two lines: 117 and 111
  // columns, wider than the body's 96.
  for (std::size_t i = 0; i < said.size(); ++i) {
    const std::string head = said[i].substr(0, said[i].find("の値"));
    bool found = false;
    for (const Text& t : s.texts)
      if (t.text.starts_with(head) && t.style == Text::Style::Fault && t.line == 6 + 2 * static_cast<double>(i))
        found = true;
    EXPECT_TRUE(found) << said[i];
  }
  const Text* third = Find(s, "12345.678");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->line, 10);
}

// A "?|" line stands only where the page has a value for each of its
// fields; left out, it takes no line: the lines, rules and figure below it
// move up, and the page is as much shorter.
TEST_F(ReportLayoutTest, ALineOfValuesThePageHasNotIsLeftOutAndWhatFollowsMovesUp) {
  WriteTemplate("T.tpl",
                "|head\n"
                "?|  a = {01__} b = {02__}\n"
                "?|  note\n"
                "|  c = {03__}\n"
                "@hline 4 1 10\n"
                "@figure 1 5 F.PZK\n");
  WritePrint("F.PZK", {"図", "02 01"});
  WriteChapter("PRINT01.PDT", "設計条件",
               {"$1  T.PFM", "01  1", "02  2", "03  3",  // every line
                "$0  T.PFM", "03  6",                    // the second line left out
                "$0  E.PFM"});
  WriteTemplate("E.tpl", "|end\n");
  const Report r = Lay();
  ASSERT_GE(r.sheets.size(), 2u);
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  const Sheet& s = r.sheets[1];
  struct Row {
    const char* text;
    double line;
  };
  // The first page: lines 0 to 3, its figure 0.8 lines high on line 4
  // (rounded up: 5 lines); the second from line 5, one line shorter.
  const Row rows[] = {{"head", 0}, {"1", 1}, {"2", 1}, {"note", 2}, {"3", 3},
                      {"head", 5}, {"note", 6}, {"6", 7}, {"end", 9}};
  for (const Row& row : rows) {
    bool found = false;
    for (const Text& t : s.texts)
      if (t.text == row.text && t.line == row.line) found = true;
    EXPECT_TRUE(found) << row.text << " on line " << row.line;
  }
  int shown = 0;
  for (const Text& t : s.texts) shown += t.text == "a =" ? 1 : 0;
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(s.rules.size(), 2u);
  EXPECT_EQ(s.rules[0].line1, 3);
  EXPECT_EQ(s.rules[1].line1, 7);
  ASSERT_EQ(s.figures.size(), 2u);
  EXPECT_EQ(s.figures[0].line, 4);
  EXPECT_EQ(s.figures[1].line, 8);
}

TEST_F(ReportLayoutTest, SuperscriptsStayForThePainterAndTakeNoColumns) {
  // "(kN/m$U2$Z)" takes 7 columns: the field after it starts at column 8.
  WriteTemplate("T.tpl", "|(kN/m$U2$Z) {01}\n");
  WriteChapter("PRINT01.PDT", "設計条件", {"$1  T.PFM", "01  x$U3$Z"});
  const Report r = Lay();
  ASSERT_GE(r.sheets.size(), 2u);
  const Text* unit = Find(r.sheets[1], "(kN/m$U2$Z)");
  const Text* value = Find(r.sheets[1], "x$U3$Z");
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->col, 8);
}

// ------------------------------------------------------------ sheets

TEST_F(ReportLayoutTest, PagesBreakOntoNewSheets) {
  std::string tall;
  for (int i = 1; i <= 20; ++i) tall += "|行" + std::to_string(i) + "\n";
  WriteTemplate("TALL.tpl", tall);
  WriteTemplate("ONE.tpl", "|一行\n");
  // Heading 2 lines; pages of 20 lines at 2 and 22; the third would end at
  // 62 > 56: sheet 2 at 0; "$1" starts sheet 3 though 20 lines fit.
  WriteChapter("PRINT01.PDT", "設計条件",
               {"$M0 設計条件", "$1  TALL.PFM", "$0  TALL.PFM", "$0  TALL.PFM", "$1  ONE.PFM", "$0  ONE.PFM"});
  const Report r = Lay();
  ASSERT_EQ(r.sheets.size(), 4u);  // the contents and three sheets
  std::vector<std::pair<int, double>> firstLines;
  for (const Sheet& s : r.sheets)
    for (const Text& t : s.texts)
      if (t.text == "行1" || t.text == "一行") firstLines.emplace_back(s.number, t.line);
  const std::vector<std::pair<int, double>> expected = {{1, 2}, {1, 22}, {2, 0}, {3, 0}, {3, 1}};
  EXPECT_EQ(firstLines, expected);
  EXPECT_EQ(r.sheets[2].chapterTitle, "設計条件");
  EXPECT_EQ(r.sheets[3].caseName, "岸壁A");
}

TEST_F(ReportLayoutTest, AHeadingAndTheSpacersAfterItStandWithTheirPage) {
  WriteTemplate("FILL.tpl", "@lines 50\n|前\n");
  WriteTemplate("1行.tpl", "@lines 1\n");
  WriteTemplate("P5.tpl", "|五行\n|\n|\n|\n|\n");
  // Heading 0-1, 50 lines 2-51; the section heading, the spacer and the
  // five lines would end at 59: all three go to sheet 2.
  WriteChapter("PRINT01.PDT", "設計条件", {"$M0 章", "$1  FILL.PFM", "$M1 節", "$0  1行.pfm", "$0  P5.PFM", "$M1 末"});
  const Report r = Lay();
  ASSERT_EQ(r.sheets.size(), 3u);
  const Found section = Where(r, "節");
  EXPECT_EQ(std::make_pair(section.sheet, section.line), std::make_pair(2, 0.0));
  const Found page = Where(r, "五行");
  EXPECT_EQ(std::make_pair(page.sheet, page.line), std::make_pair(2, 2.0));
  // A heading with no page after it stands at the chapter's end.
  const Found last = Where(r, "末");
  EXPECT_EQ(std::make_pair(last.sheet, last.line), std::make_pair(2, 7.0));
}

TEST_F(ReportLayoutTest, AValueLineAfterAHeadingBelongsToThePageAbove) {
  WriteTemplate("2行.tpl", "@lines 2\n|{00}\n");
  WriteTemplate("P.tpl", "|頁\n");
  WriteChapter("PRINT03.PDT", "底版の設計", {"$1  P.PFM", "$0  2行.pfm", "$M1 曲げモーメント", "00  上側", "$0  P.PFM"});
  const Report r = Lay();
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  // 頁 0; the spacer 1-2 with its caption on line 1; the heading 3; 頁 4.
  const std::pair<const char*, double> lines[] = {{"上側", 1}, {"曲げモーメント", 3}};
  for (const auto& [text, line] : lines) EXPECT_EQ(Where(r, text).line, line) << text;
  double second = -1;
  for (const Text& t : r.sheets[1].texts)
    if (t.text == "頁") second = t.line;
  EXPECT_EQ(second, 4);
}

TEST_F(ReportLayoutTest, ATablesHeadingIsRepeatedOnAContinuedSheet) {
  WriteTemplate("1行.tpl", "@lines 1\n");
  WriteTemplate("HEAD.tpl", "|  項目  値\n@hline 2 1 40\n|\n");
  std::string row = "|行 {01}\n";
  for (int i = 2; i <= 10; ++i) row += "|\n";
  WriteTemplate("ROW.tpl", row);
  WriteTemplate("END.tpl", "@lines 50\n|終わり\n");
  std::vector<std::string> body = {"$M0 表", "$1  1行.pfm", "$0  HEAD.PFM", "$H  HEAD.PFM"};
  for (int i = 1; i <= 6; ++i) {
    body.push_back("$0  ROW.PFM");
    body.push_back("01  " + std::to_string(i));
  }
  body.insert(body.end(), {"$H", "$0  END.PFM"});
  WriteChapter("PRINT02.PDT", "前壁の設計", body);
  const Report r = Lay();
  // Heading 0-1, spacer 2, table heading 3-4, rows at 5, 15, 25, 35, 45;
  // the sixth row goes to sheet 2 under the repeated heading (0-1) at 2;
  // after "$H" the 50-line page goes to sheet 3 without the heading.
  ASSERT_EQ(r.sheets.size(), 4u);
  std::vector<std::pair<int, double>> headings;
  for (const Sheet& s : r.sheets)
    for (const Text& t : s.texts)
      if (t.text == "項目") headings.emplace_back(s.number, t.line);
  const std::vector<std::pair<int, double>> expectedHeadings = {{1, 3}, {2, 0}};
  EXPECT_EQ(headings, expectedHeadings);
  const std::pair<int, double> rows[] = {{1, 5}, {1, 15}, {1, 25}, {1, 35}, {1, 45}, {2, 2}};
  for (int i = 1; i <= 6; ++i) {
    const Found f = Where(r, std::to_string(i));
    EXPECT_EQ(std::make_pair(f.sheet, f.line), rows[i - 1]) << "row " << i;
    EXPECT_EQ(f.col, 3) << "row " << i;
  }
  // The heading's rule comes with it.
  ASSERT_EQ(r.sheets[2].rules.size(), 1u);
  EXPECT_EQ(r.sheets[2].rules[0].line1, 1);
  EXPECT_EQ(r.sheets[2].rules[0].col1, 0);
  EXPECT_EQ(r.sheets[2].rules[0].col2, 40);
  EXPECT_EQ(Where(r, "終わり").sheet, 3);
}

TEST_F(ReportLayoutTest, ATableHeadingAloneAtTheFootGoesOverWithItsFirstRow) {
  WriteTemplate("FILL.tpl", "@lines 50\n|前\n");
  WriteTemplate("HEAD.tpl", "|項目\n|\n");
  WriteTemplate("ROW.tpl", "|行 {01}\n|\n|\n|\n|\n");
  // Heading 0-1, 50 lines 2-51, the table heading 52-53 would leave its
  // 5-line row no room: both go to sheet 2, the heading once.
  WriteChapter("PRINT02.PDT", "前壁の設計",
               {"$M0 表", "$1  FILL.PFM", "$M1 断面力", "$0  HEAD.PFM", "$H  HEAD.PFM", "$0  ROW.PFM", "01  1", "$H"});
  const Report r = Lay();
  ASSERT_EQ(r.sheets.size(), 3u);
  int headings = 0;
  for (const Sheet& s : r.sheets)
    for (const Text& t : s.texts)
      if (t.text == "項目") ++headings;
  EXPECT_EQ(headings, 1);
  const Found section = Where(r, "断面力");
  EXPECT_EQ(std::make_pair(section.sheet, section.line), std::make_pair(2, 0.0));
  EXPECT_EQ(section.style, Text::Style::SectionHeading);
  EXPECT_EQ(Where(r, "項目").line, 1);
  EXPECT_EQ(Where(r, "1").line, 3);
  // The contents give the section the sheet it moved to.
  const Sheet& contents = r.sheets[0];
  const Text* entry = Find(contents, "断面力");
  ASSERT_NE(entry, nullptr);
  bool two = false;
  for (const Text& t : contents.texts)
    if (t.line == entry->line && t.text == "2" && t.col == 95) two = true;
  EXPECT_TRUE(two);
}

TEST_F(ReportLayoutTest, TheContentsSheetComesFirstWithEveryHeadingsPageNumber) {
  WriteTemplate("P.tpl", "|頁\n");
  WriteChapter("PRINT01.PDT", "設計条件", {"$M0 設計条件", "$1  P.PFM", "$M1 形状寸法", "$0  P.PFM", "$M1 潮位", "$1  P.PFM"});
  WriteChapter("PRINT03.PDT", "底版の設計", {"$M0 底版の設計", "$1  P.PFM", "$1  P.PFM", "$M1 設計荷重", "$0  P.PFM"});
  // Chapter 1: sheets 1 and 2 ("$1" before 潮位); chapter 3 starts sheet 3,
  // its second "$1" sheet 4. Each sheet is handed on when it is done, the
  // contents last.
  std::vector<int> handed;
  const Report r = ReportLayout::LayOut(print, templates, [&](const Sheet& s) { handed.push_back(s.number); });
  EXPECT_EQ(handed, (std::vector<int>{1, 2, 3, 4, 0}));
  ASSERT_EQ(r.sheets.size(), 5u);
  EXPECT_EQ(r.sheets[0].number, 0);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(r.sheets[i].number, i);
  EXPECT_EQ(r.sheets[3].chapterTitle, "底版の設計");
  const Sheet& contents = r.sheets[0];
  EXPECT_EQ(contents.caseName, "岸壁A");
  const std::vector<std::pair<const char*, const char*>> entries = {
      {"設計条件", "1"}, {"形状寸法", "1"}, {"潮位", "2"}, {"底版の設計", "3"}, {"設計荷重", "4"}};
  ExpectEntries(contents, entries);
  // A chapter heading stands at the left edge, a section heading indented.
  EXPECT_LT(Find(contents, "設計条件")->col, Find(contents, "形状寸法")->col);
}

// The input check list writes no chapter heading: the contents find it
// all the same, under its title line, at its first sheet, between the
// chapters around it.
TEST_F(ReportLayoutTest, AChapterWithoutAHeadingStandsInTheContentsUnderItsTitle) {
  WriteTemplate("P.tpl", "|頁\n");
  WriteChapter("PRINT08.PDT", "数量計算", {"$M0 数量計算", "$1  P.PFM", "$1  P.PFM"});
  WriteChapter("PRINT09.PDT", "入力データチェックリスト", {"$1  P.PFM", "$M1 寸法", "$1  P.PFM"});
  const Report r = Lay();
  ASSERT_EQ(r.sheets.size(), 5u);
  const Sheet& contents = r.sheets[0];
  // 数量計算 on sheet 1, the list from sheet 3, its section on sheet 4.
  const std::vector<std::pair<const char*, const char*>> entries = {
      {"数量計算", "1"}, {"入力データチェックリスト", "3"}, {"寸法", "4"}};
  ExpectEntries(contents, entries);
  // A chapter's entry, as 数量計算's: at the left edge, in the heading style.
  EXPECT_EQ(Find(contents, "入力データチェックリスト")->col, Find(contents, "数量計算")->col);
  EXPECT_EQ(Find(contents, "入力データチェックリスト")->style, Find(contents, "数量計算")->style);
  // No heading is printed on its sheet: the chapter's pages are as written.
  EXPECT_EQ(Where(r, "入力データチェックリスト").sheet, -1);
}

// Asked to stop, the layout ends at once with the sheets laid out so far,
// each handed on, and no contents sheet.
TEST_F(ReportLayoutTest, ALayoutAskedToStopEndsWithTheSheetsLaidOutSoFar) {
  WriteTemplate("P.tpl", "|頁\n");
  std::vector<std::string> body = {"$M0 長い章"};
  for (int i = 0; i < 40; ++i) body.push_back("$1  P.PFM");
  WriteChapter("PRINT01.PDT", "長い章", body);
  WriteChapter("PRINT02.PDT", "次の章", {"$M0 次の章", "$1  P.PFM"});
  std::vector<int> handed;
  bool saidNo = false;
  int askedAfterNo = 0;
  const Report r = ReportLayout::LayOut(
      print, templates, [&](const Sheet& s) { handed.push_back(s.number); }, nullptr, nullptr,
      [&] {
        if (saidNo) ++askedAfterNo;
        saidNo = handed.size() >= 3;
        return !saidNo;
      });
  EXPECT_TRUE(r.stopped);
  // Sheets 1 to 3 were done when it was asked to stop; the fourth, begun,
  // is handed on as it stands.
  EXPECT_EQ(handed, (std::vector<int>{1, 2, 3, 4}));
  ASSERT_EQ(r.sheets.size(), handed.size());
  for (std::size_t i = 0; i < handed.size(); ++i) EXPECT_EQ(r.sheets[i].number, handed[i]);
  EXPECT_EQ(Where(r, "次の章").sheet, -1);
  EXPECT_EQ(askedAfterNo, 0) << "not asked again once it said no";
  // Never stopped: the whole report and its contents.
  const Report whole = ReportLayout::LayOut(print, templates, {}, nullptr, nullptr, [] { return true; });
  EXPECT_FALSE(whole.stopped);
  EXPECT_EQ(whole.sheets.size(), 1u + 40u + 1u);
  EXPECT_EQ(whole.sheets[0].number, 0);
}

TEST_F(ReportLayoutTest, TheRunningHeadSaysWhatTheChapterHeadingAndTheContentsSay) {
  WriteTemplate("P.tpl", "|頁\n");
  // The pull-out chapter's file is titled more shortly than its heading;
  // the input check list has no heading of its own.
  WriteChapter("PRINT06.PDT", "抜け出しの検討", {"$M0 抜け出しに対する検討", "$1  P.PFM", "$1  P.PFM"});
  WriteChapter("PRINT07.PDT", "吊り鉄筋の設計", {"$1  1行.PFM", "$M0 吊り鉄筋の計算", "$M1 必要鉄筋径", "$0  P.PFM"});
  WriteChapter("PRINT09.PDT", "入力データチェックリスト", {"$1  P.PFM"});
  WriteTemplate("1行.tpl", "@lines 1\n");
  const Report r = Lay();
  std::vector<std::string> heads;
  for (const Sheet& s : r.sheets)
    if (s.number != 0) heads.push_back(s.chapterTitle);
  const std::vector<std::string> expected = {"抜け出しに対する検討", "抜け出しに対する検討", "吊り鉄筋の計算",
                                             "入力データチェックリスト"};
  EXPECT_EQ(heads, expected);
  ASSERT_NE(Find(r.sheets[0], "抜け出しに対する検討"), nullptr);
  ASSERT_NE(Find(r.sheets[0], "吊り鉄筋の計算"), nullptr);
}

TEST_F(ReportLayoutTest, TheFirstSheetNamesTheWorkAndTheLeaderDotsFollowEachHeadingAlike) {
  WriteTemplate("P.tpl", "|頁\n");
  WriteChapter("PRINT01.PDT", "設計条件", {"$M0 設計条件", "$1  P.PFM", "$M1 形状寸法", "$0  P.PFM"});
  WriteChapter("PRINT08.PDT", "数量計算", {"$M0 数量計算", "$1  P.PFM"});
  // The input check list's first page, as chapter 9 generates it.
  WritePrint("VT_901.PFM", {"VT_901.PFM", "22", "【設計条件１】", "  ◎業務名称  [○○港岸壁改良工事]", "",
                            "  ◎設計基準                   港湾基準", "  ◎設計手法                   限界状態設計法",
                            "   ◇採用する基準              H19基準を採用"});
  WriteChapter("PRINT09.PDT", "入力データチェックリスト", {"$1  VT_901.PFM"});
  const Report r = Lay();
  const Sheet& first = r.sheets[0];
  ASSERT_EQ(first.number, 0);
  // label, value, line: one line each from the top, the value at column 16.
  const std::tuple<const char*, const char*, double> work[] = {
      {"業務名称", "○○港岸壁改良工事", 0},
      {"データファイル", "岸壁A", 1},
      {"設計基準", "港湾基準（H19基準を採用）", 2},
      {"設計手法", "限界状態設計法", 3},
      {"作成日", "2026/05/13 09:07", 4},
  };
  for (const auto& [label, value, line] : work) {
    const Text* l = Find(first, label);
    const Text* v = Find(first, value);
    ASSERT_NE(l, nullptr) << label;
    ASSERT_NE(v, nullptr) << value;
    EXPECT_EQ(std::make_pair(l->line, l->col), std::make_pair(line, 0.0)) << label;
    EXPECT_EQ(std::make_pair(v->line, v->col), std::make_pair(line, 16.0)) << value;
  }
  // The contents below the work: every heading's dots two columns after
  // its last character, whatever its length.
  const Text* title = Find(first, "目　　次");
  ASSERT_NE(title, nullptr);
  EXPECT_GT(title->line, 4);
  for (const auto& [heading, col, columns] : {std::tuple{"設計条件", 0.0, 8}, {"形状寸法", 4.0, 8}, {"数量計算", 0.0, 8},
                                              {"入力データチェックリスト", 0.0, 24}}) {
    const Text* h = Find(first, heading);
    if (std::string_view(heading) == "入力データチェックリスト" && h == nullptr) continue;  // a chapter without a heading
    ASSERT_NE(h, nullptr) << heading;
    EXPECT_EQ(h->col, col) << heading;
    bool dotted = false;
    for (const Text& t : first.texts)
      if (t.line == h->line && !t.text.empty() && t.text.find_first_not_of('.') == std::string::npos)
        dotted = t.col == col + columns + 2;
    EXPECT_TRUE(dotted) << heading;
  }
}

TEST_F(ReportLayoutTest, AReportWithoutTheInputCheckListNamesWhatItKnows) {
  WriteTemplate("P.tpl", "|頁\n");
  WriteChapter("PRINT01.PDT", "設計条件", {"$M0 設計条件", "$1  P.PFM"});
  const Report r = Lay();
  const Sheet& first = r.sheets[0];
  EXPECT_EQ(Find(first, "業務名称"), nullptr);
  ASSERT_NE(Find(first, "データファイル"), nullptr);
  EXPECT_EQ(Find(first, "データファイル")->line, 0);
  ASSERT_NE(Find(first, "2026/05/13 09:07"), nullptr);
}

TEST_F(ReportLayoutTest, ChaptersInOrderWithTheLimitStateFilesWhereWritten) {
  WriteTemplate("P.tpl", "|頁\n");
  for (const char* name : {"PRINT09.PDT", "PRINT02G.PDT", "print01.pdt", "PRINT03G.PDT", "PRINT07.PDT", "PRINT10.PDT"})
    WriteChapter(name, name, {"$1  P.PFM"});
  const Report r = Lay();
  std::vector<std::string> titles;
  for (const Sheet& s : r.sheets)
    if (s.number != 0) titles.push_back(s.chapterTitle);
  const std::vector<std::string> expected = {"print01.pdt", "PRINT02G.PDT", "PRINT03G.PDT", "PRINT07.PDT", "PRINT09.PDT"};
  EXPECT_EQ(titles, expected);
}

// Without a run record the folder's chapter files say the method: chapters
// 2 to 6 have a file of each method, the others one file for both; a
// folder holding files of the two methods in any of chapters 2 to 6 is
// refused, naming the first of each.
TEST_F(ReportLayoutTest, WithoutTheRunTheChapterFilesSayTheMethod) {
  struct Case {
    std::vector<const char*> files;
    std::vector<std::string> titles;  // the chapters laid out, in order
    std::string refusal;               // a part of the one refusal; empty: none
  };
  const Case cases[] = {
      {{"PRINT09.PDT", "PRINT08.PDT", "PRINT07.PDT", "PRINT04G.PDT", "PRINT01.PDT"},
       {"PRINT01.PDT", "PRINT04G.PDT", "PRINT07.PDT", "PRINT08.PDT", "PRINT09.PDT"},
       ""},
      {{"PRINT06.PDT", "PRINT05.PDT", "PRINT04.PDT", "PRINT03.PDT", "PRINT02.PDT"},
       {"PRINT02.PDT", "PRINT03.PDT", "PRINT04.PDT", "PRINT05.PDT", "PRINT06.PDT"},
       ""},
      {{"PRINT01.PDT", "PRINT03.PDT", "PRINT05G.PDT", "PRINT06G.PDT"},
       {},
       "許容応力度法の章のファイル「PRINT03.PDT」と限界状態設計法の章のファイル「PRINT05G.PDT」があり"},
      {{"PRINT02G.PDT", "PRINT06.PDT", "PRINT04.PDT"},
       {},
       "許容応力度法の章のファイル「PRINT04.PDT」と限界状態設計法の章のファイル「PRINT02G.PDT」があり"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front());
    fs::remove_all(print);
    fs::create_directories(print);
    WriteTemplate("P.tpl", "|頁\n");
    for (const char* name : c.files) WriteChapter(name, name, {"$1  P.PFM"});
    const Report r = Lay();
    std::vector<std::string> titles;
    for (const Sheet& s : r.sheets)
      if (s.number != 0) titles.push_back(s.chapterTitle);
    EXPECT_EQ(titles, c.titles);
    if (c.refusal.empty()) {
      EXPECT_TRUE(r.refusals.empty()) << r.refusals.front();
    } else {
      ASSERT_EQ(r.refusals.size(), 1u);
      EXPECT_NE(r.refusals[0].find(c.refusal), std::string::npos) << r.refusals[0];
    }
  }
}

TEST_F(ReportLayoutTest, NamesAreFoundInAnyLetterCase) {
  WriteTemplate("vt_5.tpl", "|五 {01}\n@figure 11 2\n");
  WriteTemplate("2行.tpl", "@lines 2\n");
  WritePrint("fig.pzk", {"図", "10 05", "L 0000 0000 1000 0500 0 01"});
  WriteChapter("print01.pdt", "設計条件", {"$1  2行.PFM", "$0  VT_5.PFM      FIG.PZK", "01  7"});
  const Report r = Lay();
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  const Found f = Where(r, "7");
  EXPECT_EQ(std::make_pair(f.line, f.col), std::make_pair(2.0, 3.0));
  ASSERT_EQ(r.sheets.size(), 2u);
  ASSERT_EQ(r.sheets[1].figures.size(), 1u);
  const ReportLayout::FigureBox& box = r.sheets[1].figures[0];
  EXPECT_EQ(box.col, 10);
  EXPECT_EQ(box.line, 3);  // the page's line 2, the page at line 2
  EXPECT_EQ(box.figure.records.size(), 1u);
}

TEST_F(ReportLayoutTest, APageOfAFigureAloneAndTheFixedFigures) {
  WriteTemplate("P.tpl", "|下\n");
  // The fixed figure: in the templates folder, and in the print folder too
  // for the second (the print folder's is taken).
  WriteTemplate("FIX.PZK", "固定\r\n04 02\r\nA 0100 0100 0050 01\r\n");
  WriteTemplate("BOTH.PZK", "固定\r\n04 02\r\nA 0100 0100 0050 01\r\n");
  WritePrint("BOTH.PZK", {"計算", "04 02", "L 0 0 1 1 0 1", "L 0 0 1 1 0 1"});
  WriteTemplate("Q.tpl", "|上\n@figure 1 2 fix.pzk\n@figure 20.5 0.75 BOTH.PZK\n");
  WritePrint("VT_108.PZK", {"一般形状図", "40 10"});
  // The figure alone: 80 columns wide, centred ((96 - 80) / 2 = 8), 8
  // lines high, so the next page stands at line 8.
  WriteChapter("PRINT01.PDT", "設計条件", {"$1                  VT_108.PZK", "$0  P.PFM", "$0  Q.PFM"});
  const Report r = Lay();
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  ASSERT_EQ(r.sheets.size(), 2u);
  const Sheet& s = r.sheets[1];
  ASSERT_EQ(s.figures.size(), 3u);
  EXPECT_EQ(s.figures[0].col, 8);
  EXPECT_EQ(s.figures[0].line, 0);
  EXPECT_EQ(s.figures[0].figure.caption, "一般形状図");
  EXPECT_EQ(Where(r, "下").line, 8);
  EXPECT_EQ(Where(r, "上").line, 9);
  EXPECT_EQ(s.figures[1].figure.caption, "固定");
  EXPECT_EQ(s.figures[1].col, 0);
  EXPECT_EQ(s.figures[1].line, 10);
  EXPECT_EQ(s.figures[2].figure.caption, "計算");
  EXPECT_EQ(s.figures[2].col, 19.5);
  EXPECT_EQ(s.figures[2].line, 8.75);  // a quarter line above the page's line 1
}

TEST_F(ReportLayoutTest, TheNextPageStandsBelowAFiguresDrawingThatReachesPastItsBox) {
  // Each figure is 45 x 15 units (12 lines) and placed at the page's line
  // 3 (top 2); the next page starts under the box, line 2 + 12 = 14, unless
  // the drawing goes deeper: a line to y 2520 (20.16 lines: 2 + 20.16 =
  // 22.16, the next page at 23), a circle at y 2000 of radius 500 (y 2500,
  // 20 lines: 22), a text at y 1600 (12.8 lines: 14.8, so 15).
  WriteTemplate("F.tpl", "|図\n@figure 1 3\n");
  WriteTemplate("N.tpl", "|次\n");
  WritePrint("DEEP.PZK", {"線", "45 15", "L 0100 0100 0100 2520 0 1"});
  WritePrint("ROUND.PZK", {"円", "45 15", "A 1000 2000 0500 1"});
  WritePrint("WORD.PZK", {"字", "45 15", "K 0100 1600 0070 0 0 0", "ｄ"});
  WritePrint("BOX.PZK", {"枠", "45 15", "L 0 0 4500 1500 0 1"});
  struct Case {
    const char* figure;
    double next;
  };
  for (const Case c : {Case{"DEEP.PZK", 23}, Case{"ROUND.PZK", 22}, Case{"WORD.PZK", 15}, Case{"BOX.PZK", 14}}) {
    SCOPED_TRACE(c.figure);
    WriteChapter("PRINT01.PDT", "設計条件", {std::string("$1  F.PFM       ") + c.figure, "$0  N.PFM"});
    const Report r = Lay();
    EXPECT_TRUE(r.faults.empty()) << r.faults.front();
    EXPECT_EQ(Where(r, "次").line, c.next);
  }
}

TEST_F(ReportLayoutTest, TheInputCheckListsOwnPagesAsWritten) {
  WritePrint("VT_901.PFM", {"VT_901.PFM", "22", "【設計条件１】", "  ◎標準  [無題]", "", "   ◇天端高          1.500"});
  WriteChapter("PRINT09.PDT", "入力データチェックリスト", {"$1  VT_901.PFM"});
  const Report r = Lay();
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  const std::pair<const char*, std::pair<double, double>> texts[] = {
      {"【設計条件１】", {0, 0}}, {"◎標準", {1, 2}}, {"[無題]", {1, 10}}, {"◇天端高", {3, 3}}, {"1.500", {3, 21}}};
  for (const auto& [text, at] : texts) {
    const Found f = Where(r, text);
    EXPECT_EQ(std::make_pair(f.line, f.col), at) << text;
  }
  EXPECT_EQ(Where(r, "VT_901.PFM").sheet, -1);
  EXPECT_EQ(Where(r, "22").sheet, -1);
}

TEST_F(ReportLayoutTest, APageTallerThanASheetRunsOnBetweenLines) {
  std::vector<std::string> lines = {"VT_901_2.PFM", "59"};
  for (int i = 1; i <= 60; ++i) lines.push_back("行" + std::to_string(i));
  WritePrint("VT_901_2.PFM", lines);
  WritePrint("TALL.PZK", {"高い図", "10 80"});  // 64 lines
  WriteTemplate("P.tpl", "|次\n");
  WriteChapter("PRINT09.PDT", "入力データチェックリスト",
               {"$1  VT_901_2.PFM", "$0                  TALL.PZK", "$0  P.PFM"});
  const Report r = Lay();
  // Lines 1-56 on sheet 1, 57-60 on sheet 2; the figure does not fit below
  // them and takes sheet 3 (no empty sheet for the rest of its box); the
  // next page goes to sheet 4.
  ASSERT_EQ(r.sheets.size(), 5u);
  const std::pair<const char*, std::pair<int, double>> at[] = {
      {"行1", {1, 0}}, {"行56", {1, 55}}, {"行57", {2, 0}}, {"行60", {2, 3}}, {"次", {4, 0}}};
  for (const auto& [text, where] : at) {
    const Found f = Where(r, text);
    EXPECT_EQ(std::make_pair(f.sheet, f.line), where) << text;
  }
  ASSERT_EQ(r.sheets[3].figures.size(), 1u);
  EXPECT_EQ(r.sheets[3].figures[0].line, 0);
}

// ------------------------------------------------------------ faults

TEST_F(ReportLayoutTest, FaultsArePrintedInPlaceAndTheRestIsLaidOut) {
  WriteTemplate("OK.tpl", "|良 {01}\n@figure 1 2\n");
  WritePrint("BAD.PZK", {"壊れ", "10 02", "L 0 0 10 10 0 1", "L 0100 x"});
  WriteChapter("PRINT01.PDT", "設計条件",
               {"$M0 設計条件", "$1  NONE.PFM", "01    12.5", "$0  OK.PFM      GONE.PZK", "01  1", "02  孤立",
                "$0  OK.PFM      BAD.PZK", "01  2", "$Q  何か", "$0  OK.PFM"});
  const Report r = Lay();
  // An unknown template: said, and its values printed as written.
  EXPECT_TRUE(FaultPrinted(r, "NONE.PFM"));
  EXPECT_EQ(Where(r, "01").sheet, 1);
  EXPECT_EQ(Where(r, "12.5").sheet, 1);
  EXPECT_EQ(r.missingTemplates, std::vector<std::string>{"NONE.PFM"});
  // A key without a field: said with its value.
  EXPECT_TRUE(FaultPrinted(r, "孤立"));
  EXPECT_EQ(r.keysWithoutField, std::vector<std::string>{"OK.PFM 02"});
  // A missing figure and a damaged one (what was read before the damage
  // is drawn).
  EXPECT_TRUE(FaultPrinted(r, "GONE.PZK"));
  EXPECT_EQ(r.missingFigures, std::vector<std::string>{"GONE.PZK"});
  EXPECT_TRUE(FaultPrinted(r, "BAD.PZK"));
  ASSERT_EQ(r.sheets.size(), 2u);
  ASSERT_EQ(r.sheets[1].figures.size(), 1u);
  EXPECT_EQ(r.sheets[1].figures[0].figure.records.size(), 1u);
  // A damaged line: said, never printed as it stands.
  EXPECT_TRUE(HasFault(r, "PRINT01.PDT の 11 行目"));
  // The last page names no figure: its template's place for one stays
  // empty. The pages around the faults are all laid out.
  EXPECT_EQ(Where(r, "1").sheet, 1);
  EXPECT_EQ(Where(r, "2").sheet, 1);
  int pages = 0;
  for (const Text& t : r.sheets[1].texts)
    if (t.text == "良") ++pages;
  EXPECT_EQ(pages, 3);
  for (const char* f : {"NONE.PFM", "キー「02」", "GONE.PZK", "BAD.PZK", "11 行目"}) EXPECT_TRUE(HasFault(r, f)) << f;
  EXPECT_EQ(r.faults.size(), 5u);
  for (const Sheet& s : r.sheets)
    for (const Text& t : s.texts) EXPECT_EQ(t.text.find("$Q"), std::string::npos);
}

// A chapter naming a template or figure by a path (through "../", from
// "/", or down a folder) names no file of its folders: said as such, even
// where a file stands at that path, never as a file missing, and nothing
// is read from there.
TEST_F(ReportLayoutTest, ANameOutOfTheFoldersIsSaidAsSuch) {
  WriteTemplate("OK.tpl", "|良 {01}\n@figure 1 2\n");
  std::ofstream(tempDir / "OUT.tpl") << "|外 {01}\n";
  WritePrint("../OUT.PZK", {"L 0 0 10 10 0 1"});
  const std::string outside = "」はテンプレートのフォルダーの外を指す名前のため、読みません（";
  const std::string figureOutside = "」は印刷フォルダーとテンプレートのフォルダーの外を指す名前のため、読みません。";
  struct Case {
    std::string line;   // the page command
    std::string fault;  // the start of the fault said
  };
  const std::vector<Case> cases = {
      {"$0  ../OUT.PFM", "テンプレート「../OUT.PFM" + outside},
      {"$0  " + (tempDir / "OUT.PFM").string(), "テンプレート「" + (tempDir / "OUT.PFM").string() + outside},
      {"$0  sub/OK.PFM", "テンプレート「sub/OK.PFM" + outside},
      {"$0  ..", "テンプレート「.." + outside},
      {"$0  OK.PFM      ../OUT.PZK", "図ファイル「../OUT.PZK" + figureOutside},
      {"$0  OK.PFM      /etc/OUT.PZK", "図ファイル「/etc/OUT.PZK" + figureOutside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WriteChapter("PRINT01.PDT", "設計条件", {"$M0 設計条件", c.line, "01  1"});
    const Report r = Lay();
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_EQ(r.faults[0].rfind(c.fault, 0), 0u) << r.faults[0];
    // Printed in place (a long one wrapped over lines: its head).
    EXPECT_TRUE(FaultPrinted(r, c.fault.substr(0, c.fault.find("「") + 3)));
    EXPECT_FALSE(HasFault(r, "がありません"));
    EXPECT_TRUE(r.missingTemplates.empty());
    EXPECT_TRUE(r.missingFigures.empty());
    EXPECT_EQ(Where(r, "外").sheet, -1) << "nothing read from out of the folders";
  }
}

TEST_F(ReportLayoutTest, ADamagedHeadOfAChapterIsSaid) {
  WriteTemplate("P.tpl", "|頁\n");
  WritePrint("PRINT02.PDT", {"前壁の設計", "  26  05  xx", "$1  P.PFM"});
  WritePrint("PRINT03.PDT", {});
  const Report r = Lay();
  EXPECT_TRUE(FaultPrinted(r, "PRINT02.PDT の 2 行目"));
  EXPECT_TRUE(FaultPrinted(r, "PRINT03.PDT の 2 行目"));
  EXPECT_EQ(Where(r, "頁").sheet, 1);
  ASSERT_EQ(r.sheets.size(), 3u);
  EXPECT_EQ(r.sheets[1].chapterTitle, "前壁の設計");
  EXPECT_EQ(r.sheets[1].date, "");
}

TEST_F(ReportLayoutTest, DamagedLinesAreSaidAndNeverPrintedAsCommands) {
  // Each chapter line below is damaged; each stands in a page before its
  // value line, which is kept.
  const char* damaged[] = {"$",       "$0",        "$0  ",   "$0  A.PFM B.PZK C", "$M0", "$M2 見出し", "$H$0",
                           "$E  余り", "0",        "1234 5",  "01x 5",             "x01 5", "$0A.PFM"};
  WriteTemplate("P.tpl", "|頁 {01}\n");
  // A damaged template: its page lines are still used.
  WriteTemplate("Q.tpl", "|良い行\n@lines -1\n@hline 1\n@figure 0 1\n@unknown\n悪い行\n|{ {01} {_} {01_\n");
  WritePrint("BIG.PZK", {"図", "10 05", "L 99999999999 0 0 0 0 1"});
  int n = 0;
  for (const char* line : damaged) {
    WriteChapter("PRINT01.PDT", "設計条件", {"$1  P.PFM", line, "01  前", "$0  P.PFM", "01  後"});
    const Report r = Lay();
    EXPECT_TRUE(FaultPrinted(r, "PRINT01.PDT の 4 行目")) << line;
    EXPECT_EQ(Where(r, "前").sheet, 1) << line;
    EXPECT_EQ(Where(r, "後").sheet, 1) << line;
    for (const Sheet& s : r.sheets)
      for (const Text& t : s.texts)
        for (const char* command : {"$M", "$0", "$1", "$H", "$E"}) EXPECT_EQ(t.text.find(command), std::string::npos) << line;
    ++n;
  }
  EXPECT_EQ(n, 13);
  WriteChapter("PRINT01.PDT", "設計条件", {"$1  Q.PFM      BIG.PZK", "01  値"});
  const Report r = Lay();
  EXPECT_TRUE(HasFault(r, "Q.PFM")) << (r.faults.empty() ? "" : r.faults.front());
  EXPECT_TRUE(HasFault(r, "BIG.PZK"));
  // Below the template's fault lines: lines 2, 3, 5, 6 and 7 (its fault
  // of 120 columns on two lines).
  EXPECT_EQ(Where(r, "良い行").line, 6);
  EXPECT_EQ(Where(r, "{").sheet, 1);
  EXPECT_EQ(Where(r, "値").col, 2);       // "{ " takes columns 0 and 1
  EXPECT_EQ(Where(r, "{_} {01_").col, 7);  // no fields: still on the line as text
}

TEST_F(ReportLayoutTest, EveryDamagedLineOfATemplateIsSaidWithItsText) {
  // Each line below is damaged; the formulas in braces are plain text.
  const std::string text =
      "# a comment\n"
      "|  w = k·{4c+0.7(cs-φ)}·(σse/Es)   Cd = {1 - erf(c)}  {01}\n"
      "@lines x\n"
      "|  D = {0l} kN\n"
      "悪い行\n"
      "|  {02 } {O3} {__} {4_5}\n"
      "|  σ = {03_\n"
      "@hline 2 1 10\n"
      "@unknown 1\n";
  const std::vector<std::string> faults = ReportLayout::TemplateFaults("T.PFM", text);
  const std::vector<std::string> expected = {
      "テンプレート「T.PFM」の 3 行目が壊れています：「@lines x」",
      "テンプレート「T.PFM」の 4 行目の「{0l}」は欄になっていません（欄は「{」、キーの数字、「_」、「}」）：「|  D = {0l} kN」",
      "テンプレート「T.PFM」の 5 行目が壊れています：「悪い行」",
      "テンプレート「T.PFM」の 6 行目の「{02 }」は欄になっていません（欄は「{」、キーの数字、「_」、「}」）：「|  {02 } {O3} {__} {4_5}」",
      "テンプレート「T.PFM」の 7 行目の「{03_」は欄になっていません（欄は「{」、キーの数字、「_」、「}」）：「|  σ = {03_」",
      "テンプレート「T.PFM」の 9 行目が壊れています：「@unknown 1」",
  };
  EXPECT_EQ(faults, expected);
  // Each brace text meant as a field is one on its own.
  for (const char* broken : {"{0l}", "{01 }", "{ 01}", "{O1}", "{_}", "{1a}", "{01_", "{1_2}"})
    EXPECT_EQ(ReportLayout::TemplateFaults("T.PFM", std::string("|x ") + broken + " y\n").size(), 1u) << broken;
  for (const char* plain : {"{4c+0.7(cs-φ)}", "{1 - erf(c / (2·√(Dd·T)))}", "{ab}", "{}", "{", "}", "{01}", "{01___}"})
    EXPECT_TRUE(ReportLayout::TemplateFaults("T.PFM", std::string("|x ") + plain + " y\n").empty()) << plain;

  // On the sheet: every fault at the top of the page, then the page.
  WriteTemplate("T.tpl", text);
  WriteChapter("PRINT01.PDT", "設計条件", {"$1  T.PFM", "01  7.5"});
  const Report r = Lay();
  for (const std::string& f : expected) EXPECT_TRUE(HasFault(r, f)) << f;
  EXPECT_EQ(Where(r, "7.5").sheet, 1);
  EXPECT_GE(Where(r, "7.5").line, 6);
  EXPECT_EQ(Where(r, "D = {0l} kN").sheet, 1);
}

TEST_F(ReportLayoutTest, AFaultLongerThanTheBodyWrapsWithinTheMargins) {
  // A value far wider than its field, followed by a unit: its fault names
  // the value and runs past 96 columns.
  WriteTemplate("W.tpl", "|  V = {01} m3\n|次の行\n");
  const std::string value(70, '9');
  WriteChapter("PRINT01.PDT", "設計条件", {"$1  W.PFM", "01  " + value});
  const Report r = Lay();
  ASSERT_EQ(r.widenedFields, std::vector<std::string>{"W.PFM 01"});
  int faultLines = 0;
  std::string joined;
  for (const Sheet& s : r.sheets)
    for (const Text& t : s.texts) {
      if (t.style != Text::Style::Fault) continue;
      ++faultLines;
      joined += t.text;
      // Every piece ends within the body's 96 columns.
      EXPECT_LE(t.col + TextFile::Cp932Length(t.text), ReportLayout::kColumns) << t.text;
    }
  EXPECT_GE(faultLines, 2);
  EXPECT_EQ(joined, r.faults.at(0));
  // The page's lines stand above it, its second line right below the first.
  EXPECT_EQ(Where(r, "次の行").line, 1);
}

TEST_F(ReportLayoutTest, AChapterBeyondAnyReportsSizeIsRefusedBeforeItIsLaidOut) {
  WriteTemplate("P.tpl", "|頁 {01}\n");
  // One page command more than the bound, in a chapter of its own; the
  // other chapters are laid out.
  std::vector<std::string> pages;
  for (std::size_t i = 0; i <= ReportLayout::kMostChapterPages; ++i) pages.push_back("$1  P.PFM");
  WriteChapter("PRINT02.PDT", "前壁の設計", pages);
  // Lines: the bound's worth of value lines under one page.
  std::vector<std::string> lines = {"$1  P.PFM"};
  for (std::size_t i = 0; i < ReportLayout::kMostChapterLines; ++i) lines.push_back("01  1");
  WriteChapter("PRINT03.PDT", "底版の設計", lines);
  WriteChapter("PRINT01.PDT", "設計条件", {"$1  P.PFM", "01  一"});
  const Report r = Lay();
  const std::string pageFault = "PRINT02.PDT はページ 2001 枚・2003 行あり、計算書の章として大きすぎるため割り付けません（1 章はページ 2000 枚・20000 行まで）。";
  const std::string lineFault = "PRINT03.PDT はページ 1 枚・20003 行あり、計算書の章として大きすぎるため割り付けません（1 章はページ 2000 枚・20000 行まで）。";
  EXPECT_EQ(r.faults, (std::vector<std::string>{pageFault, lineFault}));
  // The contents sheet, the first chapter's sheet, and a sheet of each
  // refused chapter with its title and its fault alone.
  ASSERT_EQ(r.sheets.size(), 4u);
  EXPECT_EQ(Where(r, "一").sheet, 1);
  EXPECT_EQ(r.sheets[2].chapterTitle, "前壁の設計");
  EXPECT_TRUE(FaultPrinted(r, "PRINT02.PDT はページ 2001 枚"));
  EXPECT_EQ(r.sheets[3].chapterTitle, "底版の設計");
  for (std::size_t i = 2; i <= 3; ++i)
    for (const Text& t : r.sheets[i].texts) EXPECT_EQ(t.style, Text::Style::Fault) << t.text;
}

TEST_F(ReportLayoutTest, AFolderWithoutAReportIsSaid) {
  struct Case {
    const char* name;
    bool make;
    const char* said;
  };
  const Case cases[] = {{"empty", true, "計算書のファイルがありません"}, {"missing", false, "がありません"}};
  for (const Case& c : cases) {
    print = tempDir / c.name;
    if (c.make) fs::create_directories(print);
    const Report r = Lay();
    ASSERT_EQ(r.sheets.size(), 1u) << c.name;
    EXPECT_EQ(r.sheets[0].number, 0);
    ASSERT_EQ(r.faults.size(), 1u) << c.name;
    EXPECT_NE(r.faults[0].find(c.said), std::string::npos) << r.faults[0];
    // Wrapped within the body: its lines joined are the fault.
    std::string printed;
    for (const Text& t : r.sheets[0].texts)
      if (t.style == Text::Style::Fault) printed += t.text;
    EXPECT_EQ(printed, r.faults[0]) << c.name;
  }
}

TEST_F(ReportLayoutTest, AnotherUsersPrintFolderIsNotRead) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another user";
  WriteTemplate("P.tpl", "|頁\n");
  WriteChapter("PRINT01.PDT", "設計条件", {"$1  P.PFM"});
  ASSERT_EQ(::chown(print.c_str(), 65534, 65534), 0);
  const Report r = Lay();
  ASSERT_EQ(r.sheets.size(), 1u);
  ASSERT_EQ(r.faults.size(), 1u);
  EXPECT_NE(r.faults[0].find("このユーザーのものではない"), std::string::npos) << r.faults[0];
  EXPECT_TRUE(FaultPrinted(r, "このユーザーのものではない"));
}

TEST_F(ReportLayoutTest, AnotherUsersLinkToAPrintFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a link to another user";
  WriteTemplate("P.tpl", "|頁\n");
  WriteChapter("PRINT01.PDT", "設計条件", {"$1  P.PFM"});
  const fs::path link = tempDir / "link";
  fs::create_directory_symlink(print, link);
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  const Report r = ReportLayout::LayOut(link, templates);
  ASSERT_EQ(r.sheets.size(), 1u);
  ASSERT_EQ(r.faults.size(), 1u);
  // Her link is called hers, and not read through (nothing is written).
  EXPECT_EQ(r.faults[0], link.string() + " は他のユーザーのシンボリックリンクのため、読みません。");
  EXPECT_EQ(Where(r, "頁").sheet, -1);
}

// ------------------------------------------------------------ whose files

// The login name of uid, for the expected texts ("nobody" for the
// colleague of the tests).
std::string LoginOf(uid_t uid) {
  const passwd* p = ::getpwuid(uid);
  return p ? p->pw_name : std::to_string(uid);
}

// The colleague's file (the user "nobody") at path, with the text of a
// chapter that prints her own value.
void HerChapter(const fs::path& path) {
  std::ofstream(path, std::ios::binary) << TextFile::ToCp932("第2章\r\n" + kStamp + "\r\n$1  P.PFM\r\n01  999.9\r\n");
  ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0);
}

// The report a run wrote, an allowable-stress one (chapters 1 and 2, no
// chapter 4, a figure), laid out with that run's files: what the run
// wrote is laid out; any file added, replaced, written again or removed
// since is refused, named with whose file it is, and no chapter is laid
// out.
TEST_F(ReportLayoutTest, WithTheRunsFilesOnlyTheyAreLaidOutAndAnyChangeIsRefusedByName) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give files to another user";
  const std::string me = LoginOf(::geteuid());
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> refusals;  // each a part of one refusal, in order
  };
  const Case cases[] = {
      {"nothing changed", [] {}, {}},
      {"her limit-state chapter 2 added",
       [&] { HerChapter(print / "PRINT02G.PDT"); },
       {"PRINT02G.PDT は計算で作成したファイルではありません（nobody のファイルです）。"}},
      {"her chapter 4 where the run wrote none",
       [&] { HerChapter(print / "PRINT04.PDT"); },
       {"PRINT04.PDT は計算で作成したファイルではありません（nobody のファイルです）。"}},
      {"her chapter 2 under another letter case",
       [&] { HerChapter(print / "pRINT02.PDT"); },
       {"に、大文字と小文字だけが異なる名前のファイル「", "pRINT02.PDT は計算で作成したファイルではありません（nobody のファイルです）。"}},
      {"chapter 2 replaced by hers",
       [&] {
         HerChapter(print / "hers");
         fs::rename(print / "hers", print / "PRINT02.PDT");
       },
       {"PRINT02.PDT は計算で作成した後で、別のファイルに置き換えられています（nobody のファイルです）。"}},
      {"chapter 1 written again in place",
       [&] { std::ofstream(print / "PRINT01.PDT", std::ios::binary | std::ios::app) << "01  1\r\n"; },
       {"PRINT01.PDT は計算で作成した後で書き換えられています（" + me + " のファイルです）。"}},
      {"the figure removed", [&] { fs::remove(print / "FIG.PZK"); }, {"FIG.PZK は計算で作成した後で削除されています。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(print);
    fs::create_directories(print);
    WriteTemplate("P.tpl", "|値 {01}\n");
    WriteChapter("PRINT01.PDT", "第1章", {"$1  P.PFM", "01  1.5"});
    WriteChapter("PRINT02.PDT", "第2章", {"$1  P.PFM     FIG.PZK", "01  2.5"});
    WritePrint("FIG.PZK", {"図", "10 05", "L 0000 0000 1000 0500 0 01"});
    // A figure of an earlier run, which this run's chapters do not name.
    WritePrint("OLD.PZK", {"図", "10 05", "L 0000 0000 1000 0500 0 01"});
    ReportLayout::RunFiles run{{"PRINT01.PDT", "PRINT02.PDT", "PRINT04.PDT"}, {}};
    {
      TextFile::WalkFailure failure;
      const TextFile::Folder folder = TextFile::OpenFolder(print, failure);
      for (const char* name : {"PRINT01.PDT", "PRINT02.PDT", "PRINT04.PDT", "FIG.PZK"})
        run.files.push_back(ReportLayout::LookAt(folder, name));
    }
    c.change();
    const Report r = ReportLayout::LayOut(print, templates, {}, &run);
    ASSERT_EQ(r.refusals.size(), c.refusals.size()) << (r.refusals.empty() ? "" : r.refusals.front());
    EXPECT_FALSE(r.templatesRefused) << "a new calculation mends it";
    for (std::size_t i = 0; i < c.refusals.size(); ++i)
      EXPECT_NE(r.refusals[i].find(c.refusals[i]), std::string::npos) << r.refusals[i];
    EXPECT_EQ(Where(r, "999.9").sheet, -1);
    if (c.refusals.empty()) {
      EXPECT_TRUE(r.faults.empty()) << r.faults.front();
      EXPECT_EQ(Where(r, "1.5").sheet, 1);
      EXPECT_EQ(Where(r, "2.5").sheet, 2);
      ASSERT_EQ(r.sheets.size(), 3u);
      EXPECT_EQ(r.sheets[2].figures.size(), 1u);
    } else {
      EXPECT_EQ(r.sheets.size(), 1u) << "no chapter laid out";
    }
    TextFile::WalkFailure failure;
    EXPECT_EQ(ReportLayout::ChangesSinceRun(TextFile::OpenFolder(print, failure), run).empty(), c.refusals.empty());
  }
}

// A file a chapter's page names that is not the user's (its figure, a
// page of the input check list's own) is refused: the chapter naming it is
// still laid out whole, the refused figure's cause where the figure would
// have stood, and no chapter after it is read.
TEST_F(ReportLayoutTest, AFileAPageNamesThatIsRefusedEndsTheReportAfterItsChapter) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give files to another user";
  struct Case {
    const char* what;
    const char* command;  // the page command of chapter 1's first page
    const char* file;     // the file it names, hers
    std::vector<std::string> lines;
    bool printed;  // the refusal stands on the sheet as a fault
  };
  const Case cases[] = {
      {"her figure", "$1  P.PFM     HER.PZK", "HER.PZK", {"図", "10 05", "L 0000 0000 1000 0500 0 01"}, true},
      // Refused, the page is laid out on its template.
      {"her page of its own", "$1  HER.PFM", "HER.PFM", {"HER.PFM", "1", "偽の頁"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(print);
    fs::create_directories(print);
    WriteTemplate("P.tpl", "|値 {01}\n");
    WriteTemplate("HER.tpl", "|値 {01}\n");
    WriteChapter("PRINT01.PDT", "第1章", {c.command, "01  1.5", "$1  P.PFM", "01  1.7"});
    WriteChapter("PRINT02.PDT", "第2章", {"$1  P.PFM", "01  2.5"});
    WritePrint(c.file, c.lines);
    ASSERT_EQ(::lchown((print / c.file).c_str(), 65534, 65534), 0);
    const Report r = Lay();
    const std::string refusal =
        print.string() + "/" + c.file + " は nobody のファイルで、このユーザーのものではないため、読みません。";
    EXPECT_EQ(r.refusals, std::vector<std::string>{refusal});
    EXPECT_EQ(HasFault(r, refusal), c.printed);
    EXPECT_EQ(Where(r, "1.5").sheet, 1);
    EXPECT_EQ(Where(r, "1.7").sheet, 2) << "the chapter goes on after the refused file";
    EXPECT_EQ(Where(r, "偽の頁").sheet, -1);
    EXPECT_EQ(Where(r, "2.5").sheet, -1) << "no chapter after it is read";
    for (const Sheet& s : r.sheets) EXPECT_TRUE(s.figures.empty());
  }
}

// A print folder whose run is not known (the command-line tool's): only
// the user's own files are read, one method's chapters, no two names that
// differ only in letter case; a link is called one. The PDF's rights are
// those all chapters read have.
TEST_F(ReportLayoutTest, WithoutTheRunOnlyTheUsersOwnFilesOfOneMethodAreRead) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give files to another user";
  const std::string shownPrint = print.string();
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string refusal;  // a part of the one refusal; empty: none
    std::string fault;    // a part of a fault; empty: none
  };
  const Case cases[] = {
      {"her chapter 3", [&] { HerChapter(print / "PRINT03.PDT"); },
       shownPrint + "/PRINT03.PDT は nobody のファイルで、このユーザーのものではないため、読みません。", ""},
      {"her limit-state chapter 2 beside his", [&] { HerChapter(print / "PRINT02G.PDT"); },
       "に許容応力度法の章のファイル「PRINT02.PDT」と限界状態設計法の章のファイル「PRINT02G.PDT」があり、どちらの計算書か分からないため、読みません。", ""},
      {"his chapter 2 under two letter cases",
       [&] { fs::copy_file(print / "PRINT02.PDT", print / "print02.PDT"); },
       "に、大文字と小文字だけが異なる名前のファイル「", ""},
      {"chapter 1 a link of his own",
       [&] {
         fs::rename(print / "PRINT01.PDT", tempDir / "elsewhere.PDT");
         fs::create_symlink(tempDir / "elsewhere.PDT", print / "PRINT01.PDT");
       },
       "", shownPrint + "/PRINT01.PDT はファイルではなく、シンボリックリンクのため、読みません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(print);
    fs::create_directories(print);
    fs::remove(tempDir / "elsewhere.PDT");
    WriteTemplate("P.tpl", "|値 {01}\n");
    WriteChapter("PRINT01.PDT", "第1章", {"$1  P.PFM", "01  1.5"});
    WriteChapter("PRINT02.PDT", "第2章", {"$1  P.PFM", "01  2.5"});
    ASSERT_EQ(::chmod((print / "PRINT01.PDT").c_str(), 0640), 0);
    ASSERT_EQ(::chmod((print / "PRINT02.PDT").c_str(), 0604), 0);
    c.change();
    const Report r = Lay();
    if (c.refusal.empty()) {
      EXPECT_TRUE(r.refusals.empty()) << r.refusals.front();
    } else {
      ASSERT_EQ(r.refusals.size(), 1u);
      EXPECT_NE(r.refusals[0].find(c.refusal), std::string::npos) << r.refusals[0];
      EXPECT_EQ(Where(r, "999.9").sheet, -1);
    }
    if (!c.fault.empty()) {
      EXPECT_TRUE(HasFault(r, c.fault)) << (r.faults.empty() ? "no fault" : r.faults.front());
      // Chapter 2 alone read: its rights.
      EXPECT_EQ(r.chapterRights, 0604u);
    }
  }
  // Both chapters read: the rights both have.
  fs::remove_all(print);
  fs::create_directories(print);
  WriteChapter("PRINT01.PDT", "第1章", {"$1  P.PFM", "01  1.5"});
  WriteChapter("PRINT02.PDT", "第2章", {"$1  P.PFM", "01  2.5"});
  ASSERT_EQ(::chmod((print / "PRINT01.PDT").c_str(), 0640), 0);
  ASSERT_EQ(::chmod((print / "PRINT02.PDT").c_str(), 0604), 0);
  const Report r = Lay();
  EXPECT_TRUE(r.refusals.empty());
  EXPECT_EQ(r.chapterRights, 0600u);
  EXPECT_EQ(r.chapterGroup, ::getegid());
}

// Templates and fixed figures are read only where nobody but the
// installer (the owner of the folder the templates folder is in) or the
// superuser may change them; anything else is refused with its cause.
TEST_F(ReportLayoutTest, TemplatesAreReadOnlyFromWhatTheInstallerAloneMayChange) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give files to another user";
  const fs::path program = tempDir / "program";
  templates = program / "templates";
  const std::string shownProgram = program.string(), shownTemplates = templates.string();
  // In a group others are in (the colleague's), with mode.
  const auto grouped = [](const fs::path& path, mode_t mode) {
    ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), 65534), 0);
    fs::permissions(path, fs::perms(mode));
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string refusal;  // a part of the refusal; empty: none
  };
  const Case cases[] = {
      {"as installed", [] {}, ""},
      {"a program folder with the sticky bit", [&] { fs::permissions(program, fs::perms(01777)); }, ""},
      {"a program folder the group may write", [&] { grouped(program, 02775); },
       "プログラムのフォルダー「" + shownProgram +
           "」はプログラムをインストールしたユーザー以外も書き換えられるため、そこにあるテンプレートを使いません。"},
      // The superuser's group, nobody else in it: the installer's own (a
      // build under the mask 002).
      {"folders and a template the installer's own group may write",
       [&] {
         for (const fs::path& p : {program, templates, templates / "P.tpl"}) ASSERT_EQ(::chown(p.c_str(), 0, 0), 0);
         fs::permissions(program, fs::perms(0775));
         fs::permissions(templates, fs::perms(0775));
         fs::permissions(templates / "P.tpl", fs::perms(0664));
       },
       ""},
      {"a templates folder the group may write", [&] { grouped(templates, 0775); },
       "テンプレートのフォルダー「" + shownTemplates + "」はプログラムをインストールしたユーザー以外も書き換えられるため、使いません。"},
      {"a templates folder with the sticky bit others may write", [&] { fs::permissions(templates, fs::perms(01777)); },
       "テンプレートのフォルダー「" + shownTemplates + "」はプログラムをインストールしたユーザー以外も書き換えられるため、使いません。"},
      {"her templates folder", [&] { ASSERT_EQ(::chown(templates.c_str(), 65534, 65534), 0); },
       "テンプレートのフォルダー「" + shownTemplates + "」はプログラムをインストールしたユーザー（" + LoginOf(::geteuid()) +
           "）のものではなく、nobody のフォルダーのため、使いません。"},
      {"her template", [&] { ASSERT_EQ(::chown((templates / "P.tpl").c_str(), 65534, 65534), 0); },
       shownTemplates + "/P.tpl はプログラムをインストールしたユーザー（" + LoginOf(::geteuid()) +
           "）のものではなく、nobody のファイルのため、使いません。"},
      {"a template the group may write", [&] { grouped(templates / "P.tpl", 0664); },
       shownTemplates + "/P.tpl はプログラムをインストールしたユーザー以外も書き換えられるファイルのため、使いません。"},
      {"her fixed figure", [&] { ASSERT_EQ(::chown((templates / "FIX.PZK").c_str(), 65534, 65534), 0); },
       shownTemplates + "/FIX.PZK はプログラムをインストールしたユーザー（"},
      {"a template under another letter case", [&] { WriteTemplate("p.TPL", "|偽 {01}\n"); },
       "テンプレートのフォルダー「" + shownTemplates + "」に、大文字と小文字だけが異なる名前のファイル「"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(program);
    fs::create_directories(templates);
    fs::permissions(program, fs::perms(0755));
    fs::permissions(templates, fs::perms(0755));
    WriteTemplate("P.tpl", "|値 {01}\n");
    std::ofstream(templates / "FIX.PZK", std::ios::binary) << "図\r\n10 05\r\nL 0000 0000 1000 0500 0 01\r\n";
    WriteChapter("PRINT01.PDT", "第1章", {"$1  P.PFM     FIX.PZK", "01  1.5"});
    c.change();
    const Report r = Lay();
    if (c.refusal.empty()) {
      EXPECT_TRUE(r.refusals.empty()) << r.refusals.front();
      EXPECT_TRUE(r.faults.empty()) << r.faults.front();
      EXPECT_EQ(Where(r, "1.5").sheet, 1);
    } else {
      ASSERT_FALSE(r.refusals.empty());
      EXPECT_NE(r.refusals[0].find(c.refusal), std::string::npos) << r.refusals[0];
      EXPECT_TRUE(r.templatesRefused) << "the administrator mends it, not a new calculation";
    }
  }
  // A link in the templates folder (the installer's own) is called a link.
  fs::remove(templates / "p.TPL");
  fs::remove(templates / "P.tpl");
  fs::create_symlink(tempDir / "P.tpl", templates / "P.tpl");
  std::ofstream(tempDir / "P.tpl") << "|値 {01}\n";
  const Report r = Lay();
  EXPECT_TRUE(HasFault(r, shownTemplates + "/P.tpl はファイルではなく、シンボリックリンクのため、読みません。"))
      << (r.faults.empty() ? "no fault" : r.faults.front());
  fs::remove_all(program);
}

// The engineer's own installation in a folder his group may write: the
// program folder itself is his alone, but a colleague may rename it within
// the group's folder and put a folder of hers, with her templates, under
// its name while the program runs. The templates are read from the program
// folder the program opened at its start, never from the one that has its
// path now.
TEST_F(ReportLayoutTest, TemplatesComeFromTheProgramFolderOpenedAtTheStartNotFromOneSwappedInItsPlace) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path group = tempDir / "group";
  Colleague::SharedFolder(group, 02775);
  const fs::path program = group / "program";
  templates = program / "templates";
  fs::create_directories(templates);
  fs::permissions(program, fs::perms(0755));
  fs::permissions(templates, fs::perms(0755));
  WriteTemplate("P.tpl", "|値 {01}\n");
  WriteChapter("PRINT01.PDT", "第1章", {"$1  P.PFM", "01  1.5"});
  // Her templates, ready to be copied as hers.
  const fs::path hers = tempDir / "hers";
  fs::create_directories(hers);
  std::ofstream(hers / "P.tpl", std::ios::binary) << "|OK(COLLEAGUE-TPL) {01}\n";
  fs::permissions(hers, fs::perms(0755));
  TextFile::WalkFailure failure;
  const TextFile::Folder opened = TextFile::OpenFolder(program, failure);
  ASSERT_TRUE(opened.IsOpen());
  // She swaps the program folder for hers (a rename within the group's
  // folder needs no right on the program folder).
  ASSERT_TRUE(Colleague::Rename(program, group / "old"));
  ASSERT_TRUE(Colleague::MakeFolder(program));
  ASSERT_EQ(Colleague::Run({"cp", "-R", hers.string(), templates.string()}), 0);
  ASSERT_EQ(fs::status(templates / "P.tpl").type(), fs::file_type::regular);
  const Report r = ReportLayout::LayOut(print, templates, {}, nullptr, &opened);
  EXPECT_TRUE(r.refusals.empty()) << r.refusals.front();
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  EXPECT_EQ(Where(r, "値").sheet, 1) << "the installer's template";
  EXPECT_EQ(Where(r, "OK(COLLEAGUE-TPL)").sheet, -1) << "her template";
  fs::remove_all(group);
  fs::remove_all(hers);
}

// ------------------------------------------------------------ figures

TEST_F(ReportLayoutTest, ReadFigureReadsEveryRecordKind) {
  WritePrint("F.PZK", {"前壁の設計 設計荷重 常時", "120 08", "L 0100 0201 0300 0400 0 01", "L 0100 0100 0100 0160 0 1",
                       "Y 0100 0100 0100 0160 30 20 2", "K -0012 1035 070 070 -034 1", "前壁$U2$Z",
                       "A 0500 0500 0035 01", "P 12345 -0005 0100 0100 0200 0200 3", "K 0001 0002 050 050 000 1", ""});
  const ReportLayout::Figure f = ReportLayout::ReadFigure(print / "F.PZK");
  EXPECT_EQ(f.name, "F.PZK");
  EXPECT_EQ(f.caption, "前壁の設計 設計荷重 常時");
  EXPECT_EQ(f.width, 120);
  EXPECT_EQ(f.height, 8);
  EXPECT_EQ(f.fault, "");
  struct Expected {
    char kind;
    std::vector<int> v;
    const char* text;
  };
  const Expected expected[] = {
      {'L', {100, 201, 300, 400, 0, 1}, ""},       {'L', {100, 100, 100, 160, 0, 1}, ""},
      {'Y', {100, 100, 100, 160, 30, 20, 2}, ""},  {'K', {-12, 1035, 70, 70, -34, 1}, "前壁$U2$Z"},
      {'A', {500, 500, 35, 1}, ""},                {'P', {12345, -5, 100, 100, 200, 200, 3}, ""},
      {'K', {1, 2, 50, 50, 0, 1}, ""},
  };
  ASSERT_EQ(f.records.size(), std::size(expected));
  for (std::size_t i = 0; i < f.records.size(); ++i) {
    EXPECT_EQ(f.records[i].kind, expected[i].kind) << i;
    EXPECT_EQ(f.records[i].v, expected[i].v) << i;
    EXPECT_EQ(f.records[i].text, expected[i].text) << i;
  }
}

TEST_F(ReportLayoutTest, ReadFigureSaysWhereAFileIsDamaged) {
  struct Case {
    std::vector<std::string> lines;
    std::size_t records;
    const char* said;  // the line named
  };
  const Case cases[] = {
      {{"図", "10 xx"}, 0, "2 行目"},
      {{"図"}, 0, "2 行目"},
      {{"図", "10 05", "L 0 0 1 1 0 1", "L 0 0 1 1 0"}, 1, "4 行目"},   // a field short
      {{"図", "10 05", "A 0 0 1 1", "Z 0 0 1 1"}, 1, "4 行目"},          // no such record
      {{"図", "10 05", "A 0 0 1 1", "A 0 0 1.5 1"}, 1, "4 行目"},        // no whole number
      {{"図", "10 05", "A 0 0 1 1", "K 0 0 70 70 0 1"}, 1, "5 行目"},    // a text record without its text
  };
  for (const Case& c : cases) {
    WritePrint("D.PZK", c.lines);
    const ReportLayout::Figure f = ReportLayout::ReadFigure(print / "D.PZK");
    EXPECT_EQ(f.records.size(), c.records) << c.said;
    EXPECT_NE(f.fault.find(c.said), std::string::npos) << f.fault;
    EXPECT_NE(f.fault.find("D.PZK"), std::string::npos) << f.fault;
  }
  const ReportLayout::Figure none = ReportLayout::ReadFigure(print / "NONE.PZK");
  EXPECT_FALSE(none.fault.empty());
  EXPECT_TRUE(none.records.empty());
}

}  // namespace report_layout_test
