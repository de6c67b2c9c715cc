// Comma-separated records of quoted texts, integers, floats and Booleans,
// as the data file, the text export and the trace files hold them.
//
// Writing: texts in double quotes (a double quote inside is doubled),
// integers in decimal, floats in the shortest form of at most 15
// significant digits with "." ("24", "9.81", "1E-10"), Booleans as
// #TRUE# / #FALSE#, items separated by one comma.
//
// Reading: items one after the other; a line end (CR LF, LF or CR alone)
// separates items as a comma does; blanks before an item and after an
// unquoted one are skipped (the blanks below 0x80 of TextChars::IsBlank: the reader reads the bytes
// of a file as they stand, in code page 932 or UTF-8); a quoted text runs
// to the closing quote (a doubled quote reads as one), an unquoted one to
// the next comma or line end. What stands between a closing quote and the
// next comma or line end is no part of the text: LastAfterQuote() tells it,
// for the caller to refuse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace QuotedRecords {

// A number as text: at most 15 significant digits, no trailing zeros, no
// bare decimal point, exponent form only for very small or large
// magnitudes ("1E-10"). A magnitude whose 15-digit form would pass the
// largest double is written as the largest 15-digit number below it, so
// every text written reads back. Throws std::domain_error on NaN or
// infinity.
std::string NumberText(double v);

// Every run of carriage returns before a line feed made one CR LF: a file
// put through a CR LF conversion twice (CR CR LF) has the line ends it had.
void JoinDoubledCarriageReturns(std::string& text);
// Each LF CR made CR LF in a text whose lines end in LF CR (a CR LF
// turned round, no CR LF anywhere): each such pair is one line end, as it
// was meant, not a line end and an empty line.
void TurnReversedLineEnds(std::string& text);
// The same text appended to out (nothing appended when it throws).
void AppendNumberText(std::string& out, double v);

class Record {
 public:
  Record& Text(std::string_view s);
  Record& Int(long v);
  Record& Float(double v);
  Record& Bool(bool b);
  const std::string& Str() const { return line_; }
  // Empty again, keeping the room taken, for the next line.
  void Clear() {
    line_.clear();
    first_ = true;
  }

 private:
  void Sep();
  std::string line_;
  bool first_ = true;
};

class Reader {
 public:
  explicit Reader(std::string content);

  // Each returns false, leaving target unchanged, when nothing remains to
  // be read or the item is not of the kind asked for; the item is consumed
  // either way.
  bool ReadText(std::string& target);
  bool ReadDouble(double& target);
  bool ReadInt16(std::int16_t& target);
  bool ReadBool(bool& target);

  // Nothing but the tail a file may carry after its last item remains:
  // blanks, line ends (CR LF, LF or CR), DOS end-of-file marks (0x1A) and
  // bytes of zero. The blanks before anything else are passed over. (An
  // item ends where that tail begins, and a read finds nothing in it.)
  bool AtEnd();
  // Whether a read so far found nothing left to read.
  bool RanOut() const { return ranOut_; }
  // Whether a comma closed the last item read (another item was to follow).
  bool LastClosedByComma() const { return lastClosedByComma_; }
  // Whether a line end closed the last item read (its line ended there).
  bool LastClosedByLineEnd() const { return lastClosedByLineEnd_; }
  // The line the last item read ends on: a quoted text that runs over a
  // line end ends on a later line than it begins.
  std::size_t LastEndLine() const { return lastEndLine_; }
  // The next item as it stands (quotes removed from a quoted item) and
  // whether it was quoted; false when nothing remains.
  bool ReadItem(std::string& target, bool& quoted);

  // Where a thing stands in the text: its line (1 for the first; each CR
  // LF, LF or CR alone ends a line) and, for an item, its place in that
  // line (1 for the first).
  struct Place {
    std::size_t line = 0;
    std::size_t item = 0;
  };
  // The place of the last item read (of the one that could not be read
  // too), its text as it stood (quotes removed), valid until the next
  // read, and whether it was quoted.
  Place LastPlace() const { return lastPlace_; }
  std::string_view LastItem() const { return lastItem_; }
  bool LastQuoted() const { return lastQuoted_; }
  // What stood between the closing quote of the last item read (a quoted
  // one) and the comma or line end after it, blanks at both ends left out:
  // "4\"5\"" of "\"SD3\"4\"5\"", "" when nothing but blanks stood there.
  std::string_view LastAfterQuote() const { return lastAfterQuote_; }
  // After a read that found nothing left: the line where the items run
  // out, the line after the last item's when a line end closed it, else
  // the last item's own (1 when there was none).
  std::size_t MissingFromLine() const { return lastEndLine_ + (lastClosedByLineEnd_ ? 1 : 0); }
  // After AtEnd() said false: the line of what follows the last item
  // (its first byte that is no blank) and the text from there to the end
  // of that line.
  std::size_t RestLine() { return LineAt(pos_); }
  std::string_view RestOfLine() const;
  // The text of line `line` (1 for the first) without its line end, ""
  // beyond the last line.
  std::string_view LineText(std::size_t line) const;

 private:
  // The raw text of the next item (quotes removed for a quoted item),
  // valid until the next item is read: an unquoted item is a view of the
  // content, a quoted one is built in quoted_.
  bool NextItem(std::string_view& item, bool& quoted);
  // The position of the next comma or line end at or after from (the end
  // of the text when there is none). Reading only moves forward, so the
  // next position of each separator is kept until reading passes it.
  size_t SeparatorAt(size_t from);
  // The line of position pos (not before a position asked for earlier:
  // the lines are counted once, as reading moves forward).
  std::size_t LineAt(std::size_t pos);
  size_t next_[3] = {0, 0, 0};
  bool searched_ = false;
  std::string s_;
  size_t pos_ = 0;
  // Where the tail begins: nothing but blanks, line ends, end-of-file marks
  // and bytes of zero follows. No item reaches into it.
  size_t tailStart_ = 0;
  bool ranOut_ = false;
  bool lastClosedByComma_ = false;
  bool lastClosedByLineEnd_ = false;
  // The line the last item's text ends on, and its place in that line.
  std::size_t lastEndLine_ = 1;
  std::size_t lastEndItem_ = 0;
  // Lines counted up to linesTo_: the line that position stands on.
  std::size_t linesTo_ = 0;
  std::size_t line_ = 1;
  Place lastPlace_;
  std::string_view lastItem_;
  bool lastQuoted_ = false;
  std::string_view lastAfterQuote_;
  std::string quoted_;
};

}  // namespace QuotedRecords
