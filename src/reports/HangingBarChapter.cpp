#include "reports/HangingBarChapter.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Plane.h"
#include "base/CalcError.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/block/BlockViews.h"
#include "limitstate/FrontWall.h"
#include "limitstate/LimitStateResults.h"
#include "platform/Platform.h"
#include "printfile/ReportFiles.h"
#include "printfile/FigureSymbols.h"

namespace HangingBarChapter {

namespace {

constexpr const char* kFile = "PRINT07.PDT";
// π as the pages print it; the angle conversions use Numerics::PI.
constexpr double kPi = 3.14;

[[noreturn]] void Fail(const std::string& cause) { throw CalcError::Because(kFile, cause); }

// num / den; a zero den ends the chapter naming the quantity.
double Div(double num, double den, const std::string& what) {
  if (den == 0) Fail(what + " が 0 のため計算できません。");
  return num / den;
}

double Root(double x, const std::string& what) {
  if (x < 0) Fail(what + " が負のため計算できません。");
  return std::sqrt(x);
}

double R(double value, double unit, std::int16_t rule) { return RoundResult(value, unit, rule); }

double Radians(double degrees) { return Numerics::PI * degrees / 180; }

// The angle from the vertical, degrees to 0.001, of a sling that runs
// across over a height of down.
double SlingAngle(std::int16_t rule, double across, double down, const std::string& downName) {
  return R(std::atan(Div(across, down, downName)) * 180 / Numerics::PI, 0.001, rule);
}

}  // namespace

// ---------------------------------------------------------------- the design formulas

double RequiredDiameter(std::int16_t rule, double p, double s, const char* name) {
  return R(Root(Div((2 * p) * 1000, ((s * 100) * kPi) * 1.5, name), "必要鉄筋径の根号内"), 0.01, rule);
}

double RequiredDiameterLS(std::int16_t rule, double p, double f, double gb, const char* name, bool shearFirst) {
  const double strength = shearFirst ? (kPi * f) * 100 : (f * 100) * kPi;
  return R(Root(Div((2 * p) * 1000, Div(strength, gb, "γb"), name), "必要鉄筋径の根号内"), 0.01, rule);
}

std::int16_t AdoptedDiameter(double d) {
  const double tenfold = 10 * d;
  for (int i = 1; i <= 31; ++i)
    if (tenfold < BarTables::RoundBarDiameter[i]) return static_cast<std::int16_t>(BarTables::RoundBarDiameter[i]);
  return 0;
}

CapacityCheck CheckCapacity(std::int16_t rule, double p, double f, double gf, double gi, double gb, const char* name) {
  CapacityCheck c;
  c.pd = R(gf * p, 0.01, rule);
  const double demand = gi * c.pd;
  for (int i = 1; i <= 31; ++i) {
    const double phi = BarTables::RoundBarDiameter[i];
    c.tried = phi;
    c.t1d = R(Div(phi * phi * kPi * f, 2 * 1000 * gb, "γb"), 0.01, rule);
    if (c.t1d >= demand) {
      c.d = phi;
      break;
    }
  }
  c.ratio = R(Div(demand, c.t1d, std::string("設計引張耐力 T1d (") + name + ")"), 0.01, rule);
  return c;
}

double AgeFactor(std::int16_t t) {
  const double tt = t;
  const double den = 0.7 * tt + 1.203 - 0.000195 * tt * tt;
  if (t < 0 || !(den > 0)) Fail("コンクリートの材齢 t = " + std::to_string(t) + " 週では強度を計算できません。");
  return tt / den;
}

AllowableBond FrontWallBond(std::int16_t rule, std::int16_t t, double sck) {
  AllowableBond b;
  b.g = AgeFactor(t);
  b.fct = R(b.g * sck, 0.1, rule);
  b.toa = R(b.fct / 30, 0.01, rule);
  return b;
}

AllowableBond CounterfortBond(std::int16_t rule, std::int16_t t, double sck) {
  AllowableBond b;
  b.g = R(AgeFactor(t), 0.001, rule);
  b.toa = R(sck / 30 * b.g * 1.5, 0.01, rule);
  return b;
}

DesignBond LimitStateBond(std::int16_t rule, std::int16_t t, double fck, double gc) {
  DesignBond b;
  b.fct = R(AgeFactor(t) * fck, 0.1, rule);
  b.fbod = R(Div(std::pow(b.fct, 2.0 / 3.0) * 0.28 * 0.4, gc, "γc"), 0.01, rule);
  return b;
}

namespace {
// A loaded bar needs a non-zero value to find its embedment length.
void RequireForLoad(double load, double value, const std::string& name) {
  if (load > 0 && value == 0) Fail(name + " が 0 のため必要埋込長を計算できません。");
}
}  // namespace

double RequiredLength(std::int16_t rule, double p, double phi, double bond, double factor, const char* bondName,
                      const char* factorName) {
  RequireForLoad(p, phi, "採用鉄筋径 φ");
  RequireForLoad(p, bond, bondName);
  RequireForLoad(p, factor, factorName);
  const double den = 2 * kPi * (phi / 10) * bond * 100 * 1.5 * factor;
  if (den == 0) return 0;
  return R(p * 1000 / den, 0.1, rule);
}

double AdoptLength(double length, double step) { return -std::floor(-length / step) * step; }

EmbedmentCheck CheckEmbedment(std::int16_t rule, double p, double phi, double fbod, double alpha, double gf, double gi, double gb) {
  RequireForLoad(p, phi, "採用鉄筋径 φ");
  RequireForLoad(p, fbod, "設計付着強度 fbod");
  RequireForLoad(p, alpha, "α");
  RequireForLoad(p, gb, "γb");
  EmbedmentCheck e;
  e.pd = R(gf * p, 0.01, rule);
  const double bond = 2 * kPi * phi * fbod * 1.5 * alpha;
  if (bond == 0 || gb == 0) return e;
  e.length = R(1000 * (gi * e.pd) * gb / bond, 1, rule);
  e.adopted = AdoptLength(e.length, 50);
  e.prd = R(bond * e.adopted / (1000 * gb), 0.01, rule);
  RequireForLoad(p, e.prd, "設計引抜き耐力 Prd");
  if (e.prd != 0) e.ratio = R(gi * e.pd / e.prd, 0.01, rule);
  return e;
}

namespace {

// The block's volume and the sum of its parts' moments about the toe,
// part by part in the order the chapter's page lists them (parts without
// volume left out).
struct WeightSums {
  double volume = 0;
  double moment = 0;
};

WeightSums SumParts(const DesignCase& bi) {
  WeightSums sums;
  for (std::int16_t part = 1; part <= 14; ++part) {
    const DesignCase::重心部材 p = bi.comp重心値(part);
    if (p.体積 <= 0) continue;
    sums.volume += p.体積;
    sums.moment += p.モーメント;
  }
  return sums;
}

class Chapter {
 public:
  Chapter(ReportFiles::OutputFile& out, const DesignCase& bi, const LimitStateResults* results)
      : f_(out), bi_(bi), results_(results), lifted_(bi) {}

  // A result of the chapter rounded by the case's rule.
  double R(double value, double unit) const { return RoundResult(value, unit, bi_.丸めSw()); }

  void Run() {
    Head();
    Gravity();
    // A bar for which no plain bar of the table fits has no embedment to
    // find: the chapter ends with its diameter page, which says why.
    if (bi_.吊筋Dptn() == 0) {
      FrontWallLoads();
      FrontWallDiameter();
      if (phi_ > 0) FrontWallEmbedment();
    } else {
      CounterfortLoads();
      CounterfortDiameters();
      if (phi1_ > 0 && phi2_ > 0) CounterfortEmbedment();
    }
  }

  // The bars the design adopted, and whether it judged one NG.
  const HangingBarResult& Result() const { return result_; }

 private:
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

  void Head() {
    Line("吊り鉄筋の設計");
    Line(ReportFiles::GetStampLine(bi_));
    Line("$M0 吊り鉄筋の計算");
    Line("$1  1行.pfm");
  }

  // ------------------------------------------------------------ weight and centre of gravity
  void Gravity() {
    Line("$M1 躯体の重心位置及び重量");
    Line("$0  VT_702.PFM      VT_702.PZK");
    {
      ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile("VT_702.PZK", "重心位置", 40, 20);
      PlanePoint origin;
      origin.xy(1000, 600);
      BlockViews::DrawSectionView(bi_, fig, origin, 1500, 1500, PlaneRect(0, bi_.寸法(1), bi_.寸法(3), 0), 1, 0x403);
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
    const WeightSums sums = SumParts(bi_);
    V_ = sums.volume;
    const double sumVx = sums.moment;
    Line("$0  VT_715.PFM");
    Fixed("002 ", V_, "#0.000");
    Fixed("004 ", sumVx, "###0.000");

    // No volume, no centre of gravity.
    if (!(V_ > 0)) Fail("躯体の体積 V が 0 以下のため重心位置を計算できません。");

    // The lifting figures draw the slings to the centre of gravity, which
    // they read as 吊筋 item 4 of the case they are given: this chapter's
    // copy of the case, never the engineer's.
    lifted_.Set吊筋(4, *CentreOfGravity(bi_));
    const double xG = lifted_.吊筋(4);
    if (bi_.吊筋数() != 0) {
      ReportFiles::OutputFile fig = LiftingPage("$1  VT_720B.PFM     VT_720.PZK", "VT_720.PZK", sumVx, xG);

      const double a1 = xG - bi_.吊筋(5);
      const double h = bi_.吊筋(2);
      th1_ = SlingAngle(bi_.丸めSw(), a1, h, "吊り高さ h1");
      Fixed({{"012 ", a1}, {"013 ", h}, {"014 ", th1_}}, "#0.000");

      const double a2 = bi_.吊筋(6) - xG;
      const double d2 = bi_.吊筋(7) - bi_.吊筋(9);
      th2_ = SlingAngle(bi_.丸めSw(), a2, d2, "吊点から扶壁側吊筋までの鉛直距離");
      Fixed({{"015 ", a2}, {"016 ", d2}, {"017 ", th2_}}, "#0.000");

      const double c3 = bi_.吊筋(1) / 2;
      th3_ = SlingAngle(bi_.丸めSw(), std::sqrt(a1 * a1 + c3 * c3), h, "吊り高さ h1");
      Fixed({{"004 ", a1}, {"005 ", c3}, {"006 ", h}, {"007 ", th3_}}, "#0.000");

      const double c4 = bi_.寸法(16) / 2;
      th4_ = SlingAngle(bi_.丸めSw(), std::sqrt(a2 * a2 + c4 * c4), d2, "吊点から扶壁側吊筋までの鉛直距離");
      Fixed({{"008 ", a2}, {"009 ", c4}, {"010 ", d2}, {"011 ", th4_}}, "#0.000");

      FinishLiftingFigure(fig, {{2900, 2400, 875, 120}, {2900, 3200, 875, 120}});
    } else {
      // The page command and the file name carry the lower-case extension.
      ReportFiles::OutputFile fig = LiftingPage("$1  VT_720.PFM      VT_720.pzk", "VT_720.pzk", sumVx, xG);

      const double e1 = xG - bi_.吊筋(5);
      const double v1 = bi_.吊筋(7) - bi_.吊筋(8);
      Fixed({{"004 ", e1}, {"005 ", v1}}, "#0.000");
      th1_ = SlingAngle(bi_.丸めSw(), e1, v1, "吊点から前壁側吊筋までの鉛直距離");
      Fixed("006 ", th1_, "#0.000");

      const double e2 = bi_.吊筋(6) - xG;
      const double v2 = bi_.吊筋(7) - bi_.吊筋(9);
      Fixed({{"007 ", e2}, {"008 ", v2}}, "#0.000");
      th2_ = SlingAngle(bi_.丸めSw(), e2, v2, "吊点から扶壁側吊筋までの鉛直距離");
      Fixed("009 ", th2_, "#0.000");

      const double c3 = bi_.吊筋(1) / 2;
      Fixed("010 ", c3, "#0.000");
      th3_ = SlingAngle(bi_.丸めSw(), std::sqrt(c3 * c3 + e1 * e1), bi_.吊筋(2), "吊り高さ h1");
      Fixed("013 ", th3_, "#0.000");

      FinishLiftingFigure(fig, {{2800, 2500, 875, 120}});
    }
  }

  // The page of the lifting geometry and its figure file: ΣV·x, V and xG.
  ReportFiles::OutputFile LiftingPage(const char* pageLine, const char* figureName, double sumVx, double xG) {
    Line(pageLine);
    ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(figureName, "吊筋の設計 重心位置", 40, 15);
    Fixed({{"001 ", sumVx}, {"002 ", V_}}, "##0.000");
    Fixed("003 ", xG, "#0.000");
    return fig;
  }

  // The radical signs of the angle formulas, then the cross-section with
  // the slings and the plan with the bars at the scale of the section.
  void FinishLiftingFigure(ReportFiles::OutputFile& fig, std::initializer_list<std::array<double, 4>> signs) {
    RootSigns(fig, signs);
    PlanePoint origin;
    origin.xy(500, 500);
    const double scale = BlockViews::DrawSectionView(lifted_, fig, origin, 1200, 2500,
                                                     PlaneRect(0, bi_.寸法(1) + bi_.吊筋(2), bi_.寸法(3), 0), 2, 0x801)
                             .scale;
    origin.xy(500, 3500);
    BlockViews::DrawPlanView(lifted_, fig, origin, 1200, 1200, 10, 0x801, scale);
    fig.Close();
  }

  // ------------------------------------------------------------ loads
  // Block weight, allowance and base-area load: W1, W2, W3.
  void Weights() {
    w1_ = R(V_ * bi_.単重(1), 0.01);
    w2_ = R(w1_ * 0.05, 0.01);
    w3_ = R(bi_.寸法(3) * bi_.寸法(0) * 3, 0.01);
  }
  // Lines 001 to 008 of either load page: V, γ, W1, W2, L, B, the line of
  // the base-area load (3.00 kN/m2, written as the page has it) and W3.
  void WeightLines(const char* baseAreaLine) {
    Fixed("001 ", V_, "#0.000");
    Fixed("002 ", bi_.単重(1), "#0.00");
    Fixed({{"003 ", w1_}, {"004 ", w2_}}, "###0.00");
    Fixed({{"005 ", bi_.寸法(3)}, {"006 ", bi_.寸法(0)}}, "#0.00");
    Line(baseAreaLine);
    Fixed("008 ", w3_, "###0.00");
  }

  void FrontWallLoads() {
    Line("$M1 吊筋に作用する荷重");
    Line(bi_.Installation().hangingBarOption != 0 ? "$1  VT_730B.PFM" : "$1  VT_730A.PFM");
    const std::int16_t count = bi_.吊筋数();
    const std::int16_t n = count == 0 ? 3 : count == 1 ? 4 : 6;
    const double k = bi_.吊筋k();
    Weights();
    const double W = R(w1_ + w2_ + w3_, 0.01);
    T_ = R(Div(W / n * k, std::cos(Radians(th3_)), "cos θ3"), 0.01);
    Tp_ = bi_.Installation().hangingBarOption == 0 ? T_ : W / n * k;
    T_ = R(T_, 0.01);
    Tp_ = R(Tp_, 0.01);

    WeightLines("007  3.00");
    Fixed("009 ", W, "###0.00");
    Fixed("010 ", th3_, "#0.000");
    Fixed("011 ", T_, "##0.00");
    Fixed("012 ", k, "0.00");
    Fixed("013 ", n, "##0");
    Fixed("014 ", Tp_, "##0.00");
  }

  void CounterfortLoads() {
    Line("$M1 吊筋に作用する荷重");
    const bool fourOrSix = bi_.吊筋数() != 0;
    Line(fourOrSix ? "$1  VT_730D.PFM" : "$1  VT_730C.PFM");
    Weights();
    WeightLines("007 3.00");
    const double k = bi_.吊筋k();
    const double W = R((w1_ + w2_ + w3_) * k, 0.01);
    Fixed("009 ", k, "0.00");
    Fixed("010 ", W, "###0.00");

    const double a1 = Radians(th1_), a2 = Radians(th2_), a3 = Radians(th3_);
    const double sin12 = std::sin(a1 + a2);
    if (fourOrSix) {
      const double a4 = Radians(th4_);
      const double pf = R(Div(std::sin(a2) * W, sin12, "sin(θ1+θ2)"), 0.01);
      const double pfV = R(std::cos(a1) * pf, 0.01);
      vf_ = R(pfV / 2, 0.01);
      tw_ = R(Div(vf_, std::cos(a3), "cos θ3"), 0.01);
      const double pc = R(Div(std::sin(a1) * W, sin12, "sin(θ1+θ2)"), 0.01);
      const double pcV = R(std::cos(a2) * pc, 0.01);
      vc_ = R(pcV / 2, 0.01);
      tc_ = R(Div(vc_, std::cos(a4), "cos θ4"), 0.01);
      Fixed("011 ", th1_, "#0.000");
      Fixed("012 ", th2_, "#0.000");
      Fixed("013 ", pf, "##0.00");
      Fixed("014 ", pfV, "##0.00");
      Fixed("015 ", vf_, "##0.00");
      Fixed("016 ", th3_, "#0.000");
      Fixed("017 ", tw_, "##0.00");
      Fixed("018 ", pc, "##0.00");
      Fixed("019 ", pcV, "##0.00");
      Fixed("020 ", vc_, "##0.00");
      Fixed("021 ", th4_, "#0.000");
      Fixed("022 ", tc_, "##0.00");
    } else {
      // One bar on the counterfort; the two front-wall bars take the rest.
      tc_ = R(Div(std::sin(a1) * W, sin12, "sin(θ1+θ2)"), 0.01);
      vc_ = R(std::cos(a2) * tc_, 0.01);
      vf_ = R((W - vc_) * 0.5, 0.01);
      tw_ = R(Div(vf_, std::cos(a3), "cos θ3"), 0.01);
      Fixed("011 ", th1_, "#0.000");
      Fixed("012 ", th2_, "#0.000");
      Fixed("013 ", tc_, "##0.00");
      Fixed("014 ", vc_, "##0.00");
      Fixed("015 ", vf_, "##0.00");
      Fixed("016 ", th3_, "#0.000");
      Fixed("017 ", tw_, "##0.00");
    }
  }

  // ------------------------------------------------------------ diameters
  bool LimitState() const { return bi_.設計手法() != 0; }
  bool Capacity2007() const { return bi_.K2007Sw() != 0; }
  bool TensileYield() const { return bi_.吊筋降伏強度Sw() != 0; }
  // The limit-state method's design strengths of the hanging bars.
  double Fyd() const { return Results().materials.FykHang; }
  double Fvyd() const { return Results().materials.FykHangShear; }
  const LimitStateResults& Results() const {
    if (results_ == nullptr) throw std::logic_error("hanging bars of the limit-state method without its results");
    return *results_;
  }

  // The capacity check of one kind of bar with the strength the switch
  // selects.
  CapacityCheck Capacity(double p) {
    return CheckCapacity(bi_.丸めSw(), p, TensileYield() ? Fyd() : Fvyd(), bi_.吊筋γf(), bi_.吊筋γi(), bi_.吊筋Gb(),
                         TensileYield() ? "fyd" : "fvyd");
  }

  // The required diameter d (cm) as the dialog shows it: in mm, as the
  // adopted diameter beside it is typed.
  static std::string RequiredLabel(double d) { return FormatVar(d * 10, "0.0").Text(); }

  // Shows the diameter dialog with the preselection (the bars the design
  // adopts; the counterfort bar in the counterfort form only) and returns
  // the diameters the engineer adopts.
  static Platform::HangingBarDiameters AskDiameters(Platform::HangingBarForm form, const std::string& requiredFrontWall,
                                                    const std::string& requiredCounterfort,
                                                    std::int16_t preselectedFrontWall,
                                                    std::int16_t preselectedCounterfort = 0) {
    // A preselection of none: no plain bar of the table fits that side.
    const bool noneFront = preselectedFrontWall == 0, noneBack = preselectedCounterfort == 0;
    Platform::HangingBarRequest request;
    request.form = form;
    request.requiredFrontWall = requiredFrontWall;
    request.requiredCounterfort = requiredCounterfort;
    request.adoptedFrontWall = preselectedFrontWall;
    request.adoptedCounterfort = preselectedCounterfort;
    const Platform::HangingBarDiameters answer = Platform::Current().ui->HangingBarDialog(request);
    // A bar is designed and printed only with a diameter of a plain bar
    // that exists (a dialog closed on a preselection of none keeps 0).
    const bool counterfort = form == Platform::HangingBarForm::Counterfort;
    // Where no bar fits, the preselection of none kept is the design's
    // answer: the chapter says so and judges the bar NG.
    if (!(noneFront && answer.frontWall == 0)) CheckAdopted(answer.frontWall, counterfort ? "前壁側 採用値" : "採用値");
    if (counterfort && !(noneBack && answer.counterfort == 0)) CheckAdopted(answer.counterfort, "扶壁側 採用値");
    return answer;
  }
  static void CheckAdopted(std::int16_t d, const char* box) {
    if (!BarTables::IsHangingBarDiameter(d))
      Fail("吊筋径設定の「" + std::string(box) + "」 " + std::to_string(d) + " mm は鉄筋径の範囲外です（" +
           std::to_string(BarTables::kLeastHangingBarDiameter) + "～" + std::to_string(BarTables::kMostHangingBarDiameter) +
           " mm）。");
  }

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
  // capacity suffices, 0 where none does): NG where no plain bar of the
  // table fits (none adopted, the chapter then ends) or a thinner bar is
  // adopted, with the reason; nothing for a bar that fits. ngKey holds
  // "NG", reasonKey the reason.
  void Judge(const char* ngKey, const char* reasonKey, double adopted, double required, bool capacity) {
    const std::string most = std::to_string(BarTables::kMostHangingBarDiameter);
    const std::string requiredText = capacity ? Plain(required, "0") : Plain(required, "0.0");
    std::string reason;
    if (adopted == 0)
      reason = capacity ? "設計引張耐力を満たす吊鉄筋がないため、埋込長は計算しません（最大 " + most + " mm）"
                        : "必要鉄筋径 " + requiredText + " mm に適合する吊鉄筋がないため、埋込長は計算しません（最大 " +
                              most + " mm）";
    else if (capacity && required == 0)
      reason = "採用鉄筋径 " + Plain(adopted, "0") + " mm では設計引張耐力を満たしません";
    else if (adopted < required - 1E-9)
      reason = "採用鉄筋径 " + Plain(adopted, "0") + " mm が必要鉄筋径 " + requiredText + " mm より小さい";
    if (reason.empty()) return;
    Line(std::string(ngKey) + "NG");
    Line(std::string(reasonKey) + reason);
    result_.ng = true;
  }

  void LoadMark(const char* key, const char* otherwise, const char* withOption) {
    Line(std::string(key) + (bi_.Installation().hangingBarOption != 0 ? withOption : otherwise));
  }

  void FrontWallDiameter() {
    const double T = T_;
    if (!LimitState()) {
      Line("$M1 必要鉄筋径");
      Line("$0  VT_731.PFM      VT_731.PZK");
      const double ta = bi_.許容応力度(6);
      Fixed("002 ", ta, "##0");
      Line("003 3.14");
      Fixed("001 ", T, "##0.00");
      const double d = RequiredDiameter(bi_.丸めSw(), T, ta, "τa");
      Fixed("005 ", d, "#0.00");
      phi_ = AskDiameters(Platform::HangingBarForm::FrontWall, RequiredLabel(d), "", AdoptedDiameter(d)).frontWall;
      PlainLine("006 ", phi_, "#0");
      LoadMark("07  ", "Ｎ", "Ｐ");
      Judge("090 ", "092 ", phi_, d * 10, false);
      ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile("VT_731.PZK", "吊筋の設計 必要鉄筋径", 40, 15);
      RootSigns(fig, {{550, 800, 1100, 320}, {550, 1300, 1400, 320}});
      fig.Close();
    } else if (!Capacity2007()) {
      const double d = RequiredDiameterLS(bi_.丸めSw(), T, Fvyd(), bi_.吊筋Gb(), "fvyd", true);
      phi_ = AskDiameters(Platform::HangingBarForm::FrontWall, RequiredLabel(d), "", AdoptedDiameter(d)).frontWall;
      Line("$M1 必要鉄筋径");
      Line("$0  LG_731.PFM      LG_731.PZK");
      Fixed("01  ", T, "##0.00");
      Line("02  3.14");
      Fixed("03  ", Fvyd(), "##0.0");
      Fixed("04  ", bi_.吊筋Gb(), "0.0");
      Fixed("05  ", d, "##0.00");
      PlainLine("06  ", phi_, "#0");
      LoadMark("07  ", "Ｎ", "Ｐ");
      Judge("090 ", "092 ", phi_, d * 10, false);
      ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile("LG_731.PZK", "吊筋の設計 必要鉄筋径", 40, 15);
      RootSigns(fig, {{550, 800, 880, 320}, {550, 1300, 1380, 320}});
      fig.Close();
    } else {
      Line("$M1 必要鉄筋径");
      Line(TensileYield() ? "$0  LG_731N1.PFM" : "$0  LG_731N1_2.PFM");
      const CapacityCheck c = Capacity(T);
      phi_ = AskDiameters(Platform::HangingBarForm::FrontWall, "-----", "", static_cast<std::int16_t>(c.d)).frontWall;
      CapacityPage("前壁側", T, c, phi_);
      Judge("090 ", "092 ", phi_, c.d, true);
    }
    result_.diameter = {phi_, phi_};
  }

  // One "LG_731N2.PFM" page of the capacity check.
  void CapacityPage(const char* side, double p, const CapacityCheck& c, double phi) {
    Line("$0  LG_731N2.PFM");
    Line(std::string("30  ") + side);
    Fixed("01  ", p, "##0.00");
    if (TensileYield())
      Fixed("02  ", Fyd(), "##0.0");
    else
      Fixed("02  ", Fvyd(), "##0.00");
    // The diameter whose capacity the line works out: where no bar fits,
    // the largest one tried, so that the line adds up beside its NG.
    Fixed("20  ", c.tried, "##0");
    Fixed("21  ", bi_.吊筋γf(), "0.0");
    Fixed("22  ", c.pd, "##0.00");
    Fixed("23  ", bi_.吊筋Gb(), "0.0");
    Fixed("24  ", c.t1d, "##0.00");
    Fixed("25  ", c.ratio, "#0.00");
    Fixed("006 ", phi, "##0");
    // γi of the ratio, on the page of either kind of bar.
    Fixed("11  ", bi_.吊筋γi(), "0.0");
  }

  void CounterfortDiameters() {
    if (!LimitState()) {
      Line("$M1 必要鉄筋径");
      Line("$0  VT_731A.PFM     VT_731A.PZK");
      ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile("VT_731A.PZK", "吊筋の設計 必要鉄筋径", 46, 35);
      const double ta = bi_.許容応力度(6), sa = bi_.許容応力度(5);
      const double dw1 = RequiredDiameter(bi_.丸めSw(), tw_, ta, "τa"), dw2 = RequiredDiameter(bi_.丸めSw(), tw_, sa, "σsa");
      const double dc1 = RequiredDiameter(bi_.丸めSw(), tc_, ta, "τa"), dc2 = RequiredDiameter(bi_.丸めSw(), tc_, sa, "σsa");
      RequiredDiameterLines("000 ", ta, sa, "##0", dw1, dw2, dc1, dc2);
      RootSigns(fig, {{875, 600, 550, 320},
                           {1675, 600, 550, 320},
                           {925, 2200, 1150, 320},
                           {2325, 2200, 1150, 320},
                           {925, 3400, 1150, 320},
                           {2325, 3400, 1150, 320}});
      Brackets(fig, {{775, 600, 1475}, {825, 2200, 2675}, {825, 3400, 2675}});
      fig.Close();
    } else {
      const double fyd = Fyd(), fvyd = Fvyd(), gb = bi_.吊筋Gb();
      const double dw1 = RequiredDiameterLS(bi_.丸めSw(), tw_, fyd, gb, "fyd"), dw2 = RequiredDiameterLS(bi_.丸めSw(), tw_, fvyd, gb, "fvyd");
      const double dc1 = RequiredDiameterLS(bi_.丸めSw(), tc_, fyd, gb, "fyd"), dc2 = RequiredDiameterLS(bi_.丸めSw(), tc_, fvyd, gb, "fvyd");
      Line("$M1 必要鉄筋径");
      if (!Capacity2007()) {
        Line("$0  LG_731A.PFM     LG_731A.PZK");
        RequiredDiameterLines("00  ", fyd, fvyd, "##0.0", dw1, dw2, dc1, dc2);
        Fixed("11  ", gb, "0.0");
        ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile("LG_731A.PZK", "吊筋の設計 必要鉄筋径", 46, 35);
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
        Fixed("03  ", fvyd, "##0.0");
        Fixed("04  ", dw1, "#0.00");
        Fixed("05  ", dw2, "#0.00");
        Fixed("08  ", dc1, "#0.00");
        Fixed("09  ", dc2, "#0.00");
        const CapacityCheck w = Capacity(tw_);
        const CapacityCheck c = Capacity(tc_);
        const Platform::HangingBarDiameters adopted =
            AskDiameters(Platform::HangingBarForm::Counterfort, "-----", "-----", static_cast<std::int16_t>(w.d),
                         static_cast<std::int16_t>(c.d));
        phi1_ = adopted.frontWall;
        phi2_ = adopted.counterfort;
        CapacityPage("前壁側", tw_, w, phi1_);
        Judge("090 ", "092 ", phi1_, w.d, true);
        CapacityPage("扶壁側", tc_, c, phi2_);
        Judge("091 ", "093 ", phi2_, c.d, true);
      }
    }
    result_.diameter = {phi1_, phi2_};
  }

  // The page of the counterfort pattern by required diameters: Tw, the two
  // strengths, the two diameters of the front-wall bars, Tc and the two of
  // the counterfort bars under keys 1 to 9 (key mask "000 " or "00  "); then
  // the dialog and the adopted diameters. The larger diameter of each kind
  // governs.
  void RequiredDiameterLines(const char* keyMask, double s1, double s2, const char* strengthMask, double dw1,
                             double dw2, double dc1, double dc2) {
    auto key = [keyMask](int n) { return FormatVar(n, keyMask).Text(); };
    Fixed(key(1), tw_, "##0.00");
    Fixed(key(2), s1, strengthMask);
    Fixed(key(3), s2, strengthMask);
    Fixed(key(4), dw1, "#0.00");
    Fixed(key(5), dw2, "#0.00");
    Fixed(key(7), tc_, "##0.00");
    Fixed(key(8), dc1, "#0.00");
    Fixed(key(9), dc2, "#0.00");
    const double d1 = dw1 > dw2 ? dw1 : dw2, d2 = dc1 > dc2 ? dc1 : dc2;
    AdoptByRequired(d1, d2);
    Fixed("006 ", phi1_, "##0");
    Fixed("010 ", phi2_, "##0");
    Judge("090 ", "092 ", phi1_, d1 * 10, false);
    Judge("091 ", "093 ", phi2_, d2 * 10, false);
  }

  // Preselects by the governing required diameters, asks and keeps φ1, φ2.
  void AdoptByRequired(double d1, double d2) {
    const Platform::HangingBarDiameters adopted = AskDiameters(
        Platform::HangingBarForm::Counterfort, RequiredLabel(d1), RequiredLabel(d2), AdoptedDiameter(d1), AdoptedDiameter(d2));
    phi1_ = adopted.frontWall;
    phi2_ = adopted.counterfort;
  }

  // ------------------------------------------------------------ embedment
  // γc of the bond strength by the choice 吊筋Gc.
  double GammaC() const {
    switch (bi_.吊筋Gc()) {
      case 0: return bi_.GmC(0, 0);
      case 1: return bi_.GmC(1, 0);
      default: return bi_.GmC(0, 1);
    }
  }
  DesignBond Bond() const { return LimitStateBond(bi_.丸めSw(), bi_.吊筋t(), bi_.Fck(), GammaC()); }

  void FrontWallEmbedment() {
    const std::int16_t t = bi_.吊筋t();
    if (!LimitState()) {
      Line("$M1 必要埋込長");
      Line("$0  VT_732.PFM");
      Line("001 1.203");
      Line("002 0.7");
      Line("003 0.000195");
      Fixed("004 ", t, " 0");
      Line("044 × " + FormatFixed(t, "0"));
      const double sck = bi_.許容応力度(0);
      Fixed("005 ", sck, "##0.0");
      const AllowableBond b = FrontWallBond(bi_.丸めSw(), t, sck);
      Fixed("006 ", b.fct, "##0.0");
      Fixed("007 ", b.toa, "#0.00");
      Fixed("011 ", phi_ / 10, "#0.0");
      // The load line only for a bar that has a length to find.
      if (phi_ * b.toa != 0) Fixed("010 ", Tp_, "####0.00");
      const double len = RequiredLength(bi_.丸めSw(), Tp_, phi_, b.toa, 1.5, "許容付着応力度 τoa");
      const double adopted = AdoptLength(len, 5);
      Fixed("012 ", len, "###0.0");
      Fixed("013 ", adopted, "##0");
      LoadMark("14  ", "Ｎ'", "Ｔ");
      result_.embedment = {adopted, adopted};
    } else if (!Capacity2007()) {
      // Everything is computed before the heading.
      const DesignBond b = Bond();
      const double alpha = bi_.吊筋Alf();
      const double len = RequiredLength(bi_.丸めSw(), Tp_, phi_, b.fbod, alpha, "設計付着強度 fbod");
      const double adopted = AdoptLength(len, 5);
      Line("$M1 必要埋込長");
      Line("$0  LG_732.PFM");
      const std::string age = Plain(t, "0");
      Line("01   " + age + " ");
      Line("02  x" + age + " ");
      Line("03  x" + age + "$U2$Z");
      Fixed("04  ", bi_.Fck(), "#0.0");
      Fixed("05  ", b.fct, "#0.0");
      PlainLine("06  ", b.fbod, "0.00");
      Fixed("07  ", phi_ / 10, "#0.0");
      Fixed("08  ", alpha, "0.0");
      Fixed("09  ", Tp_, "##0.00");
      Fixed("10  ", len, "##0.0");
      Fixed("11  ", adopted, "##0");
      PlainLine("20  ", GammaC(), "0.00");
      LoadMark("12  ", "Ｎ'", "Ｔ");
      result_.embedment = {adopted, adopted};
    } else {
      Line("$0  1行.pfm");
      const DesignBond b = FirstPage2007();
      const double adopted = CheckPage2007("前壁側", Tp_, phi_, b);
      result_.embedment = {adopted / 10, adopted / 10};
    }
  }

  void CounterfortEmbedment() {
    const std::int16_t t = bi_.吊筋t();
    if (LimitState() && Capacity2007()) {
      const DesignBond b = FirstPage2007();
      const double front = CheckPage2007("前壁側", vf_, phi1_, b);
      const double back = CheckPage2007("扶壁側", vc_, phi2_, b);
      result_.embedment = {front / 10, back / 10};
      return;
    }
    Line("$M1 必要埋込長");
    double len1 = 0, len2 = 0;
    const double alpha = bi_.吊筋Alf();
    if (!LimitState()) {
      Line("$0  VT_732A.PFM");
      const double sck = bi_.許容応力度(0);
      const AllowableBond b = CounterfortBond(bi_.丸めSw(), t, sck);
      Fixed("001 ", t, "#0");
      PlainLine("002 ", b.g, "0.000");
      PlainLine("003 ", sck / 30, "0.0");
      Fixed("004 ", b.toa, "#0.00");
      len1 = RequiredLength(bi_.丸めSw(), vf_, phi1_, b.toa, 1, "許容付着応力度 τoa");
      len2 = RequiredLength(bi_.丸めSw(), vc_, phi2_, b.toa, 1, "許容付着応力度 τoa");
    } else {
      Line("$0  LG_732A.PFM");
      const DesignBond b = Bond();
      Fixed("01  ", t, "#0");
      PlainLine("02  ", b.fct, "#0.0");
      PlainLine("03  ", bi_.Fck(), "0.0");
      PlainLine("04  ", b.fbod, "0.00");
      len1 = RequiredLength(bi_.丸めSw(), vf_, phi1_, b.fbod, alpha, "設計付着強度 fbod");
      len2 = RequiredLength(bi_.丸めSw(), vc_, phi2_, b.fbod, alpha, "設計付着強度 fbod");
    }
    const double adopted1 = AdoptLength(len1, 5), adopted2 = AdoptLength(len2, 5);
    Fixed("005 ", vf_, "##0.00");
    Fixed("006 ", phi1_ / 10, "#0.0");
    Fixed("007 ", len1, "##0.0");
    Fixed("008 ", adopted1, "##0");
    Fixed("009 ", vc_, "##0.00");
    Fixed("010 ", phi2_ / 10, "#0.0");
    Fixed("011 ", len2, "##0.0");
    Fixed("012 ", adopted2, "##0");
    if (LimitState()) Fixed("013 ", alpha, "0.0");
    Line("015 x" + FormatFixed(t, "#0"));
    if (LimitState()) PlainLine("20  ", GammaC(), "0.00");
    result_.embedment = {adopted1, adopted2};
  }

  DesignBond FirstPage2007() {
    const std::int16_t t = bi_.吊筋t();
    Line("$M1 必要埋込長");
    Line("$0  LG_732N1.PFM");
    const DesignBond b = Bond();
    Fixed("01  ", t, "#0");
    PlainLine("02  ", b.fct, "#0.0");
    PlainLine("03  ", bi_.Fck(), "0.0");
    PlainLine("04  ", b.fbod, "0.00");
    PlainLine("20  ", GammaC(), "0.00");
    Line("015 x" + FormatFixed(t, "#0"));
    return b;
  }

  // The check page of one kind of bar; returns the adopted length in mm.
  double CheckPage2007(const char* side, double p, double phi, const DesignBond& b) {
    const double gf = bi_.吊筋γf(), gi = bi_.吊筋γi(), gb = bi_.吊筋Gb(), alpha = bi_.吊筋Alf();
    const EmbedmentCheck e = CheckEmbedment(bi_.丸めSw(), p, phi, b.fbod, alpha, gf, gi, gb);
    Line("$0  LG_732N2.PFM");
    Line(std::string("30  ") + side);
    Fixed("20  ", e.length, "###0");
    Fixed("21  ", gf, "0.0");
    Fixed("01  ", p, "##0.00");
    Fixed("22  ", e.pd, "##0.00");
    Fixed("006 ", phi, "##0");
    Fixed("23  ", gb, "0.0");
    PlainLine("04  ", b.fbod, "0.00");
    Fixed("013 ", alpha, "0.0");
    Fixed("24  ", e.prd, "##0.00");
    Fixed("11  ", gi, "0.0");
    Fixed("25  ", e.ratio, "#0.00");
    Fixed("008 ", e.adopted, "###0");
    return e.adopted;
  }
  ReportFiles::OutputFile& f_;
  const DesignCase& bi_;
  const LimitStateResults* results_;  // none under the allowable-stress method
  // The case with the block's centre of gravity as 吊筋 item 4, for the
  // lifting figures.
  DesignCase lifted_;

  // The values of one run, handed from section to section.
  double V_ = 0;
  double th1_ = 0, th2_ = 0, th3_ = 0, th4_ = 0;
  double w1_ = 0, w2_ = 0, w3_ = 0;
  double T_ = 0, Tp_ = 0;
  double vf_ = 0, vc_ = 0, tw_ = 0, tc_ = 0;
  double phi_ = 0, phi1_ = 0, phi2_ = 0;
  HangingBarResult result_;
};

}  // namespace

std::optional<double> CentreOfGravity(const DesignCase& bi) {
  const WeightSums sums = SumParts(bi);
  if (!(sums.volume > 0)) return std::nullopt;
  return R(sums.moment / sums.volume, 0.001, bi.丸めSw());
}

HangingBarResult PrintHangingBar(const DesignCase& bi, const LimitStateResults* results) {
  // No lifting height: no hanging bars to design, and no chapter.
  if (bi.吊筋(2) < 0.001) return {};
  ReportFiles::OutputFile file = ReportFiles::OpenOutput(kFile);
  Chapter chapter(file, bi, results);
  chapter.Run();
  file.Close();
  return chapter.Result();
}

}  // namespace HangingBarChapter
