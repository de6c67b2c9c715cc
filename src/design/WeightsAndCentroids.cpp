// Weights and centres of gravity of the block parts: the block is cut into
// numbered pieces of simple shape (slabs, prisms, wedges, corner pieces);
// each gives its concrete volume, the horizontal distance of its centroid
// from the toe and the formula texts that the report prints beside them.
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "design/BlockQuantities.h"
#include "design/DesignCase.h"
#include "base/Format.h"
#include "base/GccFalseWarnings.h"
#include "base/Rounding.h"
#include "platform/Platform.h"

namespace {

struct BlockPart {
  std::string volumeText;
  double volume = 0;
  std::string positionText;
  double position = 0;
};

std::string F2(double v) { return FormatVar(v, "#0.00").Text(); }
std::string F3(double v) { return FormatVar(v, "#0.000").Text(); }
std::string F0(double v) { return FormatVar(v, "0").Text(); }
// A term added to or taken from what stands before it: "+1.234", "-0.567".
GCC_STRING_COPY_FALSE_WARNING_BEGIN
std::string Plus(double v) { return v < 0 ? "-" + F3(-v) : "+" + F3(v); }
GCC_STRING_COPY_FALSE_WARNING_END

}  // namespace

bool DesignCase::CounterfortsFlushWithSides() const {
  return NCounterfort() == 1 && std::fabs(寸法(寸法項目::全幅) - 寸法(寸法項目::扶壁間長) - 寸法(寸法項目::扶壁厚)) < 0.001;
}

namespace {

// The lengths the parts of the upright front wall (shape types 0, 1, 3)
// are built from, as the quantities take them (BlockQuantities::LengthsOf):
// the counterfort's sloping back across (c), the transverse haunch (a), the
// longitudinal one and the haunches' and corner pieces' counts.
struct UprightBlock {
  double B = 0, Tt = 0, Tz = 0, Lf = 0, Tfo = 0, Sfo = 0, Tf = 0, Sh = 0, Fk = 0, Fh = 0;
  std::int16_t shape = 0;
  double n = 0;          // counterforts
  double L = 0;          // the base slab behind the footing
  double Hw = 0;         // the front wall above the base slab
  double c = 0, a = 0;   // d.Lc, d.Lh
  double pieces = 0, corners = 0, haunchLen = 0;
  bool offset = false;
  double offsetX = 0;
  std::string times;     // "x2" for two counterforts
};

UprightBlock UprightOf(const DesignCase& bi) {
  UprightBlock u;
  u.B = bi.寸法(寸法項目::全幅);
  const double H = bi.寸法(寸法項目::全高さ);
  u.Tt = bi.寸法(寸法項目::底版厚);
  const double Ltot = bi.寸法(寸法項目::全奥行);
  u.Tz = bi.寸法(寸法項目::前壁厚);
  u.Lf = bi.寸法(寸法項目::フーチング長);
  u.Tfo = bi.寸法(寸法項目::フーチング厚);
  u.Sfo = bi.寸法(寸法項目::フーチングハンチ);
  u.Tf = bi.寸法(寸法項目::扶壁厚);
  u.Sh = bi.寸法(寸法項目::ハンチ厚);
  u.Fk = bi.寸法(寸法項目::扶壁頂長さ);
  u.Fh = bi.寸法(寸法項目::扶壁背面高さ);
  u.shape = bi.形状種類();
  const BlockQuantities::Lengths d = BlockQuantities::LengthsOf(bi);
  u.n = d.counterforts;
  u.L = Ltot - u.Lf;
  u.c = d.Lc;
  u.a = d.Lh;
  u.pieces = d.haunchSides;
  u.corners = d.corners;
  u.haunchLen = d.Bh;
  u.offset = d.offset;
  u.offsetX = d.offsetX;
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  u.times = u.n == 2 ? "x" + F0(u.n) : std::string();
  GCC_STRING_COPY_FALSE_WARNING_END
  u.Hw = H - u.Tt;
  return u;
}

// The upright front wall's eleven parts, part 1 first.
BlockPart UprightBaseSlab(const UprightBlock& u) {
  return {F2(u.L) + "x" + F2(u.Tt) + "x" + F2(u.B), u.L * u.Tt * u.B, F2(u.Lf) + "+1/2x" + F2(u.L), u.Lf + u.L / 2.0};
}

BlockPart UprightFrontWall(const UprightBlock& u) {
  return {F2(u.Tz) + "x" + F2(u.B) + "x" + F2(u.Hw), u.Tz * u.B * u.Hw, F2(u.Lf) + "+1/2x" + F2(u.Tz),
          u.Lf + u.Tz / 2.0};
}

BlockPart CounterfortTop(const UprightBlock& u) {
  return {F2(u.Fk) + "x" + F2(u.Tf) + "x" + F2(u.Hw) + u.times, u.Fk * u.Tf * u.Hw * u.n,
          F2(u.Lf + u.Tz) + "+1/2x" + F2(u.Fk), u.Lf + u.Tz + u.Fk / 2.0};
}

BlockPart CounterfortSlope(const UprightBlock& u) {
  return {"1/2x" + F2(u.Hw - u.Fh) + "x" + F2(u.c) + "x" + F2(u.Tf) + u.times, 0.5 * (u.Hw - u.Fh) * u.c * u.Tf * u.n,
          F2(u.Lf + u.Tz + u.Fk) + "+1/3x" + F2(u.c), u.Lf + u.Tz + u.Fk + u.c / 3.0};
}

BlockPart CounterfortBack(const UprightBlock& u) {
  return {F2(u.Fh) + "x" + F2(u.Tf) + "x" + F2(u.c) + u.times, u.Fh * u.Tf * u.c * u.n,
          F2(u.Lf + u.Tz + u.Fk) + "+1/2x" + F2(u.c), u.Lf + u.Tz + u.Fk + u.c / 2.0};
}

BlockPart VerticalHaunches(const UprightBlock& u) {
  return {"1/2x" + F2(u.Sh) + "$U2$Zx" + F2(u.Hw) + "x" + F0(u.pieces), 0.5 * u.Sh * u.Sh * u.Hw * u.pieces,
          F2(u.Lf + u.Tz) + "+1/3x" + F2(u.Sh), u.Lf + u.Tz + u.Sh / 3.0};
}

BlockPart TransverseHaunches(const UprightBlock& u) {
  if (!u.offset)
    return {"1/2x" + F2(u.Sh) + "$U2$Zx" + F2(u.a) + "x" + F0(u.pieces), 0.5 * u.Sh * u.Sh * u.a * u.pieces,
            F2(u.Lf + u.Tz + u.Sh) + "+1/2x" + F2(u.a), u.Lf + u.Tz + u.Sh + u.a / 2.0};
  // The sloping back of the counterfort shortens the upper edge.
  const double a = u.a;
  const double a2 = a - u.offsetX;
  const double den = 4.0 * (2.0 * a + a2);
  const double e = den != 0 ? ((a + a2) * (a + a2) + 2.0 * a * a) / den : 0.0;
  return {"1/6x" + F2(u.Sh) + "$U2$Zx(2x" + F2(a) + "+" + F3(a2) + ")x" + F0(u.pieces),
          u.Sh * u.Sh / 6.0 * (2.0 * a + a2) * u.pieces, F2(u.Lf + u.Tz + u.Sh) + "+" + F3(e), u.Lf + u.Tz + u.Sh + e};
}

BlockPart LongitudinalHaunch(const UprightBlock& u) {
  return {"1/2x" + F2(u.Sh) + "$U2$Zx" + F3(u.haunchLen), 0.5 * u.Sh * u.Sh * u.haunchLen,
          F2(u.Lf + u.Tz) + "+1/3x" + F2(u.Sh), u.Lf + u.Tz + u.Sh / 3.0};
}

BlockPart CornerPieces(const UprightBlock& u) {
  return {"1/3x" + F2(u.Sh) + "$U3$Zx" + F0(u.corners), u.Sh * u.Sh * u.Sh / 3.0 * u.corners,
          F2(u.Lf + u.Tz) + "+5/8x" + F2(u.Sh), u.Lf + u.Tz + 5.0 / 8.0 * u.Sh};
}

// The footing of the shape types that have one.
BlockPart Footing(const UprightBlock& u) {
  if (u.shape != 0 && u.shape != 1) return {};
  return {F2(u.Lf) + "x" + F2(u.Tfo) + "x" + F2(u.B), u.Lf * u.Tfo * u.B, "1/2x" + F2(u.Lf), u.Lf / 2.0};
}

// The footing's haunch: sloped over the footing's length (shape 0), or a
// level footing's corner haunch (shape 1).
BlockPart FootingHaunch(const UprightBlock& u) {
  if (u.shape == 0)
    return {"1/2x" + F2(u.Lf) + "x" + F2(u.Sfo) + "x" + F2(u.B), 0.5 * u.Lf * u.Sfo * u.B, "2/3x" + F2(u.Lf),
            2.0 / 3.0 * u.Lf};
  if (u.shape == 1)
    return {"1/2x" + F2(u.Sfo) + "x" + F2(u.Sfo) + "x" + F2(u.B), 0.5 * u.Sfo * u.Sfo * u.B,
            F2(u.Lf - u.Sfo) + "+" + F2(u.Sfo) + "x2/3", u.Lf - u.Sfo + 2.0 / 3.0 * u.Sfo};
  return {};
}

using UprightPart = BlockPart (*)(const UprightBlock&);
constexpr UprightPart kUprightParts[] = {UprightBaseSlab,    UprightFrontWall,   CounterfortTop, CounterfortSlope,
                                         CounterfortBack,    VerticalHaunches,   TransverseHaunches,
                                         LongitudinalHaunch, CornerPieces,       Footing,        FootingHaunch};

// The lengths of the inclined front wall's section (shape type 2) its
// fourteen parts are built from. Each position text writes the distance
// out of lengths of the section (products of a length and an angle taken
// as one length), so that its terms give the distance printed beside it.
struct InclinedBlock {
  double B = 0, Tt = 0, Ltot = 0, Tz = 0, Lh = 0, Hv = 0, Tf = 0, Sh = 0;
  double th1 = 0;
  double Q3 = 0, Q4 = 0, Q5 = 0, Q6 = 0, Q7 = 0, Q13 = 0, Q14 = 0, Q16 = 0, Q17 = 0;
  double Q19 = 0, Q20 = 0, Q22 = 0, Q23 = 0, Q24 = 0, Q25 = 0, Q26 = 0;
};

InclinedBlock InclinedOf(const DesignCase& bi) {
  InclinedBlock s;
  s.B = bi.寸法(寸法項目::全幅);
  s.Tt = bi.寸法(寸法項目::底版厚);
  s.Ltot = bi.寸法(寸法項目::全奥行);
  s.Tz = bi.寸法(寸法項目::前壁厚);
  s.Lh = bi.寸法(寸法項目::前壁水平距離);
  s.Hv = bi.寸法(寸法項目::前壁鉛直部高);
  s.Tf = bi.寸法(寸法項目::扶壁厚);
  s.Sh = bi.寸法(寸法項目::ハンチ厚);
  using enum 傾斜前壁外形項目;
  s.th1 = bi.傾斜前壁外形(前壁傾斜角);
  s.Q3 = bi.傾斜前壁外形(前壁天端水平長), s.Q4 = bi.傾斜前壁外形(天端落差前面水平長), s.Q5 = bi.傾斜前壁外形(ハンチ水平厚);
  s.Q6 = bi.傾斜前壁外形(扶壁天端長), s.Q7 = bi.傾斜前壁外形(前壁背面水平長);
  s.Q13 = bi.傾斜前壁外形(扶壁高), s.Q14 = bi.傾斜前壁外形(前面下部斜長), s.Q16 = bi.傾斜前壁外形(底版ハンチ直線長);
  s.Q17 = bi.傾斜前壁外形(前面上部斜長);
  s.Q19 = bi.傾斜前壁外形(前壁ハンチ幅), s.Q20 = bi.傾斜前壁外形(背面ハンチ斜長), s.Q22 = bi.傾斜前壁外形(前壁背面上端x);
  s.Q23 = bi.傾斜前壁外形(ハンチ背面上端x);
  s.Q24 = bi.傾斜前壁外形(前壁背面下端x), s.Q25 = bi.傾斜前壁外形(ハンチ背面下端x), s.Q26 = bi.傾斜前壁外形(扶壁天端前端x);
  return s;
}

// The inclined front wall's fourteen parts, part 1 first: one counterfort
// with its two sides.
BlockPart InclinedWallLower(const InclinedBlock& s) {
  // GCC 12 at -O3 sees an overlap in joining the texts that cannot be.
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  return {F3(s.Tz) + "x" + F3(s.Q14) + "x" + F3(s.B), s.Tz * s.Q14 * s.B, "(" + F3(s.Lh) + Plus(s.Q3) + ")/2",
          (s.Lh + s.Q3) / 2.0};
  GCC_STRING_COPY_FALSE_WARNING_END
}

BlockPart InclinedWallUpper(const InclinedBlock& s) {
  return {"1/2x" + F3(s.Tz) + "x" + F3(s.Q17) + "x" + F3(s.B), 0.5 * s.Tz * s.Q17 * s.B,
          F3(s.Lh) + "+1/3x" + F3(s.Q3 - s.Q4), (3.0 * s.Lh + s.Q3 - s.Q4) / 3.0};
}

BlockPart InclinedBaseSlab(const InclinedBlock& s) {
  return {F3(s.Ltot) + "x" + F3(s.Tt) + "x" + F3(s.B), s.Ltot * s.Tt * s.B, "1/2x" + F3(s.Ltot), s.Ltot / 2.0};
}

BlockPart CounterfortHaunchFace(const InclinedBlock& s) {
  return {"1/2x" + F3(s.Sh) + "x" + F3(s.Q20) + "x" + F3(s.Tf), 0.5 * s.Sh * s.Q20 * s.Tf,
          "(" + F3(2.0 * s.Q23) + Plus(s.Q22 - s.Q5) + ")/3", (2.0 * s.Q23 + s.Q22 - s.Q5) / 3.0};
}

BlockPart CounterfortWedge(const InclinedBlock& s) {
  return {"1/2x" + F3(s.Q7) + "x" + F3(s.Q13) + "x" + F3(s.Tf), 0.5 * s.Q7 * s.Q13 * s.Tf,
          "(2x" + F3(s.Q26) + Plus(s.Q24) + ")/3", (2.0 * s.Q26 + s.Q24) / 3.0};
}

BlockPart CounterfortRest(const InclinedBlock& s) {
  // GCC 12 at -O3 sees an overlap in joining the texts that cannot be.
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  return {F3(s.Q6) + "x" + F3(s.Q13) + "x" + F3(s.Tf), s.Q6 * s.Q13 * s.Tf, "(" + F3(s.Q26) + Plus(s.Ltot) + ")/2",
          (s.Q26 + s.Ltot) / 2.0};
  GCC_STRING_COPY_FALSE_WARNING_END
}

BlockPart InclinedVerticalHaunches(const InclinedBlock& s) {
  // The two lengths that do not depend on the haunch taken as one, so
  // that the text keeps to its column.
  return {"1/2x" + F3(s.Q5) + "x" + F3(s.Sh) + "x" + F3(s.Q13) + "x2", 2.0 * (0.5 * s.Q5 * s.Sh * s.Q13),
          F3(s.Q24 + 0.5 * s.Q13 * std::tan(s.th1)) + "+1/3x" + F3(s.Q5),
          s.Q5 / 3.0 + s.Q24 + 0.5 * s.Q13 * std::tan(s.th1)};
}

BlockPart UpperCornerPieces(const InclinedBlock& s) {
  return {"1/3x" + F3(s.Sh) + "x" + F3(s.Sh) + "x" + F3(s.Q20) + "x2", 2.0 * (s.Sh * s.Sh * s.Q20 / 3.0),
          F3(s.Q23) + Plus(-3.0 / 4.0 * s.Sh * std::cos(s.th1)) + Plus(-3.0 / 8.0 * s.Q20 * std::sin(s.th1)),
          s.Q23 - 3.0 / 4.0 * s.Sh * std::cos(s.th1) - 3.0 / 8.0 * s.Q20 * std::sin(s.th1)};
}

BlockPart InclinedTransverseHaunches(const InclinedBlock& s) {
  return {"1/2x" + F3(s.Q16) + "x" + F3(s.Sh) + "^2 x2", 2.0 * (0.5 * s.Sh * s.Sh * s.Q16),
          F3(s.Q25 + s.Q20) + "+1/2x" + F3(s.Q16), s.Q25 + s.Q20 + s.Q16 / 2.0};
}

BlockPart HaunchEnds(const InclinedBlock& s) {
  return {"1/3x" + F3(s.Q20) + "x" + F3(s.Sh) + "^2 x2", 2.0 * (s.Sh * s.Sh * s.Q20 / 3.0),
          F3(s.Q25) + "+5/8x" + F3(s.Q20), s.Q25 + 5.0 / 8.0 * s.Q20};
}

BlockPart FrontWallHaunch(const InclinedBlock& s) {
  return {"1/2x" + F3(s.Q5) + "x" + F3(s.Q19) + "x" + F3(s.Sh), 0.5 * s.Q5 * s.Q19 * s.Sh,
          F3(s.Q24) + "+1/3x" + F3(s.Q20 + s.Q5), s.Q24 + (s.Q20 + s.Q5) / 3.0};
}

BlockPart LowerCornerPieces(const InclinedBlock& s) {
  return {"1/3x" + F3(s.Q5) + "x" + F3(s.Sh) + "^2 x2", 2.0 * (s.Sh * s.Sh * s.Q5 / 3.0),
          F3(s.Q24 + 3.0 / 8.0 * s.Sh * std::tan(s.th1)) + "+5/8x" + F3(s.Q5),
          s.Q24 + 5.0 / 8.0 * s.Q5 + 3.0 / 8.0 * s.Sh * std::tan(s.th1)};
}

// The vertical part of the front wall above the base slab, its back and
// its front: only where it rises above the slab.
BlockPart VerticalPartBack(const InclinedBlock& s) {
  if (!(s.Hv > s.Tt)) return {};
  return {"1/2x" + F3(s.Q24) + "x" + F3(s.Hv - s.Tt) + "x" + F3(s.B), 0.5 * s.Q24 * (s.Hv - s.Tt) * s.B,
          "1/3x" + F3(s.Q24), s.Q24 / 3.0};
}

BlockPart VerticalPartFront(const InclinedBlock& s) {
  if (!(s.Hv > s.Tt)) return {};
  const double tzh = s.Tz / std::cos(s.th1);
  return {"1/2x" + F3(tzh) + "x" + F3(s.Hv - s.Tt) + "x" + F3(s.B), 0.5 * tzh * (s.Hv - s.Tt) * s.B,
          "(" + F3(tzh) + Plus(s.Q24) + ")/3", (tzh + s.Q24) / 3.0};
}

using InclinedPart = BlockPart (*)(const InclinedBlock&);
constexpr InclinedPart kInclinedParts[] = {
    InclinedWallLower,        InclinedWallUpper,          InclinedBaseSlab, CounterfortHaunchFace, CounterfortWedge,
    CounterfortRest,          InclinedVerticalHaunches,   UpperCornerPieces, InclinedTransverseHaunches, HaunchEnds,
    FrontWallHaunch,          LowerCornerPieces,          VerticalPartBack, VerticalPartFront};

}  // namespace

DesignCase::重心部材 DesignCase::comp重心値(std::int16_t no) const {
  BlockPart part;
  if (形状種類() != 2) {
    if (no >= 1 && no <= static_cast<std::int16_t>(std::size(kUprightParts))) part = kUprightParts[no - 1](UprightOf(*this));
  } else {
    if (no >= 1 && no <= static_cast<std::int16_t>(std::size(kInclinedParts))) part = kInclinedParts[no - 1](InclinedOf(*this));
  }

  重心部材 result;
  result.体積式 = std::move(part.volumeText);
  result.体積 = RoundResult(part.volume, 0.001, 丸めSw_);
  result.位置式 = std::move(part.positionText);
  result.位置 = RoundResult(part.position, 0.001, 丸めSw_);
  result.モーメント = RoundResult(result.体積 * result.位置, 0.001, 丸めSw_);
  return result;
}

DesignCase::WeightSums DesignCase::SumOfParts() const {
  WeightSums sums;
  for (std::int16_t part = 1; part <= 14; ++part) {
    const 重心部材 p = comp重心値(part);
    if (p.体積 <= 0) continue;
    sums.volume += p.体積;
    sums.moment += p.モーメント;
  }
  return sums;
}

NumberOrText DesignCase::comp重心(std::int16_t no, std::int32_t item) const {
  if (item < 0 || item > 4) Platform::Stop("重心番号が異常です");
  重心部材 part = comp重心値(no);
  switch (item) {
    case 0: return NumberOrText(std::move(part.体積式));
    case 1: return NumberOrText(part.体積);
    case 2: return NumberOrText(std::move(part.位置式));
    case 3: return NumberOrText(part.位置);
    default: return NumberOrText(part.モーメント);
  }
}

bool DesignCase::OffsetXOn() const {
  const double h = 寸法(寸法項目::全高さ) - 寸法(寸法項目::底版厚) - 寸法(寸法項目::扶壁背面高さ);
  const double c = 寸法(寸法項目::ハンチ厚) - 寸法(寸法項目::扶壁背面高さ);
  return c > 0.00001 && h != 0;
}

double DesignCase::OffsetX() const {
  if (!OffsetXOn()) return 0;
  const double a = 寸法(寸法項目::全奥行) - 寸法(寸法項目::フーチング長) - 寸法(寸法項目::前壁厚) - 寸法(寸法項目::扶壁頂長さ);
  const double h = 寸法(寸法項目::全高さ) - 寸法(寸法項目::底版厚) - 寸法(寸法項目::扶壁背面高さ);
  const double c = 寸法(寸法項目::ハンチ厚) - 寸法(寸法項目::扶壁背面高さ);
  return (a / h) * c;
}
