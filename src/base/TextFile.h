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
#include <utility>
#include <vector>

namespace TextFile {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
  Error(const std::string& what, std::filesystem::path file)
      : std::runtime_error(what), path(std::move(file)) {}
  // The file that could not be written; empty when the error names none.
  std::filesystem::path path;
};

// UTF-8 to code page 932; a character the code page cannot hold becomes "?".
std::string ToCp932(std::string_view utf8);
// Code page 932 to UTF-8; a byte sequence that is not code page 932 becomes "?".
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
  // is replaced.
  Atomic,
  // Create or replace the file, and remove any file in the same folder whose
  // name differs only in letter case: the print folder holds one file per
  // name whatever the letter case its writers use.
  ReplaceAnyCase,
};

// Writes a text file line by line (create or replace, never append). The
// file is created or opened when the writer is made; the text is kept in
// memory and reaches the file in one write on Close (or, quietly, when the
// writer goes away unclosed).
class Writer {
 public:
  explicit Writer(const std::filesystem::path& path, WriteMode mode = WriteMode::Plain);
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Writes text (UTF-8) followed by CR LF.
  void Line(std::string_view text);
  // Writes text without a line end.
  void Write(std::string_view text);
  // Flushes and closes; throws Error when anything failed.
  void Close();
  const std::filesystem::path& Path() const { return path_; }

 private:
  void CloseAtomic();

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

// The call that flushes a file or folder to disk (fsync by default). Tests
// put their own in place to see when it runs or to make it fail; nullptr
// puts fsync back.
using SyncFunction = int (*)(int fd);
void SetSyncFunction(SyncFunction sync);

// The whole file converted to UTF-8 (line ends kept); empty when it cannot
// be opened.
std::optional<std::string> ReadAll(const std::filesystem::path& path);
// The lines of a file, CR LF or bare LF as line end; empty when it cannot
// be opened.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path);
// Splits a text into lines at CR LF or LF.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace TextFile
