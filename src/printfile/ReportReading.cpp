/*
 * Opens the templates folder and the print folder, lists the chapters to lay out, and reads each
 * chapter with the page files, templates and figures its pages name. Reading::Open has to run
 * first, because it sets the folder listings and the installer that later lookups and checks rest
 * on. Reading::Chapter then parses a chapter and fills the caches in files_, which FilesRead
 * answers from without touching the disk. Listings and caches are keyed by upper-case name. Files
 * read through ReadChecked are judged by the status of the opened descriptor, so the check and the
 * bytes concern the same file. Refusals and faults gather for the report.
 */
#include "printfile/ReportReading.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

#include "base/OwnersRights.h"
#include "base/TextChars.h"
#include "base/TextFile.h"
#include "printfile/ReportChapters.h"

namespace ReportLayout {

namespace {

using Path = std::filesystem::path;

// The whole text has to be the number: "1.5" passes, while "1.5x" fails because parsing stops
// before the end. from_chars also takes "inf" and "nan", which isfinite turns away. v may have
// been written even when the result is false.
bool ParseNumber(std::string_view s, double& v) {
  if (s.empty()) return false;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

// Cuts at the last dot: "VT_901.PFM" gives "VT_901" and "a.b.c" gives "a.b". A name without a dot
// comes back whole.
std::string StemOf(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// ------------------------------------------------------------ files

// The largest file the layout reads: far more than any chapter or figure.
constexpr std::size_t kMostBytes = std::size_t{16} << 20;

// Reads the regular file name of the open folder (never through a link:
// the report run writes none) whole; st: the file as it was opened.
TextFile::ReadOutcome ReadAt(const TextFile::Folder& folder, const std::string& name, std::string& bytes,
                             std::error_code& why, struct stat& st) {
  bytes.clear();
  st = {};
  int fd;
  // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the type check below then
  // turns the pipe away. O_NOFOLLOW makes a link fail with ELOOP, the code ReadCause looks for.
  // Opening relative to the held descriptor keeps to the same folder even if its path is renamed.
  do fd = ::openat(folder.Fd(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    why = std::error_code(errno, std::generic_category());
    return TextFile::ReadOutcome::Failed;
  }
  TextFile::ReadOutcome outcome = TextFile::ReadOutcome::Read;
  // Type and size are asked of the descriptor, not the name, so they describe the very file the
  // loop reads. The same st goes back to the caller for its owner and identity checks.
  if (::fstat(fd, &st) != 0) {
    why = std::error_code(errno, std::generic_category());
    outcome = TextFile::ReadOutcome::Failed;
  } else if (!S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? std::make_error_code(std::errc::is_a_directory) : TextFile::NotRegularFile();
    outcome = TextFile::ReadOutcome::Failed;
  } else if (static_cast<std::uintmax_t>(st.st_size) > kMostBytes) {
    outcome = TextFile::ReadOutcome::TooLarge;
  } else {
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = std::error_code(errno, std::generic_category());
        outcome = TextFile::ReadOutcome::Failed;
        break;
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
      // The size is tested again here because a file can grow after fstat. At most one buffer
      // beyond the limit is held before the loop stops; a file of exactly 16 MiB still passes.
      if (bytes.size() > kMostBytes) {
        outcome = TextFile::ReadOutcome::TooLarge;
        break;
      }
    }
  }
  ::close(fd);
  // Part of a file is not handed back: a failure in mid-read would otherwise look like a short
  // chapter. Neither of the two places that find a file too large sets why, so it is set here for
  // both.
  if (outcome != TextFile::ReadOutcome::Read) bytes.clear();
  if (outcome == TextFile::ReadOutcome::TooLarge) why = std::make_error_code(std::errc::file_too_large);
  return outcome;
}

// Why the file name of the open folder could not be opened, as the
// engineer is told: a symbolic link (which the layout never follows) is
// called one, not a loop of links.
std::string ReadCause(const TextFile::Folder& folder, const Path& path, const std::string& name, std::error_code why) {
  struct stat st {};
  // The error code alone does not prove that this name is the link, so the entry itself is looked
  // at without following it. If it is no link by now, the general wording is used.
  if (why == std::errc::too_many_symbolic_link_levels &&
      ::fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
    return TextFile::ShownName((path / name).string()) + " はファイルではなく、シンボリックリンクのため、読みません。";
  return TextFile::CauseText(why, path / name, TextFile::Operation::Read);
}

}  // namespace

// The result is the name as the folder spells it, which is the one to open on a file system that
// tells letter cases apart. The pointer leads into byUpper and ends when that map is replaced, as
// OpenPrintFolder does for a known run.
const std::string* FolderFiles::Find(std::string_view name) const {
  const auto it = byUpper.find(Upper(name));
  return it == byUpper.end() ? nullptr : &it->second;
}

// The result is UTF-8 text. either takes precedence over utf8: with it set, FileTextAsUtf8 does
// the decoding. Otherwise utf8 drops a leading byte order mark, and without utf8 the bytes are
// converted from CP932. On failure cause holds the sentence to show.
std::optional<std::string> FolderFiles::Read(const std::string& name, bool utf8, std::string& cause,
                                             struct stat& st, bool either) const {
  std::string bytes;
  std::error_code why;
  if (ReadAt(folder, name, bytes, why, st) != TextFile::ReadOutcome::Read) {
    cause = ReadCause(folder, path, name, why);
    return std::nullopt;
  }
  if (either) return TextFile::FileTextAsUtf8(bytes);
  if (utf8) {
    bytes.erase(0, TextFile::Utf8MarkLength(bytes));
    return bytes;
  }
  return TextFile::FromCp932(bytes);
}

namespace {

// Anything but a subfolder is listed, links included; ReadAt turns those away when they are
// opened. The name met first keeps its place in byUpper, and each later one differing in case is
// paired with it, so three such names give two pairs.
void ListFolder(FolderFiles& files, std::error_code& ec) {
  for (const TextFile::FolderEntry& e : TextFile::ReadFolderAt(files.folder, ec)) {
    if (e.kind == TextFile::EntryKind::Folder) continue;
    const auto [at, added] = files.byUpper.emplace(Upper(e.name), e.name);
    if (!added) files.sameButCase.emplace_back(at->second, e.name);
  }
}

// The refusal of a folder holding two names that differ only in letter
// case: which of them a report meant cannot be told.
std::string SameButCaseRefusal(const std::string& folderWords, const Path& folder,
                               const std::pair<std::string, std::string>& names) {
  return folderWords + "「" + TextFile::ShownName(folder.string()) + "」に、大文字と小文字だけが異なる名前のファイル「" +
         TextFile::ShownName(names.first) + "」と「" + TextFile::ShownName(names.second) +
         "」があるため、どちらも読みません。";
}

// ------------------------------------------------------------ figures

bool RecordFields(char kind, std::size_t& count) {
  // count is how many integers follow the letter on the record's line. An unknown letter gives
  // false, which ParseFigure reports as a damaged line. A "K" record has a line of text besides
  // its six integers.
  switch (kind) {
    case 'L': count = 6; return true;
    case 'Y': count = 7; return true;
    case 'K': count = 6; return true;
    case 'A': count = 4; return true;
    case 'P': count = 7; return true;
    default: return false;
  }
}

Figure ParseFigure(std::string name, std::string_view text) {
  Figure figure;
  figure.name = std::move(name);
  const std::vector<std::string> lines = TextFile::SplitLines(text);
  auto damaged = [&](std::size_t lineNo) {
    figure.fault = "図ファイル「" + TextFile::ShownName(figure.name) + "」の " + std::to_string(lineNo) +
                   " 行目が壊れています。";
  };
  if (lines.size() < 2) {
    damaged(lines.size() + 1);
    return figure;
  }
  figure.caption = lines[0];
  const std::vector<std::string_view> size = Words(lines[1]);
  // The test for a leading "-" catches "-0", which parses to 0 and would pass the comparisons with
  // zero. The word count comes first because the later tests index both words, and Words yields no
  // empty word.
  if (size.size() != 2 || !ParseInt(size[0], figure.width) || !ParseInt(size[1], figure.height) ||
      figure.width < 0 || figure.height < 0 || size[0][0] == '-' || size[1][0] == '-') {
    // ParseInt may have stored one of the two before the other failed, so both go back to 0 and no
    // half-read size is left.
    figure.width = figure.height = 0;
    damaged(2);
    return figure;
  }
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (TrimRight(line).empty()) continue;
    FigureRecord record;
    std::size_t count = 0;
    // The letter stands in the first column and a blank, not a tab, in the second. "L 0 0 10 0 1
    // 2" passes with its six integers; one number more or less is damage.
    if (line.size() < 2 || line[1] != ' ' || !RecordFields(line[0], count)) {
      damaged(i + 1);
      return figure;
    }
    record.kind = line[0];
    const std::vector<std::string_view> fields = Words(line.substr(2));
    if (fields.size() != count) {
      damaged(i + 1);
      return figure;
    }
    record.v.resize(count);
    for (std::size_t f = 0; f < count; ++f)
      if (!ParseInt(fields[f], record.v[f])) {
        damaged(i + 1);
        return figure;
      }
    if (record.kind == 'K') {
      if (i + 1 >= lines.size()) {
        damaged(i + 2);
        return figure;
      }
      // The text line is taken as written, even when blank. Stepping i here keeps the loop from
      // parsing that text as a record of its own.
      record.text = lines[++i];
    }
    figure.records.push_back(std::move(record));
  }
  return figure;
}

// ------------------------------------------------------------ templates

// A field marker at s[i]: "{" digits "_"* "}"; its length (0 when none).
std::size_t FieldAt(std::string_view s, std::size_t i, std::string& key) {
  // i has to lie within s. "{01__}" gives the key "01" and length 6, the braces counted. key may
  // be overwritten even when the result is 0, as for "{01x}", so it means something only with a
  // length above 0.
  if (s[i] != '{') return 0;
  std::size_t j = i + 1;
  while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
  if (j == i + 1) return 0;
  key.assign(s.substr(i + 1, j - i - 1));
  while (j < s.size() && s[j] == '_') ++j;
  if (j >= s.size() || s[j] != '}') return 0;
  return j + 1 - i;
}

// A brace text at s[i] that is meant as a field and is none: between "{"
// and "}" only letters, digits, "_" and blanks, a digit or "_" among them
// ("{0l}", "{01 }", "{_}", "{O1}"), or "{" and a digit with no "}" after
// it on the line ("{01_"). A formula in braces ("{4c+0.7(cs-φ)}",
// "{1 - erf(…)}") holds other signs and is plain text. Returns the brace
// text, empty when none.
std::string_view BrokenFieldAt(std::string_view s, std::size_t i) {
  if (s[i] != '{') return {};
  const std::size_t close = s.find('}', i + 1);
  if (close == std::string_view::npos) {
    if (i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9') {
      // With no closing brace the reported text ends at the first character that is neither digit
      // nor "_": "{01_ mm" gives "{01_", not the rest of the line.
      std::size_t j = i + 1;
      while (j < s.size() && ((s[j] >= '0' && s[j] <= '9') || s[j] == '_')) ++j;
      return s.substr(i, j - i);
    }
    return {};
  }
  const std::string_view inner = s.substr(i + 1, close - i - 1);
  bool digitOrRule = false;
  for (const char c : inner) {
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!digit && !letter && c != '_' && c != ' ') return {};
    digitOrRule = digitOrRule || digit || c == '_';
  }
  return digitOrRule ? s.substr(i, close + 1 - i) : std::string_view();
}

// The line's fields and fixed texts; a brace text meant as a field that is
// none goes into broken (and stays on the line as text).
std::vector<Segment> ParsePageLine(std::string_view s, std::set<std::string>& keys, std::string& broken) {
  // "A {01__} B" becomes the text "A ", the field "01" of length 6 and the text " B". Adjoining
  // fields get no empty text between them.
  std::vector<Segment> segments;
  std::string literal;
  std::string key;
  for (std::size_t i = 0; i < s.size();) {
    if (const std::size_t n = FieldAt(s, i, key)) {
      if (!literal.empty()) segments.push_back(Segment{std::move(literal), false, 0});
      // A moved-from string has an unspecified value, so it is cleared before the next text is
      // gathered in it.
      literal.clear();
      segments.push_back(Segment{key, true, static_cast<int>(n)});
      keys.insert(key);
      i += n;
    } else {
      // The first such brace text on a line is the one kept for the fault. Text is copied byte by
      // byte, which leaves UTF-8 characters whole because "{" is not a byte of any multibyte
      // character.
      if (broken.empty()) broken = BrokenFieldAt(s, i);
      literal += s[i++];
    }
  }
  if (!literal.empty()) segments.push_back(Segment{std::move(literal), false, 0});
  return segments;
}

// Unlike ParseFigure, this goes on past a damaged line, so one pass gathers the faults of the
// whole template along with whatever could be read. Empty lines, blank lines and lines starting
// with "#" are passed over.
PageTemplate ParseTemplate(const std::string& name, std::string_view text) {
  PageTemplate t;
  const std::vector<std::string> lines = TextFile::SplitLines(text);
  const std::string shown = "テンプレート「" + TextFile::ShownName(name) + "」の ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    bool ok = true;
    std::string broken;
    if (line.empty() || line[0] == '#') {
    } else if (line[0] == '|' || (line.size() >= 2 && line[0] == '?' && line[1] == '|')) {
      const bool conditional = line[0] == '?';
      // lines and onlyWithValues grow together, so one index serves both. The lead, "|" or "?|",
      // is cut off before parsing and the page text starts in the column after it.
      t.lines.push_back(ParsePageLine(line.substr(conditional ? 2 : 1), t.keys, broken));
      t.onlyWithValues.push_back(conditional);
    } else if (line[0] == '@') {
      // The line starts with "@", so Words yields at least one word and w[0] exists.
      const std::vector<std::string_view> w = Words(line);
      double a = 0, b = 0, c = 0;
      int n = 0;
      // Positions are 1-based and may be fractions; down to 0 (a figure
      // may start a little above the page's first line).
      if (w[0] == "@figure" && (w.size() == 3 || w.size() == 4) && ParseNumber(w[1], a) && ParseNumber(w[2], b) &&
          a >= 0 && b >= 0) {
        t.figures.push_back(TemplateFigure{a - 1, b - 1, w.size() == 4 ? std::string(w[3]) : std::string()});
      } else if (w[0] == "@hline" && w.size() == 4 && ParseNumber(w[1], a) && ParseNumber(w[2], b) &&
                 ParseNumber(w[3], c) && a >= 0 && b >= 0 && c >= b) {
        // The 1-based start moves down by one and the end stays, so that the last column is
        // covered whole: "@hline 3 1 10" gives a rule from 0 to 10 at height 2. As the end may not
        // lie before the start, a rule is at least one unit long.
        t.rules.push_back(Rule{b - 1, a - 1, c, a - 1});
      } else if (w[0] == "@vline" && w.size() == 4 && ParseNumber(w[1], a) && ParseNumber(w[2], b) &&
                 ParseNumber(w[3], c) && a >= 0 && b >= 0 && c >= b) {
        // The same reckoning with the axes exchanged: "@vline 3 1 10" gives a rule at 2 across,
        // from 0 down to 10.
        t.rules.push_back(Rule{a - 1, b - 1, a - 1, c});
      } else if (w[0] == "@lines" && w.size() == 2 && ParseInt(w[1], n) && n >= 0 && n <= 10 * kLines) {
        t.lineCount = n;
      } else {
        ok = false;
      }
    } else if (!TrimRight(line).empty()) {
      ok = false;
    }
    // Each damaged line is said with its text, so that whoever mends the
    // template finds it.
    const std::string number = std::to_string(i + 1) + " 行目";
    // The two faults exclude each other: broken is set by page lines, and those leave ok true. A
    // page line with a broken field has already been added to the template, with the brace text as
    // plain text.
    if (!ok)
      t.faults.push_back(shown + number + "が壊れています：「" + std::string(TrimRight(line)) + "」");
    else if (!broken.empty())
      t.faults.push_back(shown + number + "の「" + broken + "」は欄になっていません（欄は「{」、キーの数字、「_」、「}」）：「" +
                         std::string(TrimRight(line)) + "」");
  }
  return t;
}

}  // namespace

// The key under which the listings and caches hold a name. A lookup that skips this step misses
// names written in small letters.
std::string Upper(std::string_view s) { return TextFile::UpperAscii(s); }

// Any "/" counts, even in "sub/a.PZK", while a name such as "..a" does not. ReadFigure asks this
// after both folders have failed to give the file, to choose the words of the fault.
bool NameLeavesFolder(std::string_view name) {
  return name.find('/') != std::string_view::npos || name == "." || name == "..";
}

void AddFault(Report& report, const std::string& text) {
  // Many pages can meet the same fault; it is said once, where it first came up.
  if (std::find(report.faults.begin(), report.faults.end(), text) == report.faults.end()) report.faults.push_back(text);
}
void AddOnce(std::vector<std::string>& list, const std::string& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Null has two meanings here: the name was not asked for while reading, or it was and no template
// file was found. A template file that could not be read comes back as an object holding its
// fault.
const PageTemplate* FilesRead::Template(const std::string& name) const {
  const auto it = templates.find(Upper(name));
  return it == templates.end() ? nullptr : it->second.get();
}
// The result and fault have to be looked at together. A file that could not be read gives null
// with its cause, a damaged figure comes back non-null with a fault, and a good one has an empty
// fault. A name that no page asked for is reported as a figure that is not there.
const Figure* FilesRead::FindFigure(const std::string& name, std::string& fault) const {
  const std::string key = Upper(name);
  const auto it = figures.find(key);
  const auto why = figureFaults.find(key);
  if (it == figures.end() || why == figureFaults.end()) {
    fault = "図ファイル「" + TextFile::ShownName(name) + "」がありません。";
    return nullptr;
  }
  fault = why->second;
  return it->second.get();
}
// Null both for a name not looked up and for one that proved to be no generated page. Otherwise
// the pointer leads into the cache.
const std::string* FilesRead::GeneratedPage(const std::string& name) const {
  const auto it = pages.find(Upper(name));
  return it == pages.end() || !it->second ? nullptr : &*it->second;
}

namespace {

// A generated page carries its own name on the first line and a single integer on the second:
// "VT_901.PFM", then "45". The carriage returns are taken off by hand because TrimRight drops
// blanks and tabs alone. The integer's value is not used.
bool IsGeneratedPage(const std::string& text, const std::string& name) {
  const std::size_t first = text.find('\n');
  if (first == std::string::npos) return false;
  std::string_view head = std::string_view(text).substr(0, first);
  if (!head.empty() && head.back() == '\r') head.remove_suffix(1);
  if (!TextFile::EqualsNoCase(TrimRight(head), name)) return false;
  std::size_t second = text.find('\n', first + 1);
  if (second == std::string::npos) second = text.size();
  std::string_view count = std::string_view(text).substr(first + 1, second - first - 1);
  if (!count.empty() && count.back() == '\r') count.remove_suffix(1);
  const std::vector<std::string_view> w = Words(count);
  int n = 0;
  return w.size() == 1 && ParseInt(w[0], n);
}

}  // namespace

// Template() builds such an object when the file is there but cannot be read: one fault and
// nothing else. PageFiles then treats the page as one without a template.
bool OnlyFaults(const PageTemplate& t) {
  return !t.faults.empty() && t.lines.empty() && t.lineCount == 0 && t.figures.empty();
}

// A missing template is cached as null, so a name is looked for once. The extension is exchanged:
// "VT_901.PFM" looks for "VT_901.tpl" in any letter case. The returned pointer holds while the
// cache grows, since the map owns the object through a unique_ptr.
const PageTemplate* Reading::Template(const std::string& name) {
  const std::string key = Upper(name);
  const auto cached = files_.templates.find(key);
  if (cached != files_.templates.end()) return cached->second.get();
  std::unique_ptr<PageTemplate> t;
  if (templatesRead_) {
    if (const std::string* file = templates_.Find(StemOf(name) + ".tpl")) {
      std::string cause;
      if (std::optional<std::string> text = ReadChecked(templates_, *file, true, cause)) {
        t = std::make_unique<PageTemplate>(ParseTemplate(name, *text));
      } else {
        t = std::make_unique<PageTemplate>();
        t->faults.push_back(cause);
      }
    }
  }
  return (files_.templates[key] = std::move(t)).get();
}

// The print folder is asked first and the templates folder second, so a figure the calculation
// wrote wins over one of the same name among the templates. Print folder figures are read as
// CP932; those of the templates folder go through FileTextAsUtf8.
void Reading::ReadFigure(const std::string& name) {
  const std::string key = Upper(name);
  if (files_.figures.count(key) != 0) return;
  std::unique_ptr<Figure> figure;
  std::string cause;
  const FolderFiles* from = &prints_;
  const std::string* file = prints_.Find(name);
  if (file == nullptr && templatesRead_) {
    from = &templates_;
    file = templates_.Find(name);
  }
  if (file == nullptr && NameLeavesFolder(name)) {
    cause = "図ファイル「" + TextFile::ShownName(name) +
            "」は印刷フォルダーとテンプレートのフォルダーの外を指す名前のため、読みません。";
  } else if (file == nullptr) {
    cause = "図ファイル「" + TextFile::ShownName(name) + "」がありません。";
    AddOnce(report_.missingFigures, name);
  } else if (std::optional<std::string> text = ReadChecked(*from, *file, false, cause, from == &templates_)) {
    figure = std::make_unique<Figure>(ParseFigure(name, *text));
    cause = figure->fault;
  }
  // Both maps get an entry whatever the outcome, because FindFigure takes a name lacking in either
  // as a missing file. The null figure also keeps the next page from trying the file again.
  files_.figureFaults[key] = cause;
  files_.figures[key] = std::move(figure);
}

void Reading::PageFiles(const Page& page) {
  if (page.templateName.empty()) {
    if (!page.figureName.empty()) ReadFigure(page.figureName);
    return;
  }
  // A page file the input check list wrote into the print folder.
  const std::string key = Upper(page.templateName);
  // An empty optional in the cache says the name was looked up and is no generated page; the page
  // then falls back to a template. The cause is dropped here, but a refusal has already been
  // passed on by ReadChecked.
  if (files_.pages.count(key) == 0) {
    std::optional<std::string> generated;
    if (const std::string* file = prints_.Find(page.templateName)) {
      std::string cause;
      std::optional<std::string> text = ReadChecked(prints_, *file, false, cause);
      if (text && IsGeneratedPage(*text, page.templateName)) generated = std::move(text);
    }
    files_.pages[key] = std::move(generated);
  }
  const PageTemplate* t = files_.pages[key] ? nullptr : Template(page.templateName);
  // With a generated page, no template or an unreadable one, there are no figure places to go
  // through, so just the figure named by the page command is read.
  if (files_.pages[key] || t == nullptr || OnlyFaults(*t)) {
    if (!page.figureName.empty()) ReadFigure(page.figureName);
    return;
  }
  bool pageFigure = false;
  for (const TemplateFigure& f : t->figures) {
    if (!f.name.empty()) {
      ReadFigure(f.name);
    } else if (!page.figureName.empty()) {
      ReadFigure(page.figureName);
      pageFigure = true;
    }
  }
  // The template has no unnamed place for the page's figure. It is read all the same, so that a
  // missing or damaged file is known.
  if (!page.figureName.empty() && !pageFigure) ReadFigure(page.figureName);
}

std::optional<ChapterModel> Reading::Chapter(const std::string& fileName, std::string& cause) {
  struct stat st {};
  std::optional<std::string> text = ReadChecked(prints_, fileName, false, cause, false, &st);
  if (!text) return std::nullopt;
  // The PDF takes no more rights than the chapters it is made of.
  report_.chapterRights &= static_cast<mode_t>(st.st_mode & 0666);
  // Groups 20, 20, 30, 20 end as -1, meaning no common group: once set, it differs from each later
  // file's group and is set again. The flag falls after a chapter was read, so a failed first one
  // does not count.
  if (firstChapterRead_) report_.chapterGroup = st.st_gid;
  else if (report_.chapterGroup != st.st_gid) report_.chapterGroup = static_cast<gid_t>(-1);
  firstChapterRead_ = false;
  std::optional<ChapterModel> model = ParseChapter(fileName, *text);
  // A chapter found too large has no entries, so none of the files it names are read.
  for (const ChapterEntry& e : model->entries)
    if (e.kind == ChapterEntry::Kind::Page) PageFiles(e.page);
  return model;
}

bool Reading::OpenPrintFolder() {
  TextFile::WalkFailure failure;
  prints_.folder = TextFile::OpenFolder(prints_.path, failure);
  const std::string shown = TextFile::ShownName(prints_.path.string());
  if (!prints_.folder.IsOpen()) {
    if (failure.code == std::errc::no_such_file_or_directory)
      FolderFault("印刷フォルダー「" + shown + "」がありません。計算を実行してから印刷してください。");
    else
      FolderFault(TextFile::CauseText(failure.code, failure.at.empty() ? prints_.path : failure.at,
                                TextFile::Operation::Read));
    return false;
  }
  struct stat st {};
  // Owner and descriptor belong together: the folder now held is asked, not its path, which could
  // lead elsewhere by now.
  if (::fstat(prints_.folder.Fd(), &st) != 0 || st.st_uid != ::geteuid()) {
    FolderFault("印刷フォルダー「" + shown + "」はこのユーザーのものではないため、読みません。");
    prints_.folder = TextFile::Folder();
    return false;
  }
  std::error_code ec;
  ListFolder(prints_, ec);
  if (ec) {
    FolderFault(TextFile::CauseText(ec, prints_.path, TextFile::Operation::Read));
    return false;
  }
  for (const auto& names : prints_.sameButCase) Refuse(SameButCaseRefusal("印刷フォルダー", prints_.path, names));
  if (run_ != nullptr) {
    for (const std::string& change : ChangesSinceRun(prints_.folder, *run_)) Refuse(change);
    // Nothing but what the run wrote is read from the print folder.
    std::map<std::string, std::string> written;
    // Find ignores letter case, so the name is compared again exactly. Another spelling of a file
    // the run wrote does not enter the listing.
    for (const RunFile& f : run_->files)
      if (const std::string* file = prints_.Find(f.name); file != nullptr && *file == f.name)
        written.emplace(Upper(f.name), f.name);
    prints_.byUpper = std::move(written);
  }
  return report_.refusals.empty();
}

// st is the status of the file as opened for reading. This catches a change made after
// ChangesSinceRun went through the folder. Without a known run, ownership by this user is all that
// can be tested.
std::string Reading::PrintFileRefusal(const std::string& name, const struct stat& st) const {
  const std::string shown = TextFile::ShownName((prints_.path / name).string());
  if (run_ != nullptr) {
    // The fields stand in the order RunFile declares them and come from the same status members
    // LookAt uses, so a change there has to be made here too.
    const RunFile now{name, true, st.st_dev, st.st_ino, st.st_uid, st.st_size, st.st_mtim};
    const auto it = std::find_if(run_->files.begin(), run_->files.end(), [&](const RunFile& f) { return f.name == name; });
    if (it == run_->files.end() || !(*it == now))
      return shown + " は計算で作成した後で置き換えられたか、書き換えられています（" + UserName(st.st_uid) +
             " のファイルです）。";
  } else if (st.st_uid != ::geteuid()) {
    return shown + " は " + UserName(st.st_uid) + " のファイルで、このユーザーのものではないため、読みません。";
  }
  return {};
}

// installer_ has to be set before this is called; OpenTemplates takes it from the owner of the
// program's folder. The superuser's files pass as well.
std::string Reading::TemplateRefusal(const std::string& name, const struct stat& st) const {
  const std::string shown = TextFile::ShownName((templates_.path / name).string());
  if (st.st_uid != installer_ && st.st_uid != 0)
    return shown + " はプログラムをインストールしたユーザー（" + UserName(installer_) + "）のものではなく、" +
           UserName(st.st_uid) + " のファイルのため、使いません。";
  if (TextFile::OthersMayWrite(st))
    return shown + " はプログラムをインストールしたユーザー以外も書き換えられるファイルのため、使いません。";
  return {};
}

std::optional<std::string> Reading::ReadChecked(const FolderFiles& from, const std::string& name, bool utf8,
                                               std::string& cause, bool either, struct stat* seen) {
  struct stat st {};
  std::optional<std::string> text = from.Read(name, utf8, cause, st, either);
  if (!text) return text;
  // The folder is told by address, so from has to be templates_ or prints_ itself, not a copy. The
  // text is already read at this point and is dropped if the file is refused; seen is filled for
  // accepted files alone.
  const std::string refusal = &from == &templates_ ? TemplateRefusal(name, st) : PrintFileRefusal(name, st);
  if (refusal.empty()) {
    if (seen != nullptr) *seen = st;
    return text;
  }
  if (&from == &templates_)
    RefuseTemplates(refusal);
  else
    Refuse(refusal);
  cause = refusal;
  return std::nullopt;
}

void Reading::OpenTemplates() {
  std::error_code ec;
  TextFile::WalkFailure failure;
  // The templates folder is opened from the folder it is in (the
  // program's), the one held since the start where there is one: what is
  // checked below is what is read, whatever is renamed meanwhile.
  const Path program = templates_.path.has_parent_path() ? templates_.path.parent_path() : Path(".");
  const std::string shownProgram = TextFile::ShownName(program.string());
  const TextFile::Folder parent = programFolder_ != nullptr && programFolder_->IsOpen()
                                      ? programFolder_->Copy()
                                      : TextFile::OpenFolder(program, failure);
  if (parent.IsOpen())
    templates_.folder = TextFile::OpenFolderAt(parent.Fd(), program, templates_.path.filename(), failure);
  if (templates_.folder.IsOpen()) ListFolder(templates_, ec);
  // A folder listed in part counts as unread: a template missing from the list would otherwise be
  // reported as not existing.
  templatesRead_ = templates_.folder.IsOpen() && !ec;
  const std::string shown = TextFile::ShownName(templates_.path.string());
  if (!templatesRead_) {
    FolderFault("テンプレートのフォルダー「" + shown + "」が読めません。");
    return;
  }
  // Only what the installer (or the superuser) alone may change is read:
  // the folder the templates folder is in (the program's), whose owner is
  // the installer, may not let others rename the templates folder away,
  // and the templates folder may not take another's file.
  struct stat ps {}, ts {};
  if (::fstat(parent.Fd(), &ps) != 0 || ::fstat(templates_.folder.Fd(), &ts) != 0) {
    RefuseTemplates("テンプレートのフォルダー「" + shown + "」のあるフォルダー「" + shownProgram +
           "」を確かめられないため、テンプレートを使いません。");
  } else {
    installer_ = ps.st_uid;
    // With the sticky bit set, others may add entries but not rename or remove those of another
    // owner, so the templates folder cannot be moved away by them. A folder of mode 1777 passes
    // this test.
    if (TextFile::OthersMayWrite(ps) && (ps.st_mode & S_ISVTX) == 0)
      RefuseTemplates("プログラムのフォルダー「" + shownProgram +
             "」はプログラムをインストールしたユーザー以外も書き換えられるため、そこにあるテンプレートを使いません。");
    else if (ts.st_uid != installer_ && ts.st_uid != 0)
      RefuseTemplates("テンプレートのフォルダー「" + shown + "」はプログラムをインストールしたユーザー（" + UserName(installer_) +
             "）のものではなく、" + UserName(ts.st_uid) + " のフォルダーのため、使いません。");
    else if (TextFile::OthersMayWrite(ts))
      RefuseTemplates("テンプレートのフォルダー「" + shown +
             "」はプログラムをインストールしたユーザー以外も書き換えられるため、使いません。");
  }
  for (const auto& names : templates_.sameButCase) RefuseTemplates(SameButCaseRefusal("テンプレートのフォルダー", templates_.path, names));
  // After a refusal Template() and ReadFigure leave this folder alone, and Open stops before it
  // opens the print folder.
  if (!report_.refusals.empty()) templatesRead_ = false;
}

std::vector<std::string> Reading::ChapterList() {
  std::vector<std::string> chapters;
  if (run_ != nullptr) {
    // The run's own order is kept. A chapter that is not in the listing is left out.
    for (const std::string& c : run_->chapters)
      if (const std::string* file = prints_.Find(c)) chapters.push_back(*file);
    return chapters;
  }
  // A run writes the chapters of one method: a folder holding a chapter
  // file of each method (chapters 2 to 6 have one of each) cannot say
  // which report it holds.
  const std::string* allowable = nullptr;
  const std::string* limitState = nullptr;
  for (const ReportChapters::Chapter& c : ReportChapters::kChapters) {
    const std::string* file = prints_.Find(c.limitStateFile);
    // Equal names mean the chapter is written alike under both methods and says nothing about
    // which was used. Just the chapters with two names set allowable and limitState, each to the
    // first file found, for the message.
    if (std::string_view(c.limitStateFile) != c.allowableFile) {
      if (file != nullptr && limitState == nullptr) limitState = file;
      const std::string* plain = prints_.Find(c.allowableFile);
      if (plain != nullptr && allowable == nullptr) allowable = plain;
      if (file == nullptr) file = plain;
    }
    if (file != nullptr) chapters.push_back(*file);
  }
  if (allowable != nullptr && limitState != nullptr) {
    Refuse("印刷フォルダー「" + TextFile::ShownName(prints_.path.string()) + "」に許容応力度法の章のファイル「" +
           TextFile::ShownName(*allowable) + "」と限界状態設計法の章のファイル「" + TextFile::ShownName(*limitState) +
           "」があり、どちらの計算書か分からないため、読みません。");
    chapters.clear();
  }
  return chapters;
}

// The work the report belongs to, for the first sheet: what the input
// check list's first page (generated into the print folder) names it, by
// its label: the job title within its brackets, the other values after
// their labels.
std::vector<std::pair<std::string, std::string>> Reading::WorkNamed() const {
  std::vector<std::pair<std::string, std::string>> named;
  // The page as its chapter read it; else (its chapter was not read: a
  // refusal before it) read here, only as the run wrote it (a change is
  // refused by name where its chapter reads it).
  std::optional<std::string> text;
  if (const std::string* page = files_.GeneratedPage("VT_901.PFM")) {
    text = *page;
  } else if (const std::string* file = prints_.Find("VT_901.PFM")) {
    std::string cause;
    struct stat st {};
    // Read is called directly, not ReadChecked, so a file that fails the check is passed over in
    // silence and the report gains no refusal from here.
    text = prints_.Read(*file, false, cause, st);
    if (text && !PrintFileRefusal(*file, st).empty()) text.reset();
  }
  if (!text) return named;
  const std::vector<std::string> lines = TextFile::SplitLines(*text);
  // Takes the first line that holds the label. For the job title the text runs from the first "["
  // to the last "]", so brackets within a title stay: "[A[1]]" gives "A[1]". A label with nothing
  // after it gives an empty value, not nullopt.
  const auto after = [&](std::string_view label) -> std::optional<std::string> {
    for (const std::string& l : lines) {
      const std::size_t at = l.find(label);
      if (at == std::string::npos) continue;
      std::string_view rest = std::string_view(l).substr(at + label.size());
      if (label == "◎業務名称") {
        const std::size_t open = rest.find('['), close = rest.rfind(']');
        if (open != std::string_view::npos && close != std::string_view::npos && close > open)
          rest = rest.substr(open + 1, close - open - 1);
      }
      return std::string(TextChars::TrimBlanks(rest));
    }
    return std::nullopt;
  };
  if (auto v = after("◎業務名称")) named.emplace_back("業務名称", *v);
  if (auto v = after("◎設計基準")) {
    std::string standard = *v;
    if (auto adopted = after("◇採用する基準"); adopted && !adopted->empty()) standard += "（" + *adopted + "）";
    named.emplace_back("設計基準", standard);
  }
  if (auto v = after("◎設計手法")) named.emplace_back("設計手法", *v);
  return named;
}

std::vector<std::string> Reading::Open() {
  OpenTemplates();
  // The order matters: a refused templates folder ends the work before the print folder is opened.
  // The empty list returned here has its reason in the report already, and the check below
  // likewise adds no second message when ChapterList refused.
  if (!report_.refusals.empty() || !OpenPrintFolder()) return {};
  std::vector<std::string> chapters = ChapterList();
  if (chapters.empty() && report_.refusals.empty())
    FolderFault("印刷フォルダー「" + TextFile::ShownName(prints_.path.string()) +
                "」に計算書のファイルがありません。計算を実行してから印刷してください。");
  return chapters;
}

// Reads a figure by its path alone, outside a report: the owner and run checks of ReadChecked do
// not apply, and the text is taken as CP932. A file that cannot be read gives a figure with
// nothing but name and fault.
Figure ReadFigure(const std::filesystem::path& file) {
  std::string bytes;
  std::error_code why;
  const std::string name = file.filename().string();
  if (TextFile::ReadBytes(file, kMostBytes, bytes, why) != TextFile::ReadOutcome::Read) {
    Figure f;
    f.name = name;
    if (!why) why = std::make_error_code(std::errc::file_too_large);
    f.fault = TextFile::CauseText(why, file, TextFile::Operation::Read);
    return f;
  }
  return ParseFigure(name, TextFile::FromCp932(bytes));
}

// Uses the same parser as the report, so a template checked here shows the faults a report would
// give.
std::vector<std::string> TemplateFaults(const std::string& name, std::string_view text) {
  return ParseTemplate(name, text).faults;
}

std::string UserName(uid_t uid) {
  std::vector<char> buffer(16384);
  passwd entry {};
  passwd* found = nullptr;
  // getpwuid_r returns 0 with found null when the user has no entry, so both are tested. An
  // unknown user, a failed lookup or an entry too big for the buffer ends in the user number.
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && *found->pw_name != '\0')
    return TextFile::ShownName(found->pw_name);
  return "ユーザー番号 " + std::to_string(uid);
}

RunFile LookAt(const TextFile::Folder& folder, const std::string& name) {
  RunFile f;
  f.name = name;
  struct stat st {};
  // A link is looked at itself, not its target, so a file exchanged for a link shows another
  // inode. On failure the fields keep their initial values.
  if (folder.IsOpen() && ::fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    f.there = true;
    f.device = st.st_dev;
    f.inode = st.st_ino;
    f.owner = st.st_uid;
    f.size = st.st_size;
    f.written = st.st_mtim;
  }
  return f;
}

std::vector<std::string> ChangesSinceRun(const TextFile::Folder& folder, const RunFiles& run) {
  std::vector<std::string> changes;
  std::set<std::string> written;
  for (const RunFile& f : run.files) {
    written.insert(f.name);
    const RunFile now = LookAt(folder, f.name);
    const std::string shown = TextFile::ShownName(f.name);
    // A file recorded as absent and still absent compares equal and is no change. Each file gives
    // at most one message, so the tests below run from the plainest cause, deleted, to the last
    // one left, rewritten in place.
    if (now == f) continue;
    if (!now.there)
      changes.push_back(shown + " は計算で作成した後で削除されています。");
    else if (!f.there)
      changes.push_back(shown + " は計算で作成したファイルではありません（" + UserName(now.owner) + " のファイルです）。");
    else if (now.device != f.device || now.inode != f.inode)
      changes.push_back(shown + " は計算で作成した後で、別のファイルに置き換えられています（" + UserName(now.owner) +
                        " のファイルです）。");
    else
      changes.push_back(shown + " は計算で作成した後で書き換えられています（" + UserName(now.owner) + " のファイルです）。");
  }
  // A file the run did not write that a report could be taken from: a
  // print description file, or another letter case of a file it wrote.
  std::set<std::string> writtenUpper;
  for (const std::string& name : written) writtenUpper.insert(Upper(name));
  std::error_code ec;
  for (const TextFile::FolderEntry& e : TextFile::ReadFolderAt(folder, ec)) {
    if (e.kind == TextFile::EntryKind::Folder || written.count(e.name) != 0) continue;
    // If the run wrote "VT_901.PFM", then "vt_901.pfm" is reported, and so is any ".PDT" file the
    // run did not write. A stray "notes.txt" is passed over.
    if (!HasExtensionNoCase(e.name, ".PDT") && writtenUpper.count(Upper(e.name)) == 0) continue;
    const RunFile now = LookAt(folder, e.name);
    changes.push_back(TextFile::ShownName(e.name) + " は計算で作成したファイルではありません（" +
                      UserName(now.owner) + " のファイルです）。");
  }
  // A listing that broke off may have left out a foreign file, so the failure itself counts as a
  // change and OpenPrintFolder refuses the folder.
  if (ec) changes.push_back(TextFile::CauseText(ec, folder.Path(), TextFile::Operation::Read));
  return changes;
}

}  // namespace ReportLayout

