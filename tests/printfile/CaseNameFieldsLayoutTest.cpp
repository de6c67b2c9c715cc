// Names a chapter writes into the installed page templates in place of a
// fixed word: the second case's name over its column (地震時, or 引き波時 of
// the pull-back pattern), the concrete's name as it is weighed and the
// steel grade names of the material tables. Each
// stands where the fixed word stood, and the longer name moves nothing
// after it on its line. Columns (from 0) are counted by hand from the
// templates: a full-width character takes two.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/TextFile.h"
#include "printfile/ReportLayout.h"
#include "support/ProgramFixture.h"

namespace fs = std::filesystem;

// A namespace of its own: the test files are compiled several to a unit.
namespace case_name_fields_layout {

// The templates the build copies beside the test program.
fs::path InstalledTemplates() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path() / "templates";
}

class CaseNameFieldsLayout : public ProgramFixture {
 protected:
  // A chapter of one page: its page command and value lines, laid out on
  // the installed templates.
  ReportLayout::Report LayOut(const std::string& page, const std::vector<std::string>& values) const {
    const fs::path print = tempDir / "report";
    fs::create_directories(print);
    std::string bytes;
    std::vector<std::string> lines = {"フーチングの設計", "  26  05  13  09  07  05        岸壁A", "$1  " + page};
    lines.insert(lines.end(), values.begin(), values.end());
    for (const std::string& l : lines) bytes += TextFile::ToCp932(l) + "\r\n";
    std::ofstream(print / "PRINT04G.PDT", std::ios::binary) << bytes;
    return ReportLayout::LayOut(print, InstalledTemplates());
  }
};

// The columns of every piece of text equal to text (or, with prefix,
// starting with it) on the sheets.
std::vector<double> Columns(const ReportLayout::Report& r, const std::string& text, bool prefix = false) {
  std::vector<double> cols;
  for (const ReportLayout::Sheet& s : r.sheets)
    if (s.number != 0)
      for (const ReportLayout::Text& t : s.texts)
        if (prefix ? t.text.starts_with(text) : t.text == text) cols.push_back(t.col);
  return cols;
}

TEST_F(CaseNameFieldsLayout, NamesStandWhereTheFixedWordStoodAndMoveNothing) {
  const struct {
    const char* page;
    std::string value;  // the value line
    std::string name;   // as it stands on the sheet
    std::vector<double> columns;
    // A text after the name on its line (its start), and the column of
    // its last piece on the page.
    std::string after;
    double afterColumn;
  } cases[] = {
      // "                                           常  時       " : 43 + 6 + 7.
      {"LG_431A.PFM", "99  地震時", "地震時", {56}, "", 0},
      {"LG_431A.PFM", "99  引き波時", "引き波時", {56}, "", 0},
      {"LG_431B.PFM", "99  引き波時", "引き波時", {56}, "", 0},
      {"LG_431C.PFM", "99  引き波時", "引き波時", {56}, "", 0},
      // "                                        常  時        " : 40 + 6 + 8.
      {"LG_230A.PFM", "99  引き波時", "引き波時", {54}, "", 0},
      // "常時" at 34 and 58, the name 11 columns after each; the second
      // 常時 keeps 58.
      {"LG_602.PFM", "99  地震時", "地震時", {45, 69}, "常時", 58},
      {"LG_602.PFM", "99  引き波時", "引き波時", {45, 69}, "常時", 58},
      // "  fyd  " then the name in twelve columns and the unit at 36.
      {"LG_531A.PFM", "99  （地震時）", "（地震時）", {7, 7}, "N/mm", 36},
      {"LG_531A.PFM", "99  （引き波時）", "（引き波時）", {7, 7}, "N/mm", 36},
      {"LG_532C.PFM", "99  （引き波時）", "（引き波時）", {7, 7}, "N/mm", 36},
      // "                                       （常時）     " : 39 + 8 + 5;
      // the name in its column of the safety factors' tables.
      {"LG_109a.pfm", "99  （地震時）", "（地震時）", {52}, "", 0},
      {"LG_109a.pfm", "99  （引き波時）", "（引き波時）", {52}, "", 0},
      {"LG_109b.pfm", "99  （引き波時）", "（引き波時）", {52}, "", 0},
      {"LG_109c.pfm", "99  （引き波時）", "（引き波時）", {52}, "", 0},
      {"LG_109d.pfm", "99  （引き波時）", "（引き波時）", {52}, "", 0},
      // 45 blanks, the name in 24 columns, a blank, then "γc ＝".
      {"VT_3022a.PFM", "012 鉄筋コンクリート（水中）", "鉄筋コンクリート（水中）", {45}, "γc ＝", 70},
      {"VT_3022a.PFM", "012 鉄筋コンクリート", "鉄筋コンクリート", {45}, "γc ＝", 70},
      {"VT_3023b.PFM", "012 鉄筋コンクリート", "鉄筋コンクリート", {45}, "γc ＝", 70},
      // 39 blanks, the name, a blank, "γc ＝".
      {"VT_402a.PFM", "012 鉄筋コンクリート（水中）", "鉄筋コンクリート（水中）", {39}, "γc ＝", 64},
      {"VT_402b.PFM", "012 鉄筋コンクリート", "鉄筋コンクリート", {39}, "γc ＝", 64},
      // The steel grade names as wide as the input check lets them be
      // (10 columns): "    主鉄筋  " then the name, three blanks and the
      // label at 25; "    鉄筋  " then the name, four blanks, the label
      // at 24.
      {"VT_105.PFM", "008 ＳＤ３４５", "ＳＤ３４５", {12}, "許容引張応力度", 25},
      {"VT_105.PFM", "009 SD345-ABCD", "SD345-ABCD", {12}, "許容引張応力度", 25},
      {"LG_105.PFM", "06  SD345-ABCD", "SD345-ABCD", {10}, "降伏強度の特性値", 24},
      {"LG_105.PFM", "07  ＳＤ３４５", "ＳＤ３４５", {10}, "降伏強度の特性値", 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.value);
    fs::remove_all(tempDir / "report");
    const ReportLayout::Report r = LayOut(c.page, {c.value});
    EXPECT_TRUE(r.widenedFields.empty());
    EXPECT_TRUE(r.faults.empty()) << (r.faults.empty() ? "" : r.faults.front());
    EXPECT_EQ(Columns(r, c.name), c.columns);
    if (!c.after.empty()) {
      const std::vector<double> after = Columns(r, c.after, true);
      ASSERT_FALSE(after.empty());
      EXPECT_EQ(after.back(), c.afterColumn);
    }
  }
}

}  // namespace case_name_fields_layout
