// Comma-separated records of quoted texts, integers, floats and Booleans,
// as the data file, the text export and the trace files hold them.
//
// Writing: texts in double quotes (a double quote inside is doubled),
// integers in decimal, floats in the shortest form of at most 15
// significant digits with "." ("24", "9.81", "1E-10"), Booleans as
// #TRUE# / #FALSE#, items separated by one comma.
//
// Reading: items one after the other; a line end separates items as a
// comma does; blanks before an item and after an unquoted one are skipped
// (the blanks below 0x80 of TextChars::IsBlank: the reader reads the bytes
// of a file as they stand, in code page 932 or UTF-8); a quoted text runs
// to the closing quote (a doubled quote reads as one), an unquoted one to
// the next comma or line end.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace SeqFile {

// A number as text: at most 15 significant digits, no trailing zeros, no
// bare decimal point, exponent form only for very small or large
// magnitudes ("1E-10"). A magnitude whose 15-digit form would pass the
// largest double is written as the largest 15-digit number below it, so
// every text written reads back. Throws std::domain_error on NaN or
// infinity.
std::string NumberText(double v);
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
  explicit Reader(std::string content) : s_(std::move(content)) {}

  // Each returns false, leaving target unchanged, when nothing remains to
  // be read or the item is not of the kind asked for; the item is consumed
  // either way.
  bool ReadText(std::string& target);
  bool ReadDouble(double& target);
  bool ReadInt16(std::int16_t& target);
  bool ReadBool(bool& target);

  // Nothing but blanks and line ends remains.
  bool AtEnd();
  // Whether a read so far found nothing left to read.
  bool RanOut() const { return ranOut_; }
  // Whether the text ends with the line end (LF or CR LF) that closed the
  // last item read: nothing, not even a blank or another line end, follows
  // it, and the text does not stop inside that item, after a comma or
  // between CR and LF.
  bool EndsWithLastItemsLine() const { return lastClosedByLineEnd_ && lastItemEnd_ == s_.size(); }
  // The next item as it stands (quotes removed from a quoted item) and
  // whether it was quoted; false when nothing remains.
  bool ReadItem(std::string& target, bool& quoted);

 private:
  // The raw text of the next item (quotes removed for a quoted item),
  // valid until the next item is read: an unquoted item is a view of the
  // content, a quoted one is built in quoted_.
  bool NextItem(std::string_view& item, bool& quoted);
  // The position of the next comma or line end at or after from (the end
  // of the text when there is none). Reading only moves forward, so the
  // next position of each separator is kept until reading passes it.
  size_t SeparatorAt(size_t from);
  size_t next_[3] = {0, 0, 0};
  bool searched_ = false;
  std::string s_;
  size_t pos_ = 0;
  bool ranOut_ = false;
  // Where the last item read ended, its separator included, and whether a
  // line end with its LF closed it.
  size_t lastItemEnd_ = 0;
  bool lastClosedByLineEnd_ = false;
  std::string quoted_;
};

}  // namespace SeqFile
