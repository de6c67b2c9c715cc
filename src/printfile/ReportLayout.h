// The report on paper: what the chapters wrote into the print folder, read
// back as plain values, and laid out on A4 sheets through the page
// templates installed with the program (docs/report-templates.md). No Qt:
// the GUI library paints the sheets onto a QPdfWriter, a QPrinter or the
// preview, and so does the command-line tool that writes the PDF.
//
// Geometry of a sheet: A4 portrait; the body is a grid of kColumns
// half-width columns by kLines lines. A full-width character takes two
// columns (its code-page-932 byte count, as LenAnsi counts it). A figure
// box of width w and height h (the figure file's size line) takes
// w * kColumnsPerFigureUnit columns and h * kLinesPerFigureUnit lines:
// one size-line unit is 3.5 mm in both directions, one column 1.75 mm,
// one line 4.375 mm.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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
  // The same faults by what is missing, each once in the order met (for
  // the test that every page of every chapter has its template):
  std::vector<std::string> missingTemplates;  // template names as the page commands wrote them
  std::vector<std::string> keysWithoutField;  // "VT_202.PFM 05": template name, blank, key
  std::vector<std::string> widenedFields;    // "VT_202.PFM 05": a value wider than its field moved what follows it
  std::vector<std::string> missingFigures;    // figure names found in neither folder
};

// Lays out every chapter of the print folder ("PRINT01.PDT" … in chapter
// order, the limit-state files where the report run wrote them) on the
// templates of templateFolder. Each finished sheet is handed to onSheet as
// soon as it is laid out (the preview shows the first while later ones are
// laid out); the contents sheet, which needs every page number, is handed
// last but stands first in the result.
Report LayOut(const std::filesystem::path& printFolder, const std::filesystem::path& templateFolder,
              const std::function<void(const Sheet&)>& onSheet = {});

}  // namespace ReportLayout
