// The record of the last report run, kept in the print folder beside the
// report so that a program started later knows which files that run wrote
// and which data file held exactly its case. A small text file of the
// user's own (made 0600), written as the report's files are, with no
// flush to disk: a crash may lose it, and a program started then finds no
// record and no current report, the safe answer. It is no report file:
// its name is neither a print description file ("*.pdt") nor a figure or
// page file, and the layout never reads it.
//
// The text, ASCII lines, every name and path as the hex digits of its
// UTF-8 bytes (a name may hold any byte but "/" and NUL, a line feed too):
//   Vantor2 report run 1
//   folder <hex of the print folder's path>
//   case <hex of the case's path name as the report printed it>
//   casefile - | casefile <device> <inode> <size> <seconds> <nanoseconds>
//   chapter <hex of the name>                       (each chapter, in order)
//   file <hex of the name> <0|1 there> <device> <inode> <owner> <size> <seconds> <nanoseconds>
//   end
// A record that is not exactly that (a line missing or more, a number out
// of range, the end missing) is no record.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/FileWalk.h"
#include "printfile/ReportLayout.h"

namespace RunRecord {

// The record's name in the print folder.
inline constexpr const char* kName = "REPORTRUN.TXT";

// The largest record read, and the most files and chapters it may name:
// a run writes nine chapters and some hundred files at most.
inline constexpr std::size_t kMostBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMostFiles = 4096;
inline constexpr std::size_t kMostChapters = 16;

// The last report a run wrote: the print folder it went into, its files
// as the run left them, the name of the case's data file it printed, and
// the data file that holds exactly the case it was written for, once that
// is known (only its device, inode, size and time of writing are kept).
struct Record {
  std::filesystem::path folder;
  ReportLayout::RunFiles run;
  std::string caseName;
  std::optional<TextFile::FileLook> caseFile;
};

// The record's text.
std::string Text(const Record& record);
// The record a text holds; nothing for a text that is no whole record, or
// that names a file that could not be a name in the folder (empty, ".",
// "..", one with a "/" or a NUL), or a chapter that is not among its files.
std::optional<Record> Parse(std::string_view text);

// The record of the open folder: only a regular file (not a link) of the
// user's own (the effective user) of at most kMostBytes, read without
// following a link; nothing otherwise, and nothing for a text Parse does
// not take. Never throws.
std::optional<Record> Read(const TextFile::Folder& folder);
// Writes the record into the open folder: a new file beside it
// ("REPORTRUN.NEW", born 0600, nothing flushed) renamed over it, so that a
// reader finds the whole record or none; a link under the name is
// replaced, never followed. Quietly: where it cannot be written, the
// old record is removed (as far as it can be), so that no record outlives
// the report it tells of. Never throws.
void Write(const TextFile::Folder& folder, const Record& record);
// Removes the record of the open folder, quietly.
void Remove(const TextFile::Folder& folder);

}  // namespace RunRecord
