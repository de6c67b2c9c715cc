// Every page every chapter can write has its template, and every key of
// every page its field: the whole report run over cases that reach every
// page (each whole case under every pattern and both methods; the report
// fixture's case in every shape with one and two counterforts (the
// inclined wall with one, which the check lets through alone), every
// pattern and both methods, with one to three counterfort sections and
// one to four front-wall heights, plain and with each switch of the option
// file and of the design standard that chooses pages, and with hanging bars
// judged NG), each laid out on the templates installed beside the test
// program. One message lists all that is missing, and every other fault of
// the layout; so is every damaged line of an installed template (each read
// before the runs), every installed template that no chapter writes, and
// every page or figure name a page command writes that stands nowhere
// whole in a string of the chapters' source (src/reports, src/figures),
// where a search for the name would not find its writer.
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

#include "base/Numerics.h"
#include "base/TextFile.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "printfile/ReportLayout.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "reports/WholeCases.h"
#include "support/TestLastRun.h"

// A namespace of its own: the test files are compiled several to a unit.
namespace report_layout_coverage {

// The templates the build copies beside the program, here the test
// program.
std::filesystem::path InstalledTemplates() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return self.parent_path() / "templates";
}

// What the chapters write and what the layout did not find.
struct Gaps {
  // By the name in upper case, each as first written.
  std::map<std::string, std::string> templates;
  std::map<std::string, std::pair<std::string, std::set<std::string>>> keys;  // template -> its keys
  std::map<std::string, std::string> figures;
  std::set<std::string> commandTexts;  // texts on a sheet that carry a page command's "$"
  // Every other fault (a damaged line or figure …): the first case that
  // met it and the number of cases.
  std::map<std::string, std::pair<std::string, int>> otherFaults;
  std::set<std::string> notWritten;    // cases whose report was not written
  // The hanging bars' NG keys met, as "TEMPLATE KEY" (the name in upper
  // case): the cases must reach each of them.
  std::set<std::string> hangingBarNG;
  // The templates the chapters' page commands name, by their names in
  // upper case without the extension.
  std::set<std::string> written;
  // The page and figure names of the page commands, as written.
  std::set<std::string> named;
  int runs = 0;
};

// Every installed template by its name in upper case without the
// extension, each with its faults (empty for a whole one).
std::map<std::string, std::vector<std::string>> InstalledTemplateFaults() {
  std::map<std::string, std::vector<std::string>> all;
  for (const auto& entry : std::filesystem::directory_iterator(InstalledTemplates())) {
    const std::filesystem::path& file = entry.path();
    if (!TextFile::EqualsNoCase(file.extension().string(), ".tpl")) continue;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    all[TextFile::UpperAscii(file.stem().string())] = ReportLayout::TemplateFaults(file.filename().string(), text);
  }
  return all;
}

// Every word of every string literal of the C++ files under folder
// (comments, character literals and digit separators skipped).
void LiteralWords(const std::filesystem::path& folder, std::set<std::string>& words) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s.compare(i, 2, "//") == 0) {
        i = s.find('\n', i);
        if (i == std::string::npos) break;
      } else if (s.compare(i, 2, "/*") == 0) {
        i = s.find("*/", i + 2);
        if (i == std::string::npos) break;
        ++i;
      } else if (s[i] == '\'' && i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') {
        continue;  // a digit separator: 999'999
      } else if (s[i] == '\'' || s[i] == '"') {
        const char quote = s[i];
        std::string text;
        for (++i; i < s.size() && s[i] != quote; ++i) {
          if (s[i] == '\\' && i + 1 < s.size()) ++i;
          text += s[i];
        }
        if (quote == '"') {
          std::istringstream split(text);
          for (std::string w; split >> w;) words.insert(w);
        }
      }
    }
  }
}

class ReportLayoutCoverage : public ReportFixture {
 protected:
  void Run(const std::string& label, Gaps& gaps) {
    DisownResults();
    TestReportState().writtenRevision = 0;
    const ReportRun::Outcome o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
    if (o.step != ReportRun::Outcome::Step::Written) {
      gaps.notWritten.insert(label + ": " + (o.failure ? o.failure->Message() : ""));
      return;
    }
    ++gaps.runs;
    for (const std::string& file : PdtFiles())
      for (const std::string& l : Lines(file))
        if (l.size() > 3 && (l.starts_with("$0 ") || l.starts_with("$1 "))) {
          std::istringstream words(l.substr(2));
          std::string name;
          words >> name;
          for (std::string other = name; !other.empty(); other.clear(), words >> other) gaps.named.insert(other);
          const std::string upper = TextFile::UpperAscii(name);
          if (!upper.ends_with(".PZK")) gaps.written.insert(upper.substr(0, upper.rfind('.')));
        }
    std::string page;
    for (const std::string& l : Lines("PRINT07.PDT")) {
      if (l.starts_with("$0  ") || l.starts_with("$1  ")) {
        const std::string rest = l.substr(4);
        page = TextFile::UpperAscii(rest.substr(0, rest.find(' ')));
      } else if (l.size() > 4 && l.compare(0, 2, "09") == 0 && l[2] >= '0' && l[2] <= '3' && l[3] == ' ') {
        // 090/091 carry the verdict of every bar; only an NG counts here.
        if (l[2] >= '2' || l.ends_with("NG")) gaps.hangingBarNG.insert(page + " " + l.substr(0, 3));
      }
    }
    const ReportLayout::Report r = ReportLayout::LayOut(Session::PrintFolder, InstalledTemplates());
    for (const std::string& t : r.missingTemplates) gaps.templates.emplace(TextFile::UpperAscii(t), t);
    for (const std::string& k : r.keysWithoutField) {
      const std::size_t blank = k.rfind(' ');
      const std::string name = k.substr(0, blank);
      auto& entry = gaps.keys[TextFile::UpperAscii(name)];
      if (entry.first.empty()) entry.first = name;
      entry.second.insert(k.substr(blank + 1));
    }
    for (const std::string& f : r.missingFigures) gaps.figures.emplace(TextFile::UpperAscii(f), f);
    // The faults above are said by name; any other is a fault of a chapter
    // or a template as well.
    for (const std::string& f : r.faults) {
      const bool named = (f.starts_with("テンプレート「") || f.starts_with("図ファイル「")) &&
                         f.find("がありません") != std::string::npos;
      if (named) continue;
      auto& seen = gaps.otherFaults[f];
      if (seen.second++ == 0) seen.first = label;
    }
    for (const ReportLayout::Sheet& s : r.sheets)
      for (const ReportLayout::Text& t : s.texts)
        for (const char* command : {"$M", "$0", "$1", "$H", "$E"})
          if (t.text.find(command) != std::string::npos) gaps.commandTexts.insert(t.text);
  }
};

// The switches that choose other pages, over the fixture's case: most on
// their own, and those whose pages' names join letters of several switches
// in every combination (below). The hanging-bar dialog keeps its
// preselection unless the variant types diameters into it.
struct Variant {
  std::string name;
  std::function<void(DesignCase&)> set;
  std::optional<Platform::HangingBarDiameters> hangingBars = std::nullopt;
};

const Variant kVariants[] = {
    {"plain", [](DesignCase&) {}},
    {"FourthAllowRow", [](DesignCase& b) { b.Installation().fourthAllowRow = 1; }},
    {"CounterfortOption", [](DesignCase& b) { b.Installation().counterfortOption = 1; }},
    {"HangingBarOption", [](DesignCase& b) { b.Installation().hangingBarOption = 1; }},
    {"FcgSsw", [](DesignCase& b) { b.SetFcgSsw(1); }},
    {"設計基準仕様", [](DesignCase& b) { b.Set設計基準仕様(1); }},
    {"FGaiSw", [](DesignCase& b) { b.SetFGaiSw(1); }},
    {"CounterfortDsw", [](DesignCase& b) { b.SetCounterfortDsw(1); }},
    {"K2007Sw 0 示方Sw 0", [](DesignCase& b) { b.SetK2007Sw(0); b.Set示方Sw(0); }},
    {"設計基準仕様 CounterfortOption", [](DesignCase& b) { b.Set設計基準仕様(1); b.Installation().counterfortOption = 1; }},
    {"CounterfortBe flipped",
     [](DesignCase& b) { b.SetCounterfortBe(static_cast<std::int16_t>(1 - b.CounterfortBe())); }},
    {"four hanging bars", [](DesignCase& b) { b.Set吊筋数(1); }},
    {"hanging bars front wall and counterfort", [](DesignCase& b) { b.Set吊筋Dptn(1); }},
    {"hanging bars front wall and counterfort, K2007Sw 0",
     [](DesignCase& b) { b.Set吊筋Dptn(1); b.SetK2007Sw(0); b.Set示方Sw(0); }},
    {"six hanging bars, holes", [](DesignCase& b) { b.Set吊筋数(2); b.Set吊筋状態(1); b.Set吊筋Dptn(1); }},
    {"示方Sw chloride",
     [](DesignCase& b) {
       b.Set示方Sw(1);
       for (std::int32_t member = 0; member <= 5; ++member) b.SetC0(static_cast<C0項目>(member), 9.0);
     }},
    {"K2007Sw 吊筋降伏強度Sw", [](DesignCase& b) { b.SetK2007Sw(1); b.Set吊筋降伏強度Sw(1); }},
    {"BaseSlabSt", [](DesignCase& b) { b.SetBaseSlabSt(1); }},
    {"SwGb", [](DesignCase& b) { b.SetSwGb(1); }},
    {"no front-wall position",
     [](DesignCase& b) {
       for (std::int16_t k = 0; k <= 3; ++k) b.Set検討前壁(k, Numerics::NoValue);
     }},
    {"front-wall positions below and above the earth pressure",
     [](DesignCase& b) {
       // The profiles end 1.0 m above the slab's top; position ① lies below
       // them, position ② above the crown of the earth pressure, lowered to
       // 1.5 m above the slab's top (the fill with it). The pull-back
       // pattern's profile is held to other bounds: left as it is.
       // The lowered fill carries less: with the surcharge, 1.5 m of fill
       // below R.W.L over the heel and the block, some 150 to 196 kN/m. The
       // reaction falls with it from 120 -> 60 to 48 -> 24: 180 kN/m over
       // the 5.0 m deep block with a footing, 144 over the 4.0 m one without.
       if (b.検討パターン() == 2) return;
       for (std::int32_t key : {16, 32}) {
         b.Set荷重地盤反力(地盤反力項目::前端強度, key, 48.0);
         b.Set荷重地盤反力(地盤反力項目::後端強度, key, 24.0);
       }
       const double slabTop = b.据付高() + b.寸法(寸法項目::底版厚);
       for (std::int16_t no = 0; no <= 1; ++no) b.Set荷重土圧数(no, 2);
       for (std::int32_t key : {1, 2}) {
         b.Set荷重土圧(0, key, slabTop + 1.5);
         b.Set荷重土圧(1, key, slabTop + 1.0);
       }
       b.Set形状標高(形状標高項目::盛土高, slabTop + 1.5);
       b.Set検討前壁(0, 0.5);
       b.Set検討前壁(1, 2.0);
       b.Set検討前壁(2, Numerics::NoValue);
       b.Set検討前壁(3, Numerics::NoValue);
     }},
    {"DsSw uplift residual water",
     [](DesignCase& b) {
       b.SetDsSw(1);
       b.SetDsLv(2.2);
       b.SetDsHH(2.85);
       b.SetDsKh(0.1);
       b.Set揚圧力考慮(true);
       b.Set限界状態揚圧力考慮(true);
       b.Set残留水圧考慮(true);
     }},
};

// The base slab's pages of the limit-state method are named by its load
// (GnBaseSlab), its sections (検討底盤), the standard (K2007Sw) and the
// uplift; the section-force pages by the option file's shear switch
// (SdGsw) and the two-counterfort beam (扶壁二枚単純ばりSw). Every
// combination of the first four, the last two cycled through theirs with
// them.
std::vector<Variant> AllVariants() {
  std::vector<Variant> all(std::begin(kVariants), std::end(kVariants));
  for (int mask = 0; mask < 16; ++mask) {
    const auto bit = [mask](int b) { return static_cast<std::int16_t>((mask >> b) & 1); };
    all.push_back({"GnBaseSlab " + std::to_string(bit(0)) + " 検討底盤 " + std::to_string(bit(1)) + " K2007Sw " +
                       std::to_string(bit(2)) + " uplift " + std::to_string(bit(3)) + " SdGsw " +
                       std::to_string(bit(0)) + " 扶壁二枚単純ばりSw " + std::to_string(bit(1)),
                   [bit](DesignCase& b) {
                     b.SetGnBaseSlab(bit(0));
                     b.Set検討底盤(bit(1));
                     b.SetK2007Sw(bit(2));
                     b.Set揚圧力考慮(bit(3) == 1);
                     b.Set限界状態揚圧力考慮(bit(3) == 1);
                     b.SetSdGsw(bit(0));
                     b.Set扶壁二枚単純ばりSw(bit(1));
                   }});
  }
  // A hanging bar judged NG, which adds its verdict and reason to the
  // diameter pages: a thinner bar than required typed in the dialog (the
  // least round bar, 6 mm), or none that fits, the preselection of none
  // kept (the most uneven load, k 5, on the least strength, τa 10 N/mm2,
  // and the largest factors γb, γf, γi 5: hundreds of kN a bar, which
  // ask for well over 100 mm); the front-wall bars alone or with the
  // counterfort bars, under either standard (the older one checks a
  // required diameter, the newer one the capacity).
  for (int mask = 0; mask < 8; ++mask) {
    const bool noneFits = (mask & 1) != 0;
    const auto pattern = static_cast<std::int16_t>((mask >> 1) & 1);
    const bool older = (mask >> 2) != 0;
    all.push_back({std::string(noneFits ? "no hanging bar fits" : "hanging bar thinner than required") +
                       (pattern == 1 ? ", front wall and counterfort" : ", front wall") + (older ? ", K2007Sw 0" : ""),
                   [=](DesignCase& b) {
                     b.Set吊筋Dptn(pattern);
                     if (older) {
                       b.SetK2007Sw(0);
                       b.Set示方Sw(0);
                     }
                     if (noneFits) {
                       b.Set吊筋k(5);
                       b.Set許容応力度(許容応力度項目::吊筋許容せん断応力度, 10);
                       b.Set吊筋Gb(5);
                       b.Set吊筋γf(5);
                       b.Set吊筋γi(5);
                     }
                   },
                   noneFits ? std::nullopt
                            : std::optional<Platform::HangingBarDiameters>(Platform::HangingBarDiameters{6, 6})});
  }
  return all;
}

TEST_F(ReportLayoutCoverage, EveryPageOfEveryChapterHasItsTemplateAndEveryKeyItsField) {
  // Every installed template is read first: a damaged line of one that
  // the cases below do not reach is found all the same.
  const std::map<std::string, std::vector<std::string>> installed = InstalledTemplateFaults();
  ASSERT_FALSE(installed.empty()) << InstalledTemplates();
  std::string damaged;
  for (const auto& [name, faults] : installed)
    for (const std::string& f : faults) damaged += "  " + f + "\n";
  EXPECT_TRUE(damaged.empty()) << "damaged template lines:\n" << damaged;
  Gaps gaps;
  {
    for (const WholeCases::Row& row : WholeCases::kRows) {
      for (std::int16_t pattern : {0, 1, 2})
        for (std::int16_t method : {0, 1}) {
          WholeCases::Set(row, pattern, method);
          Run(std::string(row.name) + " pattern " + std::to_string(pattern) + " method " + std::to_string(method), gaps);
        }
    }
  }
  const std::vector<Variant> variants = AllVariants();
  for (const Variant& v : variants)
    for (std::int16_t shape = 0; shape <= 3; ++shape)
      for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk)
        for (std::int16_t pattern : {0, 1, 2})
          for (std::int16_t method : {0, 1}) {
            // The inclined wall takes one counterfort: the check refuses two.
            if (shape == 2 && nfhk == 1) continue;
            // The option file's options that a new case keeps.
            Block().Installation() = InstallationOptions{};
            Block().SetSdGsw(0);
            Block().FileNew();
            MakeValidCase({shape, nfhk, pattern, method});
            // One, two or three counterfort sections (pages are named by
            // their count), through the shapes and patterns.
            const int sections = 1 + (shape + nfhk + pattern) % 3;
            if (sections >= 2) Block().Set検討扶壁(0, 1.0);
            if (sections == 3) Block().Set検討扶壁(1, 2.0);
            // The front wall checked at one to four heights (its pages are
            // named by the highest).
            const int top = (shape + nfhk + pattern) % 4;
            for (std::int16_t p = 0; p <= 3; ++p) Block().Set検討前壁(p, p <= top ? 0.5 + 0.5 * p : Numerics::NoValue);
            v.set(Block());
            platform->ui.AnswerEveryHangingBar(v.hangingBars);
            Run(v.name + " shape " + std::to_string(shape) + " nfhk " + std::to_string(nfhk) +
                    " pattern " + std::to_string(pattern) + " method " + std::to_string(method) + " sections " +
                    std::to_string(sections) + " front-wall heights " + std::to_string(top + 1),
                gaps);
          }
  Block().Installation() = InstallationOptions{};
  Block().SetSdGsw(0);

  std::ostringstream message;
  if (!gaps.templates.empty()) {
    message << gaps.templates.size() << " template names without a template in " << InstalledTemplates() << ":";
    for (const auto& [upper, t] : gaps.templates) message << " " << t;
    message << "\n";
  }
  if (!gaps.keys.empty()) {
    message << "keys without a field (template: keys):\n";
    for (const auto& [upper, entry] : gaps.keys) {
      message << "  " << entry.first << ":";
      for (const std::string& k : entry.second) message << " " << k;
      message << "\n";
    }
  }
  if (!gaps.figures.empty()) {
    message << "figures in neither the print folder nor the templates folder:";
    for (const auto& [upper, f] : gaps.figures) message << " " << f;
    message << "\n";
  }
  if (!gaps.otherFaults.empty()) {
    message << "other faults of the layout:\n";
    for (const auto& [f, seen] : gaps.otherFaults)
      message << "  " << f << " (" << seen.second << " cases; first: " << seen.first << ")\n";
  }
  // A template no chapter writes: a page left behind when a chapter
  // changed, or a chapter's page no case reaches.
  std::string unused;
  for (const auto& [name, faults] : installed)
    if (gaps.written.count(name) == 0) unused += " " + name + ".tpl";
  if (!unused.empty()) message << "templates no chapter writes:" << unused << "\n";
  // Each name a page command writes stands whole in the source that
  // chooses it.
  std::set<std::string> literal;
  const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src";
  LiteralWords(source / "reports", literal);
  LiteralWords(source / "figures", literal);
  std::string composed;
  for (const std::string& n : gaps.named)
    if (literal.count(n) == 0) composed += " " + n;
  if (!composed.empty()) message << "page and figure names no string of the chapters' source holds whole:" << composed << "\n";
  if (!gaps.commandTexts.empty()) {
    message << "texts on a sheet with a page command's \"$\":";
    for (const std::string& t : gaps.commandTexts) message << " [" << t << "]";
    message << "\n";
  }
  EXPECT_TRUE(message.str().empty()) << message.str();
  std::string notWritten;
  for (const std::string& n : gaps.notWritten) notWritten += n + "\n";
  EXPECT_TRUE(gaps.notWritten.empty()) << "reports not written:\n" << notWritten;
  EXPECT_EQ(gaps.runs, 48 + 42 * static_cast<int>(variants.size()));
  // Each diameter page's NG keys: one kind of bar (090 the verdict, 092 its
  // reason), or the front-wall (090/092) and counterfort bars (091/093).
  std::set<std::string> ng;
  for (const char* page : {"VT_731.PFM", "LG_731.PFM"})
    for (const char* key : {"090", "092"}) ng.insert(std::string(page) + " " + key);
  for (const char* page : {"VT_731A.PFM", "LG_731A.PFM", "LG_731N2.PFM"})
    for (const char* key : {"090", "091", "092", "093"}) ng.insert(std::string(page) + " " + key);
  std::string unreached;
  for (const std::string& k : ng)
    if (gaps.hangingBarNG.count(k) == 0) unreached += " " + k;
  EXPECT_TRUE(unreached.empty()) << "hanging-bar NG keys no case reached:" << unreached;
}

// The two hanging bars' pages print the front wall's bar and the
// counterfort's with one formula: the second bar's lines, its keys and
// names aside, are column for column the first's, so that each numerator
// stands over its fraction bar as the other's does.
TEST(HangingBarTemplates, TheCounterfortBarsFormulaIsLaidOutAsTheFrontWalls) {
  // A line with every key's digits, and the bar's number and name, made
  // alike.
  auto plain = [](std::string line) {
    for (std::size_t at = 0; (at = line.find('{', at)) != std::string::npos; ++at)
      for (std::size_t i = at + 1; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) line[i] = '#';
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"d1", "d#"}, {"d2", "d#"}, {"φ1", "φ#"},
                                   {"φ2", "φ#"}, {"(1) 前壁側吊筋      Tw", "(#) #"}, {"(2) 扶壁側吊筋      Tc", "(#) #"}})
      for (std::size_t at; (at = line.find(from)) != std::string::npos;) line.replace(at, from.size(), to);
    return line;
  };
  for (const char* name : {"VT_731A.tpl", "LG_731A.tpl"}) {
    std::ifstream in(InstalledTemplates() / name);
    ASSERT_TRUE(in) << name;
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // Each bar's block: from its heading to the line of its adopted size's
    // remark.
    auto block = [&](const std::string& heading) {
      std::vector<std::string> b;
      bool in = false;
      for (const std::string& l : lines) {
        in = in || l.find(heading) != std::string::npos;
        if (!in) continue;
        b.push_back(plain(l));
        if (l.find("{09") != std::string::npos && l.find("_____________") != std::string::npos) break;
      }
      return b;
    };
    const std::vector<std::string> front = block("(1) 前壁側吊筋"), counterfort = block("(2) 扶壁側吊筋");
    ASSERT_GE(front.size(), 5u) << name;
    EXPECT_EQ(front, counterfort) << name;
  }
}

}  // namespace report_layout_coverage
