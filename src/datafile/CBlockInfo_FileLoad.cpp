// Reading a data file of this version or an earlier one.
#include <cmath>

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

}  // namespace

std::int16_t DataFileAccess::StandardOfCode(std::int16_t code) {
  return code <= 9 ? code : static_cast<std::int16_t>(code % 10);
}

std::int16_t DataFileAccess::VersionOfCode(std::int16_t code) {
  return code <= 9 ? 100 : static_cast<std::int16_t>(RoundHalfEven(code / 10.0));
}

bool DataFileAccess::Load(CBlockInfo& c, const std::string& aPathName) {
  const std::string path = TrimBlanks(aPathName);
  auto content = TextFile::ReadAll(path);
  if (!content) {
    Platform::MsgBox(path + " ﾌｧｲﾙを開けません。", Platform::Buttons::OK, Platform::Icon::None,
                     Typedef::AppTitle);
    return false;
  }
  LoadText(c, path, std::move(*content));
  return true;
}

void DataFileAccess::LoadText(CBlockInfo& c, const std::string& path, std::string content) {
  // The file is read into a fresh case, so that whatever an older or short
  // file does not hold takes the value of a new case, never that of the
  // case open before. Creating it resets the engine's bar choices, which
  // stay as they are until the read case is committed.
  EngineSnapshot engine;
  CBlockInfo fresh;
  engine.Restore();
  BarStore bars;

  SeqFile::Reader in(std::move(content));
  in.ReadText(fresh.業務名称_);
  std::int16_t code = 0;
  in.ReadInt16(code);
  in.ReadInt16(fresh.検討パターン_);
  in.ReadBool(fresh.残留水圧考慮_);
  in.ReadBool(fresh.揚圧力考慮_);
  fresh.設計基準仕様_ = StandardOfCode(code);
  const std::int16_t version = VersionOfCode(code);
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
}

bool LoadDataFile(CBlockInfo& c, const std::string& path) { return DataFileAccess::Load(c, path); }

bool CBlockInfo::FileLoad(const std::string& aPathName) {
  DataFileAccess::Load(*this, aPathName);
  return false;
}
