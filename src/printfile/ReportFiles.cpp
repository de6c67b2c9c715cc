// Beyond the header: the output file and the rule every writer of the
// print folder follows, with the letter-case cleanup a report run keeps
// for its end, and the short paths that write a figure field and a line
// key without the general formatter.
#include "printfile/ReportFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "design/DesignCase.h"
#include "base/Digits.h"
#include "base/Format.h"
#include "base/TextChars.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "base/CalcError.h"

namespace ReportFiles {

namespace {

// The names made in folder, each under its upper-cased form: for each
// name in any letter case, the one made last.
using MadeNames = std::map<std::string, std::string>;

// Removes, of names in the open folder, those that differ only in letter
// case from a name made there (a symbolic link goes itself, never its
// target); a folder of such a name stays, and so does a file that cannot
// be removed.
void RemoveOtherCaseOf(const TextFile::Folder& folder, const std::set<std::string>& names,
                       const MadeNames& made) {
  for (const std::string& other : names) {
    const auto name = made.find(TextFile::UpperAscii(other));
    if (name == made.end() || name->second == other) continue;
    struct stat st {};
    if (::fstatat(folder.Fd(), other.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
      ::unlinkat(folder.Fd(), other.c_str(), 0);
  }
}

// The same for every name in the open folder, read when this runs:
// whatever else changed the folder meanwhile is seen.
void RemoveOtherCase(const TextFile::Folder& folder, const MadeNames& made) {
  std::error_code ec;
  std::set<std::string> names;
  for (TextFile::FolderEntry& entry : TextFile::ReadFolderAt(folder, ec)) names.insert(std::move(entry.name));
  RemoveOtherCaseOf(folder, names, made);
}

// The print folder place opened now (Session::OpenPrintFolder, which
// may make place the user's print folder), known by its path; throws
// TextFile::Error naming the file fileName in it (the folder itself for
// none) and the cause (a link of another user on the way: that link) when
// it cannot be had.
TextFile::Folder OpenPrintFolderNow(Session::PrintFolderChoice& place, std::string_view fileName = {}) {
  TextFile::WalkFailure failure;
  TextFile::Folder folder = Session::OpenPrintFolder(place, failure);
  if (!folder.IsOpen())
    throw TextFile::Error("cannot open the print folder", fileName.empty() ? place.path : place.path / fileName,
                          failure.code, failure.code == TextFile::OthersLink() ? failure.at : std::filesystem::path());
  return TextFile::Folder(folder.Release(), place.path);
}

}  // namespace

FileRights RightsOfCaseFile(mode_t caseRights, gid_t caseGroup) { return {caseRights & 0666 & 0644, caseGroup}; }

OutputFile::~OutputFile() {
  try {
    FinishFigure();
  } catch (...) {
    // The file goes as it was written.
  }
}

void OutputFile::FinishFigure() {
  const FigureFinish finish = std::exchange(finish_, nullptr);
  if (finish != nullptr && writer_ != nullptr) finish(*this);
}

void OutputFile::Close() {
  FinishFigure();
  auto writer = std::move(writer_);
  if (writer) writer->Close();
}

void OutputFile::ThrowNotOpen() const { throw TextFile::Error(name_ + " は開いていません。"); }

OutputFile& OutputFile::ComputeOnlyOutput() {
  static OutputFile computeOnly = [] {
    OutputFile file;
    file.computeOnly_ = true;
    file.name_ = "計算のみ";
    return file;
  }();
  return computeOnly;
}

// Every writer of the print folder follows one rule, in a report run and
// outside one: the file written replaces whatever has its name, and then
// every file whose name differs from it only in letter case, as on a file
// system that ignores letter case.
//
// The new file is made before anything is written
// (TextFile::WriteMode::NewFile): under its own name, after removing
// whatever had it (or, where that cannot go or the name is taken again,
// under a temporary name in the print folder and renamed into place). Only
// then do the files of another letter case go, so a file that cannot be
// made leaves those as they were; in a report run they go when its Run
// ends, which leaves the folder as going at once
// would. Whatever had the name is replaced: a symbolic link is replaced by
// the file, never written through (its target, in this folder or another,
// stays as it is), and a read-only file is replaced as well. The print folder is the program's own: the
// calculate command deletes its print description files whatever their
// permission bits, and a report file keeps no mark of its own from one run
// to the next; what guards the print folder is the folder's permission,
// which the program meets at start (a print folder it cannot write is not
// used). The replaced file's permission bits are not kept: the new file has
// those of any new file within the rights given (no wider than the case's). Each file of a report is made anew, also over the
// previous report: a viewer that holds a file of it open keeps reading the
// previous text. Every file is made, and every file of another letter case
// removed, relative to the print folder as it was opened (once per report
// run, Session::OpenPrintFolder): nothing is looked up by the folder's
// path again.
OutputFile OpenOutput(std::string_view fileName, const FileRights& rights) {
  const std::string name(fileName);
  Session::PrintFolderChoice place = Session::ChosenPrintFolder();
  const TextFile::Folder folder = OpenPrintFolderNow(place, name);
  OutputFile file;
  file.writer_ = std::make_unique<TextFile::Writer>(folder, name, TextFile::WriteMode::NewFile, rights.bits, rights.group);
  file.name_ = name;
  RemoveOtherCase(folder, {{TextFile::UpperAscii(name), name}});
  return file;
}

namespace {
// The run and piece whose files this thread makes (Run::Piece).
thread_local const Run* pieceRun = nullptr;
thread_local std::size_t pieceNumber = 0;
}  // namespace

Run::Piece::Piece(const Run& run, std::size_t piece) : outerRun_(pieceRun), outerPiece_(pieceNumber) {
  pieceRun = &run;
  pieceNumber = piece;
}

Run::Piece::~Piece() {
  pieceRun = outerRun_;
  pieceNumber = outerPiece_;
}

void Run::RemoveMadeAfter(std::size_t piece) {
  std::lock_guard lock(mutex_);
  for (auto by = madeBy_.begin(); by != madeBy_.end();) {
    if (by->second <= piece) {
      ++by;
      continue;
    }
    const auto made = made_.find(by->first);
    if (made != made_.end()) {
      if (folder_.IsOpen()) ::unlinkat(folder_.Fd(), made->second.c_str(), 0);
      if (names_) names_->erase(made->second);
      made_.erase(made);
    }
    by = madeBy_.erase(by);
  }
}

OutputFile OpenOutput(Run& run, std::string_view fileName) {
  std::string name(fileName);
  bool free;
  const TextFile::Folder* folder;
  {
    std::lock_guard lock(run.mutex_);
    // A name the run's clearing did not find in the folder, nor the run
    // made since, is made at once (TextFile::WriteMode::NewFileInFreeName):
    // a first report asks the system nothing for the names it finds free.
    free = run.names_ && !run.names_->contains(name);
    folder = &run.OpenedFolder();
  }
  OutputFile file;
  file.writer_ = std::make_unique<TextFile::Writer>(
      *folder, name, free ? TextFile::WriteMode::NewFileInFreeName : TextFile::WriteMode::NewFile,
      run.rights_.bits, run.rights_.group);
  {
    std::lock_guard lock(run.mutex_);
    std::string upper = TextFile::UpperAscii(name);
    if (pieceRun == &run)
      run.madeBy_[upper] = pieceNumber;
    else
      run.madeBy_.erase(upper);
    run.made_[std::move(upper)] = name;
    if (run.names_) run.names_->insert(name);
  }
  file.name_ = std::move(name);
  return file;
}

Run::Run(Session::PrintFolderChoice folder, const FileRights& rights) : place_(std::move(folder)), rights_(rights) {}

Run::Run(const FileRights& rights) : Run(Session::ChosenPrintFolder(), rights) {}

Run::~Run() {
  // A run that opened no print folder made nothing there.
  if (!folder_.IsOpen()) return;
  if (names_)
    RemoveOtherCaseOf(folder_, *names_, made_);
  else
    RemoveOtherCase(folder_, made_);
}

const TextFile::Folder& Run::OpenedFolder() {
  if (!folder_.IsOpen()) folder_ = OpenPrintFolderNow(place_);
  return folder_;
}

void Run::OpenFolder() { OpenedFolder(); }

void Run::ConfirmFolder() const {
  if (!folder_.IsOpen()) return;
  TextFile::WalkFailure failure;
  const std::filesystem::path& path = folder_.Path();
  const TextFile::Folder now = TextFile::OpenFolder(path, failure);
  if (!now.SameAs(folder_))
    throw TextFile::Error("the print folder was replaced", path, TextFile::FolderReplaced(), path);
}

std::vector<std::string> Run::Made() const {
  std::vector<std::string> names;
  for (const auto& [upper, name] : made_) names.push_back(name);
  return names;
}

namespace {
// The caption line and the size line of a figure file just opened.
OutputFile WithFigureHead(OutputFile file, std::string_view caption, std::int16_t width, std::int16_t height) {
  WriteLine(file, caption);
  WriteLine(file, FormatVar(width, "00").Text() + FormatVar(height, " 00").Text());
  return file;
}
}  // namespace

OutputFile OpenFigureFile(Run& run, std::string_view fileName, std::string_view caption, std::int16_t width,
                          std::int16_t height) {
  return WithFigureHead(OpenOutput(run, fileName), caption, width, height);
}

OutputFile OpenFigureFile(std::string_view fileName, std::string_view caption, std::int16_t width,
                          std::int16_t height) {
  return WithFigureHead(OpenOutput(fileName), caption, width, height);
}

void ThrowNotFinite(const OutputFile& file) {
  throw CalcError(file.Name(), "a number to be written is not finite");
}


// The field as the header says: the general formatter, with the minus sign
// of a negative value that rounds to zero dropped. A mask of zeros (every
// figure record's) takes ShortFigureField's short path first, where it writes
// the same characters.
void AppendFigureField(std::string& out, double value, std::string_view mask) {
  bool zeros = !mask.empty() && mask.size() <= 16;
  for (const char c : mask) zeros = zeros && c == '0';
  if (zeros) {
    char field[17];  // a minus sign and 16 places
    if (const std::size_t n = ShortFigureField(field, value, mask.size())) {
      out.append(field, n);
      return;
    }
  }
  std::string text = FormatVar(value, mask).Text();
  // "-0000": a small negative value rounded to zero is zero.
  if (!text.empty() && text[0] == '-' && text.find_first_not_of('0', 1) == std::string::npos)
    text.erase(0, 1);
  out += text;
}

std::string FigureField(double value, std::string_view mask) {
  std::string text;
  AppendFigureField(text, value, mask);
  return text;
}

namespace {
// The clearing in the open print folder, the dummy file made with rights.
// One reading of the folder: the print description files go, and the
// names of the rest are put in kept, when given, for a run's letter-case
// cleanup.
void ClearIn(const TextFile::Folder& folder, const FileRights& rights, std::set<std::string>* kept) {
  const std::filesystem::path& shown = folder.Path();
  const bool keepNames = kept != nullptr;
  // The dummy file proves the folder takes a new file. It is made as every
  // print file is made, so that a link of this name is replaced rather than
  // written through.
  TextFile::Writer(folder, "dummy.pdt", TextFile::WriteMode::NewFile, rights.bits, rights.group).Close();
  std::set<std::string> names;
  std::vector<std::string> descriptions;
  std::error_code ec;
  for (TextFile::FolderEntry& entry : TextFile::ReadFolderAt(folder, ec)) {
    // The kind the reading gave the entry; the file itself is looked at
    // only where the reading cannot tell (a link, which counts as the file
    // it leads to, or a file system that does not say).
    const auto regular = [&] {
      if (entry.kind == TextFile::EntryKind::Link || entry.kind == TextFile::EntryKind::Unknown) {
        struct stat st {};
        return ::fstatat(folder.Fd(), entry.name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode);
      }
      return entry.kind == TextFile::EntryKind::Regular;
    };
    const std::string& name = entry.name;
    const bool description =
        name.size() >= 4 && TextFile::EqualsNoCase(std::string_view(name).substr(name.size() - 4), ".pdt");
    if (description && regular())
      descriptions.push_back(name);
    else if (keepNames)
      names.insert(std::move(entry.name));
  }
  if (ec) throw TextFile::Error("cannot read the print folder", shown, ec);
  // A link goes itself, never the file it leads to.
  for (const std::string& name : descriptions)
    if (::unlinkat(folder.Fd(), name.c_str(), 0) != 0 && errno != ENOENT)
      throw TextFile::Error("cannot delete", shown / name, std::error_code(errno, std::generic_category()));
  if (keepNames) *kept = std::move(names);
}
}  // namespace

void ClearPrintFiles(Run& run) {
  // The print folder the run opens for all its files; the names it keeps
  // are read only by the run's first clearing.
  const TextFile::Folder& folder = run.OpenedFolder();
  if (run.names_) {
    ClearIn(folder, run.rights_, nullptr);
    return;
  }
  std::set<std::string> names;
  ClearIn(folder, run.rights_, &names);
  run.names_ = std::move(names);
}

void ClearPrintFiles(const FileRights& rights) {
  // The session's print folder opened for the clearing alone.
  Session::PrintFolderChoice place = Session::ChosenPrintFolder();
  ClearIn(OpenPrintFolderNow(place), rights, nullptr);
}

namespace {
// The last two digits of n, as the stamp line writes every part.
std::string TwoDigits(int n) {
  n %= 100;
  if (n < 0) n += 100;
  return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}
// A line key appended to out as FormatVar(key, mask) writes it. A key of
// 0 or more under a mask of "0" places followed by nothing but blanks
// ("00  ", "000 ", "000") is written here: the digits with zeros before
// them up to the places (a key with more digits is written whole), then
// the blanks, which is what the formatter writes for a whole number that
// needs no rounding and no sign. Any other mask, and a negative key, goes
// to the formatter.
void AppendKey(std::string& out, int key, std::string_view mask) {
  std::size_t places = 0;
  while (places < mask.size() && mask[places] == '0') ++places;
  std::size_t blanks = places;
  while (blanks < mask.size() && mask[blanks] == ' ') ++blanks;
  if (key < 0 || places == 0 || blanks != mask.size() || mask.size() > 16) {
    out += FormatVar(key, mask).Text();
    return;
  }
  // Set on the stack (ten digits at most, the blanks after them) and
  // appended at once.
  char text[32];
  char* w = Digits::PutDigits(text, static_cast<std::uint64_t>(key), places);
  Digits::Fill(w, ' ', mask.size() - places);
  w += mask.size() - places;
  out.append(text, static_cast<std::size_t>(w - text));
}

// The keys of the value lines, "00  " and "000 ": a key of as many digits
// as the places or fewer is set here at once, any other goes to AppendKey.
void AppendKey2(std::string& out, int key) {
  if (key < 0 || key > 99) {
    AppendKey(out, key, "00  ");
    return;
  }
  const char text[4] = {static_cast<char>('0' + key / 10), static_cast<char>('0' + key % 10), ' ', ' '};
  out.append(text, sizeof text);
}

void AppendKey3(std::string& out, int key) {
  if (key < 0 || key > 999) {
    AppendKey(out, key, "000 ");
    return;
  }
  const char text[4] = {static_cast<char>('0' + key / 100), static_cast<char>('0' + key / 10 % 10),
                        static_cast<char>('0' + key % 10), ' '};
  out.append(text, sizeof text);
}

}  // namespace

std::string KeyText(int key, std::string_view mask) {
  std::string text;
  text.reserve(mask.size() + 8);
  AppendKey(text, key, mask);
  return text;
}

std::string Key3(int Key) {
  std::string text;
  AppendKey3(text, Key);
  return text;
}

std::string Key2(int Key) {
  std::string text;
  AppendKey2(text, Key);
  return text;
}

namespace {
std::string StampLineAt(const Platform::LocalTime& time, const DesignCase& bi) {
  std::string line;
  for (int part : {time.year, time.month, time.day, time.hour, time.minute, time.second})
    line += "  " + TwoDigits(part);
  line.resize(32, ' ');
  return line + GetDataTitle(bi);
}
}  // namespace

std::string GetStampLine(Run& run, const DesignCase& bi) {
  Platform::LocalTime time;
  {
    std::lock_guard lock(run.mutex_);
    if (!run.stamped_) run.stamped_ = Platform::Now();
    time = *run.stamped_;
  }
  return StampLineAt(time, bi);
}

std::string GetStampLine(const DesignCase& bi) { return StampLineAt(Platform::Now(), bi); }

namespace {
// The steps of DataTitleOf before its characters are looked at.
std::string TitleName(std::string_view pathName) {
  std::string name(pathName);
  // Folders end at "\" in the paths of the original platform and at "/" here.
  const size_t folder = name.find_last_of("\\/");
  if (folder != std::string::npos) name.erase(0, folder + 1);
  const std::string upper = TextFile::UpperAscii(name);
  size_t pos = upper.find(".VT2");
  if (pos == std::string::npos) pos = upper.find(".ZAV");
  if (pos != std::string::npos) name.erase(pos);
  return name;
}
}  // namespace

std::string DataTitleOf(std::string_view pathName) {
  // A name with a line feed or another control character (a file a
  // colleague named so) cannot break the caption.
  return TextFile::ShownName(TitleName(pathName));
}

std::string ReportTitleOf(std::string_view pathName) {
  const std::string name = TitleName(pathName);
  std::string title;
  char code[16];
  for (std::size_t i = 0; i < name.size();) {
    const TextChars::Char ch = TextChars::Decode(std::string_view(name).substr(i));
    const std::string_view text = std::string_view(name).substr(i, ch.length);
    i += ch.length;
    const bool control = ch.code < 0x20 || ch.code == 0x7F || (ch.code >= 0x80 && ch.code <= 0x9F);
    // A character the code page holds comes back the same from it.
    if (ch.code != TextChars::kNotAChar && !control &&
        (ch.code < 0x80 || TextFile::FromCp932(TextFile::ToCp932(text)) == text)) {
      title += text;
      continue;
    }
    if (ch.code == TextChars::kNotAChar) {
      for (const char byte : text) {
        std::snprintf(code, sizeof code, "/x%02X/", static_cast<unsigned>(static_cast<unsigned char>(byte)));
        title += code;
      }
    } else {
      std::snprintf(code, sizeof code, "/U+%04X/", static_cast<unsigned>(ch.code));
      title += code;
    }
  }
  return title;
}

std::string GetDataTitle(const DesignCase& bi) { return ReportTitleOf(bi.PathName()); }

void PrintValueLine(OutputFile& Out, std::int16_t Key, std::string_view Mask, double Value) {
  RequireFinite(Out, {Value});
  WriteLineFrom(Out, [&](std::string& line) {
    AppendKey2(line, Key);
    AppendFixed(line, Value, Mask);
  });
}

void PrintTextLine(OutputFile& Out, std::int16_t Key, std::string_view Text) {
  WriteLineFrom(Out, [&](std::string& line) {
    AppendKey3(line, Key);
    line += Text;
  });
}

OutputFile OpenChapter(Run& run, const DesignCase& bi, std::string_view FileName, std::string_view Title,
                       std::string_view Heading) {
  OutputFile file = OpenOutput(run, FileName);
  WriteLine(file, Title);
  WriteLine(file, GetStampLine(run, bi));
  WriteLine(file, "$M0 " + std::string(Heading));
  WriteLine(file, "$1  1行.pfm");
  return file;
}

void PrintPlainLine(OutputFile& Out, int Key, std::string_view Mask, double Value) {
  RequireFinite(Out, {Value});
  WriteLineFrom(Out, [&](std::string& line) {
    AppendKey2(line, Key);
    AppendNumber(line, Value, Mask);
  });
}

void PrintJudgeLine(OutputFile& Out, int Key, std::string_view Judge) {
  WriteLineFrom(Out, [&](std::string& line) {
    AppendKey2(line, Key);
    line += "    ";
    line += Judge;
  });
}

std::string FixedText(const OutputFile& Out, double Value, std::string_view Mask) {
  RequireFinite(Out, {Value});
  return FormatFixed(Value, Mask);
}

std::string PlainText(const OutputFile& Out, double Value, std::string_view Mask) {
  RequireFinite(Out, {Value});
  return FormatNumber(Value, Mask);
}

void PrintFixedLine(OutputFile& Out, std::string_view Key, std::string_view Mask, double Value) {
  RequireFinite(Out, {Value});
  WriteLineFrom(Out, [&](std::string& line) {
    line += Key;
    AppendFixed(line, Value, Mask);
  });
}

}  // namespace ReportFiles
