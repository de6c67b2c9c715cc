#include "Pictures.h"

#include <QRegularExpression>
#include <cmath>

#include "BlockShapes.h"
#include "Draft.h"

using namespace BlockShapes;

namespace {

// The picture boxes' sizes in twips, as the pages place them, shown at 96
// dots per inch (15 twips to the pixel): each bitmap fills its box at the
// window's start-up size.
int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
const QSize kKeijyoBox(Px(4450), Px(5260));  // pic形状寸法, design conditions
const QSize kShapeBox(Px(5450), Px(5600));   // pic一般形状, shape page
const QSize kKentouBox(Px(4400), Px(5600));  // Pic検討位置, check positions
const QSize kDoatuBox(Px(5400), Px(5600));   // picKajyu(0), loads
const QSize kTuriBox(Px(3800), Px(5600));    // pic吊筋, hanging bars

const Dims kDims;

QString U(const char* s) { return QString::fromUtf8(s); }

// The shape page's option captions.
QString ShapeCaption(Shape s) {
  switch (s) {
    case SlopedFooting: return U("前壁垂直･ﾌｰﾁﾝｸﾞ台形");
    case LevelFooting: return U("前壁垂直・ﾌｰﾁﾝｸﾞ水平");
    case InclinedWall: return U("前壁傾斜");
    default: return U("前壁垂直･ﾌｰﾁﾝｸﾞなし");
  }
}

constexpr int kCut = 215;      // grey of the cut section (front wall, slab, footing)
constexpr int kBeyond = 255;   // the counterfort seen beyond the cut
constexpr int kSoil = 238;     // backfill

// The cross-section: the counterfort beyond, then the cut panel over it.
void DrawSection(Draft& dr, const Section& sec, bool counterfortDashed = false) {
  dr.Polygon(sec.counterfort, counterfortDashed ? -1 : kBeyond, 1.0,
             counterfortDashed ? Qt::DashLine : Qt::SolidLine);
  dr.Polygon(sec.panel, kCut, 1.6);
}

// The plan: footing, front wall, base slab and the counterforts with their
// centre lines; x along the depth, y along the width.
void DrawPlan(Draft& dr, const Section& sec, int counterforts) {
  const Dims& d = kDims;
  auto rect = [](double x1, double y1, double x2, double y2) {
    return std::vector<QPointF>{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  };
  if (HasFooting(sec.shape)) dr.Polygon(rect(0, 0, sec.wallFront, d.B), 255, 1.2);
  dr.Polygon(rect(sec.wallBack, 0, sec.heel, d.B), 255, 1.2);
  dr.Polygon(rect(sec.wallFront, 0, sec.wallBack, d.B), kCut, 1.2);
  for (double c : CounterfortCentres(counterforts, d)) {
    dr.Polygon(rect(sec.wallBack, c - d.Tf / 2, sec.heel, c + d.Tf / 2), kCut, 1.2);
    const QPointF a = dr.Px(sec.wallFront, c) - QPointF(5, 0), b = dr.Px(sec.heel, c) + QPointF(5, 0);
    dr.LinePx(a, b, 0.6, Qt::DashDotLine);
  }
}

// The finished picture; its labels go to the glyph check.
QImage Done(Draft& dr, std::vector<QString>* labels) {
  labels->insert(labels->end(), dr.Labels().begin(), dr.Labels().end());
  return dr.Finish();
}

// ------------------------------------------------------------ shape page

QImage ShapePicture(Shape s, int counterforts, std::vector<QString>* labels) {
  const Dims& d = kDims;
  const QSize size = kShapeBox;
  Draft dr(size.width(), size.height());
  dr.Text({4, 3}, ShapeCaption(s) + U("　扶壁") + (counterforts == 2 ? U("２ 枚") : U("１ 枚")), 3, 13, true);
  const Section sec = SectionOf(s, d);

  // Cross-section with the dimensions of the shape.
  dr.Text({4, 24}, U("断面図"), 3, 11);
  dr.View(QRectF(0, 0, sec.heel, d.H), QRectF(70, 52, size.width() - 70 - 44, 172));
  DrawSection(dr, sec);
  dr.Text(dr.Px((sec.wallBack + sec.heel) / 2 + 0.25, (d.H + d.Tt) / 2 + 0.1), U("扶壁"), 0, 11);
  const QPointF haunchMid = (sec.haunchTop + sec.haunchFoot) / 2;
  dr.Leader(haunchMid, dr.Px(haunchMid) + QPointF(30, -24), U(Symbol::Sh));
  dr.DimV(0, d.H, 0, -42, U(Symbol::H), 0, sec.topFront.x());
  // Ｌ from the sea face of the front wall to the heel, La in front of it.
  dr.DimH(sec.wallFront, sec.heel, 0, 14, U(Symbol::L));
  if (HasFooting(s)) dr.DimH(0, sec.wallFront, 0, 14, U(Symbol::La));
  dr.DimV(0, d.Tt, sec.heel, 14, U(Symbol::Tt));
  if (s == InclinedWall) {
    dr.DimH(0, d.Lz, d.H, -14, U(Symbol::Lz), d.HaWall, d.H);
    dr.DimV(0, d.HaWall, 0, -16, U(Symbol::Ha));
    const QPointF topMid = (sec.topFront + sec.topBack) / 2;
    dr.Leader(topMid, dr.Px(topMid) + QPointF(34, -12), U(Symbol::Tz));
  } else {
    if (HasFooting(s)) {
      dr.DimV(0, d.Ha, 0, -16, U(Symbol::Ha));
      dr.DimV(d.Ha, d.Ha + d.Sa, 0, -16, U(Symbol::Sa), 0, sec.wallFront);
    }
    dr.DimH(sec.wallFront, sec.wallBack, d.H, -14, U(Symbol::Tz));
    dr.DimH(sec.wallBack, sec.wallBack + d.Lf, d.H, -14, U(Symbol::Lf));
    dr.DimV(d.Tt, sec.backTop, sec.heel, 14, U(Symbol::Hf));
  }
  // Plan with the counterforts.
  dr.Text({4, 240}, U("平面図"), 3, 11);
  dr.View(QRectF(0, 0, sec.heel, d.B), QRectF(96, 250, 190, size.height() - 250 - 8));
  DrawPlan(dr, sec, counterforts);
  const std::vector<double> cs = CounterfortCentres(counterforts, d);
  dr.DimV(0, d.B, 0, -36, U(Symbol::B));
  if (counterforts == 2) {
    dr.DimV(0, cs[0], 0, -14, U(Symbol::Ba), 0, sec.wallFront);
    dr.DimV(cs[0], cs[1], 0, -14, U(Symbol::Bb), sec.wallFront, sec.wallFront);
    dr.DimV(cs[1], d.B, 0, -14, U(Symbol::Ba), sec.wallFront, 0);
  }
  dr.DimV(cs.back() - d.Tf / 2, cs.back() + d.Tf / 2, sec.heel, 14, U(Symbol::Tf));
  return Done(dr, labels);
}

// ------------------------------------------------- design-conditions page

QImage LevelsPicture(Shape s, std::vector<QString>* labels) {
  const Dims& d = kDims;
  const QSize size = kKeijyoBox;
  Draft dr(size.width(), size.height());
  dr.Text({4, 3}, U("形状寸法(標高m)"), 3, 13, true);
  const Section sec = SectionOf(s, d);
  const double left = -1.2, right = sec.heel + 1.0;
  dr.View(QRectF(left, -0.3, right - left, d.H + 0.6), QRectF(2, 24, size.width() - 4, 200));

  const double fill = d.H - 0.25, boundary1 = 2.0, boundary2 = 1.05;
  const double hwl = 2.35, lwl = 1.3, rwl = 1.5;
  // Backfill behind the front wall, up to the fill level.
  dr.Polygon({{LandFaceAt(sec, fill), fill}, {right, fill}, {right, 0}, {sec.heel, 0}, {sec.heel, d.Tt},
              sec.haunchFoot, sec.haunchTop},
             kSoil, 0.0, Qt::NoPen);
  dr.Line({LandFaceAt(sec, fill), fill}, {right, fill}, 1.0);
  // The sea in front, between the two tide levels a wavy surface.
  dr.Line({left, 0}, {right, 0}, 1.0);
  DrawSection(dr, sec, true);

  // ① on the crown, ② at the block base, on the sea side.
  dr.Level(d.H, SeaFaceAt(sec, d, d.H) - 0.8, sec.topBack.x(), SeaFaceAt(sec, d, d.H) - 0.45, U("①"), false,
           Qt::DotLine);
  dr.Level(0, left + 0.1, 0, -0.45, U("②"), false, Qt::SolidLine);
  // ③ to ⑤ behind the wall, just beyond the heel.
  const double mark = sec.heel + 6 / dr.Scale();
  dr.Level(fill, LandFaceAt(sec, fill), right, mark, U("③"), true, Qt::SolidLine);
  dr.Level(boundary1, LandFaceAt(sec, boundary1), right, mark, U("④"), true);
  dr.Level(boundary2, LandFaceAt(sec, boundary2), right, mark, U("⑤"), true);
  // The backfill layers between the boundaries, named in the open backfill
  // at the right edge, clear of the counterfort and the R.W.L.
  const double layerX = dr.Px(right, 0).x() - 2;
  auto layer = [&](double y, const char* name) { dr.Text({layerX, dr.Px(0, y).y()}, U(name), 6, 11); };
  layer((fill + boundary1) / 2, "Ａ層");
  layer((boundary1 + boundary2) / 2, "Ｂ層");
  layer(boundary2 / 2, "Ｃ層");
  // Tide levels: H.W.L and L.W.L in front, R.W.L behind.
  const double sea = left + 0.15;
  dr.Level(hwl, sea, SeaFaceAt(sec, d, hwl), sea + 0.15, U("Ｈ.Ｗ.Ｌ"), true);
  dr.Level(lwl, sea, SeaFaceAt(sec, d, lwl), sea + 0.15, U("Ｌ.Ｗ.Ｌ"), true);
  dr.Level(rwl, LandFaceAt(sec, rwl), sec.heel - 0.2, LandFaceAt(sec, rwl) + 0.2, U("Ｒ.Ｗ.Ｌ"), true,
           Qt::DashDotLine);

  // The legend: what each level is.
  const char* const legend[] = {"① 天端高", "② ﾌﾞﾛｯｸ据付高", "③ 盛土高", "④ 裏込土境界線１",
                                "⑤ 裏込土境界線２", "Ａ層～Ｃ層 裏込土（④,⑤で区分）"};
  double y = 232;
  for (const char* line : legend) {
    dr.Text({12, y}, U(line), 3, 12);
    y += 18;
  }
  return Done(dr, labels);
}

// ------------------------------------------------------ check positions

QImage PositionsPicture(Shape s, std::vector<QString>* labels) {
  const Dims& d = kDims;
  const QSize size = kKentouBox;
  Draft dr(size.width(), size.height());
  dr.Text({4, 3}, U("検討位置"), 3, 13, true);
  const Section sec = SectionOf(s, d);
  const double left = -1.0, right = sec.heel + 1.0;
  dr.View(QRectF(left, -0.45, right - left, d.H + 0.6), QRectF(2, 26, size.width() - 4, 200));
  DrawSection(dr, sec);

  // The top of the base slab, from which ｈ and ｈｆ are measured.
  dr.Line({left + 0.05, d.Tt}, {right - 0.05, d.Tt}, 0.6, Qt::DashDotLine);

  // Front wall: ① to ④ at the heights ｈ, across the wall.
  const double h[] = {0.55, 1.05, 1.6, 2.15};
  const char* const wallNo[] = {"①", "②", "③", "④"};
  const double scaleX = left + 0.45;
  for (int i = 0; i < 4; ++i) {
    const double y = d.Tt + h[i];
    dr.Line({SeaFaceAt(sec, d, y), y}, {LandFaceAt(sec, y), y}, 2.0);
    dr.Line({scaleX, y}, {SeaFaceAt(sec, d, y), y}, 0.6, Qt::DotLine);
    dr.Text(dr.Px(scaleX, y) + QPointF(-3, 0), U(wallNo[i]), 6, 12);
  }
  // The heights ｈ, from the top of the slab.
  const QPointF base = dr.Px(scaleX, d.Tt);
  dr.LinePx(base, dr.Px(scaleX, d.Tt + h[3]), 0.8);
  for (double hi : h) dr.ArrowPx(dr.Px(scaleX, d.Tt + hi), base);
  dr.Text(dr.Px(scaleX, d.Tt + (h[0] / 2)) + QPointF(3, 0), U("ｈ"), 2, 12);

  // Counterfort: ⑤ and ⑥ at the heights ｈｆ, and ｈｆ = 0 always.
  const double hf[] = {0.3, 0.8};
  const char* const fhkNo[] = {"⑤", "⑥"};
  const double fhkX = right - 0.45;
  for (int i = 0; i < 2; ++i) {
    const double y = d.Tt + hf[i];
    dr.Line({LandFaceAt(sec, y), y}, {BackEdgeAt(sec, d, y), y}, 2.0, Qt::DashLine);
    dr.Line({BackEdgeAt(sec, d, y), y}, {fhkX, y}, 0.6, Qt::DotLine);
    dr.Text(dr.Px(fhkX, y) + QPointF(3, 0), U(fhkNo[i]), 2, 12);
  }
  const QPointF fbase = dr.Px(fhkX, d.Tt);
  dr.LinePx(fbase, dr.Px(fhkX, d.Tt + hf[1]), 0.8);
  for (double hi : hf) dr.ArrowPx(dr.Px(fhkX, d.Tt + hi), fbase);
  dr.Text(dr.Px(fhkX, d.Tt + hf[1]) + QPointF(0, -8), U("ｈｆ"), 8, 12);
  dr.Text(QPointF(size.width() - 2, dr.Px(fhkX, d.Tt).y() + 2), U("ｈｆ=0"), 5, 11);

  // Base slab: ① at the front-wall centre or its front face, ② the middle
  // of the span, ③ the heel.
  const double start = sec.shape == InclinedWall ? WallMiddleAt(sec, d, 0) : sec.wallFront + d.Tz / 2;
  const double front = sec.shape == InclinedWall ? 0.0 : sec.wallFront;
  const double slab[] = {start, (start + sec.heel) / 2, sec.heel};
  const char* const slabNo[] = {"①", "②", "③"};
  for (int i = 0; i < 3; ++i) {
    dr.Line({slab[i], -0.08}, {slab[i], d.Tt + 0.08}, 2.0);
    dr.Text(dr.Px(slab[i], 0) + QPointF(0, 7), U(slabNo[i]), 4, 12);
  }
  dr.Line({front, -0.08}, {front, d.Tt + 0.08}, 1.2, Qt::DashLine);

  // Footing: the shear check at the root, or half the footing height away.
  if (HasFooting(s)) {
    const double rootH = s == SlopedFooting ? d.Ha + d.Sa : d.Ha;
    const double away = sec.wallFront - rootH / 2;
    dr.Line({sec.wallFront, -0.08}, {sec.wallFront, rootH + 0.3}, 1.0, Qt::DotLine);
    dr.Line({away, -0.08}, {away, rootH + 0.25}, 1.0, Qt::DotLine);
    // Named under the block with the base-slab sections, away from the
    // footing's haunch.
    dr.Text(dr.Px(away, 0) + QPointF(0, 7), U("Ｓ"), 4, 11);
  }

  const std::vector<const char*> legend = {
      "①～④ 前壁検討位置　ｈ：底版上面から", "⑤,⑥ 扶壁検討位置　ｈｆ：底版上面から",
      "ｈｆ = 0.0 は無条件に検討", "底版 ①②③：底版検討位置（３箇所）",
      "　２箇所は①③、①は前壁中央(実線)", "　または前壁前面(破線)"};
  double y = 236;
  for (const char* line : legend) {
    dr.Text({6, y}, U(line), 3, 11);
    y += 16;
  }
  if (HasFooting(s)) dr.Text({6, y}, U("Ｓ：ﾌｰﾁﾝｸﾞせん断力の照査位置(付根/ﾌｰﾁﾝｸﾞ高/2)"), 3, 11);
  return Done(dr, labels);
}

// ----------------------------------------------------- earth pressure

QImage LayersPicture(int points, std::vector<QString>* labels) {
  const Dims& d = kDims;
  const QSize size = kDoatuBox;
  Draft dr(size.width(), size.height());
  dr.Text({4, 3}, U("土圧 荷重数 ") + QString::number(points), 3, 13, true);
  const Section sec = SectionOf(NoFooting, d);
  // The block on the left, the pressure on the vertical through the heel.
  dr.View(QRectF(-0.2, -0.3, sec.heel + 0.4, d.H + 0.55), QRectF(4, 30, 150, 230));
  DrawSection(dr, sec, true);
  const double top = d.H - 0.1;  // the top of the earth pressure
  const QPointF axisTop = dr.Px(sec.heel, top), axisBottom = dr.Px(sec.heel, 0);
  const double x0 = axisTop.x();

  // Points 1 to n evenly from the top to the base; in each layer the
  // pressure grows downward, and drops at a change point where the layer
  // below begins.
  std::vector<double> ys;
  for (int k = 0; k < points; ++k)
    ys.push_back(axisTop.y() + (axisBottom.y() - axisTop.y()) * k / (points - 1));
  const int layers = points - 1;
  std::vector<double> topP(layers), bottomP(layers);
  double p = 10;
  for (int j = 0; j < layers; ++j) {
    topP[j] = p;
    bottomP[j] = p + 36.0 / layers * 2;
    p = bottomP[j] - 12;
  }
  const double widthMax = size.width() - x0 - 44;
  double most = 0;
  for (double b : bottomP) most = std::max(most, b);
  const double k = widthMax / most;

  for (int j = 0; j < layers; ++j) {
    const double ya = ys[j], yb = ys[j + 1];
    const double a = x0 + topP[j] * k, b = x0 + bottomP[j] * k;
    QPolygonF poly{QPointF(x0, ya), QPointF(a, ya), QPointF(b, yb), QPointF(x0, yb)};
    dr.Painter().setPen(QPen(Qt::black, 1.2));
    dr.Painter().setBrush(QColor(225, 225, 225));
    dr.Painter().drawPolygon(poly);
    dr.Painter().setBrush(Qt::NoBrush);
    // The pressure acts on the wall: arrows toward the axis.
    for (double f : points <= 3 ? std::vector<double>{0.35, 0.75} : std::vector<double>{0.7}) {
      const double y = ya + (yb - ya) * f, x = a + (b - a) * f;
      dr.LinePx(QPointF(x - 2, y), QPointF(x0 + 2, y), 0.7);
      dr.ArrowPx(QPointF(x0 + 1, y), QPointF(x, y));
    }
  }
  dr.LinePx(axisTop + QPointF(0, -10), axisBottom + QPointF(0, 6), 1.0);

  // The points: ① at the top, the unprimed number the bottom of the layer
  // above, the primed one the top of the layer below at the same level.
  const QString numbers = U("①②③④⑤");
  for (int kpt = 0; kpt < points; ++kpt) {
    const QString no = numbers.mid(kpt, 1);
    const double y = ys[kpt];
    // The level: a line back to the wall and a ▽.
    const QPointF wall = dr.Px(LandFaceAt(sec, 0), 0);
    if (kpt > 0 && kpt < points - 1) dr.LinePx(QPointF(wall.x() + 2, y), QPointF(x0, y), 0.8, Qt::DashLine);
    const QPointF m(x0 - 16, y);
    dr.Painter().setPen(QPen(Qt::black, 0.9));
    dr.Painter().setBrush(Qt::white);
    dr.Painter().drawPolygon(QPolygonF{m, m + QPointF(-4, -7), m + QPointF(4, -7)});
    dr.Painter().setBrush(Qt::NoBrush);
    if (kpt == 0) {
      dr.Text(QPointF(x0 + topP[0] * k + 3, y), no, 2, 12);
    } else {
      dr.Text(QPointF(x0 + bottomP[kpt - 1] * k + 3, y - 1), no, 1, 12);
      if (kpt < points - 1) dr.Text(QPointF(x0 + topP[kpt] * k - 2, y + 1), no + U("’"), 5, 12);
    }
  }
  dr.Text(QPointF(x0 - 22, ys[0] - 4), U("標高"), 7, 11);
  // The intensity of the last point, measured from the axis.
  const double yb = ys.back() + 14, xb = x0 + bottomP.back() * k;
  dr.LinePx(QPointF(x0, yb), QPointF(xb, yb), 0.8);
  dr.LinePx(QPointF(xb, ys.back() + 2), QPointF(xb, yb + 3), 0.7);
  dr.ArrowPx(QPointF(x0, yb), QPointF(xb, yb));
  dr.ArrowPx(QPointF(xb, yb), QPointF(x0, yb));
  dr.Text(QPointF((x0 + xb) / 2, yb + 1), U("強度"), 4, 11);

  double y = 290;
  dr.Text({8, y}, U("No.  ▽ 標高(m)　→ 強度(kN/m2)"), 3, 12);
  y += 18;
  if (points > 2) {
    dr.Text({8, y}, numbers.mid(1, 1) + U("：上の層の下端"), 3, 12);
    y += 18;
    dr.Text({8, y}, numbers.mid(1, 1) + U("’：下の層の上端（標高は同じ）"), 3, 12);
    y += 18;
  }
  dr.Text({8, y}, U("①：土圧の上端　") + numbers.mid(points - 1, 1) + U("：下端"), 3, 12);
  return Done(dr, labels);
}

// -------------------------------------------------------- hanging bars

struct Hanging {
  int counterforts;  // 1 or 2
  int bars;          // 3, 4 or 6
  int arrangement;   // 0 bars in the counterfort, 1 holes in it
  Shape shape;
};

QImage HangingPicture(const Hanging& t, std::vector<QString>* labels) {
  const Dims& d = kDims;
  const QSize size = kTuriBox;
  Draft dr(size.width(), size.height());
  dr.Text({4, 3}, U("扶壁") + (t.counterforts == 2 ? U("２ 枚") : U("１ 枚")) + U("　") +
                      (t.bars == 3 ? U("３本") : t.bars == 4 ? U("４本") : U("６本")),
          3, 13, true);
  const Section sec = SectionOf(t.shape, d);
  const bool inclined = t.shape == InclinedWall;
  // What the page shows for the combination: the box ｈ２, and the box l
  // (labelled b1 with two counterforts and six bars).
  const bool byHeight = (t.counterforts == 1 && t.bars == 3) || (t.counterforts == 2 && t.bars == 4);
  const bool sixOnTwo = t.counterforts == 2 && t.bars == 6;
  const bool showH2 = inclined || byHeight || sixOnTwo;
  const bool showL = inclined || !(byHeight || sixOnTwo) || t.arrangement == 1;

  const double h1 = 1.4, h2 = 1.8, l = 0.9;
  const double liftY = (inclined ? sec.backTop : d.H) + h1;
  const double liftX = sec.heel * 0.42;
  dr.View(QRectF(-0.15, -0.2, sec.heel + 0.3, liftY + 0.35), QRectF(36, 26, size.width() - 36 - 34, 212));
  DrawSection(dr, sec);

  // The front-wall bars, on the middle of the wall: at its top, or at ｈ２
  // on the inclined wall.
  const double frontY = inclined ? h2 : d.H;
  const QPointF front(WallMiddleAt(sec, d, frontY), frontY);
  // The counterfort bars: on its back edge at ｈ２ when they are placed by
  // height, through a hole at l from the heel (at ｈ２), or at l from the
  // heel on the slab (on the top behind the inclined wall).
  QPointF rear;
  if (inclined)
    rear = QPointF(sec.heel - l, sec.backTop);
  else if ((byHeight || sixOnTwo) && t.arrangement == 0)
    rear = QPointF(BackEdgeAt(sec, d, h2), h2);
  else if (byHeight)
    rear = QPointF(sec.heel - l, h2);
  else
    rear = QPointF(sec.heel - l, d.Tt);
  const QPointF lift(liftX, liftY);
  dr.Line(lift, front, 1.0);
  dr.Line(lift, rear, 1.0);
  dr.Dot(front, 3.0);
  if (t.arrangement == 1 && !inclined) {
    dr.Painter().setPen(QPen(Qt::black, 1.2));
    dr.Painter().setBrush(Qt::white);
    dr.Painter().drawEllipse(dr.Px(rear), 4.0, 4.0);
    dr.Painter().setBrush(Qt::NoBrush);
  } else {
    dr.Dot(rear, 3.0);
  }
  // The lifting point.
  dr.Painter().setPen(QPen(Qt::black, 1.4));
  dr.Painter().drawEllipse(dr.Px(lift) + QPointF(0, -4), 4.0, 4.0);

  dr.DimV(inclined ? sec.backTop : d.H, liftY, 0, -18, U("ｈ１"), inclined ? sec.heel : sec.topFront.x(), liftX);
  if (showH2) {
    if (inclined)
      dr.DimV(0, h2, 0, -18, U("ｈ２"), 0, front.x());
    else
      dr.DimV(0, h2, sec.heel, 14, U("ｈ２"), sec.heel, rear.x());
  }
  if (showL && !sixOnTwo) {
    if (inclined)
      dr.DimH(rear.x(), sec.heel, sec.backTop, -12, U("l"), sec.backTop, sec.backTop);
    else
      dr.DimH(rear.x(), sec.heel, 0, 14, U("l"), rear.y(), 0);
  }

  // Plan: the bars on the block.
  dr.View(QRectF(0, 0, sec.heel, d.B), QRectF(70, 262, size.width() - 70 - 30, size.height() - 262 - 26));
  DrawPlan(dr, sec, t.counterforts);
  const double mid = d.B / 2, b = 2.4, b1 = 1.2;
  std::vector<double> frontYs = {mid - b / 2, mid + b / 2};
  if (t.bars == 6) frontYs.insert(frontYs.end(), {mid - b1 / 2, mid + b1 / 2});
  const double fx = inclined ? WallMiddleAt(sec, d, h2) : WallMiddleAt(sec, d, d.H);
  for (double y : frontYs) dr.Dot({fx, y}, 2.6);
  std::vector<double> rearYs;
  if (t.counterforts == 2 && t.bars != 3)
    rearYs = CounterfortCentres(2, d);
  else if (t.counterforts == 1 && t.bars != 3)
    rearYs = {d.B / 4, d.B * 3 / 4};
  else
    rearYs = {mid};
  for (double y : rearYs) dr.Dot({rear.x(), y}, 2.6);
  dr.DimV(mid - b / 2, mid + b / 2, 0, sixOnTwo ? -36 : -30, U("ｂ"), fx, fx);
  if (sixOnTwo) dr.DimV(mid - b1 / 2, mid + b1 / 2, 0, -12, U("b1"), fx, fx);

  const QString state = inclined ? U("前壁傾斜") : t.arrangement == 0 ? U("扶壁に吊筋配置") : U("扶壁に孔を配置");
  dr.Text({4, static_cast<double>(size.height() - 4)}, state, 1, 12);
  return Done(dr, labels);
}

}  // namespace

namespace Pictures {

QImage Draw(const QString& name, std::vector<QString>* labels) {
  QImage img;
  static const QRegularExpression keijyo("^keijyo_([1-3])\\.bmp$"), kentou("^kentou_([1-3])\\.bmp$"),
      doatu("^doatu_([2-5])\\.bmp$"), vtlk("^VTLK_([1-7])\\.bmp$"), turi("^TR_([12])([346])([01])([ABCD])\\.BMP$");
  // The families of keijyo and kentou: 1 the vertical wall (shape types 0
  // and 3, drawn with its sloped footing), 2 the level footing, 3 the
  // inclined wall.
  const Shape family[] = {SlopedFooting, LevelFooting, InclinedWall};
  QRegularExpressionMatch m;
  if ((m = keijyo.match(name)).hasMatch()) {
    img = LevelsPicture(family[m.captured(1).toInt() - 1], labels);
  } else if ((m = kentou.match(name)).hasMatch()) {
    img = PositionsPicture(family[m.captured(1).toInt() - 1], labels);
  } else if ((m = doatu.match(name)).hasMatch()) {
    img = LayersPicture(m.captured(1).toInt(), labels);
  } else if ((m = vtlk.match(name)).hasMatch()) {
    struct Block {
      Shape shape;
      int counterforts;
    };
    const Block blocks[] = {{SlopedFooting, 1}, {LevelFooting, 1}, {InclinedWall, 1}, {NoFooting, 1},
                            {SlopedFooting, 2}, {LevelFooting, 2}, {NoFooting, 2}};
    const Block& b = blocks[m.captured(1).toInt() - 1];
    img = ShapePicture(b.shape, b.counterforts, labels);
  } else if ((m = turi.match(name)).hasMatch()) {
    const QChar letter = m.captured(4).at(0);
    const Shape shape = letter == 'A' ? SlopedFooting : letter == 'B' ? LevelFooting
                        : letter == 'C' ? NoFooting : InclinedWall;
    img = HangingPicture({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), shape}, labels);
  }
  return img;
}

}  // namespace Pictures
