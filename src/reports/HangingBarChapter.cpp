#include "reports/HangingBarChapter.h"

#include <array>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Plane.h"
#include "base/Format.h"
#include "base/BarTables.h"
#include "base/CalcError.h"
#include "design/DesignCase.h"
#include "figures/block/BlockViews.h"
#include "printfile/ReportFiles.h"
#include "printfile/FigureSymbols.h"

namespace HangingBarChapter {

namespace {

constexpr const char* kFile = "PRINT07.PDT";
// The adopted diameter where no bar of the round-bar table fits.
constexpr const char* kNoBarFits = "なし";

using HangingBarDesign::AllowableBond;
using HangingBarDesign::BondGammaC;
using HangingBarDesign::CapacityCheck;
using HangingBarDesign::DesignBond;
using HangingBarDesign::EmbedmentCheck;
using Step = HangingBarDesign::Values::Step;

// The pages of chapter 7, printed from the design.
class Chapter {
 public:
  Chapter(ReportFiles::Run& run, ReportFiles::OutputFile& out, const DesignCase& bi,
          const HangingBarDesign::Values& design)
      : run_(run), f_(out), bi_(bi), d_(design) {}

  void Run() {
    Head();
    Gravity();
    // A bar for which no plain bar of the table fits has no embedment to
    // find: the chapter ends with its diameter page, which says why.
    if (bi_.吊筋Dptn() == 0) {
      FrontWallLoads();
      FrontWallDiameter();
      if (d_.phi > 0) FrontWallEmbedment();
    } else {
      CounterfortLoads();
      CounterfortDiameters();
      if (d_.phi1 > 0 && d_.phi2 > 0) CounterfortEmbedment();
    }
  }

 private:
  // The values of a step are there to print; a design that failed at it
  // or before ends the chapter here with its error, a rule's as this
  // chapter's file's.
  void Reach(Step step) const {
    if (d_.failure && d_.stopped <= step) {
      try {
        std::rethrow_exception(d_.failure);
      } catch (const CalcError& e) {
        if (e.FileName().empty()) throw e.InFile(kFile);
        throw;
      }
    }
    if (d_.stopped <= step && step >= Step::Adopted)
      throw std::logic_error("the hanging bars printed without the adopted diameters");
  }

  // ------------------------------------------------------------ lines
  void Line(std::string_view text) { ReportFiles::WriteLine(f_, text); }
  // The key followed by the value in the mask's width.
  void Fixed(std::string_view key, double value, std::string_view mask) {
    ReportFiles::RequireFinite(f_, {value});
    Line(std::string(key) + FormatFixed(value, mask));
  }
  // Several keyed values with one mask, in order.
  void Fixed(std::initializer_list<std::pair<const char*, double>> lines, std::string_view mask) {
    for (const auto& [key, value] : lines) Fixed(key, value, mask);
  }
  // The value as the mask gives it, without a width.
  std::string Plain(double value, std::string_view mask) {
    ReportFiles::RequireFinite(f_, {value});
    return FormatVar(value, mask).Text();
  }
  void PlainLine(std::string_view key, double value, std::string_view mask) {
    Line(std::string(key) + Plain(value, mask));
  }
  // The adopted diameter beside its verdict: "なし" where no bar of the
  // table fits (a diameter of 0), never a bar of 0 mm.
  void AdoptedLine(std::string_view key, double phi, std::string_view mask, bool fixedWidth) {
    if (phi == 0) Line(std::string(key) + kNoBarFits);
    else if (fixedWidth) Fixed(key, phi, mask);
    else PlainLine(key, phi, mask);
  }


  void Head() {
    Line("吊り鉄筋の設計");
    Line(ReportFiles::GetStampLine(run_, bi_));
    Line("$M0 吊り鉄筋の計算");
    Line("$1  1行.pfm");
  }

  // ------------------------------------------------------------ weight and centre of gravity
  void Gravity() {
    Line("$M1 躯体の重心位置及び重量");
    Line("$0  VT_702.PFM      VT_702.PZK");
    {
      ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run_, "VT_702.PZK", "重心位置", 40, 20);
      PlanePoint origin;
      origin.xy(1000, 600);
      BlockViews::DrawSectionView(bi_, fig, origin, 1500, 1500, PlaneRect(0, bi_.寸法(寸法項目::全高さ), bi_.寸法(寸法項目::全奥行), 0), 1, 0x403);
      fig.Close();
    }

    Line("$0  VT_710.PFM");
    std::int16_t m = 1;
    const char* partPage = bi_.形状種類() == 2 ? "$0  VT_712.PFM" : "$0  VT_711.PFM";
    for (std::int16_t part = 1; part <= 14; ++part) {
      const DesignCase::重心部材 p = bi_.comp重心値(part);
      if (p.体積 <= 0) continue;
      Line(partPage);
      Line("010 " + MaruNum(m));
      Line("001 " + p.体積式);
      Fixed("002 ", p.体積, "#0.000");
      Line("003 " + p.位置式);
      Fixed("004 ", p.位置, "#0.000");
      Fixed("005 ", p.モーメント, "###0.000");
      ++m;
    }
    Line("$0  VT_715.PFM");
    Fixed("002 ", d_.V, "#0.000");
    Fixed("004 ", d_.sumVx, "###0.000");
    Reach(Step::Gravity);

    // The lifting figures draw the slings to the centre of gravity.
    const double xG = d_.xG;
    if (bi_.吊筋数() != 0) {
      ReportFiles::OutputFile fig = LiftingPage("$1  VT_720B.PFM     VT_720.PZK", "VT_720.PZK", d_.sumVx, xG);
      Reach(Step::Angle1);
      Fixed({{"012 ", d_.a1}, {"013 ", d_.h}, {"014 ", d_.th1}}, "#0.000");
      Reach(Step::Angle2);
      Fixed({{"015 ", d_.a2}, {"016 ", d_.d2}, {"017 ", d_.th2}}, "#0.000");
      Fixed({{"004 ", d_.a1}, {"005 ", d_.c3}, {"006 ", d_.h}, {"007 ", d_.th3}}, "#0.000");
      Fixed({{"008 ", d_.a2}, {"009 ", d_.c4}, {"010 ", d_.d2}, {"011 ", d_.th4}}, "#0.000");
      FinishLiftingFigure(fig, {{2900, 2400, 875, 120}, {2900, 3200, 875, 120}});
    } else {
      // The page command and the file name carry the lower-case extension.
      ReportFiles::OutputFile fig = LiftingPage("$1  VT_720.PFM      VT_720.pzk", "VT_720.pzk", d_.sumVx, xG);
      Fixed({{"004 ", d_.a1}, {"005 ", d_.h}}, "#0.000");
      Reach(Step::Angle1);
      Fixed("006 ", d_.th1, "#0.000");
      Fixed({{"007 ", d_.a2}, {"008 ", d_.d2}}, "#0.000");
      Reach(Step::Angle2);
      Fixed("009 ", d_.th2, "#0.000");
      Fixed("010 ", d_.c3, "#0.000");
      // The height θ3 divides by: the sling's, as θ1's.
      Fixed("014 ", d_.h3, "#0.000");
      Fixed("013 ", d_.th3, "#0.000");
      FinishLiftingFigure(fig, {{2800, 2500, 875, 120}});
    }
  }

  // The page of the lifting geometry and its figure file: ΣV·x, V and xG.
  ReportFiles::OutputFile LiftingPage(const char* pageLine, const char* figureName, double sumVx, double xG) {
    Line(pageLine);
    ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run_, figureName, "吊筋の設計 重心位置", 40, 15);
    Fixed({{"001 ", sumVx}, {"002 ", d_.V}}, "##0.000");
    Fixed("003 ", xG, "#0.000");
    return fig;
  }

  // The radical signs of the angle formulas, then the cross-section with
  // the slings and the plan with the bars at the scale of the section.
  void FinishLiftingFigure(ReportFiles::OutputFile& fig, std::initializer_list<std::array<double, 4>> signs) {
    RootSigns(fig, signs);
    PlanePoint origin;
    origin.xy(500, 500);
    const double scale = BlockViews::DrawSectionView(bi_, fig, origin, 1200, 2500,
                                                     PlaneRect(0, bi_.寸法(寸法項目::全高さ) + bi_.吊筋(吊筋項目::吊点立上り高), bi_.寸法(寸法項目::全奥行), 0), 2, 0x801,
                                                     nullptr, nullptr, d_.xG)
                             .scale;
    origin.xy(500, 3500);
    BlockViews::DrawPlanView(bi_, fig, origin, 1200, 1200, 10, 0x801, scale, d_.xG);
    fig.Close();
  }

  // ------------------------------------------------------------ loads
  // Lines 001 to 008 of either load page: V, γ, W1, W2, L, B, the line of
  // the base-area load (3.00 kN/m2, written as the page has it) and W3.
  void WeightLines(const char* baseAreaLine) {
    Fixed("001 ", d_.V, "#0.000");
    Fixed("002 ", bi_.単重(単重項目::鉄筋コンクリート), "#0.00");
    Fixed({{"003 ", d_.w1}, {"004 ", d_.w2}}, "###0.00");
    Fixed({{"005 ", bi_.寸法(寸法項目::全奥行)}, {"006 ", bi_.寸法(寸法項目::全幅)}}, "#0.00");
    Line(baseAreaLine);
    Fixed("008 ", d_.w3, "###0.00");
  }

  void FrontWallLoads() {
    Line("$M1 吊筋に作用する荷重");
    Line(bi_.Installation().hangingBarOption != 0 ? "$1  VT_730B.PFM" : "$1  VT_730A.PFM");
    Reach(Step::Loads);
    WeightLines("007  3.00");
    Fixed("009 ", d_.W, "###0.00");
    Fixed("010 ", d_.th3, "#0.000");
    Fixed("011 ", d_.T, "##0.00");
    Fixed("012 ", d_.k, "0.00");
    Fixed("013 ", d_.n, "##0");
    Fixed("014 ", d_.Tp, "##0.00");
  }

  void CounterfortLoads() {
    Line("$M1 吊筋に作用する荷重");
    const bool fourOrSix = bi_.吊筋数() != 0;
    Line(fourOrSix ? "$1  VT_730D.PFM" : "$1  VT_730C.PFM");
    WeightLines("007 3.00");
    Fixed("009 ", d_.k, "0.00");
    Fixed("010 ", d_.W, "###0.00");
    Reach(Step::Loads);
    if (fourOrSix) {
      Fixed("011 ", d_.th1, "#0.000");
      Fixed("012 ", d_.th2, "#0.000");
      Fixed("013 ", d_.pf, "##0.00");
      Fixed("014 ", d_.pfV, "##0.00");
      Fixed("015 ", d_.vf, "##0.00");
      Fixed("016 ", d_.th3, "#0.000");
      Fixed("017 ", d_.tw, "##0.00");
      Fixed("018 ", d_.pc, "##0.00");
      Fixed("019 ", d_.pcV, "##0.00");
      Fixed("020 ", d_.vc, "##0.00");
      Fixed("021 ", d_.th4, "#0.000");
      Fixed("022 ", d_.tc, "##0.00");
    } else {
      Fixed("011 ", d_.th1, "#0.000");
      Fixed("012 ", d_.th2, "#0.000");
      Fixed("013 ", d_.tc, "##0.00");
      Fixed("014 ", d_.vc, "##0.00");
      Fixed("015 ", d_.vf, "##0.00");
      Fixed("016 ", d_.th3, "#0.000");
      Fixed("017 ", d_.tw, "##0.00");
    }
  }

  // ------------------------------------------------------------ diameters
  bool LimitState() const { return bi_.設計手法() != 0; }
  bool ByTable() const { return bi_.K2007Sw() != 0; }
  bool TensileYield() const { return bi_.吊筋降伏強度Sw() != 0; }

  // Radical signs (x, y, width, height) and brackets (x, y, width) of a
  // formula figure.
  static void RootSigns(ReportFiles::OutputFile& fig, std::initializer_list<std::array<double, 4>> signs) {
    for (const auto& s : signs) {
      PlanePoint base;
      base.xy(s[0], s[1]);
      FigureSymbols::DrawRootSign(fig, base, s[2], s[3]);
    }
  }
  static void Brackets(ReportFiles::OutputFile& fig, std::initializer_list<std::array<double, 3>> pairs) {
    for (const auto& b : pairs) {
      PlanePoint base;
      base.xy(b[0], b[1]);
      FigureSymbols::DrawArcSymbol(fig, base, b[2], 300);
    }
  }

  // The judgment of one bar's adopted diameter (mm) against the one the
  // design requires (mm; for the capacity check the least bar whose
  // capacity suffices, 0 where none does). ngKey holds the verdict beside
  // the adopted diameter: the diameter it is compared with and "OK" for a
  // bar that fits (「≧ 47.6 mm OK」), 「＜ 47.6 mm NG」 for a thinner one,
  // "NG" alone where there is nothing to compare with (no plain bar of
  // the table fits, none adopted and the chapter then ends; or no bar's
  // capacity suffices). An NG has its reason under reasonKey.
  void Judge(const char* ngKey, const char* reasonKey, double adopted, double required, bool capacity) {
    const std::string most = std::to_string(BarTables::kMostHangingBarDiameter);
    const std::string requiredText = capacity ? Plain(required, "0") : Plain(required, "0.0");
    std::string reason, verdict = "NG";
    if (adopted == 0)
      reason = capacity ? "設計引張耐力を満たす吊鉄筋がないため、埋込長は計算しません（最大 " + most + " mm）"
                        : "必要鉄筋径 " + requiredText + " mm に適合する吊鉄筋がないため、埋込長は計算しません（最大 " +
                              most + " mm）";
    else if (capacity && required == 0)
      reason = "採用鉄筋径 " + Plain(adopted, "0") + " mm では設計引張耐力を満たしません";
    else if (adopted < required - 1E-9) {
      reason = "採用鉄筋径 " + Plain(adopted, "0") + " mm が必要鉄筋径 " + requiredText + " mm より小さい";
      verdict = "＜ " + requiredText + " mm NG";
    } else
      verdict = "≧ " + requiredText + " mm OK";
    Line(std::string(ngKey) + verdict);
    if (!reason.empty()) Line(std::string(reasonKey) + reason);
  }

  void LoadMark(const char* key, const char* otherwise, const char* withOption) {
    Line(std::string(key) + (bi_.Installation().hangingBarOption != 0 ? withOption : otherwise));
  }

  void FrontWallDiameter() {
    const double T = d_.T;
    if (!LimitState()) {
      Line("$M1 必要鉄筋径");
      Line("$0  VT_731.PFM      VT_731.PZK");
      Fixed("002 ", bi_.許容応力度(許容応力度項目::吊筋許容せん断応力度), "##0");
      Line("003 3.14");
      Fixed("001 ", T, "##0.00");
      Reach(Step::Required);
      Fixed("005 ", d_.d, "#0.00");
      Reach(Step::Adopted);
      AdoptedLine("006 ", d_.phi, "#0", false);
      LoadMark("07  ", "Ｎ", "Ｐ");
      Judge("090 ", "092 ", d_.phi, d_.d * 10, false);
      ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run_, "VT_731.PZK", "吊筋の設計 必要鉄筋径", 40, 15);
      RootSigns(fig, {{550, 800, 1100, 320}, {550, 1300, 1400, 320}});
      fig.Close();
    } else if (!ByTable()) {
      Reach(Step::Adopted);
      Line("$M1 必要鉄筋径");
      Line("$0  LG_731.PFM      LG_731.PZK");
      Fixed("01  ", T, "##0.00");
      Line("02  3.14");
      Fixed("03  ", d_.fvyd, "##0.0");
      Fixed("04  ", bi_.吊筋Gb(), "0.0");
      Fixed("05  ", d_.d, "##0.00");
      AdoptedLine("06  ", d_.phi, "#0", false);
      LoadMark("07  ", "Ｎ", "Ｐ");
      Judge("090 ", "092 ", d_.phi, d_.d * 10, false);
      ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run_, "LG_731.PZK", "吊筋の設計 必要鉄筋径", 40, 15);
      // Each sign over its fraction's two lines alone (5/6 and 9/10 of the
      // page): its bar at the top of the numerator's line, clear of the
      // line of γb above it.
      RootSigns(fig, {{550, 760, 880, 250}, {550, 1260, 1380, 250}});
      fig.Close();
    } else {
      Line("$M1 必要鉄筋径");
      Line(TensileYield() ? "$0  LG_731N1.PFM" : "$0  LG_731N1_2.PFM");
      Reach(Step::Adopted);
      CapacityPage("前壁側", T, d_.capacityFront, d_.phi);
      Judge("090 ", "092 ", d_.phi, d_.capacityFront.d, true);
    }
  }

  // One "LG_731N2.PFM" page of the capacity check.
  void CapacityPage(const char* side, double p, const CapacityCheck& c, double phi) {
    Line("$0  LG_731N2.PFM");
    Line(std::string("30  ") + side);
    Fixed("01  ", p, "##0.00");
    if (TensileYield())
      Fixed("02  ", d_.fyd, "##0.0");
    else
      Fixed("02  ", d_.fvyd, "##0.00");
    // The diameter whose capacity the line works out: where no bar fits,
    // the largest one tried, so that the line adds up beside its NG.
    Fixed("20  ", c.tried, "##0");
    Fixed("21  ", bi_.吊筋γf(), "0.0");
    Fixed("22  ", c.pd, "##0.00");
    Fixed("23  ", bi_.吊筋Gb(), "0.0");
    Fixed("24  ", c.t1d, "##0.00");
    Fixed("25  ", c.ratio, "#0.00");
    RatioVerdict(c.ratio);
    AdoptedLine("006 ", phi, "##0", true);
    // γi of the ratio, on the page of either kind of bar.
    Fixed("11  ", bi_.吊筋γi(), "0.0");
  }

  void CounterfortDiameters() {
    if (!LimitState()) {
      Line("$M1 必要鉄筋径");
      Line("$0  VT_731A.PFM     VT_731A.PZK");
      ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run_, "VT_731A.PZK", "吊筋の設計 必要鉄筋径", 46, 35);
      Reach(Step::Required);
      RequiredDiameterLines("000 ", "##0");
      RootSigns(fig, {{875, 600, 550, 320},
                           {1675, 600, 550, 320},
                           {925, 2200, 1150, 320},
                           {2325, 2200, 1150, 320},
                           {925, 3400, 1150, 320},
                           {2325, 3400, 1150, 320}});
      Brackets(fig, {{775, 600, 1475}, {825, 2200, 2675}, {825, 3400, 2675}});
      fig.Close();
    } else {
      Reach(Step::Required);
      Line("$M1 必要鉄筋径");
      if (!ByTable()) {
        Line("$0  LG_731A.PFM     LG_731A.PZK");
        RequiredDiameterLines("00  ", "##0.0");
        Fixed("11  ", bi_.吊筋Gb(), "0.0");
        ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run_, "LG_731A.PZK", "吊筋の設計 必要鉄筋径", 46, 35);
        RootSigns(fig, {{875, 600, 650, 320},
                             {1775, 600, 750, 320},
                             {925, 2200, 1250, 320},
                             {2425, 2200, 1250, 320},
                             {925, 3400, 1250, 320},
                             {2425, 3400, 1250, 320}});
        Brackets(fig, {{775, 600, 1775}, {825, 2200, 2875}, {825, 3400, 2875}});
        PlanePoint base;
        base.xy(2880, 1380);
        FigureSymbols::DrawRootSignSmall(fig, base, 80, 85);
        fig.Close();
      } else {
        Line(TensileYield() ? "$0  LG_731N1.PFM" : "$0  LG_731N1_2.PFM");
        Fixed("03  ", d_.fvyd, "##0.0");
        Fixed("04  ", d_.dw1, "#0.00");
        Fixed("05  ", d_.dw2, "#0.00");
        Fixed("08  ", d_.dc1, "#0.00");
        Fixed("09  ", d_.dc2, "#0.00");
        Reach(Step::Adopted);
        CapacityPage("前壁側", d_.tw, d_.capacityFront, d_.phi1);
        Judge("090 ", "092 ", d_.phi1, d_.capacityFront.d, true);
        CapacityPage("扶壁側", d_.tc, d_.capacityBack, d_.phi2);
        Judge("091 ", "093 ", d_.phi2, d_.capacityBack.d, true);
      }
    }
  }

  // The page of the counterfort pattern by required diameters: Tw, the two
  // strengths, the two diameters of the front-wall bars, Tc and the two of
  // the counterfort bars under keys 1 to 9 (key mask "000 " or "00  "); then
  // the adopted diameters. The larger diameter of each kind governs.
  void RequiredDiameterLines(const char* keyMask, const char* strengthMask) {
    auto key = [keyMask](int n) { return FormatVar(n, keyMask).Text(); };
    Fixed(key(1), d_.tw, "##0.00");
    Fixed(key(2), d_.s1, strengthMask);
    Fixed(key(3), d_.s2, strengthMask);
    Fixed(key(4), d_.dw1, "#0.00");
    Fixed(key(5), d_.dw2, "#0.00");
    Fixed(key(7), d_.tc, "##0.00");
    Fixed(key(8), d_.dc1, "#0.00");
    Fixed(key(9), d_.dc2, "#0.00");
    const double d1 = d_.dw1 > d_.dw2 ? d_.dw1 : d_.dw2, d2 = d_.dc1 > d_.dc2 ? d_.dc1 : d_.dc2;
    Reach(Step::Adopted);
    AdoptedLine("006 ", d_.phi1, "##0", true);
    AdoptedLine("010 ", d_.phi2, "##0", true);
    Judge("090 ", "092 ", d_.phi1, d1 * 10, false);
    Judge("091 ", "093 ", d_.phi2, d2 * 10, false);
  }

  // ------------------------------------------------------------ embedment
  void FrontWallEmbedment() {
    const std::int16_t t = bi_.吊筋t();
    const double phi = d_.phi, Tp = d_.Tp;
    if (!LimitState()) {
      Line("$M1 必要埋込長");
      Line("$0  VT_732.PFM");
      Line("001 1.203");
      Line("002 0.7");
      Line("003 0.000195");
      Fixed("004 ", t, " 0");
      Line("044 × " + FormatFixed(t, "0"));
      Fixed("005 ", bi_.許容応力度(許容応力度項目::設計基準強度), "##0.0");
      Reach(Step::Bond);
      const AllowableBond& b = d_.allowableBond;
      Fixed("006 ", b.fct, "##0.0");
      Fixed("007 ", b.toa, "#0.00");
      Fixed("011 ", phi / 10, "#0.0");
      // The load line only for a bar that has a length to find.
      if (phi * b.toa != 0) Fixed("010 ", Tp, "####0.00");
      Reach(Step::Length);
      Fixed("012 ", d_.len, "###0.0");
      Fixed("013 ", d_.adopted, "##0");
      LoadMark("14  ", "Ｎ'", "Ｔ");
    } else if (!ByTable()) {
      // Everything is found before the heading.
      Reach(Step::Length);
      const DesignBond& b = d_.designBond;
      Line("$M1 必要埋込長");
      Line("$0  LG_732.PFM");
      const std::string age = Plain(t, "0");
      Line("01   " + age + " ");
      Line("02  x" + age + " ");
      Line("03  x" + age + "$U2$Z");
      Fixed("04  ", bi_.Fck(), "#0.0");
      Fixed("05  ", b.fct, "#0.0");
      PlainLine("06  ", b.fbod, "0.00");
      Fixed("07  ", phi / 10, "#0.0");
      Fixed("08  ", bi_.吊筋Alf(), "0.0");
      Fixed("09  ", Tp, "##0.00");
      Fixed("10  ", d_.len, "##0.0");
      Fixed("11  ", d_.adopted, "##0");
      PlainLine("20  ", BondGammaC(bi_), "0.00");
      LoadMark("12  ", "Ｎ'", "Ｔ");
    } else {
      Line("$0  1行.pfm");
      FirstPageByTable();
      Reach(Step::Length);
      CheckPageByTable("前壁側", Tp, phi, d_.embedFront);
    }
  }

  void CounterfortEmbedment() {
    const std::int16_t t = bi_.吊筋t();
    if (LimitState() && ByTable()) {
      FirstPageByTable();
      Reach(Step::Length);
      CheckPageByTable("前壁側", d_.vf, d_.phi1, d_.embedFront);
      Reach(Step::LengthBack);
      CheckPageByTable("扶壁側", d_.vc, d_.phi2, d_.embedBack);
      return;
    }
    Line("$M1 必要埋込長");
    const double alpha = bi_.吊筋Alf();
    if (!LimitState()) {
      Line("$0  VT_732A.PFM");
      Reach(Step::Bond);
      const AllowableBond& b = d_.allowableBond;
      Fixed("001 ", t, "#0");
      PlainLine("002 ", b.g, "0.000");
      PlainLine("003 ", b.base, "0.0");
      Fixed("004 ", b.toa, "#0.00");
    } else {
      Line("$0  LG_732A.PFM");
      Reach(Step::Bond);
      const DesignBond& b = d_.designBond;
      Fixed("01  ", t, "#0");
      PlainLine("02  ", b.fct, "#0.0");
      PlainLine("03  ", bi_.Fck(), "0.0");
      PlainLine("04  ", b.fbod, "0.00");
    }
    Reach(Step::Length);
    Fixed("005 ", d_.vf, "##0.00");
    Fixed("006 ", d_.phi1 / 10, "#0.0");
    Fixed("007 ", d_.len1, "##0.0");
    Fixed("008 ", d_.adopted1, "##0");
    Fixed("009 ", d_.vc, "##0.00");
    Fixed("010 ", d_.phi2 / 10, "#0.0");
    Fixed("011 ", d_.len2, "##0.0");
    Fixed("012 ", d_.adopted2, "##0");
    if (LimitState()) Fixed("013 ", alpha, "0.0");
    Line("015 x" + FormatFixed(t, "#0"));
    if (LimitState()) PlainLine("20  ", BondGammaC(bi_), "0.00");
  }

  void FirstPageByTable() {
    const std::int16_t t = bi_.吊筋t();
    Line("$M1 必要埋込長");
    Line("$0  LG_732N1.PFM");
    Reach(Step::Bond);
    const DesignBond& b = d_.designBond;
    Fixed("01  ", t, "#0");
    PlainLine("02  ", b.fct, "#0.0");
    PlainLine("03  ", bi_.Fck(), "0.0");
    PlainLine("04  ", b.fbod, "0.00");
    PlainLine("20  ", BondGammaC(bi_), "0.00");
    Line("015 x" + FormatFixed(t, "#0"));
  }

  // The check page of one kind of bar.
  void CheckPageByTable(const char* side, double p, double phi, const EmbedmentCheck& e) {
    const double gf = bi_.吊筋γf(), gi = bi_.吊筋γi(), gb = bi_.吊筋Gb(), alpha = bi_.吊筋Alf();
    Line("$0  LG_732N2.PFM");
    Line(std::string("30  ") + side);
    Fixed("20  ", e.length, "###0");
    Fixed("21  ", gf, "0.0");
    Fixed("01  ", p, "##0.00");
    Fixed("22  ", e.pd, "##0.00");
    Fixed("006 ", phi, "##0");
    Fixed("23  ", gb, "0.0");
    PlainLine("04  ", d_.designBond.fbod, "0.00");
    Fixed("013 ", alpha, "0.0");
    Fixed("24  ", e.prd, "##0.00");
    Fixed("11  ", gi, "0.0");
    Fixed("25  ", e.ratio, "#0.00");
    RatioVerdict(e.ratio);
    Fixed("008 ", e.adopted, "###0");
  }

  // The verdict after a check "… ＝ ratio ≦ 1.0", judged on the ratio as
  // printed (rounded to 0.01).
  void RatioVerdict(double ratio) { Line(std::string("26  ") + HangingBarDesign::RatioVerdict(ratio)); }

  // The run the chapter's files are written in.
  ReportFiles::Run& run_;
  ReportFiles::OutputFile& f_;
  const DesignCase& bi_;
  const HangingBarDesign::Values& d_;
};

}  // namespace

HangingBarResult PrintHangingBar(ReportFiles::Run& run, const DesignCase& bi, const HangingBarDesign::Values& design) {
  // No lifting height: no hanging bars to design, and no chapter.
  if (bi.吊筋(吊筋項目::吊点立上り高) < 0.001) return {};
  ReportFiles::OutputFile file = ReportFiles::OpenOutput(run, kFile);
  Chapter chapter(run, file, bi, design);
  chapter.Run();
  file.Close();
  return design.result;
}

}  // namespace HangingBarChapter
