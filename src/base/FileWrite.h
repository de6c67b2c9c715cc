// Writing the program's files: the text in UTF-8 written in code page 932
// with CR LF line ends, created or replaced (never appended): plainly, as a
// new file, or atomically through a temporary file beside the target that
// is flushed and renamed over it (the rules for links, modes and
// protected files with WriteMode). Every writer reaches the folder of its
// file by the walk of FileWalk.h (a symbolic link on the way is followed
// only when the user or the superuser owns it) and makes, replaces and
// removes its files relative to that open folder.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/FileWalk.h"
#include "base/OwnersRights.h"

namespace TextFile {

// How a Writer treats the file it replaces.
enum class WriteMode {
  // Create or replace the file (a link at its name followed as the walk
  // follows one, the link of another user refused: OthersLink()). Only the
  // tests write plainly: a file of the program is written Atomic (a file
  // the engineer keeps) or NewFile (a file of the print folder).
  Plain,
  // Write to a temporary file beside the target, which Close flushes to
  // disk and renames over it: a failed write never harms the old file, and
  // a power cut after Close never leaves an empty one. The temporary is
  // born private: no name at all where the file system makes unnamed files
  // (it is given one only once its text is whole, just before the rename),
  // else a name of its own; either way with no more rights than the owner's
  // read and write of the file it replaces (0600 where there is none yet),
  // its group set before its text is written. Just before the rename it
  // takes the replaced file's permission bits (read, write and run of
  // owner, group and others; never setuid, setgid or sticky), or those of
  // any new file of the process, and it keeps the replaced file's group
  // where the writer may give the file that group (one the user belongs
  // to), so that the colleagues of a shared case can still write it. A
  // temporary of the user's that a save cut short left in the folder (one
  // older than ten minutes) goes with the next save into that folder.
  // A symbolic link that the user who writes (or the superuser) owns stays
  // a link and its target is replaced (also one not there yet; a chain only
  // as far as each link is followed); a link of another user is neither
  // followed nor replaced: the writer fails (OthersLink(), naming that
  // link) before anything is written. The link is looked at without
  // following it, its owner and its text in one look, and the file it
  // names is replaced by a rename within its folder, which never follows
  // whatever has the name by then. A file without its owner's write
  // permission is not replaced, also not by the superuser: the writer
  // fails (WriteProtected()), when it is made and again just before the
  // rename, should the file have been protected (or a link of another user
  // put in its place) meanwhile. Nor is a file the user who writes may not
  // write: OthersFile() for another user's, no permission (EACCES) for
  // one's own. In a folder with the sticky bit that is not the user's, a
  // file or link of another user under the name (which only he may rename
  // over) fails the writer before anything is written, and again just
  // before the rename: OthersNameInStickyFolder(). After the rename the
  // name must hold the file written (the same device and inode as the
  // handle written): whoever may rename in the folder (any member of a
  // group's folder without the sticky bit) can put a file of his own over
  // the temporary's name between its naming and the rename, or over the
  // name itself just after; the writer then fails with
  // ReplacedMeanwhile(), naming the owner of what has the name.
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
  // of any new file of the process, within the writer's limit (set as the
  // file is made: O_CREAT's mode, which the mask then narrows). No other file with the same content
  // changes (a hard link of the old file keeps the old text). Nothing is
  // flushed: the new file is empty when it takes the name.
  NewFile,
  // NewFile for a name the caller has just seen free (a report run that
  // read its folder): the file is made under the name at once, and only
  // where the name is taken after all (made or linked since) does whatever
  // has it go first, as NewFile removes it. A link is never followed
  // either way.
  NewFileInFreeName,
};

// Where a file goes beyond its path.
struct Placement {
  // The folder the file's name must be in, opened before: a writer whose
  // walk reaches another folder (the folder was renamed, or another put in
  // its place, since it was opened) writes nothing (FolderReplaced(),
  // naming the folder). None: the folder the walk reaches.
  const Folder* folder = nullptr;
  // The most permission bits the file may have (the export beside a case
  // has no more than the case).
  mode_t rightsLimit = 0777;
  // The file the engineer last read or wrote under the name, when known.
  // Whoever may rename in the folder (any member of a group's folder
  // without the sticky bit) can put a file of looser rights in its place,
  // or take it away: the save then takes no more rights than that file
  // had, and its group (or, where the user cannot give that group, no
  // rights of a group), so that a case protected stays protected.
  const FileLook* last = nullptr;
  // Atomic modes: called just before the temporary (named temp in the
  // open folder) is renamed over the name, for a caller that acts there as
  // a colleague who takes the name meanwhile would (the tests play that
  // race the same every run); none: nothing is called.
  std::function<void(int folder, const char* temp)> beforeRename{};
  // Atomic modes: the temporary is made without a name where the file
  // system can (true, as the program does), or always with a name (false,
  // as on a file system that cannot).
  bool unnamedTemporary = true;
};

// Writes a text file line by line (create or replace, never append). The
// text is given in UTF-8 and written in code page 932, a character the code
// page cannot hold as "?" (as ToCp932). The file is created or opened when
// the writer is made; the text is kept in memory and reaches the file in
// one write on Close (or, quietly, when the writer goes away unclosed;
// in Atomic mode the text is then dropped and the old file stays).
class Writer {
 public:
  // Every writer names its mode: none is taken for granted.
  Writer(std::filesystem::path path, WriteMode mode, const Placement& place = {});
  // The file name in the open folder (its path is the folder's path /
  // name): nothing of the folder's path is walked again. The NewFile
  // modes use the folder only while the writer is made and keep no handle
  // of it (NameFolder is not open); the other modes keep one. A new file
  // takes no more permission bits than rightsLimit (and the process's
  // mask), and the group group when one is given (not -1): where the user
  // cannot give it that group, the file has no rights of a group (NewFile
  // mode).
  Writer(const Folder& folder, const std::string& name, WriteMode mode, mode_t rightsLimit = 0777,
         gid_t group = static_cast<gid_t>(-1));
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
  // What was written and has not reached the file yet (code page 932), and
  // the same replaced by bytes: a writer that finishes what it wrote before
  // the file is closed (FigureWriter) mends its own records there.
  std::string_view Unwritten() const { return pending_; }
  void ReplaceUnwritten(std::string bytes) { pending_ = std::move(bytes); }
  // Flushes and closes; throws Error when anything failed.
  void Close();
  const std::filesystem::path& Path() const { return path_; }
  // The folder the file's name is in, as the writer reached it (open while
  // the writer lives; not open for a NewFile writer made in an open
  // folder).
  const Folder& NameFolder() const { return nameFolder_; }
  // After Close of an Atomic writer: the permission bits the file took.
  mode_t Rights() const { return rights_; }
  // After Close of an Atomic writer: the file written, as it took the name.
  const FileLook& Written() const { return written_; }
  // The folder the file took its name in (Atomic modes: the followed
  // link's folder) may have the name taken by someone other than the
  // user: it is one others may write (OthersMayWrite) without the sticky
  // bit, the folder's group read from groups. Known once the writer is
  // made.
  bool FolderSharedWithoutSticky(const GroupLookup& groups = SystemGroup) const;

 private:
  // Opens or makes the file name in the open folder dir.
  void Open(int dir, const std::string& name);
  void OpenAtomic(int dir, const std::string& name);
  void CloseAtomic();
  // CloseAtomic's steps, in their order. A step that can fail answers
  // false and leaves the reason in failure unless one is there already.
  static bool Noted(bool ok, std::error_code& failure);
  // Writes the text to the temporary and flushes it to disk.
  bool WriteTemporary(std::error_code& failure);
  // Gives the temporary its group and permission bits (rights_), and
  // notes it as written_.
  bool GiveTemporaryRights(std::error_code& failure);
  // Asks again whether the file under the name may be replaced.
  bool MayStillReplace(std::error_code& failure) const;
  // Closes the temporary's handle, after reading into mine which file it
  // is when ok.
  bool CloseTemporary(bool ok, struct stat& mine, std::error_code& failure);
  // Hands the temporary to beforeRename_, then renames it over the name.
  bool RenameOverName(std::error_code& failure);
  // Removes the temporary where it is still the file written, and throws
  // the failure.
  [[noreturn]] void DropTemporaryAndFail(const struct stat& mine, const std::error_code& failure) const;
  // Throws unless the name holds the file written (mine) after the rename.
  void CheckNameHoldsWritten(const struct stat& mine) const;
  // Flushes the folder, so that the rename reaches the disk; a folder that
  // cannot be flushed does not fail the write.
  void FlushFolder() const;
  // Makes the new file under a temporary name and renames it over the
  // name.
  void MakeOverName(int dir, const std::string& name);
  // The error of the file with the system's reason (errno unless told),
  // or with a refusal of the program's, said of the place at.
  [[noreturn]] void Fail(int reason = 0) const;
  [[noreturn]] void Fail(std::error_code reason, const std::filesystem::path& at = {}) const;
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
  // The folder of the file's name, open.
  Folder nameFolder_;
  // Atomic modes: the folder of the file that is replaced (the followed
  // link's target for a symbolic link), open, its path, and that file's
  // name and the temporary file's name in it (empty while the temporary
  // has no name).
  Folder folder_;
  std::filesystem::path shownFolder_;
  std::string name_;
  std::string tempName_;
  mode_t rightsLimit_ = 0777;
  // Atomic modes: Placement::beforeRename and unnamedTemporary.
  std::function<void(int folder, const char* temp)> beforeRename_;
  bool unnamedTemporary_ = true;
  // Atomic modes: the file last read or written under the name, when
  // known (Placement::last); the file written.
  bool lastKnown_ = false;
  FileLook last_;
  FileLook written_;
  // The most bits the file may take where old (the file it replaces, none
  // for a new file) is what has the name.
  mode_t Limit(const struct stat* old) const;
  mode_t rights_ = 0;
  WriteMode mode_;
  bool closed_ = false;
};

// The permission bits of a new file of the process: 0666 less the
// process's mask (umask).
mode_t NewFileRights();

// True when folder is a folder in which the user may make new files, as
// the system answers for the user's effective rights (nothing is written
// to find out).
bool CanCreateFiles(const std::filesystem::path& folder);

// The call that flushes a file or folder to disk (fsync by default). Tests
// put their own in place to see when it runs or to make it fail; nullptr
// puts fsync back.
using SyncFunction = int (*)(int fd);
void SetSyncFunction(SyncFunction sync);

// The name of a temporary file an Atomic writer gives: ".~" and eight hex
// digits. True for such a name.
bool IsTemporaryName(std::string_view name);

}  // namespace TextFile
