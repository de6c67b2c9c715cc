// The figure writer: draws one view or diagram into an open figure file as
// line, arrow, text, circle and arc records in figure coordinates (whole
// units, origin top left, y downwards). Operations ending in D take data
// coordinates and map them through the frame and data window of
// GraphFrame; those ending in G take figure coordinates.
//
// No line or arrow runs through the letters of a text of its figure,
// whichever was drawn first: a line drawn after a text leaves off at its
// letters as it is written, and each line and arrow record is kept (where
// its bytes lie in the file's text, what it draws) until the figure file
// is finished (OutputFile::Close), when every record that runs through the
// letters of a text written after it is written again as its pieces. A
// record that runs through no letters keeps its bytes. A line the cut
// would leave (nearly) nothing of is drawn whole: the text stands wrong
// there, and the places labels look for (TextClears) refuse it; a line
// or arrow written after a label that must so be drawn whole through its
// letters sends the label (a dimension's text, a TextClearG label) to
// another of its places when the figure is finished (CutAtLetters). Circles
// and arcs are drawn whole (a circled number's ring runs round its
// letters, an angle's arc beside its mark).
//
// With the compute-only output (ComputeOnly()) nothing is written while
// scales and mapped points are still computed. A number that is not finite is never written:
// the record writers throw CalcError.
//
// Record layouts, each field after one blank:
//   L x1 y1 x2 y2 type width        line
//   Y x1 y1 x2 y2 30 20 arrowType   arrow
//   K x y size size rotation 1      text, the text itself on the next line;
//                                   x y the lower left corner of its box,
//                                   turned with the box
//   A x y radius width              circle
//   P x1 y1 xc yc x2 y2 width       arc, counterclockwise on the page
// Every field but the literals (30 20, the text's 1) is a figure field
// (ReportFiles::FigureField: a whole number, halves away from zero, a small
// negative value written as zero) with the mask "0000" for coordinates and
// the radius, "000" for size and rotation, "00" for width and "0" for type
// and arrowType; only the plain line of a short arrow ends " 0 1", its
// width in one digit.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Plane.h"
#include "base/Numerics.h"
#include "printfile/GraphFrame.h"
#include "printfile/ReportFiles.h"

namespace figure_record {
class Record;
}

class FigureWriter : public GraphFrame {
 public:
  // The output that receives no record (ReportFiles::OutputFile::ComputeOnlyOutput).
  static ReportFiles::OutputFile& ComputeOnly() { return ReportFiles::OutputFile::ComputeOnlyOutput(); }

  // The file the records go to; the graph keeps a reference, so the file
  // must outlive the drawing.
  void SetOutput(ReportFiles::OutputFile& out) { out_ = &out; }
  bool HasOutput() const { return out_ != nullptr; }
  // The file the records go to; throws TextFile::Error when none was set.
  ReportFiles::OutputFile& Output() const {
    if (out_ == nullptr) ThrowNoOutput();
    return *out_;
  }
  // The name of that file for messages (ReportFiles::OutputFile::Name); the
  // name of an unopened file when none was set.
  std::string OutputName() const { return out_ == nullptr ? ReportFiles::OutputFile().Name() : out_->Name(); }
  // Whether the places this writer finds for its texts (TextClears) also
  // keep every line and arrow of the figure out of their letters.
  void KeepLinesOutOfLetters(bool keep) { keepLinesOut_ = keep; }
  bool KeepsLinesOutOfLetters() const { return keepLinesOut_; }
  // Whether each line and arrow (LineG, LineYaG and what draws through
  // them) leaves off where it runs through the letters of a text of the
  // figure, written before it or after it (on unless turned off); texts
  // stay where they are asked to stand. A writer that keeps lines out of
  // letters cuts them as well.
  void CutLinesAtLetters(bool cut) { cutLines_ = cut; }
  // Label size the callers read for their own texts.
  std::int16_t FontSize() const { return fontSize_; }
  void SetFontSize(std::int16_t v) { fontSize_ = v; }

  // Four frame lines (type 1) around GraphRect when flag is set.
  void Drawframe(bool flag = false);

  void LineD2(double x1, double y1, double x2, double y2, std::int32_t vLineType = 0,
              std::int16_t vLineWidth = 1);
  void LineD(const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t vLineType = 0,
             std::int16_t vLineWidth = 1);
  // Lines between consecutive points 0 .. point_N - 1, and back to point 0
  // when fClose is set (no points: nothing to close).
  void PolylineD(const PlanePoint* rPoint, std::int16_t point_N, bool fClose = false,
                 std::int32_t vLineType = 0, std::int16_t vLineWidth = 1);
  void PolylineG(const PlanePoint* rPoint, std::int16_t point_N, bool fClose = false,
                 std::int32_t vLineType = 0, std::int16_t vLineWidth = 1);
  void LineG2(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::int32_t vLineType = 0, std::int16_t vLineWidth = 1);
  void LineG(const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t vLineType = 0,
             std::int16_t vLineWidth = 1);
  // An arrow record; nothing for equal points, a plain line (width written
  // "1") when shorter than 60 figure units. Where lines are cut at letters
  // (CutLinesAtLetters, KeepLinesOutOfLetters) an arrow through a text
  // written before becomes its pieces: the last an arrow keeping the head
  // at the end (type 0 for heads at both ends), for heads at both ends the
  // first an arrow of type 0 drawn backwards, the others plain lines (type
  // 0, width 1); drawn whole where a head would be left on a piece shorter
  // than 60 units and for type 3 (outward heads).
  void LineYaD(const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t ArrowType = 2);
  void LineYaG(const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t ArrowType = 2);
  // A circled number ①..⑳ centred at a data point; any other number as
  // two digits in a circle.
  void MaruNumD(std::int16_t vNum, const PlanePoint& vPoint, std::int16_t TxtSize = 70);
  // TextG at the mapped point shifted OffX figure units to the right.
  void TextD(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType = 1,
             double vRotate = 0, std::int16_t TxtSize = 70, bool UnderLine = false,
             double OffX = 0);
  // A text record. vPosType names the point of the text box (TxtSize high,
  // code page 932 bytes x TxtSize / 2 wide) that lies on vPoint:
  // 0 centre, 1 lower left, 2 left middle, 3 upper left, 4 top middle,
  // 5 upper right, 6 right middle, 7 lower right, 8 bottom middle (any
  // other: lower left). The box turns about vPoint by vRotate degrees,
  // counterclockwise on the page. UnderLine adds a line record (type 0,
  // width 1) along the box's lower edge.
  void TextG(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType = 1,
             double vRotate = 0, std::int16_t TxtSize = 70, bool UnderLine = false);

  // Keeping labels apart. The output file remembers where the texts and
  // the dimension lines of the Measure operations of its figure lie, written
  // by this writer or another one drawing into the same file (figure units; what a
  // reader takes as a text's place: its box less a tenth of its size at
  // the top and the bottom, stretched by 0.15 of its size at both ends of
  // its line, so that two texts on one line keep a third of a character
  // between them).
  struct TextPlace {
    PlanePoint at;
    std::int32_t posType = 1;
  };
  // Whether the text, placed as TextG would place it, keeps clear of every
  // text and dimension line written before by this writer and, where the
  // writer keeps lines out of letters (KeepLinesOutOfLetters), no other line
  // or arrow written before into the file runs through its letters (the box
  // less 0.18 of its size above and below and 0.08 in from either end of
  // the inked cells, a little more than the fifth and tenth a reader sees a
  // line through: a text set on a line, under it or beside it keeps clear).
  // For any writer, no line written before would be left (nearly) wholly
  // under its letters by the cut (less than a third of it outside them).
  bool TextClears(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                  std::int16_t TxtSize) const;
  // Takes the place of a text that is written later (TextG at the same
  // place then finds it its own), so that what is drawn before it keeps
  // clear of it; writes nothing.
  void ReserveText(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                   std::int16_t TxtSize);
  // TextG at the first of the places that keeps clear; where none does, at
  // the first that keeps clear of the texts and dimension lines and leaves
  // no line wholly under it (a line through it is cut there), else at the
  // first that keeps clear of the texts and dimension lines alone, else at
  // the first place. With leaderFrom, a text set at any place but the first
  // hangs on a leader (a line, type 0, width 1) from that point to the
  // nearest point of its box. Returns the index of the place taken. Where
  // lines are kept (CutLinesAtLetters, KeepLinesOutOfLetters) and the text
  // has no underline, it is noted as a label that may move when the figure
  // is finished (CutAtLetters): a line or arrow written after it that the
  // cut must draw whole through its letters sends it to the first of these
  // places clear of every text and line of the finished figure, on the
  // leader from leaderFrom there.
  std::size_t TextClearG(std::string_view vStr, std::span<const TextPlace> places, double vRotate = 0,
                         std::int16_t TxtSize = 70, bool UnderLine = false, const PlanePoint* leaderFrom = nullptr);
  // The radius scales by the geometric mean of the two scales.
  void CircleD(const PlanePoint& CenterPoint, double Radius, std::int16_t vLineWidth = 1);
  void CircleG(const PlanePoint& CenterPoint, double Radius, std::int16_t vLineWidth = 1);
  void CircularD(const PlanePoint& StartPoint, const PlanePoint& CenterPoint, const PlanePoint& EndPoint,
                 std::int16_t vLineWidth = 1);
  void CircularG(const PlanePoint& StartPoint, const PlanePoint& CenterPoint, const PlanePoint& EndPoint,
                 std::int16_t vLineWidth = 1);

  // Dimension lines between two data points: extension lines, the
  // dimension line as an arrow, then the trimmed text. MeasureH dimensions
  // a height (len1 < 0: left of the points), MeasureW a width (len1 > 0:
  // above), MeasureO the true distance (dimension line on the upper side).
  // The text of each stands where PosType says when it
  // keeps clear there (TextClears; on its own span, where PosType says or at
  // its middle on either side, a writer that keeps lines out of letters
  // looks only at the lines of dimensions and leaders and at lines the cut
  // would leave nothing of: any other line, a centre line or an outline, is
  // cut at the text instead of moving it off its span); otherwise, in this order, at the middle
  // on the other side of the dimension line, one or two text lines further
  // out from the middle on a leader, or beyond either end of the dimension
  // line on either side; a writer that keeps lines out of letters then
  // tries more places on a leader (beside it one and two lines out, three
  // lines out, one and two lines out on the other side), a leader crossing
  // no text; where none keeps clear, the first clear of the texts, else
  // where PosType says. So a chain of short dimensions staggers its texts
  // instead of running them together.
  // MeasureH and MeasureW return the base the dimension line was set off
  // from; pass it as PosX/PosY to chain dimensions on one base. MeasureO
  // writes its text 70 high, turned with the line.
  double MeasureH(const PlanePoint& pos1, const PlanePoint& pos2, std::int16_t len1, std::string_view MeasStr,
                  std::int32_t PosType = 2, double PosX = Numerics::NoValue, std::int16_t TxtSize = 70);
  double MeasureW(const PlanePoint& pos1, const PlanePoint& pos2, std::int16_t len1, std::string_view MeasStr,
                  std::int32_t PosType = 4, double PosY = Numerics::NoValue, std::int16_t TxtSize = 70);
  void MeasureO(const PlanePoint& pos1, const PlanePoint& pos2, std::int16_t len1, std::string_view MeasStr,
                std::int32_t PosType = 4);

 private:
  bool Writes() const { return out_ == nullptr || !out_->ComputeOnly(); }
  [[noreturn]] static void ThrowNoOutput();

  // What a reader takes as the place of a text or a line (see TextClears),
  // as the box around it in figure units.
  using Taken = ReportFiles::OutputFile::FigurePlace;
  // With stretch and trim (in sizes) other than the reader's, another part
  // of the box: the letters themselves (see TextClears).
  static bool TextTaken(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                        std::int16_t TxtSize, Taken& box, double stretch = 0.15, double trim = 0.1);
  // What a text's place depends on besides where it stands, worked out once
  // for the places a label tries: its code page 932 bytes, the half-width
  // cells before its first inked character and the cells it inks.
  struct TextCells {
    std::int32_t bytes = 0;
    double lead = 0, cells = 0;
  };
  static TextCells CellsOf(std::string_view vStr);
  // TextG of a text measured so.
  void TextG(std::string_view vStr, const TextCells& cells, const PlanePoint& vPoint, std::int32_t vPosType,
             double vRotate, std::int16_t TxtSize, bool UnderLine);
  // TextTaken of a text measured so; the box's text is left empty.
  static bool TextTaken(const TextCells& text, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                        std::int16_t TxtSize, Taken& box, double stretch = 0.15, double trim = 0.1);
  // Which lines through the letters of a text make its place not clear:
  // only those the cut would leave (nearly) nothing of (Vanishing), those
  // and a dimension's own lines, its leaders and every solid line
  // (Dimension: a dimension's text on its own span, where a dashed, dotted
  // or dash-dot line is cut at it), or every line (All).
  enum class Strokes { Vanishing, Dimension, All };
  // letters: the part of the text no stroke may run through (as strokes
  // says); none: strokes are not looked at.
  // text: the text whose place box is (the same text in the same place
  // reads as one).
  bool Clear(const Taken& box, std::string_view text, const Taken* letters = nullptr,
             Strokes strokes = Strokes::All) const;
  // TextClears with the lines through the letters that strokes names.
  bool TextClearsFor(std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
                     std::int16_t TxtSize, Strokes strokes) const;
  bool TextClearsFor(std::string_view vStr, const TextCells& cells, const PlanePoint& vPoint, std::int32_t vPosType,
                     double vRotate, std::int16_t TxtSize, Strokes strokes) const;
  // Notes a line or arrow that later labels keep out of their letters.
  void TakeStroke(const PlanePoint& start, const PlanePoint& end, bool broken = false);
  // Writes a line or arrow record and takes its stroke; where cut, notes
  // it (noted: what it draws) to be cut at the letters of the figure's
  // texts when the figure is finished.
  void WriteLineRecord(figure_record::Record& record, bool cut, FigureLineRecord noted);
  // A piece of a line cut at letters (from, to: 0 its start, 1 its end):
  // a plain line, or an arrow of type, drawn from to to from when
  // backwards.
  struct Piece {
    double from = 0, to = 1;
    bool arrow = false, backwards = false;
    std::int32_t type = 0;
  };
  // The pieces a line or arrow (of type) from start to end is drawn as,
  // keeping out of letters only the parts outside (from, to: 0 its start, 1
  // its end): where it runs through a text's letters (the box less 0.18 of
  // the size above and below and 0.08 in from the ends of the inked cells)
  // it leaves off at the box's top and bottom and a tenth of the size
  // beyond the inked cells, never outside the box, and a piece shorter
  // than a unit is dropped; none
  // (nullopt): drawn whole (it runs through no letters, it would go
  // (nearly) whole under them, or an arrow's head would find no piece to
  // sit on). A line shorter than some 3 mm (a step of a curve, a hatch
  // mark) may go wholly under letters: no piece.
  static std::optional<std::vector<Piece>> CutPlan(const FigurePlaces& places, const PlanePoint& start, const PlanePoint& end,
                                    bool arrow, std::int32_t type,
                                    const std::vector<std::pair<double, double>>& outside);
  // Finishes a figure: a label that a line or arrow the cut must draw
  // whole runs through (a line written after the label, the next span of
  // a chain of dimensions) takes the first of its places that keeps clear
  // of every text and line of the finished figure (MoveText); then every
  // line and arrow record that runs through the letters of a text of the
  // figure is written again as its pieces (CutPlan); every other record
  // keeps its bytes.
  static void CutAtLetters(ReportFiles::OutputFile& out);
  // A change to the file's text: the bytes from offset, length long,
  // become bytes.
  struct Mend {
    std::size_t offset = 0, length = 0;
    std::string bytes;
  };
  // Sets the label at the first of its places that keeps clear of every
  // text and line of the finished figure (its own span: of the lines of
  // dimensions and the solid lines), its leader crossing no text, else at
  // the first clear of the texts that leaves no line (nearly) wholly under
  // it: its record rewritten (a mend of text, the file's text), on a leader
  // from its point where the place hangs on one. False, and nothing
  // changed, where no place is free.
  bool MoveText(const FigureMovableText& label, std::string_view text, std::vector<Mend>& mends);
  // Whether a leader from one point to the other runs through no text
  // written before.
  bool LeaderClears(const PlanePoint& from, const PlanePoint& to) const;
  // The text of a dimension line at the first of its places that keeps
  // clear, the place asked first; the text's line runs from start to end
  // (turned by rotate). A text set further out hangs on a leader.
  void MeasureText(std::string_view text, const TextPlace& asked, const PlanePoint& start, const PlanePoint& end,
                   double rotate, std::int16_t TxtSize);
  // The places taken on the figure of the output file.
  FigurePlaces& Places() const { return Output().FigurePlaces(); }

  ReportFiles::OutputFile* out_ = nullptr;
  std::int16_t fontSize_ = 70;
  bool keepLinesOut_ = false;
  bool cutLines_ = true;
  // Whether TextClearG notes its label as one that may move when the
  // figure is finished (not while a dimension's text, noted itself, looks
  // for its place through it).
  bool noteLabels_ = true;
  // Set while the lines of a dimension (its extension lines, its
  // dimension line, the leader to its text) or a leader are drawn.
  bool dimension_ = false;
  // Fields of the last line as its record wrote them, kept with the
  // numbers they were written from: the text of the same numbers is the
  // same, so the next line takes it as it stands.
  struct KeptFields {
    std::uint8_t size = 0;  // 0: none kept
    char text[2 * 17];
    std::string_view Text() const { return {text, size}; }
    // Keeps fields (nothing when there are none: a record that went the
    // long way).
    void Keep(std::string_view fields) {
      size = fields.empty() || fields.size() > sizeof text ? 0 : static_cast<std::uint8_t>(fields.size());
      if (size != 0) std::memcpy(text, fields.data(), size);
    }
  };
  // The end point of the last line and its two fields (" x y"): the next
  // line of a polyline starts there.
  double lastEndX_ = 0, lastEndY_ = 0;
  KeptFields lastEnd_;
  // The type and width of the last line and their fields (" t ww"): most
  // lines of a figure share them.
  std::int32_t lastType_ = 0;
  std::int16_t lastWidth_ = 0;
  KeptFields lastStyle_;
};
