// The grid of a figure's places finds every place a line or a box meets:
// whatever a question misses, a line would run through a text's letters
// or a label would be set over another. Over texts and strokes anywhere on
// and beyond a figure (short, long, slanted, upright, level, reaching
// past the grid's cells), each question visits every place that really
// meets it, and each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "printfile/FigurePlaces.h"

namespace figure_places_test {

struct Box {
  double left, top, right, bottom;
};

// Whether the segment from a to b comes within the box (Liang-Barsky).
bool SegmentMeets(const PlanePoint& a, const PlanePoint& b, const Box& r) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.top, r.bottom - a.y};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool BoxesMeet(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

TEST(FigurePlaces, EveryQuestionVisitsEveryPlaceItMeetsOnce) {
  std::mt19937 random(20260101);
  // Mostly on the figure (0 to 6000 units), some far beyond its grid.
  // A few at the ends of what a number holds (a scale run wild).
  std::uniform_real_distribution<double> on(-200, 6200), beyond(-40000, 40000), along(1, 3000);
  std::uniform_int_distribution<int> kind(0, 9), wild(0, 99);
  const auto point = [&] {
    if (wild(random) == 0) return PlanePoint{kind(random) < 5 ? -1e300 : 1e300, on(random)};
    return kind(random) == 0 ? PlanePoint{beyond(random), beyond(random)} : PlanePoint{on(random), on(random)};
  };
  // A segment: level, upright, slanted, or a point.
  const auto segment = [&](PlanePoint& a, PlanePoint& b) {
    a = point();
    switch (kind(random) % 4) {
      case 0: b = PlanePoint{a.x + along(random) - 1500, a.y}; break;
      case 1: b = PlanePoint{a.x, a.y + along(random) - 1500}; break;
      case 2: b = point(); break;
      default: b = a; break;
    }
  };
  FigurePlaces places;
  std::vector<Box> boxes;
  std::vector<std::pair<PlanePoint, PlanePoint>> strokes;
  for (int i = 0; i < 400; ++i) {
    const PlanePoint at = point();
    // A text's box, or a dimension line's (as thin as a line).
    const double w = kind(random) == 0 ? 0 : along(random) / 6, h = kind(random) == 0 ? 0 : 70;
    FigurePlace p;
    p.left = at.x;
    p.top = at.y;
    p.right = at.x + w;
    p.bottom = at.y + h;
    p.text = std::to_string(i);
    places.Add(p);
    boxes.push_back({p.left, p.top, p.right, p.bottom});
    PlanePoint a, b;
    segment(a, b);
    places.AddStroke(a, b);
    strokes.emplace_back(a, b);
  }
  for (int q = 0; q < 2000; ++q) {
    PlanePoint a, b;
    segment(a, b);
    std::map<std::string, int> visited;
    places.PlacesAlong(a, b, [&](const FigurePlace& p) {
      ++visited[p.text];
      return true;
    });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const std::string name = std::to_string(i);
      if (SegmentMeets(a, b, boxes[i])) {
        EXPECT_EQ(visited[name], 1) << "segment " << q << " place " << i;
      } else {
        EXPECT_LE(visited[name], 1) << "segment " << q << " place " << i;
      }
    }
    const Box asked{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 70, std::max(a.y, b.y) + 70};
    std::map<std::string, int> inBox;
    places.PlacesIn(asked.left, asked.top, asked.right, asked.bottom, [&](const FigurePlace& p) {
      ++inBox[p.text];
      return true;
    });
    std::vector<int> strokeVisits(strokes.size(), 0);
    places.StrokesIn(asked.left, asked.top, asked.right, asked.bottom, [&](const FigureStroke& s) {
      for (std::size_t i = 0; i < strokes.size(); ++i)
        if (strokes[i].first.x == s.start.x && strokes[i].first.y == s.start.y && strokes[i].second.x == s.end.x &&
            strokes[i].second.y == s.end.y)
          ++strokeVisits[i];
      return true;
    });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (BoxesMeet(asked, boxes[i])) {
        EXPECT_EQ(inBox[std::to_string(i)], 1) << "box " << q << " place " << i;
      }
      if (SegmentMeets(strokes[i].first, strokes[i].second, asked)) {
        EXPECT_EQ(strokeVisits[i], 1) << "box " << q << " stroke " << i;
      } else {
        EXPECT_LE(strokeVisits[i], 1) << "box " << q << " stroke " << i;
      }
    }
  }
  // A question stops where its visit says so.
  int seen = 0;
  EXPECT_FALSE(places.PlacesIn(-1e9, -1e9, 1e9, 1e9, [&](const FigurePlace&) { return ++seen < 3; }));
  EXPECT_EQ(seen, 3);
}

}  // namespace figure_places_test
