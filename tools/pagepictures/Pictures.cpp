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
const QSize kDoatuBox(Px(5400), Px(5600));   // pic荷重(0), loads
const QSize kTuriBox(Px(3800), Px(5600));    // pic吊筋, hanging bars
const QSize kKajyuBox(Px(5400), Px(5600));   // pic荷重(1) to (4), the other loads
const QSize kSlabLoadBox(Px(4700), Px(5600)); // pic荷重(5), the loads on the base slab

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
constexpr int kOptional = 242; // a part that only some shapes have
constexpr int kLoad = 225;     // a load diagram

// The cross-section: the counterfort beyond, then the cut panel over it.
void DrawSection(Draft& dr, const Section& sec, bool counterfortDashed = false) {
  dr.Polygon(sec.counterfort, counterfortDashed ? -1 : kBeyond, 1.0,
             counterfortDashed ? Qt::DashLine : Qt::SolidLine);
  dr.Polygon(sec.panel, kCut, 1.6);
}

// The vertical front wall whose picture serves the sloped footing and no
// footing alike: the block without a footing, standing where the wall of
// the sloped footing stands, and the footing in front of it dashed, as
// present only with a footing. The positions are those of the sloped
// footing's section, which the vertical wall's measures share.
void DrawFootingOptional(Draft& dr, const Section& withFooting, bool counterfortDashed = false) {
  const Section bare = Shifted(SectionOf(NoFooting, kDims), withFooting.wallFront);
  dr.Polygon(bare.counterfort, counterfortDashed ? -1 : kBeyond, 1.0,
             counterfortDashed ? Qt::DashLine : Qt::SolidLine);
  dr.Polygon(FootingOutline(kDims), kOptional, 1.2, Qt::DashLine);
  dr.Polygon(bare.panel, kCut, 1.6);
}

// The block of a picture family: the vertical wall's family draws the
// footing as optional.
void DrawFamily(Draft& dr, const Section& sec, bool optionalFooting, bool counterfortDashed = false) {
  if (optionalFooting)
    DrawFootingOptional(dr, sec, counterfortDashed);
  else
    DrawSection(dr, sec, counterfortDashed);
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
  // Room below for the arrows of a short dimension, drawn from outside.
  dr.View(QRectF(0, 0, sec.heel, d.B), QRectF(96, 250, 190, size.height() - 250 - 22));
  DrawPlan(dr, sec, counterforts);
  const std::vector<double> cs = CounterfortCentres(counterforts, d);
  dr.DimV(0, d.B, 0, -36, U(Symbol::B));
  if (counterforts == 2) {
    dr.DimV(0, cs[0], 0, -14, U(Symbol::Ba), 0, sec.wallFront);
    dr.DimV(cs[0], cs[1], 0, -14, U(Symbol::Bb), sec.wallFront, sec.wallFront);
    dr.DimV(cs[1], d.B, 0, -14, U(Symbol::Ba), sec.wallFront, 0);
  }
  dr.DimV(cs.back() - d.Tf / 2, cs.back() + d.Tf / 2, sec.heel, 14, U(Symbol::Tf));
  // The page keeps Lf and Hf open under every shape; the inclined wall's
  // counterfort has no use for them.
  if (s == InclinedWall)
    dr.Text({4, static_cast<double>(size.height() - 3)}, U("※前壁傾斜では Lf, Hf は使用しません"), 1, 11);
  return Done(dr, labels);
}

// ------------------------------------------------- design-conditions page

QImage LevelsPicture(Shape s, bool optionalFooting, std::vector<QString>* labels) {
  const Dims& d = kDims;
  const QSize size = kKeijyoBox;
  Draft dr(size.width(), size.height());
  dr.Text({4, 3}, U("形状寸法(標高m)"), 3, 13, true);
  const Section sec = SectionOf(s, d);
  const double left = -1.2, right = sec.heel + 1.0;
  dr.View(QRectF(left, -0.3, right - left, d.H + 0.85), QRectF(2, 22, size.width() - 4, 190));

  // The crown ① may stand above the block (a crown part on the wall); the
  // fill level ③ is taken at the heel. With a vertical wall the ground runs
  // straight from the crown at the wall's sea face to the fill level at the
  // heel; behind the inclined wall it lies level at ③.
  const double crown = d.H + 0.3, fill = d.H - 0.25, boundary1 = 2.0, boundary2 = 1.05;
  const double hwl = 2.35, lwl = 1.3, rwl = 1.5;
  const bool sloped = s != InclinedWall;
  const QPointF groundFrom = sloped ? QPointF(sec.wallFront, crown) : QPointF(LandFaceAt(sec, fill), fill);
  const QPointF groundAtHeel(sec.heel, fill);
  // Backfill behind the front wall, up to the ground.
  dr.Polygon({groundFrom, groundAtHeel, {right, fill}, {right, 0}, {sec.heel, 0}, {sec.heel, d.Tt},
              sec.haunchFoot, sec.haunchTop, sloped ? sec.topBack : groundFrom},
             kSoil, 0.0, Qt::NoPen);
  // The sea floor at the block base.
  dr.Line({left, 0}, {right, 0}, 1.0);
  DrawFamily(dr, sec, optionalFooting, true);
  // The crown part from the top of the wall up to the crown.
  const QPointF f = sec.topFront;
  dr.Polygon({f, {f.x(), crown}, {f.x() + 0.55, crown}, {sec.topBack.x() + 0.2, f.y() - 0.2},
              {sec.topBack.x(), sec.topBack.y() - 0.2}, sec.topBack},
             kOptional, 1.0, Qt::DashLine);
  dr.Line(groundFrom, groundAtHeel, 1.2);
  dr.Line(groundAtHeel, {right, fill}, 1.2);

  // ① at the crown, ② at the block base, on the sea side.
  const double seaTop = SeaFaceAt(sec, d, d.H);
  dr.Level(crown, seaTop - 0.8, f.x(), seaTop - 0.45, U("①"), false, Qt::DotLine);
  dr.Level(0, left + 0.1, 0, -0.45, U("②"), false, Qt::SolidLine);
  // ③ to ⑤ behind the wall, just beyond the heel.
  const double mark = sec.heel + 6 / dr.Scale();
  dr.Level(fill, sec.heel, right, mark, U("③"), true, Qt::SolidLine);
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
  std::vector<const char*> legend = {"① 天端高（上部工を含む）", "② ﾌﾞﾛｯｸ据付高", "③ 盛土高（後端）",
                                     "④ 裏込土境界線１　⑤ 裏込土境界線２",
                                     "Ａ層～Ｃ層 裏込土（④,⑤で区分）"};
  legend.push_back(sloped ? "地表面：前壁前面の①から後端の③へ直線" : "地表面：③で水平");
  if (optionalFooting) legend.push_back("破線のﾌｰﾁﾝｸﾞはﾌｰﾁﾝｸﾞ付きの形状のみ");
  double y = 216;
  for (const char* line : legend) {
    dr.Text({8, y}, U(line), 3, 12);
    y += 18;
  }
  return Done(dr, labels);
}

// ------------------------------------------------------ check positions

QImage PositionsPicture(Shape s, bool optionalFooting, std::vector<QString>* labels) {
  const Dims& d = kDims;
  const QSize size = kKentouBox;
  Draft dr(size.width(), size.height());
  dr.Text({4, 3}, U("検討位置"), 3, 13, true);
  const Section sec = SectionOf(s, d);
  const double left = -1.0, right = sec.heel + 1.0;
  dr.View(QRectF(left, -0.45, right - left, d.H + 0.6), QRectF(2, 24, size.width() - 4, 196));
  DrawFamily(dr, sec, optionalFooting);

  // The top of the base slab, from which ｈ and ｈｆ are measured.
  dr.Line({left + 0.05, d.Tt}, {right - 0.05, d.Tt}, 0.6, Qt::DashDotLine);

  // Front wall: ① to ④ level across the wall at the heights ｈ.
  const char* const wallNo[] = {"①", "②", "③", "④"};
  const double scaleX = left + 0.45;
  for (int i = 0; i < 4; ++i) {
    const double y = d.Tt + kWallHeights[i];
    dr.Line({SeaFaceAt(sec, d, y), y}, {LandFaceAt(sec, y), y}, 2.0);
    dr.Line({scaleX, y}, {SeaFaceAt(sec, d, y), y}, 0.6, Qt::DotLine);
    dr.Text(dr.Px(scaleX, y) + QPointF(-3, 0), U(wallNo[i]), 6, 12);
  }
  // The heights ｈ, from the top of the slab.
  const QPointF base = dr.Px(scaleX, d.Tt);
  dr.LinePx(base, dr.Px(scaleX, d.Tt + kWallHeights[3]), 0.8);
  for (double hi : kWallHeights) dr.ArrowPx(dr.Px(scaleX, d.Tt + hi), base);
  dr.Text(dr.Px(scaleX, d.Tt + (kWallHeights[0] / 2)) + QPointF(3, 0), U("ｈ"), 2, 12);

  // Counterfort: ⑤ and ⑥ at the heights ｈｆ, and ｈｆ = 0 always.
  const char* const counterfortNo[] = {"⑤", "⑥"};
  const double counterfortX = right - 0.45;
  for (int i = 0; i < 2; ++i) {
    const double y = d.Tt + kCounterfortHeights[i];
    dr.Line({LandFaceAt(sec, y), y}, {BackEdgeAt(sec, d, y), y}, 2.0, Qt::DashLine);
    dr.Line({BackEdgeAt(sec, d, y), y}, {counterfortX, y}, 0.6, Qt::DotLine);
    dr.Text(dr.Px(counterfortX, y) + QPointF(3, 0), U(counterfortNo[i]), 2, 12);
  }
  const QPointF fbase = dr.Px(counterfortX, d.Tt);
  dr.LinePx(fbase, dr.Px(counterfortX, d.Tt + kCounterfortHeights[1]), 0.8);
  for (double hi : kCounterfortHeights) dr.ArrowPx(dr.Px(counterfortX, d.Tt + hi), fbase);
  dr.Text(dr.Px(counterfortX, d.Tt + kCounterfortHeights[1]) + QPointF(0, -8), U("ｈｆ"), 8, 12);
  dr.Text(QPointF(size.width() - 2, dr.Px(counterfortX, d.Tt).y() + 2), U("ｈｆ=0"), 5, 11);

  // Base slab: ① at the centre of the front wall (or, dashed, at its sea
  // face), ② the middle of the rest, ③ the heel; as the check takes them.
  const SlabSections centre = BaseSlabSections(sec, d, false);
  const SlabSections face = BaseSlabSections(sec, d, true);
  const double slab[] = {centre.first, centre.middle, centre.heel};
  const char* const slabNo[] = {"①", "②", "③"};
  for (int i = 0; i < 3; ++i) {
    dr.Line({slab[i], -0.08}, {slab[i], d.Tt + 0.08}, 2.0);
    dr.Text(dr.Px(slab[i], 0) + QPointF(0, 7), U(slabNo[i]), 4, 12);
  }
  // The sea-face variant, reaching lower, named left of it.
  dr.Line({face.first, -0.3}, {face.first, d.Tt + 0.08}, 1.2, Qt::DashLine);
  dr.Text(dr.Px(face.first, 0) + QPointF(-3, 7), U("(①)"), 5, 11);

  // Footing: the shear check at the root (Ｓ) or half the root's height
  // toward the toe (Ｓ’), named over the footing where the sea side is
  // open.
  if (HasFooting(s) || optionalFooting) {
    const FootingSections fs = FootingShearSections(optionalFooting ? SlopedFooting : s, d);
    // The root section through the footing, named by an arrow from above
    // (it meets the wall's sea face); Ｓ’ rises clear above the haunch and
    // is named beside its top.
    const double awayTop = d.Ha + d.Sa + 0.15;
    dr.Line({fs.root, 0}, {fs.root, fs.rootHeight}, 1.0, Qt::DotLine);
    dr.Line({fs.away, 0}, {fs.away, awayTop}, 1.0, Qt::DotLine);
    dr.Leader({fs.root, fs.rootHeight * 0.6}, dr.Px(fs.root - 0.1, awayTop + 0.35), U("Ｓ"));
    dr.Text(dr.Px(fs.away, awayTop) + QPointF(-2, 0), U("Ｓ’"), 6, 11);
  }

  std::vector<const char*> legend = {
      "①～④ 前壁検討位置　ｈ：底版上面から", "⑤,⑥ 扶壁検討位置　ｈｆ：底版上面から",
      "ｈｆ = 0.0 は無条件に検討", "底版 ①②③：底版検討位置（３箇所）",
      "　２箇所は①③、①は前壁中央(実線)", "　または前壁前面(破線)、②は①と③の中央"};
  if (HasFooting(s) || optionalFooting) {
    legend.push_back("Ｓ,Ｓ’：ﾌｰﾁﾝｸﾞせん断力の照査位置");
    legend.push_back("　Ｓ 付根、Ｓ’ 付根からﾌｰﾁﾝｸﾞ高/2");
  }
  if (optionalFooting) legend.push_back("破線のﾌｰﾁﾝｸﾞとＳ,Ｓ’はﾌｰﾁﾝｸﾞ付きのみ");
  double y = 228;
  for (const char* line : legend) {
    dr.Text({6, y}, U(line), 3, 11);
    y += 15;
  }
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
  // (captioned b1 with two counterforts and six bars).
  const bool byHeight = (t.counterforts == 1 && t.bars == 3) || (t.counterforts == 2 && t.bars == 4);
  const bool sixOnTwo = t.counterforts == 2 && t.bars == 6;
  const bool showH2 = inclined || byHeight || sixOnTwo;
  const bool showL = inclined || !(byHeight || sixOnTwo) || t.arrangement == 1;

  const BarInputs in;
  const BarPositions bars = HangingBars(t, d, in);
  const double liftX = bars.liftX;
  dr.View(QRectF(-0.15, -0.2, sec.heel + 0.3, bars.liftY + 0.35), QRectF(36, 26, size.width() - 36 - 34, 212));
  DrawSection(dr, sec);

  // The front-wall bars and the counterfort-side bars, both slung from
  // the lifting point.
  const QPointF front = bars.front, rear = bars.rear;
  const QPointF lift(liftX, bars.liftY);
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

  dr.DimV(inclined ? sec.backTop : d.H, bars.liftY, 0, -18, U("ｈ１"), inclined ? sec.heel : sec.topFront.x(),
          liftX);
  if (showH2) {
    if (inclined)
      dr.DimV(0, in.h2, 0, -18, U("ｈ２"), 0, front.x());
    else
      dr.DimV(0, in.h2, sec.heel, 14, U("ｈ２"), sec.heel, rear.x());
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
  const double mid = d.B / 2;
  for (double y : bars.frontAlong) dr.Dot({front.x(), y}, 2.6);
  for (double y : bars.rearAlong) dr.Dot({rear.x(), y}, 2.6);
  // The outer front pair at ｂ; the inner pair of six at the box l (b1).
  const bool inner = t.bars == 6;
  dr.DimV(mid - in.b / 2, mid + in.b / 2, 0, inner ? -36 : -30, U("ｂ"), front.x(), front.x());
  if (inner) dr.DimV(mid - in.l / 2, mid + in.l / 2, 0, -12, sixOnTwo ? U("b1") : U("l"), front.x(), front.x());
  // With one counterfort the counterfort-side pair stands at ｂ as well.
  if (t.counterforts == 1 && t.bars != 3)
    dr.DimV(mid - in.b / 2, mid + in.b / 2, sec.heel, 12, U("ｂ"), rear.x(), rear.x());

  const QString state = inclined ? U("前壁傾斜") : t.arrangement == 0 ? U("扶壁に吊筋配置") : U("扶壁に孔を配置");
  dr.Text({4, static_cast<double>(size.height() - 4)}, state, 1, 12);
  return Done(dr, labels);
}

// ----------------------------------------------------------- other loads

// A load diagram: points (pixels) on a straight base line, each with the
// intensity drawn as a length square to it on one side (out, a pixel
// vector of unit length); arrows point at the base line (toward) or away
// from it, where the intensity is long enough to carry one.
void LoadDiagram(Draft& dr, const std::vector<std::pair<QPointF, double>>& pts, const QPointF& out, bool toward,
                 Qt::PenStyle style = Qt::SolidLine, int arrowsPerSpan = 2, bool filled = true) {
  QPolygonF poly;
  poly << pts.front().first;
  for (const auto& [p, w] : pts) poly << p + w * out;
  poly << pts.back().first;
  dr.Painter().setPen(QPen(Qt::black, 1.1, style));
  dr.Painter().setBrush(style == Qt::SolidLine && filled ? QBrush(QColor(kLoad, kLoad, kLoad)) : QBrush(Qt::NoBrush));
  dr.Painter().drawPolygon(poly);
  dr.Painter().setBrush(Qt::NoBrush);
  if (style != Qt::SolidLine) return;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    for (int k = 1; k <= arrowsPerSpan; ++k) {
      const double f = static_cast<double>(k) / (arrowsPerSpan + 1);
      const QPointF at = pts[i].first + (pts[i + 1].first - pts[i].first) * f;
      const double w = pts[i].second + (pts[i + 1].second - pts[i].second) * f;
      if (w < 9) continue;
      const QPointF edge = at + (w - 1) * out, foot = at + 1 * out;
      dr.LinePx(edge, foot, 0.7);
      if (toward)
        dr.ArrowPx(foot, edge);
      else
        dr.ArrowPx(edge, foot);
    }
  }
}

// A level mark ▽ standing on the pixel point.
void LevelMark(Draft& dr, const QPointF& m) {
  dr.Painter().setPen(QPen(Qt::black, 0.9));
  dr.Painter().setBrush(Qt::white);
  dr.Painter().drawPolygon(QPolygonF{m, m + QPointF(-4, -7), m + QPointF(4, -7)});
  dr.Painter().setBrush(Qt::NoBrush);
}

void Legend(Draft& dr, double y, const std::vector<const char*>& lines, int pixelSize = 12, double step = 18) {
  for (const char* line : lines) {
    dr.Text({8, y}, U(line), 3, pixelSize);
    y += step;
  }
}

// Residual water pressure and pull-back wave pressure: intensities at the
// levels of the grid's rows, linear between them, on the front wall. Above
// the first row there is none; below the last row the pressure keeps the
// last row's intensity down to the block base, as the profile is read.
QImage WaterPicture(bool pullBack, std::vector<QString>* labels) {
  const Dims& d = kDims;
  const QSize size = kKajyuBox;
  Draft dr(size.width(), size.height());
  dr.Text({4, 3}, pullBack ? U("引き波波圧") : U("残留水圧"), 3, 13, true);
  const Section sec = SectionOf(NoFooting, d);
  const QString numbers = U("①②③");
  // Residual water acts from the land side, drawn on the vertical through
  // the heel like the earth pressure; the pull-back wave draws the wall
  // toward the sea, drawn on its sea face.
  if (pullBack)
    dr.View(QRectF(-0.2, -0.3, sec.heel + 0.4, d.H + 0.55), QRectF(196, 30, 150, 230));
  else
    dr.View(QRectF(-0.2, -0.3, sec.heel + 0.4, d.H + 0.55), QRectF(4, 30, 150, 230));
  DrawSection(dr, sec, true);
  const double x0 = dr.Px(pullBack ? sec.wallFront : sec.heel, 0).x();
  const int side = pullBack ? -1 : 1;
  // The levels, top to bottom, and the intensities as parts of the largest.
  const std::vector<double> levels = pullBack ? std::vector<double>{2.45, 1.6, 0.85}
                                              : std::vector<double>{1.9, 0.95};
  const std::vector<double> parts = pullBack ? std::vector<double>{0.12, 1.0, 0.8}
                                             : std::vector<double>{0.2, 1.0};
  const double widest = pullBack ? x0 - 58 : size.width() - x0 - 50;
  std::vector<std::pair<QPointF, double>> pts;
  for (std::size_t i = 0; i < levels.size(); ++i)
    pts.push_back({QPointF(x0, dr.Px(0, levels[i]).y()), parts[i] * widest});
  const std::size_t rows = pts.size();
  // The last row's intensity held down to the base.
  const double baseY = dr.Px(0, 0).y();
  pts.push_back({QPointF(x0, baseY), pts.back().second});
  dr.LinePx(QPointF(x0, pts.front().first.y() - 12), QPointF(x0, baseY + 8), 1.0);
  LoadDiagram(dr, pts, QPointF(side, 0), !pullBack);
  // The residual water level behind the wall, at the top of the pressure.
  if (!pullBack) {
    const double rwl = levels[0];
    dr.Line({LandFaceAt(sec, rwl), rwl}, {sec.heel, rwl}, 0.9, Qt::DashDotLine);
  }
  // The rows: the number beyond the tip, the ▽ of the level on the axis.
  // The first row's number stands over its tip, clear of the sloping edge
  // that leaves it; the lower ones beside their tips, where the held
  // intensity runs straight down.
  for (std::size_t i = 0; i < rows; ++i) {
    const QPointF tip = pts[i].first + QPointF(side * pts[i].second, 0);
    const QString no = numbers.mid(static_cast<int>(i), 1);
    if (i == 0)
      dr.Text(tip + QPointF(0, -3), no, 8, 12);
    else
      dr.Text(tip + QPointF(side * 4, 2), no, pullBack ? 5 : 3, 12);
    LevelMark(dr, QPointF(x0 - side * 14, pts[i].first.y()));
  }
  // Behind the wall the word stands by the lowest mark, clear of the
  // counterfort's edge; on the wall the legend names the marks.
  if (!pullBack) dr.Text(QPointF(x0 - 22, pts[rows - 1].first.y() - 3), U("標高"), 7, 11);
  // The intensity of the lowest row, measured from the wall below the base.
  const double yb = baseY + 16, xb = x0 + side * pts.back().second;
  dr.LinePx(QPointF(x0, yb), QPointF(xb, yb), 0.8);
  dr.LinePx(QPointF(xb, baseY + 2), QPointF(xb, yb + 3), 0.7);
  dr.ArrowPx(QPointF(x0, yb), QPointF(xb, yb));
  dr.ArrowPx(QPointF(xb, yb), QPointF(x0, yb));
  dr.Text(QPointF((x0 + xb) / 2, yb + 1), U("強度"), 4, 11);

  if (pullBack)
    Legend(dr, 276, {"No.  ▽ 標高(m)　← 強度(kN/m2)", "①：上端　②：中間　③：下端",
                     "①より上は０、③より下は③の強度", "前壁を海側へ引く向きに作用",
                     "常時＋引き波時の引き波時のみ"});
  else
    Legend(dr, 276, {"No.  ▽ 標高(m)　→ 強度(kN/m2)", "①：残留水圧の上端　②：下端",
                     "①より上は０、②より下は②の強度", "常  時 と 地震時（引き波時）の各表に入力"});
  return Done(dr, labels);
}

// Ground reaction and negative uplift: intensities along the underside of
// the base, from the sea-side end (the toe of the footing, or the wall's sea
// face without one).
QImage BasePicture(bool uplift, std::vector<QString>* labels) {
  const Dims& d = kDims;
  const QSize size = kKajyuBox;
  Draft dr(size.width(), size.height());
  dr.Text({4, 3}, uplift ? U("負の揚圧力") : U("地盤反力"), 3, 13, true);
  const Section sec = SectionOf(SlopedFooting, d);
  dr.View(QRectF(-0.5, -1.75, sec.heel + 1.0, d.H + 1.95), QRectF(4, 26, size.width() - 8, 240));
  DrawFootingOptional(dr, sec);
  dr.Line({-0.45, 0}, {0, 0}, 1.0);
  dr.Line({sec.heel, 0}, {sec.heel + 0.45, 0}, 1.0);
  const double most = 1.1 * dr.Scale();
  auto at = [&](double x) { return dr.Px(x, 0); };
  const QPointF down(0, 1);
  const QPointF toe = at(0), heel = at(sec.heel);
  if (uplift) {
    // From ② to the heel, ① at ② falling to 0; pulling the base down.
    const double from = 0.45 * sec.heel;
    LoadDiagram(dr, {{at(from), most}, {heel, 0}}, down, false, Qt::SolidLine, 3);
    dr.Text(at(from) + QPointF(-4, most / 2), U("①"), 6, 12);
    dr.Line({from, 0}, {from, -1.45}, 0.6, Qt::DotLine);
    const double y = toe.y() + most + 14;
    dr.LinePx(QPointF(toe.x(), toe.y() + 2), QPointF(toe.x(), y + 3), 0.7);
    dr.LinePx(QPointF(toe.x(), y), QPointF(at(from).x(), y), 0.8);
    dr.ArrowPx(QPointF(toe.x(), y), QPointF(at(from).x(), y));
    dr.ArrowPx(QPointF(at(from).x(), y), QPointF(toe.x(), y));
    dr.Text(QPointF((toe.x() + at(from).x()) / 2, y - 1), U("②"), 8, 12);
    Legend(dr, 276, {"① 揚圧力強度(kN/m2)", "② ﾌｰﾁﾝｸﾞからの距離(m)：前端から",
                     "②の位置で①、後端で０の三角形分布", "引き波時のみ、底版を下向きに引く",
                     "前端：ﾌｰﾁﾝｸﾞ先端（ない形状は前壁前面）"});
  } else {
    // ① at the toe to ② at the heel; with ② blank, from ① to 0 at the
    // width ③.
    const double q1 = 0.9 * most, q2 = 0.35 * most;
    LoadDiagram(dr, {{toe, q1}, {heel, q2}}, down, true, Qt::SolidLine, 3);
    const double width = 0.7 * sec.heel;
    LoadDiagram(dr, {{toe, q1}, {at(width), 0}}, down, true, Qt::DashLine);
    dr.Text(toe + QPointF(-4, q1), U("①"), 6, 12);
    dr.Text(heel + QPointF(4, q2), U("②"), 2, 12);
    const double y = toe.y() + q1 + 16;
    dr.LinePx(QPointF(toe.x(), toe.y() + q1 + 2), QPointF(toe.x(), y + 3), 0.7);
    dr.LinePx(QPointF(at(width).x(), toe.y() + 2), QPointF(at(width).x(), y + 3), 0.7);
    dr.LinePx(QPointF(toe.x(), y), QPointF(at(width).x(), y), 0.8);
    dr.ArrowPx(QPointF(toe.x(), y), QPointF(at(width).x(), y));
    dr.ArrowPx(QPointF(at(width).x(), y), QPointF(toe.x(), y));
    dr.Text(QPointF((toe.x() + at(width).x()) / 2, y + 1), U("③ 作用幅"), 4, 11);
    Legend(dr, 276, {"① 反力(kN/m2)：前端　② 反力(kN/m2)：後端", "③ 作用幅(m)：②が空欄の時、①から",
                     "　③で０の三角形（破線）", "常  時 と 地震時（引波時）の列に入力",
                     "前端：ﾌｰﾁﾝｸﾞ先端（ない形状は前壁前面）"});
  }
  return Done(dr, labels);
}

// The front-wall friction and the back earth pressure on the base slab,
// both between the slab's first check section and the heel.
QImage SlabLoadsPicture(std::vector<QString>* labels) {
  const Dims& d = kDims;
  const QSize size = kSlabLoadBox;
  Draft dr(size.width(), size.height());
  dr.Text({4, 3}, U("前壁摩擦力他"), 3, 13, true);
  const Section sec = SectionOf(NoFooting, d);
  dr.View(QRectF(-0.4, -1.3, sec.heel + 0.8, d.H + 1.5), QRectF(4, 26, size.width() - 8, 240));
  DrawSection(dr, sec, true);
  const double first = BaseSlabSections(sec, d, false).first;
  const QPointF top0 = dr.Px(first, d.Tt), topH = dr.Px(sec.heel, d.Tt);
  const QPointF bot0 = dr.Px(first, 0), botH = dr.Px(sec.heel, 0);
  const double most = 0.9 * dr.Scale();
  // ② on the slab from above, 0 at the first section to its full value at
  // the heel; ① from below, full at the first section to 0 at the heel.
  // ② stands over the wall's back half and the haunch: outlined only.
  LoadDiagram(dr, {{top0, 0}, {topH, most}}, QPointF(0, -1), true, Qt::SolidLine, 3, false);
  LoadDiagram(dr, {{bot0, most}, {botH, 0}}, QPointF(0, 1), true, Qt::SolidLine, 3);
  dr.Text(topH + QPointF(4, -most), U("②"), 2, 12);
  dr.Text(bot0 + QPointF(-4, most), U("①"), 6, 12);
  // The first check section of the slab, at the centre of the front wall.
  dr.Line({first, -1.0}, {first, d.Tt + 0.2}, 0.6, Qt::DashDotLine);
  dr.Text(dr.Px(first, -1.0) + QPointF(0, 1), U("底版①"), 4, 11);
  Legend(dr, 276, {"①底版に作用する前壁摩擦力(kN/m2)", "　底版①で①、後端で０（上向き）",
                   "②底版に作用する背面土圧(kN/m2)", "　底版①で０、後端で②（下向き）", "常時・地震時それぞれ入力"},
         12, 18);
  return Done(dr, labels);
}

}  // namespace

namespace Pictures {

QImage Draw(const QString& name, std::vector<QString>* labels) {
  QImage img;
  static const QRegularExpression keijyo("^keijyo_([1-3])\\.bmp$"), kentou("^kentou_([1-3])\\.bmp$"),
      doatu("^doatu_([2-5])\\.bmp$"), kajyu("^kajyu_([1-5])\\.bmp$"), vtlk("^VTLK_([1-7])\\.bmp$"), turi("^TR_([12])([346])([01])([ABCD])\\.BMP$");
  // The families of keijyo and kentou: 1 the vertical wall (shape types 0
  // and 3, its sloped footing drawn as optional), 2 the level footing, 3
  // the inclined wall.
  const Shape family[] = {SlopedFooting, LevelFooting, InclinedWall};
  QRegularExpressionMatch m;
  if ((m = keijyo.match(name)).hasMatch()) {
    const int n = m.captured(1).toInt();
    img = LevelsPicture(family[n - 1], n == 1, labels);
  } else if ((m = kentou.match(name)).hasMatch()) {
    const int n = m.captured(1).toInt();
    img = PositionsPicture(family[n - 1], n == 1, labels);
  } else if ((m = doatu.match(name)).hasMatch()) {
    img = LayersPicture(m.captured(1).toInt(), labels);
  } else if ((m = kajyu.match(name)).hasMatch()) {
    // The load page's tabs in their order: residual water, pull-back wave,
    // ground reaction, negative uplift, the loads on the base slab.
    switch (m.captured(1).toInt()) {
      case 1: img = WaterPicture(false, labels); break;
      case 2: img = WaterPicture(true, labels); break;
      case 3: img = BasePicture(false, labels); break;
      case 4: img = BasePicture(true, labels); break;
      default: img = SlabLoadsPicture(labels); break;
    }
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
