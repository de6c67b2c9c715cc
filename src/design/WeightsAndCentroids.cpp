// Weights and centres of gravity of the block parts: the block is cut into
// numbered pieces of simple shape (slabs, prisms, wedges, corner pieces);
// each gives its concrete volume, the horizontal distance of its centroid
// from the toe and the formula texts that the report prints beside them.
#include <cmath>
#include <string>
#include <utility>

#include "design/BlockQuantities.h"
#include "design/DesignCase.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "platform/Platform.h"
#include "base/GccFalseWarnings.h"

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

DesignCase::重心部材 DesignCase::comp重心値(std::int16_t no) const {
  const double B = 寸法(寸法項目::全幅);
  const double H = 寸法(寸法項目::全高さ);
  const double Tt = 寸法(寸法項目::底版厚);
  const double Ltot = 寸法(寸法項目::全奥行);
  const double Tz = 寸法(寸法項目::前壁厚);
  const double Lf = 寸法(寸法項目::フーチング長);
  const double Tfo = 寸法(寸法項目::フーチング厚);
  const double Sfo = 寸法(寸法項目::フーチングハンチ);
  const double Lh = 寸法(寸法項目::前壁水平距離);
  const double Hv = 寸法(寸法項目::前壁鉛直部高);
  const double Tf = 寸法(寸法項目::扶壁厚);
  const double Sh = 寸法(寸法項目::ハンチ厚);
  const double Fk = 寸法(寸法項目::扶壁頂長さ);
  const double Fh = 寸法(寸法項目::扶壁背面高さ);

  const std::int16_t shape = 形状種類();
  BlockPart part;

  if (shape != 2) {
    // Front wall upright: eleven parts, of the lengths the quantities are
    // built from too (BlockQuantities::LengthsOf): the counterfort's
    // sloping back across (c), the transverse haunch (a), the longitudinal
    // one and the haunches' and corner pieces' counts.
    const BlockQuantities::Lengths d = BlockQuantities::LengthsOf(*this);
    const double n = d.counterforts;
    const double L = Ltot - Lf;
    const double c = d.Lc;
    const double a = d.Lh;
    const double pieces = d.haunchSides;
    const double corners = d.corners;
    const double haunchLen = d.Bh;
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    const std::string times = n == 2 ? "x" + F0(n) : std::string();
    GCC_STRING_COPY_FALSE_WARNING_END
    const double Hw = H - Tt;

    switch (no) {
      case 1:
        part = {F2(L) + "x" + F2(Tt) + "x" + F2(B), L * Tt * B, F2(Lf) + "+1/2x" + F2(L),
                Lf + L / 2.0};
        break;
      case 2:
        part = {F2(Tz) + "x" + F2(B) + "x" + F2(Hw), Tz * B * Hw, F2(Lf) + "+1/2x" + F2(Tz),
                Lf + Tz / 2.0};
        break;
      case 3:
        part = {F2(Fk) + "x" + F2(Tf) + "x" + F2(Hw) + times, Fk * Tf * Hw * n,
                F2(Lf + Tz) + "+1/2x" + F2(Fk), Lf + Tz + Fk / 2.0};
        break;
      case 4:
        part = {"1/2x" + F2(Hw - Fh) + "x" + F2(c) + "x" + F2(Tf) + times,
                0.5 * (Hw - Fh) * c * Tf * n, F2(Lf + Tz + Fk) + "+1/3x" + F2(c),
                Lf + Tz + Fk + c / 3.0};
        break;
      case 5:
        part = {F2(Fh) + "x" + F2(Tf) + "x" + F2(c) + times, Fh * Tf * c * n,
                F2(Lf + Tz + Fk) + "+1/2x" + F2(c), Lf + Tz + Fk + c / 2.0};
        break;
      case 6:
        part = {"1/2x" + F2(Sh) + "$U2$Zx" + F2(Hw) + "x" + F0(pieces), 0.5 * Sh * Sh * Hw * pieces,
                F2(Lf + Tz) + "+1/3x" + F2(Sh), Lf + Tz + Sh / 3.0};
        break;
      case 7:
        if (!d.offset) {
          part = {"1/2x" + F2(Sh) + "$U2$Zx" + F2(a) + "x" + F0(pieces), 0.5 * Sh * Sh * a * pieces,
                  F2(Lf + Tz + Sh) + "+1/2x" + F2(a), Lf + Tz + Sh + a / 2.0};
        } else {
          // The sloping back of the counterfort shortens the upper edge.
          const double a2 = a - d.offsetX;
          const double den = 4.0 * (2.0 * a + a2);
          const double e = den != 0 ? ((a + a2) * (a + a2) + 2.0 * a * a) / den : 0.0;
          part = {"1/6x" + F2(Sh) + "$U2$Zx(2x" + F2(a) + "+" + F3(a2) + ")x" + F0(pieces),
                  Sh * Sh / 6.0 * (2.0 * a + a2) * pieces, F2(Lf + Tz + Sh) + "+" + F3(e),
                  Lf + Tz + Sh + e};
        }
        break;
      case 8:
        part = {"1/2x" + F2(Sh) + "$U2$Zx" + F3(haunchLen), 0.5 * Sh * Sh * haunchLen,
                F2(Lf + Tz) + "+1/3x" + F2(Sh), Lf + Tz + Sh / 3.0};
        break;
      case 9:
        part = {"1/3x" + F2(Sh) + "$U3$Zx" + F0(corners), Sh * Sh * Sh / 3.0 * corners,
                F2(Lf + Tz) + "+5/8x" + F2(Sh), Lf + Tz + 5.0 / 8.0 * Sh};
        break;
      case 10:
        if (shape == 0 || shape == 1) {
          part = {F2(Lf) + "x" + F2(Tfo) + "x" + F2(B), Lf * Tfo * B, "1/2x" + F2(Lf), Lf / 2.0};
        }
        break;
      case 11:
        if (shape == 0) {
          part = {"1/2x" + F2(Lf) + "x" + F2(Sfo) + "x" + F2(B), 0.5 * Lf * Sfo * B,
                  "2/3x" + F2(Lf), 2.0 / 3.0 * Lf};
        } else if (shape == 1) {
          part = {"1/2x" + F2(Sfo) + "x" + F2(Sfo) + "x" + F2(B), 0.5 * Sfo * Sfo * B,
                  F2(Lf - Sfo) + "+" + F2(Sfo) + "x2/3", Lf - Sfo + 2.0 / 3.0 * Sfo};
        }
        break;
      default:
        break;
    }
  } else {
    // Inclined front wall: fourteen parts, one counterfort with its two
    // sides. Each position text writes the distance out of lengths of the
    // section (products of a length and an angle taken as one length), so
    // that its terms give the distance printed beside it.
    using enum 傾斜前壁外形項目;
    const double th1 = 傾斜前壁外形(前壁傾斜角);
    const double Q3 = 傾斜前壁外形(前壁天端水平長), Q4 = 傾斜前壁外形(天端落差前面水平長), Q5 = 傾斜前壁外形(ハンチ水平厚), Q6 = 傾斜前壁外形(扶壁天端長), Q7 = 傾斜前壁外形(前壁背面水平長);
    const double Q13 = 傾斜前壁外形(扶壁高), Q14 = 傾斜前壁外形(前面下部斜長), Q16 = 傾斜前壁外形(底版ハンチ直線長), Q17 = 傾斜前壁外形(前面上部斜長);
    const double Q19 = 傾斜前壁外形(前壁ハンチ幅), Q20 = 傾斜前壁外形(背面ハンチ斜長), Q22 = 傾斜前壁外形(前壁背面上端x), Q23 = 傾斜前壁外形(ハンチ背面上端x);
    const double Q24 = 傾斜前壁外形(前壁背面下端x), Q25 = 傾斜前壁外形(ハンチ背面下端x), Q26 = 傾斜前壁外形(扶壁天端前端x);

    switch (no) {
      case 1:
        part.volumeText = F3(Tz) + "x" + F3(Q14) + "x" + F3(B);
        part.volume = Tz * Q14 * B;
        part.position = (Lh + Q3) / 2.0;
        part.positionText = "(" + F3(Lh) + Plus(Q3) + ")/2";
        break;
      case 2:
        part.volumeText = "1/2x" + F3(Tz) + "x" + F3(Q17) + "x" + F3(B);
        part.volume = 0.5 * Tz * Q17 * B;
        part.position = (3.0 * Lh + Q3 - Q4) / 3.0;
        part.positionText = F3(Lh) + "+1/3x" + F3(Q3 - Q4);
        break;
      case 3:
        part.volumeText = F3(Ltot) + "x" + F3(Tt) + "x" + F3(B);
        part.volume = Ltot * Tt * B;
        part.position = Ltot / 2.0;
        part.positionText = "1/2x" + F3(Ltot);
        break;
      case 4:
        part.volumeText = "1/2x" + F3(Sh) + "x" + F3(Q20) + "x" + F3(Tf);
        part.volume = 0.5 * Sh * Q20 * Tf;
        part.position = (2.0 * Q23 + Q22 - Q5) / 3.0;
        part.positionText = "(" + F3(2.0 * Q23) + Plus(Q22 - Q5) + ")/3";
        break;
      case 5:
        part.volumeText = "1/2x" + F3(Q7) + "x" + F3(Q13) + "x" + F3(Tf);
        part.volume = 0.5 * Q7 * Q13 * Tf;
        part.position = (2.0 * Q26 + Q24) / 3.0;
        part.positionText = "(2x" + F3(Q26) + Plus(Q24) + ")/3";
        break;
      case 6:
        part.volumeText = F3(Q6) + "x" + F3(Q13) + "x" + F3(Tf);
        part.volume = Q6 * Q13 * Tf;
        part.position = (Q26 + Ltot) / 2.0;
        part.positionText = "(" + F3(Q26) + Plus(Ltot) + ")/2";
        break;
      case 7:
        part.volumeText = "1/2x" + F3(Q5) + "x" + F3(Sh) + "x" + F3(Q13) + "x2";
        part.volume = 2.0 * (0.5 * Q5 * Sh * Q13);
        part.position = Q5 / 3.0 + Q24 + 0.5 * Q13 * std::tan(th1);
        // The two lengths that do not depend on the haunch taken as one, so
        // that the text keeps to its column.
        part.positionText = F3(Q24 + 0.5 * Q13 * std::tan(th1)) + "+1/3x" + F3(Q5);
        break;
      case 8:
        part.volumeText = "1/3x" + F3(Sh) + "x" + F3(Sh) + "x" + F3(Q20) + "x2";
        part.volume = 2.0 * (Sh * Sh * Q20 / 3.0);
        part.position = Q23 - 3.0 / 4.0 * Sh * std::cos(th1) - 3.0 / 8.0 * Q20 * std::sin(th1);
        part.positionText =
            F3(Q23) + Plus(-3.0 / 4.0 * Sh * std::cos(th1)) + Plus(-3.0 / 8.0 * Q20 * std::sin(th1));
        break;
      case 9:
        part.volumeText = "1/2x" + F3(Q16) + "x" + F3(Sh) + "^2 x2";
        part.volume = 2.0 * (0.5 * Sh * Sh * Q16);
        part.position = Q25 + Q20 + Q16 / 2.0;
        part.positionText = F3(Q25 + Q20) + "+1/2x" + F3(Q16);
        break;
      case 10:
        part.volumeText = "1/3x" + F3(Q20) + "x" + F3(Sh) + "^2 x2";
        part.volume = 2.0 * (Sh * Sh * Q20 / 3.0);
        part.position = Q25 + 5.0 / 8.0 * Q20;
        part.positionText = F3(Q25) + "+5/8x" + F3(Q20);
        break;
      case 11:
        part.volumeText = "1/2x" + F3(Q5) + "x" + F3(Q19) + "x" + F3(Sh);
        part.volume = 0.5 * Q5 * Q19 * Sh;
        part.position = Q24 + (Q20 + Q5) / 3.0;
        part.positionText = F3(Q24) + "+1/3x" + F3(Q20 + Q5);
        break;
      case 12:
        part.volumeText = "1/3x" + F3(Q5) + "x" + F3(Sh) + "^2 x2";
        part.volume = 2.0 * (Sh * Sh * Q5 / 3.0);
        part.position = Q24 + 5.0 / 8.0 * Q5 + 3.0 / 8.0 * Sh * std::tan(th1);
        part.positionText = F3(Q24 + 3.0 / 8.0 * Sh * std::tan(th1)) + "+5/8x" + F3(Q5);
        break;
      case 13:
        if (Hv > Tt) {
          part.volumeText = "1/2x" + F3(Q24) + "x" + F3(Hv - Tt) + "x" + F3(B);
          part.volume = 0.5 * Q24 * (Hv - Tt) * B;
          part.position = Q24 / 3.0;
          part.positionText = "1/3x" + F3(Q24);
        }
        break;
      case 14:
        if (Hv > Tt) {
          const double tzh = Tz / std::cos(th1);
          part.volumeText = "1/2x" + F3(tzh) + "x" + F3(Hv - Tt) + "x" + F3(B);
          part.volume = 0.5 * tzh * (Hv - Tt) * B;
          part.position = (tzh + Q24) / 3.0;
          part.positionText = "(" + F3(tzh) + Plus(Q24) + ")/3";
        }
        break;
      default:
        break;
    }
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
