#include "printfile/FigurePlaces.h"

#include <algorithm>
#include <utility>

#include "base/Numerics.h"

void FigurePlaces::Add(FigurePlace place) {
  if (place.size > 0) {
    const double a = place.turn * Numerics::PI / 180;
    place.cosTurn = std::cos(a);
    place.sinTurn = std::sin(a);
  }
  if (all_.empty()) all_.reserve(64);
  place.index = static_cast<std::uint32_t>(all_.size());
  if (place.size > 0) hasLetters_ = true;
  places_.AddIn(place.index, place.left, place.top, place.right, place.bottom);
  all_.push_back(std::move(place));
}

void FigurePlaces::AddStroke(const PlanePoint& start, const PlanePoint& end, bool dimension, bool broken) {
  if (strokeList_.empty()) {
    // Room for the strokes and line records of most figures at once.
    strokeList_.reserve(256);
    lineRecords_.reserve(256);
  }
  strokes_.AddAlong(static_cast<std::uint32_t>(strokeList_.size()), start, end);
  strokeList_.push_back({start, end, dimension, broken, FigureStroke::kNoRecord});
}

void FigurePlaces::AddLineRecord(const FigureLineRecord& record, bool dimension, bool broken) {
  AddStroke(record.start, record.end, dimension, broken);
  strokeList_.back().record = static_cast<std::uint32_t>(lineRecords_.size());
  lineRecords_.push_back(record);
}

void FigurePlaces::Grid::Keep(std::uint32_t id, std::int32_t cell) {
  std::uint32_t& head = head_[static_cast<std::size_t>(cell)];
  entries_.push_back({id, head});
  head = static_cast<std::uint32_t>(entries_.size());
}

// A place reaching beyond the cells is kept in the list every question
// looks at, as well as in the cells it reaches.
void FigurePlaces::Grid::AddAlong(std::uint32_t id, const PlanePoint& a, const PlanePoint& b) {
  if (head_.empty()) Start();
  if (Far(a.x, a.y, b.x, b.y) || !CellsAlong(a, b, [&](std::int32_t cell) { Keep(id, cell); }))
    everywhere_.push_back(id);
  seen_.push_back(0);
}

void FigurePlaces::Grid::AddIn(std::uint32_t id, double left, double top, double right, double bottom) {
  if (head_.empty()) Start();
  if (Far(left, top, right, bottom) || !CellsIn(left, top, right, bottom, [&](std::int32_t cell) { Keep(id, cell); }))
    everywhere_.push_back(id);
  seen_.push_back(0);
}

// The cells, and room for the entries of a figure's strokes at once (a
// figure of the report files some hundreds of entries).
void FigurePlaces::Grid::Start() {
  head_.assign(static_cast<std::size_t>(kCells) * kCells, 0);
  entries_.reserve(1024);
  seen_.reserve(256);
}

void FigurePlaces::Grid::NewRound() const {
  if (++round_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    round_ = 1;
  }
}
