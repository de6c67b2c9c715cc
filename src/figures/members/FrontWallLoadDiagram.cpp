#include "allowable/FrontWallCheck.h"
#include "figures/members/FrontWallLoadDiagram.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/LevelSeries.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/FigureLabels.h"
#include "figures/members/MemberFrame.h"
#include "printfile/FigureWriter.h"
#include "printfile/DynamicWaterCurve.h"
#include "base/GccFalseWarnings.h"

namespace {

using FigureLabels::Trim;

// A pressure counts as present above this (kN/m2).
constexpr double kPresent = 0.0001;
// The lower level of a band is taken this far above its stored level (m),
// so that its pressures are those just inside the band.
constexpr double kInside = 0.0001;
constexpr std::int16_t kSize = 70;
// A label set between the wall and its arrow's tail keeps this much of its
// size clear of the wall line (the room a reader leaves at a text's ends).
constexpr double kClearOfWall = 0.15;

double DynamicPressure(const DesignCase& bi, double level) {
  double yy = 0, Pdw = 0;
  bi.動水圧強度(level, yy, Pdw);
  return Pdw;
}

// The diagram of one call: the writer, the case and the level series.
class LoadDiagram {
 public:
  LoadDiagram(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
              double FrameHeight, const PlaneRect& DataRect, std::int32_t LoadCase)
      : bi_(bi), origin_(OffsetPoint), case_(LoadCase) {
    pattern_ = bi_.検討パターン();
    Z0_ = bi_.据付高();
    K_ = bi_.Target荷重(LoadCase);
    rw_ = bi_.残留水圧考慮();
    second_ = LoadCase == 1 && (pattern_ == 1 || (pattern_ == 2 && rw_));
    residualKey_ = LoadCase::kNormal;
    if (LoadCase == 1 && pattern_ == 1) residualKey_ = LoadCase::kSeismic;
    if (LoadCase == 1 && pattern_ == 2 && rw_) residualKey_ = LoadCase::kPullBack;
    residualRuns_ = !(LoadCase != 0 && pattern_ == 2 && !rw_);

    // The right edge reaches at least as far as every pressure the figures
    // of the case draw.
    rect_ = DataRect;
    rect_.right = std::max(DataRect.right, FrontWallLoadDiagram::LoadReach(bi));
    MemberFrame::SetUp(g_, Out, OffsetPoint, FrameWidth, FrameHeight, rect_);
  }

  void Draw() {
    Titles();
    OverallHeight();
    EarthPressure();
    ReserveLaterValues();
    EarthMarks();
    ResidualWater();
    if (pattern_ == 2 && case_ == 1) PullBack();
    LevelDimensions();
    if (pattern_ == 1 && case_ == 1 && bi_.DsSw() == 1) DynamicWater();
  }

 private:
  double e(double z) { return bi_.標高での荷重土圧(z, K_); }
  double r(double z) { return bi_.標高での荷重残留水圧(z, residualKey_); }
  std::string Value(double v) { return Trim(FormatFixed(v, bi_.fmt荷重())); }
  PlanePoint Mapped(const PlanePoint& p) const {
    PlanePoint q;
    g_.GraphPoint(p, q);
    return q;
  }
  PlanePoint At(double x, double z) const { return PlanePoint{x, z - Z0_}; }

  // The levels of the check positions in use.
  template <typename F>
  void ForEachCheck(F f) {
    for (std::int16_t i = 0; i <= 3; ++i)
      if (bi_.検討前壁(i) != Numerics::NoValue) f(i, FrontWallSectionLevel(bi_, i));
  }

  void Titles() {
    const double E = case_ == 0 ? bi_.荷重土圧Max(LoadCase::kNormal) + bi_.荷重残留水圧MaxOnBlock(LoadCase::kNormal) : rect_.right;
    const double XE = Mapped(PlanePoint{E, 0}).x;
    column_ = XE;
    const double y = origin_.y - 50;
    T0_ = PlanePoint{origin_.x + 100, y};
    g_.TextG("土圧", T0_, 1, 0, kSize, false);
    if (residualRuns_) {
      T0_ = PlanePoint{XE + 100, y};
      g_.TextG("残留水圧", T0_, 1, 0, kSize, false);
      column_ = T0_.x + 350;
    }
    if (pattern_ == 1 && case_ == 1 && bi_.DsSw() == 1) g_.TextG("動水圧", PlanePoint{column_, y}, 1, 0, kSize, false);
    if (pattern_ == 2 && case_ == 1) g_.TextG("引波波圧", PlanePoint{column_, y}, 1, 0, kSize, false);
  }

  void OverallHeight() {
    g_.MeasureH(PlanePoint{0, rect_.top}, PlanePoint{0, rect_.bottom}, -200,
                FormatFixed(rect_.top - rect_.bottom, bi_.fmt寸法()), 2, Numerics::NoValue, kSize);
  }

  void EarthPressure() {
    dims_.Clear();
    earth_.Clear();
    const double top = bi_.土圧標高(0, K_);
    dims_.DatAdd(top);
    earth_.DatAdd(top);
    const int layers = static_cast<int>(RoundHalfEven(bi_.土圧荷重層数(case_ == 1 ? 1 : 0)));
    for (int i = 0; i < layers; ++i) {
      const double z1 = bi_.土圧標高(i, K_);
      // A profile that runs on below the base is drawn down to it.
      if (z1 <= Z0_ + kInside) break;
      const double z2 = std::max(bi_.土圧標高(i + 1, K_), Z0_);
      // At an inner boundary the profile gives the value of the layer below.
      const double p1 = e(z1);
      const double p2 = e(z2 + 0.0000001);
      const PlanePoint P[4] = {At(p1, z1), At(p2, z2), At(0, z2), At(0, z1)};
      g_.PolylineD(P, 4, true, 0, 1);
      GCC_STRING_COPY_FALSE_WARNING_BEGIN
      g_.TextD(" " + Value(p1), P[3], 3, 0, kSize, false, 0);
      g_.TextD(" " + Value(p2), P[2], 1, 0, kSize, false, 0);
      GCC_STRING_COPY_FALSE_WARNING_END
      dims_.DatAdd(z2);
      earth_.DatAdd(z2);
    }
  }

  // The levels whose residual water pressure is written on the earth
  // outline (ResidualWater).
  std::array<double, 2> ResidualValueLevels() const {
    return {bi_.荷重残留水圧(1, second_ ? 2 : 1), Z0_};
  }
  // Whether a level of a profile lies on the wall, at its base or above:
  // the water below a block that stands above it loads nothing and is
  // not drawn.
  bool OnTheWall(double z) const { return z >= Z0_ - kInside; }
  // The outline the pull-back pressure stands on at the level z.
  double PullBackBase(double z) {
    return rw_ ? e(z) + bi_.標高での荷重残留水圧(z, LoadCase::kPullBack) : e(z);
  }

  // The places of the residual water's and the pull-back's values on the
  // outlines, written after the earth pressure's labels: taken first, so
  // that a label set beyond its arrow's tail keeps clear of them.
  void ReserveLaterValues() {
    if (residualRuns_)
      for (const double z : ResidualValueLevels())
        if (OnTheWall(z) && r(z) > kPresent) {
          GCC_STRING_COPY_FALSE_WARNING_BEGIN
          g_.ReserveText(" " + Value(r(z)), Mapped(At(e(z), z)), 1, 0, kSize);
          GCC_STRING_COPY_FALSE_WARNING_END
        }
    if (pattern_ == 2 && case_ == 1)
      for (std::int16_t n = 1; n <= 2; ++n) {
        const double Wn = bi_.荷重引波圧(n, LoadCase::kLevel1);
        const double pw = bi_.標高での荷重引波圧(Wn);
        if (OnTheWall(Wn) && pw > kPresent) g_.ReserveText(Value(pw) + "  ", Mapped(At(PullBackBase(Wn) + pw, Wn)), 7, 0, kSize);
      }
  }

  void EarthMarks() {
    ForEachCheck([&](std::int16_t i, double z) {
      const double p = e(z);
      // Above its arrow, or under it where an intensity is in the way,
      // where the arrow is long enough to hold it between the wall and its
      // tail; else (or where a text is in the way) beyond the arrow's tail,
      // above or under its line. Never over the wall: left of it stand the
      // level dimensions, drawn later.
      const PlanePoint at = Mapped(At(p, z));
      const std::string text = "PE" + FigureLabels::Number(i + 1) + "=" + Value(p) + "  ";
      const double wall = Mapped(At(0, z)).x;
      const bool fits = at.x - static_cast<double>(LenAnsi(text)) * kSize / 2 >= wall + kClearOfWall * kSize;
      std::vector<FigureWriter::TextPlace> places;
      if (fits) places.insert(places.end(), {{at, 7}, {at, 5}});
      places.insert(places.end(), {{at, 1}, {at, 3}});
      g_.TextClearG(text, places, 0, kSize, false);
      g_.LineYaD(At(p, z), At(0, z), 1);
    });
  }

  void ResidualWater() {
    bands_.Clear();
    bands_.MultAdd(earth_);
    if (!residualRuns_) return;
    const std::int32_t levelKey = second_ ? 2 : 1;
    dims_.DatAdd(Z0_);
    bands_.DatAdd(Z0_);
    // The level where the residual pressure begins bounds a band whatever
    // its pressure, so the bands follow the profile.
    if (OnTheWall(bi_.荷重残留水圧(0, levelKey))) bands_.DatAdd(bi_.荷重残留水圧(0, levelKey));
    for (const double z : ResidualValueLevels()) {
      const double pr = r(z);
      if (OnTheWall(z) && pr > kPresent) {
        GCC_STRING_COPY_FALSE_WARNING_BEGIN
        g_.TextD(" " + Value(pr), At(e(z), z), 1, 0, kSize, false, 0);
        GCC_STRING_COPY_FALSE_WARNING_END
        dims_.DatAdd(z);
        bands_.DatAdd(z);
      }
    }
    Bands([&](double z) { return e(z); }, [&](double z) { return r(z); }, false);

    ForEachCheck([&](std::int16_t, double z) {
      const double rc = bi_.標高での荷重残留水圧(z, second_ ? LoadCase::kPullBack : LoadCase::kNormal);
      const PlanePoint P0 = At(e(z), z);
      const PlanePoint P1 = At(e(z) + rc, z);
      PlanePoint P2 = Mapped(P1);
      P2.x = T0_.x;
      g_.TextG("  " + Value(rc) + " ", P2, 1, 0, kSize, true);
      if (rc > kPresent) g_.LineYaD(P1, P0, 1);
    });
  }

  // The bands between consecutive levels of the band series (highest
  // first) where the pressure p is present, laid on the outline base: three
  // sides, the fourth lies on the outline. belowTop: only bands whose lower
  // level lies below the top pull-back level.
  template <typename Base, typename Pressure>
  void Bands(Base base, Pressure p, bool belowTop) {
    bands_.DatSort(true);
    const int N = static_cast<int>(bands_.Count());
    const double W0 = bi_.荷重引波圧(0, LoadCase::kLevel1);
    for (int k = 0; k <= N - 2; ++k) {
      const double a = bands_.Data(static_cast<std::int16_t>(k));
      const double b = bands_.Data(static_cast<std::int16_t>(k + 1)) + kInside;
      if (!OnTheWall(b)) break;  // under the base: nothing more to draw
      const double pa = p(a), pb = p(b);
      if (pa <= kPresent && pb <= kPresent) continue;
      const double sa = base(a), sb = base(b);
      const PlanePoint P[4] = {At(sa, a), At(sa + pa, a), At(sb + pb, b), At(sb, b)};
      if (!belowTop || b < W0) g_.PolylineD(P, 4, false, 0, 1);
    }
  }

  void PullBack() {
    auto s = [&](double z) { return PullBackBase(z); };
    auto w = [&](double z) { return bi_.標高での荷重引波圧(z); };
    const double W0 = bi_.荷重引波圧(0, LoadCase::kLevel1);
    dims_.DatAdd(Z0_);
    bands_.DatAdd(Z0_);
    if (OnTheWall(W0)) {
      dims_.DatAdd(W0);
      bands_.DatAdd(W0);
    }
    for (std::int16_t n = 1; n <= 2; ++n) {
      const double Wn = bi_.荷重引波圧(n, LoadCase::kLevel1);
      const double pw = w(Wn);
      if (OnTheWall(Wn) && pw > kPresent) {
        g_.TextD(Value(pw) + "  ", At(s(Wn) + pw, Wn), 7, 0, kSize, false, 0);
        dims_.DatAdd(Wn);
        bands_.DatAdd(Wn);
      }
    }
    Bands(s, w, true);

    ForEachCheck([&](std::int16_t, double z) {
      const PlanePoint P0 = At(s(z), z);
      const PlanePoint P1 = At(s(z) + w(z), z);
      PlanePoint P2 = Mapped(P1);
      P2.x = column_;
      g_.TextG("  " + Value(w(z)) + " ", P2, 1, 0, kSize, true);
      if (w(z) > kPresent) g_.LineYaD(P1, P0, 1);
    });
  }

  void LevelDimensions() {
    ForEachCheck([&](std::int16_t, double z) { dims_.DatAdd(z); });
    dims_.DatSort(false);
    const int N = static_cast<int>(dims_.Count());
    for (int k = 0; k <= N - 2; ++k) {
      const double z1 = dims_.Data(static_cast<std::int16_t>(k));
      const double z2 = dims_.Data(static_cast<std::int16_t>(k + 1));
      g_.MeasureH(At(0, z1), At(0, z2), -100, FormatFixed(z2 - z1, bi_.fmt寸法()), k % 2 == 0 ? 6 : 2,
                  Numerics::NoValue, kSize);
    }
  }

  void DynamicWater() {
    // The earth pressure of the case and the residual water of the normal
    // case at the base.
    const double x0 = bi_.標高での荷重土圧(Z0_, K_) + bi_.標高での荷重残留水圧(Z0_, LoadCase::kNormal);
    auto Pdw = [&](double level) { return DynamicPressure(bi_, level); };
    DrawDynamicWaterCurve(g_, bi_, x0, Z0_);

    for (std::int16_t i = 0; i <= 3; ++i) {
      if (bi_.検討前壁(i) == Numerics::NoValue) continue;
      const double z = bi_.検討前壁(i) + Z0_ + bi_.寸法(寸法項目::底版厚);
      const double p = Pdw(z);
      const PlanePoint P0 = At(x0, z);
      const PlanePoint P1 = At(x0 + p, z);
      PlanePoint P2 = Mapped(P0);
      P2.x = column_;
      g_.TextG(FormatNumber(p, "#0.000") + " ", P2, 1, 0, kSize, true);
      g_.LineYaD(P1, P0, 1);
    }
  }

  const DesignCase& bi_;
  FigureWriter g_;
  PlaneRect rect_;
  PlanePoint origin_;
  std::int32_t case_;
  std::int16_t pattern_ = 0;
  double Z0_ = 0;
  std::int32_t K_ = LoadCase::kNormal;
  bool rw_ = false;
  bool second_ = false;  // the second residual profile is drawn
  std::int32_t residualKey_ = LoadCase::kNormal;
  bool residualRuns_ = true;
  PlanePoint T0_;           // the last of the titles "土圧" and "残留水圧"
  double column_ = 0;   // x of the second-case title and values
  LevelSeries dims_, earth_, bands_;
};

}  // namespace

namespace FrontWallLoadDiagram {

double LoadReach(const DesignCase& bi) {
  // The normal case always draws the residual water of the first profile;
  // the seismic case, and the pull-back case with residual water, that of
  // the second profile.
  // The residual water as far as it acts on the block.
  const double first = bi.荷重残留水圧MaxOnBlock(LoadCase::kNormal);
  const double both = std::max(first, bi.荷重残留水圧MaxOnBlock(LoadCase::kSeismic));
  switch (bi.検討パターン()) {
    case 1: {
      double reach = bi.荷重土圧Max(LoadCase::kSeismic) + both;
      if (bi.DsSw() == 1) reach += DynamicPressure(bi, bi.据付高());
      return reach;
    }
    case 2: return bi.荷重土圧Max(LoadCase::kPullBack) + bi.荷重引波圧Max() + (bi.残留水圧考慮() ? both : first);
    default: return bi.荷重土圧Max(LoadCase::kNormal) + first;
  }
}

void DrawFrontWallLoad(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                 double FrameHeight, const PlaneRect& DataRect, std::int32_t LoadCase) {
  LoadDiagram(bi, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect, LoadCase).Draw();
}

}  // namespace FrontWallLoadDiagram
