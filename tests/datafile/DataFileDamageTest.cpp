// A damaged case file is refused where the damage is, or read whole: a
// line too many or too few, a decimal comma, a missing quote, a title
// broken over two lines, a file in UTF-16 or with tabs for commas. And the
// texts of a file that reads both as UTF-8 and as code page 932 are read
// as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "base/TextFile.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "datafile/DataFileTestSupport.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "program/ProgramState.h"
#include "support/ProgramFixture.h"
#include "base/GccFalseWarnings.h"
#include "support/WindowRun.h"

namespace {

using namespace datafile_test;
using Result = DataFileLayout::LoadResult;

// The lines of a new case with values that tell a shifted reading: shape
// type 1, a first unit weight of 22.6 and the depths of line 17.
std::vector<std::string> DamageCaseLines() {
  auto l = FreshCaseLines();
  l[15 - 1] = "1";
  l[17 - 1] = ".35,.4,.2";
  return l;
}

std::string CrLfText(const std::vector<std::string>& lines) {
  std::string t;
  for (const auto& l : lines) t += l + "\r\n";
  return t;
}

class DataFileDamage : public ProgramFixture {
 protected:
  // The file's bytes read into a case nobody is asked about: the result
  // and the cause.
  Result Read(const std::string& bytes, std::string& cause) {
    DataFileLayout::LoadNotes notes;
    const Result r = DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "case.VT2", bytes, {}, &notes);
    cause = notes.cause;
    return r;
  }
};

// Every version's writer put each line of the layout on a line of its own,
// so an edit that adds or removes a line is seen on the first line of the
// file whose items do not match its line of the layout.
//
// Expected result of each edit, worked out from the clean file alone: the
// items of each of its lines (split at the commas; no text of these files
// holds one) are its layout. An edited file is read whole when every line
// holds its layout line's number of items and it ends where its version
// may end (a version before 303 after line 56, 58 or 104 too, the line
// numbers of the 166-line file); else it is refused as damaged, the cause
// beginning with the first line whose number of items differs, or, all
// lines matching, the first line missing (a file cut short) or the first
// line beyond the layout; a line duplicated whose damage shows on the line
// right after its copy names the copy. Line 1 and 2 are the head: without line 1 the
// version line is read as the title, and its second item (a version code)
// is followed by a Boolean where 検討パターン belongs (damaged, line 1);
// without line 2, or with line 1 twice, there is no version code (no data
// file).
TEST_F(DataFileDamage, EveryLineDuplicatedOrDeletedInEveryVersionIsRefusedOnTheLineWhereItShows) {
  const struct {
    int version;
    int code;
    std::size_t cut;  // lines kept of the version's file (0: all)
  } versions[] = {
      {100, 1, 56},   {100, 0, 58},   {100, 1001, 0}, {150, 1500, 56}, {150, 1501, 58}, {199, 1990, 0},
      {199, 1991, 58}, {200, 2000, 0}, {201, 2010, 0}, {202, 2021, 0},  {299, 2990, 58}, {299, 2991, 0},
      {300, 3000, 0}, {301, 3010, 0}, {302, 3020, 0}, {303, 3030, 0},  {304, 3040, 0},  {305, 3050, 0},
      {306, 3060, 0}, {307, 3070, 0}, {308, 3080, 0}, {309, 3091, 0},  {310, 3100, 0},  {311, 3110, 0},
      {311, 3111, 0},
  };
  for (const auto& v : versions) {
    const auto full = OlderFile(DamageCaseLines(), v.version, v.code);
    auto clean = full;
    if (v.cut) clean.resize(v.cut);
    // Where the version's file may end: after its last line, and before
    // 303 after line 56, 58 and 104 (102 lines before 311, which added
    // lines 75 and 76).
    std::set<std::size_t> ends = {full.size()};
    if (v.version < 303) ends.insert({56, 58, static_cast<std::size_t>(v.version < 311 ? 102 : 104)});
    std::vector<std::size_t> layout;
    for (const auto& line : full) layout.push_back(Split(line).size());
    const std::string title = std::to_string(v.version) + "/" + std::to_string(v.code) + " of " +
                              std::to_string(clean.size()) + " lines";

    // The clean file reads whole.
    {
      SCOPED_TRACE(title + ", clean");
      std::string cause;
      EXPECT_EQ(Read(TextFile::ToCp932(CrLfText(clean)), cause), Result::Read) << cause;
      EXPECT_EQ(Session::CurrentCase().形状種類(), 1);
    }
    for (std::size_t n = 1; n <= clean.size(); ++n) {
      for (const bool duplicate : {true, false}) {
        auto edited = clean;
        if (duplicate)
          edited.insert(edited.begin() + static_cast<long>(n - 1), clean[n - 1]);
        else
          edited.erase(edited.begin() + static_cast<long>(n - 1));
        SCOPED_TRACE(title + (duplicate ? ", line duplicated: " : ", line deleted: ") + std::to_string(n));
        // The expected result.
        Result expected = Result::Damaged;
        std::size_t line = 0;
        if (n == 2 && !duplicate) {
          expected = Result::NotDataFile;
        } else if (n == 1) {
          expected = duplicate ? Result::NotDataFile : Result::Damaged;
          line = 1;
        } else {
          for (std::size_t k = 3; k <= edited.size() && k <= layout.size() && line == 0; ++k)
            if (Split(edited[k - 1]).size() != layout[k - 1]) line = k;
          if (line == 0 && edited.size() < layout.size() && !ends.contains(edited.size())) line = edited.size() + 1;
          if (line == 0 && edited.size() > layout.size()) line = layout.size() + 1;
          if (line == 0) expected = Result::Read;
        }
        std::string cause;
        const Result got = Read(TextFile::ToCp932(CrLfText(edited)), cause);
        EXPECT_EQ(got, expected) << cause;
        // A line named as a copy of the line before it is one, and taken
        // out it leaves a file that reads (where runs of equal lines follow
        // the copy, another line of them may be the one named: each
        // explains the damage as well).
        // Where the counts of items cannot tell the copy from another line
        // equal to the line before it, each candidate is named (the copy
        // or a line of its run of equal lines among them), and each taken
        // out leaves a file that reads.
        const bool copyNamed = cause.find(" 行目と同じ行がもう一度書かれた余分な行です") != std::string::npos;
        const bool candidatesNamed = cause.find(" 行目と同じ行「") != std::string::npos;
        if (expected == Result::Damaged && (copyNamed || candidatesNamed)) {
          EXPECT_TRUE(duplicate) << cause;
          std::vector<std::size_t> named = {std::stoul(cause)};
          for (std::size_t at = 0; (at = cause.find("）か ", at)) != std::string::npos; at += 1)
            named.push_back(std::stoul(cause.substr(at + std::string("）か ").size())));
          bool copyAmong = false;
          for (const std::size_t k : named) {
            ASSERT_TRUE(k >= 2 && k <= edited.size()) << cause;
            EXPECT_EQ(edited[k - 1], edited[k - 2]) << cause;
            auto restored = edited;
            restored.erase(restored.begin() + static_cast<long>(k - 1));
            std::string again;
            EXPECT_EQ(Read(TextFile::ToCp932(CrLfText(restored)), again), Result::Read) << cause << " / " << again;
            // The copy, or a line of the run of equal lines it stands in.
            bool inRun = true;
            for (std::size_t j = std::min(k, n + 1) - 1; inRun && j <= std::max(k, n + 1); ++j)
              inRun = edited[j - 1] == edited[n - 1];
            copyAmong = copyAmong || inRun;
          }
          EXPECT_TRUE(copyAmong) << "the copy on line " << n + 1 << " is not among " << cause;
        } else if (expected == Result::Damaged) {
          // The damage shows on the line after a copy: that copy is named.
          EXPECT_FALSE(duplicate && line == n + 2) << "the copy on line " << n + 1 << " is not named: " << cause;
          EXPECT_EQ(cause.rfind(std::to_string(line) + " 行目", 0), 0u) << "expected line " << line << ": " << cause;
        } else if (expected == Result::NotDataFile) {
          // Line 2 deleted or line 1 twice: the cause names line 2.
          EXPECT_EQ(cause.rfind("2 行目", 0), 0u) << cause;
        }
      }
    }
  }
}

// The cause of each kind of damage, as the engineer reads it: the line,
// what is wrong there and what stands there.
TEST_F(DataFileDamage, EachDamageIsNamedOnItsLineWithWhatStandsThere) {
  const auto v311 = DamageCaseLines();
  const auto v199 = OlderFile(DamageCaseLines(), 199, 1990);
  auto v100 = OlderFile(DamageCaseLines(), 100, 1);
  v100.resize(56);
  struct Row {
    const char* what;
    std::vector<std::string> lines;
    int line;  // the line changed
    std::string to;
    Result result;
    std::string cause;
  };
  const Row rows[] = {
      // ".35,.4,.2" typed with decimal commas.
      {"decimal commas, version 199", v199, 17, "0,35,0,4,.2", Result::Damaged,
       "17 行目には項目が 3 個あるはずですが、5 個あります（「0,35,0,4,.2」）。"},
      {"decimal commas, version 100", v100, 13, "22,6,24,10,1", Result::Damaged,
       "13 行目には項目が 3 個あるはずですが、5 個あります（「22,6,24,10,1」）。"},
      {"decimal commas, version 311", v311, 17, "0,35,0,4,0,2", Result::Damaged,
       "17 行目には項目が 3 個あるはずですが、6 個あります（「0,35,0,4,0,2」）。"},
      // Its closing quote left out, a text runs on to the next quote.
      {"the second steel grade without its closing quote", v311, 7, "\"SD345\",\"SS400", Result::Damaged,
       "7 行目の「\"SS400」で始まる文字列は、閉じる「\"」がないまま行末を越えています。"},
      {"the first steel grade without its closing quote", v199, 7, "\"SD345,\"SS400\"", Result::Damaged,
       "7 行目 1 番目の文字列「\"SD345,\"」の閉じる「\"」の後に、余分な文字「SS400\"」があります。"},
      {"an empty line", v100, 21, "", Result::Damaged, "21 行目に項目がありません（空の行です）。"},
      {"a line of blanks", v311, 40, " \t ", Result::Damaged, "40 行目に項目がありません（空の行です）。"},
      {"a count left out of a line of two", v311, 21, "4", Result::Damaged,
       "21 行目には項目が 2 個あるはずですが、1 個しかありません（「4」）。"},
      {"a comma after the last item of a line", v199, 9, "7,5,", Result::Damaged,
       "9 行目の最後の項目の後に、余分な「,」があります。"},
      // A line that ends in a comma before its items do: its last item
      // erased (as a spreadsheet writes an empty last cell), or the line
      // broken after a comma. The next line's items are not its own.
      {"the last item of a line erased, its comma left", v311, 9, "7,", Result::Damaged,
       "9 行目の最後の「,」の後に項目がありません（「7,」）。"},
      {"the last item of a line of two erased, version 199", v199, 36, "1E-10,", Result::Damaged,
       "36 行目の最後の「,」の後に項目がありません（「1E-10,」）。"},
      {"a line broken after a comma, version 100", v100, 13, "22.6,24,\r\n10.1", Result::Damaged,
       "13 行目の最後の「,」の後に項目がありません（「22.6,24,」）。"},
      {"the last line of version 100 with an item more", v100, 56, "0,0,0,0", Result::Damaged,
       "56 行目には項目が 3 個あるはずですが、4 個あります（「0,0,0,0」）。"},
      {"line 3 on the version line", v311, 2, "3110,1,#FALSE#,#FALSE#,1E-10", Result::Damaged,
       "2 行目の揚圧力考慮の後に、余分な項目があります（「3110,1,#FALSE#,#FALSE#,1E-10」）。"},
      // A title a mail program broke over two lines.
      {"a wrapped title", v311, 1, "\"護岸改良\r\nケース1\"", Result::Damaged,
       "1 行目の業務名称が行末を越えて 2 行目に続いています（メールなどで折り返されたものと思われます）。"
       "業務名称を 1 行にしてから開いてください。"},
      {"a wrapped title of version 100", v100, 1, "\"北護岸 断面A\r\n\"", Result::Damaged,
       "1 行目の業務名称が行末を越えて 2 行目に続いています（メールなどで折り返されたものと思われます）。"
       "業務名称を 1 行にしてから開いてください。"},
      {"a title without its closing quote", v311, 1, "\"護岸改良", Result::NotDataFile,
       "1 行目の業務名称の「\"」が、その行のうちに閉じられていません。"},
      {"a title without its closing quote, version 100", v100, 1, "\"護岸改良", Result::NotDataFile,
       "1 行目の業務名称の「\"」が、その行のうちに閉じられていません。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto l = r.lines;
    l[r.line - 1] = r.to;
    std::string cause;
    EXPECT_EQ(Read(TextFile::ToCp932(CrLfText(l)), cause), r.result);
    EXPECT_EQ(cause, r.cause);
  }
}

// A file that is no data file says what it is where that is plain: a file
// saved in UTF-16 (with its mark, either byte order), a file whose commas
// were replaced by tabs, and the two ways a spreadsheet spoils the head:
// the title's line run on with the empty cells of a row as wide as the
// widest ("\"無題業務名称\",,,,,"), and the version code quoted with every
// other number ("\"3110\"").
TEST_F(DataFileDamage, AFileInUtf16WithTabsOrFromASpreadsheetSaysSo) {
  const std::string text = CrLfText(DamageCaseLines());
  // UTF-16 of the ASCII lines: each byte beside a zero byte.
  auto utf16 = [&text](bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char b : TextFile::ToCp932(text)) {
      if (static_cast<unsigned char>(b) >= 0x80) continue;  // the title's kanji do not matter here
      out += little ? std::string{b, '\0'} : std::string{'\0', b};
    }
    return out;
  };
  std::string tabbed = text;
  for (char& b : tabbed)
    if (b == ',') b = '\t';
  auto padded = DamageCaseLines();
  for (auto& line : padded) line += std::string(6 - Split(line).size(), ',');
  auto quoted = DamageCaseLines();
  for (std::size_t n = 2; n <= quoted.size(); ++n) {
    auto items = Split(quoted[n - 1]);
    for (auto& item : items)
      if (item.front() != '"') item = "\"" + item + "\"";
    quoted[n - 1] = Join(items);
  }
  const struct {
    const char* what;
    std::string bytes;
    std::string cause;
  } rows[] = {
      {"UTF-16, little-endian", utf16(true), "ファイルが UTF-16 の文字コードで保存されています。"},
      {"UTF-16, big-endian", utf16(false), "ファイルが UTF-16 の文字コードで保存されています。"},
      {"tabs for commas", TextFile::ToCp932(tabbed), "2 行目の項目が、「,」ではなくタブで区切られています。"},
      {"every row as wide as the widest", TextFile::ToCp932(CrLfText(padded)),
       "1 行目の業務名称の後に、余分な「,」があります。"},
      {"every number quoted", TextFile::ToCp932(CrLfText(quoted)),
       "2 行目の版番号「\"3110\"」が、「\"」で囲まれています。"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    std::string cause;
    EXPECT_EQ(Read(r.bytes, cause), Result::NotDataFile);
    EXPECT_EQ(cause, r.cause);
  }
}

// Short titles an office gives its cases, saved by an editor in UTF-8
// without the mark. Many of them read as code page 932 too, as kanji of
// the upper block of the second level among half-width katakana (the
// readings of the table, by iconv): the open shows both readings of line 1
// and reads the file the way the engineer chooses; the others are UTF-8
// only. Each opens as it was written. The same titles in a file this
// program wrote (code page 932) open as written, nobody asked, and a
// save keeps each.
TEST_F(DataFileDamage, ShortJapaneseTitlesInUtf8OpenAsWritten) {
  const struct {
    const char* title;
    const char* asCp932;  // "" where the bytes are no code page 932 text
  } titles[] = {
      {"護岸改良 ケース1", "隴ｷ蟯ｸ謾ｹ濶ｯ 繧ｱ繝ｼ繧ｹ1"},
      {"断面A", "譁ｭ髱｢A"},
      {"北護岸", "蛹苓ｭｷ蟯ｸ"},
      {"東防波堤", "譚ｱ髦ｲ豕｢蝣､"},
      {"既設護岸 補強", "譌｢險ｭ隴ｷ蟯ｸ 陬懷ｼｷ"},
      {"南護岸", "蜊苓ｭｷ蟯ｸ"},
      {"西防波堤", "隘ｿ髦ｲ豕｢蝣､"},
      {"護岸改良", "隴ｷ蟯ｸ謾ｹ濶ｯ"},
      {"ケース2", "繧ｱ繝ｼ繧ｹ2"},
      {"防潮堤", "髦ｲ貎ｮ蝣､"},
      {"港湾", "貂ｯ貉ｾ"},
      {"係船岸", "菫り飴蟯ｸ"},
      {"岸壁改良", "蟯ｸ螢∵隼濶ｯ"},
      {"波除堤", "豕｢髯､蝣､"},
      {"断面B", "譁ｭ髱｢B"},
      {"東護岸", "譚ｱ隴ｷ蟯ｸ"},
      {"耐震", "閠宣怫"},
      {"物揚場", ""},
      {"船揚場", ""},
      {"岸壁", ""},
      {"擁壁", ""},
      {"第1案", ""},
      {"桟橋", ""},
      {"L型ブロック", ""},
      // Ports and quays, case numbers, kana, kanji and letters mixed.
      {"横浜港", "讓ｪ豬懈ｸｯ"},
      {"神戸港 第3突堤", ""},
      {"函館港 北ふ頭", ""},
      {"大阪港 咲洲", "螟ｧ髦ｪ貂ｯ 蜥ｲ豢ｲ"},
      {"ケース番号3", "繧ｱ繝ｼ繧ｹ逡ｪ蜿ｷ3"},
      {"ケース１", ""},
      {"case-01 護岸", "case-01 隴ｷ蟯ｸ"},
      {"護岸ＮＯ．１", ""},
      {"ﾃｽﾄ 護岸", ""},
      {"No.1～No.3", ""},
      {"①護岸", ""},
      {"検討ケース（常時）", ""},
      {"岸壁(-7.5m)", ""},
      {"令和2年度 護岸改良", ""},
      {"髙島港", "鬮吝ｳｶ貂ｯ"},
      {"西ふ頭 L型", ""},
      {"物揚場（-4.0m）", ""},
      // Titles of letters, digits and a Japanese symbol: the symbol of
      // three bytes reads both ways as well; one of two bytes (×, φ) is
      // followed by a byte that no character of code page 932 ends with.
      {"Case Ⅱ", "Case 竇｡"},
      {"No.5 △", "No.5 笆ｳ"},
      {"A-1 ㎡", "A-1 緕｡"},
      {"H=3.0m×2", ""},
      {"φ16", ""},
  };
  for (const auto& t : titles) {
    SCOPED_TRACE(t.title);
    auto l = DamageCaseLines();
    l[0] = std::string("\"") + t.title + "\"";
    const std::string inUtf8 = CrLfText(l);
    for (const bool utf8 : {true, false}) {
      std::vector<DataFileLayout::TwoReadings> asked;
      const DataFileLayout::ChooseUtf8 choose = [&asked](const DataFileLayout::TwoReadings& two) {
        asked.push_back(two);
        return true;
      };
      DataFileLayout::LoadNotes notes;
      ASSERT_EQ(DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "case.VT2",
                                          utf8 ? inUtf8 : TextFile::ToCp932(inUtf8), {}, &notes, choose),
                Result::Read)
          << notes.cause;
      EXPECT_EQ(Session::CurrentCase().業務名称(), t.title);
      EXPECT_EQ(Session::CurrentCase().形状種類(), 1);
      if (utf8 && *t.asCp932) {
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].line, 1u);
        EXPECT_EQ(asked[0].utf8, std::string("\"") + t.title + "\"");
        EXPECT_EQ(asked[0].cp932, std::string("\"") + t.asCp932 + "\"");
      } else {
        EXPECT_TRUE(asked.empty());
      }
      // Saved (in code page 932) and opened again as saved, it keeps the
      // title.
      const std::string saved = TextFile::ToCp932(DataFileLayout::FileText(Session::CurrentCase()));
      const DataFileLayout::ChooseUtf8 asSaved = [](const DataFileLayout::TwoReadings&) { return false; };
      ASSERT_EQ(DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "case.VT2", saved, {}, &notes, asSaved),
                Result::Read)
          << notes.cause;
      EXPECT_EQ(Session::CurrentCase().業務名称(), t.title);
    }
  }
}

// A tool that put the UTF-8 mark before a file of code page 932 without
// converting it: the bytes after the mark that are no UTF-8 are read as
// code page 932, and the mark is left out.
TEST_F(DataFileDamage, AUtf8MarkBeforeCodePage932IsLeftOut) {
  auto l = DamageCaseLines();
  l[0] = "\"既設護岸 補強\"";
  l[7 - 1] = "\"ＳＤ３４５\",\"SS400\"";
  std::string cause;
  ASSERT_EQ(Read("\xEF\xBB\xBF" + TextFile::ToCp932(CrLfText(l)), cause), Result::Read) << cause;
  EXPECT_EQ(Session::CurrentCase().業務名称(), "既設護岸 補強");
  EXPECT_EQ(Session::CurrentCase().鉄筋Type(鉄筋種類項目::主鉄筋), "ＳＤ３４５");
}

// A file in gravitational units that ends before line 57 holds no
// traction: it stays blank, as in a new case. One that holds it converts
// it: 2 tf/m x 9.80665 = 19.6133, to 0.001 kN/m.
TEST_F(DataFileDamage, ATractionAFileInTonnesDoesNotHoldStaysBlank) {
  const struct {
    const char* what;
    int version;
    int code;
    std::size_t lines;
    double traction;
  } rows[] = {
      {"version 100 of 56 lines", 100, 1, 56, Numerics::NoValue},
      {"version 199 of 56 lines", 199, 1990, 56, Numerics::NoValue},
      {"version 299 of 56 lines", 299, 2990, 56, Numerics::NoValue},
      {"version 199 of 58 lines", 199, 1990, 58, 19.613},
      {"version 299, whole", 299, 2991, 0, 19.613},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    auto l = DamageCaseLines();
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    l[57 - 1] = "2";
    GCC_STRING_COPY_FALSE_WARNING_END
    l = OlderFile(l, r.version, r.code);
    if (r.lines) l.resize(r.lines);
    std::string cause;
    ASSERT_EQ(Read(TextFile::ToCp932(CrLfText(l)), cause), Result::Read) << cause;
    EXPECT_EQ(Session::CurrentCase().けん引力(), r.traction);
  }
}

}  // namespace

namespace {

using namespace datafile_test;
using Result = DataFileLayout::LoadResult;

// The versions the damage classes below are tried in: every version's
// layout, the short files of the old ones among them.
struct VersionOfFile {
  int version;
  int code;
  std::size_t cut;  // lines kept (0: all)
};
constexpr VersionOfFile kEveryVersion[] = {
    {100, 1, 56},    {100, 1001, 0},  {150, 1500, 58}, {199, 1990, 0},  {200, 2000, 0},  {201, 2010, 0},
    {202, 2021, 0},  {299, 2991, 0},  {300, 3000, 0},  {301, 3010, 0},  {302, 3020, 0},  {303, 3030, 0},
    {304, 3040, 0},  {305, 3050, 0},  {306, 3060, 0},  {307, 3070, 0},  {308, 3080, 0},  {309, 3091, 0},
    {310, 3100, 0},  {311, 3110, 0},
};

std::vector<std::string> LinesOf(const VersionOfFile& v) {
  auto l = OlderFile(DamageCaseLines(), v.version, v.code);
  if (v.cut) l.resize(v.cut);
  return l;
}

std::string VersionTitle(const VersionOfFile& v) { return std::to_string(v.version) + "/" + std::to_string(v.code); }

class DataFileTextItems : public ProgramFixture {
 protected:
  Result Read(const std::string& bytes, std::string& cause, const DataFileLayout::ChooseUtf8& choose = {}) {
    DataFileLayout::LoadNotes notes;
    const Result r = DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "case.VT2", bytes, {}, &notes, choose);
    cause = notes.cause;
    return r;
  }
};

// A text item is its quoted text and nothing else: whatever stands before
// its opening quote or after its closing one (a quote typed in a grade, a
// word after the title, a byte-order mark pasted before a text), a control
// character inside it and more characters than an input box holds are
// damage, refused in every version naming the line, the item and what
// stands there; a doubled quote inside stays one quote. "@BOM@" and
// "@NUL@" stand for bytes put in after the conversion to code page 932.
TEST_F(DataFileTextItems, ATextItemIsItsQuotedTextAndNothingElseInEveryVersion) {
  const std::string longTitle = "\"" + [] {
    std::string t;
    for (int k = 0; k < 40000; ++k) t += "あ";
    return t;
  }() + "\"";
  const std::string longestTitle = "\"" + std::string(32767, 'A') + "\"";
  const struct {
    const char* what;
    int line;
    std::string to;
    std::string cause;  // "": the file reads
  } rows[] = {
      {"a quote and a digit typed into the grade", 7, "\"SD3\"4\"5\",\"SS400\"",
       "7 行目 1 番目の文字列「\"SD3\"」の閉じる「\"」の後に、余分な文字「4\"5\"」があります。"},
      {"a letter after the closing quote", 7, "\"SD345\"x,\"SS400\"",
       "7 行目 1 番目の文字列「\"SD345\"」の閉じる「\"」の後に、余分な文字「x」があります。"},
      {"a letter before the opening quote", 7, "\"SD345\",x\"SS400\"",
       "7 行目 2 番目の文字列の開く「\"」の前に、余分な文字「x」があります（「x\"SS400\"」）。"},
      {"a byte-order mark pasted before a text", 7, "\"SD345\",@BOM@\"SS400\"",
       "7 行目 2 番目の項目の前に、UTF-8 のバイトオーダーマーク（BOM）が紛れ込んでいます。"},
      {"a byte-order mark pasted before a number", 8, "@BOM@10,5,0",
       "8 行目 1 番目の項目の前に、UTF-8 のバイトオーダーマーク（BOM）が紛れ込んでいます。"},
      {"a NUL inside a text", 7, "\"SD@NUL@345\",\"SS400\"",
       "7 行目 1 番目の文字列に、制御文字（NUL）が含まれています（「\"SD?345\"」）。"},
      {"a tab inside a text", 7, "\"SD345\",\"SS\t400\"",
       "7 行目 2 番目の文字列に、制御文字（0x09）が含まれています（「\"SS?400\"」）。"},
      {"a word after the title", 1, "\"○○港\" 岸壁 L型",
       "1 行目の業務名称の文字列「\"○○港\"」の閉じる「\"」の後に、余分な文字「岸壁 L型」があります。"},
      // An earlier writer put a quote inside the title as it was.
      {"a quote inside the title", 1, "\"5\" wall\"",
       "1 行目の業務名称の文字列「\"5\"」の閉じる「\"」の後に、余分な文字「wall\"」があります。"},
      {"a letter before the title", 1, "x\"護岸\"",
       "1 行目の業務名称の文字列の開く「\"」の前に、余分な文字「x」があります（「x\"護岸\"」）。"},
      {"a title of 40000 characters", 1, longTitle,
       "1 行目の業務名称の文字列は 40000 文字あり、文字列の上限の 32767 文字を超えています。"},
      {"a grade of 40000 characters", 7, longTitle + ",\"SS400\"",
       "7 行目 1 番目の文字列は 40000 文字あり、文字列の上限の 32767 文字を超えています。"},
      {"a title of 32767 characters", 1, longestTitle, ""},
      {"a doubled quote inside a grade", 7, "\"SD345\",\"SS\"\"400\"", ""},
      {"blanks around the quotes", 7, " \"SD345\" , \"SS400\" ", ""},
  };
  for (const auto& v : kEveryVersion) {
    for (const auto& r : rows) {
      SCOPED_TRACE(VersionTitle(v) + ": " + r.what);
      auto l = LinesOf(v);
      l[r.line - 1] = r.to;
      std::string bytes = TextFile::ToCp932(CrLfText(l));
      for (const auto& [mark, raw] : {std::pair<std::string, std::string>{"@BOM@", "\xEF\xBB\xBF"}, {"@NUL@", std::string(1, '\0')}})
        for (std::size_t at; (at = bytes.find(mark)) != std::string::npos;) bytes.replace(at, mark.size(), raw);
      std::string cause;
      const Result got = Read(bytes, cause);
      if (r.cause.empty()) {
        ASSERT_EQ(got, Result::Read) << cause;
        if (r.line == 1) {
          EXPECT_EQ(Session::CurrentCase().業務名称(), longestTitle.substr(1, 32767));
        }
        if (r.line == 7) {
          EXPECT_EQ(Session::CurrentCase().鉄筋Type(鉄筋種類項目::主鉄筋), "SD345");
          EXPECT_EQ(Session::CurrentCase().鉄筋Type(鉄筋種類項目::吊鉄筋), r.to.find("\"\"") != std::string::npos ? "SS\"400" : "SS400");
        }
      } else {
        EXPECT_EQ(got, Result::Damaged);
        EXPECT_EQ(cause, r.cause);
      }
    }
  }
}

// A file put through a CR LF conversion twice (CR CR LF line ends) loses
// nothing: every version reads as with CR LF, item for item.
TEST_F(DataFileTextItems, CrCrLfLineEndsReadAsOneLineEnd) {
  for (const auto& v : kEveryVersion) {
    SCOPED_TRACE(VersionTitle(v));
    auto l = LinesOf(v);
    l[0] = "\"護岸 断面A\"";
    const std::string once = TextFile::ToCp932(CrLfText(l));
    std::string cause;
    ASSERT_EQ(Read(once, cause), Result::Read) << cause;
    const std::string expected = DataFileLayout::FileText(Session::CurrentCase());
    std::string twice;
    for (char b : once) twice += b == '\r' ? std::string("\r\r") : std::string(1, b);
    ProgramState::ResetProgram();
    ASSERT_EQ(Read(twice, cause), Result::Read) << cause;
    EXPECT_EQ(DataFileLayout::FileText(Session::CurrentCase()), expected);
    EXPECT_EQ(Session::CurrentCase().業務名称(), "護岸 断面A");
  }
}

// The head of a file that is not opened says why, naming the line: a
// byte-order mark pasted before line 2, line 2 deleted, line 1 twice, a
// file in UTF-16 without its mark, a title a spreadsheet left unquoted
// with a comma in it.
TEST_F(DataFileTextItems, AHeadThatIsNotOpenedNamesItsCauseAndLine) {
  const auto clean = DamageCaseLines();
  const std::string text = CrLfText(clean);
  auto without2 = clean;
  without2.erase(without2.begin() + 1);
  auto twice1 = clean;
  twice1.insert(twice1.begin(), clean[0]);
  auto commaTitle = clean;
  commaTitle[0] = "護岸改良, ケース1";
  // UTF-16 of the ASCII lines without a mark.
  auto utf16 = [&text](bool little) {
    std::string out;
    for (char b : text) {
      if (static_cast<unsigned char>(b) >= 0x80) continue;
      out += little ? std::string{b, '\0'} : std::string{'\0', b};
    }
    return out;
  };
  // The same of every line, the Japanese title 「無題業務名称」 too: after
  // the opening quote, characters of no zero byte.
  auto wholeUtf16 = [&text](bool little) {
    std::string out;
    for (std::size_t k = 0; k < text.size();) {
      const auto b = static_cast<unsigned char>(text[k]);
      unsigned u = b;
      std::size_t n = 1;
      if (b >= 0xE0) {
        u = (b & 0x0Fu) << 12 | (static_cast<unsigned char>(text[k + 1]) & 0x3Fu) << 6 |
            (static_cast<unsigned char>(text[k + 2]) & 0x3Fu);
        n = 3;
      }
      k += n;
      const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
      out += little ? std::string{low, high} : std::string{high, low};
    }
    return out;
  };
  const struct {
    const char* what;
    std::string bytes;
    Result result;
    std::string cause;
  } rows[] = {
      {"UTF-16 without its mark, a Japanese title, little-endian", wholeUtf16(true), Result::NotDataFile,
       "ファイルが UTF-16 の文字コード（バイトオーダーマークなし）で保存されています。"},
      {"UTF-16 without its mark, a Japanese title, big-endian", wholeUtf16(false), Result::NotDataFile,
       "ファイルが UTF-16 の文字コード（バイトオーダーマークなし）で保存されています。"},
      {"a byte-order mark before line 2",
       TextFile::ToCp932(CrLfText({clean[0]})) + "\xEF\xBB\xBF" + TextFile::ToCp932(CrLfText({clean.begin() + 1, clean.end()})),
       Result::Damaged, "2 行目 1 番目の項目の前に、UTF-8 のバイトオーダーマーク（BOM）が紛れ込んでいます。"},
      {"line 2 deleted", TextFile::ToCp932(CrLfText(without2)), Result::NotDataFile,
       "2 行目に版番号がなく、「1E-10,1E-10,1E-10」があります（版番号の行が消えているかもしれません）。"},
      {"line 1 twice", TextFile::ToCp932(CrLfText(twice1)), Result::NotDataFile,
       "2 行目は、1 行目の業務名称の行と同じです（同じ行が 2 度あります）。"},
      {"UTF-16 without its mark, little-endian", utf16(true), Result::NotDataFile,
       "ファイルが UTF-16 の文字コード（バイトオーダーマークなし）で保存されています。"},
      {"UTF-16 without its mark, big-endian", utf16(false), Result::NotDataFile,
       "ファイルが UTF-16 の文字コード（バイトオーダーマークなし）で保存されています。"},
      {"an unquoted title holding a comma", TextFile::ToCp932(CrLfText(commaTitle)), Result::NotDataFile,
       "1 行目の業務名称が「\"」で囲まれていないため、業務名称の中の「,」で項目が分かれています（「護岸改良, ケース1」）。"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    std::string cause;
    EXPECT_EQ(Read(r.bytes, cause), r.result);
    EXPECT_EQ(cause, r.cause);
  }
  // An unquoted title without a comma (a spreadsheet's) still reads.
  auto plain = clean;
  plain[0] = "護岸改良 ケース1";
  std::string cause;
  ASSERT_EQ(Read(TextFile::ToCp932(CrLfText(plain)), cause), Result::Read) << cause;
  EXPECT_EQ(Session::CurrentCase().業務名称(), "護岸改良 ケース1");
}

// Lines in different encodings: a text that reads as UTF-8 in a file read
// as code page 932 (a UTF-8 title before code page 932 lines, or a UTF-8
// grade among them, with the file's UTF-8 mark or without) brings the
// two-readings question for its line; the engineer's answer reads that
// line's texts, the rest of the file stays code page 932. With nobody to
// ask, the line is read as code page 932 too. A text whose bytes are no
// code page 932 text ("Ｄ" in UTF-8 begins with EF BC, which the code page
// does not define) is refused when it is to be read so: it would read "?".
TEST_F(DataFileTextItems, ATextInUtf8AmongCodePage932LinesIsAskedAbout) {
  const struct {
    const char* what;
    int line;          // the line written in UTF-8
    std::string to;    // its text
    std::string other; // line 1 or 7 in code page 932
    bool cp932;        // whether its bytes read as code page 932 too
  } rows[] = {
      {"a UTF-8 title", 1, "\"断面A 護岸\"", "\"ＳＤ３４５\",\"SS400\"", true},
      {"a UTF-8 grade", 7, "\"鉄筋Ｄ\",\"SS400\"", "\"既設護岸 補強\"", false},
  };
  const std::string notCp932 = "7 行目 1 番目の文字列に、シフトJIS（コードページ 932）の文字として読めないバイト（";
  for (const auto& v : kEveryVersion) {
    for (const auto& r : rows) {
      for (const bool marked : {false, true}) {
        SCOPED_TRACE(VersionTitle(v) + ": " + r.what + (marked ? ", marked" : ""));
        auto l = LinesOf(v);
        const int otherLine = r.line == 1 ? 7 : 1;
        l[otherLine - 1] = r.other;
        l[r.line - 1] = "@UTF8@";
        std::string bytes = (marked ? "\xEF\xBB\xBF" : "") + TextFile::ToCp932(CrLfText(l));
        bytes.replace(bytes.find("@UTF8@"), 6, r.to);
        for (const bool answer : {true, false}) {
          std::vector<DataFileLayout::TwoReadings> asked;
          const DataFileLayout::ChooseUtf8 choose = [&](const DataFileLayout::TwoReadings& two) {
            asked.push_back(two);
            return answer;
          };
          std::string cause;
          if (!answer && !r.cp932) {
            EXPECT_EQ(Read(bytes, cause, choose), Result::Damaged);
            EXPECT_EQ(cause.rfind(notCp932, 0), 0u) << cause;
            EXPECT_EQ(asked.size(), 1u);
            continue;
          }
          ASSERT_EQ(Read(bytes, cause, choose), Result::Read) << cause;
          ASSERT_EQ(asked.size(), 1u);
          EXPECT_EQ(asked[0].line, static_cast<std::size_t>(r.line));
          EXPECT_EQ(asked[0].utf8, r.to);
          EXPECT_EQ(asked[0].cp932, TextFile::FromCp932(r.to));
          const DesignCase& c = Session::CurrentCase();
          const std::string title = r.line == 1 ? (answer ? "断面A 護岸" : TextFile::FromCp932("断面A 護岸")) : "既設護岸 補強";
          const std::string grade = r.line == 7 ? (answer ? "鉄筋Ｄ" : TextFile::FromCp932("鉄筋Ｄ")) : "ＳＤ３４５";
          EXPECT_EQ(c.業務名称(), title);
          EXPECT_EQ(c.鉄筋Type(鉄筋種類項目::主鉄筋), grade);
          EXPECT_EQ(c.鉄筋Type(鉄筋種類項目::吊鉄筋), "SS400");
        }
        // Nobody to ask: code page 932, as the rest of the file.
        std::string cause;
        if (!r.cp932) {
          EXPECT_EQ(Read(bytes, cause), Result::Damaged);
          EXPECT_EQ(cause.rfind(notCp932, 0), 0u) << cause;
          continue;
        }
        ASSERT_EQ(Read(bytes, cause), Result::Read) << cause;
        EXPECT_EQ(Session::CurrentCase().業務名称(), r.line == 1 ? TextFile::FromCp932("断面A 護岸") : "既設護岸 補強");
      }
    }
  }
}

// A line read twice is named as the extra line where the damage shows on
// the line after it, as at the end of a version-150 or 199 file of 58
// lines: the copy of line 57 stands before the file's last line, that of
// line 58 after it.
TEST_F(DataFileTextItems, ALineReadTwiceAtTheEndOfAnOldFileIsNamed) {
  for (const auto& v : {VersionOfFile{150, 1500, 58}, VersionOfFile{199, 1990, 58}, VersionOfFile{199, 1991, 58}}) {
    for (const int n : {57, 58}) {
      SCOPED_TRACE(VersionTitle(v) + ", line " + std::to_string(n) + " twice");
      auto l = LinesOf(v);
      GCC_STRING_COPY_FALSE_WARNING_BEGIN
      l[57 - 1] = "2";
      GCC_STRING_COPY_FALSE_WARNING_END
      l[58 - 1] = "0.3";
      l.insert(l.begin() + n, l[n - 1]);
      std::string cause;
      EXPECT_EQ(Read(TextFile::ToCp932(CrLfText(l)), cause), Result::Damaged);
      EXPECT_EQ(cause, n == 57 ? "58 行目は、57 行目と同じ行がもう一度書かれた余分な行です（「2」）。"
                               : "59 行目は、58 行目と同じ行がもう一度書かれた余分な行です（「0.3」）。");
    }
  }
}

}  // namespace

namespace {

using namespace datafile_test;

class DataFileValueRanges : public ProgramFixture {};

// What no line count sees (two neighbouring lines of as many items
// swapped, a digit typed over) shows when the file is opened: each value
// the input check's ranges refuse is named with its line, in the check's
// own words, in one message after the case is opened (a value not entered
// is none). The clean file says nothing.
TEST_F(DataFileValueRanges, ValuesTheInputCheckRefusesAreNamedWithTheirLineWhenOpened) {
  auto clean = DamageCaseLines();
  clean[16 - 1] = "5,8.5,4";
  auto swapped = clean;
  std::swap(swapped[13 - 1], swapped[16 - 1]);
  auto typedOver = clean;
  typedOver[13 - 1] = "92.6,24,10.1";
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> named;
  } rows[] = {
      {"the clean file", clean, {}},
      {"lines 13 and 16 swapped", swapped,
       {"13 行目: 無筋コンクリートの単位体積重量 5.00 kN/m3 は範囲外です（15～35）。",
        "13 行目: 鉄筋コンクリートの単位体積重量 8.50 kN/m3 は範囲外です（15～35）。",
        "13 行目: 海水の単位体積重量 4.00 kN/m3 は範囲外です（9～12）。"}},
      {"a digit typed over", typedOver, {"13 行目: 無筋コンクリートの単位体積重量 92.60 kN/m3 は範囲外です（15～35）。"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    DataFileLayout::LoadNotes notes;
    ASSERT_EQ(DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "case.VT2", TextFile::ToCp932(CrLfText(r.lines)),
                                        {}, &notes),
              DataFileLayout::LoadResult::Read)
        << notes.cause;
    for (const auto& n : r.named) {
      EXPECT_NE(std::find(notes.outOfRange.begin(), notes.outOfRange.end(), n), notes.outOfRange.end()) << n;
    }
    for (const auto& n : notes.outOfRange) {
      EXPECT_NE(n.find(" 行目: "), std::string::npos) << n;
    }
    if (r.named.empty()) {
      EXPECT_TRUE(notes.outOfRange.empty());
    }

    // The open command says it once the case is open.
    const auto path = tempDir / "case.VT2";
    WriteBytes(path, TextFile::ToCp932(CrLfText(r.lines)));
    platform->ui.messages.clear();
    ASSERT_TRUE(LoadDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, path.string()));
    if (r.named.empty()) {
      EXPECT_TRUE(platform->ui.messages.empty());
      continue;
    }
    ASSERT_EQ(platform->ui.messages.size(), 1u);
    const auto& m = platform->ui.messages[0];
    EXPECT_EQ(m.text.rfind(path.string() + " には、入力できる範囲の外の値があります（行が入れ替わったり、数字が書き換わったりしたのかもしれません）。\n", 0), 0u) << m.text;
    EXPECT_NE(m.text.find("\n" + r.named[0] + "\n"), std::string::npos) << m.text;
    EXPECT_TRUE(m.text.ends_with("\n計算の前に、これらの値を確かめてください。")) << m.text;
    EXPECT_EQ(m.icon, Platform::Icon::Exclamation);
    EXPECT_EQ(m.buttons, Platform::Buttons::OK);
  }
}

}  // namespace

namespace {

using namespace datafile_test;

class DataFileValueLines : public ProgramFixture {};

// The layout writes f'ck twice (lines 65 and 70) and the case holds what
// the later line says: a value out of range there is named on line 70,
// where it stands, never on line 65, which holds a good value.
TEST_F(DataFileValueLines, AValueWrittenTwiceIsNamedOnTheLineTheCaseTookItFrom) {
  auto l = FreshCaseLines();
  l[64 - 1] = "1";  // the limit-state method checks f'ck
  std::swap(l[69 - 1], l[70 - 1]);  // f'ck 235, the steel's 24
  ASSERT_EQ(l[70 - 1], "235");
  DataFileLayout::LoadNotes notes;
  ASSERT_EQ(DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "case.VT2", TextFile::ToCp932(CrLfText(l)), {},
                                      &notes),
            DataFileLayout::LoadResult::Read)
      << notes.cause;
  EXPECT_NE(std::find(notes.outOfRange.begin(), notes.outOfRange.end(),
                      "70 行目: 設計基準強度f'ck 235.0 N/mm2 は範囲外です（10～150）。"),
            notes.outOfRange.end());
  for (const auto& n : notes.outOfRange) EXPECT_FALSE(n.starts_with("65 行目")) << n;
}

}  // namespace

namespace {

using namespace datafile_test;
using Result = DataFileLayout::LoadResult;

// A value that a file would give changed, and nobody told: each such file
// is refused naming its line, or asked about, in every version.
class DataFileUnseenChanges : public ProgramFixture {
 protected:
  // The file's bytes read with nobody asked (items that cannot be read
  // refuse the file, naming the first), the result and the cause.
  Result Read(const std::string& bytes, std::string& cause, const DataFileLayout::ChooseUtf8& choose = {},
              const DataFileLayout::TakeUnread& take = {}) {
    DataFileLayout::LoadNotes notes;
    const Result r = DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "case.VT2", bytes, take, &notes, choose);
    cause = notes.cause;
    return r;
  }
  // The lines of v in code page 932 with CR LF, "@X@" made the raw bytes
  // given.
  static std::string Bytes(const std::vector<std::string>& lines, const std::string& raw = {}) {
    std::string bytes = TextFile::ToCp932(CrLfText(lines));
    if (const std::size_t at = bytes.find("@X@"); at != std::string::npos) bytes.replace(at, 3, raw);
    return bytes;
  }
};

// A byte cut from its partner, or a code the code page does not define,
// would read as "?" and a save would keep the "?": the text is refused,
// naming its line and item and the bytes, in every version.
TEST_F(DataFileUnseenChanges, ABytePairCodePage932DoesNotHoldIsRefusedInEveryVersion) {
  const struct {
    const char* what;
    int line;
    std::string to;
    std::string raw;
    std::string cause;
  } rows[] = {
      {"the last byte of 版 lost", 1, "\"○○港 岸壁 L型 第311@X@\"", "\x94",
       "1 行目の業務名称の文字列に、シフトJIS（コードページ 932）の文字として読めないバイト（0x94）があります（「\"○○港 岸壁 L型 第311?\"」）。"},
      {"a grade's last byte lost", 7, "\"Ｓ@X@\",\"SS400\"", "\x82",
       "7 行目 1 番目の文字列に、シフトJIS（コードページ 932）の文字として読めないバイト（0x82）があります（「\"Ｓ?\"」）。"},
      {"an undefined pair", 1, "\"護岸@X@\"", "\x85\x40",
       "1 行目の業務名称の文字列に、シフトJIS（コードページ 932）の文字として読めないバイト（0x85 0x40）があります（「\"護岸?\"」）。"},
      {"a pair of an undefined lead byte", 1, "\"護岸@X@\"", "\xEF\x40",
       "1 行目の業務名称の文字列に、シフトJIS（コードページ 932）の文字として読めないバイト（0xEF 0x40）があります（「\"護岸?\"」）。"},
      {"0x80", 7, "\"SD345\",\"SS@X@400\"", "\x80",
       "7 行目 2 番目の文字列に、シフトJIS（コードページ 932）の文字として読めないバイト（0x80）があります（「\"SS?400\"」）。"},
      {"0xA0", 1, "\"護岸@X@\"", "\xA0",
       "1 行目の業務名称の文字列に、シフトJIS（コードページ 932）の文字として読めないバイト（0xA0）があります（「\"護岸?\"」）。"},
      {"0xFD", 1, "\"@X@護岸\"", "\xFD",
       "1 行目の業務名称の文字列に、シフトJIS（コードページ 932）の文字として読めないバイト（0xFD）があります（「\"?護岸\"」）。"},
      // A character the code page holds reads as written.
      {"half-width katakana and a kanji", 7, "\"ｽﾃﾝﾚｽ鋼\",\"SS400\"", "", ""},
  };
  for (const auto& v : kEveryVersion) {
    for (const auto& r : rows) {
      SCOPED_TRACE(VersionTitle(v) + ": " + r.what);
      auto l = LinesOf(v);
      l[r.line - 1] = r.to;
      std::string cause;
      const Result got = Read(Bytes(l, r.raw), cause);
      if (r.cause.empty()) {
        ASSERT_EQ(got, Result::Read) << cause;
        EXPECT_EQ(Session::CurrentCase().鉄筋Type(鉄筋種類項目::主鉄筋), "ｽﾃﾝﾚｽ鋼");
      } else {
        EXPECT_EQ(got, Result::Damaged);
        EXPECT_EQ(cause, r.cause);
      }
    }
  }
}

// A fraction where a count, a code or a switch belongs is another count or
// code rounded: an item that cannot be read, named with its line and the
// value of a new case it takes, and asked about; a whole number written
// with a point reads as that number. A head switch other than -1, 0, 1 or
// #TRUE#/#FALSE# refuses the file.
TEST_F(DataFileUnseenChanges, AFractionWhereACountCodeOrSwitchBelongsIsNeverRounded) {
  // The first item of a line replaced.
  auto first = [](std::string line, const std::string& to) {
    auto items = Split(line);
    items[0] = to;
    return Join(items);
  };
  const struct {
    const char* what;
    int line;
    std::string to;
    std::string cause;  // nobody asked
    std::string takes;  // the engineer asked: the value the item takes
  } rows[] = {
      {"an earth-pressure count of 3.5", 21, "3.5", "21 行目 1 番目の項目「3.5」が読めません。", "4"},
      {"an earth-pressure count of 4.4", 21, "4.4", "21 行目 1 番目の項目「4.4」が読めません。", "4"},
      {"a shape type of 1.5", 15, "1.5", "15 行目 1 番目の項目「1.5」が読めません。", "3"},
      {"a base-slab check of 2.5", 41, "2.5", "41 行目 1 番目の項目「2.5」が読めません。", "1"},
      {"a head switch of 2", 2, "", "2 行目 3 番目の項目「2」は、残留水圧考慮として読めません。", ""},
      {"a shape type of 1.0", 15, "1.0", "", ""},
      {"a shape type of 1E0", 15, "1E0", "", ""},
  };
  for (const auto& v : kEveryVersion) {
    for (const auto& r : rows) {
      SCOPED_TRACE(VersionTitle(v) + ": " + r.what);
      auto l = LinesOf(v);
      if (r.line == 2) {
        auto items = Split(l[1]);
        items[2] = "2";
        l[1] = Join(items);
      } else {
        l[r.line - 1] = first(l[r.line - 1], r.to);
      }
      std::string cause;
      const Result got = Read(Bytes(l), cause);
      if (r.cause.empty()) {
        ASSERT_EQ(got, Result::Read) << cause;
        EXPECT_EQ(Session::CurrentCase().形状種類(), 1);
        continue;
      }
      EXPECT_EQ(got, Result::Damaged);
      EXPECT_EQ(cause, r.cause);
      if (r.takes.empty()) continue;
      std::vector<DataFileLayout::UnreadItem> asked;
      ASSERT_EQ(Read(Bytes(l), cause, {}, [&asked](const std::vector<DataFileLayout::UnreadItem>& items) {
                  asked = items;
                  return true;
                }),
                Result::Read)
          << cause;
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].line, static_cast<std::size_t>(r.line));
      EXPECT_EQ(asked[0].held, r.to);
      EXPECT_EQ(asked[0].takes, r.takes);
      EXPECT_TRUE(changes.Modified(Session::CurrentCase()));
    }
  }
  // A switch of the body: "2" is no Boolean.
  auto l = FreshCaseLines();
  l[157 - 1] = "2,#FALSE#";
  std::string cause;
  EXPECT_EQ(Read(Bytes(l), cause), Result::Damaged);
  EXPECT_EQ(cause, "157 行目 1 番目の項目「2」が読めません。");
  l[157 - 1] = "-1,0";
  ASSERT_EQ(Read(Bytes(l), cause), Result::Read) << cause;
  EXPECT_TRUE(Session::CurrentCase().土圧B層());
}

// A version code this program never wrote is named with its line, whatever
// form the number takes; 9999 is a later version's. A file in UTF-32 says
// so.
TEST_F(DataFileUnseenChanges, AnUnknownVersionCodeIsNamedAndUtf32IsNoUtf16) {
  const auto clean = DamageCaseLines();
  auto withCode = [&clean](const std::string& code) {
    auto l = clean;
    auto items = Split(l[1]);
    items[0] = code;
    l[1] = Join(items);
    return Bytes(l);
  };
  auto utf32 = [&clean](bool little, bool marked) {
    std::string out = marked ? (little ? std::string("\xFF\xFE\0\0", 4) : std::string("\0\0\xFE\xFF", 4)) : "";
    for (char b : CrLfText(clean)) {
      if (static_cast<unsigned char>(b) >= 0x80) continue;  // the title's kanji do not matter here
      out += little ? std::string{b, '\0', '\0', '\0'} : std::string{'\0', '\0', '\0', b};
    }
    return out;
  };
  const std::string unknown = "」は、このプログラムの知らない版です。";
  const struct {
    const char* what;
    std::string bytes;
    Result result;
    std::string cause;
  } rows[] = {
      {"3112", withCode("3112"), Result::NotDataFile, "2 行目の版番号「3112" + unknown},
      {"3035", withCode("3035"), Result::NotDataFile, "2 行目の版番号「3035" + unknown},
      {"3111.0", withCode("3111.0"), Result::NotDataFile, "2 行目の版番号「3111.0" + unknown},
      {"3.1110E3", withCode("3.1110E3"), Result::NotDataFile, "2 行目の版番号「3.1110E3" + unknown},
      {"-3111", withCode("-3111"), Result::NotDataFile, "2 行目の版番号「-3111" + unknown},
      {"twenty nines", withCode(std::string(20, '9')), Result::NotDataFile,
       "2 行目の版番号「" + std::string(20, '9') + unknown},
      {"9999", withCode("9999"), Result::LaterVersion, ""},
      {"UTF-32, little-endian", utf32(true, true), Result::NotDataFile, "ファイルが UTF-32 の文字コードで保存されています。"},
      {"UTF-32, big-endian", utf32(false, true), Result::NotDataFile, "ファイルが UTF-32 の文字コードで保存されています。"},
      {"UTF-32 without its mark, little-endian", utf32(true, false), Result::NotDataFile,
       "ファイルが UTF-32 の文字コード（バイトオーダーマークなし）で保存されています。"},
      {"UTF-32 without its mark, big-endian", utf32(false, false), Result::NotDataFile,
       "ファイルが UTF-32 の文字コード（バイトオーダーマークなし）で保存されています。"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    std::string cause;
    EXPECT_EQ(Read(r.bytes, cause), r.result);
    EXPECT_EQ(cause, r.cause);
  }
}

// Line ends LF CR (CR LF turned round) lose nothing, in every version; a
// UTF-8 file whose line ends are Unicode's line separators is refused
// naming the first line that ends so.
TEST_F(DataFileUnseenChanges, LfCrLineEndsReadAndUnicodeLineSeparatorsAreNamed) {
  for (const auto& v : kEveryVersion) {
    SCOPED_TRACE(VersionTitle(v));
    auto l = LinesOf(v);
    l[0] = "\"護岸 断面A\"";
    const std::string crLf = Bytes(l);
    std::string cause;
    ASSERT_EQ(Read(crLf, cause), Result::Read) << cause;
    const std::string expected = DataFileLayout::FileText(Session::CurrentCase());
    std::string lfCr = crLf;
    for (std::size_t k = 0; (k = lfCr.find("\r\n", k)) != std::string::npos; k += 2) lfCr.replace(k, 2, "\n\r");
    ProgramState::ResetProgram();
    ASSERT_EQ(Read(lfCr, cause), Result::Read) << cause;
    EXPECT_EQ(DataFileLayout::FileText(Session::CurrentCase()), expected);

    // In UTF-8, every line end, or the one of line 7, a line separator.
    const std::string utf8 = CrLfText(l);
    std::string separated = utf8, one = utf8;
    for (std::size_t k = 0; (k = separated.find("\r\n", k)) != std::string::npos;) separated.replace(k, 2, "\xE2\x80\xA8");
    std::size_t at = 0;
    for (int n = 0; n < 7; ++n) at = one.find("\r\n", at) + (n < 6 ? 2 : 0);
    one.replace(at, 2, "\xE2\x80\xA8");
    EXPECT_EQ(Read(separated, cause, [](const DataFileLayout::TwoReadings&) { return true; }), Result::Damaged);
    EXPECT_EQ(cause, "1 行目に、改行ではなく Unicode の行区切り（U+2028）があります（行が区切られていないため、項目が読めません）。");
    EXPECT_EQ(Read(one, cause), Result::Damaged);
    EXPECT_EQ(cause, "7 行目に、改行ではなく Unicode の行区切り（U+2028）があります（行が区切られていないため、項目が読めません）。");
  }
}

// A file in UTF-8 throughout whose texts read as code page 932 too
// (characters of two bytes: "°", "±", "é") is asked about once, naming the
// first line that differs; Yes reads every text of it as UTF-8, No as code
// page 932. Under pattern 2 the pull-back text of line 57 goes with the
// title.
TEST_F(DataFileUnseenChanges, AFileInUtf8ThroughoutIsAskedAboutOnceForEveryLine) {
  const std::string title = "Slope 30° ±0.1 Café";
  for (const auto& v : kEveryVersion) {
    for (const bool pullBack : {false, true}) {
      if (pullBack && v.cut) continue;
      SCOPED_TRACE(VersionTitle(v) + (pullBack ? ", pattern 2" : ""));
      auto l = LinesOf(v);
      l[0] = "\"" + title + "\"";
      l[6] = "\"SD345 é\",\"SS400\"";
      if (pullBack) {
        auto items = Split(l[1]);
        items[1] = "2";
        l[1] = Join(items);
        l.insert(l.begin() + 56, {"\"引波 メモ\"", "0"});
      }
      const std::string bytes = CrLfText(l);
      for (const bool answer : {true, false}) {
        std::vector<DataFileLayout::TwoReadings> asked;
        std::string cause;
        ASSERT_EQ(Read(bytes, cause,
                       [&](const DataFileLayout::TwoReadings& two) {
                         asked.push_back(two);
                         return answer;
                       }),
                  Result::Read)
            << cause;
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].line, 1u);
        EXPECT_EQ(asked[0].utf8, "\"" + title + "\"");
        EXPECT_EQ(asked[0].cp932, "\"" + TextFile::FromCp932(title) + "\"");
        const DesignCase& c = Session::CurrentCase();
        auto reading = [answer](const std::string& text) { return answer ? text : TextFile::FromCp932(text); };
        EXPECT_EQ(c.業務名称(), reading(title));
        EXPECT_EQ(c.鉄筋Type(鉄筋種類項目::主鉄筋), reading("SD345 é"));
        if (pullBack) {
          EXPECT_EQ(c.StoredFields().引波予備文字, reading("引波 メモ"));
        }
      }
    }
  }
  EXPECT_EQ(TextFile::FromCp932("Slope 30° ±0.1 Café"), "Slope 30ﾂｰ ﾂｱ0.1 Cafﾃｩ");
}

// The pull-back text has no box: a character of it that code page 932
// cannot hold is named when the file is opened, with the text it takes
// (what a save would write), and the case opens with it only when the
// engineer says so; nobody asked, the file is refused. The save itself
// refuses any text the code page cannot hold, naming its line.
TEST_F(DataFileUnseenChanges, APullBackTextThatCannotBeSavedIsNamedAtTheOpenAndAtTheSave) {
  auto l = DamageCaseLines();
  l[1] = "3110,2,#FALSE#,#FALSE#";
  l.insert(l.begin() + 56, {"\"引波 🚢\"", "0"});
  const std::string bytes = CrLfText(l);
  const DataFileLayout::ChooseUtf8 asUtf8 = [](const DataFileLayout::TwoReadings&) { return true; };
  std::string cause;
  EXPECT_EQ(Read(bytes, cause, asUtf8), Result::Damaged);
  EXPECT_EQ(cause, "57 行目 1 番目の項目「\"引波 🚢\"」が読めません。");
  std::vector<DataFileLayout::UnreadItem> asked;
  ASSERT_EQ(Read(bytes, cause, asUtf8, [&asked](const std::vector<DataFileLayout::UnreadItem>& items) {
              asked = items;
              return true;
            }),
            Result::Read)
      << cause;
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].line, 57u);
  EXPECT_EQ(asked[0].takes, "\"引波 ?\"");
  DesignCase& c = Session::CurrentCase();
  EXPECT_EQ(c.StoredFields().引波予備文字, "引波 ?");
  EXPECT_TRUE(changes.Modified(c));

  // Whatever the pages do, the writer does not write a "?" for it.
  c.StoredFields().引波予備文字 = "引波 🚢";
  std::string path = (tempDir / "wave.VT2").string();
  SaveRefusal refusal;
  EXPECT_FALSE(SaveDataFile(WindowFileDialogue(), c, changes, path, {}, nullptr, nullptr, nullptr, &refusal));
  EXPECT_EQ(refusal.cause, "57 行目の文字列「\"引波 🚢\"」の文字「🚢」は、データファイル（コードページ 932）に保存できません。");
  EXPECT_FALSE(std::filesystem::exists(tempDir / "wave.VT2"));
  c.StoredFields().引波予備文字 = "引波";
  EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, path, {}, nullptr, nullptr, nullptr, &refusal));
  std::filesystem::remove(tempDir / "wave.VT2");
  std::filesystem::remove(tempDir / "wave.LDW");
}

// A line written twice whose damage shows lines later, across a table's
// equal rows: where taking out the copy or a row of the table's zeros each
// leave a file that reads, the counts of items cannot tell which, and each
// candidate is named, the copy among them.
TEST_F(DataFileUnseenChanges, ALineWrittenTwiceIsNamedItselfOrWithTheOtherCandidates) {
  for (const auto& v : {VersionOfFile{150, 1500, 58}, VersionOfFile{199, 1990, 0}, VersionOfFile{311, 3110, 0}}) {
    SCOPED_TRACE(VersionTitle(v));
    auto l = LinesOf(v);
    l[22 - 1] = "3.5,0,0,3.5,0";
    l.insert(l.begin() + 22, l[22 - 1]);
    std::string cause;
    EXPECT_EQ(Read(Bytes(l), cause), Result::Damaged);
    EXPECT_EQ(cause,
              "23 行目（22 行目と同じ行「3.5,0,0,3.5,0」）か 26 行目（25 行目と同じ行「0,0,0,0,1E-10」）か "
              "31 行目（30 行目と同じ行「0,0,0,0,0」）が、もう一度書かれた余分な行です（どの行が余分か、項目の数からはわかりません）。");
  }
}

// The relations of a value to the block are named at the open too: a
// traction of 0.3 and its level of 35 m swapped put the traction 35 m
// above a block whose base stands at the datum and whose crown stands on
// it (at most 2 m above the crown). A relation one of whose values is not
// entered is not named: the check at calculation names the blank value.
TEST_F(DataFileUnseenChanges, ATractionLevelOffTheBlockIsNamedWhenOpened) {
  const std::string named = "58 行目: けん引力の作用位置 35.000 m がﾌﾞﾛｯｸ据付高から天端高＋2mの範囲を外れています！（0.000～5.000 m）";
  struct Case {
    const char* title;
    const char* levels;  // line 3: crown, base, fill
    const char* lengths;  // line 16: width, height, depth
    const char* traction;
    const char* level;
    bool isNamed;
  };
  for (const Case& k : {
           Case{"off the block", "3,0,1E-10", "1E-10,3,1E-10", "0.3", "35", true},
           Case{"on the block (swapped back)", "3,0,1E-10", "1E-10,3,1E-10", "35", "0.3", false},
           Case{"base not entered", "3,1E-10,1E-10", "1E-10,3,1E-10", "0.3", "35", false},
           Case{"crown not entered", "1E-10,0,1E-10", "1E-10,3,1E-10", "0.3", "35", false},
           Case{"height not entered", "3,0,1E-10", "1E-10,1E-10,1E-10", "0.3", "35", false},
       }) {
    for (const auto& v : {VersionOfFile{199, 1990, 58}, VersionOfFile{299, 2991, 0}, VersionOfFile{311, 3110, 0}}) {
      SCOPED_TRACE(std::string(k.title) + ", " + VersionTitle(v));
      auto l = OlderFile(FreshCaseLines(), v.version, v.code);
      if (v.cut) l.resize(v.cut);
      l[3 - 1] = k.levels;
      l[16 - 1] = k.lengths;
      l[57 - 1] = k.traction;
      l[58 - 1] = k.level;
      DataFileLayout::LoadNotes notes;
      ASSERT_EQ(DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "case.VT2", Bytes(l), {}, &notes), Result::Read)
          << notes.cause;
      if (k.isNamed) {
        EXPECT_NE(std::find(notes.outOfRange.begin(), notes.outOfRange.end(), named), notes.outOfRange.end());
      } else {
        for (const auto& n : notes.outOfRange) EXPECT_EQ(n.find("けん引力"), std::string::npos) << n;
      }
      // The block itself holds whatever was entered of it: no note on it.
      for (const auto& n : notes.outOfRange) EXPECT_EQ(n.find("天端高 "), std::string::npos) << n;
    }
  }
}

}  // namespace
