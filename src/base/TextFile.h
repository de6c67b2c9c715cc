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

// Why a file or folder could not be created, written or deleted, as one
// Japanese sentence that names the whole path: no permission, a full disk
// (or quota), a read-only file system, a missing folder, a file where a
// folder should be, a folder where the file should be, a name too long, a
// write-protected file (WriteProtected()).
// Any other reason is said in general words followed by the system's own
// text in brackets; no reason at all, in general words only.
std::string CauseText(std::error_code code, const std::filesystem::path& path);
// The cause of a writer's error: CauseText of its code and path, or its own
// text when it names no file.
std::string CauseText(const Error& error);
// The reason of a writer in Atomic mode that meets a file its owner may not
// write (no owner write bit): it does not replace it.
std::error_code WriteProtected();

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

// How a Writer treats the file it replaces.
enum class WriteMode {
  // Create or replace the file.
  Plain,
  // Write to a temporary file beside the target, which Close flushes to
  // disk and renames over it: a failed write never harms the old file, and
  // a power cut after Close never leaves an empty one. The replaced file's
  // permission bits are kept; a symbolic link stays a link and its target
  // is replaced. A file without its owner's write permission is not
  // replaced, also not by the superuser: the writer fails at once
  // (WriteProtected()). Nor is a file the user who writes may not write
  // (another user's): no permission (EACCES).
  Atomic,
  // A new file: made under the target's name when nothing has that name,
  // otherwise under a temporary name in the target's folder and at once
  // renamed over whatever has the target's name (a file, whatever its
  // permission bits, or a symbolic link, which is replaced and never
  // followed), before anything is written; then written as Plain. A
  // folder of the target's name stays and fails the writer, and so does a
  // folder that does not allow new files. The file has the permission bits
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
  explicit Writer(const std::filesystem::path& path, WriteMode mode = WriteMode::Plain);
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
  // Flushes and closes; throws Error when anything failed.
  void Close();
  const std::filesystem::path& Path() const { return path_; }

 private:
  void CloseAtomic();
  // Converts what was appended from start on to code page 932 and ends the
  // line.
  void EndLine(std::size_t start);

  std::filesystem::path path_;
  // The open file (in Atomic mode the temporary file beside the target)
  // and what is written to it on Close.
  int fd_ = -1;
  std::string pending_;
  // Atomic mode: the file that is replaced (the link's target for a
  // symbolic link) and the temporary file.
  std::filesystem::path target_;
  std::filesystem::path temp_;
  WriteMode mode_;
  bool closed_ = false;
};

// True when a new file can be made in folder: one is made under a temporary
// name and removed again.
bool CanCreateFiles(const std::filesystem::path& folder);

// The call that flushes a file or folder to disk (fsync by default). Tests
// put their own in place to see when it runs or to make it fail; nullptr
// puts fsync back.
using SyncFunction = int (*)(int fd);
void SetSyncFunction(SyncFunction sync);

// The whole file converted to UTF-8 (line ends kept); no value when it
// cannot be opened or read, or is no regular file (a folder, a named pipe,
// a device): those are refused without being read or waited for.
std::optional<std::string> ReadAll(const std::filesystem::path& path);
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
// or waited for. why takes the system's reason of a failure, where there is
// one.
ReadOutcome ReadBytes(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes,
                      std::error_code& why);
// The lines of a file, CR LF or bare LF as line end; no value when it
// cannot be opened or read.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path);
// Splits a text into lines at CR LF or LF.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace TextFile
