// Reading a data file of this version or an earlier one.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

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

// The line that begins at pos, without its end; pos moves to the next
// line. A CR LF, a LF or a CR ends a line, as the item reader takes them.
std::string_view TakeLine(std::string_view s, size_t& pos) {
  const size_t end = std::min(s.find_first_of("\r\n", pos), s.size());
  const std::string_view line = s.substr(pos, end - pos);
  pos = end == s.size() ? end : end + ((s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ? 2 : 1);
  return line;
}

// The comma-separated items of a line, blanks at both ends removed.
std::vector<std::string> ItemsOf(std::string_view line) {
  std::vector<std::string> items;
  for (;;) {
    const size_t comma = line.find(',');
    std::string_view item = line.substr(0, comma);
    const size_t b = item.find_first_not_of(" \t");
    item = b == std::string_view::npos ? std::string_view() : item.substr(b, item.find_last_not_of(" \t") - b + 1);
    items.emplace_back(item);
    if (comma == std::string_view::npos) return items;
    line.remove_prefix(comma + 1);
  }
}

}  // namespace

bool DataFileAccess::IsKnownVersionCode(int code) {
  if (code == 0 || code == 1) return true;  // version 100
  const int standard = code % 10;
  const int version = code / 10;
  return (standard == 0 || standard == 1) && version >= 100 && version <= kVersion;
}

bool DataFileAccess::IsDataFileHead(std::string_view content, Head& head) {
  // Line 1: the title, one text item, which the line end closes (a quoted
  // title runs to its closing quote, as the item reader takes it).
  SeqFile::Reader title{std::string(content)};
  Head h;
  if (!title.ReadText(h.title)) return false;
  size_t pos = title.Position();
  if (pos == 0 || pos >= content.size() || (content[pos - 1] != '\r' && content[pos - 1] != '\n'))
    return false;
  // Line 2: four items, none of them empty (the item reader would take an
  // empty item as 0 or false).
  const auto items = ItemsOf(TakeLine(content, pos));
  if (items.size() != 4) return false;
  for (const auto& item : items)
    if (item.empty()) return false;
  if (!SeqFile::Reader(items[0]).ReadInt16(h.code) || !IsKnownVersionCode(h.code)) return false;
  if (!SeqFile::Reader(items[1]).ReadInt16(h.pattern)) return false;
  if (!SeqFile::Reader(items[2]).ReadBool(h.residualWater)) return false;
  if (!SeqFile::Reader(items[3]).ReadBool(h.uplift)) return false;
  h.bodyStart = pos;
  head = std::move(h);
  return true;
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
    Platform::MsgBox(path + " ﾌｧｲﾙを開けません。", Platform::Buttons::OK, Platform::Icon::None,
                     Typedef::AppTitle);
    return false;
  }
  return true;
}

bool DataFileAccess::LoadText(CBlockInfo& c, const std::string& path, std::string content) {
  // The title and the version line are those the head check took; the
  // items of lines 3 to the end are read one after the other.
  Head head;
  if (!IsDataFileHead(content, head)) return false;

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
  content.erase(0, head.bodyStart);
  SeqFile::Reader in(std::move(content));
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
