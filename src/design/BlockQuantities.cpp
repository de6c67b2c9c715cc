/*
 * Breaks the block into simple solids and flat faces and measures them all from one set of
 * lengths. LengthsOf reads the dimensions from the design case and derives the others; Concrete
 * and Faces then work from that result alone, so volumes and areas share the same geometry.
 * Concrete returns volumes already rounded, while Faces returns raw areas that Of rounds before it
 * adds them up.
 */
#include "design/BlockQuantities.h"

#include <cmath>

#include "base/Rounding.h"
#include "design/DesignCase.h"

namespace BlockQuantities {

Lengths LengthsOf(const DesignCase& bi) {
  Lengths d;
  d.shape = bi.形状種類();
  d.B = bi.寸法(寸法項目::全幅);
  d.H = bi.寸法(寸法項目::全高さ);
  d.Tt = bi.寸法(寸法項目::底版厚);
  d.Lt = bi.寸法(寸法項目::全奥行);
  d.Tz = bi.寸法(寸法項目::前壁厚);
  d.Fl = bi.寸法(寸法項目::フーチング長);
  d.Ft = bi.寸法(寸法項目::フーチング厚);
  d.Fh = bi.寸法(寸法項目::フーチングハンチ);
  d.Tf = bi.寸法(寸法項目::扶壁厚);
  d.Sh = bi.寸法(寸法項目::ハンチ厚);
  d.Ct = bi.寸法(寸法項目::扶壁頂長さ);
  d.Cb = bi.寸法(寸法項目::扶壁背面高さ);
  d.counterforts = static_cast<std::int16_t>(bi.NCounterfort() + 1);
  d.Lc = d.Lt - d.Fl - d.Tz - d.Ct;
  d.Hc = d.H - d.Tt - d.Cb;
  d.Lh = d.Lt - d.Fl - d.Tz - d.Sh;
  d.flush = bi.CounterfortsFlushWithSides();
  // Two counterforts carry haunches on 4 sides when set in from the block's sides, but on 2 when
  // flush, the inner ones.
  d.haunchSides = static_cast<std::int16_t>(d.flush ? 2 : 2 * d.counterforts);
  d.corners = static_cast<std::int16_t>(d.flush ? d.counterforts : 2 * d.counterforts);
  // With B 4, Tf 0.4, Sh 0.2 and two counterforts this leaves 4 − 0.8 × 2 = 2.4, or 4 − 0.6 × 2 =
  // 2.8 when flush.
  d.Bh = d.flush ? d.B - (d.Sh + d.Tf) * d.counterforts : d.B - (d.Sh + d.Sh + d.Tf) * d.counterforts;
  // A back height of 0 gives Sh, so the side triangle measured from Hb starts above the transverse
  // haunch, not behind it.
  d.Hb = (d.Cb - d.Sh >= 0.0001) ? d.Cb : d.Sh;
  d.wall = d.H - d.Tt - d.Sh;
  d.offsetX = bi.OffsetX();
  d.offset = bi.OffsetXOn();
  d.Rh = std::sqrt(d.Sh * d.Sh + d.offsetX * d.offsetX);
  return d;
}

namespace {

std::vector<ConcretePart> Concrete(const Lengths& d, std::int16_t rule) {
  const std::int16_t nF = d.counterforts;
  // The transverse haunch under a sloping back is a wedge whose upper edge
  // is offsetX shorter: (2 Lh + (Lh − offsetX)) · Sh² / 6.
  const double transverse = d.offset ? d.Lh * 2 + (d.Lh - d.offsetX) : d.Lh;
  // This divisor belongs to the length above and must change with it. For Lh 2, offsetX 0.1 and Sh
  // 0.2 a side gets 5.9 × 0.04 / 6 = 0.0393, against 2 × 0.04 / 2 = 0.04 for the plain prism.
  const auto transverseK = static_cast<std::int16_t>(d.offset ? 6 : 2);
  // The vertical haunch runs down to the slab, so the corner piece adds only what remains there:
  // the corner cube cut by its sloping plane keeps 5/6 Sh³, less the prism's 1/2, which gives the
  // divisor 3.
  std::vector<ConcretePart> parts = {
      {Part::BaseSlab, d.Lt - d.Fl, d.Tt, d.B, 1, 1, 0},
      {Part::FrontWall, d.Tz, d.H - d.Tt, d.B, 1, 1, 0},
      {Part::CounterfortUpright, d.Ct, d.H - d.Tt, d.Tf, 1, nF, 0},
      {Part::CounterfortTriangle, d.Lc, d.Hc, d.Tf, 2, nF, 0},
      {Part::CounterfortLevel, d.Lc, d.Cb, d.Tf, 1, nF, 0},
      {Part::VerticalHaunch, d.Sh, d.H - d.Tt, d.Sh, 2, d.haunchSides, 0},
      {Part::TransverseHaunch, transverse, d.Sh, d.Sh, transverseK, d.haunchSides, 0},
      {Part::LongitudinalHaunch, d.Sh, d.Sh, d.Bh, 2, 1, 0},
      {Part::CornerHaunch, d.Sh, d.Sh, d.Sh, 3, d.corners, 0},
  };
  if (d.shape < 2) {
    parts.push_back({Part::Footing, d.Fl, d.Ft, d.B, 1, 1, 0});
    // Shape type 0 slopes over the footing's whole length; type 1 has a 45° haunch, as long as it
    // is high.
    parts.push_back({Part::FootingHaunch, d.shape == 0 ? d.Fl : d.Fh, d.Fh, d.B, 2, 1, 0});
  }
  for (ConcretePart& p : parts) p.volume = RoundResult(p.a * p.b * p.c / p.k * p.n, 0.001, rule);
  return parts;
}

// The faces' areas as computed, before rounding.
std::vector<FormworkFace> Faces(const Lengths& d) {
  const bool withFooting = d.shape == 0 || d.shape == 1;
  const double ox = d.offsetX;
  const double nF = d.counterforts;
  const double sides = d.haunchSides;
  const double sqrt2 = std::sqrt(2.0);
  const double sqrt3 = std::sqrt(3.0);
  const double wall = d.wall;

  std::vector<FormworkFace> faces;
  faces.push_back({Face::SlabSides, (d.Lt - d.Fl) * d.Tt * 2});
  faces.push_back({Face::SlabBack, d.B * d.Tt});
  if (withFooting) {
    const double a = d.shape == 0 ? d.Fl : d.Fh;
    faces.push_back({Face::FootingSides, d.Fl * d.Ft * 2});
    faces.push_back({Face::FootingFront, d.Ft * d.B});
    faces.push_back({Face::FootingHaunchSides, 0.5 * a * d.Fh * 2});
  }
  if (d.shape == 1) faces.push_back({Face::FootingHaunchFront, sqrt2 * d.Fh * d.B});
  faces.push_back({Face::WallFront, (d.H - d.Ft - d.Fh) * d.B});
  faces.push_back({Face::WallBack, d.Bh * wall});
  faces.push_back({Face::WallSides, (d.H - d.Tt) * d.Tz * 2});
  // The first Sh behind the front wall lies under the vertical haunch, so a top no longer than Sh
  // leaves no plain strip to count.
  if (d.Ct > d.Sh) faces.push_back({Face::CounterfortSidesUpright, (d.Ct - d.Sh) * wall * 2 * nF});
  faces.push_back({Face::CounterfortSidesTriangle, (d.Lc - ox) * 0.5 * (d.H - d.Tt - d.Hb) * 2 * nF});
  if (d.Cb > d.Sh) faces.push_back({Face::CounterfortSidesLevel, d.Lc * (d.Cb - d.Sh) * 2 * nF});
  // The outer side of a flush counterfort has no haunches: the strips the
  // side faces above leave for them (along the front wall, the corner
  // square, along the slab, as long as the transverse haunch) are plain
  // face of the block's side there.
  if (d.flush) {
    // Sides without haunches: two flush counterforts have 4 sides less 2, so 2.
    const double outer = 2 * nF - sides;
    const double alongLength = d.offset ? (d.Lh + (d.Lh - ox)) * 0.5 : d.Lh;
    faces.push_back({Face::CounterfortOuterStrips, d.Sh * (wall + d.Sh + alongLength) * outer});
  }
  faces.push_back({Face::CounterfortBack, d.Tf * d.Cb * nF});
  faces.push_back({Face::CounterfortSlope, std::sqrt(std::pow(d.Lc, 2) + std::pow(d.Hc, 2)) * d.Tf * nF});
  if (d.offset) {
    faces.push_back({Face::TransverseHaunchSides, sqrt2 * d.Sh * (d.Lh + (d.Lh - ox)) * 0.5 * sides});
    faces.push_back({Face::TransverseHaunchBack, 0.5 * d.Sh * d.Rh * sides});
  } else {
    faces.push_back({Face::TransverseHaunchSides, sqrt2 * d.Sh * d.Lh * sides});
    faces.push_back({Face::TransverseHaunchBack, 0.5 * d.Sh * d.Sh * sides});
  }
  // The longitudinal haunch ends at the block's sides, unless flush
  // counterforts stand there.
  if (!d.flush) faces.push_back({Face::LongitudinalHaunchEnds, 0.5 * d.Sh * d.Sh * 2});
  faces.push_back({Face::LongitudinalHaunchBack, sqrt2 * d.Sh * d.Bh});
  faces.push_back({Face::VerticalHaunch, sqrt2 * d.Sh * wall * sides});
  // The sloping face is an equilateral triangle of side √2 Sh, whose area is √3/4 × 2 Sh² = √3/2
  // Sh².
  faces.push_back({Face::CornerHaunch, sqrt3 * 0.5 * d.Sh * d.Sh * d.corners});
  return faces;
}

}  // namespace

Quantities Of(const DesignCase& bi) {
  const std::int16_t rule = bi.丸めSw();
  Quantities q;
  q.lengths = LengthsOf(bi);
  q.concrete = Concrete(q.lengths, rule);
  for (const ConcretePart& p : q.concrete) q.concreteVolume += p.volume;
  for (FormworkFace f : Faces(q.lengths)) {
    // Rounding comes before the test below, so a counterfort back that rounds to 0 is dropped too,
    // while the smallest stated area, 0.001, stays.
    f.area = RoundResult(f.area, 0.001, rule);
    // Only the back of the counterforts is left out when it has no area.
    if (f.face == Face::CounterfortBack && f.area <= 0.0001) continue;
    q.formwork.push_back(f);
    q.formworkArea += f.area;
  }
  q.planArea = RoundResult(q.lengths.Lt * q.lengths.B, 0.001, rule);
  return q;
}

}  // namespace BlockQuantities
