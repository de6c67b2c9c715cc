// Reading a data file of this version or an earlier one.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "datafile/DataFile.h"
#include "datafile/DataFileAccess.h"
#include "base/Marume.h"
#include "base/SeqFile.h"
#include "base/TextFile.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "platform/Platform.h"

namespace {

// A text item of the file's bytes, from code page 932 to UTF-8. The items
// are told apart on the bytes as they stand: a comma, a quote, a blank or
// a line end is never the second byte of a character, so each item holds
// the same characters as in the converted text.
bool ReadTextItem(SeqFile::Reader& in, std::string& s) {
  std::string bytes;
  if (!in.ReadText(bytes)) return false;
  s = TextFile::FromCp932(bytes);
  return true;
}

// Reads the items one after the other; a line end separates items as a
// comma does. An item that cannot be read leaves its field as it was.
class ReadIO {
 public:
  ReadIO(SeqFile::Reader& in, std::int16_t version) : in_(in), version_(version) {}
  bool Text(std::string& s) { return ReadTextItem(in_, s); }
  bool Int(std::int16_t& i) { return in_.ReadInt16(i); }
  bool Float(double& d) { return in_.ReadDouble(d); }
  // A pitch or count as the file holds it: a fraction is kept, for the
  // input check to refuse with the bar named; a number an integer item
  // cannot hold (one that does not round into 16 bits) is not read.
  bool Amount(double& d) {
    double v = 0;
    if (!in_.ReadDouble(v) || !WholeInt16(v)) return false;
    d = v;
    return true;
  }
  bool Bool(bool& b) { return in_.ReadBool(b); }
  void End() {}
  std::int16_t Version() const { return version_; }
  bool AtEnd() { return in_.AtEnd(); }
  bool PullBackLines(std::int16_t pattern) { return pattern == 2 && !in_.AtEnd(); }

 private:
  SeqFile::Reader& in_;
  std::int16_t version_;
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
// means a damaged file.
DataFileAccess::LoadResult ReadHead(SeqFile::Reader& in, Head& head) {
  using Result = DataFileAccess::LoadResult;
  Head h;
  if (!ReadTextItem(in, h.title)) return Result::NotDataFile;
  std::string code;
  bool quoted = false;
  if (!in.ReadItem(code, quoted) || quoted || !IsWholeNumber(code) || !SeqFile::Reader(code).ReadInt16(h.code))
    return Result::NotDataFile;
  if (DataFileAccess::VersionOfCode(h.code) > DataFileAccess::kVersion) return Result::LaterVersion;
  if (!DataFileAccess::IsKnownVersionCode(h.code)) return Result::NotDataFile;
  std::string items[3];
  for (auto& item : items) {
    if (!in.ReadItem(item, quoted) || quoted) return Result::Damaged;
  }
  auto isBool = [](const std::string& item) { return item == "#TRUE#" || item == "#FALSE#" || IsWholeNumber(item); };
  if (!IsWholeNumber(items[0]) || !isBool(items[1]) || !isBool(items[2])) return Result::Damaged;
  if (!SeqFile::Reader(items[0]).ReadInt16(h.pattern)) return Result::Damaged;
  if (!SeqFile::Reader(items[1]).ReadBool(h.residualWater)) return Result::Damaged;
  if (!SeqFile::Reader(items[2]).ReadBool(h.uplift)) return Result::Damaged;
  head = std::move(h);
  return Result::Read;
}

// The message of a file that is not opened, naming it.
std::string RefusalText(const std::string& path, DataFileAccess::LoadResult result) {
  switch (result) {
    case DataFileAccess::LoadResult::NotDataFile:
      return path + " ﾃﾞｰﾀﾌｧｲﾙではないため開けません。";
    case DataFileAccess::LoadResult::LaterVersion:
      return path + " 新しいﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑで保存されたﾌｧｲﾙのため開けません。";
    case DataFileAccess::LoadResult::Damaged:
      return path + " ﾌｧｲﾙが壊れているため開けません。";
    case DataFileAccess::LoadResult::Read:
      break;
  }
  return path;
}

}  // namespace

bool DataFileAccess::IsKnownVersionCode(int code) {
  if (code < std::numeric_limits<std::int16_t>::min() || code > std::numeric_limits<std::int16_t>::max())
    return false;
  const std::int16_t standard = StandardOfCode(static_cast<std::int16_t>(code));
  const std::int16_t version = VersionOfCode(static_cast<std::int16_t>(code));
  return (standard == 0 || standard == 1) && version >= 100 && version <= kVersion;
}

std::int16_t DataFileAccess::StandardOfCode(std::int16_t code) {
  return code <= 9 ? code : static_cast<std::int16_t>(code % 10);
}

std::int16_t DataFileAccess::VersionOfCode(std::int16_t code) {
  return code <= 9 ? 100 : static_cast<std::int16_t>(RoundHalfEven(code / 10.0));
}

bool DataFileAccess::Load(CBlockInfo& c, const std::string& aPathName, TextFile::ReadPlace* place) {
  const std::string path = TrimBlanks(aPathName);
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
  if (read == TextFile::ReadOutcome::Read) result = LoadBytes(c, path, std::move(bytes));
  if (result != LoadResult::Read) {
    Platform::MsgBox(RefusalText(TextFile::ShownName(path), result), Platform::Buttons::OK, Platform::Icon::None,
                     Typedef::AppTitle);
    return false;
  }
  if (place) *place = std::move(read_place);
  return true;
}

DataFileAccess::LoadResult DataFileAccess::LoadBytes(CBlockInfo& c, const std::string& path, std::string bytes) {
  if (bytes.size() > kMaxFileBytes) return LoadResult::NotDataFile;
  // Nothing is read unless the file begins as a data file does. The bytes
  // are held once, by the reader; only the texts are converted, item by
  // item.
  SeqFile::Reader in(std::move(bytes));
  Head head;
  if (const LoadResult result = ReadHead(in, head); result != LoadResult::Read) return result;

  // The file is read into a fresh case, so that whatever an older or short
  // file does not hold takes the value of a new case, never that of the
  // case open before, and a file that turns out damaged changes nothing.
  // Creating it resets the engine's bar choices, which stay as they are
  // until the read case is committed.
  EngineSnapshot engine;
  CBlockInfo fresh;
  engine.Restore();
  BarStore bars;

  fresh.業務名称_ = std::move(head.title);
  fresh.検討パターン_ = head.pattern;
  fresh.残留水圧考慮_ = head.residualWater;
  fresh.揚圧力考慮_ = head.uplift;
  fresh.設計基準仕様_ = StandardOfCode(head.code);
  const std::int16_t version = VersionOfCode(head.code);
  ReadIO io(in, version);
  // Every value is stored as the file holds it, an earth-pressure point
  // count beyond the table's nine points included: the input check refuses
  // it before any point is read by its count.
  Body(io, fresh, bars.Refs());
  // The file is taken whole or not at all. Every item its version wrote
  // was there: none of the reads found the file at its end (the
  // end-of-file tests only skip the groups an older file does not have,
  // and a version with later lines reads them, so its file cannot end
  // there either). And the file ends with the line end of its last item,
  // nothing after it: a file cut inside its last line (a number of it cut
  // short reads as another number) or followed by anything else (bytes of
  // zero, another line) is damaged.
  if (in.RanOut() || !in.EndsWithLastItemsLine()) return LoadResult::Damaged;

  CopyFileFields(fresh, bars.Refs(), c, EngineBarChoices());
  c.PathName_ = path;
  c.printFileFlag_ = false;
  Gen_CalA::ResultsValid = 0;
  // Gravitational units before version 300; the conversion rounds by the
  // rule of the case just read.
  if (version < 300) c.SI_Conv();
  // The case as read is the one later changes are measured against.
  TakeReference(c);
  return LoadResult::Read;
}

bool LoadDataFile(CBlockInfo& c, const std::string& path, TextFile::ReadPlace* place) {
  return DataFileAccess::Load(c, path, place);
}

bool CBlockInfo::FileLoad(const std::string& aPathName) {
  DataFileAccess::Load(*this, aPathName);
  return false;
}
