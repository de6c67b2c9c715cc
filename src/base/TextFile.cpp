// Beside the procedures of the header: the glibc iconv converters and the
// way text goes through them (only the characters beyond ASCII), and the
// writer's file handling: temporary names, flushing to disk, renaming.
#include "base/TextFile.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <vector>

namespace TextFile {
namespace {

// A glibc iconv conversion from one encoding to another.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw Error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }

  // Converts in, appending to out; an input sequence that cannot be
  // converted is skipped by skip(in, pos) bytes and written as "?".
  template <typename Skip>
  void Run(std::string_view in, Skip skip, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[4096];
    while (srcLeft > 0) {
      char* dst = buf;
      size_t dstLeft = sizeof buf;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buf, dst - buf);
      if (r == static_cast<size_t>(-1)) {
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a cut sequence at the end): one "?" for it.
        size_t n = skip(std::string_view(src, srcLeft));
        if (n == 0 || n > srcLeft) n = 1;
        src += n;
        srcLeft -= n;
        out.push_back('?');
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
  }

 private:
  iconv_t cd_;
};

// The length in bytes of the character that starts s, in UTF-8 and in code
// page 932: how far a run of characters steps, and what the converter
// skips, as one "?", when it cannot convert the character. A byte that
// starts no character counts alone, a cut sequence as far as it goes.
size_t Utf8SequenceLength(std::string_view s) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  for (size_t i = 1; i < n; ++i)
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
  return n;
}

// A lead byte of code page 932 starts a character of two bytes only when
// the next byte can follow it (0x40 to 0xFC but 0x7F). Otherwise it stands
// alone, as one "?", and the next byte starts a character of its own: a
// comma, a quote or a line end after a lead byte cut from its partner
// stays what it is.
size_t Cp932SequenceLength(std::string_view s) {
  const unsigned char c = static_cast<unsigned char>(s[0]);
  const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
  if (!lead || s.size() < 2) return 1;
  const unsigned char next = static_cast<unsigned char>(s[1]);
  return next >= 0x40 && next <= 0xFC && next != 0x7F ? 2 : 1;
}

// Where the run of bytes below 0x80 that starts at i ends. Eight bytes are
// read at a time while none of them has its top bit set; the byte-by-byte
// loop then finds the exact end.
size_t AsciiRunEnd(std::string_view in, size_t i) {
  for (std::uint64_t word; i + 8 <= in.size(); i += 8) {
    std::memcpy(&word, in.data() + i, 8);
    if (word & 0x8080808080808080u) break;
  }
  while (i < in.size() && static_cast<unsigned char>(in[i]) < 0x80) ++i;
  return i;
}

// The characters below 0x80 are the same bytes in both encodings.
bool IsAscii(std::string_view s) { return AsciiRunEnd(s, 0) == s.size(); }

// Appends the run of characters below 0x80 that starts at i and returns
// where it ends.
size_t AppendAsciiRun(std::string& out, std::string_view in, size_t i) {
  const size_t end = AsciiRunEnd(in, i);
  out.append(in.substr(i, end - i));
  return end;
}

// Appends in converted by converter() (UTF-8 to code page 932 or back), a
// character it cannot convert as "?". Both encodings write the characters
// below 0x80 as the same bytes, so those are copied as they stand and only
// the runs of other characters go through the converter. A character of
// either encoding that is not below 0x80 starts with a byte of 0x80 or
// above and is length(s) bytes long (a trail byte of code page 932 may lie
// below 0x80, so the run steps over whole characters).
void AppendBeyondAscii(std::string& out, std::string_view in, Converter& (*converter)(),
                       size_t (*length)(std::string_view)) {
  size_t i = 0;
  while (i < in.size()) {
    i = AppendAsciiRun(out, in, i);
    const size_t start = i;
    while (i < in.size() && static_cast<unsigned char>(in[i]) >= 0x80) i += std::min(length(in.substr(i)), in.size() - i);
    if (i > start) converter().Run(in.substr(start, i - start), length, out);
  }
}

std::string ConvertBeyondAscii(std::string_view in, Converter& (*converter)(),
                               size_t (*length)(std::string_view)) {
  std::string out;
  out.reserve(in.size() + in.size() / 2);
  AppendBeyondAscii(out, in, converter, length);
  return out;
}

// One converter for each direction and thread (an iconv descriptor keeps
// state and is not shared), made when first needed.
Converter& ToCp932Converter() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}

Converter& FromCp932Converter() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

// UTF-8 to code page 932, appended to out.
void AppendUtf8AsCp932(std::string& out, std::string_view in) {
  AppendBeyondAscii(out, in, ToCp932Converter, Utf8SequenceLength);
}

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

SyncFunction syncFunction = nullptr;

int Sync(int fd) { return syncFunction ? syncFunction(fd) : ::fsync(fd); }

// The file that a write to path replaces: a symbolic link is followed to
// its target, also to one that does not exist yet.
std::filesystem::path FollowLinks(std::filesystem::path p) {
  std::error_code ec;
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(p, ec); ++hops) {
    const std::filesystem::path to = std::filesystem::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p;
}

// Creates a new file under a short unique name in folder, so that the
// temporary name fits wherever the target's name does. -1 when it cannot.
int CreateTemporary(const std::filesystem::path& folder, std::filesystem::path& temp) {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[16];
    std::snprintf(name, sizeof name, ".~%08x", static_cast<unsigned>(random() ^ counter++));
    temp = folder / name;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The error of a file that could not be created or written, with reason
// (errno unless told) as the system's reason.
Error Failed(const std::filesystem::path& path, int reason = errno) {
  return Error("cannot write " + path.string(), path, std::error_code(reason, std::generic_category()));
}

}  // namespace

void SetSyncFunction(SyncFunction sync) { syncFunction = sync; }

bool CanCreateFiles(const std::filesystem::path& folder) {
  std::filesystem::path temp;
  const int fd = CreateTemporary(folder, temp);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(temp.c_str());
  return true;
}

std::string ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return ConvertBeyondAscii(utf8, ToCp932Converter, Utf8SequenceLength);
}

std::string FromCp932(std::string_view bytes) {
  return ConvertBeyondAscii(bytes, FromCp932Converter, Cp932SequenceLength);
}

int Cp932Length(std::string_view utf8) {
  if (IsAscii(utf8)) return static_cast<int>(utf8.size());
  return static_cast<int>(ConvertBeyondAscii(utf8, ToCp932Converter, Utf8SequenceLength).size());
}

namespace {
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
// The reasons of this module's own that the system has no number for.
class ReasonCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "TextFile"; }
  std::string message(int) const override { return "the file is write-protected"; }
};
const ReasonCategory reasonCategory;
}  // namespace

std::error_code WriteProtected() { return {1, reasonCategory}; }

std::string CauseText(std::error_code code, const std::filesystem::path& path) {
  const std::string p = path.empty() ? std::string("ファイル") : path.string();
  if (code == WriteProtected()) return p + " は読み取り専用のファイルのため、上書きできません。";
  // The system's own errors (errno values) under either category.
  if (code && (code.category() == std::generic_category() || code.category() == std::system_category())) {
    switch (code.value()) {
      case EACCES:
      case EPERM:
        return p + " を作成・変更する権限がありません。";
      case ENOSPC:
        return "ディスクの空き容量が足りないため、" + p + " を書き込めません。";
      case EDQUOT:
        return "ディスクの使用量が上限に達したため、" + p + " を書き込めません。";
      case EROFS:
        return p + " は読み取り専用のファイルシステムにあるため、変更できません。";
      case ENOENT:
        return p + " を置くフォルダーがありません。";
      case ENOTDIR:
        return p + " の途中に、フォルダーではなくファイルがあります。";
      case EISDIR:
        return p + " と同じ名前のフォルダーがあるため、ファイルを書き込めません。";
      case ENAMETOOLONG:
        return p + " は名前が長すぎます。";
      default:
        break;
    }
  }
  if (!code) return p + " を作成・変更できません。";
  return p + " を作成・変更できません（" + code.message() + "）。";
}

std::string CauseText(const Error& error) {
  if (error.path.empty()) return error.what();
  return CauseText(error.code, error.path);
}

Writer::Writer(const std::filesystem::path& path, WriteMode mode) : path_(path), mode_(mode) {
  if (mode_ == WriteMode::Atomic) {
    target_ = FollowLinks(path);
    // A file its owner may not write is kept, whoever writes: the mode
    // bits decide, as the read-only attribute does where the data files
    // come from. Only a folder's permission would govern the rename, so a
    // file this user may not write (another user's) is kept as well, as
    // opening it for writing would have failed.
    struct stat old;
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      if ((old.st_mode & S_IWUSR) == 0) throw Error("write-protected " + path.string(), path, WriteProtected());
      if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        throw Failed(path, EACCES);
    }
    const std::filesystem::path folder = target_.parent_path();
    fd_ = CreateTemporary(folder.empty() ? "." : folder, temp_);
    if (fd_ < 0) throw Failed(path);
    return;
  }
  if (mode_ == WriteMode::NewFile) {
    // A name that nothing has yet (not even a link) takes the new file at
    // once; otherwise the new file is made beside it and renamed over it.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) return;
    if (errno != EEXIST) throw Failed(path);
    const std::filesystem::path folder = path.parent_path();
    std::filesystem::path temp;
    fd_ = CreateTemporary(folder.empty() ? "." : folder, temp);
    if (fd_ < 0) throw Failed(path);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
      const Error error = Failed(path);
      ::close(fd_);
      ::unlink(temp.c_str());
      throw error;
    }
    return;
  }
  // As a stream opened for output: created or emptied.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) throw Failed(path);
}

Writer::~Writer() {
  if (closed_) return;
  if (mode_ == WriteMode::Atomic) {
    // Never completed: the old file stays as it was.
    ::close(fd_);
    ::unlink(temp_.c_str());
    return;
  }
  // Dropped unclosed (a write that failed on the way): what was written so
  // far stays in the file.
  WriteAll(fd_, pending_);
  ::close(fd_);
}

void Writer::Write(std::string_view text) {
  AppendUtf8AsCp932(pending_, text);
}

void Writer::Line(std::string_view text) {
  // The text in code page 932. Most lines (every figure record) are ASCII,
  // already their own bytes in code page 932, and are copied as they stand.
  if (IsAscii(text))
    pending_.append(text);
  else
    AppendUtf8AsCp932(pending_, text);
  pending_.append("\r\n", 2);
}

void Writer::EndLine(std::size_t start) {
  // The line was built in UTF-8 at the end of the file's text. A line of
  // ASCII only is already its code page 932 bytes; any other is converted
  // from a copy into the place it took.
  const std::string_view line = std::string_view(pending_).substr(start);
  if (!IsAscii(line)) {
    const std::string utf8(line);
    pending_.resize(start);
    AppendUtf8AsCp932(pending_, utf8);
  }
  pending_.append("\r\n", 2);
}

void Writer::CloseAtomic() {
  // The reason of the first step that fails.
  int failure = 0;
  auto step = [&failure](bool ok) {
    if (!ok && failure == 0) failure = errno != 0 ? errno : EIO;
    return ok;
  };
  bool ok = step(WriteAll(fd_, pending_));
  // The replaced file's permission bits stay; a new file has those the
  // process gives new files.
  struct stat old;
  if (ok && ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ok = step(::fchmod(fd_, old.st_mode & 07777) == 0);
  // On disk before it takes the old file's place.
  ok = ok && step(Sync(fd_) == 0);
  ok = step(::close(fd_) == 0) && ok;
  fd_ = -1;
  ok = ok && step(::rename(temp_.c_str(), target_.c_str()) == 0);
  if (!ok) {
    ::unlink(temp_.c_str());
    throw Failed(path_, failure);
  }
  // The rename reaches the disk with the folder. The file is in place
  // either way, so a folder that cannot be flushed does not fail the write.
  const std::filesystem::path folder = target_.parent_path();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    Sync(dir);
    ::close(dir);
  }
}

void Writer::Close() {
  if (closed_) return;
  closed_ = true;
  if (mode_ == WriteMode::Atomic) {
    CloseAtomic();
    return;
  }
  bool ok = WriteAll(fd_, pending_);
  int failure = ok ? 0 : errno;
  if (::close(fd_) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  fd_ = -1;
  if (!ok) throw Failed(path_, failure);
}

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
  // Only a regular file is read: a named pipe would wait for a writer, a
  // device may never end, a folder holds no text. The type is looked at
  // before anything is opened, and again on what was opened (without
  // waiting for a writer), should something else have taken the name in
  // between.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  int fd;
  do fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    // The size is a hint: the file may grow or shrink while it is read.
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
      if (got == bytes.size()) bytes.resize(bytes.size() * 2);
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      got += static_cast<size_t>(n);
    }
    bytes.resize(got);
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return FromCp932(bytes);
}

ReadOutcome ReadBytes(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes,
                      std::error_code& why) {
  bytes.clear();
  why.clear();
  // A folder has a reason of its own; a named pipe or a device none.
  auto notRegular = [&why](const struct stat& st) {
    if (S_ISDIR(st.st_mode)) why = std::error_code(EISDIR, std::generic_category());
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

std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path) {
  auto all = ReadAll(path);
  if (!all) return std::nullopt;
  return SplitLines(*all);
}

}  // namespace TextFile
