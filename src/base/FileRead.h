// Reading the program's files and folders: a file's bytes or text with a
// limit on its size (a file too large, or one that grows without end, is
// refused with bounded memory), a folder's entries in one reading, and
// file names in any letter case.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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
// The extension of the name of path (".VT2"), before any spaces that end
// the name: a name copied from a Windows share, or mistyped, may end in
// one ("case.VT2 "), which is part of the name on this system and is
// kept, while the extension tells the kind of file as Windows reads it.
std::string ExtensionOf(const std::filesystem::path& path);
// True when the extension of path (ExtensionOf) is ext (".VT2"), in any
// letter case.
bool HasExtension(const std::filesystem::path& path, std::string_view ext);
// pathName with its extension (ExtensionOf) replaced by ext, or ext added
// where it has none, the spaces that end the name kept after it:
// "q1.RQ2 " with ".VT2" gives "q1.VT2 ".
std::string WithExtension(const std::string& pathName, std::string_view ext);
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
// A file as it was read through its folder (ReadThroughFolder): the folder
// its name is in, walked once and open (its path the folder part of the
// path given), and what the open file itself told once it was read (fstat
// of the descriptor read, never a second look at the name): which file it
// is and its rights, its owner, and the first symbolic link of another
// user followed on the way to it (empty when there was none).
// cp932Name: the name of the file read as it stands in the folder, when it
// was found as the name given in code page 932 bytes (Cp932NameOf), else
// empty.
// file: the file read, named by the folder it is in as the system knows
// that folder (every link on the way resolved, also one in place of a
// folder of the path given).
struct ReadPlace {
  Folder folder;
  FileLook look;
  uid_t owner = 0;
  std::filesystem::path othersLink;
  std::string cp932Name;
  std::filesystem::path file;
};

// The name (UTF-8) as a file copied from a Windows machine without
// conversion is named: its code page 932 bytes, when they are no UTF-8 (so
// no other name of this system's has them) and read back as the same
// name; empty for a name that has no such form (ASCII, a character the
// code page cannot hold).
std::string Cp932NameOf(std::string_view name);

// The bytes of the regular file path as ReadBytes reads them, reached
// through the folder handle of one walk (OpenFolderToReadAt): the folder
// part of path is walked once, the file's name opened from that folder,
// and a symbolic link under the name followed from its own folder, a link
// at a time (at most kMostLinks), each looked at without following it, so
// that the file read is the file looked at, whatever is renamed or put in
// place of a folder or file meanwhile. A name that is no regular file is
// refused before it is opened for reading, and the open file is looked at
// again. A name given that is not in its folder is looked for there in
// code page 932 bytes too (a file of the Windows era). On success place
// tells the file read (the rule above); otherwise it is as it was. The
// steps: Walked, the folder is open and the file not yet; Read, the file
// is read and not yet looked at.
// atStep, when given, is called at each step of the read (ReadStep), for
// a caller that acts there as a colleague would (renames a file or a
// folder): the tests play a race so, in the same order every time.
enum class ReadStep { Walked, Read };
using ReadSteps = std::function<void(ReadStep step)>;
ReadOutcome ReadThroughFolder(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes,
                              std::error_code& why, ReadPlace& place, const ReadSteps& atStep = {});

// The lines of a file, CR LF or bare LF as line end; no value when it
// cannot be opened or read or is larger than maxBytes (the reason in why,
// as ReadAll).
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path,
                                                  std::error_code* why = nullptr,
                                                  std::size_t maxBytes = kMaxTextBytes);
// Splits a text into lines at CR LF or LF.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace TextFile
