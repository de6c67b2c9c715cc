// Reading a data file of this version or an earlier one.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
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
#include "design/Session.h"
#include "platform/Platform.h"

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
  enum class Kind { Number, Integer, Boolean } kind;
  void* field;
  double number = 0;
  std::int16_t integer = 0;
  bool boolean = false;

  // The value as the question shows it: a number not entered is a blank
  // box.
  std::string Takes() const {
    switch (kind) {
      case Kind::Number:
        return number == Numerics::NoValue ? "空欄" : QuotedRecords::NumberText(number);
      case Kind::Integer:
        return std::to_string(integer);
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
    }
  }
};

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
  bool Text(std::string& s) {
    if (!Begin()) return false;
    std::string bytes;
    if (!in_.ReadText(bytes) || !After()) return false;
    s = utf8_ ? std::move(bytes) : TextFile::FromCp932(bytes);
    return true;
  }
  bool Int(std::int16_t& i) {
    if (!Begin()) return false;
    std::int16_t v = i;
    const bool read = in_.ReadInt16(v) && Filled();
    if (!After()) return false;
    if (read) {
      i = v;
      return true;
    }
    return Note(Unread::Kind::Integer, &i, [&](Unread& u) { u.integer = i; });
  }
  bool Float(double& d) {
    if (!Begin()) return false;
    double v = d;
    const bool read = in_.ReadDouble(v) && Filled();
    if (!After()) return false;
    if (read) {
      d = v;
      return true;
    }
    return Note(Unread::Kind::Number, &d, [&](Unread& u) { u.number = d; });
  }
  // A pitch or count as the file holds it: a fraction is kept, for the
  // input check to refuse with the bar named; a number an integer item
  // cannot hold (one that does not round into 16 bits) is not read.
  bool Amount(double& d) {
    if (!Begin()) return false;
    double v = 0;
    const bool read = in_.ReadDouble(v) && Filled() && WholeInt16(v);
    if (!After()) return false;
    if (read) {
      d = v;
      return true;
    }
    return Note(Unread::Kind::Number, &d, [&](Unread& u) { u.number = d; });
  }
  bool Bool(bool& b) {
    if (!Begin()) return false;
    bool v = b;
    const bool read = in_.ReadBool(v) && Filled();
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
      if (EndsInComma(line) && held == lineItems_ + 1)
        Stop(std::to_string(number) + " 行目の最後の項目の後に、余分な「,」があります。");
      else
        Stop(std::to_string(number) + " 行目には項目が " + std::to_string(lineItems_) + " 個あるはずですが、" +
             std::to_string(held) + " 個あります（「" + ShownLine(line, utf8_) + "」）。");
    }
    lineItems_ = 0;
  }
  std::int16_t Version() const { return version_; }
  bool AtEnd() { return stopped_ || in_.AtEnd(); }
  bool PullBackLines(std::int16_t pattern) { return pattern == 2 && !AtEnd(); }
  std::vector<Unread>& Unreadable() { return unread_; }
  // Why the lines of the file do not match the layout ("" when they do).
  const std::string& LineCause() const { return lineCause_; }

 private:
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
};

// The head of a data file: the job title, then the version code,
// 検討パターン, 残留水圧考慮 and 揚圧力考慮.
struct Head {
  std::string title;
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

// Reads the head from in, item by item as the rest of the file is read, so
// however a version broke these items into lines: the title (any item),
// then the version code, 検討パターン and two Booleans, "#TRUE#",
// "#FALSE#" or an integer (-1 and 0 in the oldest files). The version code
// tells a data file: a text with no version code of this program's form
// (an integer, neither quoted nor empty, since the item reader would take
// an empty item as 0) or of a version it never had is no data file (an
// empty file, a picture, a text of some other kind); one of a version
// after this program's is a later version's file, whatever follows it.
// After a known version code, a missing item or one of the wrong kind
// means a damaged file, whose cause names it.
DataFileLayout::LoadResult ReadHead(QuotedRecords::Reader& in, bool utf8, Head& head, std::string& cause) {
  using Result = DataFileLayout::LoadResult;
  Head h;
  std::string title;
  if (!in.ReadText(title)) return Result::NotDataFile;
  // A quoted title that runs over the end of line 1: its closing quote
  // left out (the rest of the file then reads as no data file), or a
  // title a mail program broke over two lines.
  const std::size_t titleEnds = in.LastQuoted() ? in.LastEndLine() : 1;
  const bool titleRunsOn = in.LastQuoted() && in.LastPlace().line == 1 && titleEnds != 1;
  const std::string openQuote = "1 行目の業務名称の「\"」が、その行のうちに閉じられていません。";
  h.title = utf8 ? std::move(title) : TextFile::FromCp932(title);
  std::string code;
  bool quoted = false;
  if (!in.ReadItem(code, quoted) || quoted || !IsWholeNumber(code) || !QuotedRecords::Reader(code).ReadInt16(h.code)) {
    // Items separated by tabs read as one item, which holds the tabs. A
    // spreadsheet runs the title's line on with the empty cells of its
    // widest row, or quotes the version code with every other number.
    std::int16_t quotedCode = 0;
    if (titleRunsOn)
      cause = openQuote;
    else if (!quoted && code.find('\t') != std::string::npos)
      cause = std::to_string(in.LastPlace().line) + " 行目の項目が、「,」ではなくタブで区切られています。";
    else if (!quoted && code.empty() && !in.RanOut() && in.LastPlace().line == titleEnds)
      cause = std::to_string(titleEnds) + " 行目の業務名称の後に、余分な「,」があります。";
    else if (quoted && IsWholeNumber(code) && QuotedRecords::Reader(code).ReadInt16(quotedCode) &&
             DataFileLayout::IsKnownVersionCode(quotedCode))
      cause = std::to_string(in.LastPlace().line) + " 行目の版番号「\"" + code + "\"」が、「\"」で囲まれています。";
    return Result::NotDataFile;
  }
  if (DataFileLayout::VersionOfCode(h.code) > DataFileLayout::kVersion) return Result::LaterVersion;
  if (!DataFileLayout::IsKnownVersionCode(h.code)) {
    if (titleRunsOn) cause = openQuote;
    return Result::NotDataFile;
  }
  if (titleRunsOn) {
    cause = "1 行目の業務名称が行末を越えて " + std::to_string(titleEnds) +
            " 行目に続いています（メールなどで折り返されたものと思われます）。業務名称を 1 行にしてから開いてください。";
    return Result::Damaged;
  }
  auto isBool = [](const std::string& item) { return item == "#TRUE#" || item == "#FALSE#" || IsWholeNumber(item); };
  const struct {
    const char* name;
    bool isBool;
  } items[3] = {{"検討パターン", false}, {"残留水圧考慮", true}, {"揚圧力考慮", true}};
  std::int16_t pattern = 0;
  bool flags[3] = {};
  for (int k = 0; k < 3; ++k) {
    std::string item;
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
  h.pattern = pattern;
  h.residualWater = flags[1];
  h.uplift = flags[2];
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

// The question of a file that reads both ways.
std::string ReadingQuestion(const std::string& path, const DataFileLayout::TwoReadings& two) {
  return TextFile::ShownName(path) + " は、UTF-8 としてもシフトJIS（コードページ 932）としても読めるファイルです。\n" +
         std::to_string(two.line) + " 行目は、UTF-8 では「" + two.utf8 + "」、シフトJIS では「" + two.cp932 +
         "」です。\nUTF-8 として開きますか。（「いいえ」のときは、シフトJIS として開きます。）";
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
    text += "\n" + ItemText({u.line, u.item}, u.held) + "→ " + u.takes;
  }
  if (unread.size() > kShown) text += "\n（ほか " + std::to_string(unread.size() - kShown) + " 項目）";
  text += "\nこのまま開きますか。";
  return text;
}

}  // namespace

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

bool DataFileLayout::Load(DesignCase& c, ChangeTracking& changes, const std::string& aPathName,
                          TextFile::ReadPlace* place) {
  const std::string path = TrimSpaces(aPathName);
  // A file that cannot be read, one larger than any data file (not read at
  // all) and one that is no whole data file of a version this program
  // reads are refused, each with its message: the case stays as it was.
  std::string bytes;
  std::error_code why;
  TextFile::ReadPlace read_place;
  const TextFile::ReadOutcome read = TextFile::ReadThroughFolder(path, kMaxFileBytes, bytes, why, read_place);
  LoadResult result = LoadResult::NotDataFile;
  if (read == TextFile::ReadOutcome::Failed) {
    ShowCannotOpen(path, why);
    return false;
  }
  // Items the file could not give are named, with the values they take,
  // and the case is opened with them only when the engineer says so.
  const TakeUnread ask = [&path](const std::vector<UnreadItem>& unread) {
    return Platform::MsgBox(UnreadQuestion(path, unread), Platform::Buttons::YesNo, Platform::Icon::Exclamation,
                            Session::AppTitle) == Platform::Answer::Yes;
  };
  // A file that reads both as UTF-8 and as code page 932 is read the way
  // the engineer chooses, shown the first line both ways.
  const ChooseUtf8 choose = [&path](const TwoReadings& two) {
    return Platform::MsgBox(ReadingQuestion(path, two), Platform::Buttons::YesNo, Platform::Icon::Question,
                            Session::AppTitle) == Platform::Answer::Yes;
  };
  LoadNotes notes;
  if (read == TextFile::ReadOutcome::Read) result = LoadBytes(c, changes, path, std::move(bytes), ask, &notes, choose);
  if (result == LoadResult::Declined) return false;
  if (result != LoadResult::Read) {
    Platform::MsgBox(RefusalText(path, result, notes.cause), Platform::Buttons::OK, Platform::Icon::None,
                     Session::AppTitle);
    return false;
  }
  ShowNotInCp932(path, notes.unwritable);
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
  // A file saved in UTF-16 (with its byte-order mark) is no data file,
  // and the cause says what it is.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    said.cause = "ファイルが UTF-16 の文字コードで保存されています。";
    return LoadResult::NotDataFile;
  }
  // A file an editor saved in UTF-8 is read as UTF-8, its byte-order mark
  // left out; any other as code page 932. A file that reads both ways is
  // read with its texts as they stand, and they are converted from code
  // page 932 once the file is found whole, unless chooseUtf8 says to keep
  // them as UTF-8.
  const TextFile::FileCoding coding = TextFile::CodingOf(bytes);
  const bool either = coding == TextFile::FileCoding::Either;
  bool utf8 = coding == TextFile::FileCoding::Utf8 || either;
  const TwoReadings two = either ? TwoWays(bytes) : TwoReadings{};
  if (const std::size_t mark = TextFile::Utf8MarkLength(bytes)) bytes.erase(0, mark);
  // Nothing is read unless the file begins as a data file does. The bytes
  // are held once, by the reader; only the texts are converted, item by
  // item.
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
  if (!io.LineCause().empty()) {
    said.cause = io.LineCause();
    return LoadResult::Damaged;
  }
  if (in.RanOut()) {
    said.cause = EndsEarly(in) + firstUnread;
    return LoadResult::Damaged;
  }
  if (in.LastClosedByComma()) {
    said.cause = std::to_string(in.LastPlace().line) + " 行目の最後の項目の後に、余分な「,」があります。" + firstUnread;
    return LoadResult::Damaged;
  }
  if (!in.AtEnd()) {
    const std::string_view rest = in.RestOfLine();
    said.cause = std::to_string(in.RestLine()) + " 行目に、最後の項目の後の余分なデータ「" + Shown(rest, utf8) + "」があります。" +
                 firstUnread;
    return LoadResult::Damaged;
  }
  if (either && !(chooseUtf8 && chooseUtf8(two))) {
    utf8 = false;
    for (std::string* text : {&freshFields.業務名称, &freshFields.鉄筋Type[0], &freshFields.鉄筋Type[1], &freshFields.STnm[0],
                              &freshFields.STnm[1], &freshFields.引波予備文字})
      *text = TextFile::FromCp932(*text);
  }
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
  c.SetPrintFileFlag(false);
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
  if (utf8) {
    const DesignCase::FileFields opened = c.StoredFields();
    said.unwritable = Unwritable({&opened.業務名称, &opened.鉄筋Type[0], &opened.鉄筋Type[1], &opened.STnm[0], &opened.STnm[1],
                                  &opened.引波予備文字});
  }
  return LoadResult::Read;
}

bool LoadDataFile(DesignCase& c, ChangeTracking& changes, const std::string& path, TextFile::ReadPlace* place) {
  return DataFileLayout::Load(c, changes, path, place);
}
