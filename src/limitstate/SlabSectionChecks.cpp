/*
 * Runs the bending, shear and serviceability checks of a slab strip and copies their results into
 * the caller's records. CheckBending comes first, because its rounded b, d, As and p are the
 * inputs of CheckShear and CheckService. Formula results are rounded before the next formula uses
 * them, so a changed order or rounding unit shifts the later figures. The Check functions fill a
 * local result, and the Store functions pass its numbers one by one through EngineStore::Finite.
 */
#include "limitstate/SlabSectionChecks.h"

#include <cmath>
#include <cstdio>

#include "base/Rounding.h"
#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/EngineStore.h"
#include "limitstate/SectionFormulas.h"

namespace SlabSectionChecks {

namespace {

double Diameter(std::int16_t kind) { return BarTables::RebarItem(kind, 1).Number(); }

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

std::string RatioJudge(double ratio) {
  if (ratio == 0) return "   ";
  return ratio > 1.0 ? "OUT" : "OK";
}

double CheckRatio(double factored, double capacity) {
  if (capacity < 0.000001) return 0;
  // Rounding upward keeps a slight overshoot visible: 1.0001 becomes 1.001 and RatioJudge answers
  // OUT, while exactly 1 is still OK.
  return RoundToUnit(factored / capacity, 0.001, 2);
}

Bending CheckBending(const DesignCase& designCase, const BendingInput& in, EngineSteps::Step step,
                     const std::string& section) {
  const std::int16_t rule = designCase.丸めSw();
  Bending r;
  r.b = 100;
  r.h = in.h;
  const std::int16_t kg = in.kind1 > in.kind2 ? in.kind1 : in.kind2;
  // The larger kind number governs. With a cover of 7 cm, a kind within the limit gives 7 + 1 = 8
  // cm; a 32 mm bar above it gives 7 + 0.05·32 = 8.6, which the next step raises to 9.
  const double dc =
      kg <= designCase.Installation().barSizeLimit ? in.cover + 1.0 : in.cover + 0.05 * Diameter(kg);
  r.dc = RoundToUnit(dc, 1.0, 2);
  r.d = r.h - r.dc;
  // Must stand before the formulas that use d: SteelRatio would quietly answer 0 for a d of 0, and
  // a negative d would give a negative ratio.
  RequireEffectiveDepth(step, section, r.d, r.h, r.dc);
  r.As = RoundResult(SectionFormulas::BarAreaPitch(Diameter(in.kind1), Diameter(in.kind2), in.pitch), 0.01, rule);
  r.p = RoundResult(SectionFormulas::SteelRatio(r.As, r.b, r.d), 0.000001, rule);
  r.Mud = RoundResult(SectionFormulas::CalcMud(r.As, in.fyd, in.fcd, r.p, r.d, in.gb), 0.001, rule);
  r.aux = in.gi * std::fabs(in.Md);
  r.ratio = CheckRatio(r.aux, r.Mud);
  r.judge = RatioJudge(r.ratio);
  return r;
}

void RequireEffectiveDepth(EngineSteps::Step step, const std::string& section, double d, double h, double dc) {
  // A NaN depth fails this comparison as well and is reported like a depth of 0.
  if (d > 0) return;
  // The section as the engine names it, then the check that needs it.
  EngineStore::Fail(step, section + " " + EngineStore::CheckOf(step) + ": 有効高 d = " + Number(d) +
                                " cm が0以下です（部材厚 " + Number(h) + " cm、鉄筋中心までのかぶり d' " + Number(dc) +
                                " cm）。部材厚、かぶり、鉄筋を確認してください。");
}

Shear CheckShear(const ShearInput& in, std::int16_t rule) {
  Shear r;
  r.betaD = RoundResult(SectionFormulas::CalcBetaD(in.d), 0.001, rule);
  r.betaP = RoundResult(SectionFormulas::CalcBetaP(in.p), 0.001, rule);
  // No axial force is considered: Nd = 0 takes the second branch of CalcBetaN, 1 + 2·0/1 = 1, and
  // the Md of 1 only keeps the division defined.
  r.betaN = RoundResult(SectionFormulas::CalcBetaN(0, 1, 0), 0.001, rule);
  r.fvcd = RoundResult(SectionFormulas::CalcFvcd(in.fcd), 0.001, rule);
  r.Vcd = RoundResult(SectionFormulas::CalcVcd(r.betaD, r.betaP, r.betaN, r.fvcd, in.b, in.d, in.gb), 0.001, rule);
  // r.Vcd keeps the unreduced capacity, so under serviceability the ratio is not aux/Vcd: with Vcd
  // = 100 and aux = 35 the capacity is 70 and the ratio 0.5.
  const double capacity = in.serviceability ? RoundResult(0.7 * r.Vcd, 0.001, rule) : r.Vcd;
  r.aux = in.gi * std::fabs(in.Vd);
  r.ratio = CheckRatio(r.aux, capacity);
  r.judge = RatioJudge(r.ratio);
  return r;
}

double CrackBarDiameter(std::int16_t kind1, std::int16_t kind2) {
  // A blank kind (diameter 0) is no bar.
  const double d1 = Diameter(kind1), d2 = Diameter(kind2);
  if (d2 == 0) return d1;
  if (d1 == 0) return d2;
  // The smaller diameter leaves the larger spacing term in the crack formula, and so the wider
  // crack for a given positive strain.
  return d1 < d2 ? d1 : d2;
}

Service CheckService(const DesignCase& designCase, const ServiceInput& in) {
  const std::int16_t rule = designCase.丸めSw();
  Service r;
  r.k1 = 1.0;
  r.cover = in.cover;
  r.pitch = in.pitch;
  r.phi = CrackBarDiameter(in.kind1, in.kind2);
  r.k = RoundResult(SectionFormulas::CalcK(in.n, in.p), 0.000001, rule);
  r.j = RoundResult(SectionFormulas::CalcJ(r.k), 0.000001, rule);
  // CalcSigmaS keeps the sign of its moment, so the magnitude is taken here; a negative stress
  // would give a negative crack width.
  const double M = std::fabs(in.Md);
  r.sse = RoundResult(SectionFormulas::CalcSigmaS(M, in.As, r.j, in.d), 0.001, rule);
  // With this strain at 0, the crack width and w/l follow from the steel stress alone.
  r.ecsd = 0;

  const double gc = designCase.GmC(限界状態項目::使用, 荷重ケース項目::常時);
  // Either switch being non-zero selects the 2007 crack form, whereas the chloride part below
  // needs 示方Sw to be exactly 1 and the concrete stress K2007Sw to be exactly 1.
  r.form2007 = designCase.示方Sw() != 0 || designCase.K2007Sw() != 0;
  if (r.form2007) {
    const double fc = designCase.Fck() / gc;
    // For fc = 24 this is 15/44 + 0.7 = 1.0409, about 1.041.
    r.k2 = RoundResult(15 / (fc + 20) + 0.7, 0.001, rule);
    r.layers = 1;
    // One layer gives 5·3/15 = 1, so k3 leaves the width unchanged.
    r.k3 = RoundResult(5.0 * (r.layers + 2) / (7.0 * r.layers + 8), 0.001, rule);
    r.w = SectionFormulas::CalcCrackW2007(r.k1, r.cover, r.pitch, r.phi, r.sse, designCase.Es(), r.ecsd, r.k2, r.k3);
  } else {
    r.w = SectionFormulas::CalcCrackW(r.k1, r.cover, r.pitch, r.phi, r.sse, designCase.Es(), r.ecsd);
  }
  r.w = RoundResult(r.w, 0.000001, rule);
  r.coef = in.coef;
  r.wlim = RoundResult(r.cover * r.coef, 0.000001, rule);
  // A width that rounds to 0 passes whatever the limit is, even a limit of 0.
  r.crackJudge = r.w < 0.000001 || r.wlim >= r.w ? "OK" : "OUT";

  const double gi = designCase.GiA(限界状態項目::使用, 荷重ケース項目::常時);
  r.chloride = designCase.示方Sw() == 1;
  if (r.chloride) {
    r.wl = RoundResult(SectionFormulas::CalcWL(r.sse, designCase.Es() * 1000, r.ecsd), 0.000001, rule);
    // Both widths are scaled from cm to mm alike, so only their quotient counts; the crack width
    // used is the one already rounded above.
    r.Dd = RoundResult(SectionFormulas::CalcDd(gc, designCase.Dk(), r.wl, r.w * 10, r.wlim * 10, designCase.D0()), 0.001, rule);
    r.Cd = RoundResult(SectionFormulas::CalcCd(designCase.Gcl(), in.C0, r.cover * 10, r.Dd, designCase.T_()), 0.001, rule);
    // Rounded by the case's rule to 0.000001, not upward to 0.001 as CheckRatio does for bending
    // and shear.
    r.ratio = RoundResult(gi * r.Cd / designCase.Clim(), 0.000001, rule);
    r.chlorideJudge = r.ratio > 1.0 ? "OUT" : "OK";
  }

  r.concrete = designCase.K2007Sw() == 1;
  if (r.concrete) {
    r.sc = RoundResult(SectionFormulas::CalcSigmaC(M, r.k, r.j, in.b, in.d), 0.1, rule);
    r.gsc = RoundResult(gi * r.sc, 0.1, rule);
    r.limit = 0.4 * designCase.Fck();
    const bool out = r.gsc > r.limit;
    // The outcome is kept as a number beside the text, 2 for OUT and 0 for OK.
    r.flag = out ? 2 : 0;
    r.concreteJudge = out ? "OUT" : "OK";
  }
  return r;
}

void StoreBending(const DesignCase& designCase, Bending& to, EngineSteps::Step step, std::initializer_list<int> place,
                  const Bending& r) {
  // Writing the entries in computed order means a non-finite value is met where it arose, such as
  // at As, before the p and Mud derived from it.
  auto put = [&](double& entry, double v) { entry = EngineStore::Finite(designCase, v, step, place); };
  put(to.b, r.b);
  put(to.h, r.h);
  put(to.dc, r.dc);
  put(to.d, r.d);
  put(to.As, r.As);
  put(to.p, r.p);
  put(to.Mud, r.Mud);
  put(to.aux, r.aux);
  put(to.ratio, r.ratio);
  to.judge = r.judge;
}

void StoreShear(const DesignCase& designCase, Shear& to, EngineSteps::Step step, std::initializer_list<int> place,
                const Shear& r) {
  auto put = [&](double& entry, double v) { entry = EngineStore::Finite(designCase, v, step, place); };
  put(to.betaD, r.betaD);
  put(to.betaP, r.betaP);
  put(to.betaN, r.betaN);
  put(to.fvcd, r.fvcd);
  put(to.Vcd, r.Vcd);
  put(to.aux, r.aux);
  put(to.ratio, r.ratio);
  to.judge = r.judge;
}

void StoreService(const DesignCase& designCase, Service& to, EngineSteps::Step step, std::initializer_list<int> place,
                  const Service& r) {
  using EngineSteps::ServiceCheck;
  // The default serves the crack entries; the chloride and concrete-stress calls must name their
  // own check, or a non-finite value there would be reported under the crack check.
  auto put = [&](double& entry, double v, ServiceCheck check = ServiceCheck::Crack) {
    entry = EngineStore::Finite(designCase, v, step, check, place);
  };
  put(to.k1, r.k1);
  put(to.cover, r.cover);
  put(to.pitch, r.pitch);
  put(to.phi, r.phi);
  put(to.k, r.k);
  put(to.j, r.j);
  put(to.sse, r.sse);
  put(to.ecsd, r.ecsd);
  // When a group was not computed, its entries in the target keep whatever they held before.
  if (r.form2007) {
    put(to.k2, r.k2);
    to.layers = r.layers;
    put(to.k3, r.k3);
  }
  put(to.w, r.w);
  put(to.coef, r.coef);
  put(to.wlim, r.wlim);
  to.crackJudge = r.crackJudge;
  if (r.chloride) {
    put(to.wl, r.wl, ServiceCheck::Chloride);
    put(to.Dd, r.Dd, ServiceCheck::Chloride);
    put(to.Cd, r.Cd, ServiceCheck::Chloride);
    put(to.ratio, r.ratio, ServiceCheck::Chloride);
    to.chlorideJudge = r.chlorideJudge;
  }
  if (r.concrete) {
    put(to.sc, r.sc, ServiceCheck::ConcreteStress);
    put(to.gsc, r.gsc, ServiceCheck::ConcreteStress);
    put(to.limit, r.limit, ServiceCheck::ConcreteStress);
    put(to.flag, r.flag, ServiceCheck::ConcreteStress);
    to.concreteJudge = r.concreteJudge;
  }
}

}  // namespace SlabSectionChecks
