// The slips of one input, over every input the data file stores: each left
// blank, with its sign flipped, ten times over and a tenth of itself, on
// the whole cases of both methods and of every pattern. The calculate
// command refuses the slip naming that input, or its report does not read
// the input (every file of the report byte for byte as without the slip),
// or the slipped value is one the check holds the input to: within the
// range of its row of the check's table (a code of its table, a bar kind
// of the bar table), or, for an input a relation bounds, within that
// relation. Each slip is judged by itself: a load intensity, and R.W.L,
// within every bound the case gives it (LoadRanges); another input a
// relation bounds counts as bounded where a slip of its value (not a
// blank) is refused by name. The load grids are swept as every other
// input, on cases whose loads the block's own physics bears out (earth
// pressure from a coefficient and the fill, residual water from the tides,
// reactions from the weight). The sweep prints every slip that meets none
// and fails on any.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/InputCheck.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/BarTables.h"
#include "datafile/DataFileLayout.h"
#include "design/Session.h"
#include "reports/RunRecord.h"
#include "limitstate/FrontWall.h"
#include "program/ProgramState.h"
#include "allowable/WholeCaseFixture.h"
#include "limitstate/WholeCaseFooting.h"
#include "limitstate/WholeCaseNoFooting.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/CheckInputValue.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"

namespace case_sweep {

using check_input_value::ValueOf;
constexpr double kBlank = Numerics::NoValue;

// A field of the data file, at its line and item as the layout walks it.
struct Field {
  int line = 0, item = 0;
  double* d = nullptr;
  std::int16_t* i = nullptr;
  bool whole = false;  // a pitch or count: kept as a double, typed whole
  double Get() const { return d ? *d : double(*i); }
  bool Real() const { return d != nullptr && !whole; }
};

// Walks the layout of the data file (both head lines and the body) and
// keeps every number field once (the file writes one value twice).
class Walk {
 public:
  std::vector<Field> fields;
  bool Text(std::string&) { return Skip(); }
  bool Bool(bool&) { return Skip(); }
  bool Int(std::int16_t& v) { return Add(nullptr, &v); }
  bool Float(double& v) { return Add(&v, nullptr); }
  bool Amount(double& v) { return Add(&v, nullptr, true); }
  void End() {
    ++line_;
    item_ = 0;
  }
  std::int16_t Version() const { return DataFileLayout::kVersion; }
  bool AtEnd() const { return false; }
  bool PullBackLines(std::int16_t pattern) const { return pattern == 2; }
  void StartAt(int line) {
    line_ = line;
    item_ = 0;
  }

 private:
  bool Skip() {
    ++item_;
    return true;
  }
  bool Add(double* d, std::int16_t* i, bool whole = false) {
    const bool seen = std::any_of(fields.begin(), fields.end(), [&](const Field& f) {
      return (d != nullptr && f.d == d) || (i != nullptr && f.i == i);
    });
    if (!seen) fields.push_back({line_, item_, d, i, whole});
    return Skip();
  }
  int line_ = 1, item_ = 0;
};

enum class Slip { Blank, Sign, Ten, Tenth };
const char* SlipName(Slip s) {
  switch (s) {
    case Slip::Blank: return "blank";
    case Slip::Sign: return "sign flipped";
    case Slip::Ten: return "x10";
    case Slip::Tenth: return "/10";
  }
  return "";
}

// The value a field takes under the slip, or none where the slip leaves it
// as it is (a blank of a blank, 0 times ten) or a whole-number field cannot
// hold it. A whole-number field left blank holds 0, as its box stores it.
std::optional<double> Slipped(const Field& f, Slip s) {
  const double v = f.Get();
  if (f.Real() && v == kBlank) return std::nullopt;
  double w = 0;
  switch (s) {
    case Slip::Blank: w = f.Real() ? kBlank : 0; break;
    case Slip::Sign: w = -v; break;
    case Slip::Ten: w = 10 * v; break;
    case Slip::Tenth: w = f.Real() ? v / 10 : RoundHalfEven(v / 10); break;
  }
  if (!f.Real() && std::fabs(w) > 32767) return std::nullopt;
  if (w == v) return std::nullopt;
  return w;
}

void Put(const Field& f, double v) {
  if (f.d != nullptr) *f.d = v;
  else *f.i = static_cast<std::int16_t>(v);
}

bool Same(std::optional<double> a, std::optional<double> b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || *a == *b || (std::isnan(*a) && std::isnan(*b));
}

std::string KeyText(const CheckInput& in) {
  std::string t = in.member;
  if (in.index1 != -1) t += "(" + std::to_string(in.index1);
  if (in.index2 != -1) t += ", " + std::to_string(in.index2);
  if (in.index1 != -1) t += ")";
  return t;
}

// The inputs whose blank box means something of its own, as their pages
// say: a check position not checked, the hanging bars left out (h1), a
// triangular ground reaction (its far intensity), a value the calculation
// works out itself (the counterfort's bar spacing and effective width), no
// traction; H.W.L and L.W.L, which no calculation reads, printed as not
// entered; the inclined wall's run, which is worth a word of its own.
bool BlankMeansSomething(const CheckInput& in) {
  const std::string& m = in.member;
  return m == "検討前壁" || m == "検討扶壁" || (m == "吊筋" && in.index1 == 2) ||
         (m == "荷重地盤反力" && in.index1 == 1) || (m == "かぶり" && in.index1 >= 10) || m == "けん引力" ||
         (m == "潮位" && in.index1 <= 1) || (m == "寸法" && in.index1 == 10);
}

// A value the report writes as the case holds it though no box of the
// pages shows it, so that the check cannot have the engineer mend it:
// - a cell of a factor table the factor page has no box for (the
//   limit-state chapters write, for instance, the dynamic water's factor
//   of the ultimate normal case and the seismic serviceability factors of
//   the slab's loads into their pages);
// - the allowable-stress footing chapter writes, with the normal case
//   alone, the moments and shears of a second case from the pull-back
//   column of the ground reaction, a column the load page shows only under
//   the pull-back pattern;
// - the limit-state front-wall chapter writes the dynamic water's
//   intensity into the ultimate pages of every case, also where the
//   seismic case does not take it (the load page hides its boxes then);
// - the hanging-bar chapter takes the counterfort bars of the four- and
//   six-bar layouts half the counterfort spacing off the section plane,
//   also with one counterfort, whose spacing box the shape page disables
//   (reported for the chapter's owner).
// And a value it writes as entered that no calculation reads: the
// limit-state slab chapter writes the width of every case's ground
// reaction, also of one that runs to the heel (its far intensity entered).
bool WrittenAsHeld(DesignCase& b, const CheckInput& in) {
  static const std::set<std::string> factorTables = {"GmC", "GmS", "GfD", "GfS", "GfJ", "GfH", "GfW", "GfK",
                                                     "GfDs", "GfF", "GfDv", "GfDf", "GfPu", "GbA", "GbC", "GbB", "GiA"};
  if (factorTables.count(in.member) != 0) {
    for (const auto& c : InputCheck::FactorCells(b))
      if (c.member == in.member && c.state == in.index1 && c.loadCase == in.index2) return false;
    return true;
  }
  if (in.member == "荷重地盤反力" && in.index2 == 64 && b.設計手法() == 0 && b.検討パターン() == 0) return true;
  // The limit-state front-wall chapter writes the dynamic water's
  // intensity into the ultimate pages of every case, worked out whether
  // the seismic case takes it or not.
  if ((in.member == "DsLv" || in.member == "DsHH" || in.member == "DsKh") && b.設計手法() != 0 &&
      !(b.DsSw() == 1 && b.検討パターン() == 1))
    return true;
  if (in.member == "寸法" && in.index1 == 16 && b.NCounterfort() == 0 && b.吊筋数() != 0) return true;
  return in.member == "荷重地盤反力" && in.index1 == 2 && b.設計手法() != 0 &&
         b.荷重地盤反力(地盤反力項目::後端強度, in.index2) > Numerics::NoValue;
}

// A slip that meets none of the outcomes, as the sweep prints it.
struct Finding {
  std::string fixture;
  Field field;
  Slip slip;
  double from, to;
  std::string inputs;  // the check's names of the field
  std::string what;
};

class CaseSweep : public ReportFixture {
 public:
  using ReportFixture::Block;
  using ReportFixture::MakeValidCase;

 protected:
  // Every file of the print folder by name but those of the input check
  // list (chapter 9), which prints every input as entered, read or not.
  std::map<std::string, std::string> Report() {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(Session::PrintFolder)) {
      const std::string name = e.path().filename().string();
      if (name == "PRINT09.PDT" || name.rfind("VT_90", 0) == 0 || name == RunRecord::kName) continue;
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
  }
  // The report of the case as it stands, into an emptied print folder;
  // empty when the run stopped.
  std::optional<std::map<std::string, std::string>> WriteReport() {
    for (const auto& e : std::filesystem::directory_iterator(Session::PrintFolder))
      std::filesystem::remove_all(e.path());
    TestReportState() = {};
    DisownResults();
    if (ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars()).has_value()) return std::nullopt;
    return Report();
  }
  bool Passes() {
    DesignCase& b = Block();
    return DataCheck(b) == 0 && CheckPasses(b);
  }

  // Every field's value, and the case put back to them: a read of the
  // case may write some (the footing's lengths of a shape without one),
  // and so may the report (the block's centre of gravity).
  static std::vector<double> Values(const std::vector<Field>& fields) {
    std::vector<double> v;
    for (const Field& f : fields) v.push_back(f.Get());
    return v;
  }
  static void Restore(const std::vector<Field>& fields, const std::vector<double>& v) {
    for (std::size_t k = 0; k < fields.size(); ++k) Put(fields[k], v[k]);
  }

  // The inputs of the check's names that read the field: those whose value
  // moves when the field does.
  std::vector<CheckInput> InputsOf(const Field& f, const std::vector<CheckInput>& all) {
    DesignCase& b = Block();
    std::vector<std::optional<double>> before;
    for (const CheckInput& in : all) before.push_back(ValueOf(b, in));
    const double v = f.Get();
    Put(f, f.Real() ? v + 1234.5 : double(std::clamp<int>(int(v) + 1234, -32768, 32767)));
    std::vector<CheckInput> of;
    for (std::size_t k = 0; k < all.size(); ++k)
      if (!Same(before[k], ValueOf(b, all[k]))) of.push_back(all[k]);
    return of;
  }

  // Sweeps the case the fixture set (it passes the check), adding what
  // meets no outcome to findings.
  void Sweep(const std::string& fixture, std::vector<Finding>& findings) {
    SCOPED_TRACE(fixture);
    DesignCase& b = Block();
    ASSERT_TRUE(Passes()) << RefusalOf(b).message;
    const auto baseline = WriteReport();
    ASSERT_TRUE(baseline.has_value());

    Walk walk;
    const DesignCase::FileFields stored = b.StoredFields();
    walk.StartAt(1);
    DataFileLayout::Header(walk, stored);
    walk.StartAt(3);
    DataFileLayout::Body(walk, stored);
    const std::vector<CheckInput> all = check_input_value::AllInputs();

    const std::vector<double> values = Values(walk.fields);
    for (const Field& f : walk.fields) {
      const double original = f.Get();
      const std::vector<CheckInput> inputs = InputsOf(f, all);
      Restore(walk.fields, values);
      auto isThis = [&](const CheckInput& in) {
        return std::any_of(inputs.begin(), inputs.end(), [&](const CheckInput& x) {
          return x.member == in.member && x.index1 == in.index1 && x.index2 == in.index2;
        });
      };
      struct Outcome {
        Slip slip = Slip::Blank;
        double value = 0;
        bool refused = false, named = false, inRange = false, loadBound = false;
        std::string refusal;
      };
      std::vector<Outcome> outcomes;
      for (Slip s : {Slip::Blank, Slip::Sign, Slip::Ten, Slip::Tenth}) {
        const auto w = Slipped(f, s);
        if (!w) continue;
        Put(f, *w);
        Outcome o;
        o.slip = s;
        o.value = *w;
        if (!Passes()) {
          o.refused = true;
          o.named = isThis(RefusalOf(b).input);
          o.refusal = RefusalOf(b).message + " [" + KeyText(RefusalOf(b).input) + "]";
          // A switch or code within its table.
          for (const auto& r : InputCheck::CodeRanges(b))
            if (isThis(r.input) && r.value >= r.low && r.value <= r.high) o.inRange = true;
        } else {
          // The row of the check's tables that holds the input; a load
          // intensity (and R.W.L against the residual water's top) also
          // within every bound the case gives it.
          for (const auto& r : InputCheck::InputRanges(b))
            if (isThis(r.input) && r.value >= r.low && r.value <= r.high) o.inRange = true;
          bool loadBound = false, withinLoad = true;
          for (const auto& r : InputCheck::LoadRanges(b))
            if (isThis(r.input)) {
              loadBound = true;
              withinLoad = withinLoad && r.value >= r.low - 1E-9 && r.value <= r.high + 1E-9;
            }
          if (loadBound) o.inRange = withinLoad;
          o.loadBound = loadBound;
          for (const auto& r : InputCheck::CodeRanges(b))
            if (isThis(r.input) && r.value >= r.low && r.value <= r.high) o.inRange = true;
          for (const auto& p : InputCheck::BarPlaces(b))
            for (const auto& [kind, input] : p.kinds)
              if (isThis(input) && kind <= BarTables::kLastRebarKind) o.inRange = true;
        }
        Restore(walk.fields, values);
        outcomes.push_back(o);
      }
      // An input a relation bounds: some slip of its value (not a blank,
      // which EntryFault refuses by itself) is refused by name. A load
      // intensity, and R.W.L, are judged slip by slip against the bounds
      // the case gives them (LoadRanges) instead.
      const bool ruled = std::any_of(outcomes.begin(), outcomes.end(),
                                     [](const Outcome& o) { return o.refused && o.named && o.slip != Slip::Blank; });
      for (const Outcome& o : outcomes) {
        std::string names;
        for (const CheckInput& in : inputs) names += (names.empty() ? "" : " ") + KeyText(in);
        Finding finding{fixture, f, o.slip, original, o.value, names.empty() ? "(no input)" : names, ""};
        if (o.refused) {
          // A code of its table names another case, which the check then
          // holds to its own inputs; a blank of its own meaning may ask
          // for another input (a triangular reaction for its width).
          const bool blankMeant =
              o.slip == Slip::Blank && std::any_of(inputs.begin(), inputs.end(), BlankMeansSomething);
          if (!o.named && !o.inRange && !blankMeant) finding.what = "refused naming another input: " + o.refusal;
        } else if (!o.inRange && !(ruled && !o.loadBound && (o.slip != Slip::Blank || !f.Real())) &&
                   !(o.slip == Slip::Blank && std::any_of(inputs.begin(), inputs.end(), BlankMeansSomething)) &&
                   !std::any_of(inputs.begin(), inputs.end(), [&](const CheckInput& in) { return WrittenAsHeld(b, in); })) {
          Put(f, o.value);
          const auto report = WriteReport();
          Restore(walk.fields, values);
          if (!report) finding.what = "calculated, and the report run stopped";
          else if (*report != *baseline) {
            finding.what = "calculated with a changed report:";
            for (const auto& [name, text] : *report) {
              const auto it = baseline->find(name);
              if (it == baseline->end() || it->second != text) finding.what += " " + name;
            }
            for (const auto& [name, text] : *baseline)
              if (report->find(name) == report->end()) finding.what += " -" + name;
          }
        }
        if (!finding.what.empty()) findings.push_back(finding);
      }
    }
    // The case as it was.
    EXPECT_TRUE(Passes()) << RefusalOf(b).message;
  }
};

// The cases swept, one test each (they run apart, and side by side): the
// standard case of the report tests on a footing with two counterforts
// under both methods and every pattern, the other shapes, counterfort
// counts and hanging-bar layouts once each, and the worked examples of the
// allowable-stress and the limit-state chapters (the dynamic water pressure
// among them).
struct SweptCase {
  std::string name;
  std::function<void(CaseSweep&)> set;
};
std::vector<SweptCase> SweptCases() {
  std::vector<SweptCase> cases;
  for (std::int16_t method : {0, 1})
    for (std::int16_t pattern : {0, 1, 2})
      cases.push_back({"standard, footing, two counterforts, method " + std::to_string(method) + ", pattern " +
                           std::to_string(pattern),
                       [method, pattern](CaseSweep& t) { t.MakeValidCase({0, 1, pattern, method}); }});
  cases.push_back({"standard, level footing, one counterfort, four bars", [](CaseSweep& t) {
                     t.MakeValidCase({1, 0, 1, 0});
                     t.Block().Set吊筋数(1);
                   }});
  cases.push_back(
      {"standard, inclined wall, limit states, pull-back", [](CaseSweep& t) { t.MakeValidCase({2, 0, 2, 1}); }});
  cases.push_back({"standard, no footing, two counterforts, holes, normal case only", [](CaseSweep& t) {
                     t.MakeValidCase({3, 1, 0, 0});
                     t.Block().Set吊筋状態(1);
                   }});
  // The worked examples, whose reactions are those of a real design.
  cases.push_back({"allowable worked example", [](CaseSweep&) {
                     WholeCaseFixture::BuildWholeCase();
                   }});
  cases.push_back({"limit-state worked example", [](CaseSweep&) { WholeCaseNoFooting::Set(1); }});
  cases.push_back(
      {"limit-state worked example, footing, pull-back", [](CaseSweep&) { WholeCaseFooting::Set(2); }});
  return cases;
}

class CaseSweepOf : public CaseSweep, public testing::WithParamInterface<std::size_t> {};

TEST_P(CaseSweepOf, EverySlipOfOneInputIsRefusedByNameUnreadOrWithinItsRule) {
  const SweptCase swept = SweptCases().at(GetParam());
  ProgramState::ResetProgram();
  Session::SetProgramFolder(tempDir);
  swept.set(*this);
  std::vector<Finding> findings;
  Sweep(swept.name, findings);
  for (const Finding& f : findings)
    ADD_FAILURE() << f.fixture << ": line " << f.field.line << " item " << f.field.item << " " << f.inputs << " "
                  << SlipName(f.slip) << " (" << f.from << " -> " << f.to << "): " << f.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseSweepOf, testing::Range<std::size_t>(0, SweptCases().size()));

}  // namespace case_sweep
