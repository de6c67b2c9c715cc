#include "reports/RunRecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>
#include <vector>

#include "base/TextFile.h"

namespace RunRecord {

namespace {

constexpr std::string_view kHead = "Vantor2 report run 1";
// The name the record is written under before it takes its own.
constexpr const char* kNewName = "REPORTRUN.NEW";
// The longest name or path kept, in bytes (a path of the system is at
// most 4096).
constexpr std::size_t kMostNameBytes = 4096;

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The bytes of hex digits (lower case, two to a byte, no NUL among the
// bytes); nothing for anything else or more than kMostNameBytes.
std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0 || hex.size() / 2 > kMostNameBytes) return std::nullopt;
  std::string out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

// A name of a file directly in a folder.
bool IsFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// The fields of a line between single blanks.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = line.find(' ', start);
    fields.push_back(line.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return fields;
}

// A whole number of decimal digits (a minus sign where signed) that the
// type T holds; nothing else.
template <typename T>
std::optional<T> Number(std::string_view field) {
  if (field.empty() || field.size() > 24) return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  // from_chars takes no "+", nor a leading blank; a "-0" of a signed type
  // is zero.
  return value;
}

// Device, inode, size, seconds and nanoseconds of a file, from five
// fields.
bool Identity(const std::vector<std::string_view>& f, std::size_t at, dev_t& dev, ino_t& ino, off_t& size,
              timespec& written) {
  const auto d = Number<std::uint64_t>(f[at]);
  const auto i = Number<std::uint64_t>(f[at + 1]);
  const auto s = Number<std::int64_t>(f[at + 2]);
  const auto sec = Number<std::int64_t>(f[at + 3]);
  const auto nsec = Number<std::int64_t>(f[at + 4]);
  if (!d || !i || !s || !sec || !nsec || *s < 0 || *nsec < 0 || *nsec > 999'999'999) return false;
  if (*d > std::numeric_limits<dev_t>::max() || *i > std::numeric_limits<ino_t>::max() ||
      *s > std::numeric_limits<off_t>::max() || *sec > std::numeric_limits<time_t>::max() ||
      *sec < std::numeric_limits<time_t>::min())
    return false;
  dev = static_cast<dev_t>(*d);
  ino = static_cast<ino_t>(*i);
  size = static_cast<off_t>(*s);
  written.tv_sec = static_cast<time_t>(*sec);
  written.tv_nsec = static_cast<long>(*nsec);
  return true;
}

std::string IdentityText(dev_t dev, ino_t ino, off_t size, const timespec& written) {
  return std::to_string(static_cast<std::uint64_t>(dev)) + " " + std::to_string(static_cast<std::uint64_t>(ino)) + " " +
         std::to_string(static_cast<std::int64_t>(size)) + " " + std::to_string(static_cast<std::int64_t>(written.tv_sec)) +
         " " + std::to_string(static_cast<std::int64_t>(written.tv_nsec));
}

// The record's lines, each without its line end.
std::vector<std::string> Lines(const Record& record) {
  std::vector<std::string> lines;
  lines.emplace_back(kHead);
  lines.push_back("folder " + Hex(record.folder.string()));
  lines.push_back("case " + Hex(record.caseName));
  if (const auto& c = record.caseFile)
    lines.push_back("casefile " + IdentityText(c->dev, c->ino, c->size, c->written));
  else
    lines.emplace_back("casefile -");
  for (const std::string& chapter : record.run.chapters) lines.push_back("chapter " + Hex(chapter));
  for (const ReportLayout::RunFile& f : record.run.files)
    lines.push_back("file " + Hex(f.name) + (f.there ? " 1 " : " 0 ") +
                    std::to_string(static_cast<std::uint64_t>(f.device)) + " " +
                    std::to_string(static_cast<std::uint64_t>(f.inode)) + " " +
                    std::to_string(static_cast<std::uint64_t>(f.owner)) + " " +
                    std::to_string(static_cast<std::int64_t>(f.size)) + " " +
                    std::to_string(static_cast<std::int64_t>(f.written.tv_sec)) + " " +
                    std::to_string(static_cast<std::int64_t>(f.written.tv_nsec)));
  lines.emplace_back("end");
  return lines;
}

}  // namespace

std::string Text(const Record& record) {
  std::string text;
  for (const std::string& line : Lines(record)) text += line + "\r\n";
  return text;
}

std::optional<Record> Parse(std::string_view text) {
  if (text.size() > kMostBytes) return std::nullopt;
  // Every line ends with its line end: a text cut short after a line end
  // still lacks its last line.
  if (text.empty() || text.back() != '\n') return std::nullopt;
  const std::vector<std::string> lines = TextFile::SplitLines(text);
  if (lines.size() < 5 || lines.front() != kHead || lines.back() != "end") return std::nullopt;
  Record record;
  std::size_t at = 1;
  const auto field = [&](std::string_view key) -> std::optional<std::string_view> {
    const std::string_view line = lines[at];
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ') return std::nullopt;
    ++at;
    return line.substr(key.size() + 1);
  };
  const auto folder = field("folder");
  const auto folderText = folder ? FromHex(*folder) : std::nullopt;
  if (!folderText || folderText->empty()) return std::nullopt;
  record.folder = *folderText;
  const auto caseHex = field("case");
  if (!caseHex) return std::nullopt;
  const auto caseName = FromHex(*caseHex);
  if (!caseName) return std::nullopt;
  record.caseName = *caseName;
  const auto caseFile = field("casefile");
  if (!caseFile) return std::nullopt;
  if (*caseFile != "-") {
    const std::vector<std::string_view> f = Fields(*caseFile);
    TextFile::FileLook look;
    if (f.size() != 5 || !Identity(f, 0, look.dev, look.ino, look.size, look.written)) return std::nullopt;
    record.caseFile = look;
  }
  const std::size_t last = lines.size() - 1;
  while (at < last && lines[at].starts_with("chapter ")) {
    const auto name = FromHex(*field("chapter"));
    if (!name || !IsFileName(*name) || record.run.chapters.size() >= kMostChapters) return std::nullopt;
    record.run.chapters.push_back(*name);
  }
  while (at < last) {
    const auto rest = field("file");
    if (!rest) return std::nullopt;
    const std::vector<std::string_view> f = Fields(*rest);
    if (f.size() != 8 || record.run.files.size() >= kMostFiles) return std::nullopt;
    ReportLayout::RunFile file;
    const auto name = FromHex(f[0]);
    if (!name || !IsFileName(*name) || (f[1] != "0" && f[1] != "1")) return std::nullopt;
    file.name = *name;
    file.there = f[1] == "1";
    const auto owner = Number<std::uint64_t>(f[4]);
    if (!owner || *owner > std::numeric_limits<uid_t>::max()) return std::nullopt;
    file.owner = static_cast<uid_t>(*owner);
    // The identity fields, the owner taken out of their midst.
    const std::vector<std::string_view> identity{f[2], f[3], f[5], f[6], f[7]};
    if (!Identity(identity, 0, file.device, file.inode, file.size, file.written)) return std::nullopt;
    record.run.files.push_back(std::move(file));
  }
  // Every chapter is one of the run's files, named once.
  for (const std::string& chapter : record.run.chapters) {
    std::size_t found = 0;
    for (const ReportLayout::RunFile& f : record.run.files) found += f.name == chapter ? 1 : 0;
    if (found != 1) return std::nullopt;
  }
  return record;
}

std::optional<Record> Read(const TextFile::Folder& folder) {
  if (!folder.IsOpen()) return std::nullopt;
  int fd;
  do fd = ::openat(folder.Fd(), kName, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  bool whole = false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
      static_cast<std::uintmax_t>(st.st_size) <= kMostBytes) {
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      if (n == 0) {
        whole = true;
        break;
      }
      bytes.append(buffer, static_cast<std::size_t>(n));
      if (bytes.size() > kMostBytes) break;
    }
  }
  ::close(fd);
  if (!whole) return std::nullopt;
  try {
    return Parse(bytes);
  } catch (...) {
    return std::nullopt;
  }
}

void Remove(const TextFile::Folder& folder) {
  if (folder.IsOpen()) (void)::unlinkat(folder.Fd(), kName, 0);
}

void Write(const TextFile::Folder& folder, const Record& record) {
  if (!folder.IsOpen()) return;
  try {
    // Made whole under a name of its own, as the report's files are made
    // (nothing flushed), then renamed over the record: whatever has the
    // record's name (a link too) goes with the rename and is never
    // followed.
    TextFile::Writer out(folder, kNewName, TextFile::WriteMode::NewFile, 0600);
    for (const std::string& line : Lines(record)) out.Line(line);
    out.Close();
    if (::renameat(folder.Fd(), kNewName, folder.Fd(), kName) != 0) throw std::system_error(errno, std::generic_category());
  } catch (...) {
    (void)::unlinkat(folder.Fd(), kNewName, 0);
    Remove(folder);
  }
}

}  // namespace RunRecord
