// Why a file of the program could not be read or written, said to the
// engineer: the error a writer throws, the reasons of the program's own
// that the system has no number for, and the one table of causes in
// Japanese.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace TextFile {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
  Error(const std::string& what, std::filesystem::path file, std::error_code why = {},
        std::filesystem::path where = {}, uid_t holder = static_cast<uid_t>(-1))
      : std::runtime_error(what), path(std::move(file)), code(why), at(std::move(where)), owner(holder) {}
  // The file that could not be written; empty when the error names none.
  std::filesystem::path path;
  // The system's reason; empty when none is known.
  std::error_code code;
  // Where on the way to the file the program refused it, when that is not
  // the file itself: the symbolic link of another user in a folder of the
  // path, or the folder that is no longer the one opened. The cause names
  // it in place of the file.
  std::filesystem::path at;
  // ReplacedMeanwhile(): the owner of the file that has the name now (-1:
  // nothing has it).
  uid_t owner = static_cast<uid_t>(-1);
};

// A file's name or path as the engineer is shown it and as the reports
// print it: every control character (the C0 controls with line feed,
// carriage return and tab, DEL, and the C1 controls) replaced by "?", as a
// character the reports' code page cannot hold is printed, so that a name
// can never break a line of a message, a caption or a report file.
std::string ShownName(std::string_view name);
// True when name holds such a character.
bool HasControlCharacter(std::string_view name);

// What the program was doing with a file when the system refused it.
enum class Operation { Read, Write, Run };

// Why a file or folder could not be opened or read (Operation::Read),
// created, written or deleted (Operation::Write), or a program started
// (Operation::Run), as one Japanese sentence
// that names the whole path (as ShownName shows it). Every cause of the program's files is said
// from this one table, in the words of the operation where they differ: a
// missing file or folder, a folder, a named pipe or device
// (NotRegularFile()), no permission, a file too large, an input/output
// error, a full disk (or quota), a read-only file system, a file where a
// folder should be, a name too long, too many open files, too little
// memory, a write-protected file (WriteProtected()), a symbolic link of
// another user (OthersLink()), a folder replaced since it was opened
// (FolderReplaced()), a file of another user not to be written (OthersFile()),
// a name another user holds in a folder with the sticky bit
// (OthersNameInStickyFolder()), a program the user may not run or the system cannot
// run, and the other errors of the file functions. An error the table does not know is said in
// general words with its number; no reason at all, in general words only.
std::string CauseText(std::error_code code, const std::filesystem::path& path,
                      Operation operation = Operation::Write);
// The cause of a writer's error: CauseText of its code and of the place it
// was refused at, else of its path; its own text when it names no file.
std::string CauseText(const Error& error);
// The reason of a writer in Atomic mode that meets a file its owner may not
// write (no owner write bit): it does not replace it.
std::error_code WriteProtected();
// The reason of a writer in Atomic mode that meets, under the name it is to
// write, a symbolic link another user made: it neither follows the link
// nor replaces it.
std::error_code OthersLink();
// The reason of a writer that finds, where the folder it was given should
// be, another folder (the folder was renamed or replaced since it was
// opened): it writes nothing.
std::error_code FolderReplaced();
// The reason of a writer in Atomic mode that meets, under the name it is to
// write, a file of another user that this user may not write.
std::error_code OthersFile();
// The reason of a writer in Atomic mode that meets, under the name it is to
// write, a file or symbolic link of another user in a folder with the
// sticky bit that is not this user's: only that user (the folder's owner,
// the superuser) may rename over it.
std::error_code OthersNameInStickyFolder();
// The reason of a writer in Atomic mode that finds, once its file was
// renamed onto the name, another file under the name (or none): someone
// who may rename in the folder took the temporary's name or the name
// itself meanwhile. The error names the owner of what has the name now.
std::error_code ReplacedMeanwhile();
// The cause of ReplacedMeanwhile(), naming owner (-1: nothing has the
// name).
std::string ReplacedMeanwhileText(const std::filesystem::path& path, uid_t owner);
// The warning of a save into a folder where others may take the saved
// file's name (OthersMayTakeNames): the folder of file and what they could
// do there.
std::string SharedFolderWarning(const std::filesystem::path& file);
// The name of the user uid as the messages name a file's owner: the name
// the password database gives, else "ユーザー番号 <uid>".
std::string OwnerName(uid_t uid);
// The reason of a reader that meets a named pipe, a socket or a device
// where a file should be: it does not open it.
std::error_code NotRegularFile();

// The cause of the error being handled (in a catch block) when it is one of
// a file: a TextFile::Error that names a file (the cause said of the place
// it was refused at, where it has one), a
// std::filesystem::filesystem_error (its first path, else fallback) or a
// std::system_error (of fallback), said by CauseText; too little memory in
// general words. Nothing for any other error, which the caller describes.
struct FileFailure {
  std::filesystem::path path;  // empty when the error names no file
  std::string cause;
};
std::optional<FileFailure> CurrentFileFailure(const std::filesystem::path& fallback,
                                              Operation operation = Operation::Write);

}  // namespace TextFile
