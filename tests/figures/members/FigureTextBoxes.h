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

}  // namespace FigureTextBoxes
