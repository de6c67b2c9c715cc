#include "figures/block/SectionOverlays.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/CalcError.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "printfile/ReportFiles.h"
#include "printfile/FigureSymbols.h"

namespace SectionOverlays {

namespace {

// The slot of the level lines beside an edge, in figure x.
struct Slot {
  double left = 0;
  double right = 0;
};

Slot LevelSlot(const FigureWriter& graph, double edgeX, std::int32_t side, std::int16_t clearance) {
  const std::int32_t L = 4 * graph.FontSize();
  PlanePoint edge;
  graph.GraphPoint(PlanePoint{edgeX, 0}, edge);
  Slot s;
  if (side == 9) {
    s.right = edge.x - clearance - 50;
    s.left = s.right - L;
  } else {
    s.left = edge.x + clearance + 50;
    s.right = s.left + L;
  }
  return s;
}

// The places of a level's text at the left end of its line, first
// standing on the line: where a text written before is in the way (another
// level close by), hanging under the line, then a text height higher or
// lower.
std::array<FigureWriter::TextPlace, 4> LevelTextPlaces(double x, double y, std::int16_t size) {
  return {{{PlanePoint{x, y}, 1}, {PlanePoint{x, y}, 3}, {PlanePoint{x, y - size}, 1}, {PlanePoint{x, y + size}, 3}}};
}

// One level line at the data height h with its text standing on it.
void LevelLine(FigureWriter& graph, const Slot& slot, double edgeX, double h, const std::string& text) {
  PlanePoint p;
  graph.GraphPoint(PlanePoint{edgeX, h}, p);
  graph.LineG(PlanePoint{slot.left, p.y}, PlanePoint{slot.right, p.y}, 0, 2);
  graph.TextClearG(text, LevelTextPlaces(slot.left, p.y, graph.FontSize()), 0, graph.FontSize(), false);
}

}  // namespace

void DrawResidualWaterLevel(const DesignCase& bi, FigureWriter& graph, double edgeX, std::int32_t side, std::int16_t clearance) {
  // R.W.L below the base of a block that stands above the water is no
  // level of the block: it is not drawn under it.
  if (bi.潮位(潮位項目::RWL) < bi.据付高()) return;
  const std::int16_t s = graph.FontSize();
  Slot slot = LevelSlot(graph, edgeX, side, clearance);
  PlanePoint p;
  graph.GraphPoint(PlanePoint{edgeX, bi.潮位(潮位項目::RWL) - bi.据付高()}, p);
  // The line is as long as its eleven-character label.
  slot.left -= 1.5 * s;
  graph.LineG(PlanePoint{slot.left, p.y}, PlanePoint{slot.right, p.y}, 0, 2);
  // Underlined where it stands on its line; moved off it (a level close
  // by), the line at its level is its own, with no line at its foot.
  const std::string text = FormatFixed(bi.潮位(潮位項目::RWL), bi.fmt潮位()) + "RWL";
  const auto places = LevelTextPlaces(slot.left, p.y, s);
  if (graph.TextClearG(text, places, 0, s, false) == 0) {
    const double w = static_cast<std::int32_t>(LenAnsi(text)) * static_cast<std::int32_t>(s) / 2.0;
    graph.LineG(PlanePoint{slot.left, p.y}, PlanePoint{slot.left + w, p.y}, 0, 1);
  }
  if (!graph.Output().ComputeOnly())
    FigureSymbols::DrawWaterMark(graph.Output(), PlanePoint{slot.left - s / 2.0, p.y}, 1);
}

void DrawLevelMarks(const DesignCase& bi, FigureWriter& graph, double edgeX, std::int32_t side, std::int16_t clearance) {
  const Slot slot = LevelSlot(graph, edgeX, side, clearance);
  LevelLine(graph, slot, edgeX, 0, FormatFixed(bi.据付高(), bi.fmt標高()));
  LevelLine(graph, slot, edgeX, bi.寸法(寸法項目::全高さ), FormatFixed(bi.据付高() + bi.寸法(寸法項目::全高さ), bi.fmt標高()));
}

void DrawLevelText(const DesignCase& bi, FigureWriter& graph, double edgeX, std::int32_t side, std::int16_t clearance) {
  const Slot slot = LevelSlot(graph, edgeX, side, clearance);
  for (std::int16_t i = 0; i <= 3; ++i) {
    LevelLine(graph, slot, edgeX, bi.寸法(寸法項目::底版厚) + bi.検討前壁(i),
              FormatFixed(bi.検討前壁(i) + bi.据付高() + bi.寸法(寸法項目::底版厚), bi.fmt標高()));
  }
}

void DrawGroundLevelText(FigureWriter& graph, const std::string& text, const PlanePoint& at, bool leftOfPoint) {
  PlanePoint point;
  graph.GraphPoint(at, point);
  PlanePoint p = point;
  p.x += leftOfPoint ? -50 : 50;
  const std::int16_t s = graph.FontSize();
  const std::int32_t on = leftOfPoint ? 7 : 1, under = leftOfPoint ? 5 : 3;
  const FigureWriter::TextPlace places[] = {
      {p, on}, {p, under}, {PlanePoint{p.x, p.y - s}, on}, {PlanePoint{p.x, p.y + s}, under}};
  const std::size_t taken = graph.TextClearG(text, places, 0, s, false);
  // The level's line, under the text where it stands on it.
  const double w = static_cast<std::int32_t>(LenAnsi(text)) * static_cast<std::int32_t>(s) / 2.0;
  const double left = leftOfPoint ? p.x - w : p.x;
  if (taken == 0) {
    graph.LineG(PlanePoint{left, p.y}, PlanePoint{left + w, p.y}, 0, 1);
    return;
  }
  // Moved off it, the text keeps its line at the level, from its outer end
  // on to the point, so that some of it shows beside a text of a level
  // close by that it passes; a text a line higher or lower hangs from it
  // on a leader at its near end.
  const double outer = leftOfPoint ? left : left + w;
  graph.LineG(PlanePoint{outer, p.y}, PlanePoint{point.x, p.y}, 0, 1);
  if (taken >= 2) graph.LineG(PlanePoint{p.x, places[taken].at.y}, PlanePoint{p.x, p.y}, 0, 1);
}

void DrawSurcharge(FigureWriter& graph, const PlanePoint& p1, const PlanePoint& p2) {
  PlanePoint band[4];
  graph.GraphPoint(p1, band[0]);
  graph.GraphPoint(p2, band[1]);
  const PlanePoint a = band[0], b = band[1];
  band[2].xy(b.x, b.y - 100);
  band[3].xy(a.x, a.y - 100);
  graph.PolylineG(band, 4, true, 0, 3);

  // The arrows step through whole figure x, the ends rounded half to even.
  const double first = RoundHalfEven(a.x + 25);
  const double last = RoundHalfEven(b.x - 25);
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (!(first >= kMin && first <= kMax && last >= kMin && last <= kMax)) {
    if (graph.HasOutput() && graph.Output().ComputeOnly()) return;
    if (graph.HasOutput()) ReportFiles::RequireFinite(graph.Output(), {first, last});
    throw CalcError::Because(graph.OutputName(),
                            "上載荷重の矢印の位置が図の範囲を超えるため作図できません。");
  }
  for (std::int64_t X = static_cast<std::int32_t>(first); X <= static_cast<std::int32_t>(last); X += 50) {
    PlanePoint foot;
    foot.x = static_cast<double>(X);
    Numerics::LinePoint(a, b, foot);
    graph.LineYaG(PlanePoint{foot.x, foot.y - 70}, foot, 1);
  }
}

namespace {
constexpr double kAngleLabelGap = 25;
}  // namespace

void DrawLiftingAngles(FigureWriter& graph, const PlanePoint& hook, const PlanePoint& front, const PlanePoint& rear,
                       double crestY, double hookHeight, bool rearLabel) {
  const PlanePoint crest{hook.x, crestY};
  PlanePoint markStart, markEnd;
  Numerics::PointByRatio(hook, crest, 10, markStart);
  Numerics::PointByRatio(hook, crest, 80, markEnd);
  graph.LineD(markStart, markEnd, 0, 1);

  const double r = 0.7 * hookHeight;
  PlanePoint vertical, toFront, toRear;
  Numerics::PointByLength(hook, PlanePoint{hook.x, 0}, r, vertical);
  Numerics::PointByLength(hook, front, r, toFront);
  Numerics::PointByLength(hook, rear, r, toRear);
  graph.LineYaD(vertical, toFront, 2);
  graph.LineYaD(vertical, toRear, 2);
  // θ1 and θ2 hang from the foot of the vertical on either side of it,
  // apart by more than a character so that they do not read as one word.
  graph.TextD("θ1", vertical, 5, 0, 70, false, -kAngleLabelGap);
  graph.TextD("θ2", vertical, 3, 0, 70, false, kAngleLabelGap);
  graph.TextD("θ3", toFront, 7, 0, 70, false, 0);
  if (rearLabel) graph.TextD("θ4", toRear, 1, 0, 70, false, 0);
}

}  // namespace SectionOverlays
