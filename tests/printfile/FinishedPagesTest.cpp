// The pages a checking engineer reads line by line, finished: the hanging
// bars of the newer standard, the limit-state footing, the crack width by
// the older formula and the front wall's total loads. Each page the report
// writes is filled from the installed template as the layout fills it (a
// "?|" line stands only with a value in each of its fields) and read as
// the sheet shows it: no field of a printed line is left blank beside its
// text, no bracket stands unmatched, and every comparison of printed
// numbers ("＝ 0.97 ≦ 1.0") ends in its verdict.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "base/TextFile.h"
#include "design/DesignCase.h"
#include "printfile/ReportLayout.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"

namespace finished_pages {

std::filesystem::path InstalledTemplates() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "templates";
}

// A template's page lines: the text after "|" or "?|", and whether the
// line stands only with every field filled.
struct TemplateLine {
  std::string text;
  bool onlyWithValues = false;
};

std::vector<TemplateLine> TemplateLines(const std::string& pageName) {
  const std::string stem = TextFile::UpperAscii(pageName.substr(0, pageName.rfind('.')));
  for (const auto& entry : std::filesystem::directory_iterator(InstalledTemplates())) {
    if (TextFile::UpperAscii(entry.path().stem().string()) != stem) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<TemplateLine> lines;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      if (l.starts_with("|")) lines.push_back({l.substr(1), false});
      else if (l.starts_with("?|")) lines.push_back({l.substr(2), true});
    }
    return lines;
  }
  return {};
}

// One page as the chapter wrote it.
struct WrittenPage {
  std::string name;  // the template's name as the page command gives it
  std::map<std::string, std::string> values;
};

std::vector<WrittenPage> Pages(const std::vector<std::string>& chapter) {
  std::vector<WrittenPage> pages;
  for (const std::string& l : chapter) {
    if (l.starts_with("$0  ") || l.starts_with("$1  ")) {
      const std::string rest = l.substr(4);
      pages.push_back({rest.substr(0, rest.find(' ')), {}});
    } else if (!pages.empty() && l.size() >= 4 && l[0] >= '0' && l[0] <= '9') {
      std::string key = l.substr(0, 4);
      key.erase(key.find_last_not_of(' ') + 1);
      pages.back().values[key] = l.substr(4);
    }
  }
  return pages;
}

// The faults of one page as the sheet shows it; mayBeMissing: the keys the
// page may leave out beside text (one kind of hanging bar judged on a page
// that has places for both); absent: a text the page must not show.
std::vector<std::string> PageFaults(const WrittenPage& page, const std::set<std::string>& mayBeMissing,
                                    const std::string& absent) {
  std::vector<std::string> faults;
  const std::vector<TemplateLine> lines = TemplateLines(page.name);
  if (lines.empty()) return {page.name + ": no template"};
  for (const TemplateLine& line : lines) {
    std::string shown;
    std::vector<std::string> blank;
    bool complete = true;
    const std::string& s = line.text;
    for (std::size_t i = 0; i < s.size();) {
      std::size_t j = i + 1;
      if (s[i] == '{') {
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        const std::string key = s.substr(i + 1, j - i - 1);
        while (j < s.size() && s[j] == '_') ++j;
        if (!key.empty() && j < s.size() && s[j] == '}') {
          const auto value = page.values.find(key);
          if (value == page.values.end()) {
            complete = false;
            if (mayBeMissing.count(key) == 0) blank.push_back(key);
            shown += std::string(j + 1 - i, ' ');
          } else {
            shown += value->second;
          }
          i = j + 1;
          continue;
        }
      }
      shown += s.substr(i, 1);
      i = i + 1;
    }
    if (line.onlyWithValues && !complete) continue;
    // Blank fields on a line that prints nothing else leave no gap.
    if (!blank.empty() && shown.find_first_not_of(' ') != std::string::npos)
      faults.push_back(page.name + " key " + blank.front() + " blank in 「" + shown + "」");
    auto count = [&shown](const std::string& what) {
      int n = 0;
      for (std::size_t at = 0; (at = shown.find(what, at)) != std::string::npos; at += what.size()) ++n;
      return n;
    };
    if (count("(") != count(")") || count("（") != count("）"))
      faults.push_back(page.name + " unmatched bracket in 「" + shown + "」");
    // A comparison of printed numbers: a result after "＝" compared with a
    // bound ("＝ 0.97 ≦ 1.0").
    const std::size_t sign = std::min(shown.find("≦"), shown.find("≧"));
    const std::size_t equals = shown.rfind("＝", sign);
    if (sign != std::string::npos && equals != std::string::npos &&
        shown.find_first_of("0123456789", equals) < sign) {
      std::string end = shown.substr(0, shown.find_last_not_of(' ') + 1);
      if (!(end.ends_with("OK") || end.ends_with("NG") || end.ends_with("OUT")))
        faults.push_back(page.name + " comparison without a verdict 「" + shown + "」");
    }
    if (!absent.empty() && shown.find(absent) != std::string::npos)
      faults.push_back(page.name + " shows 「" + absent + "」 in 「" + shown + "」");
  }
  return faults;
}

class FinishedPages : public ReportFixture {};

struct Case {
  const char* name;
  CaseShape shape;
  std::function<void(DesignCase&)> set;
  // Templates (upper-case stems' beginnings) of which the case must write
  // a page: the pages looked at.
  std::vector<const char*> pages;
  // A text none of those pages shows (a term the case does not have).
  std::string absent;
  std::optional<Platform::HangingBarDiameters> diameters = std::nullopt;
};

TEST_F(FinishedPages, NoBlankSlotNoUnmatchedBracketAndAVerdictAfterEveryComparison) {
  const auto newer = [](DesignCase& b) {
    b.SetK2007Sw(1);
    b.Set示方Sw(0);
  };
  const Case cases[] = {
      {"2007 rules, front-wall bars, fyd", {0, 0, 1, 1},
       [&](DesignCase& b) { newer(b); b.Set吊筋降伏強度Sw(1); }, {"LG_731N1.", "LG_731N2", "LG_732N1", "LG_732N2"}, ""},
      {"2007 rules, front-wall bars, fvyd", {0, 1, 1, 1},
       [&](DesignCase& b) { newer(b); b.Set吊筋降伏強度Sw(0); }, {"LG_731N1_2", "LG_731N2", "LG_732N2"}, ""},
      {"2007 rules, front-wall and counterfort bars", {1, 0, 1, 1},
       [&](DesignCase& b) { newer(b); b.Set吊筋Dptn(1); }, {"LG_731N1", "LG_731N2", "LG_732N2"}, "", Platform::HangingBarDiameters{32, 32}},
      {"2007 rules, no bar fits", {0, 0, 1, 1},
       [&](DesignCase& b) { newer(b); b.Set吊筋k(5); b.Set吊筋Gb(5); b.Set吊筋γf(5); b.Set吊筋γi(5); }, {"LG_731N2"}, ""},
      {"limit-state footing, shear at the root", {0, 0, 1, 1},
       [](DesignCase& b) { b.SetFcgSsw(0); }, {"LG_420", "LG_421C", "LG_431", "LG_432"}, "(p3"},
      {"limit-state footing, shear at h/2, pull-back, two kinds of bars", {1, 1, 2, 1},
       [](DesignCase& b) { b.SetFcgSsw(1); b.FootingBarKind1 = 6; b.FootingBarKind2 = 4; },
       {"LG_420", "LG_421F", "LG_431", "LG_432"}, ""},
      {"1999 crack width, one counterfort", {0, 0, 1, 1},
       [](DesignCase& b) { b.SetK2007Sw(0); b.Set示方Sw(0); }, {"LG_243", "LG_432A", "LG_560"}, "参考"},
      {"1999 crack width, two counterforts, three sections", {1, 1, 0, 1},
       [](DesignCase& b) { b.SetK2007Sw(0); b.Set示方Sw(0); b.Set検討扶壁(0, 1.0); b.Set検討扶壁(1, 2.0); },
       {"LG_243", "LG_560C"}, "参考"},
      {"allowable front wall without dynamic water", {0, 0, 1, 0}, [](DesignCase& b) { b.SetDsSw(0); }, {"VT_206A"}, "Ｐdw"},
      {"allowable front wall with dynamic water", {0, 0, 1, 0},
       [](DesignCase& b) { b.SetDsSw(1); b.SetDsLv(1.2); b.SetDsHH(4.7); b.SetDsKh(0.1); }, {"VT_206A", "VT_206D"}, ""},
  };
  // A page judges one kind of hanging bar beside its diameter, in the
  // places that the other kind's page fills.
  const std::map<std::string, std::set<std::string>> mayBeMissing = {
      {"LG_731N2.PFM", {"090", "091", "092", "093"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block().Installation() = InstallationOptions{};
    Block().FileNew();
    MakeValidCase(c.shape);
    c.set(Block());
    platform->ui.AnswerEveryHangingBar(c.diameters);
    DisownResults();
    TestReportState().writtenRevision = 0;
    const ReportRun::Outcome o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
    ASSERT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : std::string());
    std::set<std::string> seen;
    std::vector<std::string> faults;
    for (const std::string& file : PdtFiles())
      for (const WrittenPage& page : Pages(Lines(file))) {
        const std::string upper = TextFile::UpperAscii(page.name);
        bool looked = false;
        for (const char* p : c.pages)
          if (upper.starts_with(p)) {
            seen.insert(p);
            looked = true;
          }
        if (!looked) continue;
        const auto missing = mayBeMissing.find(upper);
        for (const std::string& f :
             PageFaults(page, missing == mayBeMissing.end() ? std::set<std::string>{} : missing->second, c.absent))
          faults.push_back(f);
      }
    for (const char* p : c.pages) EXPECT_EQ(seen.count(p), 1u) << "no page " << p;
    std::string message;
    for (const std::string& f : faults) message += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << message;
  }
}

// ---------------------------------------------------------------- rows as printed

// One line of a sheet as printed: its pieces in the order of their
// columns.
using PrintedLine = std::vector<std::string>;
struct PrintedSheet {
  std::string chapter;  // the running head
  std::vector<PrintedLine> lines;
};

std::vector<PrintedSheet> PrintedSheets(const ReportLayout::Report& r) {
  std::vector<PrintedSheet> sheets;
  for (const ReportLayout::Sheet& s : r.sheets) {
    if (s.number == 0) continue;
    std::map<double, std::map<double, std::string>> byLine;
    for (const ReportLayout::Text& t : s.texts) byLine[t.line][t.col] += t.text;
    PrintedSheet sheet{s.chapterTitle, {}};
    for (const auto& [line, pieces] : byLine) {
      PrintedLine l;
      for (const auto& [col, text] : pieces) l.push_back(text);
      sheet.lines.push_back(std::move(l));
    }
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

// The printed lines of a chapter, sheet after sheet, each with its sheet.
struct ChapterLine {
  std::size_t sheet;
  PrintedLine pieces;
};
std::vector<ChapterLine> ChapterLines(const std::vector<PrintedSheet>& sheets, const std::string& chapter) {
  std::vector<ChapterLine> lines;
  for (std::size_t i = 0; i < sheets.size(); ++i)
    if (sheets[i].chapter == chapter)
      for (const PrintedLine& l : sheets[i].lines) lines.push_back({i, l});
  return lines;
}

std::string Joined(const PrintedLine& l) {
  std::string s;
  for (const std::string& p : l) s += (s.empty() ? "" : "  ") + p;
  return s;
}

// The same without blanks between the pieces.
std::string Plain(const PrintedLine& l) {
  std::string s;
  for (const std::string& p : l) s += p;
  return s;
}

// The numbers of the explanation items of a chapter's member checks (the
// lines from 「部材の検討」 to the first check, 「(2)」), in the order printed,
// each with the sheet it stands on.
std::vector<ChapterLine> ItemLines(const std::vector<ChapterLine>& chapter) {
  static const char* const kRoman[] = {"ⅰ)", "ⅱ)", "ⅲ)", "ⅳ)", "ⅴ)", "ⅵ)", "ⅶ)"};
  std::vector<ChapterLine> items;
  bool in = false;
  for (const ChapterLine& l : chapter) {
    if (l.pieces.empty()) continue;
    if (l.pieces[0] == "部材の検討") in = true;
    if (!in) continue;
    if (l.pieces[0].starts_with("(2)")) break;
    for (const char* r : kRoman)
      if (l.pieces[0] == r) items.push_back(l);
  }
  return items;
}

// Three layers of fill behind the report fixture's wall: Ａ down to ±0.0,
// Ｂ down to -1.5, Ｃ below.
void ThreeSoils(DesignCase& b) {
  b.Set土圧B層(true);
  b.Set土圧C層(true);
  b.Set形状標高(形状標高項目::裏込土境界線1, 0.0);
  b.Set形状標高(形状標高項目::裏込土境界線2, -1.5);
}

class PrintedRows : public ReportFixture {
 protected:
  std::vector<PrintedSheet> Calculated() {
    DisownResults();
    TestReportState().writtenRevision = 0;
    const ReportRun::Outcome o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
    EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written)
        << (o.failure ? o.failure->Message() : o.messages.empty() ? std::string() : o.messages.back());
    const ReportLayout::Report r = ReportLayout::LayOut(Session::PrintFolder, InstalledTemplates());
    EXPECT_TRUE(r.faults.empty()) << r.faults.front();
    return PrintedSheets(r);
  }
};

// The rows a checker reads, by method and form: no blank tide row (the
// fourth tide only from a data file that holds one), the counterfort's
// cover named as its first layer's with and without a footing, the unit
// weights of the fill in layer order, every case of the limit-state
// footing's design forces named (the serviceability row 常 時), the items
// of the member checks numbered in the order printed (ⅰ), ⅱ) … with no
// number skipped), the last of them not alone on its sheet and the two
// pages of the counterfort's section data on one sheet, and the
// limit-state base slab's list of design loads printed once a case.
TEST_F(PrintedRows, RowsAreNamedFilledAndNumberedInTheOrderPrinted) {
  const struct Row {
    const char* what;
    CaseShape shape;
    std::function<void(DesignCase&)> set;
    // The item numbers of the member checks of chapters 2 to 5 as printed
    // (chapter, count of items).
    std::vector<std::pair<const char*, std::size_t>> items;
  } rows[] = {
      {"allowable, footing, three soils", {0, 0, 1, 0}, [](DesignCase& b) { ThreeSoils(b); }, {}},
      {"allowable, no footing, a fourth tide from a file", {3, 0, 1, 0},
       [](DesignCase& b) { b.Set潮位(潮位項目::第4潮位, 0.8); }, {}},
      {"limit states, footing, 2007", {0, 0, 1, 1}, [](DesignCase& b) { b.SetK2007Sw(1), b.Set示方Sw(0); },
       {{"前壁の設計", 2}, {"底版の設計", 2}, {"フーチングの設計", 2}, {"扶壁の設計", 4}}},
      {"limit states, level footing, two counterforts, shear option, chloride, pull-back", {1, 1, 2, 1},
       [](DesignCase& b) {
         b.SetSdGsw(1), b.SetK2007Sw(1), b.Set示方Sw(1), b.SetC0(C0項目::扶壁, 2.5), b.SetC0(C0項目::フーチング, 2.5);
       },
       {{"前壁の設計", 3}, {"底版の設計", 3}, {"フーチングの設計", 3}, {"扶壁の設計", 5}}},
      {"limit states, inclined wall, older standard, three soils", {2, 0, 1, 1},
       [](DesignCase& b) { b.SetK2007Sw(0), b.Set示方Sw(0), ThreeSoils(b); },
       {{"前壁の設計", 1}, {"底版の設計", 1}, {"扶壁の設計", 3}}},
      {"limit states, no footing, normal case alone, a fourth tide", {3, 0, 0, 1},
       [](DesignCase& b) { b.SetK2007Sw(1), b.Set示方Sw(0), b.Set潮位(潮位項目::第4潮位, -1.25); },
       {{"前壁の設計", 2}, {"底版の設計", 2}, {"扶壁の設計", 4}}},
  };
  static const char* const kRoman[] = {"ⅰ)", "ⅱ)", "ⅲ)", "ⅳ)", "ⅴ)", "ⅵ)", "ⅶ)"};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Block().FileNew();
    MakeValidCase(r.shape);
    Block().SetSdGsw(0);
    r.set(Block());
    const std::vector<PrintedSheet> sheets = Calculated();
    const std::vector<ChapterLine> conditions = ChapterLines(sheets, "設計条件");
    ASSERT_FALSE(conditions.empty());

    // The tides: the fourth only where a level is held, with its level.
    const double fourth = Block().潮位(潮位項目::第4潮位);
    std::vector<std::string> tideRows;
    for (const ChapterLine& l : conditions)
      if (!l.pieces.empty() && l.pieces[0] == "その他の潮位") tideRows.push_back(Joined(l.pieces));
    if (fourth == Numerics::NoValue) {
      EXPECT_TRUE(tideRows.empty()) << tideRows.front();
    } else {
      char level[32];
      std::snprintf(level, sizeof level, "%+.3f", fourth);
      EXPECT_EQ(tideRows, std::vector<std::string>{std::string("その他の潮位  ＝  ") + level + "  m"});
    }

    // The counterfort's cover.
    std::vector<std::string> counterfortCover;
    for (const ChapterLine& l : conditions)
      if (!l.pieces.empty() && l.pieces[0] == "扶壁") counterfortCover.push_back(Joined(l.pieces));
    ASSERT_EQ(counterfortCover.size(), 1u);
    EXPECT_TRUE(counterfortCover[0].starts_with("扶壁  第１段  ＝")) << counterfortCover[0];

    // The fill's unit weights, layer after layer, together.
    std::vector<std::size_t> soil;
    std::string layers;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const std::string line = Joined(conditions[i].pieces);
      const std::size_t at = line.find("裏込土（");
      if (at != 0) continue;
      soil.push_back(i);
      layers += line.substr(std::string("裏込土（").size(), std::string("Ａ").size());
    }
    const bool three = Block().土圧B層() && Block().土圧C層();
    EXPECT_EQ(layers, three ? "ＡＡＢＢＣＣ" : "ＡＡ");
    if (!soil.empty()) {
      EXPECT_EQ(soil.back() - soil.front() + 1, soil.size());
    }

    for (const auto& [chapter, count] : r.items) {
      SCOPED_TRACE(chapter);
      const std::vector<ChapterLine> items = ItemLines(ChapterLines(sheets, chapter));
      std::vector<std::string> numbers, expected;
      for (const ChapterLine& l : items) numbers.push_back(l.pieces[0]);
      for (std::size_t k = 0; k < count; ++k) expected.push_back(kRoman[k]);
      EXPECT_EQ(numbers, expected);
    }

    if (r.shape.method == 1) {
      // The counterfort: the last item shares its sheet, and the section
      // data stands on one sheet; the neutral axis's item refers to the
      // bending item by its number.
      const std::vector<ChapterLine> counterfort = ChapterLines(sheets, "扶壁の設計");
      const std::vector<ChapterLine> items = ItemLines(counterfort);
      ASSERT_FALSE(items.empty());
      std::size_t onLastSheet = 0, dataSheet = 0, axisSheet = 1;
      for (const ChapterLine& l : counterfort) {
        if (l.sheet == items.back().sheet) ++onLastSheet;
        if (!l.pieces.empty() && l.pieces[0] == "鉄筋量と圧縮域の深さ（終局限界状態）") dataSheet = l.sheet;
        if (!l.pieces.empty() && l.pieces[0] == "中立軸の位置（使用限界状態）") axisSheet = l.sheet;
      }
      EXPECT_GE(onLastSheet, 12u);
      EXPECT_EQ(dataSheet, axisSheet);
      bool refers = false;
      for (const ChapterLine& l : counterfort) refers = refers || Plain(l.pieces).find("（断面の扱いはⅰ)と同じ）") != std::string::npos;
      EXPECT_TRUE(refers);

      // The footing's design forces: every row of the table under each
      // state's heading names its case first ("常  時" prints as two
      // pieces).
      const std::vector<ChapterLine> footing = ChapterLines(sheets, "フーチングの設計");
      std::vector<std::string> cases;
      for (std::size_t i = 0; i + 3 < footing.size(); ++i)
        if (Plain(footing[i].pieces).starts_with("・") && Plain(footing[i].pieces).ends_with("限界状態") &&
            !footing[i + 1].pieces.empty() && footing[i + 1].pieces[0] == "ケース")
          for (std::size_t k = i + 3; k < footing.size() && footing[k].pieces.size() >= 6 &&
                                      footing[k].pieces[0].find_first_of("0123456789") == std::string::npos;
               ++k)
            cases.push_back(footing[k].pieces[0]);
      if (r.shape.shape <= 1) {
        const std::string second = Block().検討パターン() == 2 ? "引き波時" : "地震時";
        EXPECT_EQ(cases, (std::vector<std::string>{"常", second, "常"}));
      }

      // The base slab: the ultimate design loads listed once a case.
      int lists = 0;
      for (const ChapterLine& l : ChapterLines(sheets, "底版の設計"))
        if (!l.pieces.empty() && l.pieces[0] == "位置" && Joined(l.pieces).find("Pd") != std::string::npos) ++lists;
      EXPECT_EQ(lists, Block().検討パターン() == 0 ? 1 : 2);
    }
  }
}

// The numbers printed after a row's label (its first pieces, joined with
// two blanks) on the first line that carries it; none where no line does.
std::vector<double> RowValues(const std::vector<ChapterLine>& lines, const std::string& label) {
  for (const ChapterLine& l : lines) {
    if (!Joined(l.pieces).starts_with(label + "  ")) continue;
    std::vector<double> values;
    for (const std::string& p : l.pieces) {
      char* end = nullptr;
      const double v = std::strtod(p.c_str(), &end);
      if (end != p.c_str() && *end == '\0') values.push_back(v);
    }
    return values;
  }
  return {};
}

// A counterfort whose neutral axis by the T-section formula lies in the
// flange (x <= t), at each of three sections: the section is rectangular,
// and the crack width takes the rectangle's neutral axis, which differs
// from the value the neutral-axis page compares with t. That page names
// its k and x as the T-section formula's and says that the crack width of
// a rectangular section takes k = √(2np + (np)²) - np, x = k·d; the crack
// width's page prints that k and x. Worked from the printed p, d and t
// and the printed n: k = (np + r²/2) / (np + r), r = t/d, by the T-section
// formula; k = √(2np + (np)²) - np for the rectangle (p printed to six
// places: within 1 %).
TEST_F(PrintedRows, TheNeutralAxisPageNamesTheFormulaOfItsValuesAndTheCrackWidthTakesTheRectangles) {
  for (const bool newer : {false, true}) {
    SCOPED_TRACE(newer ? "2007 crack width" : "older crack width");
    Block().FileNew();
    MakeValidCase({1, 1, 1, 1});
    Block().SetK2007Sw(newer ? 1 : 0);
    Block().Set示方Sw(0);
    Block().Set検討扶壁(0, 1.0);
    Block().Set検討扶壁(1, 2.0);
    const std::vector<ChapterLine> counterfort = ChapterLines(Calculated(), "扶壁の設計");
    const std::vector<double> p = RowValues(counterfort, "鉄筋比  p = As/(b·d)");
    const std::vector<double> d = RowValues(counterfort, "有効高さ  d  cm");
    const std::vector<double> t = RowValues(counterfort, "フランジ厚  t  cm");
    const std::vector<double> kT = RowValues(counterfort, "k（Ｔ形断面の式）");
    const std::vector<double> xT = RowValues(counterfort, "中立軸  x（Ｔ形断面の式）  cm");
    const std::vector<double> n = RowValues(counterfort, "ヤング係数比  n");
    const std::vector<double> k = RowValues(counterfort, "k");
    const std::vector<double> x = RowValues(counterfort, "中立軸  x  cm");
    ASSERT_EQ(p.size(), 3u);
    for (const auto* row : {&d, &kT, &xT, &k, &x}) ASSERT_EQ(row->size(), 3u);
    ASSERT_GE(t.size(), 3u);  // the data page's flange thickness comes first
    ASSERT_EQ(n.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const double np = n[i] * p[i], r = t[i] / d[i];
      EXPECT_NEAR(kT[i], (np + r * r / 2) / (np + r), 0.01 * kT[i]);
      EXPECT_NEAR(xT[i], kT[i] * d[i], 0.0051);
      EXPECT_LE(xT[i], t[i]);
      const double rectangle = std::sqrt(2 * np + np * np) - np;
      EXPECT_NEAR(k[i], rectangle, 0.01 * rectangle);
      EXPECT_NEAR(x[i], k[i] * d[i], 0.01);
      EXPECT_GT(xT[i] - x[i], 1.0);
    }
    bool said = false;
    for (const ChapterLine& l : counterfort)
      said = said || Plain(l.pieces).find("矩形断面のひび割れ幅は k = √(2np + (np)$U2$Z) - np、x = k·d で計算する。") !=
                         std::string::npos;
    EXPECT_TRUE(said);
  }
}

}  // namespace finished_pages
