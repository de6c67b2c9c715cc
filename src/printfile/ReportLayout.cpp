#include "printfile/ReportLayout.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/TextChars.h"
#include "base/TextFile.h"
#include "printfile/ReportChapters.h"
#include "printfile/ReportModel.h"

namespace ReportLayout {

namespace {

using Path = std::filesystem::path;

// ------------------------------------------------------------ text columns

// The half-width columns a text takes on the sheet: its code page 932
// bytes, the superscript markup "$U" and "$Z" taking none.
int Columns(std::string_view s) {
  if (s.find('$') == std::string_view::npos) return TextFile::Cp932Length(s);
  std::string plain;
  plain.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && (s[i + 1] == 'U' || s[i + 1] == 'Z')) {
      ++i;
      continue;
    }
    plain += s[i];
  }
  return TextFile::Cp932Length(plain);
}

// Puts a line's text on the sheet in pieces: each run of text between runs
// of two or more blanks is a Text of its own at its exact column, so that
// every column of the grid stays where the page's writer counted it
// whatever the font does between. A superscript is never split.
void EmitRuns(std::string_view s, double col, double line, Text::Style style, std::vector<Text>& out) {
  std::size_t i = 0;
  std::size_t start = std::string_view::npos;
  double startCol = 0;
  double c = col;
  bool superscript = false;
  auto flush = [&](std::size_t end) {
    if (start == std::string_view::npos) return;
    std::string_view piece = s.substr(start, end - start);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    if (!piece.empty()) out.push_back(Text{startCol, line, std::string(piece), style});
    c = startCol + Columns(s.substr(start, end - start));
    start = std::string_view::npos;
  };
  while (i < s.size()) {
    if (!superscript && s[i] == ' ') {
      std::size_t j = i;
      while (j < s.size() && s[j] == ' ') ++j;
      if (j - i >= 2 || start == std::string_view::npos) {
        flush(i);
        c += static_cast<double>(j - i);
        i = j;
        continue;
      }
    }
    if (start == std::string_view::npos) {
      start = i;
      startCol = c;
    }
    if (s[i] == '$' && i + 1 < s.size()) {
      if (s[i + 1] == 'U') superscript = true;
      if (s[i + 1] == 'Z') superscript = false;
    }
    ++i;
  }
  flush(s.size());
}

// A text cut into lines of at most width columns, between characters
// (never inside a superscript), so that a long fault stays within the
// sheet's margins.
std::vector<std::string> WrapColumns(std::string_view s, int width) {
  std::vector<std::string> lines;
  std::string line;
  int columns = 0;
  bool superscript = false;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '$' && i + 1 < s.size() && (s[i + 1] == 'U' || s[i + 1] == 'Z')) {
      superscript = s[i + 1] == 'U';
      line.append(s.substr(i, 2));
      i += 2;
      continue;
    }
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    n = std::min(n, s.size() - i);
    const std::string_view ch = s.substr(i, n);
    const int w = std::max(1, TextFile::Cp932Length(ch));
    if (columns + w > width && columns > 0 && !superscript) {
      lines.push_back(std::move(line));
      line.clear();
      columns = 0;
    }
    line.append(ch);
    columns += w;
    i += n;
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

// A fault's text from column col of line on, wrapped at the body's right
// edge; returns the lines it takes.
int EmitFault(std::string_view s, double col, double line, std::vector<Text>& out) {
  const int width = std::max(20, kColumns - static_cast<int>(std::ceil(col)));
  const double from = kColumns - col < 20 ? std::max(0.0, kColumns - 20.0) : col;
  const std::vector<std::string> lines = WrapColumns(s, width);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EmitRuns(lines[i], from, line + static_cast<double>(i), Text::Style::Fault, out);
  return static_cast<int>(lines.size());
}

std::string Upper(std::string_view s) { return TextFile::UpperAscii(s); }

bool ParseNumber(std::string_view s, double& v) {
  if (s.empty()) return false;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

std::string StemOf(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

bool HasExtensionNoCase(std::string_view name, std::string_view ext) {
  return name.size() >= ext.size() && TextFile::EqualsNoCase(name.substr(name.size() - ext.size()), ext);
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
  do fd = ::openat(folder.Fd(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    why = std::error_code(errno, std::generic_category());
    return TextFile::ReadOutcome::Failed;
  }
  TextFile::ReadOutcome outcome = TextFile::ReadOutcome::Read;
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
      if (bytes.size() > kMostBytes) {
        outcome = TextFile::ReadOutcome::TooLarge;
        break;
      }
    }
  }
  ::close(fd);
  if (outcome != TextFile::ReadOutcome::Read) bytes.clear();
  if (outcome == TextFile::ReadOutcome::TooLarge) why = std::make_error_code(std::errc::file_too_large);
  return outcome;
}

// Why the file name of the open folder could not be opened, as the
// engineer is told: a symbolic link (which the layout never follows) is
// called one, not a loop of links.
std::string ReadCause(const TextFile::Folder& folder, const Path& path, const std::string& name, std::error_code why) {
  struct stat st {};
  if (why == std::errc::too_many_symbolic_link_levels &&
      ::fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
    return TextFile::ShownName((path / name).string()) + " はファイルではなく、シンボリックリンクのため、読みません。";
  return TextFile::CauseText(why, path / name, TextFile::Operation::Read);
}

// A folder read once: its files by their names in upper case.
struct FolderFiles {
  TextFile::Folder folder;
  Path path;
  std::map<std::string, std::string> byUpper;
  // Names that differ only in letter case from a name before them.
  std::vector<std::pair<std::string, std::string>> sameButCase;

  const std::string* Find(std::string_view name) const {
    const auto it = byUpper.find(Upper(name));
    return it == byUpper.end() ? nullptr : &it->second;
  }
  // The file's text in UTF-8: from code page 932, as it stands (utf8), or
  // either as its bytes tell (either: a fixed figure of the templates
  // folder); a cause in Japanese when it cannot be read. st: the file as
  // it was opened.
  std::optional<std::string> Read(const std::string& name, bool utf8, std::string& cause, struct stat& st,
                                  bool either = false) const {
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
};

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
  if (size.size() != 2 || !ParseInt(size[0], figure.width) || !ParseInt(size[1], figure.height) ||
      figure.width < 0 || figure.height < 0 || size[0][0] == '-' || size[1][0] == '-') {
    figure.width = figure.height = 0;
    damaged(2);
    return figure;
  }
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (TrimRight(line).empty()) continue;
    FigureRecord record;
    std::size_t count = 0;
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
      record.text = lines[++i];
    }
    figure.records.push_back(std::move(record));
  }
  return figure;
}

// ------------------------------------------------------------ templates

struct Segment {
  std::string text;  // a fixed text, or the key of a field
  bool field = false;
  int width = 0;     // a field's columns
};

struct TemplateFigure {
  double col = 0, line = 0;
  std::string name;  // empty: the page command's figure
};

struct PageTemplate {
  std::vector<std::vector<Segment>> lines;
  std::vector<TemplateFigure> figures;
  std::vector<Rule> rules;
  int lineCount = 0;  // @lines
  std::set<std::string> keys;
  std::vector<std::string> faults;  // every damaged line of the template, or why it could not be read
};

// A field marker at s[i]: "{" digits "_"* "}"; its length (0 when none).
std::size_t FieldAt(std::string_view s, std::size_t i, std::string& key) {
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
  std::vector<Segment> segments;
  std::string literal;
  std::string key;
  for (std::size_t i = 0; i < s.size();) {
    if (const std::size_t n = FieldAt(s, i, key)) {
      if (!literal.empty()) segments.push_back(Segment{std::move(literal), false, 0});
      literal.clear();
      segments.push_back(Segment{key, true, static_cast<int>(n)});
      keys.insert(key);
      i += n;
    } else {
      if (broken.empty()) broken = BrokenFieldAt(s, i);
      literal += s[i++];
    }
  }
  if (!literal.empty()) segments.push_back(Segment{std::move(literal), false, 0});
  return segments;
}

PageTemplate ParseTemplate(const std::string& name, std::string_view text) {
  PageTemplate t;
  const std::vector<std::string> lines = TextFile::SplitLines(text);
  const std::string shown = "テンプレート「" + TextFile::ShownName(name) + "」の ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    bool ok = true;
    std::string broken;
    if (line.empty() || line[0] == '#') {
    } else if (line[0] == '|') {
      t.lines.push_back(ParsePageLine(line.substr(1), t.keys, broken));
    } else if (line[0] == '@') {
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
        t.rules.push_back(Rule{b - 1, a - 1, c, a - 1});
      } else if (w[0] == "@vline" && w.size() == 4 && ParseNumber(w[1], a) && ParseNumber(w[2], b) &&
                 ParseNumber(w[3], c) && a >= 0 && b >= 0 && c >= b) {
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
    if (!ok)
      t.faults.push_back(shown + number + "が壊れています：「" + std::string(TrimRight(line)) + "」");
    else if (!broken.empty())
      t.faults.push_back(shown + number + "の「" + broken + "」は欄になっていません（欄は「{」、キーの数字、「_」、「}」）：「" +
                         std::string(TrimRight(line)) + "」");
  }
  return t;
}

// ------------------------------------------------------------ blocks

// Something laid out, before it is put on a sheet: positions relative to
// its own top line.
struct Block {
  std::vector<Text> texts;
  std::vector<Rule> rules;
  std::vector<FigureBox> figures;
  double height = 0;
  bool Empty() const { return texts.empty() && rules.empty() && figures.empty(); }
  void Append(const Block& other) {
    const double dy = height;
    for (Text t : other.texts) {
      t.line += dy;
      texts.push_back(std::move(t));
    }
    for (Rule r : other.rules) {
      r.line1 += dy;
      r.line2 += dy;
      rules.push_back(r);
    }
    for (FigureBox f : other.figures) {
      f.line += dy;
      figures.push_back(std::move(f));
    }
    height += other.height;
  }
};

// The lines a placed figure takes below its top: its box, or its drawing
// where the records reach below the box (a chapter's figure may draw past
// its size line), so that the next page never stands under the drawing.
// A text counts at its point, the lower left corner of an unturned text.
double DrawnFigureLines(const Figure& f) {
  double lowest = f.height * 100.0;
  for (const FigureRecord& r : f.records) {
    const std::vector<int>& v = r.v;
    switch (r.kind) {
      case 'L':
      case 'Y':
        if (v.size() >= 4) lowest = std::max({lowest, double(v[1]), double(v[3])});
        break;
      case 'K':
        if (v.size() >= 2) lowest = std::max(lowest, double(v[1]));
        break;
      case 'A':
        if (v.size() >= 3) lowest = std::max(lowest, double(v[1]) + std::abs(v[2]));
        break;
      case 'P':  // start, centre, end: the whole circle's bottom at most
        if (v.size() >= 4) lowest = std::max(lowest, v[3] + std::hypot(v[0] - v[2], v[1] - v[3]));
        break;
      default:
        break;
    }
  }
  return lowest / 100.0 * kLinesPerFigureUnit;
}
double FigureColumns(const Figure& f) { return f.width * kColumnsPerFigureUnit; }

struct ContentsEntry {
  bool chapter = false;
  std::string text;
  int page = 0;
};

// A fault said once, in the order met (each is also printed in place).
void AddFault(Report& report, const std::string& text) {
  if (std::find(report.faults.begin(), report.faults.end(), text) == report.faults.end()) report.faults.push_back(text);
}
void AddOnce(std::vector<std::string>& list, const std::string& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// ------------------------------------------------------------ reading

// The files a chapter's pages name, read and checked by the reading and
// looked up by the layout, which reads nothing itself: each by its name
// in upper case, read once.
struct FilesRead {
  // The page templates (null: the templates folder has none of the name,
  // or could not be read).
  std::map<std::string, std::unique_ptr<PageTemplate>> templates;
  // The figures (null: none read) and why one was not read whole (empty:
  // it was).
  std::map<std::string, std::unique_ptr<Figure>> figures;
  std::map<std::string, std::string> figureFaults;
  // The pages the input check list wrote into the print folder, by the
  // name a page command gives them (none: no such page of its own).
  std::map<std::string, std::optional<std::string>> pages;

  const PageTemplate* Template(const std::string& name) const {
    const auto it = templates.find(Upper(name));
    return it == templates.end() ? nullptr : it->second.get();
  }
  // The figure and why it was not read whole (empty: it was). The reading
  // reads every figure a page places (Reading::PageFiles); one it did not
  // read is said to be missing.
  const Figure* FindFigure(const std::string& name, std::string& fault) const {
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
  const std::string* GeneratedPage(const std::string& name) const {
    const auto it = pages.find(Upper(name));
    return it == pages.end() || !it->second ? nullptr : &*it->second;
  }
};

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

// The reading: the print folder's chapter files and the files their pages
// name, and the templates, each read and checked (whose it is, whether it
// is still the file the run wrote, no other name differing only in letter
// case, not too large) into plain values. What it refuses, and the faults
// of the folders, go into the report.
class Reading {
 public:
  Reading(const Path& printFolder, const Path& templateFolder, const RunFiles* run,
          const TextFile::Folder* programFolder, Report& report)
      : run_(run), programFolder_(programFolder), report_(report) {
    prints_.path = printFolder;
    templates_.path = templateFolder;
  }

  // Opens the templates and the print folder: the chapter files in
  // chapter order (none after a refusal or a folder fault).
  std::vector<std::string> Open();
  // The chapter file as values, after reading every file its pages name
  // in the order the layout takes them; none when it cannot be read, and
  // cause says why.
  std::optional<ChapterModel> Chapter(const std::string& fileName, std::string& cause);
  std::vector<std::pair<std::string, std::string>> WorkNamed() const;

  const FilesRead& Files() const { return files_; }
  // What kept the report from being read; they have no place but the
  // contents.
  const std::vector<std::string>& FolderFaults() const { return folderFaults_; }

 private:
  void FolderFault(const std::string& text) {
    AddFault(report_, text);
    folderFaults_.push_back(text);
  }
  // A refusal: said once; no further chapter is read.
  void Refuse(const std::string& text) { AddOnce(report_.refusals, text); }
  // A refusal of the installation's templates or fixed figures.
  void RefuseTemplates(const std::string& text) {
    report_.templatesRefused = true;
    Refuse(text);
  }

  // The file's text as FolderFiles::Read gives it, when the file may be
  // read: from the print folder only the user's own file (with run_: only
  // the file the run wrote, unchanged), from the templates folder only the
  // installer's or the superuser's that nobody else may write. A file
  // refused is a refusal, and its cause. st: the file as read.
  std::optional<std::string> ReadChecked(const FolderFiles& from, const std::string& name, bool utf8,
                                         std::string& cause, bool either = false, struct stat* seen = nullptr);
  std::string PrintFileRefusal(const std::string& name, const struct stat& st) const;
  std::string TemplateRefusal(const std::string& name, const struct stat& st) const;
  void OpenTemplates();
  bool OpenPrintFolder();
  std::vector<std::string> ChapterList();
  // The files a page names, as the layout takes them: its own page file,
  // else its template; the template's figures, then its own figure.
  void PageFiles(const Page& page);
  const PageTemplate* Template(const std::string& name);
  void ReadFigure(const std::string& name);

  const RunFiles* run_ = nullptr;
  // The folder the templates folder is in, held open by the caller (or
  // none).
  const TextFile::Folder* programFolder_ = nullptr;
  Report& report_;
  // The owner of the folder the templates folder is in: the installer.
  uid_t installer_ = 0;
  bool firstChapterRead_ = true;
  FolderFiles prints_;
  FolderFiles templates_;
  bool templatesRead_ = false;
  FilesRead files_;
  std::vector<std::string> folderFaults_;
};

// ------------------------------------------------------------ laying out

// The layout: the chapters' values and the files read for them onto
// sheets. It reads no file.
class Layout {
 public:
  Layout(const FilesRead& files, const std::function<void(const Sheet&)>& onSheet,
         const std::function<bool()>& keepGoing, Report& report)
      : files_(files), onSheet_(onSheet), keepGoing_(keepGoing), report_(report) {}

  // The chapter of the file fileName; without model (it could not be
  // read), its cause on a sheet of its own.
  void Chapter(const std::string& fileName, const ChapterModel* model, const std::string& cause);
  // The contents sheets, handed last and put first; work: what names the
  // work (WorkNamed), folderFaults: what kept the report from being read.
  void ContentsSheets(const std::vector<std::pair<std::string, std::string>>& work,
                      const std::vector<std::string>& folderFaults);
  void FinishSheet();

  // Asked as the layout goes; false stops it.
  bool Stopped() {
    if (!report_.stopped && keepGoing_ && !keepGoing_()) report_.stopped = true;
    return report_.stopped;
  }

 private:
  void Fault(const std::string& text) { AddFault(report_, text); }
  static void FaultLine(Block& b, const std::string& text) { b.height += EmitFault(text, 0, b.height, b.texts); }

  // Pages
  Block PageBlock(const Page& page);
  static Block GeneratedPage(const std::string& text);
  void PlaceFigure(Block& b, double col, double line, const std::string& name, bool centre);

  // Sheets
  void NewSheet();
  // last: nothing more comes; what is pending is placed alone.
  void Place(const Page& page, bool last = false);
  // content: false for a fault line of its own, which leaves the sheet as
  // good as empty for a "$1" page after it.
  void PutOnSheet(const Block& b, bool content = true);
  // A fault line of its own where the layout stands, on a new sheet when
  // this one is full.
  void LooseFault(const std::string& text) {
    Block b;
    FaultLine(b, text);
    if (sheet_ && y_ + b.height > kLines) NewSheet();
    PutOnSheet(b, false);
  }
  void Heading(bool chapter, const std::string& text);

  const FilesRead& files_;
  const std::function<void(const Sheet&)>& onSheet_;
  const std::function<bool()>& keepGoing_;
  Report& report_;

  // The chapter being laid out
  std::string chapterFile_;
  std::string chapterTitle_, caseName_, date_;
  bool firstChapter_ = true;
  std::string firstCase_, firstDate_;

  // The sheet being filled
  std::optional<Sheet> sheet_;
  double y_ = 0;
  bool sheetHasContent_ = false;
  int nextNumber_ = 1;
  // Headings, and the blank spacers after them, waiting for the page they
  // stand with; a "$1" among them starts a new sheet for it.
  struct Pending {
    enum class Kind { Chapter, Section, Space } kind;
    std::string text;
    double height = 0;
  };
  std::vector<Pending> pending_;
  bool pendingNewSheet_ = false;
  std::vector<ContentsEntry> contents_;

  // The table whose heading repeats on a continued sheet
  std::optional<Block> tableHeading_;
  bool tableHasRows_ = false;
  // Where the heading (with the section headings placed with it) began,
  // to move it when its first row does not fit below it.
  struct Mark {
    std::size_t texts = 0, rules = 0, figures = 0, contents = 0;
    double y = 0;
    Block block;
    std::vector<ContentsEntry> entries;
  };
  std::optional<Mark> headingMark_;
};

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
  if (file == nullptr) {
    cause = "図ファイル「" + TextFile::ShownName(name) + "」がありません。";
    AddOnce(report_.missingFigures, name);
  } else if (std::optional<std::string> text = ReadChecked(*from, *file, false, cause, from == &templates_)) {
    figure = std::make_unique<Figure>(ParseFigure(name, *text));
    cause = figure->fault;
  }
  files_.figureFaults[key] = cause;
  files_.figures[key] = std::move(figure);
}

// A template that is nothing but its faults (it could not be read): the
// page's values stand as written, below them.
bool OnlyFaults(const PageTemplate& t) {
  return !t.faults.empty() && t.lines.empty() && t.lineCount == 0 && t.figures.empty();
}

void Reading::PageFiles(const Page& page) {
  if (page.templateName.empty()) {
    if (!page.figureName.empty()) ReadFigure(page.figureName);
    return;
  }
  // A page file the input check list wrote into the print folder.
  const std::string key = Upper(page.templateName);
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
  if (!page.figureName.empty() && !pageFigure) ReadFigure(page.figureName);
}

std::optional<ChapterModel> Reading::Chapter(const std::string& fileName, std::string& cause) {
  struct stat st {};
  std::optional<std::string> text = ReadChecked(prints_, fileName, false, cause, false, &st);
  if (!text) return std::nullopt;
  // The PDF takes no more rights than the chapters it is made of.
  report_.chapterRights &= static_cast<mode_t>(st.st_mode & 0666);
  if (firstChapterRead_) report_.chapterGroup = st.st_gid;
  else if (report_.chapterGroup != st.st_gid) report_.chapterGroup = static_cast<gid_t>(-1);
  firstChapterRead_ = false;
  std::optional<ChapterModel> model = ParseChapter(fileName, *text);
  for (const ChapterEntry& e : model->entries)
    if (e.kind == ChapterEntry::Kind::Page) PageFiles(e.page);
  return model;
}

void Layout::PlaceFigure(Block& b, double col, double line, const std::string& name, bool centre) {
  std::string fault;
  const Figure* figure = files_.FindFigure(name, fault);
  if (figure != nullptr) {
    if (centre) col = std::max(0.0, std::floor((kColumns - FigureColumns(*figure)) / 2));
    FigureBox box{col, line, *figure};
    box.figure.name = name;
    b.height = std::max(b.height, std::ceil(line + DrawnFigureLines(*figure)));
    b.figures.push_back(std::move(box));
  } else {
    col = 0;
  }
  if (!fault.empty()) {
    Fault(fault);
    b.height = std::max(b.height, std::ceil(line + EmitFault(fault, col, line, b.texts)));
  }
}

// A page of the input check list's own: its name, a count, then its lines.
Block Layout::GeneratedPage(const std::string& text) {
  Block b;
  const std::vector<std::string> lines = TextFile::SplitLines(text);
  for (std::size_t i = 2; i < lines.size(); ++i) EmitRuns(lines[i], 0, static_cast<double>(i - 2), Text::Style::Body, b.texts);
  b.height = static_cast<double>(lines.size() > 2 ? lines.size() - 2 : 0);
  return b;
}


// True when something is printed after segment n of a template line: a
// field that has a value on this page, or a fixed text that is not all
// blanks.
static bool ShiftsWhatFollows(const std::vector<Segment>& segments, std::size_t n,
                              const std::map<std::string, const std::string*>& values) {
  for (std::size_t k = n + 1; k < segments.size(); ++k)
    if (segments[k].field ? values.count(segments[k].text) != 0
                          : segments[k].text.find_first_not_of(' ') != std::string::npos)
      return true;
  return false;
}

Block Layout::PageBlock(const Page& page) {
  Block b;
  const std::string where = TextFile::ShownName(chapterFile_);
  std::set<std::string> placed;
  std::vector<std::string> widened;
  bool valuesShown = false;
  std::string shownTemplate = TextFile::ShownName(page.templateName);

  if (page.templateName.empty() && page.figureName.empty()) {
    // No template, no figure: a damaged page command or value lines
    // before the first one (said below); the values as written.
    for (const ValueLine& v : page.values) {
      EmitRuns(v.key + (v.key.size() == 2 ? "  " : " ") + v.value, 0, b.height, Text::Style::Body, b.texts);
      b.height += 1;
    }
    valuesShown = true;
  } else if (page.templateName.empty()) {
    PlaceFigure(b, 0, 0, page.figureName, true);
  } else {
    // A page file the input check list wrote into the print folder.
    const std::string* generated = files_.GeneratedPage(page.templateName);
    const PageTemplate* t = generated ? nullptr : files_.Template(page.templateName);
    if (generated) {
      b = GeneratedPage(*generated);
      if (!page.figureName.empty()) {
        const double top = b.height;
        PlaceFigure(b, 0, top, page.figureName, true);
      }
    } else if (t == nullptr || OnlyFaults(*t)) {
      const std::vector<std::string> texts =
          t == nullptr ? std::vector<std::string>{"テンプレート「" + shownTemplate + "」がありません（" + where + "）。"}
                       : t->faults;
      if (t == nullptr) AddOnce(report_.missingTemplates, page.templateName);
      for (const std::string& text : texts) {
        Fault(text);
        FaultLine(b, text);
      }
      // Nothing the chapter wrote is left off: the values as written.
      for (const ValueLine& v : page.values) {
        EmitRuns(v.key + (v.key.size() == 2 ? "  " : " ") + v.value, 0, b.height, Text::Style::Body, b.texts);
        b.height += 1;
      }
      valuesShown = true;
      if (!page.figureName.empty()) PlaceFigure(b, 0, b.height, page.figureName, true);
    } else {
      for (const std::string& fault : t->faults) {
        Fault(fault);
        FaultLine(b, fault);
      }
      const double top = b.height;
      std::map<std::string, const std::string*> values;
      for (const ValueLine& v : page.values) values[v.key] = &v.value;
      for (std::size_t i = 0; i < t->lines.size(); ++i) {
        const double line = top + static_cast<double>(i);
        double col = 0;
        const std::vector<Segment>& segments = t->lines[i];
        for (std::size_t n = 0; n < segments.size(); ++n) {
          const Segment& s = segments[n];
          if (!s.field) {
            EmitRuns(s.text, col, line, Text::Style::Body, b.texts);
            col += Columns(s.text);
            continue;
          }
          const auto it = values.find(s.text);
          if (it == values.end()) {
            col += s.width;
            continue;
          }
          placed.insert(s.text);
          EmitRuns(*it->second, col, line, Text::Style::Body, b.texts);
          // A value wider than its field is written whole; where it moves
          // what follows it on the line out of its column, the page says so.
          if (Columns(*it->second) > s.width && ShiftsWhatFollows(segments, n, values)) {
            const std::string text = "テンプレート「" + shownTemplate + "」のキー「" + s.text + "」の値「" + *it->second +
                                     "」が欄の幅を超え、同じ行の後の項目がずれています（" + where + "）。";
            AddOnce(report_.widenedFields, page.templateName + " " + s.text);
            Fault(text);
            widened.push_back(text);
          }
          col += std::max(s.width, Columns(*it->second));
        }
      }
      for (const Rule& r : t->rules) b.rules.push_back(Rule{r.col1, r.line1 + top, r.col2, r.line2 + top});
      b.height = top + std::max<double>(static_cast<double>(t->lines.size()), t->lineCount);
      for (const Rule& r : b.rules) b.height = std::max(b.height, std::ceil(std::max(r.line1, r.line2)));
      bool pageFigurePlaced = false;
      for (const TemplateFigure& f : t->figures) {
        std::string name = f.name;
        if (name.empty()) {
          // One template serves pages with a figure and pages without
          // ("VT_803B.PFM"): without one, the place stays empty.
          if (page.figureName.empty()) continue;
          name = page.figureName;
          pageFigurePlaced = true;
        }
        PlaceFigure(b, f.col, top + f.line, name, false);
      }
      // A page's figure that its template does not place stands below it.
      if (!page.figureName.empty() && !pageFigurePlaced) PlaceFigure(b, 0, b.height, page.figureName, true);
      for (const std::string& text : widened) FaultLine(b, text);
    }
  }
  if (!valuesShown) {
    for (const ValueLine& v : page.values) {
      if (placed.count(v.key) != 0) continue;
      const std::string name = page.templateName.empty() ? page.figureName : page.templateName;
      AddOnce(report_.keysWithoutField, name + " " + v.key);
      const std::string text = "テンプレート「" + TextFile::ShownName(name) + "」にキー「" + v.key + "」の欄がありません（" +
                               where + "）：" + v.value;
      Fault("テンプレート「" + TextFile::ShownName(name) + "」にキー「" + v.key + "」の欄がありません（" + where + "）。");
      FaultLine(b, text);
    }
  }
  for (const std::string& f : page.faults) FaultLine(b, f);
  return b;
}

void Layout::NewSheet() {
  FinishSheet();
  sheet_.emplace();
  sheet_->number = nextNumber_++;
  sheet_->chapterTitle = chapterTitle_;
  sheet_->caseName = caseName_;
  sheet_->date = date_;
  y_ = 0;
  sheetHasContent_ = false;
}

void Layout::FinishSheet() {
  if (!sheet_) return;
  report_.sheets.push_back(std::move(*sheet_));
  sheet_.reset();
  if (onSheet_) onSheet_(report_.sheets.back());
}

void Layout::PutOnSheet(const Block& b, bool content) {
  if (!sheet_) NewSheet();
  sheetHasContent_ = sheetHasContent_ || content;
  for (Text t : b.texts) {
    t.line += y_;
    sheet_->texts.push_back(std::move(t));
  }
  for (Rule r : b.rules) {
    r.line1 += y_;
    r.line2 += y_;
    sheet_->rules.push_back(r);
  }
  for (FigureBox f : b.figures) {
    f.line += y_;
    sheet_->figures.push_back(std::move(f));
  }
  y_ += b.height;
}

void Layout::Heading(bool chapter, const std::string& text) {
  pending_.push_back(Pending{chapter ? Pending::Kind::Chapter : Pending::Kind::Section, text, chapter ? 2.0 : 1.0});
}

void Layout::Place(const Page& page, bool last) {
  Block body = last ? Block() : PageBlock(page);
  // A blank spacer after a heading waits with it for the next page.
  if (!last && body.Empty() && !pending_.empty()) {
    pending_.push_back(Pending{Pending::Kind::Space, {}, body.height});
    pendingNewSheet_ = pendingNewSheet_ || page.newSheet;
    return;
  }
  // The headings and spacers before the page stand with it.
  const bool newSheet = page.newSheet || pendingNewSheet_;
  pendingNewSheet_ = false;
  Block b;
  std::vector<ContentsEntry> entries;
  for (const Pending& p : pending_) {
    if (p.kind != Pending::Kind::Space) {
      const bool chapter = p.kind == Pending::Kind::Chapter;
      EmitRuns(p.text, 0, b.height, chapter ? Text::Style::ChapterHeading : Text::Style::SectionHeading, b.texts);
      entries.push_back(ContentsEntry{chapter, p.text, 0});
    }
    b.height += p.height;
  }
  pending_.clear();
  b.Append(body);

  const bool empty = !sheet_ || !sheetHasContent_;
  const bool fits = y_ + b.height <= kLines + 1e-9;
  const bool rowOfTable = tableHeading_.has_value() && !page.tableHeading;
  if (b.Empty() && entries.empty()) {
    // A spacer: a new sheet needs none, and a "$1" spacer only starts one.
    if (newSheet && !empty) NewSheet();
    else if (!fits) return;
    if (!sheet_) NewSheet();
    PutOnSheet(b);
    return;
  }
  if (!empty && (newSheet || !fits)) {
    // A table's heading left alone at the foot of a sheet goes over with
    // its first row.
    if (rowOfTable && !tableHasRows_ && !newSheet && headingMark_ && headingMark_->y > 0) {
      Mark m = std::move(*headingMark_);
      headingMark_.reset();
      sheet_->texts.resize(m.texts);
      sheet_->rules.resize(m.rules);
      sheet_->figures.resize(m.figures);
      contents_.resize(m.contents);
      NewSheet();
      for (ContentsEntry e : m.entries) {
        e.page = sheet_->number;
        contents_.push_back(std::move(e));
      }
      PutOnSheet(m.block);
    } else {
      NewSheet();
      if (rowOfTable && !newSheet) PutOnSheet(*tableHeading_);
    }
  }
  if (!sheet_) NewSheet();
  // A page taller than what is left of a fresh sheet runs on, line by line.
  if (y_ + b.height > kLines + 1e-9) {
    double room = kLines - y_;
    if (room < 1) {
      NewSheet();
      room = kLines;
    }
    for (ContentsEntry& e : entries) e.page = sheet_->number;
    // The top line of the lowest thing on the page: below it nothing is
    // left to run on.
    double last = 0;
    for (const Text& t : b.texts) last = std::max(last, t.line);
    for (const Rule& r : b.rules) last = std::max(last, std::min(r.line1, r.line2));
    for (const FigureBox& f : b.figures) last = std::max(last, f.line);
    double offset = 0;  // page line at the top of the current sheet
    auto flushChunk = [&](double until) {
      Block part;
      for (const Text& t : b.texts)
        if (t.line >= offset && t.line < until) {
          Text c = t;
          c.line -= offset;
          part.texts.push_back(std::move(c));
        }
      for (const Rule& r : b.rules)
        if (std::min(r.line1, r.line2) >= offset && std::min(r.line1, r.line2) < until) {
          Rule c = r;
          c.line1 -= offset;
          c.line2 -= offset;
          part.rules.push_back(c);
        }
      for (const FigureBox& f : b.figures)
        if (f.line >= offset && f.line < until) {
          FigureBox c = f;
          c.line -= offset;
          part.figures.push_back(std::move(c));
        }
      part.height = until - offset;
      PutOnSheet(part);
    };
    for (;;) {
      const double until = std::min(b.height, offset + room);
      flushChunk(until);
      offset = until;
      if (offset >= b.height || offset > last) break;
      NewSheet();
      room = kLines;
    }
    for (ContentsEntry& e : entries) contents_.push_back(std::move(e));
  } else {
    Mark mark;
    mark.texts = sheet_->texts.size();
    mark.rules = sheet_->rules.size();
    mark.figures = sheet_->figures.size();
    mark.contents = contents_.size();
    mark.y = y_;
    for (ContentsEntry& e : entries) e.page = sheet_->number;
    mark.entries = entries;
    for (ContentsEntry& e : entries) contents_.push_back(std::move(e));
    PutOnSheet(b);
    if (page.tableHeading) {
      tableHeading_ = body;
      tableHasRows_ = false;
      mark.block = std::move(b);
      headingMark_ = std::move(mark);
      return;
    }
  }
  if (rowOfTable) {
    tableHasRows_ = true;
    headingMark_.reset();
  }
}

void Layout::Chapter(const std::string& fileName, const ChapterModel* model, const std::string& cause) {
  chapterFile_ = fileName;
  FinishSheet();
  tableHeading_.reset();
  headingMark_.reset();
  pending_.clear();
  pendingNewSheet_ = false;
  if (model == nullptr) {
    chapterTitle_ = fileName;
    caseName_.clear();
    date_.clear();
    Fault(cause);
    LooseFault(cause);
    FinishSheet();
    return;
  }
  chapterTitle_ = model->title;
  caseName_ = model->caseName;
  date_ = model->date;
  if (firstChapter_) {
    firstChapter_ = false;
    firstCase_ = caseName_;
    firstDate_ = date_;
  }
  // A chapter far beyond any report's size is refused before it is laid
  // out, with its cause on a sheet of its own.
  if (!model->tooLarge.empty()) {
    Fault(model->tooLarge);
    LooseFault(model->tooLarge);
    FinishSheet();
    return;
  }
  // Where the chapter's entries of the contents begin, and its first page.
  const std::size_t firstEntry = contents_.size();
  const int firstPage = nextNumber_;
  for (const ChapterEntry& e : model->entries) {
    if (Stopped()) return;
    switch (e.kind) {
      case ChapterEntry::Kind::Page:
        for (const std::string& f : e.page.faults) Fault(f);
        Place(e.page);
        for (const auto& [chapter, heading] : e.page.headingsAfter) Heading(chapter, heading);
        break;
      case ChapterEntry::Kind::Heading:
        Heading(e.chapter, e.text);
        break;
      case ChapterEntry::Kind::Fault:
        Fault(e.text);
        LooseFault(e.text);
        break;
      case ChapterEntry::Kind::TableEnd:
        tableHeading_.reset();
        headingMark_.reset();
        break;
      case ChapterEntry::Kind::RunningHead:
        chapterTitle_ = e.text;
        if (sheet_) sheet_->chapterTitle = e.text;
        break;
    }
  }
  // Headings with no page after them still stand at the chapter's end.
  if (!pending_.empty()) Place(Page(), true);
  // A chapter without a heading of its own (the input check list) is
  // found in the contents by its title.
  const bool headed = std::any_of(contents_.begin() + static_cast<std::ptrdiff_t>(firstEntry), contents_.end(),
                                  [](const ContentsEntry& e) { return e.chapter; });
  if (!headed && nextNumber_ > firstPage && !chapterTitle_.empty())
    contents_.insert(contents_.begin() + static_cast<std::ptrdiff_t>(firstEntry),
                     ContentsEntry{true, chapterTitle_, firstPage});
  FinishSheet();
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
    for (const RunFile& f : run_->files)
      if (const std::string* file = prints_.Find(f.name); file != nullptr && *file == f.name)
        written.emplace(Upper(f.name), f.name);
    prints_.byUpper = std::move(written);
  }
  return report_.refusals.empty();
}

std::string Reading::PrintFileRefusal(const std::string& name, const struct stat& st) const {
  const std::string shown = TextFile::ShownName((prints_.path / name).string());
  if (run_ != nullptr) {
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

std::string Reading::TemplateRefusal(const std::string& name, const struct stat& st) const {
  const std::string shown = TextFile::ShownName((templates_.path / name).string());
  if (st.st_uid != installer_ && st.st_uid != 0)
    return shown + " はプログラムをインストールしたユーザー（" + UserName(installer_) + "）のものではなく、" +
           UserName(st.st_uid) + " のファイルのため、使いません。";
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return shown + " はプログラムをインストールしたユーザー以外も書き換えられるファイルのため、使いません。";
  return {};
}

std::optional<std::string> Reading::ReadChecked(const FolderFiles& from, const std::string& name, bool utf8,
                                               std::string& cause, bool either, struct stat* seen) {
  struct stat st {};
  std::optional<std::string> text = from.Read(name, utf8, cause, st, either);
  if (!text) return text;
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
    if ((ps.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (ps.st_mode & S_ISVTX) == 0)
      RefuseTemplates("プログラムのフォルダー「" + shownProgram +
             "」はプログラムをインストールしたユーザー以外も書き換えられるため、そこにあるテンプレートを使いません。");
    else if (ts.st_uid != installer_ && ts.st_uid != 0)
      RefuseTemplates("テンプレートのフォルダー「" + shown + "」はプログラムをインストールしたユーザー（" + UserName(installer_) +
             "）のものではなく、" + UserName(ts.st_uid) + " のフォルダーのため、使いません。");
    else if ((ts.st_mode & (S_IWGRP | S_IWOTH)) != 0)
      RefuseTemplates("テンプレートのフォルダー「" + shown +
             "」はプログラムをインストールしたユーザー以外も書き換えられるため、使いません。");
  }
  for (const auto& names : templates_.sameButCase) RefuseTemplates(SameButCaseRefusal("テンプレートのフォルダー", templates_.path, names));
  if (!report_.refusals.empty()) templatesRead_ = false;
}

std::vector<std::string> Reading::ChapterList() {
  std::vector<std::string> chapters;
  if (run_ != nullptr) {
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
  std::string cause;
  const std::string* file = prints_.Find("VT_901.PFM");
  struct stat st {};
  std::optional<std::string> text = file != nullptr ? prints_.Read(*file, false, cause, st) : std::nullopt;
  // Only as the run wrote it (a page of the report, read again when its
  // chapter is laid out, where a change is refused by name).
  if (text && !PrintFileRefusal(*file, st).empty()) text.reset();
  if (!text) return named;
  const std::vector<std::string> lines = TextFile::SplitLines(*text);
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

void Layout::ContentsSheets(const std::vector<std::pair<std::string, std::string>>& workNamed,
                            const std::vector<std::string>& folderFaults) {
  std::vector<Sheet> sheets;
  auto start = [&] {
    sheets.emplace_back();
    Sheet& s = sheets.back();
    s.number = 0;
    s.chapterTitle = "目次";
    s.caseName = firstCase_;
    s.date = firstDate_;
  };
  start();
  double y = 0;
  // The work as an office files it: the job, the case file (the stamp
  // line's data title), the standard and the method, the date.
  {
    std::vector<std::pair<std::string, std::string>> work = workNamed;
    const auto at = work.begin() + (work.empty() ? 0 : 1);
    work.insert(at, {"データファイル", firstCase_.empty() ? std::string("（未保存）") : firstCase_});
    work.emplace_back("作成日", firstDate_);
    for (const auto& [label, value] : work) {
      EmitRuns(label, 0, y, Text::Style::Body, sheets.back().texts);
      if (!value.empty()) EmitRuns(value, 16, y, Text::Style::Body, sheets.back().texts);
      y += 1;
    }
    y += 1;
  }
  const std::string title = "目　　次";
  sheets.back().texts.push_back(
      Text{std::floor((kColumns - Columns(title)) / 2.0), y, title, Text::Style::ChapterHeading});
  y += 2;
  // What kept the report from being read has no other place.
  for (const std::string& f : folderFaults) {
    const double lines = static_cast<double>(WrapColumns(f, kColumns).size());
    if (y + lines > kLines && y > 0) {
      start();
      y = 0;
    }
    y += EmitFault(f, 0, y, sheets.back().texts);
  }
  if (!folderFaults.empty()) y += 1;
  for (std::size_t i = 0; i < contents_.size(); ++i) {
    const ContentsEntry& e = contents_[i];
    const double need = e.chapter && i > 0 ? 2 : 1;
    if (y + need > kLines) {
      start();
      y = 0;
    } else if (e.chapter && i > 0) {
      y += 1;
    }
    std::vector<Text>& texts = sheets.back().texts;
    const double col = e.chapter ? 0 : 4;
    EmitRuns(e.text, col, y, e.chapter ? Text::Style::SectionHeading : Text::Style::Body, texts);
    const std::string number = std::to_string(e.page);
    const int end = kColumns - static_cast<int>(number.size());
    // The leader starts two columns after the heading's last character.
    const int from = static_cast<int>(col) + Columns(TextChars::TrimBlanks(e.text)) + 2;
    if (end - 2 > from) texts.push_back(Text{static_cast<double>(from), y, std::string(static_cast<std::size_t>(end - 1 - from), '.'), Text::Style::Body});
    texts.push_back(Text{static_cast<double>(end), y, number, Text::Style::Body});
    y += 1;
  }
  for (const Sheet& s : sheets)
    if (onSheet_) onSheet_(s);
  report_.sheets.insert(report_.sheets.begin(), std::make_move_iterator(sheets.begin()),
                        std::make_move_iterator(sheets.end()));
}

std::vector<std::string> Reading::Open() {
  OpenTemplates();
  if (!report_.refusals.empty() || !OpenPrintFolder()) return {};
  std::vector<std::string> chapters = ChapterList();
  if (chapters.empty() && report_.refusals.empty())
    FolderFault("印刷フォルダー「" + TextFile::ShownName(prints_.path.string()) +
                "」に計算書のファイルがありません。計算を実行してから印刷してください。");
  return chapters;
}

// Chapter by chapter, each read whole and then laid out before the next is
// read, so that the first sheets are handed on while later chapters wait.
Report Run(const Path& printFolder, const Path& templateFolder, const std::function<void(const Sheet&)>& onSheet,
           const RunFiles* run, const TextFile::Folder* programFolder, const std::function<bool()>& keepGoing) {
  Report report;
  Reading reading(printFolder, templateFolder, run, programFolder, report);
  Layout layout(reading.Files(), onSheet, keepGoing, report);
  for (const std::string& c : reading.Open()) {
    if (!report.refusals.empty() || layout.Stopped()) break;
    std::string cause;
    const std::optional<ChapterModel> model = reading.Chapter(c, cause);
    layout.Chapter(c, model ? &*model : nullptr, cause);
  }
  // Nobody waits for a stopped layout's contents.
  if (layout.Stopped()) {
    layout.FinishSheet();
    return report;
  }
  layout.ContentsSheets(reading.WorkNamed(), reading.FolderFaults());
  return report;
}

}  // namespace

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

std::vector<std::string> TemplateFaults(const std::string& name, std::string_view text) {
  return ParseTemplate(name, text).faults;
}

Report LayOut(const std::filesystem::path& printFolder, const std::filesystem::path& templateFolder,
              const std::function<void(const Sheet&)>& onSheet, const RunFiles* run,
              const TextFile::Folder* programFolder, const std::function<bool()>& keepGoing) {
  return Run(printFolder, templateFolder, onSheet, run, programFolder, keepGoing);
}

std::string UserName(uid_t uid) {
  std::vector<char> buffer(16384);
  passwd entry {};
  passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && *found->pw_name != '\0')
    return TextFile::ShownName(found->pw_name);
  return "ユーザー番号 " + std::to_string(uid);
}

RunFile LookAt(const TextFile::Folder& folder, const std::string& name) {
  RunFile f;
  f.name = name;
  struct stat st {};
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
    if (!HasExtensionNoCase(e.name, ".PDT") && writtenUpper.count(Upper(e.name)) == 0) continue;
    const RunFile now = LookAt(folder, e.name);
    changes.push_back(TextFile::ShownName(e.name) + " は計算で作成したファイルではありません（" +
                      UserName(now.owner) + " のファイルです）。");
  }
  if (ec) changes.push_back(TextFile::CauseText(ec, folder.Path(), TextFile::Operation::Read));
  return changes;
}

}  // namespace ReportLayout

