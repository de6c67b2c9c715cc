#include "printfile/ReportModel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TextFile.h"
#include "printfile/ReportLayout.h"

namespace ReportLayout {

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i) words.push_back(s.substr(i, j - i));
    i = j;
  }
  return words;
}

bool ParseInt(std::string_view s, int& v) {
  if (s.empty()) return false;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

bool HasExtensionNoCase(std::string_view name, std::string_view ext) {
  return name.size() >= ext.size() && TextFile::EqualsNoCase(name.substr(name.size() - ext.size()), ext);
}

namespace {

bool ParseStamp(std::string_view stamp, std::string& date, std::string& caseName) {
  // "  yy  mm  dd  hh  mm  ss", blanks to 32 characters, the data title.
  if (stamp.size() < 24) return false;
  int v[6];
  for (int i = 0; i < 6; ++i) {
    const std::string_view pair = stamp.substr(static_cast<std::size_t>(i) * 4, 4);
    if (pair[0] != ' ' || pair[1] != ' ' || !ParseInt(pair.substr(2), v[i])) return false;
  }
  auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); };
  date = "20" + two(v[0]) + "/" + two(v[1]) + "/" + two(v[2]) + " " + two(v[3]) + ":" + two(v[4]);
  caseName = stamp.size() > 32 ? std::string(TrimRight(stamp.substr(32))) : std::string();
  return true;
}

// A chapter far beyond any report's size (a print folder anyone could
// have written) is not parsed further: laying it out would keep the
// preview and the tool busy for minutes. The cause, or empty.
std::string TooLargeCause(const std::vector<std::string>& lines, const std::string& where) {
  std::size_t pageCommands = 0;
  for (const std::string& l : lines)
    if (l.size() >= 2 && l[0] == '$' && (l[1] == '0' || l[1] == '1')) ++pageCommands;
  if (pageCommands <= kMostChapterPages && lines.size() <= kMostChapterLines) return {};
  return where + " はページ " + std::to_string(pageCommands) + " 枚・" + std::to_string(lines.size()) +
         " 行あり、計算書の章として大きすぎるため割り付けません（1 章はページ " +
         std::to_string(kMostChapterPages) + " 枚・" + std::to_string(kMostChapterLines) + " 行まで）。";
}

// A chapter's lines after its title and stamp, one after another, into
// the chapter's entries.
class ChapterParser {
 public:
  ChapterParser(ChapterModel& m, std::string where) : m_(m), where_(std::move(where)) {}

  std::string Damaged(std::size_t lineNo) const {
    return where_ + " の " + std::to_string(lineNo) + " 行目が壊れています。";
  }
  void Add(ChapterEntry::Kind kind, std::string entryText, bool chapter = false) {
    ChapterEntry e;
    e.kind = kind;
    e.text = std::move(entryText);
    e.chapter = chapter;
    m_.entries.push_back(std::move(e));
  }
  void Line(std::string_view line, std::size_t lineNo) {
    if (TrimRight(line).empty()) return;
    if (line[0] == '$')
      Command(line, lineNo);
    else
      Value(line, lineNo);
  }
  // The page open at the end.
  void Flush() {
    if (!page_) return;
    ChapterEntry e;
    e.kind = ChapterEntry::Kind::Page;
    e.page = std::move(*page_);
    m_.entries.push_back(std::move(e));
    page_.reset();
  }

 private:
  // A damaged line: said below the page it stands in, or where the layout
  // stands; the page stays open for the value lines after it.
  void DamagedLine(std::size_t lineNo) {
    if (page_) page_->faults.push_back(Damaged(lineNo));
    else Add(ChapterEntry::Kind::Fault, Damaged(lineNo));
  }
  void Command(std::string_view line, std::size_t lineNo) {
    const std::string_view command = line.substr(0, std::min<std::size_t>(2, line.size()));
    if ((command == "$0" || command == "$1") && (line.size() == 2 || line[2] == ' ')) {
      PageCommand(line, command == "$1", lineNo);
    } else if (line.starts_with("$M0 ") || line.starts_with("$M1 ")) {
      Heading(line);
    } else if (command == "$H" && line.size() > 2 && line[2] == ' ' && !TrimRight(line.substr(2)).empty()) {
      // The page just opened is the table's heading.
      if (page_) page_->tableHeading = true;
    } else if (TrimRight(line) == "$H") {
      Flush();
      Add(ChapterEntry::Kind::TableEnd, {});
    } else if (TrimRight(line) == "$E") {
      Flush();
    } else {
      DamagedLine(lineNo);
    }
  }
  void PageCommand(std::string_view line, bool newSheet, std::size_t lineNo) {
    Flush();
    const std::vector<std::string_view> w = Words(line.substr(2));
    Page p;
    p.newSheet = newSheet;
    // A command with more than a template and a figure is laid out with
    // those two; one with neither holds its value lines as written.
    if (w.empty() || w.size() > 2) p.faults.push_back(Damaged(lineNo));
    if (w.size() == 1 && HasExtensionNoCase(w[0], ".PZK")) {
      p.figureName = w[0];
    } else if (!w.empty()) {
      p.templateName = w[0];
      if (w.size() >= 2) p.figureName = w[1];
    }
    page_ = std::move(p);
  }
  void Heading(std::string_view line) {
    // A value line belongs to the page command above it, across a
    // heading: the page stays open.
    const bool chapter = line[2] == '0';
    std::string heading(TrimRight(line.substr(4)));
    // The running head says what the chapter's heading says (the title
    // line may name the chapter more shortly: "抜け出しの検討" for
    // "抜け出しに対する検討").
    if (chapter && !chapterHeadingMet_ && !heading.empty()) {
      chapterHeadingMet_ = true;
      Add(ChapterEntry::Kind::RunningHead, heading);
    }
    if (page_) page_->headingsAfter.emplace_back(chapter, std::move(heading));
    else Add(ChapterEntry::Kind::Heading, std::move(heading), chapter);
  }
  void Value(std::string_view line, std::size_t lineNo) {
    // A value line: two digits and two blanks, or three digits and one.
    std::size_t digits = 0;
    while (digits < line.size() && digits < 3 && line[digits] >= '0' && line[digits] <= '9') ++digits;
    const bool keyOk =
        (digits == 2 && (line.size() == 2 || (line[2] == ' ' && (line.size() == 3 || line[3] == ' ')))) ||
        (digits == 3 && (line.size() == 3 || line[3] == ' '));
    if (!keyOk) {
      DamagedLine(lineNo);
      return;
    }
    if (!page_) {
      // A value line before the first page command: kept, as written.
      page_.emplace();
      page_->faults.push_back(Damaged(lineNo));
    }
    page_->values.push_back(ValueLine{std::string(line.substr(0, digits)),
                                      line.size() > 4 ? std::string(line.substr(4)) : std::string()});
  }

  ChapterModel& m_;
  const std::string where_;
  std::optional<Page> page_;
  bool chapterHeadingMet_ = false;
};

}  // namespace

ChapterModel ParseChapter(const std::string& file, std::string_view text) {
  ChapterModel m;
  m.file = file;
  const std::string where = TextFile::ShownName(file);
  const std::vector<std::string> lines = TextFile::SplitLines(text);
  m.title = lines.empty() ? std::string() : std::string(TrimRight(lines[0]));
  m.stamped = lines.size() >= 2 && ParseStamp(lines[1], m.date, m.caseName);
  if (!m.stamped) {
    m.date.clear();
    m.caseName.clear();
  }
  m.tooLarge = TooLargeCause(lines, where);
  if (!m.tooLarge.empty()) return m;
  ChapterParser parser(m, where);
  if (!m.stamped) parser.Add(ChapterEntry::Kind::Fault, parser.Damaged(2));
  for (std::size_t i = 2; i < lines.size(); ++i) parser.Line(lines[i], i + 1);
  parser.Flush();
  return m;
}

}  // namespace ReportLayout
