// Beside the procedures of the header: the glibc iconv converters and the
// way text goes through them (only the characters beyond ASCII), and the
// writer's file handling: temporary names, flushing to disk, renaming.
#include "base/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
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
// read at a time, and the first of them with its top bit set ends the run;
// the bytes after the last whole eight are looked at one by one.
size_t AsciiRunEnd(std::string_view in, size_t i) {
  for (std::uint64_t word; i + 8 <= in.size(); i += 8) {
    std::memcpy(&word, in.data() + i, 8);
    // The first byte with its top bit set, in the order of the bytes in
    // memory: the word's lowest byte first on a little-endian machine.
    if (const std::uint64_t high = word & 0x8080808080808080u) {
      if constexpr (std::endian::native == std::endian::little)
        return i + static_cast<size_t>(std::countr_zero(high)) / 8;
      else
        return i + static_cast<size_t>(std::countl_zero(high)) / 8;
    }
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

// The code page 932 bytes of the characters of the Basic Multilingual
// Plane met so far by this thread, by code point: 0 for one not met yet,
// otherwise one byte (below 0x100) or two (the lead byte high). A
// character the code page lacks has the "?" the converter writes for it.
// The converter keeps no state from one character to the next, so a
// character's bytes are the same wherever it stands.
using Cp932Table = std::array<std::uint16_t, 0x10000>;

Cp932Table& Cp932Of() {
  thread_local const std::unique_ptr<Cp932Table> table = std::make_unique<Cp932Table>();
  return *table;
}

// The code point of a well-formed sequence of two or three bytes (the
// length Utf8SequenceLength found), or 0 for an overlong form or a
// surrogate, which only the converter may judge.
char32_t BmpCodePoint(std::string_view s, size_t n) {
  const auto b = [&s](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (n == 2 && (b(0) >> 5) == 6) {
    const char32_t c = (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    return c >= 0x80 ? c : 0;
  }
  if (n == 3 && (b(0) >> 4) == 14) {
    const char32_t c = (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    return c >= 0x800 && (c < 0xD800 || c > 0xDFFF) ? c : 0;
  }
  return 0;
}

// One character or sequence the table does not give: a sequence that is no
// character of the plane goes to the converter alone, which writes "?" for
// it as it would in a run; a character met for the first time is converted
// and its bytes kept in the table.
void AppendByConverter(std::string& out, std::string_view sequence, char32_t c) {
  if (c == 0) {
    ToCp932Converter().Run(sequence, Utf8SequenceLength, out);
    return;
  }
  std::uint16_t& bytes = Cp932Of()[c];
  std::string one;
  ToCp932Converter().Run(sequence, Utf8SequenceLength, one);
  if (one.size() == 1)
    bytes = static_cast<unsigned char>(one[0]);
  else if (one.size() == 2)
    bytes = static_cast<std::uint16_t>(static_cast<unsigned char>(one[0]) << 8 | static_cast<unsigned char>(one[1]));
  out.append(one);  // more than two bytes never for this code page; not kept
}

// UTF-8 to code page 932, appended to out: the characters below 0x80 as
// they stand, every other one by the table, which the converter fills the
// first time a character is met (AppendByConverter). The bytes are set
// straight into room made at the end of out as long as the table gives
// them: a character there never takes more bytes in code page 932 than in
// UTF-8 (one byte for one, one or two for two or three).
void AppendUtf8AsCp932(std::string& out, std::string_view in) {
  const Cp932Table& table = Cp932Of();
  std::size_t used = out.size();
  out.resize(used + in.size());
  char* w = out.data() + used;
  size_t i = 0;
  while (i < in.size()) {
    const size_t end = AsciiRunEnd(in, i);
    std::memcpy(w, in.data() + i, end - i);
    w += end - i;
    i = end;
    while (i < in.size() && static_cast<unsigned char>(in[i]) >= 0x80) {
      const std::string_view rest = in.substr(i);
      // Most characters of a report are of three bytes, each of the two
      // after the first a continuation byte: their length is seen at once.
      const auto at = [&rest](size_t k) { return static_cast<unsigned char>(rest[k]); };
      const size_t n = rest.size() >= 3 && (at(0) >> 4) == 14 && (at(1) & 0xC0) == 0x80 && (at(2) & 0xC0) == 0x80
                           ? 3
                           : std::min(Utf8SequenceLength(rest), rest.size());
      const char32_t c = BmpCodePoint(rest, n);
      const std::uint16_t bytes = c == 0 ? 0 : table[c];
      if (bytes > 0xFF) {
        w[0] = static_cast<char>(bytes >> 8);
        w[1] = static_cast<char>(bytes & 0xFF);
        w += 2;
      } else if (bytes != 0) {
        *w++ = static_cast<char>(bytes);
      } else {
        // The long way, at the end of what is set so far; then room again
        // for the rest.
        out.resize(static_cast<std::size_t>(w - out.data()));
        AppendByConverter(out, rest.substr(0, n), c);
        used = out.size();
        out.resize(used + (rest.size() - n));
        w = out.data() + used;
      }
      i += n;
    }
  }
  out.resize(static_cast<std::size_t>(w - out.data()));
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

// A short name for a temporary file, unique but by chance, so that it fits
// wherever the target's name does.
std::string TemporaryName() {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
  char name[16];
  std::snprintf(name, sizeof name, ".~%08x", static_cast<unsigned>(random() ^ counter++));
  return name;
}

// Creates a new file under a temporary name in folder. -1 when it cannot.
int CreateTemporary(const std::filesystem::path& folder, std::filesystem::path& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = folder / TemporaryName();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Creates a new file under a temporary name in the open folder. -1 when it
// cannot.
int CreateTemporaryAt(int folder, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName();
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// The text of the symbolic link open as link (O_PATH, not followed).
std::error_code ReadLinkText(int link, std::string& text) {
  char buffer[PATH_MAX + 1];
  const ssize_t n = ::readlinkat(link, "", buffer, sizeof buffer);
  if (n < 0) return LastError();
  if (static_cast<std::size_t>(n) >= sizeof buffer) return std::make_error_code(std::errc::filename_too_long);
  text.assign(buffer, static_cast<std::size_t>(n));
  return {};
}

// The file that an atomic save of path replaces, as its folder (opened,
// into folder) and its name there. A symbolic link under the name is
// looked at without following it, its owner and its text from one opening
// of the link itself, so that nothing put in its place meanwhile is taken
// for it. A link the user who writes owns is followed to the file it names
// (there or not yet), link after link as long as each is the user's. A
// link of another user is never followed: its own name is the one
// replaced where othersLinksReplaced, otherwise the save is refused
// (OthersLink()). The reason when a folder cannot be opened or a name not
// looked at; folder is then open or -1. The folders are opened only to
// name files in them (O_PATH), so a folder that may be written but not
// listed serves as well.
std::error_code FindReplaced(const std::filesystem::path& path, bool othersLinksReplaced, int& folder,
                             std::string& name) {
  const std::filesystem::path parent = path.parent_path();
  folder = ::open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return LastError();
  name = path.filename().string();
  for (int hops = 0;; ++hops) {
    const int link = ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    // Nothing of the name yet: the file is new.
    if (link < 0) return errno == ENOENT ? std::error_code() : LastError();
    struct stat st {};
    std::string text;
    std::error_code failure;
    const bool isLink = ::fstat(link, &st) == 0 ? S_ISLNK(st.st_mode) : (failure = LastError(), false);
    const bool own = isLink && st.st_uid == ::geteuid();
    if (own) failure = ReadLinkText(link, text);
    ::close(link);
    if (failure) return failure;
    if (!isLink) return {};
    if (!own) return othersLinksReplaced ? std::error_code() : OthersLink();
    if (hops == 40) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    // The link's text is read from the link's folder, as the system reads
    // it: the folder it names is opened from there.
    const std::filesystem::path to(text);
    if (to.has_parent_path()) {
      const int next = ::openat(folder, to.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      if (next < 0) return LastError();
      ::close(folder);
      folder = next;
    }
    name = to.filename().string();
    // A link to a folder ("sub/"): no file to replace.
    if (name.empty()) return std::make_error_code(std::errc::is_a_directory);
  }
}

// The text a print or figure file is given room for at first: most of
// them hold less, so their text grows without being moved.
constexpr std::size_t kPrintFileRoom = 16 * 1024;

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

// Why the writer of an Atomic mode may not replace what has name in the
// open folder, looked at without following a link: a regular file its
// owner may not write (the mode bits decide, as the read-only attribute
// does where the data files come from, whoever writes), or one the user
// who writes may not (another user's file; only the folder's permission
// would govern the rename); a symbolic link of another user unless such
// links are replaced. Nothing when it may, or when nothing is there.
std::error_code RefusalToReplace(int folder, const std::string& name, bool othersLinksReplaced) {
  struct stat old;
  if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) return {};
  if (S_ISLNK(old.st_mode))
    return othersLinksReplaced || old.st_uid == ::geteuid() ? std::error_code() : OthersLink();
  if (!S_ISREG(old.st_mode)) return {};
  if ((old.st_mode & S_IWUSR) == 0) return WriteProtected();
  if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
    return std::make_error_code(std::errc::permission_denied);
  return {};
}

}  // namespace

void SetSyncFunction(SyncFunction sync) { syncFunction = sync; }

bool CanCreateFiles(const std::filesystem::path& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // The effective rights, as the making of a file is checked: writing and
  // entering the folder, on a file system that is not read-only.
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  AppendUtf8AsCp932(out, utf8);
  return out;
}

// The characters below 0x80 are copied as they stand and only the runs of
// other characters go through the converter, a character it cannot
// convert as "?". A character that is not below 0x80 starts with a byte of
// 0x80 or above and is Cp932SequenceLength bytes long (its trail byte may
// lie below 0x80, so a run steps over whole characters).
std::string FromCp932(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  size_t i = 0;
  while (i < bytes.size()) {
    i = AppendAsciiRun(out, bytes, i);
    const size_t start = i;
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x80)
      i += std::min(Cp932SequenceLength(bytes.substr(i)), bytes.size() - i);
    if (i > start) FromCp932Converter().Run(bytes.substr(start, i - start), Cp932SequenceLength, out);
  }
  return out;
}

int Cp932Length(std::string_view utf8) {
  if (IsAscii(utf8)) return static_cast<int>(utf8.size());
  // Converted into a text kept for the purpose, so that counting takes no
  // new memory each time.
  thread_local std::string converted;
  converted.clear();
  AppendUtf8AsCp932(converted, utf8);
  return static_cast<int>(converted.size());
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

std::vector<FolderEntry> ReadFolder(const std::filesystem::path& folder, std::error_code& ec) {
  ec.clear();
  std::vector<FolderEntry> entries;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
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

namespace {
// The reasons of this module's own that the system has no number for.
enum Reason { kWriteProtected = 1, kNotRegularFile = 2, kOthersLink = 3 };
class ReasonCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "TextFile"; }
  std::string message(int reason) const override {
    return reason == kWriteProtected  ? "the file is write-protected"
           : reason == kOthersLink    ? "a symbolic link of another user"
                                      : "not a regular file";
  }
};
const ReasonCategory reasonCategory;

// One cause: the system's number (or a reason of this module's own), and
// the sentence after the path when a file is read and when it is written
// (one sentence for both where the words are the same). "%s" is where the
// path goes when it does not start the sentence.
struct CauseRow {
  int error;
  const char* read;
  const char* write;
};

// The one table of causes. Every errno that opening, reading, writing,
// flushing, renaming or deleting a file or making a folder can give.
constexpr CauseRow kCauses[] = {
    {ENOENT, "%s がありません。", "%s を置くフォルダーがありません。"},
    {EISDIR, "%s はフォルダーです。", "%s と同じ名前のフォルダーがあるため、ファイルを書き込めません。"},
    {EACCES, "%s を読み取る権限がありません。", "%s を作成・変更する権限がありません。"},
    {EPERM, "%s を読み取る権限がありません。", "%s を作成・変更する権限がありません。"},
    {EFBIG, "%s はファイルが大きすぎます。", "%s はファイルが大きすぎます。"},
    {EOVERFLOW, "%s はファイルが大きすぎます。", "%s はファイルが大きすぎます。"},
    {EIO, "入出力エラーのため、%s を読み取れません。", "入出力エラーのため、%s を書き込めません。"},
    {ENOSPC, nullptr, "ディスクの空き容量が足りないため、%s を書き込めません。"},
    {EDQUOT, nullptr, "ディスクの使用量が上限に達したため、%s を書き込めません。"},
    {EROFS, nullptr, "%s は読み取り専用のファイルシステムにあるため、変更できません。"},
    {ENOTDIR, nullptr, "%s の途中に、フォルダーではなくファイルがあります。"},
    {ENAMETOOLONG, nullptr, "%s は名前が長すぎます。"},
    {ELOOP, nullptr, "%s はシンボリックリンクが循環しているか、多すぎます。"},
    {ENXIO, "%s はファイルではなく、パイプまたはデバイスです。", "%s はファイルではなく、パイプまたはデバイスです。"},
    {ENODEV, "%s はファイルではなく、パイプまたはデバイスです。", "%s はファイルではなく、パイプまたはデバイスです。"},
    {EMFILE, nullptr, "開いているファイルが多すぎるため、%s を開けません。"},
    {ENFILE, nullptr, "システム全体で開いているファイルが多すぎるため、%s を開けません。"},
    {ENOMEM, nullptr, "メモリが足りないため、%s を扱えません。"},
    {ETXTBSY, nullptr, "%s は実行中のプログラムが使っているため、変更できません。"},
    {EBUSY, nullptr, "%s は使用中のため、変更できません。"},
    {EEXIST, nullptr, "%s と同じ名前のものが既にあります。"},
    {ENOTEMPTY, nullptr, "%s は空でないフォルダーです。"},
    {EXDEV, nullptr, "%s を別のファイルシステムへ移せません。"},
    {EMLINK, nullptr, "%s のリンクまたは項目の数が上限に達しています。"},
    {EINVAL, nullptr, "%s はこのファイルシステムでは使えない名前か操作です。"},
    {EAGAIN, nullptr, "%s は一時的に使えません。もう一度お試しください。"},
    {EINTR, nullptr, "%s の処理が中断されました。"},
    {ESTALE, nullptr, "%s はファイルサーバー上で無くなりました。"},
    {ETIMEDOUT, nullptr, "%s のファイルサーバーが応答しません。"},
    {ENOLCK, nullptr, "%s をロックできません。"},
    {EOPNOTSUPP, nullptr, "%s のファイルシステムはこの操作に対応していません。"},
    {EBADF, nullptr, "%s を扱えません（ファイルが閉じられています）。"},
};

std::string Fill(const char* sentence, const std::string& path) {
  std::string text(sentence);
  text.replace(text.find("%s"), 2, path);
  return text;
}

}  // namespace

std::error_code WriteProtected() { return {kWriteProtected, reasonCategory}; }
std::error_code NotRegularFile() { return {kNotRegularFile, reasonCategory}; }
std::error_code OthersLink() { return {kOthersLink, reasonCategory}; }

std::string CauseText(std::error_code code, const std::filesystem::path& path, Operation operation) {
  const std::string p = path.empty() ? std::string("ファイル") : path.string();
  const bool read = operation == Operation::Read;
  if (code == WriteProtected()) return p + " は読み取り専用のファイルのため、上書きできません。";
  if (code == NotRegularFile()) return p + " はファイルではなく、パイプまたはデバイスです。";
  if (code == OthersLink()) return p + " は他のユーザーのシンボリックリンクのため、書き込めません。";
  // The system's own errors (errno values) under either category.
  if (code && (code.category() == std::generic_category() || code.category() == std::system_category())) {
    for (const CauseRow& row : kCauses)
      if (row.error == code.value()) return Fill(read && row.read ? row.read : row.write, p);
  }
  const char* general = read ? " を読み取れません" : " を作成・変更できません";
  if (!code) return p + general + "。";
  return p + general + "（エラー番号 " + std::to_string(code.value()) + "）。";
}

std::optional<FileFailure> CurrentFileFailure(const std::filesystem::path& fallback, Operation operation) {
  try {
    throw;
  } catch (const Error& e) {
    if (e.path.empty()) return std::nullopt;
    return FileFailure{e.path, CauseText(e.code, e.path, operation)};
  } catch (const std::filesystem::filesystem_error& e) {
    const std::filesystem::path& path = e.path1().empty() ? fallback : e.path1();
    return FileFailure{path, CauseText(e.code(), path, operation)};
  } catch (const std::system_error& e) {
    return FileFailure{fallback, CauseText(e.code(), fallback, operation)};
  } catch (const std::bad_alloc&) {
    // Without a file to name, too little memory in general words.
    if (fallback.empty()) return FileFailure{{}, "メモリが足りません。"};
    return FileFailure{fallback, CauseText(std::make_error_code(std::errc::not_enough_memory), fallback, operation)};
  } catch (...) {
    return std::nullopt;
  }
}

std::string CauseText(const Error& error) {
  if (error.path.empty()) return error.what();
  return CauseText(error.code, error.path);
}

void Writer::MakeOverName() {
  const std::filesystem::path folder = path_.parent_path();
  std::filesystem::path temp;
  fd_ = CreateTemporary(folder.empty() ? "." : folder, temp);
  if (fd_ < 0) throw Failed(path_);
  if (::rename(temp.c_str(), path_.c_str()) != 0) {
    const Error error = Failed(path_);
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp.c_str());
    throw error;
  }
}

Writer::Writer(std::filesystem::path file, WriteMode mode) : path_(std::move(file)), mode_(mode) {
  const std::filesystem::path& path = path_;
  if (Atomic()) {
    const bool othersLinksReplaced = mode_ == WriteMode::AtomicReplacingOthersLinks;
    // A file its owner may not write is kept, whoever writes: the mode
    // bits decide, as the read-only attribute does where the data files
    // come from. Only a folder's permission would govern the rename, so a
    // file this user may not write (another user's) is kept as well, as
    // opening it for writing would have failed.
    std::error_code refused = FindReplaced(path, othersLinksReplaced, folder_, name_);
    if (!refused) refused = RefusalToReplace(folder_, name_, othersLinksReplaced);
    if (!refused) {
      fd_ = CreateTemporaryAt(folder_, tempName_);
      if (fd_ < 0) refused = LastError();
    }
    if (refused) {
      if (folder_ >= 0) ::close(folder_);
      folder_ = -1;
      throw Error("cannot replace " + path.string(), path, refused);
    }
    return;
  }
  if (mode_ == WriteMode::NewFile) {
    pending_.reserve(kPrintFileRoom);
    // A name that nothing has (not even a link) takes the new file at once;
    // so does a name whose file or link could be removed first. A name
    // taken again after the removal, or one whose holder does not go (a
    // folder: the rename then names the cause), is met by the new file made
    // beside it and renamed over it.
    const auto create = [&path] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); };
    fd_ = create();
    if (fd_ >= 0) return;
    if (errno != EEXIST) throw Failed(path);
    if (::unlink(path.c_str()) == 0) {
      fd_ = create();
      if (fd_ >= 0) return;
      if (errno != EEXIST) throw Failed(path);
    }
    MakeOverName();
    return;
  }
  // As a stream opened for output: created or emptied.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) throw Failed(path);
}

Writer::~Writer() {
  if (closed_) return;
  if (Atomic()) {
    // Never completed: the old file stays as it was.
    ::close(fd_);
    ::unlinkat(folder_, tempName_.c_str(), 0);
    ::close(folder_);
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
  std::error_code failure;
  auto step = [&failure](bool ok) {
    if (!ok && !failure) failure = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    return ok;
  };
  bool ok = step(WriteAll(fd_, pending_));
  // The replaced file's group and permission bits stay; a new file has
  // those the process gives new files. The group is given where the system
  // lets this user give it (a group the user belongs to), before the bits,
  // which a change of group may clear. Only the read, write and run bits
  // are taken: a saved case is no program to run with its owner's or its
  // group's rights (setuid, setgid), and sticky means nothing on a file.
  struct stat old {};
  bool replacing = false;
  if (ok) {
    replacing = ::fstatat(folder_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
    struct stat now {};
    if (replacing && ::fstat(fd_, &now) == 0 && now.st_gid != old.st_gid)
      (void)::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
    if (replacing) ok = step(::fchmod(fd_, old.st_mode & 0777) == 0);
  }
  // On disk before it takes the old file's place.
  ok = ok && step(Sync(fd_) == 0);
  ok = step(::close(fd_) == 0) && ok;
  fd_ = -1;
  // The old file may have been protected (or taken from this user, or a
  // link of another user put in its place) while the text was written:
  // asked again just before it is replaced. The rename within the folder
  // replaces whatever has the name then, and follows nothing.
  if (ok) {
    const std::error_code refused =
        RefusalToReplace(folder_, name_, mode_ == WriteMode::AtomicReplacingOthersLinks);
    if (refused) {
      failure = refused;
      ok = false;
    }
  }
  ok = ok && step(::renameat(folder_, tempName_.c_str(), folder_, name_.c_str()) == 0);
  if (!ok) {
    ::unlinkat(folder_, tempName_.c_str(), 0);
    ::close(folder_);
    folder_ = -1;
    throw Error("cannot write " + path_.string(), path_, failure);
  }
  // The rename reaches the disk with the folder. The file is in place
  // either way, so a folder that cannot be flushed (or opened to be) does
  // not fail the write.
  const int dir = ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    Sync(dir);
    ::close(dir);
  }
  ::close(folder_);
  folder_ = -1;
}

void Writer::Close() {
  if (closed_) return;
  closed_ = true;
  if (Atomic()) {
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
