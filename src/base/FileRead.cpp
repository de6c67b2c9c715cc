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

bool HasExtension(const std::filesystem::path& path, std::string_view ext) {
  return EqualsNoCase(path.extension().string(), ext);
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

ReadOutcome ReadBytes(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes,
                      std::error_code& why) {
  bytes.clear();
  why.clear();
  // A folder, a named pipe and a device each have their reason.
  auto notRegular = [&why](const struct stat& st) {
    why = S_ISDIR(st.st_mode) ? std::make_error_code(std::errc::is_a_directory) : NotRegularFile();
    return ReadOutcome::Failed;
  };
  auto failed = [&why](int reason) {
    why = std::error_code(reason, std::generic_category());
    return ReadOutcome::Failed;
  };
  // The type and the size are looked at before anything is opened, and
  // again on what was opened, should something else have taken the name in
  // between.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return failed(errno);
  if (!S_ISREG(st.st_mode)) return notRegular(st);
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return ReadOutcome::TooLarge;
  int fd;
  do fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return failed(errno);
  ReadOutcome outcome = ReadOutcome::Read;
  if (::fstat(fd, &st) != 0) {
    outcome = failed(errno);
  } else if (!S_ISREG(st.st_mode)) {
    outcome = notRegular(st);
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
      if (n < 0) outcome = failed(errno);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (outcome == ReadOutcome::Read && got > maxBytes) outcome = ReadOutcome::TooLarge;
    bytes.resize(got);
  }
  ::close(fd);
  if (outcome != ReadOutcome::Read) std::string().swap(bytes);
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
