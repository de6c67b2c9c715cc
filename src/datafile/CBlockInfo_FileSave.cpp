// Writing the data file.
#include <exception>
#include <filesystem>

#include "datafile/DataFile.h"
#include "datafile/DataFileAccess.h"
#include "base/SeqFile.h"
#include "base/TextFile.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "platform/Platform.h"

namespace {

// Writes each line as one comma-separated record.
class WriteIO {
 public:
  explicit WriteIO(TextFile::Writer& out) : out_(out) {}
  bool Text(std::string& s) {
    rec_.Text(s);
    return true;
  }
  bool Int(std::int16_t& i) {
    rec_.Int(i);
    return true;
  }
  bool Float(double& d) {
    rec_.Float(d);
    return true;
  }
  bool Bool(bool& b) {
    rec_.Bool(b);
    return true;
  }
  void End() {
    out_.Line(rec_.Str());
    rec_ = SeqFile::Record();
  }
  std::int16_t Version() const { return DataFileAccess::kVersion; }
  bool AtEnd() const { return false; }
  bool PullBackLines(std::int16_t pattern) const { return pattern == 2; }

 private:
  TextFile::Writer& out_;
  SeqFile::Record rec_;
};

}  // namespace

std::string DataFilePathForSave(const std::string& aPathName) {
  std::filesystem::path p(aPathName);
  // A legacy file is saved beside itself under the current extension. A
  // name without an extension, or with the export's, gets the data file's
  // own, so that the export written beside it never replaces it.
  if (TextFile::HasExtension(p, ".ZAV"))
    p.replace_extension(".VT2");
  else if (!p.has_extension() || TextFile::HasExtension(p, ".LDW"))
    p += ".VT2";
  return p.string();
}

void ShowCannotSave(const std::string& path) {
  Platform::MsgBox(path + " ﾌｧｲﾙに保存できません。", Platform::Buttons::OK, Platform::Icon::None,
                   Typedef::AppTitle);
}

bool DataFileAccess::Save(CBlockInfo& c, std::string& aPathName) {
  const std::string path = DataFilePathForSave(aPathName);
  try {
    // Written beside the old file and renamed over it on Close, so a failed
    // save leaves the old file as it was.
    TextFile::Writer out(path, TextFile::WriteMode::Atomic);
    out.Line(SeqFile::Record().Text(c.業務名称_).Str());
    out.Line(SeqFile::Record()
                 .Int(3110 + c.設計基準仕様_)
                 .Int(c.検討パターン_)
                 .Bool(c.残留水圧考慮_)
                 .Bool(c.揚圧力考慮_)
                 .Str());
    WriteIO io(out);
    Body(io, c, EngineBarChoices());
    out.Close();
  } catch (const std::exception&) {
    ShowCannotSave(path);
    return false;
  }

  aPathName = path;
  c.PathName_ = path;
  c.modifyFlag_ = false;
  c.printFileFlag_ = false;
  Gen_CalA::ResultsValid = 0;

  const std::string exportPath = TextExportPath(path);
  try {
    c.FileSave2(path);
  } catch (const std::exception&) {
    ShowCannotSave(exportPath);
  }
  return true;
}

bool SaveDataFile(CBlockInfo& c, std::string& path) { return DataFileAccess::Save(c, path); }

bool CBlockInfo::FileSave(std::string& aPathName) {
  DataFileAccess::Save(*this, aPathName);
  return false;
}
