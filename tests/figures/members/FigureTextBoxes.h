// The texts of a figure's records as a reader sees them on the sheet, for
// the figure tests that check that no two labels print over each other:
// a text record's box is its size high and its code page 932 bytes times
// half its size wide, from its lower left corner, turned with it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"
#include "base/Numerics.h"
#include "base/Plane.h"

namespace FigureTextBoxes {

// A text record of the figure: its corner, size and turn, and its text.
struct TextRecord {
  double x = 0, y = 0, size = 0, turn = 0;
  std::string text;
};

inline std::vector<TextRecord> TextRecords(const std::vector<std::string>& lines) {
  std::vector<TextRecord> texts;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    int x = 0, y = 0, size = 0, size2 = 0, turn = 0;
    if (std::sscanf(lines[i].c_str(), "K %d %d %d %d %d", &x, &y, &size, &size2, &turn) == 5)
      texts.push_back({double(x), double(y), double(size), double(turn), lines[i + 1]});
  }
  return texts;
}

// The corners of the part of a text's box a reader takes as its own: the
// inked cells (leading and trailing blanks ink nothing) stretched by 0.15
// of the size at both ends, less a tenth of the size at the top and the
// bottom, turned with the text.
inline std::array<PlanePoint, 4> ReadersBox(const TextRecord& t) {
  const std::size_t first = t.text.find_first_not_of(' ');
  const std::size_t last = t.text.find_last_not_of(' ');
  const double lead = first == std::string::npos ? 0 : double(first);
  const double cells =
      first == std::string::npos ? 0 : double(LenAnsi(std::string_view(t.text).substr(first, last - first + 1)));
  const double h = t.size;
  const double x1 = lead * h / 2 - 0.15 * h, x2 = (lead + cells) * h / 2 + 0.15 * h;
  const double y1 = -0.1 * h, y2 = -0.9 * h;
  const double a = t.turn * Numerics::PI / 180, c = std::cos(a), s = std::sin(a);
  std::array<PlanePoint, 4> box;
  const PlanePoint local[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  for (int i = 0; i < 4; ++i)
    box[i] = PlanePoint{t.x + local[i].x * c + local[i].y * s, t.y - local[i].x * s + local[i].y * c};
  return box;
}

// Whether two such boxes overlap (separating axes), by more than a unit
// and a half (0.05 mm): the writer lets two boxes touch by half a unit,
// and the records round each corner to a whole unit.
inline bool BoxesMeet(const std::array<PlanePoint, 4>& p, const std::array<PlanePoint, 4>& q) {
  for (const auto* shape : {&p, &q})
    for (int i = 0; i < 4; ++i) {
      const PlanePoint a = (*shape)[i], b = (*shape)[(i + 1) % 4];
      const double nx = -(b.y - a.y), ny = b.x - a.x, len = std::hypot(nx, ny);
      if (len == 0) continue;
      double pMin = 1e300, pMax = -1e300, qMin = 1e300, qMax = -1e300;
      for (const PlanePoint& v : p) {
        pMin = std::min(pMin, (v.x * nx + v.y * ny) / len);
        pMax = std::max(pMax, (v.x * nx + v.y * ny) / len);
      }
      for (const PlanePoint& v : q) {
        qMin = std::min(qMin, (v.x * nx + v.y * ny) / len);
        qMax = std::max(qMax, (v.x * nx + v.y * ny) / len);
      }
      if (pMax <= qMin + 1.5 || qMax <= pMin + 1.5) return false;
    }
  return true;
}

// The pairs of texts of the figure that print over each other or run
// together, as "「a」 and 「b」".
inline std::vector<std::string> CrowdedTexts(const std::vector<std::string>& lines) {
  const std::vector<TextRecord> texts = TextRecords(lines);
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].text.find_first_not_of(' ') == std::string::npos ||
          texts[j].text.find_first_not_of(' ') == std::string::npos)
        continue;
      if (BoxesMeet(ReadersBox(texts[i]), ReadersBox(texts[j])))
        pairs.push_back("「" + texts[i].text + "」 and 「" + texts[j].text + "」");
    }
  return pairs;
}

// The texts of the figure that a line or an arrow record runs through
// (through the letters: the box less a fifth of the size above and below
// and a tenth in from either end of the inked cells, by more than a
// hundredth of a millimetre), as "「text」 and <the record>".
inline std::vector<std::string> LinesThroughLetters(const std::vector<std::string>& lines) {
  const std::vector<TextRecord> texts = TextRecords(lines);
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    char kind = 0;
    if (std::sscanf(line.c_str(), "%c %d %d %d %d", &kind, &x1, &y1, &x2, &y2) != 5 || (kind != 'L' && kind != 'Y'))
      continue;
    for (const TextRecord& t : texts) {
      const std::size_t first = t.text.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      const std::size_t last = t.text.find_last_not_of(' ');
      const double h = t.size, lead = double(first);
      const double cells = double(LenAnsi(std::string_view(t.text).substr(first, last - first + 1)));
      const double e = 0.3;  // a hundredth of a millimetre
      const double cx1 = lead * h / 2 + 0.1 * h + e, cx2 = (lead + cells) * h / 2 - 0.1 * h - e;
      const double cy1 = 0.2 * h + e, cy2 = 0.8 * h - e;
      if (cx2 <= cx1) continue;
      // Into the text's frame (x along its line, y upwards), then clipped.
      const double a = t.turn * Numerics::PI / 180, c = std::cos(a), s = std::sin(a);
      auto local = [&](double px, double py) {
        const double dx = px - t.x, dy = -(py - t.y);
        return PlanePoint{dx * c + dy * s, -dx * s + dy * c};
      };
      const PlanePoint p = local(x1, y1), q = local(x2, y2);
      double t0 = 0, t1 = 1;
      const double dx = q.x - p.x, dy = q.y - p.y;
      const double pp[4] = {-dx, dx, -dy, dy};
      const double qq[4] = {p.x - cx1, cx2 - p.x, p.y - cy1, cy2 - p.y};
      bool inside = true;
      for (int i = 0; i < 4 && inside; ++i) {
        if (pp[i] == 0) {
          inside = qq[i] >= 0;
          continue;
        }
        const double r = qq[i] / pp[i];
        if (pp[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        inside = t0 <= t1;
      }
      if (inside) found.push_back("「" + t.text + "」 and " + line);
    }
  }
  return found;
}

}  // namespace FigureTextBoxes
