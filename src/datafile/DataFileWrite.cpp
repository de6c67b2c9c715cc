// Writing the data file.
#include <utility>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "base/CalcError.h"
#include "base/QuotedRecords.h"
#include "base/TextChars.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "platform/Platform.h"

namespace {

// Writes each line as one comma-separated record.
class WriteIO {
 public:
  explicit WriteIO(std::string& out) : out_(out) {}
  bool Text(const std::string& s) {
    rec_.Text(s);
    return true;
  }
  bool Int(const std::int16_t& i) {
    rec_.Int(i);
    return true;
  }
  bool Float(const double& d) {
    rec_.Float(d);
    return true;
  }
  bool Amount(const double& d) { return Float(d); }
  bool Bool(const bool& b) {
    rec_.Bool(b);
    return true;
  }
  void End() {
    out_ += rec_.Str();
    out_ += "\r\n";
    rec_.Clear();
  }
  std::int16_t Version() const { return DataFileLayout::kVersion; }
  bool AtEnd() const { return false; }
  bool PullBackLines(std::int16_t pattern) const { return pattern == 2; }

 private:
  std::string& out_;
  QuotedRecords::Record rec_;
};

}  // namespace

std::string DataFilePathForSave(const std::string& pathName) {
  // The name keeps what the engineer typed, dots and all ("護岸H=2.5",
  // "Ver1.2"): the data file's extension is added unless the name ends in
  // it already, so that every case is listed by the dialogs and its export
  // takes a name of its own. A name of the previous edition's files or of
  // the sibling program's takes it in place of theirs: the program writes
  // neither kind, and a legacy file is saved beside itself. Spaces that end
  // the name stay where they are ("case.VT2 " is saved as itself).
  if (TextFile::HasExtension(pathName, ".VT2")) return pathName;
  if (TextFile::HasExtension(pathName, ".ZAV") || TextFile::HasExtension(pathName, ".RQ2"))
    return TextFile::WithExtension(pathName, ".VT2");
  return pathName + ".VT2";
}

void ShowCannotOpen(const FileDialogue& dialogue, const std::string& path, std::error_code why) {
  std::string text = TextFile::ShownName(path) + " ﾌｧｲﾙを開けません。";
  if (why) text += "\n原因: " + TextFile::CauseText(why, path, TextFile::Operation::Read);
  dialogue.tell(text, Platform::Icon::None);
}

void ShowCannotOpen(const FileDialogue& dialogue, const std::string& path, const std::string& cause) {
  dialogue.tell(TextFile::ShownName(path) + " ﾌｧｲﾙを開けません。\n原因: " + cause, Platform::Icon::None);
}

void ShowNotInCp932(const FileDialogue& dialogue, const std::string& path, const std::string& characters) {
  if (characters.empty()) return;
  dialogue.tell(TextFile::ShownName(path) + " は UTF-8 で書かれたファイルです。その文字「" + characters +
                    "」はデータファイル（コードページ 932）に保存できないため、保存する前に別の文字に書き換えてください。",
                Platform::Icon::Exclamation);
}

void ShowCannotSave(const FileDialogue& dialogue, const std::string& path, const std::string& cause) {
  dialogue.tell(TextFile::ShownName(path) + " ﾌｧｲﾙに保存できません。\n原因: " + cause, Platform::Icon::None);
}

namespace {

// A text of the case that the data file's code page cannot hold: written,
// each such character would be "?" (what() says which text and which
// characters).
struct TextNotWritable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The first line of the data file's text (UTF-8) with characters that code
// page 932 cannot hold, named with them: every text of the case, also one
// no page shows (the pull-back text carried from a file), is looked at.
// "" when there is none.
std::string UnwritableLine(const std::string& text) {
  if (TextFile::IsAscii(text)) return {};
  const std::vector<std::string> lines = TextFile::SplitLines(text);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string bad = TextFile::NotInCp932(lines[k]);
    if (bad.empty()) continue;
    std::string shown(TextChars::First(lines[k], 48));
    if (shown.size() < lines[k].size()) shown += "…";
    return std::to_string(k + 1) + " 行目の文字列「" + shown + "」の文字「" + bad +
           "」は、データファイル（コードページ 932）に保存できません。";
  }
  return {};
}

// The cause of the failure being handled while path was saved, in the
// words of the report files' messages.
std::string CauseOfFailedSave(const std::string& path) {
  if (auto failure = TextFile::CurrentFileFailure(path)) return failure->cause;
  try {
    throw;
  } catch (const TextNotWritable& e) {
    return e.what();
  } catch (const TextFile::Error& e) {
    return e.what();
  } catch (const std::domain_error&) {
    return kNotFiniteCause;
  } catch (const std::exception&) {
    // A value the file's items cannot carry (a code or a pitch out of
    // their range, texts too long for a file that opens again).
    return "ファイルの項目に書けない範囲の値があります。";
  }
}

}  // namespace

std::string DataFileLayout::FileText(const DesignCase& c) {
  const DesignCase::ConstFileFields f = c.StoredFields();
  // Line 2 carries the design-standard code as the last digit of the
  // version code. A case of a code the reader does not take back (any but
  // 0 and 1) would not reopen: such a case is not written.
  const int code = VersionCodeFor(f.設計基準仕様);
  if (!IsKnownVersionCode(code)) throw std::range_error("the design-standard code does not fit the version code");
  std::string text;
  text.reserve(4096);  // a case takes some 3.5 kB
  WriteIO io(text);
  io.Text(f.業務名称);
  io.End();
  const std::int16_t versionCode = static_cast<std::int16_t>(code);
  io.Int(versionCode);
  io.Int(f.検討パターン);
  io.Bool(f.残留水圧考慮);
  io.Bool(f.揚圧力考慮);
  io.End();
  Body(io, f);
  // A file the reader would refuse as too large is not written: only texts
  // beyond what an input box holds make one (a text carried in from a
  // file). Its bytes in code page 932 are never more than its UTF-8 ones.
  if (text.size() > kMaxFileBytes && static_cast<std::size_t>(TextFile::Cp932Length(text)) > kMaxFileBytes)
    throw std::length_error("the data file would be larger than the reader takes");
  return text;
}

bool DataFileLayout::Save(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes, std::string& pathName,
                          const TextExportValues& exported, const TextFile::Folder* folder,
                          const TextFile::FileLook* last, TextFile::FileLook* written, SaveRefusal* refusal) {
  const std::string path = DataFilePathForSave(pathName);
  std::string text;
  // The folder the data file's name is in, and the data file's bits: the
  // export goes there, with no more rights.
  TextFile::Folder nameFolder;
  mode_t rights = 0;
  TextFile::FileLook saved;
  // A shape without a footing is saved with no footing lengths, whatever
  // the case kept of them (nothing reads them).
  c.DropFootingLengthsOfShapeWithout();
  try {
    text = FileText(c);
    // A text the code page cannot hold is not written as "?": the save is
    // refused, naming it.
    if (std::string cause = UnwritableLine(text); !cause.empty()) throw TextNotWritable(cause);
    // Written beside the old file and renamed over it on Close, so a failed
    // save leaves the old file as it was.
    TextFile::Writer out(path, TextFile::WriteMode::Atomic, {folder, 0777, last, dialogue.beforeRename});
    out.Write(text);
    out.Close();
    nameFolder = out.NameFolder().Copy();
    rights = out.Rights();
    saved = out.Written();
    if (written) *written = saved;
  } catch (const std::exception& e) {
    const std::string cause = CauseOfFailedSave(path);
    if (refusal) {
      const auto* fileError = dynamic_cast<const TextFile::Error*>(&e);
      *refusal = {fileError ? fileError->code : std::error_code(), cause};
    } else {
      ShowCannotSave(dialogue, path, cause);
    }
    return false;
  }

  pathName = path;
  c.SetPathName(path);
  // The case as saved is the one later changes are measured against.
  changes.TakeReference(c);
  c.NewRevision();

  const std::string exportPath = TextExportPath(path);
  try {
    // No more rights than the data file, and its group with them.
    Export(c, path, exported, {nameFolder.IsOpen() ? &nameFolder : nullptr, rights, &saved, dialogue.beforeRename});
  } catch (const std::exception&) {
    // The case itself is saved: the message says so, below the cause.
    dialogue.tell(TextFile::ShownName(exportPath) + " ﾌｧｲﾙに保存できません。\n原因: " + CauseOfFailedSave(exportPath) +
                      "\nデータファイル " + TextFile::ShownName(path) + " は保存しました。",
                  Platform::Icon::None);
  }
  return true;
}

bool SaveDataFile(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes, std::string& path,
                  const TextExportValues& exported, const TextFile::Folder* folder,
                  const TextFile::FileLook* last, TextFile::FileLook* written, SaveRefusal* refusal) {
  return DataFileLayout::Save(dialogue, c, changes, path, exported, folder, last, written, refusal);
}
