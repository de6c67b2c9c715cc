// A chapter file of the print folder as parsed values: its title and
// stamp lines, then each page command with its value lines, the headings
// and the faults met, in the order the file meets them. No file access
// and no layout: the print folder is read elsewhere (ReportReading.h),
// and the layout walks these entries onto sheets.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ReportLayout {

// A value line of a page: its key as written and its value text.
struct ValueLine {
  std::string key;
  std::string value;
};

// A page command with its value lines, as the chapter wrote them.
struct Page {
  bool newSheet = false;     // "$1" (else "$0")
  std::string templateName;  // empty for a page that shows only a figure
  std::string figureName;
  std::vector<ValueLine> values;
  bool tableHeading = false;  // "$H" with a text: the table's heading, repeated on a continued sheet
  std::vector<std::string> faults;  // damaged lines in it, said below it
  // Headings written after the page command: they follow the page (its
  // value lines may come after them). first: a chapter heading ("$M0").
  std::vector<std::pair<bool, std::string>> headingsAfter;
};

// One step of a chapter, in the order the file meets it.
struct ChapterEntry {
  enum class Kind {
    // A page, whole: it stands where the next page command, "$E", "$H"
    // or the chapter's end closes it.
    Page,
    // A heading outside a page (chapter: "$M0", else "$M1"), waiting for
    // the page it stands with.
    Heading,
    // A damaged line outside a page: said on a line of its own where the
    // layout stands.
    Fault,
    // "$H" alone: the table's heading no longer repeats.
    TableEnd,
    // The chapter's first "$M0" heading: the running head says it from
    // here on (also on the sheet being filled).
    RunningHead,
  } kind = Kind::Page;
  Page page;             // Kind::Page
  bool chapter = false;  // Kind::Heading
  std::string text;      // a heading, a fault, a running head
};

struct ChapterModel {
  std::string file;   // as the print folder names it
  std::string title;  // the title line (the running head until a "$M0" heading)
  bool stamped = false;  // the stamp line was read; else a fault entry says so first
  std::string caseName;  // from the stamp line
  std::string date;      // from the stamp line, "yyyy/mm/dd hh:mm"
  // Set for a chapter beyond kMostChapterPages or kMostChapterLines: why
  // it is not laid out (it then has no entries).
  std::string tooLarge;
  std::vector<ChapterEntry> entries;
};

// The chapter file's text (UTF-8) as values; file is its name as the
// faults show it.
ChapterModel ParseChapter(const std::string& file, std::string_view text);

// Words of a line between blanks and tabs; the line without its trailing
// blanks; a whole decimal integer; whether a name ends in ext (".PZK") in
// any letter case.
std::vector<std::string_view> Words(std::string_view s);
std::string_view TrimRight(std::string_view s);
bool ParseInt(std::string_view s, int& v);
bool HasExtensionNoCase(std::string_view name, std::string_view ext);

}  // namespace ReportLayout
