#include "base/FileRead.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "base/Cp932.h"
#include "base/FileCauses.h"
#include "base/TextChars.h"

namespace TextFile {
namespace {

// True when name matches pat, "?" standing for any one byte and "*" for
// any run of bytes. The caller upper-cases both.
bool WildcardMatch(std::string_view pat, std::string_view name) {
  size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || pat[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pat.size() && pat[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

char UpperAsciiChar(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

}  // namespace

std::string UpperAscii(std::string_view s) {
  std::string r(s);
  for (char& ch : r) ch = UpperAsciiChar(ch);
  return r;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return UpperAsciiChar(x) == UpperAsciiChar(y); });
}

namespace {

// The length of pathName without the spaces that end it.
std::size_t WithoutEndingSpaces(std::string_view pathName) {
  const std::size_t last = pathName.find_last_not_of(' ');
  return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace

std::string ExtensionOf(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return std::filesystem::path(name.substr(0, WithoutEndingSpaces(name))).extension().string();
}

bool HasExtension(const std::filesystem::path& path, std::string_view ext) {
  return EqualsNoCase(ExtensionOf(path), ext);
}

std::string WithExtension(const std::string& pathName, std::string_view ext) {
  const std::size_t kept = WithoutEndingSpaces(pathName);
  std::filesystem::path p(pathName.substr(0, kept));
  p.replace_extension(ext);
  return p.string() + pathName.substr(kept);
}

std::vector<std::filesystem::path> FindNoCase(const std::filesystem::path& folder,
                                              std::string_view pattern) {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  std::string pat = UpperAscii(pattern);
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (WildcardMatch(pat, UpperAscii(it->path().filename().string()))) found.push_back(it->path());
  }
  return found;
}

namespace {
// The entries of the folder openat(at, name) opens.
std::vector<FolderEntry> ReadFolderOf(int at, const char* name, std::error_code& ec) {
  ec.clear();
  std::vector<FolderEntry> entries;
  const int fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    ec = std::error_code(errno, std::generic_category());
    return entries;
  }
  // Closed on every way out, also when a name cannot be kept.
  const struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  alignas(8) char buffer[32768];
  for (;;) {
    const ssize_t got = ::getdents64(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      ec = std::error_code(errno, std::generic_category());
      break;
    }
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
      at += entry->d_reclen;
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      EntryKind kind = EntryKind::Other;
      switch (entry->d_type) {
        case DT_REG: kind = EntryKind::Regular; break;
        case DT_LNK: kind = EntryKind::Link; break;
        case DT_DIR: kind = EntryKind::Folder; break;
        case DT_UNKNOWN: kind = EntryKind::Unknown; break;
        default: break;
      }
      entries.push_back({std::string(name), kind});
    }
  }
  return entries;
}
}  // namespace

std::vector<FolderEntry> ReadFolder(const std::filesystem::path& folder, std::error_code& ec) {
  return ReadFolderOf(AT_FDCWD, folder.c_str(), ec);
}

std::vector<FolderEntry> ReadFolderAt(const Folder& folder, std::error_code& ec) {
  return ReadFolderOf(folder.Fd(), ".", ec);
}

namespace {

ReadOutcome Failed(std::error_code& why, int reason) {
  why = std::error_code(reason, std::generic_category());
  return ReadOutcome::Failed;
}

// A folder, a named pipe and a device each have their reason.
ReadOutcome NotRegular(std::error_code& why, const struct stat& st) {
  why = S_ISDIR(st.st_mode) ? std::make_error_code(std::errc::is_a_directory) : NotRegularFile();
  return ReadOutcome::Failed;
}

// Reads the open file fd (looked at before as st) whole, as ReadBytes
// reads it.
ReadOutcome ReadOpen(int fd, struct stat& st, std::size_t maxBytes, std::string& bytes, std::error_code& why) {
  ReadOutcome outcome = ReadOutcome::Read;
  if (::fstat(fd, &st) != 0) {
    outcome = Failed(why, errno);
  } else if (!S_ISREG(st.st_mode)) {
    outcome = NotRegular(why, st);
  } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    outcome = ReadOutcome::TooLarge;
  } else {
    // The size is a hint: the file may grow or shrink while it is read. One
    // byte beyond the limit tells a file that grew past it.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    while (outcome == ReadOutcome::Read) {
      if (got == bytes.size()) {
        if (got > maxBytes) {
          outcome = ReadOutcome::TooLarge;
          break;
        }
        bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
      }
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) outcome = Failed(why, errno);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (outcome == ReadOutcome::Read && got > maxBytes) outcome = ReadOutcome::TooLarge;
    bytes.resize(got);
  }
  if (outcome != ReadOutcome::Read) std::string().swap(bytes);
  return outcome;
}

// The path the system knows the open folder fd by now (every link on the
// way to it resolved), through the process's own handle of it; fallback
// where there is none (no /proc, a folder removed).
std::filesystem::path PathOfFolder(int fd, const std::filesystem::path& fallback) {
  std::error_code ec;
  const std::filesystem::path known = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
  return !ec && known.is_absolute() && ::access(known.c_str(), F_OK) == 0 ? known : fallback;
}

int OpenAt(int at, const char* name, int flags) {
  int fd;
  do fd = ::openat(at, name, flags | O_CLOEXEC | O_NOFOLLOW);
  while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

ReadOutcome ReadBytes(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes,
                      std::error_code& why) {
  bytes.clear();
  why.clear();
  // The type and the size are looked at before anything is opened, and
  // again on what was opened, should something else have taken the name in
  // between.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Failed(why, errno);
  if (!S_ISREG(st.st_mode)) return NotRegular(why, st);
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return ReadOutcome::TooLarge;
  int fd;
  do fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return Failed(why, errno);
  const ReadOutcome outcome = ReadOpen(fd, st, maxBytes, bytes, why);
  ::close(fd);
  return outcome;
}

std::string Cp932NameOf(std::string_view name) {
  if (IsAscii(name)) return {};
  std::string bytes = ToCp932(name);
  if (FromCp932(bytes) != name) return {};
  // Bytes that read as UTF-8 too are another name on this system.
  for (std::size_t i = 0; i < bytes.size();) {
    const TextChars::Char ch = TextChars::Decode(std::string_view(bytes).substr(i));
    if (ch.code == TextChars::kNotAChar) return bytes;
    i += ch.length;
  }
  return {};
}

ReadOutcome ReadThroughFolder(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes,
                              std::error_code& why, ReadPlace& place, const ReadSteps& atStep) {
  bytes.clear();
  why.clear();
  const std::filesystem::path parent = path.parent_path();
  std::filesystem::path othersLink;
  WalkFailure failure;
  Folder folder = OpenFolderToReadAt(AT_FDCWD, {}, parent.empty() ? std::filesystem::path(".") : parent, failure,
                                     othersLink);
  if (!folder.IsOpen()) {
    why = failure.code;
    return ReadOutcome::Failed;
  }
  folder = Folder(folder.Release(), parent);
  if (atStep) atStep(ReadStep::Walked);
  // The name, and each link under it, from the folder it is in: a link is
  // followed from its own folder by the same walk.
  Folder at = folder.Copy();
  std::filesystem::path shown = parent;
  std::string name = path.filename().string();
  std::string cp932Name;
  int fd = -1;
  struct stat st {};
  // Every turn of the loop counts, a link followed or a name that became a
  // link between the look and the open: a race kept up never keeps the
  // reader here.
  for (int hops = 0;; ++hops) {
    if (hops > kMostLinks) return Failed(why, ELOOP);
    if (!at.IsOpen()) return Failed(why, errno);
    if (name.empty() || name == "." || name == "..") return Failed(why, EISDIR);
    const Folder look(OpenAt(at.Fd(), name.c_str(), O_PATH));
    if (!look.IsOpen() && errno == ENOENT && hops == 0) {
      // A name of the Windows era: the same name in code page 932 bytes.
      const std::string legacy = Cp932NameOf(name);
      if (!legacy.empty() && ::faccessat(at.Fd(), legacy.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0) {
        cp932Name = name = legacy;
        continue;
      }
      errno = ENOENT;
    }
    if (!look.IsOpen()) return Failed(why, errno);
    if (::fstat(look.Fd(), &st) != 0) return Failed(why, errno);
    if (S_ISLNK(st.st_mode)) {
      if (!FollowsLinkOf(st.st_uid) && othersLink.empty()) othersLink = shown / name;
      std::string text;
      if (const std::error_code e = LinkText(look.Fd(), text)) {
        why = e;
        return ReadOutcome::Failed;
      }
      if (text.empty()) return Failed(why, ENOENT);
      const std::filesystem::path to(text);
      if (to.has_parent_path()) {
        std::filesystem::path reached;
        Folder next = OpenFolderToReadAt(at.Fd(), shown, to.parent_path(), failure, othersLink, &reached);
        if (!next.IsOpen()) {
          why = failure.code;
          return ReadOutcome::Failed;
        }
        at = std::move(next);
        shown = reached;
      }
      name = to.filename().string();
      continue;
    }
    // Refused before it is opened for reading: a device is never opened.
    if (!S_ISREG(st.st_mode)) return NotRegular(why, st);
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return ReadOutcome::TooLarge;
    fd = OpenAt(at.Fd(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    // A link put under the name since it was looked at: followed as any.
    if (fd < 0 && errno == ELOOP) continue;
    if (fd < 0) return Failed(why, errno);
    break;
  }
  ReadOutcome outcome = ReadOpen(fd, st, maxBytes, bytes, why);
  if (outcome == ReadOutcome::Read) {
    if (atStep) atStep(ReadStep::Read);
    // What is remembered of the file comes from the file read.
    if (::fstat(fd, &st) != 0) {
      outcome = Failed(why, errno);
      std::string().swap(bytes);
    } else {
      place.folder = std::move(folder);
      place.look = {st.st_dev, st.st_ino, static_cast<mode_t>(st.st_mode & 0777), st.st_gid, st.st_size, st.st_mtim};
      place.owner = st.st_uid;
      place.othersLink = std::move(othersLink);
      place.cp932Name = std::move(cp932Name);
      // Named by the folder it is really in: a link in place of a folder
      // on the path leads elsewhere than the path through it says.
      place.file = PathOfFolder(at.Fd(), shown) / name;
    }
  }
  ::close(fd);
  return outcome;
}

std::optional<std::string> ReadAll(const std::filesystem::path& path, std::error_code* why, std::size_t maxBytes) {
  std::string bytes;
  std::error_code reason;
  // The limit plus one stays representable.
  const std::size_t limit = std::min(maxBytes, std::numeric_limits<std::size_t>::max() - 1);
  const ReadOutcome read = ReadBytes(path, limit, bytes, reason);
  if (read != ReadOutcome::Read) {
    if (read == ReadOutcome::TooLarge) reason = std::make_error_code(std::errc::file_too_large);
    if (why) *why = reason;
    return std::nullopt;
  }
  return FromCp932(bytes);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
    lines.emplace_back(text.substr(start, stop - start));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path, std::error_code* why,
                                                  std::size_t maxBytes) {
  auto all = ReadAll(path, why, maxBytes);
  if (!all) return std::nullopt;
  return SplitLines(*all);
}

}  // namespace TextFile
