// The hanging-bar design that chapter 7 "吊り鉄筋の設計" prints: volume and
// centre of gravity of the block, the sling angles, the loads on the
// hanging bars, the required diameters with the bars the design proposes,
// and, with the diameters the engineer adopts, the judgment and the
// required embedment lengths (by the bond design of HangingBarBond), for
// the bars in the front wall only (吊筋Dptn 0) or in the front wall and the
// counterforts. A function of what it is given: it prints nothing and asks
// nothing.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "design/HangingBarBond.h"
#include "design/HangingBarResults.h"
#include "platform/Platform.h"

class DesignCase;

namespace HangingBarDesign {

// The block's centre of gravity (m from the toe, to 0.001) as the chapter
// finds it: the moments of the block's parts over their volumes, summed
// part by part; nothing when the block has no volume.
std::optional<double> CentreOfGravity(const DesignCase& bi);

// ---------------------------------------------------------------- the design formulas
// Each result is rounded as the chapter prints it, by rule (the case's
// 丸めSw, RoundResult). A zero divisor, or a negative value under a root,
// throws the rule's CalcError (CalcError::OfRule) naming the quantity
// (name, where the caller gives it).

// Required diameter (cm, to 0.01) of a round bar under tension p (kN) by
// the allowable stress s (τa or σsa, N/mm2) raised by half for the lifting
// (HangingBarBond::kTemporaryIncrease): √(2P·1000 / (s·100·3.14·1.5)).
double RequiredDiameter(std::int16_t rule, double p, double s, const char* name = "τa");
// Required diameter (cm, to 0.01) under limit states by the strength f
// (fyd or fvyd) and γb: √(2P·1000 / (f·100·3.14 / γb)); shearFirst
// multiplies as 3.14·f·100, as the front-wall page prints it.
double RequiredDiameterLS(std::int16_t rule, double p, double f, double gb, const char* name = "fvyd",
                          bool shearFirst = false);
// The round bar (mm) adopted for a required diameter d (cm): the first
// diameter of the plain bars' table above 10·d (one equal to it is passed
// over); 0 when even the largest (BarTables::kLastRoundBar) is not.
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

// The bond design (the age factor, the bond strengths and the embedment)
// is the rule of design/HangingBarBond; the design's names for it.
using HangingBarBond::AdoptLength;
using HangingBarBond::AgeFactor;
using HangingBarBond::AllowableBond;
using HangingBarBond::CheckEmbedment;
using HangingBarBond::CounterfortBond;
using HangingBarBond::DesignBond;
using HangingBarBond::EmbedmentCheck;
using HangingBarBond::FrontWallBond;
using HangingBarBond::LimitStateBond;
using HangingBarBond::RequiredLength;

// Whether a bar is judged NG: none adopted (no plain bar of the table
// fits), a capacity check without a bar that suffices (required 0), or a
// bar thinner than required (mm).
bool JudgedNg(double adopted, double required, bool capacity);

// The verdict after a check "… ＝ ratio ≦ 1.0" of the newer standard's
// pages, on the ratio as the page prints it (rounded to 0.01 by the case's
// rule, as CheckCapacity and CheckEmbedment give it): "OK" up to 1.00, "NG"
// above, as the limit-state checks judge their printed ratios.
const char* RatioVerdict(double printedRatio);

// γc of the limit-state bond strength, by the choice 吊筋Gc.
double BondGammaC(const DesignCase& bi);

// The limit-state method's design strengths of the hanging bars (N/mm2),
// as the engine's run found them: fyd in tension, fvyd in shear.
struct Strengths {
  double fyd = 0, fvyd = 0;
};

// Every value chapter 7 prints, in the order the design finds them. The
// design stops at the first error, keeping the values found before it, so
// that the chapter prints up to where the design stopped and ends there
// with that error.
struct Values {
  // The steps of the design, in order.
  enum class Step {
    Gravity,     // volume and centre of gravity (no volume fails)
    Angle1,      // θ1 of the front-wall sling
    Angle2,      // θ2, θ3, θ4
    Loads,       // the loads on the bars
    Required,    // the required diameters
    Capacity,    // the capacity checks by the table of the limit-state method (K2007Sw)
    Question,    // the diameters the design proposes for the dialog
    Adopted,     // the adopted diameters checked and judged
    Bond,        // the bond strength of the concrete
    Length,      // the embedment of the front-wall bars (of the one kind of bar)
    LengthBack,  // the embedment of the counterfort bars, on a page of its own
    Done,
  };
  // The step the design failed at (failure holds its error), Question
  // where it waits for the engineer's diameters, or Done.
  Step stopped = Step::Done;
  std::exception_ptr failure;

  // Volume V (m3), ΣV·x and the centre of gravity xG (m from the toe).
  double V = 0, sumVx = 0, xG = 0;
  // The lifting geometry: the horizontal and vertical distances of the
  // slings and their angles (degrees); th4 only with four or six bars.
  double a1 = 0, a2 = 0, h = 0, d2 = 0, c3 = 0, c4 = 0;
  double th1 = 0, th2 = 0, th3 = 0, th4 = 0;
  // The height of the sling θ3 leans over (three bars): from the hook down
  // to the front-wall bars, h1 on an upright front wall.
  double h3 = 0;

  // W1 block weight, W2 allowance, W3 base-area load, k the factor, W the
  // load taken by the bars; n the number of front-wall bars (front-wall
  // pattern).
  double w1 = 0, w2 = 0, w3 = 0, k = 0, W = 0;
  std::int16_t n = 0;
  // Front-wall pattern: T the sling force, Tp the load on one bar.
  double T = 0, Tp = 0;
  // Counterfort pattern: the sling forces (pf, pc) with their vertical
  // parts, the vertical loads vf, vc on one front-wall and one
  // counterfort bar and their tensions tw, tc.
  double pf = 0, pfV = 0, pc = 0, pcV = 0, vf = 0, vc = 0, tw = 0, tc = 0;

  // The required diameters (cm): d of the front-wall pattern; dw1, dw2 of
  // the front-wall bars and dc1, dc2 of the counterfort bars by the two
  // strengths of the counterfort pattern.
  double d = 0, dw1 = 0, dw2 = 0, dc1 = 0, dc2 = 0;
  // The strengths the counterfort pattern's are found by: τa, σsa or fyd,
  // fvyd (N/mm2).
  double s1 = 0, s2 = 0;
  // The limit-state method's design strengths of the hanging bars (N/mm2).
  double fyd = 0, fvyd = 0;
  // The capacity checks by the table: of the front-wall bars (or of the
  // one kind of bar) and of the counterfort bars.
  CapacityCheck capacityFront, capacityBack;
  // The question the diameter dialog asks, with the bars the design
  // proposes.
  Platform::HangingBarRequest question;
  // The adopted diameters (mm): phi of the front-wall pattern, phi1, phi2
  // of the counterfort pattern (0: no plain bar fits).
  double phi = 0, phi1 = 0, phi2 = 0;

  // The bond strengths of the embedment.
  AllowableBond allowableBond;
  DesignBond designBond;
  // Required and adopted embedment lengths (cm): len, adopted of the
  // front-wall pattern; len1, adopted1 and len2, adopted2 of the
  // counterfort pattern.
  double len = 0, adopted = 0, len1 = 0, adopted1 = 0, len2 = 0, adopted2 = 0;
  // The embedment checks by the table.
  EmbedmentCheck embedFront, embedBack;

  // The bars adopted and the judgment, as the text export and the
  // calculate command read them.
  HangingBarResult result;

  // Whether the design waits for the engineer's diameters.
  bool Asks() const { return stopped == Step::Question && !failure; }
};

// The design of the case bi's hanging bars (there must be a lifting height:
// 吊筋 item 2 from 0.001). strengths: the design strengths of the hanging
// bars, which the limit-state method reads; none under the
// allowable-stress method. adopted: the diameters the engineer adopts in
// the dialog asked with question; without them the design stops at
// Question. A bar for which no plain bar of the table fits (the dialog
// closed on the preselection of none) is judged NG, and the design ends
// there, without embedment; an adopted diameter no plain bar has, where a
// bar fits, fails the Adopted step.
//
// A value the design divides by that is 0 (no block volume, a sling
// without height, a zero strength or factor, a zero bond strength of a
// loaded bar) fails its step with the rule's CalcError naming the
// quantity, and no file: chapter 7 names its own.
Values Run(const DesignCase& bi, std::optional<Strengths> strengths, const Platform::HangingBarDiameters* adopted);

}  // namespace HangingBarDesign
