#include "design/HangingBarDesign.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/BarTables.h"
#include "base/CalcError.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "base/Rounding.h"
#include "design/DesignCase.h"

namespace HangingBarDesign {

namespace {

// π as the pages print it; the angle conversions use Numerics::PI.
using HangingBarBond::kPi;
// The bars' allowable stress raised for the lifting, a temporary load.
using HangingBarBond::kTemporaryIncrease;

[[noreturn]] void Fail(const std::string& cause) { throw CalcError::OfRule(cause); }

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
  return R(Root(Div((2 * p) * 1000, ((s * 100) * kPi) * kTemporaryIncrease, name), "必要鉄筋径の根号内"), 0.01, rule);
}

double RequiredDiameterLS(std::int16_t rule, double p, double f, double gb, const char* name, bool shearFirst) {
  const double strength = shearFirst ? (kPi * f) * 100 : (f * 100) * kPi;
  return R(Root(Div((2 * p) * 1000, Div(strength, gb, "γb"), name), "必要鉄筋径の根号内"), 0.01, rule);
}

std::int16_t AdoptedDiameter(double d) {
  const double tenfold = 10 * d;
  for (int i = 1; i <= BarTables::kLastRoundBar; ++i)
    if (tenfold < BarTables::RoundBarDiameter[i]) return static_cast<std::int16_t>(BarTables::RoundBarDiameter[i]);
  return 0;
}

CapacityCheck CheckCapacity(std::int16_t rule, double p, double f, double gf, double gi, double gb, const char* name) {
  CapacityCheck c;
  c.pd = R(gf * p, 0.01, rule);
  const double demand = gi * c.pd;
  for (int i = 1; i <= BarTables::kLastRoundBar; ++i) {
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

std::optional<double> CentreOfGravity(const DesignCase& bi) {
  const DesignCase::WeightSums sums = bi.SumOfParts();
  if (!(sums.volume > 0)) return std::nullopt;
  return R(sums.moment / sums.volume, 0.001, bi.丸めSw());
}

const char* RatioVerdict(double printedRatio) { return printedRatio <= 1.0 + 1E-9 ? "OK" : "NG"; }

bool JudgedNg(double adopted, double required, bool capacity) {
  return adopted == 0 || (capacity && required == 0) || adopted < required - 1E-9;
}

double BondGammaC(const DesignCase& bi) {
  switch (bi.吊筋Gc()) {
    case 0: return bi.GmC(限界状態項目::終局, 荷重ケース項目::常時);
    case 1: return bi.GmC(限界状態項目::使用, 荷重ケース項目::常時);
    default: return bi.GmC(限界状態項目::終局, 荷重ケース項目::地震時引き波時);
  }
}

namespace {

using Step = Values::Step;

// The steps of one design, each writing its values into d as it finds them.
class Designer {
 public:
  Designer(Values& d, const DesignCase& bi, std::optional<Strengths> strengths,
           const Platform::HangingBarDiameters* adopted)
      : d_(d), bi_(bi), strengths_(strengths), adopted_(adopted) {}

  // Runs the steps in order; the first that fails ends the design.
  void Run() {
    Step step = Step::Gravity;
    try {
      Gravity();
      step = Step::Angle1;
      Angle1();
      step = Step::Angle2;
      Angle2();
      step = Step::Loads;
      if (FrontWallPattern())
        FrontWallLoads();
      else
        CounterfortLoads();
      step = Step::Required;
      Required();
      step = Step::Capacity;
      Capacity();
      step = Step::Question;
      Question();
      if (adopted_ == nullptr) {
        d_.stopped = Step::Question;
        return;
      }
      step = Step::Adopted;
      Adopt();
      // A bar for which no plain bar of the table fits has no embedment
      // to find.
      if (FrontWallPattern() ? !(d_.phi > 0) : !(d_.phi1 > 0 && d_.phi2 > 0)) {
        d_.stopped = Step::Done;
        return;
      }
      step = Step::Bond;
      Bond();
      step = Step::Length;
      Length();
      step = Step::LengthBack;
      LengthBack();
      d_.stopped = Step::Done;
    } catch (...) {
      d_.stopped = step;
      d_.failure = std::current_exception();
    }
  }

 private:
  double R(double value, double unit) const { return RoundResult(value, unit, bi_.丸めSw()); }
  std::int16_t Rule() const { return bi_.丸めSw(); }
  bool FrontWallPattern() const { return bi_.吊筋Dptn() == 0; }
  bool LimitState() const { return bi_.設計手法() != 0; }
  bool ByTable() const { return bi_.K2007Sw() != 0; }
  bool TensileYield() const { return bi_.吊筋降伏強度Sw() != 0; }
  bool FourOrSix() const { return bi_.吊筋数() != 0; }
  // The limit-state method's design strengths of the hanging bars.
  double Fyd() const { return LimitStateStrengths().fyd; }
  double Fvyd() const { return LimitStateStrengths().fvyd; }
  const Strengths& LimitStateStrengths() const {
    if (!strengths_) throw std::logic_error("hanging bars of the limit-state method without their strengths");
    return *strengths_;
  }

  void Gravity() {
    const DesignCase::WeightSums sums = bi_.SumOfParts();
    d_.V = sums.volume;
    d_.sumVx = sums.moment;
    // No volume, no centre of gravity.
    if (!(d_.V > 0)) Fail("躯体の体積 V が 0 以下のため重心位置を計算できません。");
    // To 0.001, as the lifting figures draw it.
    d_.xG = RoundResult(*CentreOfGravity(bi_), 0.001, Rule());
  }

  // θ1 of the front-wall sling: from the lifting point over its height h1
  // (four or six bars), or down to the front-wall bar (three bars).
  void Angle1() {
    d_.a1 = d_.xG - bi_.吊筋(吊筋項目::前壁側位置);
    if (FourOrSix()) {
      d_.h = bi_.吊筋(吊筋項目::吊点立上り高);
      d_.th1 = SlingAngle(Rule(), d_.a1, d_.h, "吊り高さ h1");
    } else {
      d_.h = bi_.吊筋(吊筋項目::吊点高) - bi_.吊筋(吊筋項目::前壁側吊筋高);
      d_.th1 = SlingAngle(Rule(), d_.a1, d_.h, "吊点から前壁側吊筋までの鉛直距離");
    }
  }

  void Angle2() {
    d_.a2 = bi_.吊筋(吊筋項目::扶壁側位置) - d_.xG;
    d_.d2 = bi_.吊筋(吊筋項目::吊点高) - bi_.吊筋(吊筋項目::扶壁側吊筋高);
    d_.th2 = SlingAngle(Rule(), d_.a2, d_.d2, "吊点から扶壁側吊筋までの鉛直距離");
    d_.c3 = bi_.吊筋(吊筋項目::吊筋間隔大) / 2;
    if (FourOrSix()) {
      d_.th3 = SlingAngle(Rule(), std::sqrt(d_.a1 * d_.a1 + d_.c3 * d_.c3), d_.h, "吊り高さ h1");
      d_.c4 = bi_.寸法(寸法項目::扶壁間長) / 2;
      d_.th4 = SlingAngle(Rule(), std::sqrt(d_.a2 * d_.a2 + d_.c4 * d_.c4), d_.d2, "吊点から扶壁側吊筋までの鉛直距離");
    } else {
      // The sling to either front-wall bar falls from the hook to the bars
      // (θ1's height on the inclined wall, h1 on an upright one).
      d_.h3 = bi_.FrontBarsSlingHeight();
      d_.th3 = SlingAngle(Rule(), std::sqrt(d_.c3 * d_.c3 + d_.a1 * d_.a1), d_.h3,
                          bi_.形状種類() == 2 ? "吊点から前壁側吊筋までの鉛直距離" : "吊り高さ h1");
    }
  }

  // Block weight, allowance and base-area load: W1, W2, W3.
  void Weights() {
    d_.w1 = R(d_.V * bi_.単重(単重項目::鉄筋コンクリート), 0.01);
    d_.w2 = R(d_.w1 * 0.05, 0.01);
    d_.w3 = R(bi_.寸法(寸法項目::全奥行) * bi_.寸法(寸法項目::全幅) * 3, 0.01);
    d_.k = bi_.吊筋k();
  }

  void FrontWallLoads() {
    const std::int16_t count = bi_.吊筋数();
    d_.n = count == 0 ? 3 : count == 1 ? 4 : 6;
    Weights();
    d_.W = R(d_.w1 + d_.w2 + d_.w3, 0.01);
    double T = R(Div(d_.W / d_.n * d_.k, std::cos(Radians(d_.th3)), "cos θ3"), 0.01);
    double Tp = bi_.Installation().hangingBarOption == 0 ? T : d_.W / d_.n * d_.k;
    d_.T = R(T, 0.01);
    d_.Tp = R(Tp, 0.01);
  }

  void CounterfortLoads() {
    Weights();
    d_.W = R((d_.w1 + d_.w2 + d_.w3) * d_.k, 0.01);
    const double W = d_.W;
    const double a1 = Radians(d_.th1), a2 = Radians(d_.th2), a3 = Radians(d_.th3);
    const double sin12 = std::sin(a1 + a2);
    if (FourOrSix()) {
      const double a4 = Radians(d_.th4);
      d_.pf = R(Div(std::sin(a2) * W, sin12, "sin(θ1+θ2)"), 0.01);
      d_.pfV = R(std::cos(a1) * d_.pf, 0.01);
      d_.vf = R(d_.pfV / 2, 0.01);
      d_.tw = R(Div(d_.vf, std::cos(a3), "cos θ3"), 0.01);
      d_.pc = R(Div(std::sin(a1) * W, sin12, "sin(θ1+θ2)"), 0.01);
      d_.pcV = R(std::cos(a2) * d_.pc, 0.01);
      d_.vc = R(d_.pcV / 2, 0.01);
      d_.tc = R(Div(d_.vc, std::cos(a4), "cos θ4"), 0.01);
    } else {
      // One bar on the counterfort; the two front-wall bars take the rest.
      d_.tc = R(Div(std::sin(a1) * W, sin12, "sin(θ1+θ2)"), 0.01);
      d_.vc = R(std::cos(a2) * d_.tc, 0.01);
      d_.vf = R((W - d_.vc) * 0.5, 0.01);
      d_.tw = R(Div(d_.vf, std::cos(a3), "cos θ3"), 0.01);
    }
  }

  // The required diameters, but for the checks by the table of the
  // front-wall pattern, which have none.
  void Required() {
    if (LimitState()) {
      d_.fyd = Fyd();
      d_.fvyd = Fvyd();
    }
    if (FrontWallPattern()) {
      if (!LimitState())
        d_.d = RequiredDiameter(Rule(), d_.T, bi_.許容応力度(許容応力度項目::吊筋許容せん断応力度), "τa");
      else if (!ByTable())
        d_.d = RequiredDiameterLS(Rule(), d_.T, Fvyd(), bi_.吊筋Gb(), "fvyd", true);
      return;
    }
    if (!LimitState()) {
      d_.s1 = bi_.許容応力度(許容応力度項目::吊筋許容せん断応力度);
      d_.s2 = bi_.許容応力度(許容応力度項目::吊筋許容引張応力度);
      d_.dw1 = RequiredDiameter(Rule(), d_.tw, d_.s1, "τa");
      d_.dw2 = RequiredDiameter(Rule(), d_.tw, d_.s2, "σsa");
      d_.dc1 = RequiredDiameter(Rule(), d_.tc, d_.s1, "τa");
      d_.dc2 = RequiredDiameter(Rule(), d_.tc, d_.s2, "σsa");
    } else {
      d_.s1 = Fyd();
      d_.s2 = Fvyd();
      const double gb = bi_.吊筋Gb();
      d_.dw1 = RequiredDiameterLS(Rule(), d_.tw, d_.s1, gb, "fyd");
      d_.dw2 = RequiredDiameterLS(Rule(), d_.tw, d_.s2, gb, "fvyd");
      d_.dc1 = RequiredDiameterLS(Rule(), d_.tc, d_.s1, gb, "fyd");
      d_.dc2 = RequiredDiameterLS(Rule(), d_.tc, d_.s2, gb, "fvyd");
    }
  }

  // The capacity check of one kind of bar with the strength the switch
  // selects.
  CapacityCheck CheckOne(double p) const {
    return CheckCapacity(Rule(), p, TensileYield() ? Fyd() : Fvyd(), bi_.吊筋γf(), bi_.吊筋γi(), bi_.吊筋Gb(),
                         TensileYield() ? "fyd" : "fvyd");
  }

  // The checks by the table of the limit-state method.
  void Capacity() {
    if (!LimitState() || !ByTable()) return;
    if (FrontWallPattern()) {
      d_.capacityFront = CheckOne(d_.T);
    } else {
      d_.capacityFront = CheckOne(d_.tw);
      d_.capacityBack = CheckOne(d_.tc);
    }
  }

  // The governing required diameters of the counterfort pattern: the
  // larger of each kind.
  double GoverningFront() const { return d_.dw1 > d_.dw2 ? d_.dw1 : d_.dw2; }
  double GoverningBack() const { return d_.dc1 > d_.dc2 ? d_.dc1 : d_.dc2; }

  // The required diameter d (cm) as the dialog shows it: in mm, as the
  // adopted diameter beside it is typed.
  static std::string RequiredLabel(double d) { return FormatVar(d * 10, "0.0").Text(); }

  // The dialog's question: the required diameters ("-----" for the checks
  // by the table) and the bars the design adopts (the counterfort bar in
  // the counterfort form only).
  void Question() {
    Platform::HangingBarRequest& q = d_.question;
    const bool byTable = LimitState() && ByTable();
    if (FrontWallPattern()) {
      q.form = Platform::HangingBarForm::FrontWall;
      q.requiredFrontWall = byTable ? "-----" : RequiredLabel(d_.d);
      q.adoptedFrontWall = byTable ? static_cast<std::int16_t>(d_.capacityFront.d) : AdoptedDiameter(d_.d);
    } else {
      q.form = Platform::HangingBarForm::Counterfort;
      if (byTable) {
        q.requiredFrontWall = q.requiredCounterfort = "-----";
        q.adoptedFrontWall = static_cast<std::int16_t>(d_.capacityFront.d);
        q.adoptedCounterfort = static_cast<std::int16_t>(d_.capacityBack.d);
      } else {
        q.requiredFrontWall = RequiredLabel(GoverningFront());
        q.requiredCounterfort = RequiredLabel(GoverningBack());
        q.adoptedFrontWall = AdoptedDiameter(GoverningFront());
        q.adoptedCounterfort = AdoptedDiameter(GoverningBack());
      }
    }
  }

  static void CheckAdopted(std::int16_t d, const char* box) {
    if (!BarTables::IsHangingBarDiameter(d))
      Fail("吊筋径設定の「" + std::string(box) + "」 " + std::to_string(d) + " mm は鉄筋径の範囲外です（" +
           std::to_string(BarTables::kLeastHangingBarDiameter) + "～" + std::to_string(BarTables::kMostHangingBarDiameter) +
           " mm）。");
  }

  // The adopted diameters: a bar is designed and printed only with a
  // diameter of a plain bar that exists (a dialog closed on a preselection
  // of none keeps 0: where no bar fits, that is the design's answer, and
  // the bar is judged NG).
  void Adopt() {
    const Platform::HangingBarRequest& q = d_.question;
    const Platform::HangingBarDiameters& answer = *adopted_;
    const bool counterfort = !FrontWallPattern();
    if (!(q.adoptedFrontWall == 0 && answer.frontWall == 0))
      CheckAdopted(answer.frontWall, counterfort ? "前壁側 採用値" : "採用値");
    if (counterfort && !(q.adoptedCounterfort == 0 && answer.counterfort == 0))
      CheckAdopted(answer.counterfort, "扶壁側 採用値");
    const bool byTable = LimitState() && ByTable();
    if (!counterfort) {
      d_.phi = answer.frontWall;
      d_.result.diameter = {d_.phi, d_.phi};
      d_.result.ng = JudgedNg(d_.phi, byTable ? d_.capacityFront.d : d_.d * 10, byTable);
    } else {
      d_.phi1 = answer.frontWall;
      d_.phi2 = answer.counterfort;
      d_.result.diameter = {d_.phi1, d_.phi2};
      const double front = byTable ? d_.capacityFront.d : GoverningFront() * 10;
      const double back = byTable ? d_.capacityBack.d : GoverningBack() * 10;
      d_.result.ng = JudgedNg(d_.phi1, front, byTable) || JudgedNg(d_.phi2, back, byTable);
    }
  }

  void Bond() {
    const std::int16_t t = bi_.吊筋t();
    if (!LimitState())
      d_.allowableBond = FrontWallPattern() ? FrontWallBond(Rule(), t, bi_.許容応力度(許容応力度項目::設計基準強度))
                                            : CounterfortBond(Rule(), t, bi_.許容応力度(許容応力度項目::設計基準強度));
    else
      d_.designBond = LimitStateBond(Rule(), t, bi_.Fck(), BondGammaC(bi_));
  }

  // The embedment of the front-wall pattern, or of both kinds of bar of
  // the counterfort pattern but for the check by the table, which takes
  // the counterfort bars on a page of their own.
  void Length() {
    const double alpha = bi_.吊筋Alf();
    const bool byTable = LimitState() && ByTable();
    if (byTable) {
      const double p = FrontWallPattern() ? d_.Tp : d_.vf;
      const double phi = FrontWallPattern() ? d_.phi : d_.phi1;
      d_.embedFront = Embed(p, phi);
      const double adopted = d_.embedFront.adopted / 10;
      d_.result.embedment = {adopted, adopted};
      return;
    }
    if (FrontWallPattern()) {
      d_.len = !LimitState() ? RequiredLength(Rule(), d_.Tp, d_.phi, d_.allowableBond.toa, kTemporaryIncrease, "許容付着応力度 τoa")
                             : RequiredLength(Rule(), d_.Tp, d_.phi, d_.designBond.fbod, alpha, "設計付着強度 fbod");
      d_.adopted = AdoptLength(d_.len, 5);
      d_.result.embedment = {d_.adopted, d_.adopted};
      return;
    }
    if (!LimitState()) {
      d_.len1 = RequiredLength(Rule(), d_.vf, d_.phi1, d_.allowableBond.toa, 1, "許容付着応力度 τoa");
      d_.len2 = RequiredLength(Rule(), d_.vc, d_.phi2, d_.allowableBond.toa, 1, "許容付着応力度 τoa");
    } else {
      d_.len1 = RequiredLength(Rule(), d_.vf, d_.phi1, d_.designBond.fbod, alpha, "設計付着強度 fbod");
      d_.len2 = RequiredLength(Rule(), d_.vc, d_.phi2, d_.designBond.fbod, alpha, "設計付着強度 fbod");
    }
    d_.adopted1 = AdoptLength(d_.len1, 5);
    d_.adopted2 = AdoptLength(d_.len2, 5);
    d_.result.embedment = {d_.adopted1, d_.adopted2};
  }

  // The counterfort bars' check by the table.
  void LengthBack() {
    if (FrontWallPattern() || !LimitState() || !ByTable()) return;
    d_.embedBack = Embed(d_.vc, d_.phi2);
    d_.result.embedment[1] = d_.embedBack.adopted / 10;
  }

  EmbedmentCheck Embed(double p, double phi) const {
    return CheckEmbedment(Rule(), p, phi, d_.designBond.fbod, bi_.吊筋Alf(), bi_.吊筋γf(), bi_.吊筋γi(), bi_.吊筋Gb());
  }

  Values& d_;
  const DesignCase& bi_;
  std::optional<Strengths> strengths_;
  const Platform::HangingBarDiameters* adopted_;
};

}  // namespace

Values Run(const DesignCase& bi, std::optional<Strengths> strengths, const Platform::HangingBarDiameters* adopted) {
  Values d;
  Designer(d, bi, strengths, adopted).Run();
  return d;
}

}  // namespace HangingBarDesign
