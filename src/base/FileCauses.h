// Why a file of the program could not be read or written, said to the
// engineer: the error a writer throws, the reasons of the program's own
// that the system has no number for, and the one table of causes in
// Japanese.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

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

}  // namespace TextFile
