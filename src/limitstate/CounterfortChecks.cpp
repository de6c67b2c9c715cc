// The limit-state checks of the counterforts as T-sections: ultimate
// bending for both cases, the serviceability checks of the normal case and
// shear of the web without shear reinforcement.
#include <cmath>
#include <string>

#include "base/Rounding.h"
#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "limitstate/SlabSectionChecks.h"
#include "limitstate/EngineStore.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "limitstate/SectionFormulas.h"

namespace LimitStateCounterfort {

namespace {

double Diameter(std::int16_t kind) { return BarTables::RebarItem(kind, 1).Number(); }

// Sections beyond the three named ones fall back to their index, so k = 3 gives "扶壁 断面3".
std::string SectionName(int k) {
  static const char* const names[3] = {"扶壁 A断面", "扶壁 B断面", "扶壁 C断面"};
  return k >= 0 && k < 3 ? names[k] : "扶壁 断面" + std::to_string(k);
}

// Stores v in entry, of section k and case c, through the finite test of
// step (of its check when step is the serviceability step).
void Put(const DesignCase& designCase, EngineSteps::Step step, double& entry, int k, int c, double v,
         EngineSteps::ServiceCheck check = EngineSteps::ServiceCheck::Crack) {
  entry = EngineStore::Finite(designCase, v, step, check, {k, c});
}

}  // namespace

// Must run before the service and shear checks, which read the section values stored here, and
// after the section forces, whose ultimate moments it compares with the capacity. Each section is
// worked through for both cases in turn: geometry, depth test, steel, compression block, capacity,
// ratio. Later formulas read the stored, rounded entries, so the order of the Put calls matters.
void GenCounterfortBending(const DesignCase& designCase, LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  CounterfortResults& cf = results.counterforts;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::CounterfortBending;
  // The second case takes the seismic member factor only when SwGb is set; otherwise both cases
  // share the normal one. The structure factor further down follows the case regardless of that
  // switch.
  const double gb[2] = {designCase.GbA(限界状態項目::終局, 荷重ケース項目::常時),
                        designCase.GbA(限界状態項目::終局, designCase.SwGb() != 0 ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)};
  // Metres to centimetres, the unit of the section values here: a 0.5 m wall gives 50.
  const double t = designCase.寸法(寸法項目::扶壁直角前壁厚) * 100;
  const double bw = designCase.寸法(寸法項目::扶壁厚) * 100;
  // The bars follow the sloping back edge; the horizontal section of the
  // port standard counts them resolved onto it.
  const bool horizontal = designCase.設計基準仕様() == 0 && designCase.形状種類() != 2;
  for (int k = 0; k < designCase.検討扶壁数(); ++k) {
    const auto sk = static_cast<std::int16_t>(k);
    for (int c = 0; c <= 1; ++c) {
      CounterfortBending& to = cf.sections[k].bending[c];
      Put(designCase, kStep, to.t, k, c, t);
      Put(designCase, kStep, to.bw, k, c, bw);
      // The section builders leave what they do not compute as they find
      // it; every value is tested before it is stored.
      double b = to.b;
      CounterfortFlange::Terms terms;
      GenCounterfortFlangeWidth(designCase, sk, b, terms);
      // The locals start from the stored values, so an output the section variant does not compute
      // is written back unchanged.
      double h = to.h, dc = to.dc, d = to.d, dc0 = to.dc0;
      CounterfortFlange::SquareSection square = to.squareSection;
      GenCounterfortSectionDepth(designCase, sk, h, dc, d, dc0, square);
      Put(designCase, kStep, to.b, k, c, b);
      Put(designCase, kStep, to.flangeTerms.start, k, c, terms.start);
      Put(designCase, kStep, to.flangeTerms.haunch, k, c, terms.haunch);
      Put(designCase, kStep, to.flangeTerms.span, k, c, terms.span);
      Put(designCase, kStep, to.flangeTerms.sum, k, c, terms.sum);
      Put(designCase, kStep, to.flangeTerms.spacing, k, c, terms.spacing);
      Put(designCase, kStep, to.flangeTerms.limit, k, c, terms.limit);
      Put(designCase, kStep, to.squareSection.length, k, c, square.length);
      Put(designCase, kStep, to.squareSection.alpha, k, c, square.alpha);
      Put(designCase, kStep, to.squareSection.lengthCos, k, c, square.lengthCos);
      Put(designCase, kStep, to.squareSection.tAlong, k, c, square.tAlong);
      Put(designCase, kStep, to.squareSection.depth, k, c, square.depth);
      Put(designCase, kStep, to.dc0, k, c, dc0);
      Put(designCase, kStep, to.h, k, c, h);
      Put(designCase, kStep, to.dc, k, c, dc);
      // The depth is tested before it is stored and before the steel ratio and the capacity are
      // worked out from it.
      SlabSectionChecks::RequireEffectiveDepth(kStep, SectionName(k), d, h, dc);
      Put(designCase, kStep, to.d, k, c, d);

      const double As0 = SectionFormulas::BarArea(Diameter(designCase.CounterfortBarKind[0][k]), Diameter(designCase.CounterfortBarKind[1][k]),
                                           Diameter(designCase.CounterfortBarKind[2][k]), designCase.CounterfortBarCount[0][k],
                                           designCase.CounterfortBarCount[1][k], designCase.CounterfortBarCount[2][k]);
      Put(designCase, kStep, to.AsBar, k, c, RoundResult(As0, 0.01, designCase.丸めSw()));
      // The slope is an angle in radians. With a bar area of 50.00 and a cosine of 0.95, the
      // horizontal section counts 47.50; the other sections count the full area.
      const double As = horizontal ? to.AsBar * std::cos(designCase.寸法(寸法項目::扶壁背面傾斜)) : to.AsBar;
      Put(designCase, kStep, to.As, k, c, RoundResult(As, 0.01, designCase.丸めSw()));
      // This ratio refers to the flange width b. The shear check needs the web width instead and
      // works out its own ratio.
      Put(designCase, kStep, to.p, k, c,
          RoundResult(SectionFormulas::SteelRatio(to.As, b, d), 0.000001, designCase.丸めSw()));

      const double fyd = m.Fyd[c];
      const double fcd = m.Fcd[c];
      // The first trial treats the section as a rectangle of the flange width. It stands when the
      // stored depth is at most t; otherwise the T-section depth overwrites it, so to.x ends up
      // holding whichever result the capacity uses.
      Put(designCase, kStep, to.x, k, c, RoundResult(SectionFormulas::BlockDepth(to.As, fyd, fcd, b), 0.01, designCase.丸めSw()));
      double Mud = 0;
      if (to.x > t) {
        // The stress block reaches below the flange: a T-section.
        Put(designCase, kStep, to.x, k, c,
            RoundResult(SectionFormulas::BlockDepthT(to.As, fyd, fcd, b, bw, t), 0.01, designCase.丸めSw()));
        Put(designCase, kStep, to.y, k, c, SectionFormulas::LeverArmT(to.x, b, bw, t));
        Mud = SectionFormulas::CalcMudT(to.As, fyd, d, to.y, gb[c]);
      } else {
        Mud = SectionFormulas::CalcMud(to.As, fyd, fcd, to.p, d, gb[c]);
      }
      Put(designCase, kStep, to.Mud, k, c, RoundResult(Mud, 0.001, designCase.丸めSw()));
      // Index 0 of the forces is the ultimate state. The moment enters by its size only, so its
      // sign does not affect the ratio.
      Put(designCase, kStep, to.giMd, k, c, designCase.GiA(限界状態項目::終局, k荷重ケース[c]) * std::fabs(cf.forces[0][c][k].M));
      Put(designCase, kStep, to.ratio, k, c, SlabSectionChecks::CheckRatio(to.giMd, to.Mud));
      to.judge = SlabSectionChecks::RatioJudge(to.ratio);
    }
  }
}

// Checks the normal case only and relies on GenCounterfortBending having filled bending[0] of each
// section. The neutral axis leads to the bar stress, that to the crack width, and the crack width
// to the chloride check, so these blocks cannot change places.
void GenCounterfortService(const DesignCase& designCase, LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  CounterfortResults& cf = results.counterforts;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::CounterfortService;
  const double n = m.ModRatio;
  const double theta = designCase.寸法(寸法項目::扶壁背面傾斜);
  const double gc = designCase.GmC(限界状態項目::使用, 荷重ケース項目::常時);
  const double gi = designCase.GiA(限界状態項目::使用, 荷重ケース項目::常時);
  // Any nonzero value of either switch selects the 2007 crack formula, whereas the chloride and
  // concrete stress blocks below run only when their own switch is exactly 1.
  const bool form2007 = designCase.示方Sw() != 0 || designCase.K2007Sw() != 0;
  const int c = 0;
  for (int k = 0; k < designCase.検討扶壁数(); ++k) {
    using EngineSteps::ServiceCheck;
    CounterfortService& to = cf.sections[k].service;
    // The check argument names the serviceability check a value belongs to for the finite test. It
    // defaults to the crack check, so values of the other two checks must pass theirs explicitly.
    auto P = [&](double& entry, double v, ServiceCheck check = ServiceCheck::Crack) {
      Put(designCase, kStep, entry, k, c, v, check);
    };
    const CounterfortBending& section = cf.sections[k].bending[c];
    const double b = section.b;
    const double t = section.t;
    const double d = section.d;
    const double As = section.As;
    const double p = section.p;
    const double m1 = designCase.CounterfortBarCount[0][k];
    const double m2 = designCase.CounterfortBarCount[1][k];
    const double m3 = designCase.CounterfortBarCount[2][k];
    const double M = std::fabs(cf.forces[1][0][k].M);

    // Crack geometry: the cover itself and the spacing of the layer-1 bars
    // across the web, unless the spacing is entered.
    const double k1 = 1.0;
    const double cover = designCase.かぶり(かぶり項目::扶壁純かぶり);
    double cs = 0;
    // An entered spacing in centimetres wins and becomes millimetres; anything below 0.0001 counts
    // as not entered. Otherwise the bars are spread between the edge distances: a 0.5 m web with
    // edges of 100 mm and 4 bars gives (500 - 200) / 3 = 100 mm. With a single bar the spacing
    // stays 0, which also avoids dividing by zero.
    if (designCase.かぶり(かぶり項目::扶壁中心間隔) >= 0.0001) {
      cs = designCase.かぶり(かぶり項目::扶壁中心間隔) * 10;
    } else if (m1 > 1) {
      const double edge = RoundHalfEven(designCase.かぶり(かぶり項目::扶壁有効かぶり1段目) * 10);
      cs = (designCase.寸法(寸法項目::扶壁厚) * 1000 - 2 * edge) / (m1 - 1);
    }
    const double phi = Diameter(designCase.CounterfortBarKind[0][k]);
    P(to.k1, k1);
    P(to.cover, cover);
    P(to.spacing, cs);
    P(to.phi, phi);

    // Neutral axis: the T-section formula while it lies below the flange,
    // otherwise the rectangle of the flange width.
    P(to.kT, RoundResult(SectionFormulas::CalcKT(n, p, t, d), 0.000001, designCase.丸めSw()));
    // k and x start as copies of the T-section trial. If the axis lies within the flange, they are
    // replaced by the rectangular values, while kT and xT keep the trial.
    P(to.k, to.kT);
    P(to.xT, RoundResult(to.kT * d, 0.01, designCase.丸めSw()));
    P(to.x, to.xT);
    if (to.x > t) {
      P(to.j, RoundResult(SectionFormulas::CalcJT(to.k, t, d), 0.000001, designCase.丸めSw()));
    } else {
      // k has to be stored first, because both j and x below are computed from the stored value.
      P(to.k, RoundResult(SectionFormulas::CalcK(n, p), 0.000001, designCase.丸めSw()));
      P(to.j, RoundResult(SectionFormulas::CalcJ(to.k), 0.000001, designCase.丸めSw()));
      P(to.x, RoundResult(to.k * d, 0.001, designCase.丸めSw()));
    }
    const double x = to.x;

    // The layers reach from the first to the outermost layer that holds
    // bars.
    double span = 0;
    if (m3 > 0) {
      span = 2 * (designCase.かぶり(かぶり項目::扶壁有効かぶり3段目) - designCase.かぶり(かぶり項目::扶壁有効かぶり1段目));
    } else if (m2 > 0) {
      span = 2 * (designCase.かぶり(かぶり項目::扶壁有効かぶり2段目) - designCase.かぶり(かぶり項目::扶壁有効かぶり1段目));
    }
    // The conversion applies only when the switch is 1 and more than one layer holds bars: a span
    // of 12.0 with a cosine of 0.96 becomes 12.5.
    if (span != 0 && designCase.CounterfortDsw() == 1) span = RoundResult(span / std::cos(theta), 0.1, designCase.丸めSw());
    P(to.layerSpan, span);

    P(to.sigmaS, RoundResult(SectionFormulas::CalcSigmaS(M, As, to.j, d), 0.001, designCase.丸めSw()));
    const double sigmaS = to.sigmaS;
    // The stress at the outermost layer, by the strain's distance from the
    // neutral axis.
    const double sse = d - x > 0.0001 ? ((d - x) + span * 0.5) * sigmaS / (d - x) : 0.0;
    P(to.sse, RoundResult(sse, 0.001, designCase.丸めSw()));
    P(to.ecsd, 0.0);
    const double ecsd = 0;

    double w = 0;
    if (form2007) {
      // For a strength of 24 and a material factor of 1.0 this is 15 / 44 + 0.7, or 1.041 to three
      // places.
      P(to.k2, RoundResult(15 / (designCase.Fck() / gc + 20) + 0.7, 0.001, designCase.丸めSw()));
      // The highest layer that holds bars sets the count, so bars in layer 3 count as three layers
      // even if layer 2 is empty. The factor k3 falls with the count: 1.000 for one layer, 0.909
      // for two, 0.862 for three.
      std::int16_t layers = 1;
      if (m2 > 0) layers = 2;
      if (m3 > 0) layers = 3;
      to.layers = layers;
      P(to.k3, RoundResult(5.0 * (layers + 2) / (7.0 * layers + 8), 0.001, designCase.丸めSw()));
      w = SectionFormulas::CalcCrackW2007(k1, cover, cs, phi, to.sse, designCase.Es(), ecsd, to.k2,
                                   to.k3);
    } else {
      w = SectionFormulas::CalcCrackW(k1, cover, cs, phi, to.sse, designCase.Es(), ecsd);
    }
    P(to.w, RoundResult(w, 0.000001, designCase.丸めSw()));
    P(to.coef, designCase.Wlim(Wlim項目::上内筋));
    // The limit grows in proportion to the cover: a cover of 10 with a coefficient of 0.0035
    // allows 0.035.
    P(to.wlim, RoundResult(cover * designCase.Wlim(Wlim項目::上内筋), 0.000001, designCase.丸めSw()));
    w = to.w;
    const double wa = to.wlim;
    // A width below 0.000001 passes whatever the limit is, and a width equal to the limit passes
    // too.
    to.crackJudge = w < 0.000001 || wa >= w ? "OK" : "OUT";

    // Each value feeds the next: wl and the crack width give Dd, Dd gives Cd, and Cd gives the
    // ratio. A ratio of exactly 1.0 still passes. With any other switch value these entries are
    // left as they were.
    if (designCase.示方Sw() == 1) {
      // The chloride diffusion through the crack follows the stress at the
      // bar centroid.
      P(to.wl, RoundResult(SectionFormulas::CalcWL(sigmaS, designCase.Es() * 1000, ecsd), 0.000001, designCase.丸めSw()),
        ServiceCheck::Chloride);
      P(to.Dd, RoundResult(SectionFormulas::CalcDd(gc, designCase.Dk(), to.wl, w * 10, wa * 10, designCase.D0()), 0.001, designCase.丸めSw()),
        ServiceCheck::Chloride);
      P(to.Cd, RoundResult(SectionFormulas::CalcCd(designCase.Gcl(), designCase.C0(C0項目::扶壁), cover * 10, to.Dd, designCase.T_()), 0.001, designCase.丸めSw()),
        ServiceCheck::Chloride);
      P(to.ratio, RoundResult(gi * to.Cd / designCase.Clim(), 0.000001, designCase.丸めSw()),
        ServiceCheck::Chloride);
      to.chlorideJudge = to.ratio > 1.0 ? "OUT" : "OK";
    }

    if (designCase.K2007Sw() == 1) {
      P(to.sc, RoundResult(SectionFormulas::CalcSigmaC(M, to.k, to.j, b, d), 0.1, designCase.丸めSw()),
        ServiceCheck::ConcreteStress);
      P(to.gsc, RoundResult(gi * to.sc, 0.1, designCase.丸めSw()),
        ServiceCheck::ConcreteStress);
      // A strength of 24 gives a limit of 9.6, so a factored stress of 10.0 sets flag 2 and "OUT",
      // and one of 9.0 sets flag 0 and "OK".
      P(to.limit, 0.4 * designCase.Fck(), ServiceCheck::ConcreteStress);
      const bool out = to.gsc > to.limit;
      to.flag = out ? 2 : 0;
      to.concreteJudge = out ? "OUT" : "OK";
    }
  }
}

// Checks three combinations per section: both cases in the ultimate state and the normal case in
// the serviceability state. It needs the web width, effective depth and steel area that
// GenCounterfortBending stored for the same case.
void GenCounterfortShear(const DesignCase& designCase, LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  CounterfortResults& cf = results.counterforts;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::CounterfortShear;
  // [state][case]; the serviceability state has the normal case only.
  const double gb[2][2] = {
      {designCase.GbC(限界状態項目::終局, 荷重ケース項目::常時),
       designCase.GbC(限界状態項目::終局, designCase.SwGb() != 0 ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)},
      {designCase.GbC(限界状態項目::使用, 荷重ケース項目::常時), 0}};
  for (int k = 0; k < designCase.検討扶壁数(); ++k) {
    for (int c = 0; c <= 1; ++c) {
      for (int s = 0; s <= 1; ++s) {
        // The second case has no serviceability check, so the 0 placeholder in gb[1][1] is never
        // read.
        if (c == 1 && s == 1) continue;
        // Mind the index order: results are stored as [case][state], while the forces and the gb
        // table are read as [state][case].
        CounterfortShear& to = cf.sections[k].shear[c][s];
        auto P = [&](double& entry, double v) { entry = EngineStore::Finite(designCase, v, kStep, {k, c, s}); };
        // The web carries the shear: its width and its steel ratio.
        const double bw = cf.sections[k].bending[c].bw;
        const double d = cf.sections[k].bending[c].d;
        P(to.p, RoundResult(SectionFormulas::SteelRatio(cf.sections[k].bending[c].As, bw, d), 0.000001, designCase.丸めSw()));
        SlabSectionChecks::ShearInput in;
        in.b = bw;
        in.d = d;
        in.p = to.p;
        // The ultimate state takes the concrete strength of its case; the serviceability state has
        // a value of its own for shear.
        in.fcd = s == 0 ? m.Fcd[c] : m.FcdShear;
        in.gb = gb[s][c];
        in.gi = designCase.GiA(k限界状態[s], k荷重ケース[c]);
        in.Vd = cf.forces[s][c][k].S;
        in.serviceability = s == 1;
        const SlabSectionChecks::Shear r = SlabSectionChecks::CheckShear(in, designCase.丸めSw());
        // Every number passes the finite test on its way into the results; the judgement is copied
        // over directly.
        P(to.betaD, r.betaD);
        P(to.betaP, r.betaP);
        P(to.betaN, r.betaN);
        P(to.fvcd, r.fvcd);
        P(to.Vcd, r.Vcd);
        P(to.aux, r.aux);
        P(to.ratio, r.ratio);
        to.judge = r.judge;
      }
    }
  }
}

}  // namespace LimitStateCounterfort
