// Reading the program's files and folders: a file's bytes or text with a
// limit on its size (a file too large, or one that grows without end, is
// refused with bounded memory), a folder's entries in one reading, and
// file names in any letter case.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/FileWalk.h"

namespace TextFile {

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
// The same for the open folder (FileWalk.h), read from that handle.
std::vector<FolderEntry> ReadFolderAt(const Folder& folder, std::error_code& ec);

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
