/*
 * Draws the load diagrams of the sketch from figures asked of the design case. Each diagram
 * function builds its own graph over the frame it is given, subtracts 据付高 from elevations to get
 * heights above the block base, draws a closed polygon and then writes values at the axis. The
 * tide levels use the caller's graph instead: they are measured first and placed afterwards,
 * because the place of one label depends on the lines of the others. Text boxes are kept in the
 * canvas's scale units with y growing downwards, polygons in data units.
 */
#include "ui/sketch/LoadSketchPanels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"

namespace {

// Each outline colour must differ from its fill, since PolylineG gives the outline colour to the
// flood as its boundary. Values above 5 are needed too, as LineColour reads smaller ones as grey
// levels.
constexpr std::int32_t kEarthLine = RGB(255, 0, 0);
constexpr std::int32_t kEarthFill = RGB(128, 0, 0);
constexpr std::int32_t kWaterLine = RGB(0, 255, 255);
constexpr std::int32_t kWaterFill = RGB(0, 128, 128);
constexpr std::int16_t kLabelSize = 9;
// Masks of the base labels: intensities and lengths.
constexpr const char* kIntensityMask = "##0.000";
constexpr const char* kLengthMask = "##0.00";

// The graph of a load panel: framed, independent scales, no frame line.
ScreenGraph Panel(SketchCanvas& pic, const PlanePoint& origin, double width, double height, const PlaneRect& rect) {
  // The frame and the data rectangle must be set before the graph is used, because the mapping
  // from data to picture rests on both.
  ScreenGraph g;
  g.SetFrame(origin, width, height);
  g.SetDataRect(rect.left, rect.top, rect.right, rect.bottom);
  g.Drawframe(pic, false);
  return g;
}

void Diagram(ScreenGraph& g, SketchCanvas& pic, const PlanePoint* points, std::int16_t n, std::int32_t line,
             std::int32_t fill) {
  // The outline is closed here, so callers do not repeat the first point. A diagram whose values
  // are all 0 collapses onto its axis; PolylineG then keeps the outline and leaves out the fill.
  g.PolylineD(pic, points, n, true, 0, line, fill);
}

void Label(ScreenGraph& g, SketchCanvas& pic, const std::string& text, const PlanePoint& at, std::int32_t anchor,
           double rotate = 0) {
  g.TextD(pic, text, at, anchor, rotate, kLabelSize, false, 0);
}

// The box (scale units) of an upright text whose anchor point is at, as
// ScreenGraph::TextG places it: anchor 1 lower left, 3 upper left, 5 upper
// right, 7 lower right.
PlaneRect TextBox(SketchCanvas& pic, const std::string& text, const PlanePoint& at, std::int32_t anchor,
                  std::int16_t size) {
  // The size comes first because the text is measured in the current font, and it stays set
  // afterwards. Width and height pass through float as in TextG, so the box matches the drawn
  // text. A text 40 wide and 12 high with anchor 7 at (100, 50) gives left 60, top 38, right 100,
  // bottom 50.
  pic.Font().Size = size;
  const double w = static_cast<float>(pic.TextWidth(text)), h = static_cast<float>(pic.TextHeight(text));
  const double left = anchor == 5 || anchor == 7 ? at.x - w : at.x;
  const double top = anchor == 1 || anchor == 7 ? at.y - h : at.y;
  return PlaneRect(left, top, left + w, top + h);
}

bool Overlap(const PlaneRect& a, const PlaneRect& b) {
  // The comparisons are strict: a box ending at 50 and one beginning at 50 are apart.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The upright labels of one panel kept apart: a label that would cover one
// drawn before stands right of it, on its own level.
class LabelsApart {
 public:
  // Only references are kept, so the graph and the canvas must outlive this object. Use one object
  // per panel, because the boxes placed so far carry over from call to call.
  LabelsApart(ScreenGraph& g, SketchCanvas& pic) : g_(g), pic_(pic) {}

  void Draw(const std::string& text, const PlanePoint& data, std::int32_t anchor) {
    PlanePoint at;
    g_.GraphPoint(data, at);
    PlaneRect box = TextBox(pic_, text, at, anchor, kLabelSize);
    // A move can bring the label onto a box already passed in the list, so the list is gone
    // through again until nothing moves. With boxes 22 to 42 and 0 to 20 in that order, a gap of 3
    // and a new label at 0 to 20, the first pass moves it to 23 to 43 and the second to 45 to 65.
    // Moves go only to the right, so the loop ends.
    for (bool moved = true; moved;) {
      moved = false;
      for (const PlaneRect& b : placed_) {
        if (!Overlap(box, b)) continue;
        const double by = b.right + Gap() - box.left;
        box.left += by;
        box.right += by;
        // The anchor point has to follow the box, as TextG places the text from the anchor.
        at.x += by;
        moved = true;
      }
    }
    placed_.push_back(box);
    g_.TextG(pic_, text, at, anchor, 0, kLabelSize, false);
  }

 private:
  // A blank's width between two labels side by side.
  double Gap() {
    pic_.Font().Size = kLabelSize;
    return static_cast<float>(pic_.TextWidth(" "));
  }

  ScreenGraph& g_;
  SketchCanvas& pic_;
  std::vector<PlaneRect> placed_;
};

std::string Trimmed(const std::string& s) {
  // Blanks left in a value would widen its box and shift the figures off the axis. A text of
  // blanks alone becomes empty.
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

namespace LoadSketchPanels {

void DrawSketchTideLevels(const DesignCase& bi, SketchCanvas& pic, ScreenGraph& graph) {
  const struct {
    潮位項目 item;
    const char* name;
  } levels[] = {{潮位項目::HWL, "H.W.L "}, {潮位項目::RWL, "R.W.L "}, {潮位項目::LWL, "L.W.L "}};
  // Each level's label stands on its line, the line as wide as the label
  // and ending at the toe. Where another level's line would cross it, or
  // its line another label, or its box would cover a label placed before,
  // it hangs below its line; where that does not help either, the label and
  // its line stand further left, a label's width at a time.
  struct Level {
    std::string text;
    PlanePoint at;  // the level's point on the graph, the label's right end
    PlaneRect line;
  };
  std::vector<Level> marks;
  double widest = 0;
  for (const auto& level : levels) {
    // The toe is x = 0. A level of 1.5 over a base at -4.0 is drawn at height 5.5.
    const PlanePoint data{0, bi.潮位(level.item) - bi.据付高()};
    // The blank at the end keeps the figures a little off the toe.
    Level m{level.name + FormatFixed(bi.潮位(level.item), bi.fmt潮位()) + " ", {}, {}};
    graph.GraphPoint(data, m.at);
    const PlaneRect box = TextBox(pic, m.text, m.at, 7, graph.FontSize());
    m.line = PlaneRect(box.left, m.at.y, m.at.x, m.at.y);
    widest = std::max(widest, box.Width());
    marks.push_back(m);
  }
  std::vector<PlaneRect> boxes;
  // A line on the very edge of a box does not cross it, so a label may stand on its own line or
  // hang from it.
  const auto crosses = [](const PlaneRect& line, const PlaneRect& box) {
    return line.top > box.top && line.top < box.bottom && line.left < box.right && box.left < line.right;
  };
  // This needs the first loop finished, since a label is also tested against the lines of levels
  // not yet placed. Take three equal levels at y = 100 with texts 12 high: the first stands at 88
  // to 100, the second hangs at 100 to 112, and the third finds both taken and goes one column
  // left.
  for (std::size_t i = 0; i < marks.size(); ++i) {
    Level& m = marks[i];
    const auto clear = [&](const PlaneRect& box, const PlaneRect& line) {
      for (std::size_t j = 0; j < marks.size(); ++j)
        if (j != i && crosses(marks[j].line, box)) return false;
      for (const PlaneRect& b : boxes)
        if (Overlap(box, b) || crosses(line, b)) return false;
      return true;
    };
    PlaneRect box;
    std::int32_t anchor = 7;
    PlanePoint at = m.at;
    int chosen = 0;
    // Nearer columns are tried first, and in each the place above the line before the one below.
    // The last column is accepted without a test, so a place is always found and box is always
    // set.
    for (int column = 0; column <= static_cast<int>(marks.size()); ++column) {
      at = PlanePoint{m.at.x - column * (widest + graph.FontSize()), m.at.y};
      bool found = false;
      for (std::int32_t a : {7, 5}) {
        box = TextBox(pic, m.text, at, a, graph.FontSize());
        const PlaneRect line(box.left, m.at.y, column == 0 ? m.at.x : box.right, m.at.y);
        if (clear(box, line) || column == static_cast<int>(marks.size())) {
          anchor = a;
          // The settled line replaces the first guess, so the levels that follow are tested
          // against where it really runs.
          m.line = line;
          chosen = column;
          found = true;
          break;
        }
      }
      if (found) break;
    }
    boxes.push_back(box);
    if (anchor == 7 && chosen == 0) {
      // On its line at the toe, the line its underline.
      graph.TextG(pic, m.text, at, 7, 0, graph.FontSize(), true);
      continue;
    }
    graph.TextG(pic, m.text, at, anchor, 0, graph.FontSize(), false);
    // The line is drawn on its own because TextG underlines the bottom of the box, which for a
    // hanging label is a text height below the level.
    graph.LineG(pic, PlanePoint{m.line.left, m.at.y}, PlanePoint{m.line.right, m.at.y}, 0, 5);
  }
}

void DrawSketchEarthPressure(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width,
                             double height, const PlaneRect& rect, std::int32_t tabIndex) {
  ScreenGraph g = Panel(pic, origin, width, height, rect);
  LabelsApart labels(g, pic);
  const std::int32_t key = bi.Target荷重(tabIndex);
  const double base = bi.据付高();
  const double layers = bi.土圧荷重層数(tabIndex == 1 ? 1 : 0);
  // Layer i lies between boundaries i and i + 1, so 3 layers read the elevations 0 to 3.
  for (int i = 0; i < layers; ++i) {
    const double Lu = bi.土圧標高(i, key);
    const double Ll = bi.土圧標高(i + 1, key);
    const double pu = bi.標高での荷重土圧(Lu, key);
    // Just above the lower boundary: the value of this layer where the
    // pressure jumps there.
    const double pl = bi.標高での荷重土圧(Ll + 0.0000001, key);
    // The corners use the boundary itself; the tiny step above serves only the pressure lookup.
    // They run down the pressure side and back up the axis, so the outline does not cross itself.
    const PlanePoint layer[4] = {{pu, Lu - base}, {pl, Ll - base}, {0, Ll - base}, {0, Lu - base}};
    Diagram(g, pic, layer, 4, kEarthLine, kEarthFill);
    // The upper value hangs from its boundary and the lower one stands on its own, so both lie on
    // their layer's side and a jump shows as two values.
    labels.Draw(Trimmed(FormatFixed(pu, bi.fmt荷重())), PlanePoint{0, Lu - base}, 3);
    labels.Draw(Trimmed(FormatFixed(pl, bi.fmt荷重())), PlanePoint{0, Ll - base}, 1);
  }
}

void DrawSketchResidualWater(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width,
                             double height, const PlaneRect& rect, std::int32_t tabIndex) {
  ScreenGraph g = Panel(pic, origin, width, height, rect);
  const std::int16_t pattern = bi.検討パターン();
  if (pattern == 2 && !bi.残留水圧考慮() && tabIndex != 0) return;
  const double base = bi.据付高();
  for (std::int16_t i = 0; i <= 1; ++i) {
    // Under a pattern other than 1 or 2, tab 1 shows the same diagram as tab 0.
    const bool second = tabIndex == 1 && (pattern == 1 || (pattern == 2 && bi.残留水圧考慮()));
    const std::int32_t levelItem = second ? 2 : 1;
    const std::int32_t key = second ? LoadCase::kPullBack : LoadCase::kNormal;
    const double Lu = bi.荷重残留水圧(i, levelItem);
    // The first segment ends at the elevation where the second begins, and the second runs down to
    // the block base, height 0.
    const double Ll = i == 0 ? bi.荷重残留水圧(1, levelItem) : bi.据付高();
    const double pu = bi.標高での荷重残留水圧(Lu, key);
    const double pl = bi.標高での荷重残留水圧(Ll, key);
    // This ends the whole drawing, the next segment included. A segment with one end at 0, such as
    // 0 to 10, is still drawn.
    if (pu < 0.0001 && pl < 0.0001) return;
    const PlanePoint segment[4] = {{0, Lu - base}, {pu, Lu - base}, {pl, Ll - base}, {0, Ll - base}};
    Diagram(g, pic, segment, 4, kWaterLine, kWaterFill);
    // The lower value is enough for the joint, since the next segment starts at the same elevation
    // with the same pressure.
    Label(g, pic, FormatFixed(pl, bi.fmt荷重()), PlanePoint{0, Ll - base}, 1);
  }
}

void DrawSketchPullBack(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width, double height,
                        const PlaneRect& rect, std::int32_t tabIndex) {
  ScreenGraph g = Panel(pic, origin, width, height, rect);
  if (bi.検討パターン() != 2 || tabIndex != 1) return;
  const double base = bi.据付高();
  // Three elevations, items 0 to 2, bound the two segments.
  for (std::int16_t i = 0; i <= 1; ++i) {
    const double Lu = bi.荷重引波圧(i, LoadCase::kLevel1);
    const double Ll = bi.荷重引波圧(static_cast<std::int16_t>(i + 1), LoadCase::kLevel1);
    const double pu = bi.標高での荷重引波圧(Lu);
    const double pl = bi.標高での荷重引波圧(Ll);
    const PlanePoint segment[4] = {{0, Lu - base}, {pu, Lu - base}, {pl, Ll - base}, {0, Ll - base}};
    Diagram(g, pic, segment, 4, kWaterLine, kWaterFill);
    Label(g, pic, FormatFixed(pl, bi.fmt荷重()), PlanePoint{0, Ll - base}, 7);
  }
}

void DrawSketchGroundReaction(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width,
                              double height, const PlaneRect& rect, std::int32_t tabIndex) {
  ScreenGraph g = Panel(pic, origin, width, height, rect);
  const std::int32_t key = bi.Target荷重(tabIndex);
  const double x0 = bi.comp底盤位置(0);
  const double x3 = bi.comp底盤位置(3);
  const double xc = bi.荷重地盤反力(地盤反力項目::接地長, key);
  const double r0 = bi.地盤反力(x0, key);
  // With a rear-end intensity above NoValue the reaction reaches the far end of the base;
  // otherwise it falls to 0 at xc and a triangle is drawn.
  if (bi.荷重地盤反力(地盤反力項目::後端強度, key) > Numerics::NoValue) {
    const double r3 = bi.地盤反力(x3, key);
    const PlanePoint trapezoid[4] = {{x0, 0}, {x3, 0}, {x3, r3}, {x0, r0}};
    Diagram(g, pic, trapezoid, 4, kEarthLine, kEarthFill);
    // Turned by 90 degrees about their anchors, the two texts read upwards and end at the base
    // line, the first left of x0 and the second right of x3.
    Label(g, pic, FormatFixed(r0, kIntensityMask), PlanePoint{x0, 0}, 7, 90);
    Label(g, pic, FormatFixed(r3, kIntensityMask), PlanePoint{x3, 0}, 5, 90);
  } else {
    const PlanePoint triangle[3] = {{x0, 0}, {xc, 0}, {x0, r0}};
    Diagram(g, pic, triangle, 3, kEarthLine, kEarthFill);
    Label(g, pic, FormatFixed(r0, kIntensityMask), PlanePoint{x0, 0}, 7, 90);
    Label(g, pic, FormatFixed(xc, kLengthMask), PlanePoint{(x0 + xc) / 2, 0}, 8);
  }
}

void DrawSketchUplift(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width, double height,
                      const PlaneRect& rect, std::int32_t) {
  ScreenGraph g = Panel(pic, origin, width, height, rect);
  const double x3 = bi.comp底盤位置(3);
  const double xu = bi.荷重揚圧力(揚圧力項目::フーチングからの距離);
  const double u = bi.荷重揚圧力(揚圧力項目::揚圧力強度);
  // The intensity is greatest at xu and falls to 0 at x3. The unnamed tab index plays no part.
  const PlanePoint triangle[3] = {{xu, 0}, {x3, 0}, {xu, u}};
  Diagram(g, pic, triangle, 3, kWaterLine, kWaterFill);
  Label(g, pic, FormatFixed(u, kIntensityMask), PlanePoint{xu, 0}, 7, 90);
  // The distance stands midway between the toe and the start of the uplift: 0.8 is written at x =
  // 0.4.
  Label(g, pic, FormatFixed(xu, kLengthMask), PlanePoint{xu / 2, 0}, 8);
}

}  // namespace LoadSketchPanels
