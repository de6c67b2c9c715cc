// Reading a data file of this version or an earlier one.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "datafile/DataFile.h"
#include "datafile/DataFileAccess.h"
#include "base/Marume.h"
#include "base/SeqFile.h"
#include "base/TextFile.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "platform/Platform.h"

namespace {

// Reads the items one after the other; a line end separates items as a
// comma does. An item that cannot be read leaves its field as it was.
class ReadIO {
 public:
  ReadIO(SeqFile::Reader& in, std::int16_t version) : in_(in), version_(version) {}
  bool Text(std::string& s) { return in_.ReadText(s); }
  bool Int(std::int16_t& i) { return in_.ReadInt16(i); }
  bool Float(double& d) { return in_.ReadDouble(d); }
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
// however a version broke these items into lines. False when the text does
// not begin as a data file does: the title (any item), then a known version
// code and 検討パターン, each written as an integer, and two Booleans,
// "#TRUE#", "#FALSE#" or an integer (-1 and 0 in the oldest files). None of
// them may be quoted or empty (the item reader would take an empty item as
// 0 or false). An empty file, a picture, a text of some other kind and a
// data file of a later version fail it.
bool ReadHead(SeqFile::Reader& in, Head& head) {
  Head h;
  if (!in.ReadText(h.title)) return false;
  std::string items[4];
  for (auto& item : items) {
    bool quoted = false;
    if (!in.ReadItem(item, quoted) || quoted) return false;
  }
  auto isBool = [](const std::string& item) { return item == "#TRUE#" || item == "#FALSE#" || IsWholeNumber(item); };
  if (!IsWholeNumber(items[0]) || !IsWholeNumber(items[1]) || !isBool(items[2]) || !isBool(items[3])) return false;
  if (!SeqFile::Reader(items[0]).ReadInt16(h.code) || !DataFileAccess::IsKnownVersionCode(h.code)) return false;
  if (!SeqFile::Reader(items[1]).ReadInt16(h.pattern)) return false;
  if (!SeqFile::Reader(items[2]).ReadBool(h.residualWater)) return false;
  if (!SeqFile::Reader(items[3]).ReadBool(h.uplift)) return false;
  head = std::move(h);
  return true;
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

bool DataFileAccess::Load(CBlockInfo& c, const std::string& aPathName) {
  const std::string path = TrimBlanks(aPathName);
  // A file that cannot be read, and one that is no data file of a version
  // this program reads, are refused alike: the case stays as it was.
  auto content = TextFile::ReadAll(path);
  if (!content || !LoadText(c, path, std::move(*content))) {
    ShowCannotOpen(path);
    return false;
  }
  return true;
}

bool DataFileAccess::LoadText(CBlockInfo& c, const std::string& path, std::string content) {
  // Nothing is read unless the text begins as a data file does.
  SeqFile::Reader in(std::move(content));
  Head head;
  if (!ReadHead(in, head)) return false;

  // The file is read into a fresh case, so that whatever an older or short
  // file does not hold takes the value of a new case, never that of the
  // case open before. Creating it resets the engine's bar choices, which
  // stay as they are until the read case is committed.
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

  CopyFileFields(fresh, bars.Refs(), c, EngineBarChoices());
  c.PathName_ = path;
  c.modifyFlag_ = false;
  c.printFileFlag_ = false;
  Gen_CalA::ResultsValid = 0;
  // Gravitational units before version 300; the conversion rounds by the
  // rule of the case just read.
  if (version < 300) c.SI_Conv();
  return true;
}

bool LoadDataFile(CBlockInfo& c, const std::string& path) { return DataFileAccess::Load(c, path); }

bool CBlockInfo::FileLoad(const std::string& aPathName) {
  DataFileAccess::Load(*this, aPathName);
  return false;
}
