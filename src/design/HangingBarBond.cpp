/*
 * Works from the concrete's age to its bond strength, then to the embedment length of a bar.
 * AgeFactor feeds the three bond functions, whose bond strength the caller hands to RequiredLength
 * or CheckEmbedment. Rounded values feed the next step, so moving a rounding changes the results.
 */
#include "design/HangingBarBond.h"

#include <cmath>
#include <string>

#include "base/CalcError.h"
#include "base/Rounding.h"

namespace HangingBarBond {

namespace {

[[noreturn]] void Fail(const std::string& cause) { throw CalcError::OfRule(cause); }

double R(double value, double unit, std::int16_t rule) { return RoundResult(value, unit, rule); }

// A loaded bar needs a non-zero value to find its embedment length.
void RequireForLoad(double load, double value, const std::string& name) {
  if (load > 0 && value == 0) Fail(name + " が 0 のため必要埋込長を計算できません。");
}

}  // namespace

double AgeFactor(std::int16_t t) {
  const double tt = t;
  const double den = 0.7 * tt + 1.203 - 0.000195 * tt * tt;
  // Age 0 passes with a factor of 0; the zero bond then stops a loaded bar in RequireForLoad. The
  // parabola in den falls to zero past t = 3591.
  if (t < 0 || !(den > 0)) Fail("コンクリートの材齢 t = " + std::to_string(t) + " 週では強度を計算できません。");
  return tt / den;
}

AllowableBond FrontWallBond(std::int16_t rule, std::int16_t t, double sck) {
  AllowableBond b;
  b.g = AgeFactor(t);
  b.fct = R(b.g * sck, 0.1, rule);
  b.toa = R(b.fct / kAllowableBondDivisor, 0.01, rule);
  return b;
}

AllowableBond CounterfortBond(std::int16_t rule, std::int16_t t, double sck) {
  AllowableBond b;
  // Unlike on the front-wall page, g is rounded before use and the strength is not.
  b.g = R(AgeFactor(t), 0.001, rule);
  b.base = sck / kAllowableBondDivisor;
  b.toa = R(b.base * b.g * kTemporaryIncrease, 0.01, rule);
  return b;
}

DesignBond LimitStateBond(std::int16_t rule, std::int16_t t, double fck, double gc) {
  DesignBond b;
  b.fct = R(AgeFactor(t) * fck, 0.1, rule);
  if (gc == 0) Fail("γc が 0 のため計算できません。");
  b.fbod = R(std::pow(b.fct, 2.0 / 3.0) * kDeformedBarBondFactor * kRoundBarBondShare / gc, 0.01, rule);
  return b;
}

double RequiredLength(std::int16_t rule, double p, double phi, double bond, double factor, const char* bondName,
                      const char* factorName) {
  RequireForLoad(p, phi, "採用鉄筋径 φ");
  RequireForLoad(p, bond, bondName);
  RequireForLoad(p, factor, factorName);
  // φ goes to cm and bond to N/cm2, so the length comes out in cm: p = 10, φ = 20, bond 0.8 and
  // factor 1.5 give 10000 / 2260.8, about 4.42.
  const double den = 2 * kPi * (phi / 10) * bond * 100 * kEmbedmentBondFactor * factor;
  if (den == 0) return 0;
  return R(p * 1000 / den, 0.1, rule);
}

// Negating around floor rounds up: 42.3 by 5 gives 45, and 45 stays 45. step must not be 0.
double AdoptLength(double length, double step) { return -std::floor(-length / step) * step; }

EmbedmentCheck CheckEmbedment(std::int16_t rule, double p, double phi, double fbod, double alpha, double gf, double gi, double gb) {
  RequireForLoad(p, phi, "採用鉄筋径 φ");
  RequireForLoad(p, fbod, "設計付着強度 fbod");
  RequireForLoad(p, alpha, "α");
  RequireForLoad(p, gb, "γb");
  EmbedmentCheck e;
  e.pd = R(gf * p, 0.01, rule);
  const double bond = 2 * kPi * phi * fbod * kEmbedmentBondFactor * alpha;
  // Only an unloaded bar gets here with a zero; pd is kept, the rest stays 0.
  if (bond == 0 || gb == 0) return e;
  e.length = R(1000 * (gi * e.pd) * gb / bond, 1, rule);
  e.adopted = AdoptLength(e.length, 50);
  // Resistance comes from the adopted length, not the required one, so rounding up lowers the
  // ratio.
  e.prd = R(bond * e.adopted / (1000 * gb), 0.01, rule);
  RequireForLoad(p, e.prd, "設計引抜き耐力 Prd");
  if (e.prd != 0) e.ratio = R(gi * e.pd / e.prd, 0.01, rule);
  return e;
}

}  // namespace HangingBarBond
