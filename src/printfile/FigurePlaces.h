// The places taken on one figure (its texts, dimension lines and strokes),
// which later labels keep clear of and later lines leave off at
// (FigureWriter), kept in a grid of square cells over the figure's plane
// so that a question about a line or a box looks only at what lies in the
// cells it passes: its cost grows with what is near it, not with all that
// the figure holds.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Plane.h"

// A place a text or a dimension line took on a figure (figure units):
// every writer that draws into one figure file shares them.
struct FigurePlace {
  double left = 0, top = 0, right = 0, bottom = 0;
  std::string text;  // the text that took it; empty for a dimension line
  // A text's letters in its own frame: from the lower left corner of its
  // box (x, y), turned by turn degrees counterclockwise on the page, the
  // inked cells run from inkStart to inkEnd along its line and the box
  // is size high. size 0: no letters (a dimension line, a text whose place
  // is only reserved).
  double x = 0, y = 0, turn = 0, inkStart = 0, inkEnd = 0, size = 0, width = 0;
  // The cosine and sine of turn, set when the place is kept.
  double cosTurn = 1, sinTurn = 0;
  // Its number among the places of the figure, in the order they were
  // kept, set when the place is kept.
  std::uint32_t index = 0;
};

// Any other line or arrow of a figure: a later label keeps it out of its
// letters. dimension: a line of a dimension (an extension line, the
// dimension line, a leader to its text), which a dimension's text keeps
// clear of even on its own span; any other line (an outline, a centre
// line) is cut at that text instead.
struct FigureStroke {
  PlanePoint start, end;
  bool dimension = false;
  // A dashed, dotted or dash-dot line (a centre line, a hidden edge): a
  // dimension's text on its own span is not moved for it.
  bool broken = false;
  // The number of the line record that draws it (FigurePlaces::LineRecords),
  // kNoRecord for a line that is not cut at letters.
  static constexpr std::uint32_t kNoRecord = 0xFFFFFFFF;
  std::uint32_t record = kNoRecord;
};

// A line or arrow record as written into the figure file: where its bytes
// lie in the file's text and what it draws. When the figure is finished it
// is cut at the letters of the figure's texts.
struct FigureLineRecord {
  std::size_t offset = 0, length = 0;
  PlanePoint start, end;
  // A line's type and width; an arrow's type (width unused).
  std::int32_t type = 0;
  std::int16_t width = 1;
  bool arrow = false;
};

// A label that may take another of its places when the figure is
// finished, where a line or arrow the cut must draw whole runs through its
// letters (a line written after it that it would hide): where its text
// record (the record and the text's line) lies in the file's text, its
// place among the places, the places it may take in order (a box point
// of the text on each, and whether it hangs on a leader there), the
// point a leader runs from, and the line record of its leader (none:
// kNoLeader).
struct FigureMovableText {
  static constexpr std::size_t kNoLeader = static_cast<std::size_t>(-1);
  std::size_t offset = 0, length = 0;
  std::uint32_t place = 0;
  std::string text;
  double turn = 0;
  std::int16_t size = 70;
  PlanePoint leaderFrom;
  struct Place {
    PlanePoint at;
    std::int32_t posType = 1;
    bool hangs = false;
    // On its own span: only the lines of dimensions and the solid lines
    // keep it off (a broken line is cut at it).
    bool ownSpan = false;
  };
  std::vector<Place> places;
  std::size_t leader = kNoLeader;
  // The leader runs to the nearest point of the text's box (a label's),
  // else to the place's point (a dimension's text).
  bool nearest = false;
};

class FigurePlaces {
 public:
  // Keeps the place of a text or a dimension line: its box from (left,
  // top) to (right, bottom), a text's letters within it.
  void Add(FigurePlace place);
  // Keeps a stroke.
  void AddStroke(const PlanePoint& start, const PlanePoint& end, bool dimension = false, bool broken = false);
  // The number of places kept so far; whether any is a text's letters.
  std::uint32_t PlaceCount() const { return static_cast<std::uint32_t>(all_.size()); }
  bool HasLetters() const { return hasLetters_; }
  // The line and arrow records of the figure, in the order written; a
  // record is kept with its stroke (AddStroke), which names it.
  void AddLineRecord(const FigureLineRecord& record, bool dimension = false, bool broken = false);
  const std::vector<FigureLineRecord>& LineRecords() const { return lineRecords_; }
  // The place kept with the number index.
  const FigurePlace& Place(std::uint32_t index) const { return all_[index]; }
  // The labels that may move when the figure is finished.
  void AddMovableText(FigureMovableText text) {
    if (movable_.empty()) movable_.reserve(32);
    movable_.push_back(std::move(text));
  }
  const std::vector<FigureMovableText>& MovableTexts() const { return movable_; }
  // The place of a text that has moved: it takes no room any more (its
  // cells still name it; every question finds it empty).
  void Forget(std::uint32_t index) {
    FigurePlace& p = all_[index];
    p.left = p.right = p.top = p.bottom = -kFar;
    p.text.clear();
    p.size = 0;
  }
  // The texts and dimension lines kept, in the order kept.
  const std::vector<FigurePlace>& All() const { return all_; }

  // Calls visit(place) for every text and dimension line whose box the
  // segment from a to b may meet, each once, until visit returns false
  // (then false); the others it surely misses.
  template <typename Visit>
  bool PlacesAlong(const PlanePoint& a, const PlanePoint& b, Visit&& visit) const {
    return places_.Along(a, b, [&](std::uint32_t i) { return visit(all_[i]); });
  }
  // The same for the texts and dimension lines whose box may meet the box
  // from (left, top) to (right, bottom).
  template <typename Visit>
  bool PlacesIn(double left, double top, double right, double bottom, Visit&& visit) const {
    return places_.In(left, top, right, bottom, [&](std::uint32_t i) { return visit(all_[i]); });
  }
  // The same for the strokes (visit(stroke)) that may run into that box.
  template <typename Visit>
  bool StrokesIn(double left, double top, double right, double bottom, Visit&& visit) const {
    return strokes_.In(left, top, right, bottom, [&](std::uint32_t i) { return visit(strokeList_[i]); });
  }

 private:
  // Cells of kCell figure units over the part of the plane a figure takes
  // (a figure box is some 6000 units at most: 100 to 3.5 mm), from kOrigin
  // on, kCells along either axis; whatever reaches beyond them is kept in
  // a list every question looks at. A place's cells, and a question's,
  // reach kMargin beyond its points, so that rounding never loses one.
  static constexpr double kCell = 256;
  static constexpr double kOrigin = -1024;
  static constexpr std::int32_t kCells = 32;
  static constexpr double kMargin = 1;
  static constexpr double kFar = 1e7;

  // The places of one kind by cell.
  class Grid {
   public:
    void AddAlong(std::uint32_t id, const PlanePoint& a, const PlanePoint& b);
    void AddIn(std::uint32_t id, double left, double top, double right, double bottom);
    template <typename Visit>
    bool Along(const PlanePoint& a, const PlanePoint& b, Visit&& visit) const;
    template <typename Visit>
    bool In(double left, double top, double right, double bottom, Visit&& visit) const;

   private:
    // Calls cell(index) for every cell within the grid that the segment
    // (or the box) widened by kMargin reaches; false when it reaches beyond
    // the grid's cells. Asked only of what is not Far, so every coordinate
    // is a number.
    template <typename Cell>
    static bool CellsAlong(const PlanePoint& a, const PlanePoint& b, Cell&& cell);
    template <typename Cell>
    static bool CellsIn(double left, double top, double right, double bottom, Cell&& cell);
    // A segment or box reaching further than kFar from the origin (or not
    // a number): no cell is worked out for it; a place kept only in the
    // list every question looks at, a question looking at every place.
    static bool Far(double x1, double y1, double x2, double y2) {
      return !(std::fabs(x1) < kFar && std::fabs(y1) < kFar && std::fabs(x2) < kFar && std::fabs(y2) < kFar);
    }
    // The cell of a coordinate along an axis (from kOrigin), a whole
    // number, and its index held within the grid.
    // (The floor by a whole number's cut of the cell moved up by kShift, so
    // that every coordinate within kFar cuts as a positive number:
    // std::floor is a call of the library on this target. The sum may round
    // a coordinate within a billionth of a unit below a cell's edge into
    // the next cell, which kMargin covers.)
    static constexpr double kShift = 65536;
    static_assert(kFar / kCell + kCells < kShift);
    static std::int32_t CellAt(double v) {
      return static_cast<std::int32_t>((v - kOrigin) / kCell + kShift) - static_cast<std::int32_t>(kShift);
    }
    static std::int32_t Index(std::int32_t cell) { return cell > 0 ? (cell < kCells - 1 ? cell : kCells - 1) : 0; }
    template <typename Visit>
    bool Every(Visit& visit) const {
      for (const Entry& e : entries_)
        if (FirstVisit(e.id) && !visit(e.id)) return false;
      return true;
    }
    void Keep(std::uint32_t id, std::int32_t cell);
    void Start();
    // A new round of visits: each place is visited once in a round.
    void NewRound() const;
    bool FirstVisit(std::uint32_t id) const {
      if (seen_[id] == round_) return false;
      seen_[id] = round_;
      return true;
    }

    // The first entry of each cell's list plus one (0: none), made with
    // the first place kept; the entries (a place and the next entry plus
    // one); the places beyond the cells.
    std::vector<std::uint32_t> head_;
    struct Entry {
      std::uint32_t id, next;
    };
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> everywhere_;
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t round_ = 0;
  };

  std::vector<FigurePlace> all_;
  std::vector<FigureStroke> strokeList_;
  std::vector<FigureLineRecord> lineRecords_;
  std::vector<FigureMovableText> movable_;
  bool hasLetters_ = false;
  Grid places_, strokes_;
};

template <typename Cell>
bool FigurePlaces::Grid::CellsAlong(const PlanePoint& a, const PlanePoint& b, Cell&& cell) {
  const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  const std::int32_t c0 = CellAt(x0 - kMargin), c1 = CellAt(x1 + kMargin), r0 = CellAt(y0 - kMargin), r1 = CellAt(y1 + kMargin);
  const bool within = c0 >= 0 && r0 >= 0 && c1 < kCells && r1 < kCells;
  if (c1 < 0 || r1 < 0 || c0 >= kCells || r0 >= kCells) return within;
  const std::int32_t cFirst = Index(c0), cLast = Index(c1), rFirst = Index(r0), rLast = Index(r1);
  if (cFirst == cLast || rFirst == rLast) {
    // Within one column or one row of cells (a level or upright line, a
    // step of a curve): every cell its surrounding rectangle reaches.
    for (std::int32_t cx = cFirst; cx <= cLast; ++cx)
      for (std::int32_t cy = rFirst; cy <= rLast; ++cy) cell(cx * kCells + cy);
    return within;
  }
  const double dx = b.x - a.x, dy = b.y - a.y;
  for (std::int32_t cx = cFirst, last = cLast; cx <= last; ++cx) {
    // The part of the segment over this column (and the margin beside it):
    // its heights lie between those at the ends of that part.
    double ya = y0, yb = y1;
    if (dx != 0) {
      const double from = std::max(x0, kOrigin + cx * kCell - kMargin);
      const double to = std::min(x1, kOrigin + (cx + 1) * kCell + kMargin);
      const double yFrom = a.y + (from - a.x) / dx * dy, yTo = a.y + (to - a.x) / dx * dy;
      ya = std::max(y0, std::min(yFrom, yTo));
      yb = std::min(y1, std::max(yFrom, yTo));
    }
    for (std::int32_t cy = Index(CellAt(ya - kMargin)), end = Index(CellAt(yb + kMargin)); cy <= end; ++cy)
      cell(cx * kCells + cy);
  }
  return within;
}

template <typename Cell>
bool FigurePlaces::Grid::CellsIn(double left, double top, double right, double bottom, Cell&& cell) {
  const std::int32_t c0 = CellAt(left - kMargin), c1 = CellAt(right + kMargin), r0 = CellAt(top - kMargin), r1 = CellAt(bottom + kMargin);
  const bool within = c0 >= 0 && r0 >= 0 && c1 < kCells && r1 < kCells;
  if (c1 < 0 || r1 < 0 || c0 >= kCells || r0 >= kCells) return within;
  for (std::int32_t cx = Index(c0), cLast = Index(c1); cx <= cLast; ++cx)
    for (std::int32_t cy = Index(r0), rLast = Index(r1); cy <= rLast; ++cy) cell(cx * kCells + cy);
  return within;
}

template <typename Visit>
bool FigurePlaces::Grid::Along(const PlanePoint& a, const PlanePoint& b, Visit&& visit) const {
  if (seen_.empty()) return true;
  NewRound();
  for (const std::uint32_t id : everywhere_)
    if (FirstVisit(id) && !visit(id)) return false;
  if (head_.empty()) return true;
  if (Far(a.x, a.y, b.x, b.y)) return Every(visit);
  bool going = true;
  CellsAlong(a, b, [&](std::int32_t c) {
    for (std::uint32_t e = head_[static_cast<std::size_t>(c)]; going && e != 0; e = entries_[e - 1].next)
      if (FirstVisit(entries_[e - 1].id)) going = visit(entries_[e - 1].id);
  });
  return going;
}

template <typename Visit>
bool FigurePlaces::Grid::In(double left, double top, double right, double bottom, Visit&& visit) const {
  if (seen_.empty()) return true;
  NewRound();
  for (const std::uint32_t id : everywhere_)
    if (FirstVisit(id) && !visit(id)) return false;
  if (head_.empty()) return true;
  if (Far(left, top, right, bottom)) return Every(visit);
  bool going = true;
  CellsIn(left, top, right, bottom, [&](std::int32_t c) {
    for (std::uint32_t e = head_[static_cast<std::size_t>(c)]; going && e != 0; e = entries_[e - 1].next)
      if (FirstVisit(entries_[e - 1].id)) going = visit(entries_[e - 1].id);
  });
  return going;
}
