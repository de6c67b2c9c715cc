// Reading a data file of this version or an earlier one.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "base/Rounding.h"
#include "base/QuotedRecords.h"
#include "base/TextChars.h"
#include "base/TextFile.h"
#include "design/GradeNames.h"
#include "design/InputCheck.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "base/GccFalseWarnings.h"

namespace {

using Place = QuotedRecords::Reader::Place;

// What the refusal or the question shows of an item: its text in UTF-8
// (in quotes when it was quoted), each control character as "?", at most
// 24 characters ("…" after a longer one).
std::string Shown(std::string_view bytes, bool utf8, bool quoted = false, std::size_t longest = 24) {
  std::string text = TextFile::ShownName(utf8 ? std::string(bytes) : TextFile::FromCp932(bytes));
  if (quoted) text = "\"" + text + "\"";
  if (TextChars::Count(text) > longest) text = std::string(TextChars::First(text, longest)) + "…";
  return text;
}

// What the cause of a damaged line shows of it: its text, at most 48
// characters.
std::string ShownLine(std::string_view line, bool utf8) { return Shown(line, utf8, false, 48); }

// The items of a line of the file: one more than its commas outside
// quotes.
std::size_t ItemsOnLine(std::string_view line) {
  std::size_t items = 1;
  bool inQuotes = false;
  for (char b : line) {
    if (b == '"') inQuotes = !inQuotes;
    if (b == ',' && !inQuotes) ++items;
  }
  return items;
}

// Whether nothing but blanks follows the last comma of the line (outside
// quotes): the line ends in a comma.
bool EndsInComma(std::string_view line) {
  while (!line.empty() && TextChars::IsBlankByte(line.back())) line.remove_suffix(1);
  return !line.empty() && line.back() == ',';
}

// "16 行目 3 番目の項目「abc」"
std::string ItemText(const Place& place, std::string_view held) {
  return std::to_string(place.line) + " 行目 " + std::to_string(place.item) + " 番目の項目「" + std::string(held) + "」";
}

// "16 行目 3 番目の": where an item stands, as a cause begins.
std::string ItemWhere(const Place& place) {
  return std::to_string(place.line) + " 行目 " + std::to_string(place.item) + " 番目の";
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The cause of an item that begins with the UTF-8 byte-order mark (pasted
// from another file), "" for any other.
std::string MarkFault(std::string_view item, bool quoted, const std::string& where) {
  if (quoted || !item.starts_with(kUtf8Mark)) return {};
  return where + "項目の前に、UTF-8 のバイトオーダーマーク（BOM）が紛れ込んでいます。";
}

// The first control character of a text (a byte below 0x20 or DEL: no
// byte of a character of two or more bytes is one, in code page 932 or in
// UTF-8), as a cause names it; "" when there is none.
std::string ControlIn(std::string_view bytes) {
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    if (u == 0) return "NUL";
    if (u < 0x20 || u == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      return std::string("0x") + kHex[u >> 4] + kHex[u & 15];
    }
  }
  return {};
}

// Bytes as a cause names them: "0x85 0x40".
std::string ByteCodes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    if (!text.empty()) text += ' ';
    text += std::string("0x") + kHex[u >> 4] + kHex[u & 15];
  }
  return text;
}

// The cause of a text of code page 932 with bytes that are no character
// of it (a byte cut from its partner, a code the code page does not
// define), "" when there are none: read, each would be "?", and a save
// would keep the "?".
std::string NotCp932Fault(std::string_view bytes, bool quoted, const std::string& where) {
  const TextFile::Cp932Gap gap = TextFile::FirstNotCp932(bytes);
  if (gap.length == 0) return {};
  return where + "文字列に、シフトJIS（コードページ 932）の文字として読めないバイト（" +
         ByteCodes(bytes.substr(gap.at, gap.length)) + "）があります（「" + Shown(bytes, false, quoted) + "」）。";
}

// The cause of a file that ends before its last item: the line where the
// first missing item belongs.
std::string EndsEarly(QuotedRecords::Reader& in) {
  return std::to_string(in.MissingFromLine()) + " 行目から後の項目がなく、ファイルが途中で終わっています。";
}

// An item that could not be read: where it stands, what it held, the
// field that kept its value and that value as it stood then (the new
// case's, or what an earlier rule of the layout gave it).
struct Unread {
  Place place;
  std::string held;
  enum class Kind { Number, Integer, Boolean, Text } kind;
  void* field;
  double number = 0;
  std::int16_t integer = 0;
  bool boolean = false;
  std::string text = {};

  // The value as the question shows it: a number not entered is a blank
  // box.
  std::string Takes() const {
    switch (kind) {
      case Kind::Number:
        return number == Numerics::NoValue ? "空欄" : QuotedRecords::NumberText(number);
      case Kind::Integer:
        return std::to_string(integer);
      case Kind::Text:
        return "\"" + text + "\"";
      case Kind::Boolean:
        break;
    }
    return boolean ? "#TRUE#" : "#FALSE#";
  }
  // Whether the field still holds that value (no later rule of the layout
  // set it from another item).
  bool Kept() const {
    switch (kind) {
      case Kind::Number:
        return std::memcmp(field, &number, sizeof number) == 0;
      case Kind::Integer:
        return *static_cast<const std::int16_t*>(field) == integer;
      case Kind::Text:
        return *static_cast<const std::string*>(field) == text;
      case Kind::Boolean:
        break;
    }
    return *static_cast<const bool*>(field) == boolean;
  }
  // The value put back into the field at the same place of another object
  // of the type of the one it was read into.
  void PutInto(void* object, const void* readInto) const {
    char* at = static_cast<char*>(object) + (static_cast<const char*>(field) - static_cast<const char*>(readInto));
    switch (kind) {
      case Kind::Number:
        std::memcpy(at, &number, sizeof number);
        return;
      case Kind::Integer:
        std::memcpy(at, &integer, sizeof integer);
        return;
      case Kind::Boolean:
        std::memcpy(at, &boolean, sizeof boolean);
        return;
      case Kind::Text:
        *reinterpret_cast<std::string*>(at) = text;
        return;
    }
  }
};

// A text of a file read as code page 932 whose bytes read as UTF-8: its
// line, the field it went into (converted from code page 932) and its
// bytes.
struct MixedText {
  std::size_t line;
  std::string* field;
  std::string bytes;
  // Its place in the line (0: the title).
  std::size_t item = 0;
};

// A number or integer read from the file: where it stood and the field
// it went into.
struct ReadNumber {
  Place place;
  const void* field;
  bool isDouble;
};

// A Boolean item as a writer puts it: "#TRUE#", "#FALSE#", or a whole
// number -1, 0 or 1.
bool IsSwitchItem(std::string_view item) {
  if (item == "#TRUE#" || item == "#FALSE#") return true;
  double number = 0;
  return QuotedRecords::Reader(std::string(item)).ReadDouble(number) && !item.empty() &&
         (number == -1 || number == 0 || number == 1);
}

// Reads the items one after the other, and checks the lines: every
// version's writer put each line of the layout on a line of its own, so
// each line of the file from line 3 on holds the items of its line of the
// layout, no more, no fewer, and a quoted text ends on the line it begins
// on. A line or an item out of step is the damage a line too many or too
// few, or a comma typed for a decimal point, leaves: the reading stops
// there, and LineCause() names the line and what stands on it (the items
// after it would all be read one or more places off). An item that cannot
// be read (no number where one belongs, one beyond its field's range, an
// empty item, which no writer ever wrote) leaves its field as it was and
// is noted; a read that finds the file at its end is no item and only
// leaves the reader's RanOut().
class ReadIO {
 public:
  ReadIO(QuotedRecords::Reader& in, std::int16_t version, bool utf8) : in_(in), version_(version), utf8_(utf8) {}
  // A text item of the file's bytes, to UTF-8 from code page 932 (or as it
  // stands from a UTF-8 file). The items are told apart on the bytes as
  // they stand: a comma, a quote, a blank or a line end is never a byte of
  // a character of two or more bytes in either, so each item holds the
  // same characters as in the converted text.
  // A text that is no whole text item (TextItemFault) stops the reading.
  // In a file read as code page 932, a text whose bytes read as UTF-8 (an
  // editor's line pasted in) is converted from code page 932 and noted
  // (Mixed()), for the engineer to choose its reading.
  bool Text(std::string& s) {
    if (!Begin()) return false;
    std::string bytes;
    if (!in_.ReadText(bytes) || !After()) return false;
    if (std::string fault = DataFileLayout::TextItemFault(in_, bytes, utf8_, ItemWhere(in_.LastPlace()));
        !fault.empty()) {
      Stop(std::move(fault));
      return false;
    }
    if (!utf8_ && TextFile::CodingOf(bytes) != TextFile::FileCoding::Cp932)
      mixed_.push_back({in_.LastPlace().line, &s, bytes, in_.LastPlace().item});
    textPlaces_.push_back({&s, in_.LastPlace()});
    s = utf8_ ? std::move(bytes) : TextFile::FromCp932(bytes);
    return true;
  }
  // A count, code or switch: a whole number within 16 bits. No writer
  // put a fraction there, and one rounded would be another count or
  // another code than the file says ("1.5" for a shape type): it is an
  // item that cannot be read.
  bool Int(std::int16_t& i) {
    if (!Begin()) return false;
    double number = 0;
    const bool whole = in_.ReadDouble(number) && Filled() && number == std::trunc(number);
    const std::optional<std::int16_t> v = whole ? WholeInt16(number) : std::nullopt;
    const bool read = v.has_value();
    if (!After()) return false;
    if (read) {
      i = *v;
      read_.push_back({in_.LastPlace(), &i, false});
      return true;
    }
    return Note(Unread::Kind::Integer, &i, [&](Unread& u) { u.integer = i; });
  }
  bool Float(double& d) {
    return Number(d, d, [](double) { return true; });
  }
  // A pitch or count as the file holds it: a fraction is kept, for the
  // input check to refuse with the bar named; a number an integer item
  // cannot hold (one that does not round into 16 bits) is not read.
  bool Amount(double& d) {
    return Number(d, 0, [](double v) { return WholeInt16(v).has_value(); });
  }
  // A switch: "#TRUE#", "#FALSE#", or -1, 0 or 1 as the oldest files
  // and other writers put it; any other number is no switch.
  bool Bool(bool& b) {
    if (!Begin()) return false;
    bool v = b;
    const bool read = in_.ReadBool(v) && Filled() && IsSwitchItem(in_.LastItem());
    if (!After()) return false;
    if (read) {
      b = v;
      return true;
    }
    return Note(Unread::Kind::Boolean, &b, [&](Unread& u) { u.boolean = b; });
  }
  // The end of a line of the layout: the last item read must have ended
  // its line of the file (or the file). A comma after it means more items
  // stand on that line; a comma with nothing after it is named as such.
  // Once the reading has stopped, the items the layout gives this line are
  // counted, for the cause of a line that holds too few.
  void End() {
    if (stopped_) {
      if (fewerOnLine_ != 0) {
        const std::string_view line = in_.LineText(fewerOnLine_);
        lineCause_ = std::to_string(fewerOnLine_) + " 行目には項目が " + std::to_string(lineItems_) + " 個あるはずですが、" +
                     std::to_string(ItemsOnLine(line)) + " 個しかありません（「" + ShownLine(line, utf8_) + "」）。";
        fewerOnLine_ = 0;
      }
      lineItems_ = 0;
      return;
    }
    if (lineItems_ > 0 && !in_.RanOut() && in_.LastClosedByComma()) {
      const std::size_t number = in_.LastEndLine();
      const std::string_view line = in_.LineText(number);
      const std::size_t held = ItemsOnLine(line);
      if (EndsInComma(line) && held == lineItems_ + 1) {
        Stop(std::to_string(number) + " 行目の最後の項目の後に、余分な「,」があります。");
      } else {
        Stop(std::to_string(number) + " 行目には項目が " + std::to_string(lineItems_) + " 個あるはずですが、" +
             std::to_string(held) + " 個あります（「" + ShownLine(line, utf8_) + "」）。");
        countLine_ = number;
      }
    }
    // The items of the layout's line, on the file's line of the same
    // number while the lines are in step.
    if (!stopped_ && lineItems_ > 0) {
      if (layout_.size() <= nextLine_) layout_.resize(nextLine_ + 1, 0);
      layout_[nextLine_] = lineItems_;
    }
    lineItems_ = 0;
  }
  std::int16_t Version() const { return version_; }
  bool AtEnd() { return stopped_ || in_.AtEnd(); }
  bool PullBackLines(std::int16_t pattern) { return pattern == 2 && !AtEnd(); }
  std::vector<Unread>& Unreadable() { return unread_; }
  std::vector<MixedText>& Mixed() { return mixed_; }
  // Where the text read into field stood (line 0: none was).
  Place PlaceOf(const std::string* field) const {
    for (const auto& [text, place] : textPlaces_)
      if (text == field) return place;
    return {};
  }
  // The numbers and integers read, each with its place and field.
  const std::vector<ReadNumber>& ReadNumbers() const { return read_; }
  // Why the lines of the file do not match the layout ("" when they do).
  const std::string& LineCause() const { return lineCause_; }
  // The line named for holding more or fewer items than its line of the
  // layout (0: none).
  std::size_t CountLine() const { return countLine_; }
  // The lines up to line k (found out of step) that may be a line read
  // twice, the last first: a line equal to the line before it, the lines
  // after it up to line k each holding the items of the layout's line
  // before them (the lines one place off from the copy on).
  std::vector<std::size_t> CopiesBefore(std::size_t k) const {
    std::vector<std::size_t> copies;
    if (k < 5 || k - 1 >= layout_.size()) return copies;
    // The line out of step may be the copy itself (a line of fewer items
    // than the layout's line after it).
    if (in_.LineText(k) == in_.LineText(k - 1)) copies.push_back(k);
    for (std::size_t j = k - 1; j >= 4; --j) {
      if (layout_[j] == 0 || ItemsOnLine(in_.LineText(j + 1)) != layout_[j]) break;
      if (in_.LineText(j) == in_.LineText(j - 1)) copies.push_back(j);
    }
    return copies;
  }

 private:
  // A number item into d (read over start): kept where keeps says a number
  // read may be, else noted as an item that cannot be read.
  template <typename Keeps>
  bool Number(double& d, double start, Keeps keeps) {
    if (!Begin()) return false;
    double v = start;
    const bool read = in_.ReadDouble(v) && Filled() && keeps(v);
    if (!After()) return false;
    if (read) {
      d = v;
      read_.push_back({in_.LastPlace(), &d, true});
      return true;
    }
    return Note(Unread::Kind::Number, &d, [&](Unread& u) { u.number = d; });
  }
  void Stop(std::string cause) {
    stopped_ = true;
    lineCause_ = std::move(cause);
  }
  // Before an item is read: false when the reading has stopped, or stops
  // here because the line of the file ended before the line of the layout
  // (or the head ran on into line 3's items).
  bool Begin() {
    if (stopped_) {
      ++lineItems_;
      return false;
    }
    if (lineItems_ == 0) nextLine_ = in_.LastEndLine() + 1;
    if (first_) {
      first_ = false;
      // The head (lines 1 and 2) ends its line.
      if (in_.LastClosedByComma()) {
        const std::size_t number = in_.LastEndLine();
        const std::string_view line = in_.LineText(number);
        Stop(EndsInComma(line) ? std::to_string(number) + " 行目の最後の項目の後に、余分な「,」があります。"
                               : std::to_string(number) + " 行目の揚圧力考慮の後に、余分な項目があります（「" +
                                     ShownLine(line, utf8_) + "」）。");
        return false;
      }
    } else if (lineItems_ > 0 && !in_.RanOut() && in_.LastClosedByLineEnd()) {
      // The line of the file ended with items of the layout's line still
      // to come: the cause is written once End() has counted them.
      stopped_ = true;
      fewerOnLine_ = in_.LastEndLine();
      countLine_ = fewerOnLine_;
      lineCause_ = std::to_string(fewerOnLine_) + " 行目の項目が足りません。";
      ++lineItems_;
      return false;
    }
    // The line the item before ended on (with a comma: more items stand
    // on that line).
    if (lineItems_ > 0) lastEndLine_ = in_.LastEndLine();
    ++lineItems_;
    return true;
  }
  // After an item is read: a quoted text that runs over the end of its
  // line (its closing quote left out) stops the reading.
  bool After() {
    if (in_.RanOut()) return true;
    // The first item of a line of the layout stands on the line after the
    // last item before it: a line between them is empty (or blank).
    if (lineItems_ == 1 && in_.LastPlace().line > nextLine_) {
      Stop(std::to_string(nextLine_) + " 行目に項目がありません（空の行です）。");
      return false;
    }
    // A later item of the layout's line stands on the line of the item
    // before it: a line of the file that ends in a comma (its last item
    // erased, or the line broken after a comma) would take the next line's
    // items as its own.
    if (lineItems_ > 1 && in_.LastPlace().line > lastEndLine_) {
      Stop(std::to_string(lastEndLine_) + " 行目の最後の「,」の後に項目がありません（「" +
           ShownLine(in_.LineText(lastEndLine_), utf8_) + "」）。");
      return false;
    }
    if (std::string cause = MarkFault(in_.LastItem(), in_.LastQuoted(), ItemWhere(in_.LastPlace())); !cause.empty()) {
      Stop(std::move(cause));
      return false;
    }
    if (!in_.LastQuoted() || in_.LastPlace().line == in_.LastEndLine()) return true;
    std::string_view begun = in_.LastItem();
    begun = begun.substr(0, begun.find_first_of("\r\n"));
    Stop(std::to_string(in_.LastPlace().line) + " 行目の「\"" + ShownLine(begun, utf8_) +
         "」で始まる文字列は、閉じる「\"」がないまま行末を越えています。");
    return false;
  }
  // An item read: an empty one is not (it reads as 0).
  bool Filled() const { return !in_.LastItem().empty() || in_.LastQuoted(); }
  template <class Fill>
  bool Note(Unread::Kind kind, void* field, Fill fill) {
    if (in_.RanOut()) return false;
    Unread u{in_.LastPlace(), Shown(in_.LastItem(), utf8_, in_.LastQuoted()), kind, field};
    fill(u);
    unread_.push_back(std::move(u));
    return false;
  }
  QuotedRecords::Reader& in_;
  std::int16_t version_;
  bool utf8_;
  std::vector<Unread> unread_;
  std::vector<MixedText> mixed_;
  std::vector<std::pair<const std::string*, Place>> textPlaces_;
  std::vector<ReadNumber> read_;
  // The line checks: whether the next item is the first after the head,
  // the items of the layout's line read (or counted) so far, the line of
  // the file its first item belongs on, the line the item before ended
  // on, whether the reading has stopped and why, and the line of the file that ended too soon while its
  // layout's items are counted.
  bool first_ = true;
  std::size_t lineItems_ = 0;
  std::size_t nextLine_ = 0;
  std::size_t lastEndLine_ = 0;
  bool stopped_ = false;
  std::string lineCause_;
  std::size_t fewerOnLine_ = 0;
  // The line named for holding more or fewer items than its line of the
  // layout (0: none), and the items of each line of the layout read in
  // step (by line; 0 where none was).
  std::size_t countLine_ = 0;
  std::vector<std::size_t> layout_;
};

// The head of a data file: the job title, then the version code,
// 検討パターン, 残留水圧考慮 and 揚圧力考慮.
struct Head {
  std::string title;
  // The title's bytes when they read as UTF-8 in a file read as code page
  // 932 (empty otherwise).
  std::string titleBytes;
  std::int16_t code = 0;
  std::int16_t pattern = 0;
  bool residualWater = false;
  bool uplift = false;
};

// An integer as a writer puts it: digits, a sign before them or none.
bool IsWholeNumber(std::string_view item) {
  if (!item.empty() && (item[0] == '-' || item[0] == '+')) item.remove_prefix(1);
  return !item.empty() && item.find_first_not_of("0123456789") == std::string_view::npos;
}

// The title item of a data file's head, and what its reading tells.
struct TitleItem {
  std::string text;  // as the file holds it
  bool quoted = false;
  // What is wrong with it as a text item, said once the version code
  // shows a data file.
  std::string fault;
  // The line it ends on. A quoted title that runs over the end of line 1:
  // its closing quote left out (the rest of the file then reads as no data
  // file), or a title a mail program broke over two lines.
  std::size_t endsOn = 1;
  bool runsOn = false;
};

constexpr std::string_view kTitleOpenQuote = "1 行目の業務名称の「\"」が、その行のうちに閉じられていません。";

// Reads the title, the first item of the file (any item); false when the
// file holds none.
bool ReadTitle(QuotedRecords::Reader& in, bool utf8, TitleItem& title) {
  if (!in.ReadText(title.text)) return false;
  title.quoted = in.LastQuoted();
  title.fault = DataFileLayout::TextItemFault(in, title.text, utf8, "1 行目の業務名称の");
  title.endsOn = in.LastQuoted() ? in.LastEndLine() : 1;
  title.runsOn = in.LastQuoted() && in.LastPlace().line == 1 && title.endsOn != 1;
  return true;
}

// Whether the item last read stands where the version code does: the first
// item of the line after the title's.
bool AtVersionPlace(const QuotedRecords::Reader& in, const TitleItem& title) {
  return in.LastPlace().line == title.endsOn + 1 && in.LastPlace().item == 1;
}

// A number where the version code stands that is no code of a version this
// program reads ("3112", "3111.0", "-3111"), named with its line.
std::string UnknownVersion(const QuotedRecords::Reader& in, const std::string& code, bool utf8) {
  return std::to_string(in.LastPlace().line) + " 行目の版番号「" + Shown(code, utf8) + "」は、このプログラムの知らない版です。";
}

// A whole number in item that is a known version code.
bool IsKnownCodeText(std::string_view item) {
  std::int16_t code = 0;
  return IsWholeNumber(item) && QuotedRecords::Reader(std::string(item)).ReadInt16(code) &&
         DataFileLayout::IsKnownVersionCode(code);
}

// Why the item code (quoted or not), read where the version code belongs,
// is no integer: the cause where one can be told, and whether the file is
// a damaged data file (a byte-order mark before its version line) rather
// than no data file. Items separated by tabs read as one item, which holds
// the tabs. A spreadsheet runs the title's line on with the empty cells of
// its widest row, or quotes the version code with every other number.
DataFileLayout::LoadResult NoVersionCode(const QuotedRecords::Reader& in, bool utf8, const TitleItem& title,
                                         const std::string& code, bool quoted, std::string& cause) {
  using Result = DataFileLayout::LoadResult;
  const std::size_t line = in.LastPlace().line;
  const bool firstOfLine2 = line == 2 && in.LastPlace().item == 1;
  if (title.runsOn)
    cause = kTitleOpenQuote;
  else if (!quoted && code.find('\t') != std::string::npos)
    cause = std::to_string(line) + " 行目の項目が、「,」ではなくタブで区切られています。";
  else if (!quoted && code.empty() && !in.RanOut() && line == title.endsOn)
    cause = std::to_string(title.endsOn) + " 行目の業務名称の後に、余分な「,」があります。";
  else if (quoted && IsKnownCodeText(code))
    cause = std::to_string(line) + " 行目の版番号「\"" + code + "\"」が、「\"」で囲まれています。";
  else if (!quoted && code.starts_with(kUtf8Mark) && IsKnownCodeText(std::string_view(code).substr(kUtf8Mark.size()))) {
    // The version line of a data file, a byte-order mark pasted before it.
    cause = MarkFault(code, false, ItemWhere(in.LastPlace()));
    return Result::Damaged;
  } else if (title.quoted && firstOfLine2 && in.LineText(1) == in.LineText(2))
    cause = "2 行目は、1 行目の業務名称の行と同じです（同じ行が 2 度あります）。";
  else if (!title.quoted && line == 1 && !code.empty())
    cause = "1 行目の業務名称が「\"」で囲まれていないため、業務名称の中の「,」で項目が分かれています（「" +
            ShownLine(in.LineText(1), utf8) + "」）。";
  else if (double number = 0; title.quoted && !quoted && firstOfLine2 && QuotedRecords::Reader(code).ReadDouble(number) &&
                              number != std::trunc(number) &&
                              !(number >= 1 && number < 32768 &&
                                DataFileLayout::IsKnownVersionCode(static_cast<int>(std::lround(number)))))
    cause = "2 行目に版番号がなく、「" + ShownLine(in.LineText(2), utf8) + "」があります（版番号の行が消えているかもしれません）。";
  else if (double number = 0; !quoted && QuotedRecords::Reader(code).ReadDouble(number) && !code.empty() &&
                              AtVersionPlace(in, title))
    cause = UnknownVersion(in, code, utf8);
  return Result::NotDataFile;
}

// Reads the head's last three items into head: 検討パターン, an integer,
// and the two Booleans 残留水圧考慮 and 揚圧力考慮, "#TRUE#", "#FALSE#" or
// an integer (-1 and 0 in the oldest files). A missing item or one of the
// wrong kind is a damaged file, whose cause names it.
DataFileLayout::LoadResult ReadHeadSwitches(QuotedRecords::Reader& in, bool utf8, Head& head, std::string& cause) {
  using Result = DataFileLayout::LoadResult;
  auto isBool = [](const std::string& item) { return IsSwitchItem(item) && (item.starts_with('#') || IsWholeNumber(item)); };
  const struct {
    const char* name;
    bool isBool;
  } items[3] = {{"検討パターン", false}, {"残留水圧考慮", true}, {"揚圧力考慮", true}};
  std::int16_t pattern = 0;
  bool flags[3] = {};
  for (int k = 0; k < 3; ++k) {
    std::string item;
    bool quoted = false;
    if (!in.ReadItem(item, quoted)) {
      cause = EndsEarly(in);
      return Result::Damaged;
    }
    const bool read = !quoted && (items[k].isBool ? isBool(item) && QuotedRecords::Reader(item).ReadBool(flags[k])
                                                  : IsWholeNumber(item) && QuotedRecords::Reader(item).ReadInt16(pattern));
    if (!read) {
      cause = ItemText(in.LastPlace(), Shown(item, utf8, quoted)) + "は、" + items[k].name + "として読めません。";
      return Result::Damaged;
    }
  }
  head.pattern = pattern;
  head.residualWater = flags[1];
  head.uplift = flags[2];
  return Result::Read;
}

// Reads the head from in, item by item as the rest of the file is read, so
// however a version broke these items into lines: the title, the version
// code, then 検討パターン and two Booleans. The version code tells a data
// file: a text with no version code of this program's form (an integer,
// neither quoted nor empty, since the item reader would take an empty item
// as 0) or of a version it never had is no data file (an empty file, a
// picture, a text of some other kind); one of a version after this
// program's is a later version's file, whatever follows it. After a known
// version code, a missing item or one of the wrong kind means a damaged
// file, whose cause names it.
DataFileLayout::LoadResult ReadHead(QuotedRecords::Reader& in, bool utf8, Head& head, std::string& cause) {
  using Result = DataFileLayout::LoadResult;
  TitleItem title;
  if (!ReadTitle(in, utf8, title)) return Result::NotDataFile;
  Head h;
  // A title in UTF-8 in a file read as code page 932: its bytes are kept
  // for the engineer to choose its reading.
  if (!utf8 && TextFile::CodingOf(title.text) != TextFile::FileCoding::Cp932) h.titleBytes = title.text;
  h.title = utf8 ? std::move(title.text) : TextFile::FromCp932(title.text);
  std::string code;
  bool quoted = false;
  if (!in.ReadItem(code, quoted) || quoted || !IsWholeNumber(code) || !QuotedRecords::Reader(code).ReadInt16(h.code))
    return NoVersionCode(in, utf8, title, code, quoted, cause);
  if (DataFileLayout::VersionOfCode(h.code) > DataFileLayout::kVersion) return Result::LaterVersion;
  if (!DataFileLayout::IsKnownVersionCode(h.code)) {
    if (title.runsOn)
      cause = kTitleOpenQuote;
    else if (AtVersionPlace(in, title))
      cause = UnknownVersion(in, code, utf8);
    return Result::NotDataFile;
  }
  if (title.runsOn) {
    cause = "1 行目の業務名称が行末を越えて " + std::to_string(title.endsOn) +
            " 行目に続いています（メールなどで折り返されたものと思われます）。業務名称を 1 行にしてから開いてください。";
    return Result::Damaged;
  }
  if (!title.fault.empty()) {
    cause = title.fault;
    return Result::Damaged;
  }
  if (const Result result = ReadHeadSwitches(in, utf8, h, cause); result != Result::Read) return result;
  head = std::move(h);
  return Result::Read;
}

// The characters of the texts that the data file's code page cannot hold
// (each once).
std::string Unwritable(std::initializer_list<const std::string*> texts) {
  std::string bad;
  for (const std::string* text : texts) {
    const std::string notHeld = TextFile::NotInCp932(*text);
    for (std::string_view rest = notHeld; !rest.empty();) {
      const std::size_t n = TextChars::Decode(rest).length;
      if (bad.find(rest.substr(0, n)) == std::string::npos) bad += rest.substr(0, n);
      rest.remove_prefix(n);
    }
  }
  return bad;
}

// The first line of bytes that holds a byte of 0x80 or above, read as
// UTF-8 and as code page 932.
DataFileLayout::TwoReadings TwoWays(std::string_view bytes) {
  for (std::size_t n = 1; !bytes.empty(); ++n) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
    const std::string_view line = bytes.substr(0, end);
    if (std::any_of(line.begin(), line.end(), [](char b) { return (b & 0x80) != 0; }))
      return {n, Shown(line, true, false, 40), Shown(line, false, false, 40)};
    bytes.remove_prefix(end);
    bytes.remove_prefix(bytes.starts_with("\r\n") ? 2 : std::min<std::size_t>(bytes.size(), 1));
  }
  return {};
}

// The bytes without line `line` (1 for the first; a line ends at CR LF,
// LF or CR alone).
std::string WithoutLine(const std::string& bytes, std::size_t line) {
  std::size_t begin = 0;
  for (std::size_t n = 1; n < line && begin < bytes.size(); ++n) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n", begin), bytes.size());
    begin = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
  }
  if (begin >= bytes.size()) return bytes;
  std::size_t end = std::min(bytes.find_first_of("\r\n", begin), bytes.size());
  end += end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1;
  return bytes.substr(0, begin) + bytes.substr(std::min(end, bytes.size()));
}

// Whether the lines of a data file (its mark left out) match the layout of
// its version, from its head to its end, each item readable.
bool LinesInStep(std::string bytes, bool utf8) {
  QuotedRecords::Reader in(std::move(bytes));
  Head head;
  std::string cause;
  if (ReadHead(in, utf8, head, cause) != DataFileLayout::LoadResult::Read) return false;
  DesignCase fresh;
  const DesignCase::FileFields fields = fresh.StoredFields();
  fields.検討パターン = head.pattern;
  fields.残留水圧考慮 = head.residualWater;
  fields.揚圧力考慮 = head.uplift;
  fields.設計基準仕様 = DataFileLayout::StandardOfCode(head.code);
  ReadIO io(in, DataFileLayout::VersionOfCode(head.code), utf8);
  DataFileLayout::Body(io, fields);
  return io.LineCause().empty() && io.Unreadable().empty() && !in.RanOut() && !in.LastClosedByComma() && in.AtEnd();
}

// The cause naming a line read twice: the copies (CopiesBefore) without
// which the file's lines match its layout; "" when none does. Copies in
// one run of equal lines take out the same line: the run is tried once,
// and named by its last. Where copies of two runs (or more) each leave a
// file that reads, the counts of items cannot tell which line was written
// twice (a point of a table copied, or one of the table's rows of zeros):
// each is named.
std::string CopyNamed(const std::string& bytes, bool utf8, const std::vector<std::size_t>& copies) {
  constexpr std::size_t kMostTried = 8;
  const QuotedRecords::Reader lines(bytes);
  std::vector<std::size_t> named;
  std::size_t tried = 0;
  for (std::size_t k = 0; k < copies.size() && tried < kMostTried; ++k) {
    // The lines from the copy to the last one tried, all equal: one run.
    if (k > 0 && copies[k] + 1 == copies[k - 1]) continue;
    ++tried;
    if (LinesInStep(WithoutLine(bytes, copies[k]), utf8)) named.push_back(copies[k]);
  }
  if (named.empty()) return {};
  auto copyOf = [&](std::size_t n) {
    return std::to_string(n) + " 行目（" + std::to_string(n - 1) + " 行目と同じ行「" + ShownLine(lines.LineText(n), utf8) + "」）";
  };
  if (named.size() == 1)
    return std::to_string(named[0]) + " 行目は、" + std::to_string(named[0] - 1) +
           " 行目と同じ行がもう一度書かれた余分な行です（「" + ShownLine(lines.LineText(named[0]), utf8) + "」）。";
  std::sort(named.begin(), named.end());
  std::string text;
  for (std::size_t k = 0; k < named.size(); ++k) text += (k == 0 ? "" : "か ") + copyOf(named[k]);
  return text + "が、もう一度書かれた余分な行です（どの行が余分か、項目の数からはわかりません）。";
}

// The number of the case an input of the check names (its member and
// place in it), for the levels, tides, unit weights, stresses, covers,
// surcharges, uplift starts and the dynamic water the relations name;
// nullptr for another (a point of a load table).
const double* InputField(const DesignCase::ConstFileFields& f, const CheckInput& input) {
  const int i = input.index1;
  auto at = [i](const auto& array) -> const double* {
    return i >= 0 && static_cast<std::size_t>(i) < std::size(array) ? &array[i] : nullptr;
  };
  const std::string& m = input.member;
  if (m == "けん引位置") return &f.けん引位置;
  if (m == "DsLv") return &f.DsLv;
  if (m == "DsHH") return &f.DsHH;
  if (m == "DsKh") return &f.DsKh;
  if (m == "形状標高") return at(f.形状標高);
  if (m == "潮位") return at(f.潮位);
  if (m == "単重") return at(f.単重);
  if (m == "許容応力度") return at(f.許容応力度);
  if (m == "かぶり") return at(f.かぶり);
  if (m == "上載荷重") return at(f.上載荷重);
  if (m == "荷重揚圧力") return at(f.荷重揚圧力);
  if (m == "限界状態荷重揚圧力") return at(f.限界状態荷重揚圧力);
  return nullptr;
}

// A value of the case opened that a range row of the input check refuses:
// the row, its message, and the line of the file that holds the value (0
// while none is found).
struct RefusedValue {
  InputCheck::BoundedInput row;
  std::string message;
  std::size_t line = 0;
};

// The values of c the ranges refuse. A value not entered is none. A pitch
// or count of 0 is a bar place not yet filled in (the check names a section
// without its bars in its own words): the bars' rows are left to the check.
std::vector<RefusedValue> RefusedValues(const DesignCase& c) {
  std::vector<RefusedValue> refused;
  for (InputCheck::BoundedInput& r : InputCheck::InputRanges(c)) {
    if (r.value == Numerics::NoValue || r.bar) continue;
    CheckRefusal refusal = InputCheck::RangeRefusal(r);
    if (!refusal.message.empty()) refused.push_back({std::move(r), std::move(refusal.message)});
  }
  return refused;
}

// The number at `at` in a case's storage: a double, or an integer of the
// case's switches.
double FieldValue(const char* at, bool isDouble) {
  if (isDouble) {
    double value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }
  std::int16_t whole = 0;
  std::memcpy(&whole, at, sizeof whole);
  return whole;
}

void SetFieldValue(char* at, bool isDouble, double value) {
  if (isDouble) {
    std::memcpy(at, &value, sizeof value);
  } else {
    const auto whole = static_cast<std::int16_t>(value);
    std::memcpy(at, &whole, sizeof whole);
  }
}

// One round of the search for the lines of the refused values not yet
// placed, over the numbers (doubles) or the integers the file was read
// into (the fields of fresh): each that holds such a value is set on probe
// (a copy of the case opened) to a value of its own, counted from first; a
// range row of probe that then holds one of those values holds the number
// of that line. Probe is put back as it was.
void PlaceRefusedValues(DesignCase& probe, const DesignCase& fresh, const std::vector<ReadNumber>& read, bool doubles,
                        std::vector<RefusedValue>& refused) {
  const auto* from = reinterpret_cast<const char*>(&fresh);
  auto* to = reinterpret_cast<char*>(&probe);
  // The numbers (or integers) of a refused value, each with the value it
  // stood for and the line it stood on.
  struct Candidate {
    char* at;
    double was;
    std::size_t line;
  };
  std::vector<Candidate> candidates;
  const double first = doubles ? 1e7 : 20000;
  // The last read first: a field the layout writes twice (f'ck) holds
  // what its later line says, and is named after that line.
  for (auto back = read.rbegin(); back != read.rend(); ++back) {
    const ReadNumber& n = *back;
    // Only a field of the case itself has its place in the probe.
    const auto* field = static_cast<const char*>(n.field);
    if (n.isDouble != doubles || field < from || field >= from + sizeof fresh) continue;
    char* at = to + (field - from);
    const double value = FieldValue(at, doubles);
    if (std::none_of(refused.begin(), refused.end(), [&](const RefusedValue& r) { return r.line == 0 && r.row.value == value; }))
      continue;
    if (!doubles && candidates.size() >= 10000) break;
    const double mark = first + static_cast<double>(candidates.size());
    candidates.push_back({at, value, n.place.line});
    SetFieldValue(at, doubles, mark);
  }
  if (candidates.empty()) return;
  for (const InputCheck::BoundedInput& p : InputCheck::InputRanges(probe)) {
    const double k = p.value - first;
    if (!(k >= 0 && k < static_cast<double>(candidates.size()) && k == std::floor(k))) continue;
    for (RefusedValue& r : refused)
      if (r.line == 0 && p.name == r.row.name && p.input.member == r.row.input.member &&
          p.input.index1 == r.row.input.index1 && p.input.index2 == r.row.input.index2)
        r.line = candidates[static_cast<std::size_t>(k)].line;
  }
  for (const Candidate& k : candidates) SetFieldValue(k.at, doubles, k.was);
}

// A note of the values refused: the line that holds it first, where known.
std::string NoteOnLine(std::size_t line, const std::string& message) {
  return (line ? std::to_string(line) + " 行目: " : std::string()) + message;
}

// The line the number or integer read into field stood on, the last read
// where it was read more than once; 0 where it was not read.
std::size_t LineRead(const std::vector<ReadNumber>& read, const void* field) {
  for (auto back = read.rbegin(); back != read.rend(); ++back)
    if (back->field == field) return back->place.line;
  return 0;
}

// The relation the check holds values to (a level against the block, a
// tide against another, a load against the block's physics) that c breaks,
// named after the line of the input it names where that input is a number
// of the file: the last line read that holds it. Nothing where c breaks
// none, where the input is one a refused value already names, or where it
// was not entered.
std::optional<std::string> RelationNote(const DesignCase& c, const DesignCase& fresh, const std::vector<ReadNumber>& read,
                                        const std::vector<RefusedValue>& refused) {
  const DesignCase::ConstFileFields opened = c.StoredFields();
  const CheckRefusal r = InputCheck::RelationRefusal(c);
  if (r.message.empty()) return std::nullopt;
  if (std::any_of(refused.begin(), refused.end(), [&](const RefusedValue& x) {
        return x.row.input.member == r.input.member && x.row.input.index1 == r.input.index1 &&
               x.row.input.index2 == r.input.index2;
      }))
    return std::nullopt;
  const double* field = InputField(opened, r.input);
  if (field && *field == Numerics::NoValue) return std::nullopt;
  std::size_t line = 0;
  if (field) {
    const auto* at = reinterpret_cast<const char*>(&fresh) + (reinterpret_cast<const char*>(field) - reinterpret_cast<const char*>(&c));
    line = LineRead(read, at);
  }
  return NoteOnLine(line, r.message);
}

// The values of the case read that the input check refuses, each after the
// line of the file that holds it: the numbers read into the fields of
// fresh, looked for at the same place in c (the case as opened, in SI). Of
// the numbers that hold a refused value, the one a range row holds is found
// on a copy of c, each such number set to a value of its own: the row then
// holds that value (the numbers first, the integers in a second round, so
// that a switch set aside leaves the rows of the numbers as they are). The
// bars' pitches and counts are left to the check. The relation the case
// breaks, if any, comes last.
std::vector<std::string> OutOfRange(const DesignCase& c, const DesignCase& fresh, const std::vector<ReadNumber>& read) {
  std::vector<RefusedValue> refused = RefusedValues(c);
  if (!refused.empty()) {
    DesignCase probe = c;
    for (const bool doubles : {true, false}) PlaceRefusedValues(probe, fresh, read, doubles, refused);
  }
  std::vector<std::string> notes;
  for (const RefusedValue& r : refused) notes.push_back(NoteOnLine(r.line, r.message));
  if (std::optional<std::string> relation = RelationNote(c, fresh, read, refused)) notes.push_back(std::move(*relation));
  return notes;
}

// The message of a case opened with values the input check refuses: the
// first ten, and how many more.
std::string OutOfRangeText(const std::string& path, const std::vector<std::string>& notes) {
  std::string text = TextFile::ShownName(path) +
                     " には、入力できる範囲の外の値があります（行が入れ替わったり、数字が書き換わったりしたのかもしれません）。";
  constexpr std::size_t kShown = 10;
  for (std::size_t k = 0; k < notes.size() && k < kShown; ++k) text += "\n" + notes[k];
  if (notes.size() > kShown) text += "\n（ほか " + std::to_string(notes.size() - kShown) + " 項目）";
  text += "\n計算の前に、これらの値を確かめてください。";
  return text;
}

// Whether bytes begin as a data file in UTF-16 (little-endian or not)
// without its mark: a character below 0x80, and the first line end (CR or
// LF) followed by another such character, each of two bytes, one of them
// zero. No character of two bytes of code page 932 or UTF-8 holds a zero
// byte, so a file of either never reads so.
bool Utf16Lines(std::string_view bytes, bool little) {
  auto ascii = [&](std::size_t k) {
    const auto a = static_cast<unsigned char>(bytes[k + (little ? 0 : 1)]);
    return bytes[k + (little ? 1 : 0)] == 0 && a != 0 && a < 0x80;
  };
  if (bytes.size() < 4 || !ascii(0)) return false;
  for (std::size_t k = 2; k + 3 < bytes.size(); k += 2) {
    const char low = bytes[k + (little ? 0 : 1)];
    if (bytes[k + (little ? 1 : 0)] != 0 || (low != '\r' && low != '\n')) continue;
    if (low == '\r' && ascii(k + 2) && bytes[k + (little ? 2 : 3)] == '\n') k += 2;
    return ascii(k + 2);
  }
  return false;
}

// The question of a file that reads both ways.
std::string ReadingQuestion(const std::string& path, const DataFileLayout::TwoReadings& two) {
  return TextFile::ShownName(path) + " は、UTF-8 としてもシフトJIS（コードページ 932）としても読めるファイルです。\n" +
         std::to_string(two.line) + " 行目は、UTF-8 では「" + two.utf8 + "」、シフトJIS では「" + two.cp932 +
         "」です。\nUTF-8 として開きますか。（「いいえ」のときは、シフトJIS として開きます。）";
}

// The cause of a UTF-8 file of this program's head with a Unicode line
// or paragraph separator in it, "" when there is none (or the file does not
// begin as a data file even with the separators read as line ends).
std::string UnicodeLineSeparator(const std::string& bytes) {
  auto separatorAt = [&bytes](std::size_t from) {
    std::size_t at = std::string::npos;
    for (const std::string_view separator : {"\xE2\x80\xA8", "\xE2\x80\xA9"})
      at = std::min(at, bytes.find(separator, from));
    return at;
  };
  const std::size_t first = separatorAt(0);
  if (first == std::string::npos) return {};
  std::string lined;
  for (std::size_t from = 0;;) {
    const std::size_t at = separatorAt(from);
    lined.append(bytes, from, at == std::string::npos ? std::string::npos : at - from);
    if (at == std::string::npos) break;
    lined += "\r\n";
    from = at + 3;
  }
  QuotedRecords::Reader head(std::move(lined));
  Head h;
  std::string cause;
  if (ReadHead(head, true, h, cause) != DataFileLayout::LoadResult::Read) return {};
  std::size_t number = 1;
  for (std::size_t k = 0; k < first; ++k)
    if (bytes[k] == '\r' || (bytes[k] == '\n' && (k == 0 || bytes[k - 1] != '\r'))) ++number;
  const bool paragraph = bytes[first + 2] == '\xA9';
  return std::to_string(number) + " 行目に、改行ではなく Unicode の" +
         (paragraph ? "段落区切り（U+2029）" : "行区切り（U+2028）") + "があります（行が区切られていないため、項目が読めません）。";
}

// The message of a file that is not opened, naming it, and its cause on
// the next line where it is known.
std::string RefusalText(const std::string& path, DataFileLayout::LoadResult result, const std::string& cause) {
  const std::string name = TextFile::ShownName(path);
  std::string text = name;
  switch (result) {
    case DataFileLayout::LoadResult::NotDataFile:
      text = name + " ﾃﾞｰﾀﾌｧｲﾙではないため開けません。";
      break;
    case DataFileLayout::LoadResult::LaterVersion:
      text = name + " 新しいﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑで保存されたﾌｧｲﾙのため開けません。";
      break;
    case DataFileLayout::LoadResult::Damaged:
      text = name + " ﾌｧｲﾙが壊れているため開けません。";
      break;
    case DataFileLayout::LoadResult::NotShown:
      text = name + " ﾌｧｲﾙを開けません。";
      break;
    case DataFileLayout::LoadResult::Read:
    case DataFileLayout::LoadResult::Declined:
      break;
  }
  if (!cause.empty()) text += "\n原因: " + cause;
  return text;
}

// The items the file could not give, as the engineer is asked whether to
// open it with the values they take: the first ten, and how many more.
std::string UnreadQuestion(const std::string& path, const std::vector<DataFileLayout::UnreadItem>& unread) {
  std::string text = TextFile::ShownName(path) + " には読めない項目があります。開くと、次の値になります。";
  constexpr std::size_t kShown = 10;
  for (std::size_t k = 0; k < unread.size() && k < kShown; ++k) {
    const auto& u = unread[k];
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    text += "\n" + ItemText({u.line, u.item}, u.held) + "→ " + u.takes;
    GCC_STRING_COPY_FALSE_WARNING_END
  }
  if (unread.size() > kShown) text += "\n（ほか " + std::to_string(unread.size() - kShown) + " 項目）";
  text += "\nこのまま開きますか。";
  return text;
}

// A file saved in UTF-16 or UTF-32 is no data file: the cause says which
// it is; empty for any other file.
std::string WideCodingCause(const std::string& bytes) {
  // UTF-16 with its byte-order mark: UTF-32 (with its mark, or with three
  // zero bytes beside each character below 0x80) is not UTF-16, whose
  // mark its own begins with.
  if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)) || bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
    return "ファイルが UTF-32 の文字コードで保存されています。";
  if (bytes.size() >= 8 && ((bytes[0] != 0 && bytes.compare(1, 3, std::string_view("\0\0\0", 3)) == 0 && bytes[4] != 0) ||
                            (bytes.compare(0, 3, std::string_view("\0\0\0", 3)) == 0 && bytes[3] != 0 &&
                             bytes.compare(4, 3, std::string_view("\0\0\0", 3)) == 0)))
    return "ファイルが UTF-32 の文字コード（バイトオーダーマークなし）で保存されています。";
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return "ファイルが UTF-16 の文字コードで保存されています。";
  // Without its mark, UTF-16 of a data file's characters (all of them
  // below 0x80 but the texts') holds a zero byte beside each of them.
  // A Japanese title has no such zero byte: there the file begins with a
  // character below 0x80 (its opening quote) and its first line ends in
  // UTF-16 before the version code's first character.
  if (bytes.size() >= 4 && ((bytes[0] != 0 && bytes[1] == 0 && bytes[2] != 0 && bytes[3] == 0) ||
                            (bytes[0] == 0 && bytes[1] != 0 && bytes[2] == 0 && bytes[3] != 0) ||
                            Utf16Lines(bytes, true) || Utf16Lines(bytes, false)))
    return "ファイルが UTF-16 の文字コード（バイトオーダーマークなし）で保存されています。";
  return {};
}

// Why the file read by io from in is no whole file (a line that holds
// other items than the layout's, a file that ends early, more after its
// last item): empty when it is whole. lines: the bytes as read, for a
// line copied twice to be named; firstUnread: the first item that could
// not be read, named beside the cause.
std::string NotWholeCause(const ReadIO& io, QuotedRecords::Reader& in, const std::string& lines, bool utf8,
                          const std::string& firstUnread) {
  if (!io.LineCause().empty()) {
    std::string cause = CopyNamed(lines, utf8, io.CopiesBefore(io.CountLine()));
    return cause.empty() ? io.LineCause() : cause;
  }
  if (in.RanOut()) {
    std::string cause = CopyNamed(lines, utf8, io.CopiesBefore(in.MissingFromLine()));
    return cause.empty() ? EndsEarly(in) + firstUnread : cause;
  }
  if (in.LastClosedByComma())
    return std::to_string(in.LastPlace().line) + " 行目の最後の項目の後に、余分な「,」があります。" + firstUnread;
  if (!in.AtEnd()) {
    const std::string_view rest = in.RestOfLine();
    const std::size_t restLine = in.RestLine();
    std::string cause = CopyNamed(lines, utf8, io.CopiesBefore(restLine));
    if (cause.empty())
      cause = std::to_string(restLine) + " 行目に、最後の項目の後の余分なデータ「" + Shown(rest, utf8) + "」があります。" +
              firstUnread;
    return cause;
  }
  return {};
}

// The texts in UTF-8 of a file read as code page 932, line by line as
// chooseUtf8 reads each line (none: as code page 932): a text read as code
// page 932 with bytes the code page does not hold would take a "?" for
// each, and is refused, as such a text of code page 932 alone is. The
// refusal; empty when every text was read.
std::string ReadMixedTexts(std::vector<MixedText>& mixed, QuotedRecords::Reader& in,
                           const DataFileLayout::ChooseUtf8& chooseUtf8) {
  for (std::size_t k = 0; k < mixed.size();) {
    const std::size_t line = mixed[k].line;
    const std::string_view text = in.LineText(line);
    const DataFileLayout::TwoReadings twoOfLine{line, Shown(text, true, false, 40), Shown(text, false, false, 40)};
    const bool asUtf8 = chooseUtf8 && chooseUtf8(twoOfLine);
    for (; k < mixed.size() && mixed[k].line == line; ++k) {
      if (asUtf8) {
        *mixed[k].field = std::move(mixed[k].bytes);
        continue;
      }
      const std::string where =
          mixed[k].item == 0 ? std::string("1 行目の業務名称の") : ItemWhere({mixed[k].line, mixed[k].item});
      if (std::string fault = NotCp932Fault(mixed[k].bytes, true, where); !fault.empty()) return fault;
    }
  }
  return {};
}

// The pull-back text has no box: a character of it that the data file's
// code page cannot hold could never be changed, and every save would
// write "?" for it. It is named with the items that cannot be read
// (unread, in the file's order), and takes what the code page holds of
// it, as a save would write it.
void NoteUnheldPullBackText(const ReadIO& io, std::string& text, std::vector<Unread>& unread) {
  if (TextFile::NotInCp932(text).empty()) return;
  Unread u{io.PlaceOf(&text), Shown(text, true, true), Unread::Kind::Text, &text};
  u.text = TextFile::FromCp932(TextFile::ToCp932(text));
  text = u.text;
  unread.push_back(std::move(u));
  std::stable_sort(unread.begin(), unread.end(), [](const Unread& a, const Unread& b) {
    return a.place.line != b.place.line ? a.place.line < b.place.line : a.place.item < b.place.item;
  });
}

}  // namespace

std::string DataFileLayout::TextItemFault(const QuotedRecords::Reader& in, std::string_view text, bool utf8,
                                          const std::string& where) {
  const bool quoted = in.LastQuoted();
  if (std::string cause = MarkFault(text, quoted, where); !cause.empty()) return cause;
  if (!quoted) {
    const std::size_t quote = text.find('"');
    if (quote != std::string_view::npos)
      return where + "文字列の開く「\"」の前に、余分な文字「" + Shown(text.substr(0, quote), utf8) + "」があります（「" +
             Shown(text, utf8, false, 48) + "」）。";
  }
  if (!in.LastAfterQuote().empty())
    return where + "文字列「" + Shown(text, utf8, true) + "」の閉じる「\"」の後に、余分な文字「" +
           Shown(in.LastAfterQuote(), utf8) + "」があります。";
  return TextContentFault(text, utf8, quoted, where);
}

std::string DataFileLayout::TextContentFault(std::string_view text, bool utf8, bool quoted, const std::string& where) {
  if (const std::string control = ControlIn(text); !control.empty())
    return where + "文字列に、制御文字（" + control + "）が含まれています（「" + Shown(text, utf8, quoted) + "」）。";
  // A text that reads as UTF-8 is asked about once the file is found
  // whole (its reading chosen then); any other is code page 932 only.
  if (!utf8 && TextFile::CodingOf(text) == TextFile::FileCoding::Cp932)
    if (std::string fault = NotCp932Fault(text, quoted, where); !fault.empty()) return fault;
  // No more characters than bytes: a shorter text is within the limit.
  if (text.size() > kLongestText) {
    const std::size_t count = TextChars::Count(utf8 ? std::string(text) : TextFile::FromCp932(text));
    if (count > kLongestText)
      return where + "文字列は " + std::to_string(count) + " 文字あり、文字列の上限の " + std::to_string(kLongestText) +
             " 文字を超えています。";
  }
  return {};
}

bool DataFileLayout::IsKnownVersionCode(int code) {
  if (code < std::numeric_limits<std::int16_t>::min() || code > std::numeric_limits<std::int16_t>::max())
    return false;
  const std::int16_t standard = StandardOfCode(static_cast<std::int16_t>(code));
  const std::int16_t version = VersionOfCode(static_cast<std::int16_t>(code));
  return (standard == 0 || standard == 1) && version >= 100 && version <= kVersion;
}

std::int16_t DataFileLayout::StandardOfCode(std::int16_t code) {
  return code <= 9 ? code : static_cast<std::int16_t>(code % 10);
}

std::int16_t DataFileLayout::VersionOfCode(std::int16_t code) {
  return code <= 9 ? 100 : static_cast<std::int16_t>(RoundHalfEven(code / 10.0));
}

bool DataFileLayout::Load(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes,
                          const std::string& path, TextFile::ReadPlace* place) {
  // The file is the one named, blanks and all: "case.VT2 " is not
  // "case.VT2", which may stand beside it.
  // A file that cannot be read, one larger than any data file (not read at
  // all) and one that is no whole data file of a version this program
  // reads are refused, each with its message: the case stays as it was.
  std::string bytes;
  std::error_code why;
  TextFile::ReadPlace read_place;
  const TextFile::ReadOutcome read = TextFile::ReadThroughFolder(path, kMaxFileBytes, bytes, why, read_place, dialogue.atReadStep);
  LoadResult result = LoadResult::NotDataFile;
  if (read == TextFile::ReadOutcome::Failed) {
    ShowCannotOpen(dialogue, path, why);
    return false;
  }
  // Items the file could not give are named, with the values they take,
  // and the case is opened with them only when the engineer says so.
  const TakeUnread ask = [&path, &dialogue](const std::vector<UnreadItem>& unread) {
    return dialogue.ask(UnreadQuestion(path, unread), Platform::Icon::Exclamation);
  };
  // A file that reads both as UTF-8 and as code page 932 is read the way
  // the engineer chooses, shown the first line both ways.
  const ChooseUtf8 choose = [&path, &dialogue](const TwoReadings& two) {
    return dialogue.ask(ReadingQuestion(path, two), Platform::Icon::Question);
  };
  LoadNotes notes;
  if (read == TextFile::ReadOutcome::Read) result = LoadBytes(c, changes, path, std::move(bytes), ask, &notes, choose);
  if (result == LoadResult::Declined) return false;
  if (result != LoadResult::Read) {
    dialogue.tell(RefusalText(path, result, notes.cause), Platform::Icon::None);
    return false;
  }
  ShowNotInCp932(dialogue, path, notes.unwritable);
  if (!notes.outOfRange.empty()) dialogue.tell(OutOfRangeText(path, notes.outOfRange), Platform::Icon::Exclamation);
  if (place) *place = std::move(read_place);
  return true;
}

DataFileLayout::LoadResult DataFileLayout::LoadBytes(DesignCase& c, ChangeTracking& changes, const std::string& path,
                                                     std::string bytes, const TakeUnread& take, LoadNotes* notes,
                                                     const ChooseUtf8& chooseUtf8) {
  LoadNotes unused;
  LoadNotes& said = notes ? *notes : unused;
  said = {};
  if (bytes.size() > kMaxFileBytes) return LoadResult::NotDataFile;
  if (std::string cause = WideCodingCause(bytes); !cause.empty()) {
    said.cause = std::move(cause);
    return LoadResult::NotDataFile;
  }
  // A file put through a CR LF conversion twice (CR CR LF) has the line
  // ends it had.
  QuotedRecords::JoinDoubledCarriageReturns(bytes);
  // So has a file whose lines end in LF CR (CR LF turned round).
  QuotedRecords::TurnReversedLineEnds(bytes);
  // A file an editor saved in UTF-8 is read as UTF-8, its byte-order mark
  // left out; any other as code page 932. A file that reads both ways is
  // read with its texts as they stand, and they are converted from code
  // page 932 once the file is found whole, unless chooseUtf8 says to keep
  // them as UTF-8.
  const TextFile::FileCoding coding = TextFile::CodingOf(bytes);
  // A file whose bytes are UTF-8 throughout is asked about too where they
  // read as code page 932 as well ("Café" as 「Cafﾃｩ」): every text of it
  // is UTF-8 or none is.
  const bool either = coding == TextFile::FileCoding::Either ||
                      (coding == TextFile::FileCoding::Cp932 && TextFile::ReadsAsUtf8BeyondAscii(bytes));
  bool utf8 = coding == TextFile::FileCoding::Utf8 || either;
  const TwoReadings two = either ? TwoWays(bytes) : TwoReadings{};
  if (const std::size_t mark = TextFile::Utf8MarkLength(bytes)) bytes.erase(0, mark);
  // A line separator of Unicode (U+2028, or U+2029) in a UTF-8 file ends
  // no line here: a data file whose line ends an editor turned into it is
  // refused, naming the line where it stands.
  if (utf8)
    if (std::string cause = UnicodeLineSeparator(bytes); !cause.empty()) {
      said.cause = std::move(cause);
      return LoadResult::Damaged;
    }
  // Nothing is read unless the file begins as a data file does. The bytes
  // are held once, by the reader; only the texts are converted, item by
  // item.
  // The bytes as read, for a damaged file to be read again without a line.
  const std::string lines = bytes;
  QuotedRecords::Reader in(std::move(bytes));
  Head head;
  if (const LoadResult result = ReadHead(in, utf8, head, said.cause); result != LoadResult::Read) return result;

  // The file is read into a fresh case, so that whatever an older or short
  // file does not hold takes the value of a new case, never that of the
  // case open before, and a file that turns out damaged changes nothing.
  DesignCase fresh;
  const DesignCase::FileFields freshFields = fresh.StoredFields();

  freshFields.業務名称 = std::move(head.title);
  freshFields.検討パターン = head.pattern;
  freshFields.残留水圧考慮 = head.residualWater;
  freshFields.揚圧力考慮 = head.uplift;
  freshFields.設計基準仕様 = StandardOfCode(head.code);
  const std::int16_t version = VersionOfCode(head.code);
  ReadIO io(in, version, utf8);
  // Every value is stored as the file holds it, an earth-pressure point
  // count beyond the table's nine points included: the input check refuses
  // it before any point is read by its count.
  Body(io, freshFields);
  // An item a later rule of the layout set from another item (the second
  // profile of an old file from the first) is not what the case takes.
  std::vector<Unread>& unread = io.Unreadable();
  auto inside = [](const void* field, const auto& object) {
    const auto* at = static_cast<const char*>(field);
    const auto* begin = reinterpret_cast<const char*>(&object);
    return at >= begin && at < begin + sizeof object;
  };
  std::erase_if(unread, [&](const Unread& u) { return inside(u.field, fresh) && !u.Kept(); });
  // The first item that could not be read, named beside another cause:
  // an item missing or left over often begins there.
  const std::string firstUnread =
      unread.empty() ? "" : "\n最初の読めない項目: " + ItemText(unread.front().place, unread.front().held);
  // The file is taken whole or not at all. Every item its version wrote
  // was there: none of the reads found the file at its end (the
  // end-of-file tests only skip the groups an older file does not have,
  // and a version with later lines reads them, so its file cannot end
  // there either). After the last item only what editors and copy tools
  // leave at a file's end may follow: line ends, blanks, end-of-file marks
  // and bytes of zero; its line end may be missing. A comma after it or
  // anything else (another line) means a damaged file.
  if (std::string cause = NotWholeCause(io, in, lines, utf8, firstUnread); !cause.empty()) {
    said.cause = std::move(cause);
    return LoadResult::Damaged;
  }
  // A shape with counterforts the shape page cannot show (the inclined
  // front wall with two) would be shown with one, saved with one and
  // calculated with two: the file is refused, naming the line of the count
  // in the check's words, before anything is asked.
  if (CheckRefusal r = InputCheck::ShapeCounterfortFault(fresh); !r.message.empty()) {
    said.cause = NoteOnLine(LineRead(io.ReadNumbers(), &freshFields.NCounterfort), r.message);
    return LoadResult::NotShown;
  }
  // Texts in UTF-8 in a file read as code page 932 (an editor's line
  // pasted into a file of this program, or the reverse): each line of them
  // is shown both ways and its texts read the way the engineer chooses;
  // with nobody to choose, as code page 932, as the rest of the file (and
  // as a file that reads both ways).
  std::vector<MixedText>& mixed = io.Mixed();
  if (!head.titleBytes.empty()) mixed.insert(mixed.begin(), {1, &freshFields.業務名称, head.titleBytes});
  if (std::string fault = ReadMixedTexts(mixed, in, chooseUtf8); !fault.empty()) {
    said.cause = std::move(fault);
    return LoadResult::Damaged;
  }
  if (either && !(chooseUtf8 && chooseUtf8(two))) {
    utf8 = false;
    for (std::string* text : {&freshFields.業務名称, &freshFields.鉄筋Type[0], &freshFields.鉄筋Type[1], &freshFields.STnm[0],
                              &freshFields.STnm[1], &freshFields.引波予備文字})
      *text = TextFile::FromCp932(*text);
  }
  // A grade name is read without the blanks around it, as the page takes
  // it ("SD345 " of an older file is "SD345").
  for (std::string* grade : {&freshFields.鉄筋Type[0], &freshFields.鉄筋Type[1], &freshFields.STnm[0], &freshFields.STnm[1]})
    *grade = GradeNames::Trimmed(*grade);
  NoteUnheldPullBackText(io, freshFields.引波予備文字, unread);
  if (!unread.empty()) {
    std::vector<UnreadItem> items;
    for (const Unread& u : unread) items.push_back({u.place.line, u.place.item, u.held, u.Takes()});
    if (!take) {
      said.cause = ItemText(unread.front().place, unread.front().held) + "が読めません。";
      return LoadResult::Damaged;
    }
    if (!take(items)) return LoadResult::Declined;
  }

  CopyFileFields(fresh, c);
  c.SetPathName(path);
  c.NewRevision();
  // Gravitational units before version 300; the conversion rounds by the
  // rule of the case just read. A value the file could not give is the
  // new case's, in SI already: it stays as it is.
  if (version < 300) {
    ConvertGravitationalUnitsToSI(c);
    for (const Unread& u : unread)
      if (inside(u.field, fresh)) u.PutInto(&c, &fresh);
  }
  // The case as read is the one later changes are measured against; one
  // that holds values the file could not give is not the file's, and
  // counts as changed.
  if (unread.empty())
    changes.TakeReference(c);
  else
    changes.DropReference(c);
  // Footing lengths a file keeps for a shape without a footing are read by
  // nothing, and the case saved from it holds none (the reference above
  // keeps the file as it was).
  c.DropFootingLengthsOfShapeWithout();
  said.outOfRange = OutOfRange(c, fresh, io.ReadNumbers());
  if (utf8 || !mixed.empty()) {
    const DesignCase::FileFields opened = c.StoredFields();
    said.unwritable = Unwritable({&opened.業務名称, &opened.鉄筋Type[0], &opened.鉄筋Type[1], &opened.STnm[0], &opened.STnm[1],
                                  &opened.引波予備文字});
  }
  return LoadResult::Read;
}

bool LoadDataFile(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes, const std::string& path,
                  TextFile::ReadPlace* place) {
  return DataFileLayout::Load(dialogue, c, changes, path, place);
}
