// The report on paper: what the chapters wrote into the print folder, read
// back as plain values, and laid out on A4 sheets through the page
// templates installed with the program (docs/report-templates.md). No Qt:
// the GUI library paints the sheets onto a QPdfWriter, a QPrinter or the
// preview, and so does the command-line tool that writes the PDF.
//
// In three stages, chapter by chapter: the reading (ReportReading.h)
// reads and checks the chapter file, then every page file, template and
// figure file its pages name; the chapter's text becomes its model
// (ReportModel.h: its pages with their value lines, headings and faults in
// the order met), with no file access; the layout puts the model, with the
// files read for it, on sheets, reading nothing itself.
//
// Geometry of a sheet: A4 portrait; the body is a grid of kColumns
// half-width columns by kLines lines. A full-width character takes two
// columns (its code-page-932 byte count, as LenAnsi counts it). A figure
// box of width w and height h (the figure file's size line) takes
// w * kColumnsPerFigureUnit columns and h * kLinesPerFigureUnit lines:
// one size-line unit is 3.5 mm in both directions, one column 1.75 mm,
// one line 4.375 mm.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileWalk.h"

namespace ReportLayout {

inline constexpr int kColumns = 96;
inline constexpr int kLines = 56;
inline constexpr double kColumnsPerFigureUnit = 2.0;
inline constexpr double kLinesPerFigureUnit = 0.8;
// Millimetres on the A4 sheet (210 x 297).
inline constexpr double kSheetWidthMm = 210.0;
inline constexpr double kSheetHeightMm = 297.0;
inline constexpr double kLeftMarginMm = 25.0;  // the binding margin
inline constexpr double kTopMarginMm = 22.0;   // the body's first line starts here
inline constexpr double kColumnMm = 1.75;
inline constexpr double kLineMm = 4.375;
inline constexpr double kFigureUnitMm = 3.5;

// ------------------------------------------------------------ read back

// One record of a figure file: kind 'L' line (x1 y1 x2 y2 type width),
// 'Y' arrow (x1 y1 x2 y2 30 20 type), 'K' text (x y size size rotation 1,
// text on the next line), 'A' circle (x y r width), 'P' arc (x1 y1 xc yc
// x2 y2 width). v holds the fields in that order; text only for 'K'.
struct FigureRecord {
  char kind = 'L';
  std::vector<int> v;
  std::string text;  // UTF-8; may hold "$U…$Z" superscripts
};

// A figure file read back. width and height are the size line's units; a
// file that could not be read or has a damaged record says so in fault
// (the records read before the damage are kept).
struct Figure {
  std::string name;  // as the page command or template named it
  std::string caption;
  int width = 0;
  int height = 0;
  std::vector<FigureRecord> records;
  std::string fault;  // empty when the whole file was read
};

// Reads a figure file (code page 932, CR LF).
Figure ReadFigure(const std::filesystem::path& file);

// ------------------------------------------------------------ the sheets

// A text placed on a sheet: col is the 0-based half-width column of its
// first character, line the 0-based line of the body. The text may hold
// "$U…$Z" superscripts (the painter sets them; no "$" reaches the paper;
// the markup takes no column). A line of a page comes in pieces, each at
// its exact column: every run of text between runs of two or more blanks,
// and every value; a piece holds no leading or trailing blank.
struct Text {
  double col = 0;
  double line = 0;
  std::string text;  // UTF-8
  enum class Style { Body, ChapterHeading, SectionHeading, Fault } style = Style::Body;
};

// A straight rule of a table, in body cells (fractions allowed: 3.5 is the
// middle of line 3).
struct Rule {
  double col1 = 0, line1 = 0, col2 = 0, line2 = 0;
};

// A figure placed with its top left corner at (col, line); its size comes
// from the figure's size line (see the geometry above).
struct FigureBox {
  double col = 0;
  double line = 0;
  Figure figure;
};

struct Sheet {
  int number = 0;             // running through the whole report; 0 for the contents sheet
  std::string chapterTitle;   // the running head: the chapter's "$M0" heading, else its title line
  std::string caseName;       // from the stamp line (empty for a case never saved)
  std::string date;           // from the stamp line, "yyyy/mm/dd hh:mm"
  std::vector<Text> texts;
  std::vector<Rule> rules;
  std::vector<FigureBox> figures;
};

struct Report {
  std::vector<Sheet> sheets;          // the contents sheet first, then every chapter in order
  std::vector<std::string> faults;    // each fault also printed in place on its sheet; Japanese
  // What the layout refused to read, each with its cause in Japanese: a
  // file of the print folder that is not the user's, or not the file the
  // report run wrote; two names of a folder that differ only in letter
  // case; a template folder or file that someone other than the installer
  // may change. A report with a refusal is not to be printed or saved:
  // the layout stops at the first chapter it cannot read as it should.
  std::vector<std::string> refusals;
  // Whether one of them is a refusal of the installation's templates or
  // fixed figures (which a new calculation does not mend; the
  // administrator does).
  bool templatesRefused = false;
  // The permission bits (read and write) that every chapter file read
  // has, and their group where all have one group (else -1): the PDF of
  // the report takes no more than the files it was made of.
  mode_t chapterRights = 0666;
  gid_t chapterGroup = static_cast<gid_t>(-1);
  // The same faults by what is missing, each once in the order met (for
  // the test that every page of every chapter has its template):
  std::vector<std::string> missingTemplates;  // template names as the page commands wrote them
  std::vector<std::string> keysWithoutField;  // "VT_202.PFM 05": template name, blank, key
  std::vector<std::string> widenedFields;    // "VT_202.PFM 05": a value wider than its field moved what follows it
  std::vector<std::string> missingFigures;    // figure names found in neither folder
  // The layout was stopped (keepGoing said no): the sheets are those laid
  // out until then, without the contents sheet.
  bool stopped = false;
};

// The largest chapter that is laid out, in page commands ("$0", "$1")
// and in lines. The longest chapters of the tested reports, over every
// shape, pattern, method, option and count of check positions, write 102
// page commands in 1086 lines (the limit-state front wall checked at four
// heights); these bounds stand some twenty times above them. A chapter beyond them (a print folder anyone
// could have written) is refused before it is laid out, with its cause on
// a sheet of its own: laid out, tens of thousands of pages would keep the
// preview and the tool busy for minutes.
inline constexpr std::size_t kMostChapterPages = 2000;
inline constexpr std::size_t kMostChapterLines = 20000;

// The faults of a page template's text (docs/report-templates.md): each
// damaged line and each brace text meant as a field that is none
// ("{0l}"), with its line number and text; empty for a whole template.
// name is the template's name as the faults show it.
std::vector<std::string> TemplateFaults(const std::string& name, std::string_view text);

// ------------------------------------------------------------ the run's files

// A file of the print folder as a report run left it: which file has the
// name (none: there is false), whose it is, its size and when it was last
// written.
struct RunFile {
  std::string name;  // as the run wrote it
  bool there = false;
  dev_t device = 0;
  ino_t inode = 0;
  uid_t owner = 0;
  off_t size = 0;
  timespec written{};
  // The same file, unchanged (a file that is not there is the same as
  // none).
  bool operator==(const RunFile& o) const {
    return there == o.there && (!there || (device == o.device && inode == o.inode && size == o.size &&
                                           written.tv_sec == o.written.tv_sec &&
                                           written.tv_nsec == o.written.tv_nsec));
  }
};

// The report a run wrote: its chapter files in chapter order, of the
// method the run used (a chapter that wrote nothing is in it too, not
// there), and every file it wrote, chapters, figures and page files.
struct RunFiles {
  std::vector<std::string> chapters;
  std::vector<RunFile> files;
};

// The file name in the open folder as one look finds it (a link is
// looked at itself, never followed).
RunFile LookAt(const TextFile::Folder& folder, const std::string& name);

// What is no longer as the run left it in the open print folder: each
// file it wrote that is now another file, written again or removed, and
// each file it did not write that could be taken for its report (a print
// description file "*.pdt", or a name that differs only in letter case
// from one it wrote); one line for each in Japanese, naming the file and,
// where there is one, whose it is. Empty when the report is as written.
std::vector<std::string> ChangesSinceRun(const TextFile::Folder& folder, const RunFiles& run);

// The name of the user uid as a message names it: the login name, or the
// number where the system knows none.
std::string UserName(uid_t uid);

// Lays out the report of the print folder on the templates of
// templateFolder. With run (the files the last report run wrote): exactly
// its chapters in its order, reading from the print folder only the files
// it wrote, each only while it is still the file the run wrote (else a
// refusal); without run (a print folder whose run is not known, as the
// command-line tool reads one): every chapter file of the report's
// chapter list (ReportChapters::kChapters, "PRINT01.PDT" … "PRINT09.PDT")
// in chapter order, of the method the folder's files say (the limit-state
// files of chapters 2 to 6 where the folder holds those), refusing a file
// that is not the user's and a folder that holds chapter files of both
// methods. Either way the
// print folder must be the user's and hold no two names that differ only
// in letter case, and the templates are read only from a folder and files
// that nobody but the installer (the owner of the folder the templates
// folder is in) or the superuser may change (Report::refusals). Each
// finished sheet is handed to onSheet as soon as it is laid out (the
// preview shows the first while later ones are laid out); the contents
// sheet, which needs every page number, is handed last but stands first
// in the result. A chapter that heads no chapter heading of its own
// ("$M0") stands in the contents under its title line. Each chapter is
// read whole (with the files its pages name) and laid out before the next
// is read; a refusal met while reading one (its file, a page file, a
// template or a figure) still lets that chapter be laid out (a refused
// figure's cause stands where the figure would have), and no chapter after
// it is read. keepGoing, when given, is asked before each chapter and
// before each entry of its model (a page with its value lines, a heading,
// a fault line): once it says no, the layout ends there (Report::stopped).
//
// programFolder: the folder templateFolder is in (the program's), held
// open since the program started; the templates folder is then opened
// from it, and its owner is the installer, whatever folder has taken its
// path since (in a folder a group may write, a member may rename the
// program's folder and put hers in its place). Without it, that folder is
// opened by its path once, and the templates folder from it.
Report LayOut(const std::filesystem::path& printFolder, const std::filesystem::path& templateFolder,
              const std::function<void(const Sheet&)>& onSheet = {}, const RunFiles* run = nullptr,
              const TextFile::Folder* programFolder = nullptr, const std::function<bool()>& keepGoing = {});

}  // namespace ReportLayout
