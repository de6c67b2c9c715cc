// Writing the data file.
#include <exception>
#include <filesystem>
#include <stdexcept>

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
  explicit WriteIO(std::string& out) : out_(out) {}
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
    out_ += rec_.Str();
    out_ += "\r\n";
    rec_.Clear();
  }
  std::int16_t Version() const { return DataFileAccess::kVersion; }
  bool AtEnd() const { return false; }
  bool PullBackLines(std::int16_t pattern) const { return pattern == 2; }

 private:
  std::string& out_;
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

void ShowCannotOpen(const std::string& path) {
  Platform::MsgBox(path + " ﾌｧｲﾙを開けません。", Platform::Buttons::OK, Platform::Icon::None,
                   Typedef::AppTitle);
}

void ShowCannotSave(const std::string& path) {
  Platform::MsgBox(path + " ﾌｧｲﾙに保存できません。", Platform::Buttons::OK, Platform::Icon::None,
                   Typedef::AppTitle);
}

std::string DataFileAccess::FileText(CBlockInfo& c) {
  // Line 2 carries the design-standard code as the last digit of the
  // version code. A case of a code the reader does not take back (any but
  // 0 and 1) would not reopen: such a case is not written.
  const int code = VersionCodeFor(c.設計基準仕様_);
  if (!IsKnownVersionCode(code)) throw std::range_error("the design-standard code does not fit the version code");
  std::string text;
  text.reserve(4096);  // a case takes some 3.5 kB
  WriteIO io(text);
  io.Text(c.業務名称_);
  io.End();
  std::int16_t versionCode = static_cast<std::int16_t>(code);
  io.Int(versionCode);
  io.Int(c.検討パターン_);
  io.Bool(c.残留水圧考慮_);
  io.Bool(c.揚圧力考慮_);
  io.End();
  Body(io, c, EngineBarChoices());
  return text;
}

bool DataFileAccess::Save(CBlockInfo& c, std::string& aPathName) {
  const std::string path = DataFilePathForSave(aPathName);
  try {
    const std::string text = FileText(c);
    // Written beside the old file and renamed over it on Close, so a failed
    // save leaves the old file as it was.
    TextFile::Writer out(path, TextFile::WriteMode::Atomic);
    out.Write(text);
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
