// The pages a checking engineer reads line by line, finished: the hanging
// bars of the newer standard, the limit-state footing, the crack width by
// the older formula and the front wall's total loads. Each page the report
// writes is filled from the installed template as the layout fills it (a
// "?|" line stands only with a value in each of its fields) and read as
// the sheet shows it: no field of a printed line is left blank beside its
// text, no bracket stands unmatched, and every comparison of printed
// numbers ("＝ 0.97 ≦ 1.0") ends in its verdict.
#include <cstdint>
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

#include "base/TextFile.h"
#include "design/DesignCase.h"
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

}  // namespace finished_pages
