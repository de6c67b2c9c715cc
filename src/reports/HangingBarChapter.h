// Hanging-bar design and report chapter 7 "吊り鉄筋の設計": volume and
// centre of gravity of the block, the sling angles, the loads on the
// hanging bars, the required diameter (confirmed by the engineer in the
// diameter dialog) and the required embedment length, for the bars in the
// front wall only (吊筋Dptn 0) or in the front wall and the counterforts.
#pragma once

#include <cstdint>
#include <optional>

#include "design/HangingBarResults.h"

class DesignCase;
struct LimitStateResults;

namespace HangingBarChapter {

// Designs the hanging bars and writes "PRINT07.PDT" with its figure files
// into the print folder. Without a lifting height (吊筋 item 2 below
// 0.001) it writes nothing (the calculate command says "計算終了" when the
// whole report is written, with or without this chapter). Finds the
// block's centre of gravity (CentreOfGravity) and draws the lifting
// figures with it, leaving the case as it is. Shows the hanging-bar
// diameter dialog once, preselecting the bars the design adopts, and
// designs with the diameters the engineer adopts there.
//
// A bar no plain bar of the table fits (the dialog closed on the
// preselection of none) or a thinner bar adopted than required is judged
// NG on its diameter page, with the reason (keys "090 "/"092 " for the
// front-wall bars, "091 "/"093 " for the counterfort bars); where no bar
// fits the chapter ends there, without embedment.
//
// Returns the bars the design adopted and whether it judged one NG; none
// without a lifting height.
//
// Throws CalcError naming "PRINT07.PDT" and the quantity when a value the
// design divides by is 0 (no block volume, a sling without height, a zero
// strength or factor, a zero bond strength of a loaded bar), and where the
// dialog hands back a diameter no plain bar has while a bar fits.
//
// results: the engine's results, whose design strengths of the hanging
// bars the limit-state method reads; none under the allowable-stress
// method.
HangingBarResult PrintHangingBar(const DesignCase& bi, const LimitStateResults* results);

// The block's centre of gravity (m from the toe, to 0.001) as the chapter
// finds it: the moments of the block's parts over their volumes, summed
// part by part; nothing when the block has no volume.
std::optional<double> CentreOfGravity(const DesignCase& bi);

// ---------------------------------------------------------------- the design formulas
// Each result is rounded as the chapter prints it, by rule (the case's
// 丸めSw, RoundResult). A
// zero divisor, or a negative value under a root, throws CalcError naming
// "PRINT07.PDT" and the quantity (name, where the caller gives it).

// Required diameter (cm, to 0.01) of a round bar under tension p (kN) by
// the allowable stress s (τa or σsa, N/mm2): √(2P·1000 / (s·100·3.14·1.5)).
double RequiredDiameter(std::int16_t rule, double p, double s, const char* name = "τa");
// Required diameter (cm, to 0.01) under limit states by the strength f
// (fyd or fvyd) and γb: √(2P·1000 / (f·100·3.14 / γb)); shearFirst
// multiplies as 3.14·f·100, as the front-wall page prints it.
double RequiredDiameterLS(std::int16_t rule, double p, double f, double gb, const char* name = "fvyd",
                          bool shearFirst = false);
// The round bar (mm) adopted for a required diameter d (cm): the first
// table diameter above 10·d (one equal to it is passed over); 0 when even
// the largest is not.
std::int16_t AdoptedDiameter(double d);

// The capacity check of the hanging bar by the table: design load Pd =
// γf·P, and the first table diameter D whose design tensile capacity T1d =
// φ²·3.14·f / (2000·γb) takes γi·Pd, with the ratio γi·Pd / T1d. Without
// such a diameter D is 0 and T1d that of the largest bar.
// pd the design load, d the least plain bar whose capacity t1d carries it
// (0 where none of the table does), t1d and ratio those of the bar tried
// last: d, or the largest bar of the table where none fits (tried).
struct CapacityCheck {
  double pd = 0, d = 0, t1d = 0, ratio = 0, tried = 0;
};
CapacityCheck CheckCapacity(std::int16_t rule, double p, double f, double gf, double gi, double gb, const char* name = "fvyd");

// The age factor g = t / (0.7 t + 1.203 - 0.000195 t²) of the concrete at t
// weeks; an age below 0 or beyond the factor's range throws CalcError.
double AgeFactor(std::int16_t t);
// Strength f'c(t) (to 0.1) and allowable bond stress τoa = f'c(t) / 30 (to
// 0.01) of the front-wall page of the allowable stress method.
struct AllowableBond {
  double g = 0, fct = 0, toa = 0;
};
AllowableBond FrontWallBond(std::int16_t rule, std::int16_t t, double sck);
// g (to 0.001) and τoa = σck / 30 · g · 1.5 (to 0.01) of the counterfort
// page of the allowable stress method.
AllowableBond CounterfortBond(std::int16_t rule, std::int16_t t, double sck);
// f'c(t) = g · f'ck (to 0.1) and the design bond strength fbod =
// f'c(t)^(2/3) · 0.28 · 0.4 / γc (to 0.01) of the limit-state pages.
struct DesignBond {
  double fct = 0, fbod = 0;
};
DesignBond LimitStateBond(std::int16_t rule, std::int16_t t, double fck, double gc);
// Required embedment length (cm, to 0.1) of a bar of phi mm under load p:
// p·1000 / (2·3.14·(φ/10)·bond·100·1.5·factor); factor 1.5 on the front-wall
// page of the allowable stress method, 1 on its counterfort page, α under
// limit states. A loaded bar (p above 0) without diameter, bond strength or
// factor throws CalcError; an unloaded one gets 0 then.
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

}  // namespace HangingBarChapter
