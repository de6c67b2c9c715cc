// Every file of the program is read and written here: Windows code page 932
// (Shift_JIS with the vendor extensions) on disk, UTF-8 in memory, CR LF
// line ends, files created or replaced (never appended).
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace TextFile {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
  Error(const std::string& what, std::filesystem::path file, std::error_code why = {})
      : std::runtime_error(what), path(std::move(file)), code(why) {}
  // The file that could not be written; empty when the error names none.
  std::filesystem::path path;
  // The system's reason; empty when none is known.
  std::error_code code;
};

// What the program was doing with a file when the system refused it.
enum class Operation { Read, Write };

// Why a file or folder could not be opened or read (Operation::Read), or
// created, written or deleted (Operation::Write), as one Japanese sentence
// that names the whole path. Every cause of the program's files is said
// from this one table, in the words of the operation where they differ: a
// missing file or folder, a folder, a named pipe or device
// (NotRegularFile()), no permission, a file too large, an input/output
// error, a full disk (or quota), a read-only file system, a file where a
// folder should be, a name too long, too many open files, too little
// memory, a write-protected file (WriteProtected()), a symbolic link of
// another user (OthersLink()) and the other errors
// of the file functions. An error the table does not know is said in
// general words with its number; no reason at all, in general words only.
std::string CauseText(std::error_code code, const std::filesystem::path& path,
                      Operation operation = Operation::Write);
// The cause of a writer's error: CauseText of its code and path, or its own
// text when it names no file.
std::string CauseText(const Error& error);
// The reason of a writer in Atomic mode that meets a file its owner may not
// write (no owner write bit): it does not replace it.
std::error_code WriteProtected();
// The reason of a writer in Atomic mode that meets, under the name it is to
// write, a symbolic link another user made: it neither follows the link
// nor replaces it.
std::error_code OthersLink();
// The reason of a reader that meets a named pipe, a socket or a device
// where a file should be: it does not open it.
std::error_code NotRegularFile();

// The cause of the error being handled (in a catch block) when it is one of
// a file: a TextFile::Error that names a file, a
// std::filesystem::filesystem_error (its first path, else fallback) or a
// std::system_error (of fallback), said by CauseText; too little memory in
// general words. Nothing for any other error, which the caller describes.
struct FileFailure {
  std::filesystem::path path;  // empty when the error names no file
  std::string cause;
};
std::optional<FileFailure> CurrentFileFailure(const std::filesystem::path& fallback,
                                              Operation operation = Operation::Write);

// UTF-8 to code page 932; a character the code page cannot hold becomes "?".
std::string ToCp932(std::string_view utf8);
// Code page 932 to UTF-8; a byte sequence that is not code page 932 becomes
// "?". A lead byte that the next byte cannot follow is one "?" alone, and
// the next byte is read as it is.
std::string FromCp932(std::string_view bytes);
// Number of code page 932 bytes of a UTF-8 text.
int Cp932Length(std::string_view utf8);

// ASCII letter case folded; the rest as it is.
std::string UpperAscii(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
// True when the extension of path is ext (".VT2"), in any letter case.
bool HasExtension(const std::filesystem::path& path, std::string_view ext);
// Files directly in folder whose name matches pattern ("*.pdt", "?" and "*"
// wildcards) in any letter case.
std::vector<std::filesystem::path> FindNoCase(const std::filesystem::path& folder,
                                              std::string_view pattern);

// An entry of a folder as one reading of the folder gives it: its name and
// the kind of file the reading tells without looking at the file (Unknown
// where the file system does not tell).
enum class EntryKind { Regular, Link, Folder, Other, Unknown };
struct FolderEntry {
  std::string name;
  EntryKind kind;
};
// The entries of folder but "." and "..", in one reading: the folder is
// opened, its entries read and it is closed again. When the folder cannot
// be opened or read, the reason is in ec and the entries are those read
// before (none when it could not be opened).
std::vector<FolderEntry> ReadFolder(const std::filesystem::path& folder, std::error_code& ec);

// How a Writer treats the file it replaces.
enum class WriteMode {
  // Create or replace the file.
  Plain,
  // Write to a temporary file beside the target, which Close flushes to
  // disk and renames over it: a failed write never harms the old file, and
  // a power cut after Close never leaves an empty one. The replaced file's
  // permission bits (read, write and run of owner, group and others; never
  // setuid, setgid or sticky) are kept, and its group where the writer may
  // give the file that group (one the user belongs to), so that the
  // colleagues of a shared case can still write it. A symbolic link that
  // the user who writes owns stays a link and its target is replaced (also
  // one not there yet; a chain only as far as each link is the user's); a
  // link of another user is neither followed nor replaced: the writer
  // fails (OthersLink()) before anything is written. The link is looked at
  // without following it, its owner and its text in one look, and the file
  // it names is replaced by a rename within its folder, which never
  // follows whatever has the name by then. A file without its owner's
  // write permission is not replaced, also not by the superuser: the
  // writer fails (WriteProtected()), when it is made and again just before
  // the rename, should the file have been protected (or a link of another
  // user put in its place) meanwhile. Nor is a file the user who writes
  // may not write (another user's): no permission (EACCES).
  Atomic,
  // Atomic for a file the engineer did not choose but that goes with one
  // (the text export beside the data file): a symbolic link of another
  // user under its name is replaced by the new file, never followed, as a
  // NewFile writer replaces it; everything else as Atomic.
  AtomicReplacingOthersLinks,
  // A new file: made under the target's name when nothing has that name,
  // otherwise after removing whatever has it (a file, whatever its
  // permission bits, or a symbolic link, which goes itself and is never
  // followed); should the name be taken again meanwhile, or what has it not
  // go, the new file is made under a temporary name in the target's folder
  // and at once renamed over it. All that before anything is written; then
  // written as Plain. A folder of the target's name stays and fails the
  // writer, and so does a folder that does not allow new files. The file has the permission bits
  // of any new file of the process. No other file with the same content
  // changes (a hard link of the old file keeps the old text). Nothing is
  // flushed: the new file is empty when it takes the name.
  NewFile,
};

// Writes a text file line by line (create or replace, never append). The
// text is given in UTF-8 and written in code page 932, a character the code
// page cannot hold as "?" (as ToCp932). The file is created or opened when
// the writer is made; the text is kept in memory and reaches the file in
// one write on Close (or, quietly, when the writer goes away unclosed;
// in Atomic mode the text is then dropped and the old file stays).
class Writer {
 public:
  explicit Writer(std::filesystem::path path, WriteMode mode = WriteMode::Plain);
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Writes text (UTF-8) followed by CR LF.
  void Line(std::string_view text);
  // Writes the line that build(std::string& out) appends to out (UTF-8),
  // followed by CR LF. The fields go straight into the file's text; a build
  // that throws leaves nothing of its line.
  template <typename Build>
  void LineFrom(Build&& build) {
    const std::size_t start = pending_.size();
    try {
      build(pending_);
    } catch (...) {
      pending_.resize(start);
      throw;
    }
    EndLine(start);
  }
  // Writes text without a line end.
  void Write(std::string_view text);
  // Writes bytes that are already code page 932 as they stand: the line
  // ends are the caller's.
  void WriteBytes(std::string_view bytes) { pending_.append(bytes); }
  // Flushes and closes; throws Error when anything failed.
  void Close();
  const std::filesystem::path& Path() const { return path_; }

 private:
  void CloseAtomic();
  // Makes the new file under a temporary name and renames it over the
  // path's name.
  void MakeOverName();
  // Converts what was appended from start on to code page 932 and ends the
  // line.
  void EndLine(std::size_t start);

  // Atomic modes: the writer of each.
  bool Atomic() const { return mode_ == WriteMode::Atomic || mode_ == WriteMode::AtomicReplacingOthersLinks; }

  std::filesystem::path path_;
  // The open file (in the Atomic modes the temporary file beside the
  // target) and what is written to it on Close.
  int fd_ = -1;
  std::string pending_;
  // Atomic modes: the folder of the file that is replaced (the user's own
  // link's target for a symbolic link), open, and that file's name and the
  // temporary file's name in it.
  int folder_ = -1;
  std::string name_;
  std::string tempName_;
  WriteMode mode_;
  bool closed_ = false;
};

// True when folder is a folder in which the user may make new files, as
// the system answers for the user's effective rights (nothing is written
// to find out).
bool CanCreateFiles(const std::filesystem::path& folder);

// The call that flushes a file or folder to disk (fsync by default). Tests
// put their own in place to see when it runs or to make it fail; nullptr
// puts fsync back.
using SyncFunction = int (*)(int fd);
void SetSyncFunction(SyncFunction sync);

// The most a reader takes where its caller names no limit of its own:
// far more than any text file the program reads, little enough to hold.
inline constexpr std::size_t kMaxTextBytes = std::size_t{64} << 20;

// The whole file converted to UTF-8 (line ends kept), read by ReadBytes
// with the limit maxBytes (a limit that fits the file it reads); no value
// when it cannot be opened or read, is larger than maxBytes, or is no
// regular file (a folder, a named pipe, a device): those are refused
// without being read or waited for, a file too large at once, with no
// more than maxBytes + 1 bytes held. The reason of a refusal goes to why
// when given (EISDIR for a folder, NotRegularFile() for a pipe or device,
// EFBIG for a file too large, else the system's).
std::optional<std::string> ReadAll(const std::filesystem::path& path, std::error_code* why = nullptr,
                                   std::size_t maxBytes = kMaxTextBytes);
// What became of a file given to ReadBytes.
enum class ReadOutcome {
  Read,      // the bytes are there
  TooLarge,  // larger than the reader takes: not read at all
  Failed,    // not opened or not read, or no regular file (as ReadAll)
};
// The bytes of a regular file as they stand (no conversion), when it holds
// at most maxBytes. The size is looked at before anything is read: a larger
// file is refused at once, and one that grows while it is read is refused
// once maxBytes are passed, so no more than maxBytes + 1 bytes are ever
// held. A folder, a named pipe or a device is refused without being read
// or waited for. why takes the reason of a failure, as ReadAll gives it.
ReadOutcome ReadBytes(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes,
                      std::error_code& why);
// The lines of a file, CR LF or bare LF as line end; no value when it
// cannot be opened or read or is larger than maxBytes (the reason in why,
// as ReadAll).
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path,
                                                  std::error_code* why = nullptr,
                                                  std::size_t maxBytes = kMaxTextBytes);
// Splits a text into lines at CR LF or LF.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace TextFile
