// Writing the program's files: the text in UTF-8 written in code page 932
// with CR LF line ends, created or replaced (never appended): plainly, as a
// new file, or atomically through a temporary file beside the target that
// is flushed and renamed over it (the rules for links, modes and
// protected files with WriteMode).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace TextFile {

// How a Writer treats the file it replaces.
enum class WriteMode {
  // Create or replace the file.
  Plain,
  // Write to a temporary file beside the target, which Close flushes to
  // disk and renames over it: a failed write never harms the old file, and
  // a power cut after Close never leaves an empty one. The replaced file's
  // permission bits (read, write and run of owner, group and others; never
  // setuid, setgid or sticky) are kept, and its group where the writer may
  // give the file that group (one the user belongs to). A symbolic link that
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

}  // namespace TextFile
