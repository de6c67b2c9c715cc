// The bond design of the hanging bars: the concrete's strength at the
// lifting age, the bond strength it gives the plain round bars, and the
// embedment length a bar needs to carry its load by bond. The hanging-bar
// design (HangingBarDesign) runs these and chapter 7 prints what they
// return. Each result is rounded as the chapter prints it, by rule (the
// case's 丸めSw, RoundResult); an age or a loaded bar the formulas cannot
// take throws the rule's CalcError (CalcError::OfRule) naming the
// quantity.
#pragma once

#include <cstdint>

namespace HangingBarBond {

// The allowable bond stress of the plain round bars under the allowable
// stress method: a thirtieth of the concrete's strength, τoa = f'c / 30.
inline constexpr double kAllowableBondDivisor = 30;
// Lifting is a temporary load: the allowable stresses of the bars and of
// the bond are raised by half.
inline constexpr double kTemporaryIncrease = 1.5;
// The design bond strength of a deformed bar, 0.28 · f'c^(2/3) / γc
// (N/mm2), of which a plain round bar takes 40 %.
inline constexpr double kDeformedBarBondFactor = 0.28;
inline constexpr double kRoundBarBondShare = 0.4;
// The factor every embedment formula puts on the bond resistance of the
// bar's two legs (2 · π · φ · bond · 1.5), whatever the method.
inline constexpr double kEmbedmentBondFactor = 1.5;
// π as the pages print it.
inline constexpr double kPi = 3.14;

// The age factor g = t / (0.7 t + 1.203 - 0.000195 t²) of the concrete at t
// weeks; an age below 0 or beyond the factor's range throws CalcError.
double AgeFactor(std::int16_t t);

// The allowable bond stress of the allowable stress method: the age
// factor g, the strength f'c(t) and τoa (N/mm2), and on the counterfort
// page σck / 30 (unrounded), from which τoa is found there.
struct AllowableBond {
  double g = 0, fct = 0, toa = 0, base = 0;
};
// Front-wall page: f'c(t) = g · σck (to 0.1) and τoa = f'c(t) / 30 (to 0.01).
AllowableBond FrontWallBond(std::int16_t rule, std::int16_t t, double sck);
// Counterfort page: g (to 0.001) and τoa = σck / 30 · g · 1.5 (to 0.01),
// the temporary increase taken into τoa.
AllowableBond CounterfortBond(std::int16_t rule, std::int16_t t, double sck);

// The limit-state pages: f'c(t) = g · f'ck (to 0.1) and the design bond
// strength fbod = f'c(t)^(2/3) · 0.28 · 0.4 / γc (to 0.01).
struct DesignBond {
  double fct = 0, fbod = 0;
};
DesignBond LimitStateBond(std::int16_t rule, std::int16_t t, double fck, double gc);

// Required embedment length (cm, to 0.1) of a bar of phi mm under load p:
// p·1000 / (2·3.14·(φ/10)·bond·100·1.5·factor); factor 1.5 (the temporary
// increase) on the front-wall page of the allowable stress method, 1 on its
// counterfort page (where τoa holds it), α under limit states. A loaded
// bar (p above 0) without diameter, bond strength or factor throws
// CalcError; an unloaded one gets 0 then.
double RequiredLength(std::int16_t rule, double p, double phi, double bond, double factor, const char* bondName = "τoa",
                      const char* factorName = "α");
// The smallest multiple of step not below length.
double AdoptLength(double length, double step);
// The embedment check of the limit-state pages by the table: Pd = γf·P,
// ℓ = 1000·γi·Pd·γb / (2·3.14·φ·fbod·1.5·α) (mm, to 1), ℓa to the next 50
// mm, Prd = 2·3.14·φ·fbod·1.5·α·ℓa / (1000·γb) (to 0.01) and the ratio
// γi·Pd / Prd. A loaded bar without diameter, fbod, α, γb or Prd throws
// CalcError; an unloaded one gets 0 then.
struct EmbedmentCheck {
  double pd = 0, length = 0, adopted = 0, prd = 0, ratio = 0;
};
EmbedmentCheck CheckEmbedment(std::int16_t rule, double p, double phi, double fbod, double alpha, double gf, double gi, double gb);

}  // namespace HangingBarBond
