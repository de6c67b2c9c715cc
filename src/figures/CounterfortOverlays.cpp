#include "figures/CounterfortOverlays.h"
#include "allowable/CounterfortCheck.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Plane.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/FigureLabels.h"
#include "limitstate/Counterfort.h"
#include "printfile/FigureWriter.h"
#include "base/GccFalseWarnings.h"

namespace CounterfortOverlays {

namespace {

// A length in cm with one decimal in its six-character field.
std::string Centimetres(double metres) { return FormatFixed(metres * 100, "###0.0"); }

// The counterfort of the section and its check sections, in metres.
struct Counterfort {
  double xE = 0, xF = 0, xW = 0, xC = 0, Lt = 0, H = 0, Tt = 0, yH = 0, Hb = 0, Sh = 0, Tz = 0;
  double theta = 0, phi = 0;  // back edge from the vertical and from the horizontal
  double c[3] = {0, 0, 0};    // effective covers for one, two and three layers
  double e[3] = {0, 0, 0};    // drawn offsets of the three layers from the back edge
  std::int16_t n = 1;         // check sections drawn
  double K0 = 0, K1 = 0;      // heights of the second and third section above the slab
  bool layer2 = false, layer3 = false;
  bool allowable = true;

  double Level(int k) const { return k == 0 ? Tt : Tt + (k == 1 ? K0 : K1); }
  // The y where the parallel to the back edge at the inward distance off
  // meets the vertical x = xE - off.
  double BackFoot(double off) const { return Tt + Hb + off * std::tan(phi) - off / std::cos(phi); }
  // The x of that parallel at the height y.
  double EdgeAt(double off, double y) const {
    return xW + Lt + (H - y) * std::tan(theta) - off / std::cos(theta);
  }
};

Counterfort Read(const DesignCase& bi) {
  Counterfort f;
  f.xE = bi.寸法(寸法項目::全奥行);
  f.xF = bi.寸法(寸法項目::フーチング長);
  f.xW = bi.寸法(寸法項目::フーチング長) + bi.寸法(寸法項目::前壁厚);
  f.xC = (f.xF + f.xW) / 2;
  f.Lt = bi.寸法(寸法項目::扶壁頂長さ);
  f.H = bi.寸法(寸法項目::全高さ);
  f.Tt = bi.寸法(寸法項目::底版厚);
  f.yH = bi.寸法(寸法項目::フーチング厚) + bi.寸法(寸法項目::フーチングハンチ);
  f.Hb = bi.寸法(寸法項目::扶壁背面高さ);
  f.Sh = bi.寸法(寸法項目::ハンチ厚);
  f.Tz = bi.寸法(寸法項目::前壁厚);
  f.theta = bi.寸法(寸法項目::扶壁背面傾斜);
  // The program's circle constant: with it the two terms of BackFoot
  // cancel for a vertical back edge.
  f.phi = Numerics::PI / 2 - f.theta;
  f.allowable = bi.設計手法() == 0;
  for (std::int16_t k = 0; k < 3; ++k) {
    const double second = f.allowable ? bi.扶壁鉄筋本数(k, 1) : bi.CounterfortBarCount[1][k];
    const double third = f.allowable ? bi.扶壁鉄筋本数(k, 2) : bi.CounterfortBarCount[2][k];
    f.layer2 = f.layer2 || second > 0;
    f.layer3 = f.layer3 || third > 0;
  }
  f.n = bi.検討扶壁数();
  f.K0 = bi.検討扶壁(0);
  f.K1 = bi.検討扶壁(1);
  f.c[0] = bi.かぶり(かぶり項目::扶壁有効かぶり1段目) / 100;
  f.c[1] = bi.かぶり(かぶり項目::扶壁有効かぶり2段目) / 100;
  f.c[2] = bi.かぶり(かぶり項目::扶壁有効かぶり3段目) / 100;
  f.e[0] = f.c[0];
  f.e[1] = f.c[1] + (f.c[1] - f.c[0]);
  f.e[2] = f.c[2] + (f.c[2] - f.c[0]);
  return f;
}

// A check value of section k in m: the quantity pick takes from the
// allowable-stress check, or the engine's value of the normal case. The
// lengths and depths drawn do not depend on the section forces: the check
// is asked without them.
using Pick = double (*)(const CounterfortCheckValues&);
double Value(const DesignCase& bi, const Counterfort& f, std::int16_t k, Pick pick, double engine) {
  return (f.allowable ? pick(CounterfortCheck(bi, CounterfortGridForces::CounterfortGridForces{}, k)) : engine) / 100;
}
// The section square to the back edge: its length (ℓ from the centre line
// of the front wall, h1 from its front face) and d1; the section's h and d.
double SquareLength(const CounterfortCheckValues& v) { return v.squareSection.length; }
double SquareDepth(const CounterfortCheckValues& v) { return v.squareSection.depth; }
double Height(const CounterfortCheckValues& v) { return v.h; }
double Depth(const CounterfortCheckValues& v) { return v.d; }

// The bar layers, the centre line of the front wall, its sea face from
// the top of the footing down to faceBottom and the top of the base slab
// across the wall to the end of the haunch. The third layer's bottom hook
// starts hook3 offsets of the first layer in from the land-side face.
void SharedGeometry(FigureWriter& g, const Counterfort& f, double hook3, double faceBottom) {
  const double e1 = f.e[0];
  const PlanePoint first[6] = {{f.xF + e1, f.H - 5 * e1},
                           {f.xF + e1, f.H - e1},
                           {f.xW + f.Lt + e1 * std::tan(f.theta) - e1 / std::cos(f.theta), f.H - e1},
                           {f.xE - e1, f.BackFoot(e1)},
                           {f.xE - e1, e1},
                           {f.xE - 5 * e1, e1}};
  g.PolylineD(first, 6, false, 0, 2);
  // The inner layers run up to the third check section's height.
  const double top = f.Tt + f.K1;
  const auto inner = [&](double e, double hook) {
    const PlanePoint bar[4] = {{f.xE - hook * e1, e1}, {f.xE - e, e1}, {f.xE - e, f.BackFoot(e)},
                           {f.EdgeAt(e, top + e), top + e}};
    g.PolylineD(bar, 4, false, 0, 2);
  };
  if (f.layer2) {
    inner(f.e[1], 5);
    const double c2 = f.c[1];
    const PlanePoint centroid[2] = {{f.xE - c2, f.BackFoot(c2)}, {f.EdgeAt(c2, top), top}};
    g.PolylineD(centroid, 2, false, 3, 2);
  }
  if (f.layer3) inner(f.e[2], hook3);
  g.LineD(PlanePoint{f.xC, f.H}, PlanePoint{f.xC, 0}, 1, 1);
  g.LineD(PlanePoint{f.xF, f.yH}, PlanePoint{f.xF, faceBottom}, 0, 1);
  g.LineD(PlanePoint{f.xF, f.Tt}, PlanePoint{f.xW + f.Sh, f.Tt}, 0, 1);
}

// The label of section k's length square to the back edge, "prefix" the
// length in cm and a ")", at the places BracketPlaces gives.
std::string BracketText(double a, const std::string& prefix) {
  return prefix + FigureLabels::Trim(Centimetres(a)) + ")";
}

// The places of that label along the top edge of the section's triangle,
// from its corner (x, Y), a long: hanging under the edge from the corner,
// a quarter and half way along it, standing on it there, then a text line
// lower or higher at the corner.
std::vector<FigureWriter::TextPlace> BracketPlaces(const FigureWriter& g, double x, double Y, double a) {
  PlanePoint corner, end;
  g.GraphPoint(PlanePoint{x, Y}, corner);
  g.GraphPoint(PlanePoint{x + a, Y}, end);
  const double size = 70;
  std::vector<FigureWriter::TextPlace> places;
  for (const std::int32_t posType : {3, 1})
    for (const double share : {0.0, 0.25, 0.5})
      places.push_back({PlanePoint{corner.x + share * (end.x - corner.x), corner.y}, posType});
  places.push_back({PlanePoint{corner.x, corner.y + size}, 3});
  places.push_back({PlanePoint{corner.x, corner.y - size}, 1});
  return places;
}

// Takes the first place of each section's label where no text written
// before is in the way (a line may be: the label keeps its place then), before the dimensions of the sections are drawn:
// the effective depth of a section then keeps clear of the lengths of the
// sections above it.
void ReserveBrackets(FigureWriter& g, const Counterfort& f, double x, const double (&a)[3], const std::string (&prefix)[3]) {
  for (int k = 0; k < f.n && k < 3; ++k) {
    const FigureWriter::TextPlace first = BracketPlaces(g, x, f.Level(k), a[k]).front();
    const std::string text = BracketText(a[k], prefix[k]);
    const bool keep = g.KeepsLinesOutOfLetters();
    g.KeepLinesOutOfLetters(false);
    if (g.TextClears(text, first.at, first.posType, 0, 70)) g.ReserveText(text, first.at, first.posType, 0, 70);
    g.KeepLinesOutOfLetters(keep);
  }
}

// Section k square to the back edge from its corner (x, Y): the right
// triangle with the horizontal a, the unlabelled angle mark aAlpha from
// the corner with its "α", and the length label "prefix" a ")" under
// the horizontal, where no text is in the way (BracketPlaces).
void SectionTriangle(FigureWriter& g, const Counterfort& f, double x, double Y, double a, double aAlpha,
                     const std::string& prefix) {
  const double cs = std::cos(f.theta), sn = std::sin(f.theta);
  const PlanePoint triangle[3] = {{x, Y}, {x + a, Y}, {x + a * cs * cs, Y + a * cs * sn}};
  g.PolylineD(triangle, 3, true, 0, 1);
  const PlanePoint mark[2] = {{x + aAlpha, Y}, {x + aAlpha * cs, Y + aAlpha * sn}};
  g.MeasureO(mark[0], mark[1], 0, "", 0);
  PlanePoint middle;
  Numerics::CenterPoint(mark, 2, middle);
  g.TextD("α", middle, 2, 0, 70, false, 0);
  g.TextClearG(BracketText(a, prefix), BracketPlaces(g, x, Y, a), 0, 70, false);
}

// The section number k + 1 of the labels.
// The engine's counterfort arrays the values of the limit-state method
// come from; under the allowable-stress method, whose values the check
// gives, arrays that are never read.
const CounterfortResults& EngineArrays(const Counterfort& f, const LimitStateResults* results) {
  if (f.allowable) {
    static const CounterfortResults unread;
    return unread;
  }
  if (results == nullptr) throw std::logic_error("counterfort overlay of the limit-state method without its results");
  return results->counterforts;
}

std::string Number(int k) { return FigureLabels::Number(k + 1); }

}  // namespace

void DrawCounterfortSection(const DesignCase& bi, const LimitStateResults* results, FigureWriter& Graph) {
  const Counterfort f = Read(bi);
  const CounterfortResults& engine = EngineArrays(f, results);
  double a[3], d[3];
  for (std::int16_t k = 0; k < 3; ++k) {
    a[k] = Value(bi, f, k, SquareLength, engine.sections[k].bending[0].squareSection.length);
    d[k] = Value(bi, f, k, Depth, engine.sections[k].bending[0].d);
  }
  const double aAlpha = a[f.n - 1] / 2;
  SharedGeometry(Graph, f, 5, 0);
  const double cs = std::cos(f.theta), sn = std::sin(f.theta);
  const std::string prefix[3] = {" (a" + Number(0) + "=", " (a" + Number(1) + "=", " (a" + Number(2) + "="};
  ReserveBrackets(Graph, f, f.xC, a, prefix);
  for (int k = 0; k < f.n && k < 3; ++k) {
    const double Y = f.Level(k);
    SectionTriangle(Graph, f, f.xC, Y, a[k], aAlpha, prefix[k]);
    // The section carried on to the sea face of the front wall, and the
    // effective depth along it from there.
    const double y0 = Y - std::tan(f.theta) * f.Tz * 0.5;
    Graph.LineD(PlanePoint{f.xC, Y}, PlanePoint{f.xF, y0}, 0, 1);
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    Graph.MeasureO(PlanePoint{f.xF, y0}, PlanePoint{f.xF + d[k] * cs, y0 + d[k] * sn}, 50,
                   "d" + Number(k) + "=" + Centimetres(d[k]), 4);
    GCC_STRING_COPY_FALSE_WARNING_END
  }
}

void DrawCounterfortHeights(const DesignCase& bi, const LimitStateResults* results, FigureWriter& Graph) {
  const Counterfort f = Read(bi);
  const CounterfortResults& engine = EngineArrays(f, results);
  double h[3];
  for (std::int16_t k = 0; k < 3; ++k) h[k] = Value(bi, f, k, Height, engine.sections[k].bending[0].h);
  SharedGeometry(Graph, f, 10, 0);
  for (int k = 0; k < f.n && k < 3; ++k) {
    const double Y = f.Level(k);
    // A closed polyline of two points: the line there and back.
    const PlanePoint line[2] = {{f.xF, Y}, {f.xF + h[k], Y}};
    Graph.PolylineD(line, 2, true, 0, 1);
    // Under its line at the counterfort's back edge; where a dimension's
    // text of the section stands there, or a bar (a layer's hook) runs
    // through its letters, on the line, or a line lower. It keeps the
    // lines out of its letters whatever the writer it is drawn with does
    // for its own texts.
    PlanePoint at;
    Graph.GraphPoint(PlanePoint{f.xC, Y}, at);
    const FigureWriter::TextPlace places[] = {{at, 3}, {at, 1}, {PlanePoint{at.x, at.y + 70}, 3}};
    const bool keep = Graph.KeepsLinesOutOfLetters();
    Graph.KeepLinesOutOfLetters(true);
    Graph.TextClearG(" (h" + Number(k) + "=" + FigureLabels::Trim(Centimetres(h[k])) + ")", places, 0, 70, false);
    Graph.KeepLinesOutOfLetters(keep);
  }
}

void DrawCounterfortDepths(const DesignCase& bi, const LimitStateResults* results, FigureWriter& Graph) {
  const Counterfort f = Read(bi);
  const CounterfortResults& engine = EngineArrays(f, results);
  double a[3], fk[3], d[3];
  for (std::int16_t k = 0; k < 3; ++k) {
    a[k] = Value(bi, f, k, SquareLength, engine.sections[k].bending[0].squareSection.length);
    fk[k] = Value(bi, f, k, SquareDepth, engine.sections[k].bending[0].squareSection.depth);
    d[k] = Value(bi, f, k, Depth, engine.sections[k].bending[0].d);
  }
  const double aAlpha = a[f.n - 1] / 2;
  // The standard layout adds the depth from the middle of the front wall.
  const bool standard = bi.Installation().counterfortOption == 0;
  SharedGeometry(Graph, f, 5, f.Tt);
  const double cs = std::cos(f.theta), sn = std::sin(f.theta);
  const std::string prefix[3] = {" (", " (", " ("};
  ReserveBrackets(Graph, f, f.xF, a, prefix);
  for (int k = 0; k < f.n && k < 3; ++k) {
    const double Y = f.Level(k);
    SectionTriangle(Graph, f, f.xF, Y, a[k], aAlpha, prefix[k]);
    const PlanePoint P{f.xF, Y};
    const PlanePoint Q{f.xF + fk[k] * cs, Y + fk[k] * sn};
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    Graph.MeasureO(P, Q, standard ? 120 : 30, "d" + Number(k) + "=" + Centimetres(fk[k]), 4);
    GCC_STRING_COPY_FALSE_WARNING_END
    if (standard) Graph.MeasureO(Q, PlanePoint{Q.x - d[k] * cs, Q.y - d[k] * sn}, 30, "d=" + Centimetres(d[k]), 4);
  }
}

}  // namespace CounterfortOverlays
