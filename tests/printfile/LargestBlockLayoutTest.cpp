// Every field of every page template holds the largest value the input
// check lets through: the report of the largest and heaviest block the
// check accepts, in every shape, with one and two counterforts (the
// inclined wall with one, as the check accepts it), under
// every pattern and both methods, is laid out on the installed templates
// with no value wider than its field, even where blanks after the field
// would take it in (nor any other fault).
//
// The block: 15 m high, wide and deep (the check's bound of a precast
// block), its slab, wall and footing just under half its height thick,
// its counterforts 1.5 m (the heaviest block), and again with every member
// 0.4 m thick (the most stressed); the heaviest unit weights and the largest
// surcharge; every load intensity, the residual water, the pull-back
// pressure, the negative uplift and the ground reaction as large as the
// check lets them be against this block (each found by the check itself),
// the largest traction and the dynamic water at its largest depth and
// seismic coefficient, the widest steel grade names. The hanging bars in
// every layout, under both standards, with the dialog's preselection and
// with its largest diameter typed (80 mm: the embedment pages are written
// too), and with their largest factors. The factors of the members'
// design keep the case's values, and again all at the top of their range.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "base/TextFile.h"
#include "design/DesignCase.h"
#include "design/InputCheck.h"
#include "design/Session.h"
#include "limitstate/DesignMaterial.h"
#include "platform/Platform.h"
#include "printfile/ReportLayout.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"

namespace largest_block_layout {

std::filesystem::path InstalledTemplates() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "templates";
}

// The columns a text takes on the sheet: its code page 932 bytes, the
// superscript markup taking none.
int Columns(std::string text) {
  for (const char* markup : {"$U", "$Z"})
    for (std::size_t at; (at = text.find(markup)) != std::string::npos;) text.erase(at, 2);
  return TextFile::Cp932Length(text);
}

// The width of each field of the installed template of a page name that
// some text follows on its line (the narrowest where a key stands in
// several), read once. A field at the end of its line, or followed only by
// other fields, may take a wider value: it moves no text.
const std::map<std::string, int>& FieldWidths(const std::string& pageName) {
  static std::map<std::string, std::map<std::string, int>> read;
  const std::string stem = TextFile::UpperAscii(pageName.substr(0, pageName.rfind('.')));
  const auto known = read.find(stem);
  if (known != read.end()) return known->second;
  std::map<std::string, int>& widths = read[stem];
  for (const auto& entry : std::filesystem::directory_iterator(InstalledTemplates())) {
    if (TextFile::UpperAscii(entry.path().stem().string()) != stem) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    for (std::string l; std::getline(in, l);) {
      if (!(l.starts_with("|") || l.starts_with("?|"))) continue;
      for (std::size_t i = 0; (i = l.find('{', i)) != std::string::npos; ++i) {
        std::size_t j = i + 1;
        while (j < l.size() && l[j] >= '0' && l[j] <= '9') ++j;
        const std::string key = l.substr(i + 1, j - i - 1);
        while (j < l.size() && l[j] == '_') ++j;
        if (key.empty() || j >= l.size() || l[j] != '}') continue;
        const int width = static_cast<int>(j + 1 - i);
        // Only blanks and fields after it: the end of the line, or fields
        // back to back, alternatives of which a page fills one ("{090}{091}").
        std::string rest = l.substr(j + 1);
        for (std::size_t at; (at = rest.find('{')) != std::string::npos;) {
          const std::size_t close = rest.find('}', at);
          if (close == std::string::npos) break;
          rest.erase(at, close + 1 - at);
        }
        if (rest.find_first_not_of(" \r") == std::string::npos) continue;
        const auto it = widths.find(key);
        if (it == widths.end() || it->second > width) widths[key] = width;
      }
    }
  }
  return widths;
}

class LargestBlockLayout : public ReportFixture {
 protected:
  bool Passes() { return InputCheck::Check(Block()).refusal.message.empty(); }

  // Raises a value set by set from low (which passes) towards high, to the
  // largest the check accepts (within 1/16384 of the span); leaves it
  // set there.
  void Raise(const std::function<void(double)>& set, double low, double high) {
    set(high);
    if (Passes()) return;
    for (int i = 0; i < 14; ++i) {
      const double mid = (low + high) / 2;
      set(mid);
      (Passes() ? low : high) = mid;
    }
    set(low);
  }

  // thin: the members 0.4 m thick (the counterforts too), which the
  // largest loads stress the most; else as thick as the check lets them
  // be, the heaviest block.
  void MakeLargestCase(const CaseShape& c, bool thin) {
    MakeValidCase(c);
    DesignCase& b = Block();
    const double H = 15.0, B = 15.0, L = 15.0, thick = thin ? 0.4 : 7.49;
    b.Set寸法(寸法項目::全幅, B);
    b.Set寸法(寸法項目::全高さ, H);
    b.Set寸法(寸法項目::奥行長, L);
    b.Set寸法(寸法項目::底版厚, thick);  // Tt
    b.Set寸法(寸法項目::前壁厚, thick);  // Tz
    b.Set寸法(寸法項目::フーチング長, 7.5);    // footing length: longer, it would move the centre of gravity off the hanging bars
    b.Set寸法(寸法項目::フーチング厚, thick);  // footing thickness
    b.Set寸法(寸法項目::フーチングハンチ, thin ? 0.2 : 7.0);  // footing haunch
    b.Set寸法(寸法項目::前壁水平距離, 3.7);   // inclined wall's run, at most half its inclined height
    b.Set寸法(寸法項目::前壁鉛直部高, 7.6);   // inclined wall's vertical part
    b.Set寸法(寸法項目::扶壁厚, thin ? 0.4 : 1.5);  // Tf
    b.Set寸法(寸法項目::ハンチ厚, thin ? 0.2 : 4.5);  // Sh, within the two counterforts' clear spacing
    b.Set寸法(寸法項目::扶壁頂長さ, L - thick);         // counterfort top length
    b.Set寸法(寸法項目::扶壁背面高さ, H - thick);         // counterfort back height
    b.Set寸法(寸法項目::扶壁間長, 11.0);  // two counterforts: Bb + 2 Ba = B
    b.Set寸法(寸法項目::張出長, 2.0);
    // Crown and fill at +1.5, the base 15 m below.
    b.Set形状標高(形状標高項目::天端高, 1.5);
    b.Set形状標高(形状標高項目::盛土高, 1.5);
    b.Set形状標高(形状標高項目::ブロック据付高, 1.5 - H);
    // The heaviest weights: concrete, sea water, each backfill layer wet,
    // submerged and saturated.
    b.Set単重(単重項目::無筋コンクリート, 35.0);
    b.Set単重(単重項目::鉄筋コンクリート, 35.0);
    b.Set単重(単重項目::海水, 12.0);
    for (int layer = 0; layer < 3; ++layer) {
      b.Set単重(static_cast<単重項目>(3 + 3 * layer), 30.0);
      b.Set単重(static_cast<単重項目>(4 + 3 * layer), 20.0);
      b.Set単重(static_cast<単重項目>(5 + 3 * layer), 30.0);
    }
    // The widest steel grade names the check lets through (10 columns).
    b.Set鉄筋Type(鉄筋種類項目::主鉄筋, "ＳＤ３４５");
    b.Set鉄筋Type(鉄筋種類項目::吊鉄筋, "SD345-ABCD");
    b.SetSTnm(鉄筋種類項目::主鉄筋, "SD345-ABCD");
    b.SetSTnm(鉄筋種類項目::吊鉄筋, "ＳＳ４００");
    // The tides far apart: the residual water's head 10 m.
    b.Set潮位(潮位項目::HWL, 1.5);
    b.Set潮位(潮位項目::RWL, 1.5);
    b.Set潮位(潮位項目::LWL, -8.5);
    for (std::int32_t key : {16, 32, 64}) b.Set上載荷重(key, 80.0);
    // The dynamic water, the negative uplift and the residual water of
    // the pull-back case, read from here on.
    b.SetDsSw(1);
    b.SetDsLv(1.5);
    b.SetDsHH(25.0);
    b.SetDsKh(0.5);
    b.Set揚圧力考慮(true);
    b.Set限界状態揚圧力考慮(true);
    b.Set残留水圧考慮(true);
    b.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 0.0);
    b.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 0.0);
    // The hanging bars spread over the block, hung from the highest hook.
    b.Set吊筋(吊筋項目::扶壁側設置幅, 5.0);
    b.Set吊筋(吊筋項目::吊筋間隔大, 10.0);
    b.Set吊筋(吊筋項目::吊点立上り高, 10.0);
    b.Set吊筋(吊筋項目::扶壁側設置高, 5.0);
    // A ground reaction the block's load bears out, while the loads are
    // raised (raised itself below).
    for (std::int32_t key : {16, 32, 64}) {
      b.Set荷重地盤反力(地盤反力項目::前端強度, key, 400.0);
      b.Set荷重地盤反力(地盤反力項目::後端強度, key, 400.0);
    }
    // The earth pressure's points at the fill, half-way down and at the
    // base, each raised to its bound, in the normal, seismic and pull-back
    // cases (the seismic case with the dynamic water set above).
    const double level[4] = {1.5, -6.0, -6.0, 1.5 - H};
    for (std::int16_t i = 0; i < 4; ++i)
      for (std::int32_t key : {1, 2}) b.Set荷重土圧(i, key, level[i]);
    const double start[4] = {20.0, 60.0, 60.0, 100.0};
    for (std::int16_t i = 0; i < 4; ++i)
      for (std::int32_t key : {16, 32, 64}) b.Set荷重土圧(i, key, start[i]);
    for (std::int16_t i = 0; i < 4; ++i)
      for (std::int32_t key : {16, 32, 64}) Raise([&](double v) { b.Set荷重土圧(i, key, v); }, start[i], 1000.0);
    // The residual water from R.W.L (0 there) to L.W.L and below.
    for (std::int32_t key : {1, 2}) {
      b.Set荷重残留水圧(0, key, 1.5);
      b.Set荷重残留水圧(1, key, -8.5);
    }
    for (std::int32_t key : {128, 256}) {
      b.Set荷重残留水圧(0, key, 0.0);
      Raise([&](double v) { b.Set荷重残留水圧(1, key, v); }, 100.0, 500.0);
    }
    // The pull-back pressure from the crown down to the base.
    const double pullLevel[3] = {1.5, 0.0, 1.5 - H};
    for (std::int16_t i = 0; i < 3; ++i) b.Set荷重引波圧(i, 1, pullLevel[i]);
    Raise([&](double v) {
      b.Set荷重引波圧(1, 128, v);
      b.Set荷重引波圧(2, 128, v);
    }, 8.0, 500.0);
    // A uniform ground reaction of each case, as large as the block's load
    // lets it be.
    for (std::int32_t key : {16, 32, 64})
      Raise([&](double v) {
        b.Set荷重地盤反力(地盤反力項目::前端強度, key, v);
        b.Set荷重地盤反力(地盤反力項目::後端強度, key, v);
      }, 400.0, 1000.0);
    b.Setけん引力(2000.0);
    b.Setけん引位置(1.5);
    Raise([&](double v) { b.Set荷重揚圧力(揚圧力項目::揚圧力強度, v); }, 0.0, 1000.0);
    Raise([&](double v) { b.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, v); }, 0.0, 1000.0);

    platform->ui.messages.clear();
    ASSERT_EQ(DataCheck(b), 0) << InputCheck::Check(b).refusal.message;
    ASSERT_TRUE(platform->ui.Texts().empty()) << platform->ui.Texts().front();
    changes.TakeReference(b);
    LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  }
};

// The switches that choose pages with other values: the hanging bars'
// layouts (four, six with holes, front wall and counterfort), the older
// standard, the option file's and the case's switches of the members'
// pages. Each is set on the largest block after it passes the check.
struct Variant {
  const char* name;
  std::function<void(DesignCase&)> set;
  // Only the hanging bars' pages change: their forces grow with the
  // block's weight, whatever the loads, so the thin members and the other
  // patterns add nothing.
  bool hangingBarsOnly = false;
  // The diameters typed in the hanging-bar dialog; without, its
  // preselection (no bar fits the largest block's forces, and the
  // embedment pages are left out).
  std::optional<Platform::HangingBarDiameters> diameters = std::nullopt;
};
// The hanging bars' factors at the top of their ranges.
void HeaviestHangingBars(DesignCase& b) {
  b.Set吊筋k(5);
  b.Set吊筋Gb(5);
  b.Set吊筋γf(5);
  b.Set吊筋γi(5);
}
// Every material, load and member factor of the members' design and the
// structure factor at the top of the range the check lets through.
void LargestMemberFactors(DesignCase& b) {
  constexpr double most = 2.0;
  for (限界状態項目 state : k限界状態) {
    for (荷重ケース項目 kase : k荷重ケース) {
      for (auto set : std::initializer_list<void (DesignCase::*)(限界状態項目, 荷重ケース項目, double)>{
               &DesignCase::SetGmC, &DesignCase::SetGmS, &DesignCase::SetGbA, &DesignCase::SetGbC,
               &DesignCase::SetGiA, &DesignCase::SetGfD, &DesignCase::SetGfS, &DesignCase::SetGfJ,
               &DesignCase::SetGfH, &DesignCase::SetGfW, &DesignCase::SetGfK, &DesignCase::SetGfDs,
               &DesignCase::SetGfF, &DesignCase::SetGfDv, &DesignCase::SetGfDf, &DesignCase::SetGfPu})
        (b.*set)(state, kase, most);
    }
    b.SetGbB(state, most);
  }
}
// Every level moved by the same height: the block set on another quay.
void ShiftLevels(DesignCase& b, double by) {
  for (std::int32_t i : {0, 1, 3}) b.Set形状標高(static_cast<形状標高項目>(i), b.形状標高(static_cast<形状標高項目>(i)) + by);
  for (std::int32_t i : {0, 1, 2}) b.Set潮位(static_cast<潮位項目>(i), b.潮位(static_cast<潮位項目>(i)) + by);
  b.SetDsLv(b.DsLv() + by);
  b.Setけん引位置(b.けん引位置() + by);
  for (std::int16_t i = 0; i < 4; ++i)
    for (std::int32_t key : {1, 2}) b.Set荷重土圧(i, key, b.荷重土圧(i, key) + by);
  for (std::int16_t i = 0; i < 2; ++i)
    for (std::int32_t key : {1, 2}) b.Set荷重残留水圧(i, key, b.荷重残留水圧(i, key) + by);
  for (std::int16_t i = 0; i < 3; ++i) b.Set荷重引波圧(i, 1, b.荷重引波圧(i, 1) + by);
}
// The largest diameter the dialog takes: the embedment pages are written.
constexpr Platform::HangingBarDiameters k80{80, 80};
const Variant kVariants[] = {
    {"plain", [](DesignCase&) {}},
    // The block on a quay of -20 m: its base there, the crown at -5 m.
    {"a -20 m quay", [](DesignCase& b) { ShiftLevels(b, -6.5); }},
    {"four hanging bars", [](DesignCase& b) { b.Set吊筋数(1); }, true},
    {"hanging bars front wall and counterfort", [](DesignCase& b) { b.Set吊筋Dptn(1); }, true},
    {"six hanging bars, holes", [](DesignCase& b) { b.Set吊筋数(2); b.Set吊筋状態(1); b.Set吊筋Dptn(1); }, true},
    {"80 mm bars", [](DesignCase&) {}, true, k80},
    {"80 mm, four bars", [](DesignCase& b) { b.Set吊筋数(1); }, true, k80},
    {"80 mm, front wall and counterfort", [](DesignCase& b) { b.Set吊筋Dptn(1); }, true, k80},
    {"80 mm, six bars, holes", [](DesignCase& b) { b.Set吊筋数(2); b.Set吊筋状態(1); b.Set吊筋Dptn(1); }, true, k80},
    {"80 mm, K2007Sw 0 示方Sw 0, front wall and counterfort",
     [](DesignCase& b) { b.SetK2007Sw(0); b.Set示方Sw(0); b.Set吊筋Dptn(1); }, true, k80},
    // The hanging bars' largest factors (the uneven load k, γb, γf, γi).
    {"largest factors, 80 mm", [](DesignCase& b) { HeaviestHangingBars(b); }, true, k80},
    {"largest factors, 80 mm, four bars", [](DesignCase& b) { HeaviestHangingBars(b); b.Set吊筋数(1); }, true, k80},
    {"largest factors, 80 mm, K2007Sw 0 示方Sw 0",
     [](DesignCase& b) { HeaviestHangingBars(b); b.SetK2007Sw(0); b.Set示方Sw(0); }, true, k80},
    {"largest factors, 80 mm, front wall and counterfort",
     [](DesignCase& b) { HeaviestHangingBars(b); b.Set吊筋Dptn(1); }, true, k80},
    {"largest factors, 80 mm, K2007Sw 0 示方Sw 0, front wall and counterfort",
     [](DesignCase& b) { HeaviestHangingBars(b); b.SetK2007Sw(0); b.Set示方Sw(0); b.Set吊筋Dptn(1); }, true, k80},
    {"largest factors, 80 mm, six bars, holes",
     [](DesignCase& b) { HeaviestHangingBars(b); b.Set吊筋数(2); b.Set吊筋状態(1); b.Set吊筋Dptn(1); }, true, k80},
    // The newer standard's capacity check, its bars' yield strength in
    // tension or in shear.
    {"K2007Sw 1, front wall and counterfort", [](DesignCase& b) { b.SetK2007Sw(1); b.Set吊筋Dptn(1); }, true},
    {"K2007Sw 1, 80 mm, front wall and counterfort", [](DesignCase& b) { b.SetK2007Sw(1); b.Set吊筋Dptn(1); }, true,
     k80},
    {"K2007Sw 1 吊筋降伏強度Sw 1, 80 mm", [](DesignCase& b) { b.SetK2007Sw(1); b.Set吊筋降伏強度Sw(1); }, true, k80},
    {"K2007Sw 1, largest factors, 80 mm",
     [](DesignCase& b) { HeaviestHangingBars(b); b.SetK2007Sw(1); }, true, k80},
    {"K2007Sw 1 吊筋降伏強度Sw 1, largest factors, 80 mm, front wall and counterfort",
     [](DesignCase& b) { HeaviestHangingBars(b); b.SetK2007Sw(1); b.Set吊筋降伏強度Sw(1); b.Set吊筋Dptn(1); }, true, k80},
    {"K2007Sw 1, largest factors, 80 mm, six bars, holes",
     [](DesignCase& b) { HeaviestHangingBars(b); b.SetK2007Sw(1); b.Set吊筋数(2); b.Set吊筋状態(1); b.Set吊筋Dptn(1); },
     true, k80},
    {"K2007Sw 0 示方Sw 0, front wall and counterfort bars",
     [](DesignCase& b) { b.SetK2007Sw(0); b.Set示方Sw(0); b.Set吊筋Dptn(1); }},
    // The members' factors at their largest, alone and with the members'
    // other pages.
    {"members' factors at their largest", [](DesignCase& b) { LargestMemberFactors(b); }},
    {"members' factors at their largest, K2007Sw 0 示方Sw 0",
     [](DesignCase& b) { LargestMemberFactors(b); b.SetK2007Sw(0); b.Set示方Sw(0); }},
    {"members' factors at their largest, FourthAllowRow FGaiSw CounterfortDsw BaseSlabSt SwGb",
     [](DesignCase& b) {
       LargestMemberFactors(b);
       b.Installation().fourthAllowRow = 1;
       b.SetFGaiSw(1); b.SetCounterfortDsw(1); b.SetBaseSlabSt(1); b.SetSwGb(1);
     }},
    {"設計基準仕様 CounterfortOption",
     [](DesignCase& b) { b.Set設計基準仕様(1); b.Installation().counterfortOption = 1; }},
    {"FourthAllowRow HangingBarOption FcgSsw",
     [](DesignCase& b) { b.Installation().fourthAllowRow = 1; b.Installation().hangingBarOption = 1; b.SetFcgSsw(1); }},
    {"FGaiSw CounterfortDsw BaseSlabSt SwGb",
     [](DesignCase& b) { b.SetFGaiSw(1); b.SetCounterfortDsw(1); b.SetBaseSlabSt(1); b.SetSwGb(1); }},
    // The limit-state footing's bars of two kinds, the widest names.
    {"two kinds of footing bars", [](DesignCase& b) { b.FootingBarKind1 = 12; b.FootingBarKind2 = 11; }},
    {"GnBaseSlab 検討底盤 SdGsw 扶壁二枚単純ばりSw",
     [](DesignCase& b) { b.SetGnBaseSlab(1); b.Set検討底盤(1); b.SetSdGsw(1); b.Set扶壁二枚単純ばりSw(1); }},
};

// Calculates the case, lays out its report and adds every fault of the
// layout, and every text past the body's right edge (a value at the end of
// its line moves nothing, but must stay on the sheet all the same), to
// faults with the case's label. Returns false when the report was not
// written (said in faults too).
bool LayOutAndFindFaults(const std::string& label, std::map<std::string, std::string>& faults) {
  DisownResults();
  TestReportState().writtenRevision = 0;
  const ReportRun::Outcome o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
  if (o.step != ReportRun::Outcome::Step::Written) {
    faults.emplace("not written (" + label + "): " + (o.failure ? o.failure->Message() : std::string()), label);
    return false;
  }
  const ReportLayout::Report r = ReportLayout::LayOut(Session::PrintFolder, InstalledTemplates());
  for (const std::string& f : r.faults) faults.emplace(f, label);
  // A value wider than its field with something after it on its line is a
  // fault even where blanks after the field take it in: the field is not
  // wide enough for it.
  for (const auto& entry : std::filesystem::directory_iterator(Session::PrintFolder)) {
    if (!TextFile::EqualsNoCase(entry.path().extension().string(), ".PDT")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream lines(TextFile::FromCp932(text));
    const std::map<std::string, int>* widths = nullptr;
    std::string page;
    for (std::string l; std::getline(lines, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      if (l.starts_with("$0  ") || l.starts_with("$1  ")) {
        page = l.substr(4, l.find(' ', 4) - 4);
        widths = page.empty() || TextFile::UpperAscii(page).ends_with(".PZK") ? nullptr : &FieldWidths(page);
      } else if (widths != nullptr && l.size() > 4 && l[0] >= '0' && l[0] <= '9') {
        std::string key = l.substr(0, 4);
        key.erase(key.find_last_not_of(' ') + 1);
        const auto field = widths->find(key);
        if (field != widths->end() && Columns(l.substr(4)) > field->second)
          faults.emplace("wider than its field: " + page + " " + key + " 「" + l.substr(4) + "」 (" +
                             std::to_string(field->second) + " columns)",
                         label);
      }
    }
  }
  for (const ReportLayout::Sheet& sheet : r.sheets)
    for (const ReportLayout::Text& t : sheet.texts)
      if (t.col + Columns(t.text) > ReportLayout::kColumns)
        faults.emplace("past the right edge (" + sheet.chapterTitle + "): " + t.text, label);
  return true;
}

TEST_F(LargestBlockLayout, EveryValueOfTheLargestBlockTheCheckAcceptsFitsItsField) {
  std::map<std::string, std::string> faults;  // each fault, the first case that met it
  int runs = 0, written = 0;
  for (const bool thin : {false, true})
    for (const Variant& v : kVariants) {
      if (thin && v.hangingBarsOnly) continue;
      for (std::int16_t shape = 0; shape <= 3; ++shape)
        for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk)
          for (std::int16_t pattern : {0, 1, 2})
            for (std::int16_t method : {0, 1}) {
              if (v.hangingBarsOnly && pattern != 0) continue;
              // The inclined wall takes one counterfort: the check refuses two.
              if (shape == 2 && nfhk == 1) continue;
              Block().Installation() = InstallationOptions{};
              Block().SetSdGsw(0);
              Block().FileNew();
              MakeLargestCase({shape, nfhk, pattern, method}, thin);
              if (HasFatalFailure()) return;
              v.set(Block());
              platform->ui.AnswerEveryHangingBar(v.diameters);
              ++runs;
              written += LayOutAndFindFaults(std::string(thin ? "thin members, " : "") + v.name + " shape " +
                                                 std::to_string(shape) + " nfhk " + std::to_string(nfhk) +
                                                 " pattern " + std::to_string(pattern) + " method " +
                                                 std::to_string(method),
                                             faults);
            }
    }
  Block().Installation() = InstallationOptions{};
  Block().SetSdGsw(0);
  std::ostringstream message;
  for (const auto& [f, label] : faults) message << "  " << f << " (" << label << ")\n";
  EXPECT_EQ(written, runs);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << message.str();
}

}  // namespace largest_block_layout
