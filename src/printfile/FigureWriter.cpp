#include "printfile/FigureWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>

#include "base/Format.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/TextFile.h"
#include "printfile/ReportFiles.h"

// A figure record: its key, then " " and the figure field of `places`
// zeros for each number ("0000": a coordinate or radius), and its
// literals. Each record writer checks its numbers first (RequireFinite),
// so a record is written whole or not at all. The record is set on the
// stack while every field takes the short path of the figure field
// (ReportFiles::ShortFigureField), the common case, and then goes into the
// file's text with its line end at once: a record is ASCII, its own bytes
// in code page 932. A field the short path cannot take moves the record
// into a string and takes the general formatter.
namespace figure_record {
class Record {
 public:
  explicit Record(char key) { text_[0] = key; }
  [[gnu::always_inline]] Record& Field(double v, std::size_t places) {
    // The blank, a minus sign and the digits (seven at most) or places.
    if (!long_ && n_ + 2 + std::max<std::size_t>(places, 7) <= kRoom) {
      text_[n_] = ' ';
      if (const std::size_t w = ReportFiles::ShortFigureField(text_ + n_ + 1, v, places)) {
        n_ += 1 + w;
        return *this;
      }
    }
    return LongField(v, places);
  }
  [[gnu::always_inline]] Record& Literal(std::string_view s) {
    if (!long_ && n_ + s.size() <= kRoom) {
      std::memcpy(text_ + n_, s.data(), s.size());
      n_ += s.size();
    } else {
      Long() += s;
    }
    return *this;
  }
  // The characters set from position from on, while the record is still
  // on the stack (empty once it has moved into a string).
  std::size_t Size() const { return long_ ? 0 : n_; }
  std::string_view Since(std::size_t from) const {
    return long_ ? std::string_view() : std::string_view(text_ + from, n_ - from);
  }
  // Appends the record and its line end to text (code page 932: a record
  // is ASCII).
  void AppendTo(std::string& text) const {
    if (long_)
      text += *long_;
    else
      text.append(text_, n_);
    text += "\r\n";
  }
  // Writes the record as a line of out.
  void WriteTo(ReportFiles::OutputFile& out) {
    if (long_) return ReportFiles::WriteLine(out, *long_);
    text_[n_] = '\r';
    text_[n_ + 1] = '\n';
    out.Writer().WriteBytes(std::string_view(text_, n_ + 2));
  }

 private:
  // A field by the general formatter (rare: kept out of the short path).
  [[gnu::cold]] Record& LongField(double v, std::size_t places) {
    Long() += ' ';
    ReportFiles::AppendFigureField(*long_, v, std::string_view("0000000000000000", places));
    return *this;
  }

  // The record so far as a string, from the first field the stack does not
  // take on.
  std::string& Long() {
    if (!long_) long_.emplace(text_, n_);
    return *long_;
  }

  // The fields take up to kRoom characters; the line end follows them.
  static constexpr std::size_t kRoom = 96;
  char text_[kRoom + 2];
  std::size_t n_ = 1;
  std::optional<std::string> long_;
};
}  // namespace figure_record

namespace {
using figure_record::Record;

// The fields of an arrow record: a plain line (width "1") when plain.
void ArrowFields(Record& arrow, const PlanePoint& start, const PlanePoint& end, bool plain, std::int32_t type) {
  arrow.Field(start.x, 4).Field(start.y, 4).Field(end.x, 4).Field(end.y, 4);
  if (plain)
    arrow.Literal(" 0 1");
  else
    arrow.Literal(" 30 20").Field(type, 1);
}

// The point a fraction t of the way from a to b; a and b themselves at 0
// and 1, so that a cut line keeps its ends as they were given.
PlanePoint Between(const PlanePoint& a, const PlanePoint& b, double t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  return PlanePoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

std::string Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace

void FigureWriter::ThrowNoOutput() { throw TextFile::Error("図の出力ファイルがありません。"); }

void FigureWriter::Drawframe(bool flag) {
  if (!flag) return;
  const PlaneRect& r = GraphRect;
  const PlanePoint upperLeft{r.left, r.top}, upperRight{r.right, r.top};
  const PlanePoint lowerRight{r.right, r.bottom}, lowerLeft{r.left, r.bottom};
  LineG(upperLeft, upperRight, 1, 1);
  LineG(upperRight, lowerRight, 1, 1);
  LineG(lowerRight, lowerLeft, 1, 1);
  LineG(lowerLeft, upperLeft, 1, 1);
}

void FigureWriter::LineD2(double x1, double y1, double x2, double y2, std::int32_t vLineType,
                       std::int16_t vLineWidth) {
  LineD(PlanePoint{x1, y1}, PlanePoint{x2, y2}, vLineType, vLineWidth);
}

void FigureWriter::LineD(const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t vLineType,
                      std::int16_t vLineWidth) {
  PlanePoint p1, p2;
  GraphPoint(StartPoint, p1);
  GraphPoint(EndPoint, p2);
  LineG(p1, p2, vLineType, vLineWidth);
}

void FigureWriter::PolylineD(const PlanePoint* rPoint, std::int16_t point_N, bool fClose,
                          std::int32_t vLineType, std::int16_t vLineWidth) {
  for (int i = 0; i <= point_N - 2; ++i) LineD(rPoint[i], rPoint[i + 1], vLineType, vLineWidth);
  if (fClose && point_N >= 1) LineD(rPoint[point_N - 1], rPoint[0], vLineType, vLineWidth);
}

void FigureWriter::PolylineG(const PlanePoint* rPoint, std::int16_t point_N, bool fClose,
                          std::int32_t vLineType, std::int16_t vLineWidth) {
  for (int i = 0; i <= point_N - 2; ++i) LineG(rPoint[i], rPoint[i + 1], vLineType, vLineWidth);
  if (fClose && point_N >= 1) LineG(rPoint[point_N - 1], rPoint[0], vLineType, vLineWidth);
}

void FigureWriter::LineG2(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                       std::int32_t vLineType, std::int16_t vLineWidth) {
  LineG(PlanePoint{double(x1), double(y1)}, PlanePoint{double(x2), double(y2)}, vLineType, vLineWidth);
}

void FigureWriter::LineG(const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t vLineType,
                      std::int16_t vLineWidth) {
  if (!Writes()) return;
  ReportFiles::RequireFinite(Output(), {StartPoint.x, StartPoint.y, EndPoint.x, EndPoint.y});
  // Cut at the letters of the figure's texts when the figure is finished.
  const bool cuts = keepLinesOut_ || cutLines_;
  Record line('L');
  // A line that starts where the last one ended (the next line of a
  // polyline or curve) takes that point's fields as they were written.
  if (lastEnd_.size != 0 && std::bit_cast<std::uint64_t>(StartPoint.x) == std::bit_cast<std::uint64_t>(lastEndX_) &&
      std::bit_cast<std::uint64_t>(StartPoint.y) == std::bit_cast<std::uint64_t>(lastEndY_))
    line.Literal(lastEnd_.Text());
  else
    line.Field(StartPoint.x, 4).Field(StartPoint.y, 4);
  const std::size_t endFrom = line.Size();
  line.Field(EndPoint.x, 4).Field(EndPoint.y, 4);
  lastEnd_.Keep(line.Since(endFrom));
  lastEndX_ = EndPoint.x;
  lastEndY_ = EndPoint.y;
  if (lastStyle_.size != 0 && lastType_ == vLineType && lastWidth_ == vLineWidth) {
    line.Literal(lastStyle_.Text());
  } else {
    const std::size_t styleFrom = line.Size();
    line.Field(vLineType, 1).Field(vLineWidth, 2);
    lastStyle_.Keep(line.Since(styleFrom));
    lastType_ = vLineType;
    lastWidth_ = vLineWidth;
  }
  WriteLineRecord(line, cuts, FigureLineRecord{0, 0, StartPoint, EndPoint, vLineType, vLineWidth, false});
}

void FigureWriter::LineYaD(const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t ArrowType) {
  PlanePoint p1, p2;
  GraphPoint(StartPoint, p1);
  GraphPoint(EndPoint, p2);
  LineYaG(p1, p2, ArrowType);
}

void FigureWriter::LineYaG(const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t ArrowType) {
  if (!Writes()) return;
  if (StartPoint.x == EndPoint.x && StartPoint.y == EndPoint.y) return;
  ReportFiles::RequireFinite(Output(), {StartPoint.x, StartPoint.y, EndPoint.x, EndPoint.y});
  const double dx = EndPoint.x - StartPoint.x;
  const double dy = EndPoint.y - StartPoint.y;
  // Too short for an arrowhead: a plain line.
  const bool plain = std::sqrt(dx * dx + dy * dy) < 60;
  // Cut at the letters of the figure's texts when the figure is finished
  // (one too short for a head as the plain line it is).
  const bool cuts = keepLinesOut_ || cutLines_;
  Record arrow(plain ? 'L' : 'Y');
  ArrowFields(arrow, StartPoint, EndPoint, plain, ArrowType);
  WriteLineRecord(arrow, cuts,
                  plain ? FigureLineRecord{0, 0, StartPoint, EndPoint, 0, 1, false}
                        : FigureLineRecord{0, 0, StartPoint, EndPoint, ArrowType, 1, true});
}

void FigureWriter::WriteLineRecord(Record& record, bool cut, FigureLineRecord noted) {
  ReportFiles::OutputFile& out = Output();
  if (!cut) {
    record.WriteTo(out);
    TakeStroke(noted.start, noted.end, !noted.arrow && noted.type != 0);
    return;
  }
  // Kept, to be cut at the letters of the texts written after it when the
  // figure is finished.
  FigurePlaces& places = Places();
  if (places.LineRecords().empty()) out.FinishFigureWith(&FigureWriter::CutAtLetters);
  noted.offset = out.Writer().Unwritten().size();
  record.WriteTo(out);
  noted.length = out.Writer().Unwritten().size() - noted.offset;
  places.AddLineRecord(noted, dimension_, !noted.arrow && noted.type != 0);
}

void FigureWriter::MaruNumD(std::int16_t vNum, const PlanePoint& vPoint, std::int16_t TxtSize) {
  if (vNum >= 1 && vNum <= 20) {
    TextD(MaruNum(vNum), vPoint, 0, 0, TxtSize, false, 0);
    return;
  }
  PlanePoint centre;
  GraphPoint(vPoint, centre);
  CircleG(centre, TxtSize / 2.0, 1);
  const auto smallSize = static_cast<std::int16_t>(RoundHalfEven(TxtSize / 1.3));
  TextD(FormatVar(vNum, "00").Text(), vPoint, 0, 0, smallSize, false, 0);
}

namespace {

// The lower left corner of an unturned text box w wide and h high (figure
// units, y growing downwards) whose point (x, y) is where its place type
// says: 0 the centre, 2 the middle of the left side, then round the box
// clockwise: 3 the upper left corner, 4 the middle of the top, 5 the upper
// right, 6 the middle of the right side, 7 the lower right, 8 the middle
// of the bottom; 1 or any other the lower left corner.
PlanePoint BoxCorner(double x, double y, double w, double h, std::int32_t posType) {
  PlanePoint corner;
  switch (posType) {
    case 0: corner.xy(x - w / 2, y + h / 2); break;
    case 2: corner.xy(x, y + h / 2); break;
    case 3: corner.xy(x, y + h); break;
    case 4: corner.xy(x - w / 2, y + h); break;
    case 5: corner.xy(x - w, y + h); break;
    case 6: corner.xy(x - w, y + h / 2); break;
    case 7: corner.xy(x - w, y); break;
    case 8: corner.xy(x - w / 2, y); break;
    default: corner.xy(x, y); break;
  }
  return corner;
}

}  // namespace

void FigureWriter::TextD(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                      std::int16_t TxtSize, bool UnderLine, double OffX) {
  PlanePoint p;
  GraphPoint(vPoint, p);
  p.x += OffX;
  TextG(vStr, p, vPosType, vRotate, TxtSize, UnderLine);
}

void FigureWriter::TextG(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                      std::int16_t TxtSize, bool UnderLine) {
  if (!Writes()) return;
  TextG(vStr, CellsOf(vStr), vPoint, vPosType, vRotate, TxtSize, UnderLine);
}

void FigureWriter::TextG(std::string_view vStr, const TextCells& cells, const PlanePoint& vPoint,
                         std::int32_t vPosType, double vRotate, std::int16_t TxtSize, bool UnderLine) {
  if (!Writes()) return;
  // Box size; the byte count times the size is formed in 32 bits, so a
  // long text cannot overflow.
  const double h = TxtSize;
  const double w = cells.bytes * static_cast<std::int32_t>(TxtSize) / 2.0;
  const double x = vPoint.x, y = vPoint.y;
  const PlanePoint corner = BoxCorner(x, y, w, h, vPosType);  // lower left corner of the unturned box
  PlanePoint turned;
  Numerics::RotatePoint(turned, corner, vPoint, vRotate);
  ReportFiles::RequireFinite(Output(), {turned.x, turned.y, vRotate});
  Record('K')
      .Field(turned.x, 4)
      .Field(turned.y, 4)
      .Field(TxtSize, 3)
      .Field(TxtSize, 3)
      .Field(vRotate, 3)
      .Literal(" 1")
      .WriteTo(Output());
  ReportFiles::WriteLine(Output(), vStr);
  Taken box;
  if (TextTaken(cells, vPoint, vPosType, vRotate, TxtSize, box)) {
    box.text = vStr;
    Places().Add(std::move(box));
  }
  if (UnderLine) {
    PlanePoint end, lineStart, lineEnd;
    end.xy(corner.x + w, corner.y);
    Numerics::RotatePoint(lineStart, corner, vPoint, vRotate);
    Numerics::RotatePoint(lineEnd, end, vPoint, vRotate);
    LineG(lineStart, lineEnd, 0, 1);
  }
}

// ---------------------------------------------------------------- keeping labels apart

namespace {
// The half-width cells before the first inked character of a text and the
// cells it inks: leading and trailing blanks ink nothing, the superscript
// markup "$U" "$Z" takes no cell and a superscript 0.6 of one.
void InkCells(std::string_view s, double& lead, double& cells) {
  if (s.find('$') == std::string_view::npos) {
    // No markup (nearly every label): the text as it stands.
    const std::size_t first = s.find_first_not_of(' ');
    const std::size_t last = s.find_last_not_of(' ');
    lead = first == std::string_view::npos ? 0 : static_cast<double>(first);
    cells = first == std::string_view::npos ? 0 : LenAnsi(s.substr(first, last - first + 1));
    return;
  }
  std::string plain, raised;
  bool up = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && (s[i + 1] == 'U' || s[i + 1] == 'Z')) {
      up = s[i + 1] == 'U';
      ++i;
      continue;
    }
    (up ? raised : plain) += s[i];
  }
  const std::size_t first = plain.find_first_not_of(' ');
  const std::size_t last = plain.find_last_not_of(' ');
  lead = first == std::string::npos ? 0 : static_cast<double>(first);
  cells = first == std::string::npos ? 0 : LenAnsi(std::string_view(plain).substr(first, last - first + 1));
  cells += 0.6 * LenAnsi(raised);
}

// Two places closer than this (figure units) do not meet.
constexpr double kTouch = 0.5;
}  // namespace

FigureWriter::TextCells FigureWriter::CellsOf(std::string_view vStr) {
  TextCells text;
  text.bytes = LenAnsi(vStr);
  InkCells(vStr, text.lead, text.cells);
  return text;
}

bool FigureWriter::TextTaken(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                             std::int16_t TxtSize, Taken& box, double stretchBy, double trimBy) {
  if (!TextTaken(CellsOf(vStr), vPoint, vPosType, vRotate, TxtSize, box, stretchBy, trimBy)) return false;
  box.text = vStr;
  return true;
}

bool FigureWriter::TextTaken(const TextCells& text, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                             std::int16_t TxtSize, Taken& box, double stretchBy, double trimBy) {
  const double lead = text.lead, cells = text.cells;
  if (cells <= 0 || TxtSize <= 0) return false;
  // The box as TextG places it, then the part a reader takes for the text.
  const double h = TxtSize;
  const double w = text.bytes * static_cast<std::int32_t>(TxtSize) / 2.0;
  const double x = vPoint.x, y = vPoint.y;
  const PlanePoint corner = BoxCorner(x, y, w, h, vPosType);
  const double stretch = stretchBy * h, trim = trimBy * h;
  const double x1 = corner.x + lead * h / 2 - stretch, x2 = corner.x + (lead + cells) * h / 2 + stretch;
  const double y1 = corner.y - trim, y2 = corner.y - h + trim;
  const PlanePoint ink[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  // Every corner turned by the one turn; the box set field by field once
  // they all stand (no place made and moved for each text tried).
  const Numerics::Turn turn = Numerics::TurnOf(vRotate);
  double left = 0, top = 0, right = 0, bottom = 0;
  for (int i = 0; i < 4; ++i) {
    PlanePoint p;
    Numerics::RotatePoint(p, ink[i], vPoint, turn);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    if (i == 0) {
      left = right = p.x;
      top = bottom = p.y;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  PlanePoint turnedCorner;
  Numerics::RotatePoint(turnedCorner, corner, vPoint, turn);
  box.left = left;
  box.top = top;
  box.right = right;
  box.bottom = bottom;
  box.text.clear();
  box.index = 0;
  box.cosTurn = 1;
  box.sinTurn = 0;
  box.x = turnedCorner.x;
  box.y = turnedCorner.y;
  box.turn = vRotate;
  box.inkStart = lead * h / 2;
  box.inkEnd = (lead + cells) * h / 2;
  box.size = h;
  box.width = w;
  if (vRotate != 0) {
    box.cosTurn = turn.cosA;
    box.sinTurn = turn.sinA;
  }
  return true;
}

namespace {
// The part (t0, t1) of the segment from p to q inside the rectangle from
// (x1, y1) to (x2, y2), shrunk by kTouch (Liang-Barsky clipping); false
// when it stays outside.
bool ClipSegment(const PlanePoint& p, const PlanePoint& q, double x1, double x2, double y1, double y2, double& t0,
                 double& t1) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double pp[4] = {-dx, dx, -dy, dy};
  const double qq[4] = {p.x - (x1 + kTouch), (x2 - kTouch) - p.x, p.y - (y1 + kTouch), (y2 - kTouch) - p.y};
  t0 = 0;
  t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (pp[i] == 0) {
      if (qq[i] < 0) return false;
      continue;
    }
    const double r = qq[i] / pp[i];
    if (pp[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}
}  // namespace

namespace {
// Whether the segment from a to b surely misses the box: the rectangle
// round it lies more than a unit off the box's sides, which no rounding of
// the exact tests below comes near. Asked first, as most of the lines a
// question meets in the grid's cells lie well off the box.
bool SurelyMisses(const PlanePoint& a, const PlanePoint& b, const FigurePlace& box) {
  return std::max(a.x, b.x) < box.left - 1 || std::min(a.x, b.x) > box.right + 1 || std::max(a.y, b.y) < box.top - 1 ||
         std::min(a.y, b.y) > box.bottom + 1;
}

// Whether the segment from (x1, y1) to (x2, y2) runs into the box by more
// than kTouch.
bool SegmentMeets(double x1, double y1, double x2, double y2, const ReportFiles::OutputFile::FigurePlace& b) {
  double t0 = 0, t1 = 1;
  return ClipSegment(PlanePoint{x1, y1}, PlanePoint{x2, y2}, b.left, b.right, b.top, b.bottom, t0, t1);
}
}  // namespace

namespace {
// The part (t0, t1) of the segment from start to end that leaves off at the
// letters of the text t (as TextClears sees them: the box less 0.18 of the
// size above and below and 0.08 in from the ends of the inked cells): from
// the box's top to its bottom and a tenth of the size beyond the inked
// cells, never outside the box. False when it runs through no letters.
bool LetterGap(const FigurePlace& t, const PlanePoint& start, const PlanePoint& end, double& t0, double& t1) {
  if (t.size <= 0) return false;
  // Into the text's frame: along its line from its corner, and upwards.
  const double c = t.cosTurn, s = t.sinTurn;
  const auto local = [&](const PlanePoint& p) {
    const double dx = p.x - t.x, dy = p.y - t.y;
    return PlanePoint{dx * c - dy * s, -dx * s - dy * c};
  };
  const PlanePoint p = local(start), q = local(end);
  const double h = t.size;
  t0 = 0;
  t1 = 1;
  if (!ClipSegment(p, q, t.inkStart + 0.08 * h, t.inkEnd - 0.08 * h, 0.18 * h, 0.82 * h, t0, t1)) return false;
  return ClipSegment(p, q, std::max(t.inkStart - 0.1 * h, -kTouch), std::min(t.inkEnd + 0.1 * h, t.width + kTouch),
                     -kTouch, h + kTouch, t0, t1);
}

// The parts of a segment length long outside the gaps (sorted by their
// start); a piece shorter than a unit is dropped.
std::vector<std::pair<double, double>> Outside(std::vector<std::pair<double, double>>& gaps, double length) {
  if (gaps.empty()) return {{0.0, 1.0}};
  std::sort(gaps.begin(), gaps.end());
  std::vector<std::pair<double, double>> pieces;
  double from = 0;
  for (const auto& [g0, g1] : gaps) {
    if (g0 > from && (g0 - from) * length >= 1) pieces.emplace_back(from, g0);
    from = std::max(from, g1);
  }
  if (from < 1 && (1 - from) * length >= 1) pieces.emplace_back(from, 1.0);
  return pieces;
}

// A line shorter than this (figure units, some 3 mm) may go wholly under
// letters: a step of a curve, a hatch mark, a tick.
constexpr double kShortLine = 90;

// Whether a line length long keeping only these parts of itself would be
// as good as gone: less than a third of it left, of a line not short.
bool Vanishes(const std::vector<std::pair<double, double>>& pieces, double length) {
  if (length < kShortLine) return false;
  double kept = 0;
  for (const auto& [t0, t1] : pieces) kept += t1 - t0;
  return kept < 1.0 / 3;
}

// Vanishes for the parts of a line outside a single gap (t0, t1), with
// nothing allocated: Outside's pieces summed as Vanishes sums them.
bool VanishesOutside(double t0, double t1, double length) {
  if (length < kShortLine) return false;
  double kept = 0;
  if (t0 > 0 && t0 * length >= 1) kept += t0 - 0.0;
  const double from = std::max(0.0, t1);
  if (from < 1 && (1 - from) * length >= 1) kept += 1.0 - from;
  return kept < 1.0 / 3;
}
}  // namespace

std::optional<std::vector<FigureWriter::Piece>> FigureWriter::CutPlan(const FigurePlaces&, const PlanePoint& start,
                                                       const PlanePoint& end, bool arrow, std::int32_t type,
                                                       const std::vector<std::pair<double, double>>& pieces) {
  // A line that would go (nearly) whole under letters is drawn whole: the
  // label stands wrong, not the line.
  const double length = Numerics::PointDistance(start, end);
  if (Vanishes(pieces, length)) return std::nullopt;
  std::vector<Piece> plan;
  if (!arrow) {
    for (const auto& [t0, t1] : pieces) plan.push_back(Piece{t0, t1, false, false, 0});
    return plan;
  }
  // An arrow's heads stay at its ends, each on a piece long enough to
  // carry one (heads at the start, type 2, on the first piece turned
  // round); the pieces between are plain lines. Outward heads (type 3)
  // and a head that would be left on a piece too short for it: whole.
  if (pieces.empty()) return std::nullopt;
  // Heads at both ends: type 2 and any other the painters draw so.
  const bool headAtStart = type != 0 && type != 1;
  if (type == 3 || pieces.back().second != 1 || (pieces.back().second - pieces.back().first) * length < 60 ||
      (headAtStart && (pieces.front().first != 0 || pieces.front().second * length < 60 || pieces.size() < 2)))
    return std::nullopt;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const auto& [t0, t1] = pieces[i];
    if (i + 1 == pieces.size())
      plan.push_back(Piece{t0, t1, true, false, headAtStart ? 0 : type});
    else if (i == 0 && headAtStart)
      plan.push_back(Piece{t0, t1, true, true, 0});
    else
      plan.push_back(Piece{t0, t1, false, false, 0});
  }
  return plan;
}

void FigureWriter::CutAtLetters(ReportFiles::OutputFile& out) {
  FigurePlaces& places = out.FigurePlaces();
  if (!places.HasLetters()) return;
  // Where each record runs through a text's letters is found from the
  // texts: a text asks only for the lines near it, and a record that meets
  // no letters costs nothing more.
  const std::vector<FigureLineRecord>& records = places.LineRecords();
  struct Gap {
    std::uint32_t record;
    double t0, t1;
    bool operator<(const Gap& o) const {
      return record != o.record ? record < o.record : t0 != o.t0 ? t0 < o.t0 : t1 < o.t1;
    }
  };
  // The pieces of every record that runs through letters; the records the
  // cut must draw whole through letters (whole, when asked).
  std::vector<std::pair<std::size_t, std::vector<Piece>>> planned;
  std::vector<bool> dropped;
  auto Plan = [&](std::vector<std::size_t>* whole) {
    planned.clear();
    std::vector<Gap> gaps;
    for (const FigurePlace& t : places.All()) {
      if (t.size <= 0) continue;
      places.StrokesIn(t.left, t.top, t.right, t.bottom, [&](const FigureStroke& s) {
        // A line off the text's box is off its letters, which lie within it.
        if (SurelyMisses(s.start, s.end, t)) return true;
        double t0 = 0, t1 = 1;
        if (s.record != FigureStroke::kNoRecord && (s.record >= dropped.size() || !dropped[s.record]) &&
            LetterGap(t, s.start, s.end, t0, t1))
          gaps.push_back({s.record, t0, t1});
        return true;
      });
    }
    std::sort(gaps.begin(), gaps.end());
    std::vector<std::pair<double, double>> own;
    for (std::size_t g = 0; g < gaps.size();) {
      // The record's gaps, in order.
      const std::uint32_t i = gaps[g].record;
      const FigureLineRecord& r = records[i];
      own.clear();
      for (; g < gaps.size() && gaps[g].record == i; ++g) own.emplace_back(gaps[g].t0, gaps[g].t1);
      const auto outside = Outside(own, Numerics::PointDistance(r.start, r.end));
      auto plan = CutPlan(places, r.start, r.end, r.arrow, r.type, outside);
      if (plan)
        planned.emplace_back(i, std::move(*plan));
      else if (whole != nullptr)
        whole->push_back(i);
    }
  };
  std::vector<std::size_t> whole;
  Plan(places.MovableTexts().empty() ? nullptr : &whole);
  std::vector<Mend> mends;
  if (!whole.empty()) {
    // The labels a line or arrow drawn whole runs through, that may move.
    const std::vector<FigureMovableText>& movable = places.MovableTexts();
    std::vector<std::int32_t> movableAt(places.PlaceCount(), -1);
    for (std::size_t k = 0; k < movable.size(); ++k)
      movableAt[movable[k].place] = static_cast<std::int32_t>(k);
    std::vector<bool> moves(movable.size(), false);
    for (const std::size_t i : whole) {
      const FigureLineRecord& r = records[i];
      places.PlacesAlong(r.start, r.end, [&](const Taken& t) {
        double t0 = 0, t1 = 1;
        if (t.index < movableAt.size() && movableAt[t.index] >= 0 && LetterGap(t, r.start, r.end, t0, t1))
          moves[static_cast<std::size_t>(movableAt[t.index])] = true;
        return true;
      });
    }
    FigureWriter w;
    w.SetOutput(out);
    w.KeepLinesOutOfLetters(true);
    const std::string_view text = out.Writer().Unwritten();
    for (std::size_t k = 0; k < movable.size(); ++k)
      if (moves[k] && w.MoveText(movable[k], text, mends)) {
        if (movable[k].leader != FigureMovableText::kNoLeader) {
          dropped.resize(records.size(), false);
          dropped[movable[k].leader] = true;
          mends.push_back(Mend{records[movable[k].leader].offset, records[movable[k].leader].length, {}});
        }
      }
    // Texts moved: every record is cut at the letters where they now stand.
    if (!mends.empty()) Plan(nullptr);
  }
  const std::string_view text = out.Writer().Unwritten();
  for (const auto& [i, plan] : planned) {
    const FigureLineRecord& r = records[i];
    Mend mend{r.offset, r.length, {}};
    for (const Piece& p : plan) {
      PlanePoint a = Between(r.start, r.end, p.from), b = Between(r.start, r.end, p.to);
      if (p.backwards) std::swap(a, b);
      if (p.arrow) {
        const bool plain = Numerics::PointDistance(a, b) < 60;
        Record arrow(plain ? 'L' : 'Y');
        ArrowFields(arrow, a, b, plain, p.type);
        arrow.AppendTo(mend.bytes);
      } else {
        Record line('L');
        line.Field(a.x, 4).Field(a.y, 4).Field(b.x, 4).Field(b.y, 4);
        if (r.arrow)
          line.Field(0, 1).Field(1, 2);
        else
          line.Field(r.type, 1).Field(r.width, 2);
        line.AppendTo(mend.bytes);
      }
    }
    mends.push_back(std::move(mend));
  }
  if (mends.empty()) return;
  std::sort(mends.begin(), mends.end(), [](const Mend& a, const Mend& b) { return a.offset < b.offset; });
  std::string mended;
  mended.reserve(text.size() + text.size() / 8);
  std::size_t from = 0;
  for (const Mend& m : mends) {
    if (m.offset < from || m.offset + m.length > text.size()) continue;
    mended.append(text.substr(from, m.offset - from));
    mended += m.bytes;
    from = m.offset + m.length;
  }
  mended.append(text.substr(from));
  out.Writer().ReplaceUnwritten(std::move(mended));
}

bool FigureWriter::MoveText(const FigureMovableText& label, std::string_view text, std::vector<Mend>& mends) {
  if (label.offset + label.length > text.size()) return false;
  FigurePlaces& places = Places();
  // The label is looked at without its own place.
  const FigurePlace was = places.Place(label.place);
  places.Forget(label.place);
  // The first place clear of every text and line of the finished figure
  // (on its own span only of the lines of dimensions and the solid ones),
  // its leader crossing no text; else the first clear of the texts that
  // leaves no line (nearly) wholly under it.
  std::size_t chosen = label.places.size();
  for (const bool strict : {true, false}) {
    for (std::size_t i = 0; i < label.places.size() && chosen == label.places.size(); ++i) {
      const FigureMovableText::Place& p = label.places[i];
      if (p.hangs && !LeaderClears(label.leaderFrom, p.at)) continue;
      const Strokes strokes = !strict ? Strokes::Vanishing : p.ownSpan ? Strokes::Dimension : Strokes::All;
      if (TextClearsFor(label.text, p.at, p.posType, label.turn, label.size, strokes)) chosen = i;
    }
    if (chosen < label.places.size()) break;
  }
  if (chosen == label.places.size()) {
    places.Add(was);
    return false;
  }
  const FigureMovableText::Place& p = label.places[chosen];
  Taken box;
  if (TextTaken(label.text, p.at, p.posType, label.turn, label.size, box)) places.Add(box);
  // The text's record at its new place, its text line as it was written.
  const double h = label.size;
  const double w = static_cast<std::int32_t>(LenAnsi(label.text)) * static_cast<std::int32_t>(label.size) / 2.0;
  const PlanePoint corner = BoxCorner(p.at.x, p.at.y, w, h, p.posType);
  PlanePoint turned;
  Numerics::RotatePoint(turned, corner, p.at, label.turn);
  Mend mend{label.offset, label.length, {}};
  Record('K')
      .Field(turned.x, 4)
      .Field(turned.y, 4)
      .Field(label.size, 3)
      .Field(label.size, 3)
      .Field(label.turn, 3)
      .Literal(" 1")
      .AppendTo(mend.bytes);
  const std::string_view record = text.substr(label.offset, label.length);
  const std::size_t lineEnd = record.find("\r\n");
  if (lineEnd != std::string_view::npos) mend.bytes += record.substr(lineEnd + 2);
  // Set off its line or its point: on a leader from the middle of its line
  // (a dimension's text) or from its point to the nearest point of its box.
  const PlanePoint to = label.nearest ? PlanePoint{std::clamp(label.leaderFrom.x, box.left, box.right),
                                                   std::clamp(label.leaderFrom.y, box.top, box.bottom)}
                                      : p.at;
  if (p.hangs && Numerics::PointDistance(label.leaderFrom, to) >= 1) {
    Record leader('L');
    leader.Field(label.leaderFrom.x, 4).Field(label.leaderFrom.y, 4).Field(to.x, 4).Field(to.y, 4);
    leader.Field(0, 1).Field(1, 2).AppendTo(mend.bytes);
    places.AddStroke(label.leaderFrom, to, true, false);
  }
  mends.push_back(std::move(mend));
  return true;
}

void FigureWriter::TakeStroke(const PlanePoint& start, const PlanePoint& end, bool broken) {
  if (Writes()) Places().AddStroke(start, end, dimension_, broken);
}

bool FigureWriter::Clear(const Taken& b, std::string_view text, const Taken* letters, Strokes strokes) const {
  const FigurePlaces& places = Places();
  if (letters != nullptr && letters->right > letters->left && letters->bottom > letters->top &&
      !places.StrokesIn(letters->left, letters->top, letters->right, letters->bottom, [&](const FigureStroke& t) {
        if (SurelyMisses(t.start, t.end, *letters)) return true;
        if (!SegmentMeets(t.start.x, t.start.y, t.end.x, t.end.y, *letters)) return true;
        if (strokes == Strokes::All || (strokes == Strokes::Dimension && (t.dimension || !t.broken))) return false;
        // Any other line is cut at the letters, unless the cut leaves
        // (nearly) nothing of it.
        double t0 = 0, t1 = 1;
        if (!LetterGap(*letters, t.start, t.end, t0, t1)) return true;
        return !VanishesOutside(t0, t1, Numerics::PointDistance(t.start, t.end));
      }))
    return false;
  return places.PlacesIn(b.left, b.top, b.right, b.bottom, [&](const Taken& t) {
    if (!(b.left < t.right - kTouch && t.left < b.right - kTouch && b.top < t.bottom - kTouch &&
          t.top < b.bottom - kTouch))
      return true;
    // The same text again in the same place (written twice where it
    // stands, two check levels at one height) reads as one.
    return std::fabs(b.left - t.left) < kTouch && std::fabs(b.right - t.right) < kTouch &&
           std::fabs(b.top - t.top) < kTouch && std::fabs(b.bottom - t.bottom) < kTouch && text == t.text;
  });
}

bool FigureWriter::LeaderClears(const PlanePoint& from, const PlanePoint& to) const {
  return Places().PlacesAlong(
      from, to, [&](const Taken& t) {
        return t.text.empty() || SurelyMisses(from, to, t) || !SegmentMeets(from.x, from.y, to.x, to.y, t);
      });
}

bool FigureWriter::TextClears(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                              std::int16_t TxtSize) const {
  return TextClearsFor(vStr, vPoint, vPosType, vRotate, TxtSize, keepLinesOut_ ? Strokes::All : Strokes::Vanishing);
}

bool FigureWriter::TextClearsFor(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType,
                                 double vRotate, std::int16_t TxtSize, Strokes strokes) const {
  return TextClearsFor(vStr, CellsOf(vStr), vPoint, vPosType, vRotate, TxtSize, strokes);
}

bool FigureWriter::TextClearsFor(std::string_view vStr, const TextCells& cells, const PlanePoint& vPoint,
                                 std::int32_t vPosType, double vRotate, std::int16_t TxtSize, Strokes strokes) const {
  Taken box, letters;
  if (!TextTaken(cells, vPoint, vPosType, vRotate, TxtSize, box)) return true;
  // The letters: 0.18 of the size off the top and the bottom and 0.08 off
  // either end of the inked cells, a little more than the part a reader
  // would see a line through (a fifth and a tenth), so a text set right
  // beside a line keeps clear.
  const bool hasLetters = TextTaken(cells, vPoint, vPosType, vRotate, TxtSize, letters, -0.08, 0.18);
  return Clear(box, vStr, hasLetters ? &letters : nullptr, strokes);
}

void FigureWriter::ReserveText(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                               std::int16_t TxtSize) {
  if (!Writes()) return;
  Taken box;
  if (!TextTaken(vStr, vPoint, vPosType, vRotate, TxtSize, box)) return;
  // Its letters are not written yet: a line drawn before them is not cut
  // at them when the figure is finished until TextG takes the place with
  // its letters.
  box.size = 0;
  Places().Add(std::move(box));
}

std::size_t FigureWriter::TextClearG(std::string_view vStr, std::span<const TextPlace> places, double vRotate,
                                     std::int16_t TxtSize, bool UnderLine, const PlanePoint* leaderFrom) {
  if (places.empty()) return 0;
  const TextCells cells = CellsOf(vStr);
  const Strokes strokes = keepLinesOut_ ? Strokes::All : Strokes::Vanishing;
  std::size_t chosen = 0;
  bool found = false;
  for (std::size_t i = 0; i < places.size() && !found; ++i)
    if (TextClearsFor(vStr, cells, places[i].at, places[i].posType, vRotate, TxtSize, strokes)) {
      chosen = i;
      found = true;
    }
  // No place keeps the lines out of its letters: then clear of the other
  // texts, a line through it cut there but none left (nearly) wholly
  // under it; else at least clear of the other texts.
  for (std::size_t i = 0; i < places.size() && !found && keepLinesOut_; ++i)
    if (TextClearsFor(vStr, cells, places[i].at, places[i].posType, vRotate, TxtSize, Strokes::Vanishing)) {
      chosen = i;
      found = true;
    }
  for (std::size_t i = 0; i < places.size() && !found; ++i) {
    Taken box;
    if (!TextTaken(cells, places[i].at, places[i].posType, vRotate, TxtSize, box) || Clear(box, vStr)) {
      chosen = i;
      found = true;
    }
  }
  // Where the text's record lies, to note it as a label that may move when
  // the figure is finished.
  const bool notes = noteLabels_ && Writes() && !UnderLine && (keepLinesOut_ || cutLines_);
  const std::size_t recordAt = notes ? Output().Writer().Unwritten().size() : 0;
  const std::uint32_t placeAt = notes ? Places().PlaceCount() : 0;
  TextG(vStr, cells, places[chosen].at, places[chosen].posType, vRotate, TxtSize, UnderLine);
  const std::size_t recordEnd = notes ? Output().Writer().Unwritten().size() : 0;
  const std::size_t leaderAt = notes ? Places().LineRecords().size() : 0;
  Taken box;
  if (leaderFrom != nullptr && chosen != 0 && Writes() &&
      TextTaken(cells, places[chosen].at, places[chosen].posType, vRotate, TxtSize, box)) {
    // Moved off its first place: a leader from its point to the nearest
    // point of its box.
    const PlanePoint to{std::clamp(leaderFrom->x, box.left, box.right), std::clamp(leaderFrom->y, box.top, box.bottom)};
    if (Numerics::PointDistance(*leaderFrom, to) >= 1) {
      dimension_ = true;
      LineG(*leaderFrom, to, 0, 1);
      dimension_ = false;
    }
  }
  // A line or arrow written after the label that it would hide is known
  // only when the figure is finished: then the label may take another of
  // its places (clear of every text and line), on a leader from its point
  // where it has one.
  if (notes && Places().PlaceCount() > placeAt) {
    FigurePlaces& kept = Places();
    if (kept.LineRecords().empty()) Output().FinishFigureWith(&FigureWriter::CutAtLetters);
    FigureMovableText movable;
    movable.offset = recordAt;
    movable.length = recordEnd - recordAt;
    movable.place = placeAt;
    movable.text = std::string(vStr);
    movable.turn = vRotate;
    movable.size = TxtSize;
    movable.nearest = true;
    if (leaderFrom != nullptr) movable.leaderFrom = *leaderFrom;
    movable.places.resize(places.size());
    for (std::size_t i = 0; i < places.size(); ++i)
      movable.places[i] = {places[i].at, places[i].posType, leaderFrom != nullptr && i != 0, false};
    if (kept.LineRecords().size() > leaderAt) movable.leader = leaderAt;
    kept.AddMovableText(std::move(movable));
  }
  return chosen;
}

void FigureWriter::CircleD(const PlanePoint& CenterPoint, double Radius, std::int16_t vLineWidth) {
  PlanePoint centre;
  GraphPoint(CenterPoint, centre);
  CircleG(centre, Radius * std::sqrt(std::fabs(ScaleX) * std::fabs(ScaleY)), vLineWidth);
}

void FigureWriter::CircleG(const PlanePoint& CenterPoint, double Radius, std::int16_t vLineWidth) {
  if (!Writes()) return;
  ReportFiles::RequireFinite(Output(), {CenterPoint.x, CenterPoint.y, Radius});
  Record('A').Field(CenterPoint.x, 4).Field(CenterPoint.y, 4).Field(Radius, 4).Field(vLineWidth, 2).WriteTo(Output());
}

void FigureWriter::CircularD(const PlanePoint& StartPoint, const PlanePoint& CenterPoint, const PlanePoint& EndPoint,
                          std::int16_t vLineWidth) {
  PlanePoint p1, pc, p2;
  GraphPoint(StartPoint, p1);
  GraphPoint(CenterPoint, pc);
  GraphPoint(EndPoint, p2);
  CircularG(p1, pc, p2, vLineWidth);
}

void FigureWriter::CircularG(const PlanePoint& StartPoint, const PlanePoint& CenterPoint, const PlanePoint& EndPoint,
                          std::int16_t vLineWidth) {
  if (!Writes()) return;
  ReportFiles::RequireFinite(Output(), {StartPoint.x, StartPoint.y, CenterPoint.x, CenterPoint.y, EndPoint.x,
                                    EndPoint.y});
  Record('P')
      .Field(StartPoint.x, 4)
      .Field(StartPoint.y, 4)
      .Field(CenterPoint.x, 4)
      .Field(CenterPoint.y, 4)
      .Field(EndPoint.x, 4)
      .Field(EndPoint.y, 4)
      .Field(vLineWidth, 2)
      .WriteTo(Output());
}

// ---------------------------------------------------------------- dimension lines

namespace {
// A dimension line longer than this takes arrow type 2, a shorter one 3.
constexpr double kArrowThreshold = 70;
// An extension line starts this far from its point and runs this far past
// the dimension line.
constexpr double kGap = 20;
}  // namespace

double FigureWriter::MeasureH(const PlanePoint& pos1, const PlanePoint& pos2, std::int16_t len1, std::string_view MeasStr,
                           std::int32_t PosType, double PosX, std::int16_t TxtSize) {
  PlanePoint p1, p2;
  GraphPoint(pos1, p1);
  GraphPoint(pos2, p2);
  const bool left = len1 < 0;
  const double g = left ? -kGap : kGap;
  const double extreme = left ? std::fmin(p1.x, p2.x) : std::fmax(p1.x, p2.x);
  const double b = PosX != Numerics::NoValue ? PosX : extreme;
  const double xd = b + len1;

  dimension_ = true;
  LineG(PlanePoint{p1.x + g, p1.y}, PlanePoint{xd + g, p1.y}, 0, 1);
  LineG(PlanePoint{p2.x + g, p2.y}, PlanePoint{xd + g, p2.y}, 0, 1);

  const PlanePoint d1{xd, std::fmin(p1.y, p2.y)};
  const PlanePoint d2{xd, std::fmax(p1.y, p2.y)};
  const PlanePoint m{xd, (p1.y + p2.y) / 2};
  LineYaG(d1, d2, Numerics::PointDistance(d1, d2) > kArrowThreshold ? 2 : 3);
  dimension_ = false;

  if (Writes()) Places().Add(Taken{xd, d1.y, xd, d2.y, {}});

  // The text reads upwards: its line runs from d2 to d1, and the side of
  // its box's bottom edge is to the right of the dimension line.
  PlanePoint at;
  std::int32_t boxPoint = 0;
  switch (PosType) {
    case 1: at = d1; boxPoint = 7; break;
    case 2: at = m; boxPoint = 8; break;
    case 3: at = d2; boxPoint = 1; break;
    case 5: at = d2; boxPoint = 3; break;
    case 6: at = m; boxPoint = 4; break;
    case 7: at = d1; boxPoint = 5; break;
    default: return b;
  }
  MeasureText(Trimmed(MeasStr), TextPlace{at, boxPoint}, d2, d1, 90.0, TxtSize);
  return b;
}

namespace {
// The text of MeasureW and MeasureO: the point of the dimension line and
// the box point that lies on it, by PosType; false for no text.
bool WidthTextPlace(std::int32_t PosType, const PlanePoint& d1, const PlanePoint& d2, const PlanePoint& m, PlanePoint& at,
                    std::int32_t& vPosType) {
  switch (PosType) {
    case 1: at = d1; vPosType = 5; return true;
    case 3: at = d1; vPosType = 7; return true;
    case 4: at = m; vPosType = 8; return true;
    case 7: at = d2; vPosType = 3; return true;
    case 8: at = m; vPosType = 4; return true;
    default: return false;
  }
}
}  // namespace

double FigureWriter::MeasureW(const PlanePoint& pos1, const PlanePoint& pos2, std::int16_t len1, std::string_view MeasStr,
                           std::int32_t PosType, double PosY, std::int16_t TxtSize) {
  PlanePoint p1, p2;
  GraphPoint(pos1, p1);
  GraphPoint(pos2, p2);
  const bool above = len1 > 0;
  const double g = above ? -kGap : kGap;
  const double extreme = above ? std::fmin(p1.y, p2.y) : std::fmax(p1.y, p2.y);
  const double b = PosY != Numerics::NoValue ? PosY : extreme;
  const double yd = b - len1;

  dimension_ = true;
  LineG(PlanePoint{p1.x, p1.y + g}, PlanePoint{p1.x, yd + g}, 0, 1);
  LineG(PlanePoint{p2.x, p2.y + g}, PlanePoint{p2.x, yd + g}, 0, 1);

  const PlanePoint d1{std::fmin(p1.x, p2.x), yd};
  const PlanePoint d2{std::fmax(p1.x, p2.x), yd};
  const PlanePoint m{(p1.x + p2.x) / 2, yd};
  LineYaG(d1, d2, Numerics::PointDistance(d1, d2) > kArrowThreshold ? 2 : 3);
  dimension_ = false;

  if (Writes()) Places().Add(Taken{d1.x, yd, d2.x, yd, {}});

  PlanePoint at;
  std::int32_t vPosType = 0;
  if (WidthTextPlace(PosType, d1, d2, m, at, vPosType))
    MeasureText(Trimmed(MeasStr), TextPlace{at, vPosType}, d1, d2, 0.0, TxtSize);
  return b;
}

void FigureWriter::MeasureText(std::string_view text, const TextPlace& asked, const PlanePoint& start,
                               const PlanePoint& end, double rotate, std::int16_t TxtSize) {
  if (!Writes()) return;
  // The box points of a text set on the dimension line: a centred text
  // (8 on side A, the side of the box's top edge; 4 on side B), a text
  // beyond the end (1 on side A, 3 on side B) or before the start (7, 5),
  // the text's line running from start to end.
  const bool sideA = asked.posType == 8 || asked.posType == 1 || asked.posType == 7;
  const double len = std::hypot(end.x - start.x, end.y - start.y);
  const PlanePoint along = len > 0 ? PlanePoint{(end.x - start.x) / len, (end.y - start.y) / len}
                                   : (rotate == 0 ? PlanePoint{1, 0} : PlanePoint{0, -1});
  // Side A lies a quarter turn counterclockwise (on the page) from along.
  const PlanePoint toA{along.y, -along.x};
  const PlanePoint m{(start.x + end.x) / 2, (start.y + end.y) / 2};
  const double gap = TxtSize / 2.0;
  const PlanePoint beyond{end.x + along.x * gap, end.y + along.y * gap};
  const PlanePoint before{start.x - along.x * gap, start.y - along.y * gap};
  const double out = sideA ? 1.0 : -1.0;
  const PlanePoint further1{m.x + toA.x * out * TxtSize, m.y + toA.y * out * TxtSize};
  const PlanePoint further2{m.x + toA.x * out * 2 * TxtSize, m.y + toA.y * out * 2 * TxtSize};
  const std::int32_t centre = sideA ? 8 : 4, centreOther = sideA ? 4 : 8;
  // The nine places on and beside the line, then the twenty-two further out
  // (below), kept on the stack as a movable label keeps them (copied there
  // at once): whether the text at each place hangs on a leader from the
  // middle of its line; the first three on its own span.
  constexpr std::size_t kPlaces = 31;
  struct Candidates {
    std::array<FigureMovableText::Place, kPlaces> at;
    std::size_t count = 0;
    void Add(const TextPlace& place, bool hang) {
      at[count] = {place.at, place.posType, hang, count < 3};
      ++count;
    }
    std::size_t size() const { return count; }
    const FigureMovableText::Place& operator[](std::size_t i) const { return at[i]; }
  } places;
  places.Add(asked, false);
  places.Add({m, centre}, false);
  places.Add({m, centreOther}, false);
  places.Add({further1, centre}, true);
  places.Add({further2, centre}, true);
  places.Add({beyond, sideA ? 1 : 3}, false);
  places.Add({before, sideA ? 7 : 5}, false);
  places.Add({beyond, sideA ? 3 : 1}, false);
  places.Add({before, sideA ? 5 : 7}, false);
  const std::size_t onTheLine = places.size();
  // The places in the order they are tried, and those places themselves
  // for TextClearG (on the stack as well).
  struct Order {
    std::array<std::size_t, kPlaces> at;
    std::array<TextPlace, kPlaces> ordered;
    std::size_t count = 0;
    void Add(std::size_t i) { at[count++] = i; }
    std::span<const TextPlace> Places(const std::array<FigureMovableText::Place, kPlaces>& all) {
      for (std::size_t k = 0; k < count; ++k) ordered[k] = {all[at[k]].at, all[at[k]].posType};
      return {ordered.data(), count};
    }
  };
  // A chain of short dimensions leaves no place free of lines at its
  // dimension line: the text then stands further out on a leader, beside
  // the leader (starting or ending a quarter of its size from it) one and
  // two lines out, three lines out, or one and two lines out on the other
  // side of the line, whichever is first free. A writer that keeps lines
  // out of letters looks at them as it writes the text; for any other they
  // wait, with rows further out still, for the figure's finish (below).
  const double q = TxtSize / 4.0;
  auto Out = [&](double by, double shift, std::int32_t posType) {
    places.Add({PlanePoint{m.x + toA.x * by + along.x * shift, m.y + toA.y * by + along.y * shift}, posType}, true);
  };
  for (const double k : {1.0, 2.0}) {
    Out(out * k * TxtSize, q, sideA ? 1 : 3);
    Out(out * k * TxtSize, -q, sideA ? 7 : 5);
  }
  Out(out * 3 * TxtSize, 0, centre);
  Out(out * 3 * TxtSize, q, sideA ? 1 : 3);
  Out(out * 3 * TxtSize, -q, sideA ? 7 : 5);
  for (const double k : {1.0, 2.0}) {
    Out(-out * k * TxtSize, 0, centreOther);
    Out(-out * k * TxtSize, q, sideA ? 3 : 1);
    Out(-out * k * TxtSize, -q, sideA ? 5 : 7);
  }
  const std::size_t searched = keepLinesOut_ ? places.size() : onTheLine;
  // Rows out of the chain, on a leader down to the middle of its line:
  // three lines out on the other side, four lines out on either side.
  Out(-out * 3 * TxtSize, 0, centreOther);
  Out(-out * 3 * TxtSize, q, sideA ? 3 : 1);
  Out(-out * 3 * TxtSize, -q, sideA ? 5 : 7);
  Out(out * 4 * TxtSize, 0, centre);
  Out(out * 4 * TxtSize, q, sideA ? 1 : 3);
  Out(out * 4 * TxtSize, -q, sideA ? 7 : 5);
  Out(-out * 4 * TxtSize, 0, centreOther);
  Out(-out * 4 * TxtSize, q, sideA ? 3 : 1);
  Out(-out * 4 * TxtSize, -q, sideA ? 5 : 7);
  // Where the text's record lies, to note it as a label that may move when
  // the figure is finished.
  const std::size_t recordAt = Output().Writer().Unwritten().size();
  const std::uint32_t placeAt = Places().PlaceCount();
  std::size_t taken = searched;
  if (keepLinesOut_) {
    // A leader may cross lines, but no text: a place whose leader runs
    // through a text is only taken where no place keeps clear of the texts
    // otherwise.
    // A leader is looked at only when its place is tried, and once.
    std::array<bool, kPlaces> clears{};
    const auto leaderClears = [&](std::size_t i) {
      clears[i] = !places[i].hangs || LeaderClears(m, places[i].at);
      return clears[i];
    };
    const TextCells cells = CellsOf(text);
    Order order;
    // On its own span (the place asked, the middle on either side of the
    // line) a text keeps clear of the lines of dimensions and the solid
    // lines (outlines); a dashed, dotted or dash-dot line there (a centre
    // line, a hidden edge) is cut at its letters instead of moving it off
    // its span.
    for (std::size_t i = 0; i < searched; ++i) {
      if (!leaderClears(i)) continue;
      order.Add(i);
      if (TextClearsFor(text, cells, places[i].at, places[i].posType, rotate, TxtSize,
                        i < 3 ? Strokes::Dimension : Strokes::All)) {
        taken = i;
        break;
      }
    }
    if (taken < searched) {
      TextG(text, cells, places[taken].at, places[taken].posType, rotate, TxtSize, false);
    } else {
      // Every place is crossed by a line: the first clear of the texts.
      for (std::size_t i = 0; i < searched; ++i)
        if (!clears[i]) order.Add(i);
      keepLinesOut_ = false;
      noteLabels_ = false;
      taken = order.at[TextClearG(text, order.Places(places.at), rotate, TxtSize, false)];
      noteLabels_ = true;
      keepLinesOut_ = true;
    }
  } else {
    // A text set further out hangs on a leader from the middle of its line:
    // a place whose leader runs through a text is taken only where no other
    // keeps clear.
    std::array<bool, kPlaces> clears{};
    Order order;
    for (std::size_t i = 0; i < searched; ++i) {
      clears[i] = !places[i].hangs || LeaderClears(m, places[i].at);
      if (clears[i]) order.Add(i);
    }
    for (std::size_t i = 0; i < searched; ++i)
      if (!clears[i]) order.Add(i);
    noteLabels_ = false;
    taken = order.at[TextClearG(text, order.Places(places.at), rotate, TxtSize, false)];
    noteLabels_ = true;
  }
  const std::size_t recordEnd = Output().Writer().Unwritten().size();
  const bool placed = Places().PlaceCount() > placeAt;
  const std::size_t leaderAt = Places().LineRecords().size();
  dimension_ = true;
  if (places[taken].hangs) LineG(m, places[taken].at, 0, 1);
  dimension_ = false;
  // A line written after the text that the text would hide (the next span
  // of a chain, whose extension line runs through a text set beyond this
  // one's end) is known only when the figure is finished: then the text
  // may take another of its places.
  if (placed && (keepLinesOut_ || cutLines_)) {
    FigurePlaces& kept = Places();
    if (kept.LineRecords().empty()) Output().FinishFigureWith(&FigureWriter::CutAtLetters);
    FigureMovableText movable;
    movable.offset = recordAt;
    movable.length = recordEnd - recordAt;
    movable.place = placeAt;
    movable.text = std::string(text);
    movable.turn = rotate;
    movable.size = TxtSize;
    movable.leaderFrom = m;
    movable.places.assign(places.at.begin(), places.at.begin() + static_cast<std::ptrdiff_t>(places.size()));
    if (places[taken].hangs && kept.LineRecords().size() > leaderAt) movable.leader = leaderAt;
    kept.AddMovableText(std::move(movable));
  }
}

void FigureWriter::MeasureO(const PlanePoint& pos1, const PlanePoint& pos2, std::int16_t len1, std::string_view MeasStr,
                         std::int32_t PosType) {
  const double theta =
      pos1.x == pos2.x ? 90.0 : std::atan((pos2.y - pos1.y) / (pos2.x - pos1.x)) * 180 / Numerics::PI;
  PlanePoint p[2];
  GraphPoint(pos1, p[0]);
  GraphPoint(pos2, p[1]);

  // Extension start S, extension end F and dimension-line end D of each
  // point: set off upwards from the point, then turned about it by theta.
  PlanePoint s[2], f[2], d[2];
  for (int i = 0; i < 2; ++i) {
    Numerics::RotatePoint(s[i], PlanePoint{p[i].x, p[i].y - kGap}, p[i], theta);
    Numerics::RotatePoint(f[i], PlanePoint{p[i].x, p[i].y - kGap - len1}, p[i], theta);
    Numerics::RotatePoint(d[i], PlanePoint{p[i].x, p[i].y - len1}, p[i], theta);
  }
  PlanePoint m;
  Numerics::CenterPoint(d, 2, m);

  dimension_ = true;
  LineG(s[0], f[0], 0, 1);
  LineG(s[1], f[1], 0, 1);
  LineYaG(d[0], d[1], Numerics::PointDistance(s[0], s[1]) > kArrowThreshold ? 2 : 3);
  dimension_ = false;

  PlanePoint at;
  std::int32_t vPosType = 0;
  if (!WidthTextPlace(PosType, d[0], d[1], m, at, vPosType)) return;
  // The text's line runs the way the turned text reads.
  const double a = theta * Numerics::PI / 180;
  const bool forwards = (d[1].x - d[0].x) * std::cos(a) - (d[1].y - d[0].y) * std::sin(a) >= 0;
  MeasureText(Trimmed(MeasStr), TextPlace{at, vPosType}, forwards ? d[0] : d[1], forwards ? d[1] : d[0], theta, 70);
}
