// A chapter file read into its model: each page command with its value
// lines, the headings and the damaged lines, in the order the file meets
// them, with no file read and nothing laid out.
#include "printfile/ReportModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace report_model_test {

using ReportLayout::ChapterEntry;
using ReportLayout::ChapterModel;
using ReportLayout::ParseChapter;

// Ends every line with CR LF, the last one included. The bounds test relies on that final break
// adding no line of its own: two opening lines and 19998 blank ones count as exactly 20000.
std::string Text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// An entry in one line, to compare a chapter's entries whole.
std::string Describe(const ChapterEntry& e) {
  // Every kind but Page returns from the switch. Page breaks out to the longer description below,
  // which reads e.page.
  switch (e.kind) {
    case ChapterEntry::Kind::Heading: return std::string(e.chapter ? "M0 " : "M1 ") + e.text;
    case ChapterEntry::Kind::Fault: return "fault " + e.text;
    case ChapterEntry::Kind::TableEnd: return "table end";
    case ChapterEntry::Kind::RunningHead: return "running head " + e.text;
    case ChapterEntry::Kind::Page: break;
  }
  const ReportLayout::Page& p = e.page;
  std::string s = std::string(p.newSheet ? "$1 " : "$0 ") + "[" + p.templateName + "][" + p.figureName + "]";
  for (const ReportLayout::ValueLine& v : p.values) s += " " + v.key + "=" + v.value;
  if (p.tableHeading) s += " heading";
  for (const auto& [chapter, heading] : p.headingsAfter) s += std::string(chapter ? " M0 " : " M1 ") + heading;
  for (const std::string& f : p.faults) s += " / " + f;
  return s;
}

TEST(ReportModel, EntriesStandInTheOrderTheFileMeetsThem) {
  const ChapterModel m = ParseChapter("PRINT02.PDT", Text({
                                                         "前壁の設計 ",          // 1
                                                         "xx",                   // 2: no stamp
                                                         "$M0 第2章 前壁の設計",  // 3
                                                         "$1  VT_201.PFM",       // 4
                                                         "01  5.00",             // 5
                                                         "$M1 2.1 断面",          // 6: within the page
                                                         "02  abc",              // 7: still the page's
                                                         "$0  VT_202.PFM  F1.PZK",  // 8
                                                         "$H 表の見出し",         // 9
                                                         "001 x",                // 10
                                                         "$H",                   // 11
                                                         "$Q",                   // 12: outside a page
                                                         "$0",                   // 13: names nothing
                                                         "1x bad",               // 14: inside that page
                                                         "   ",                  // 15
                                                         "$M0 第2章 再び",        // 16: not the running head
                                                         "$1  F2.pzk",           // 17: a figure alone
                                                         "$E",                   // 18
                                                         "05  7",                // 19: before any page command
                                                         "$1  A.PFM B.PZK C",    // 20: one word too many
                                                     }));
  const std::string d = "PRINT02.PDT の ";
  const std::string broken = " 行目が壊れています。";
  EXPECT_EQ(m.title, "前壁の設計");
  EXPECT_FALSE(m.stamped);
  EXPECT_EQ(m.date, "");
  EXPECT_EQ(m.caseName, "");
  EXPECT_EQ(m.tooLarge, "");
  const std::vector<std::string> expected = {
      "fault " + d + "2" + broken,
      "running head 第2章 前壁の設計",
      "M0 第2章 前壁の設計",
      "$1 [VT_201.PFM][] 01=5.00 02=abc M1 2.1 断面",
      "$0 [VT_202.PFM][F1.PZK] 001=x heading",
      "table end",
      "fault " + d + "12" + broken,
      "$0 [][] M0 第2章 再び / " + d + "13" + broken + " / " + d + "14" + broken,
      "$1 [][F2.pzk]",
      "$0 [][] 05=7 / " + d + "19" + broken,
      "$1 [A.PFM][B.PZK] / " + d + "20" + broken,
  };
  // Comparing whole vectors also catches a missing, extra or misplaced entry.
  std::vector<std::string> entries;
  for (const ChapterEntry& e : m.entries) entries.push_back(Describe(e));
  EXPECT_EQ(entries, expected);
}

// The two-digit year 26 becomes 2026, the seconds (59) are dropped, and the case name loses the
// spaces around it. The running head entry comes just before the heading that sets it.
TEST(ReportModel, TheStampLineAndTheFirstNamedChapterHeading) {
  const ChapterModel m = ParseChapter("PRINT01.PDT", Text({"設計条件", "  26  12  16  06  40  59        岸壁B  ",
                                                         "$M0 ", "$M0 第1章 設計条件", "$M0 第1章 またの見出し"}));
  EXPECT_TRUE(m.stamped);
  EXPECT_EQ(m.date, "2026/12/16 06:40");
  EXPECT_EQ(m.caseName, "岸壁B");
  std::vector<std::string> entries;
  for (const ChapterEntry& e : m.entries) entries.push_back(Describe(e));
  // An empty heading does not name the chapter; only the first that does
  // changes the running head.
  EXPECT_EQ(entries, (std::vector<std::string>{"M0 ", "running head 第1章 設計条件", "M0 第1章 設計条件",
                                               "M0 第1章 またの見出し"}));
}

TEST(ReportModel, AChapterBeyondTheBoundsHasOnlyItsCause) {
  struct Case {
    int pages;   // "$0" page commands
    int blanks;  // blank lines after them
    std::string tooLarge;
  };
  // Both limits are inclusive, so each is tried at its last accepted value and one past it. The
  // line count takes in the title and stamp: 2001 pages make 2003 lines.
  const std::string tail = " 行あり、計算書の章として大きすぎるため割り付けません（1 章はページ 2000 枚・20000 行まで）。";
  const Case cases[] = {
      {2000, 0, ""},
      {2001, 0, "PRINT03.PDT はページ 2001 枚・2003" + tail},
      {0, 19998, ""},
      {0, 19999, "PRINT03.PDT はページ 0 枚・20001" + tail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pages) + " pages, " + std::to_string(c.blanks) + " blank lines");
    std::vector<std::string> lines = {"底版の設計", "  26  12  16  06  40  59        岸壁B"};
    lines.insert(lines.end(), static_cast<std::size_t>(c.pages), "$0  P.PFM");
    lines.insert(lines.end(), static_cast<std::size_t>(c.blanks), "");
    const ChapterModel m = ParseChapter("PRINT03.PDT", Text(lines));
    EXPECT_EQ(m.tooLarge, c.tooLarge);
    // Blank lines add no entries, so an accepted chapter has one per page command. A refused one
    // has none, not a part of them, but still keeps its case name.
    EXPECT_EQ(m.entries.size(), c.tooLarge.empty() ? static_cast<std::size_t>(c.pages) : 0u);
    EXPECT_EQ(m.caseName, "岸壁B");
  }
}

}  // namespace report_model_test
