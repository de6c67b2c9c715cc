#include "BlockShapes.h"

#include <cmath>

namespace BlockShapes {

bool HasFooting(Shape s) { return s == SlopedFooting || s == LevelFooting; }

Section SectionOf(Shape s, const Dims& d) {
  Section sec;
  sec.shape = s;
  if (s == InclinedWall) {
    // The front face rises vertically by Ha, then leans back by Lz to the
    // top; the top edge of the wall runs square to the leaning face.
    const double t = std::atan(d.Lz / (d.H - d.HaWall));
    sec.inclination = t;
    const QPointF along(std::cos(t), -std::sin(t));
    sec.heel = d.L;
    sec.topFront = QPointF(d.Lz, d.H);
    sec.topBack = sec.topFront + d.Tz * along;
    // The land face runs parallel to the leaning front face.
    const double yh = d.Tt + d.Sh;
    sec.haunchTop = QPointF(sec.topBack.x() - (sec.topBack.y() - yh) * std::tan(t), yh);
    sec.haunchFoot = QPointF(sec.haunchTop.x() + d.Sh, d.Tt);
    sec.wallFront = 0;
    sec.wallBack = sec.topBack.x();
    const QPointF p3 = sec.topFront + (d.Tz + d.Sh) * along;
    sec.backTop = p3.y();
    sec.panel = {{0, 0},        {0, d.HaWall}, sec.topFront, sec.topBack, sec.haunchTop,
                 sec.haunchFoot, {d.L, d.Tt},  {d.L, 0}};
    sec.counterfort = {sec.topBack, p3, {d.L, p3.y()}, {d.L, d.Tt}, sec.haunchFoot, sec.haunchTop};
    return sec;
  }
  const bool footing = HasFooting(s);
  const double la = footing ? d.La : 0, ha = footing ? d.Ha : 0, sa = footing ? d.Sa : 0;
  const double u = la + d.Tz;
  sec.wallFront = la;
  sec.wallBack = u;
  sec.heel = la + d.L;
  sec.backTop = d.Tt + d.Hf;
  sec.topFront = QPointF(la, d.H);
  sec.topBack = QPointF(u, d.H);
  sec.haunchTop = QPointF(u, d.Tt + d.Sh);
  sec.haunchFoot = QPointF(u + d.Sh, d.Tt);
  sec.panel = {{0, 0}};
  if (footing) {
    sec.panel.push_back({0, ha});
    // The sloped footing rises to the wall; the level one keeps its
    // thickness and meets the wall with a haunch Sa high.
    if (s == LevelFooting) sec.panel.push_back({la - sa, ha});
    sec.panel.push_back({la, ha + sa});
  }
  sec.panel.insert(sec.panel.end(), {{la, d.H}, sec.topBack, sec.haunchTop, sec.haunchFoot,
                                     {sec.heel, d.Tt}, {sec.heel, 0}});
  sec.counterfort = {sec.topBack,  {u + d.Lf, d.H}, {sec.heel, sec.backTop}, {sec.heel, d.Tt},
                     sec.haunchFoot, sec.haunchTop};
  return sec;
}

double WallMiddleAt(const Section& sec, const Dims& d, double y) {
  if (sec.shape != InclinedWall) return sec.wallFront + d.Tz / 2;
  return (SeaFaceAt(sec, d, y) + LandFaceAt(sec, y)) / 2;
}

double LandFaceAt(const Section& sec, double y) {
  if (sec.shape != InclinedWall) return sec.wallBack;
  return sec.haunchTop.x() + (y - sec.haunchTop.y()) * std::tan(sec.inclination);
}

double SeaFaceAt(const Section& sec, const Dims& d, double y) {
  if (sec.shape != InclinedWall) return sec.wallFront;
  return y <= d.HaWall ? 0 : (y - d.HaWall) * std::tan(sec.inclination);
}

double BackEdgeAt(const Section& sec, const Dims& d, double y) {
  if (sec.shape == InclinedWall) return sec.heel;  // its counterfort reaches the top at the heel
  // Below the lower end of its slope the back edge is vertical, at the heel.
  if (y <= sec.backTop) return sec.heel;
  const double x0 = sec.wallBack + d.Lf, y0 = d.H;
  const double x1 = sec.heel, y1 = sec.backTop;
  if (std::abs(y0 - y1) < 1e-9) return x1;
  return x0 + (x1 - x0) * (y0 - y) / (y0 - y1);
}

std::vector<double> CounterfortCentres(int counterforts, const Dims& d) {
  if (counterforts == 2) return {d.Ba, d.Ba + d.Bb};
  return {d.B / 2};
}

Section Shifted(const Section& sec, double dx) {
  Section s = sec;
  const QPointF by(dx, 0);
  for (QPointF& p : s.panel) p += by;
  for (QPointF& p : s.counterfort) p += by;
  s.wallFront += dx;
  s.wallBack += dx;
  s.heel += dx;
  s.topFront += by;
  s.topBack += by;
  s.haunchTop += by;
  s.haunchFoot += by;
  return s;
}

std::vector<QPointF> FootingOutline(const Dims& d) {
  return {{0, 0}, {0, d.Ha}, {d.La, d.Ha + d.Sa}, {d.La, 0}};
}

SlabSections BaseSlabSections(const Section& sec, const Dims& d, bool fromFrontFace) {
  SlabSections s;
  if (fromFrontFace) {
    s.first = sec.wallFront;
  } else if (sec.shape == InclinedWall) {
    // The middle of the wall's horizontal thickness, Tz / cos of the lean.
    s.first = d.Tz / std::cos(sec.inclination) / 2;
  } else {
    s.first = sec.wallFront + d.Tz / 2;
  }
  s.heel = sec.heel;
  s.middle = (s.first + s.heel) / 2;
  return s;
}

FootingSections FootingShearSections(Shape s, const Dims& d) {
  FootingSections f;
  f.rootHeight = s == SlopedFooting ? d.Ha + d.Sa : d.Ha;
  f.root = d.La;
  f.away = d.La - f.rootHeight / 2;
  return f;
}

namespace {

// Area and first moment about x = 0 of a closed polygon.
void AreaMoment(const std::vector<QPointF>& poly, double* area, double* moment) {
  double a = 0, m = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const QPointF& p = poly[i];
    const QPointF& q = poly[(i + 1) % poly.size()];
    const double cross = p.x() * q.y() - q.x() * p.y();
    a += cross;
    m += (p.x() + q.x()) * cross;
  }
  *area = std::abs(a / 2);
  *moment = std::abs(m / 6);
}

}  // namespace

double CentreOfGravityX(Shape s, int counterforts, const Dims& d) {
  const Section sec = SectionOf(s, d);
  double a1 = 0, m1 = 0, a2 = 0, m2 = 0;
  AreaMoment(sec.panel, &a1, &m1);
  AreaMoment(sec.counterfort, &a2, &m2);
  const double n = s == InclinedWall ? 1 : counterforts;
  return (m1 * d.B + m2 * d.Tf * n) / (a1 * d.B + a2 * d.Tf * n);
}

BarPositions HangingBars(const Hanging& t, const Dims& d, const BarInputs& in) {
  const Section sec = SectionOf(t.shape, d);
  const double mid = d.B / 2;
  BarPositions p;
  p.liftX = CentreOfGravityX(t.shape, t.counterforts, d);
  p.frontAlong = {mid - in.b / 2, mid + in.b / 2};
  if (t.shape == InclinedWall) {
    // Three bars: on the sea face at ｈ２, and on the top of the
    // counterfort l before the heel.
    p.front = QPointF(SeaFaceAt(sec, d, in.h2), in.h2);
    p.rear = QPointF(sec.heel - in.l, sec.backTop);
    p.liftY = sec.backTop + in.h1;
    p.rearAlong = {mid};
    return p;
  }
  // The layouts that place the counterfort-side bars by the height ｈ２.
  const bool byHeight = (t.counterforts == 1 && t.bars == 3) || (t.counterforts == 2 && t.bars != 3);
  p.front = QPointF(sec.wallFront + d.Tz / 2, d.H);
  const double rearX = !byHeight || t.arrangement == 1 ? sec.heel - in.l : BackEdgeAt(sec, d, in.h2);
  p.rear = QPointF(rearX, byHeight ? in.h2 : d.Tt);
  p.liftY = d.H + in.h1;
  if (t.bars == 6) p.frontAlong.insert(p.frontAlong.end(), {mid - in.l / 2, mid + in.l / 2});
  if (t.bars == 3)
    p.rearAlong = {mid};
  else if (t.counterforts == 2)
    p.rearAlong = {mid - d.Bb / 2, mid + d.Bb / 2};
  else
    p.rearAlong = {mid - in.b / 2, mid + in.b / 2};
  return p;
}

}  // namespace BlockShapes
