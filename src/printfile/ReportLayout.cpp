#include "printfile/ReportLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "base/TextChars.h"
#include "base/TextFile.h"
#include "printfile/ReportModel.h"
#include "printfile/ReportReading.h"

namespace ReportLayout {

namespace {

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
  // A page whose template t is missing, named outside the templates'
  // folder (t null) or holds nothing but faults: the faults, then the
  // values as written.
  void UnusableTemplatePage(const Page& page, const PageTemplate* t, Block& b);
  // The page's values in the fields of its template; the keys placed go
  // to placed.
  void FilledTemplatePage(const Page& page, const PageTemplate& t, Block& b, std::set<std::string>& placed);
  // One line of the template at line; a value that pushes what follows it
  // out of its column is said in widened.
  void FillTemplateLine(const Page& page, const std::vector<Segment>& segments, double line,
                        const std::map<std::string, const std::string*>& values, Block& b,
                        std::set<std::string>& placed, std::vector<std::string>& widened);
  // Each value no field of the page took, said as a fault.
  void ValuesWithoutField(const Page& page, const std::set<std::string>& placed, Block& b);
  static Block GeneratedPage(const std::string& text);
  void PlaceFigure(Block& b, double col, double line, const std::string& name, bool centre);

  // Sheets
  void NewSheet();
  // last: nothing more comes; what is pending is placed alone. A page
  // stands with the headings before it (WithPendingHeadings), goes to a
  // new sheet where asked or where it does not fit (StartNextSheet, which
  // carries a table's heading over), and runs on over further sheets where
  // it is taller than what is left of a fresh one (RunOn).
  void Place(const Page& page, bool last = false);
  // The headings and spacers waiting before a page, with the page below
  // them; their entries of the contents go to entries.
  Block WithPendingHeadings(const Block& body, std::vector<ContentsEntry>& entries);
  // A blank spacer with no heading before it.
  void PlaceSpacer(const Block& b, bool newSheet);
  // The next sheet for a page that does not go on this one; continuesTable:
  // the page is a row of the table whose heading stands on this sheet.
  void StartNextSheet(bool continuesTable);
  // A page taller than what is left of the sheet, line by line over as
  // many sheets as it takes.
  void RunOn(const Block& b, std::vector<ContentsEntry>& entries);
  // What of b starts on the lines from to until, moved up to line 0.
  static Block LinesOf(const Block& b, double from, double until);
  // A page that fits, with its entries of the contents; tableHeading: the
  // page (without its headings) is a table's heading.
  void PutWhole(Block b, std::vector<ContentsEntry>& entries, const Block* tableHeading);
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
bool ShiftsWhatFollows(const std::vector<Segment>& segments, std::size_t n,
                              const std::map<std::string, const std::string*>& values) {
  for (std::size_t k = n + 1; k < segments.size(); ++k)
    if (segments[k].field ? values.count(segments[k].text) != 0
                          : segments[k].text.find_first_not_of(' ') != std::string::npos)
      return true;
  return false;
}

// The page's value lines as the chapter wrote them, one under the other
// below what the block holds.
void ValuesAsWritten(const Page& page, Block& b) {
  for (const ValueLine& v : page.values) {
    EmitRuns(v.key + (v.key.size() == 2 ? "  " : " ") + v.value, 0, b.height, Text::Style::Body, b.texts);
    b.height += 1;
  }
}

Block Layout::PageBlock(const Page& page) {
  Block b;
  std::set<std::string> placed;
  bool valuesShown = false;

  if (page.templateName.empty() && page.figureName.empty()) {
    // No template, no figure: a damaged page command or value lines
    // before the first one (said below); the values as written.
    ValuesAsWritten(page, b);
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
      UnusableTemplatePage(page, t, b);
      valuesShown = true;
    } else {
      FilledTemplatePage(page, *t, b, placed);
    }
  }
  if (!valuesShown) ValuesWithoutField(page, placed, b);
  for (const std::string& f : page.faults) FaultLine(b, f);
  return b;
}

void Layout::UnusableTemplatePage(const Page& page, const PageTemplate* t, Block& b) {
  const std::string where = TextFile::ShownName(chapterFile_);
  const std::string shownTemplate = TextFile::ShownName(page.templateName);
  const std::vector<std::string> texts =
      t == nullptr && NameLeavesFolder(page.templateName)
          ? std::vector<std::string>{"テンプレート「" + shownTemplate +
                                     "」はテンプレートのフォルダーの外を指す名前のため、読みません（" + where + "）。"}
      : t == nullptr ? std::vector<std::string>{"テンプレート「" + shownTemplate + "」がありません（" + where + "）。"}
                     : t->faults;
  if (t == nullptr && !NameLeavesFolder(page.templateName)) AddOnce(report_.missingTemplates, page.templateName);
  for (const std::string& text : texts) {
    Fault(text);
    FaultLine(b, text);
  }
  // Nothing the chapter wrote is left off: the values as written.
  ValuesAsWritten(page, b);
  if (!page.figureName.empty()) PlaceFigure(b, 0, b.height, page.figureName, true);
}

namespace {

// The lines of template t left out of a page: a "?|" line without a value
// for each of its fields.
std::vector<double> LeftOutLines(const PageTemplate& t, const std::map<std::string, const std::string*>& values) {
  std::vector<double> leftOut;
  for (std::size_t i = 0; i < t.lines.size(); ++i) {
    if (!t.onlyWithValues[i]) continue;
    for (const Segment& s : t.lines[i])
      if (s.field && values.count(s.text) == 0) {
        leftOut.push_back(static_cast<double>(i));
        break;
      }
  }
  return leftOut;
}

}  // namespace

void Layout::FilledTemplatePage(const Page& page, const PageTemplate& t, Block& b, std::set<std::string>& placed) {
  std::vector<std::string> widened;
  for (const std::string& fault : t.faults) {
    Fault(fault);
    FaultLine(b, fault);
  }
  const double top = b.height;
  std::map<std::string, const std::string*> values;
  for (const ValueLine& v : page.values) values[v.key] = &v.value;
  // A "?|" line without a value for each of its fields is left out: the
  // lines, rules and figures below it move up.
  const std::vector<double> leftOut = LeftOutLines(t, values);
  const auto moved = [&leftOut](double line) {
    return line - static_cast<double>(std::count_if(leftOut.begin(), leftOut.end(), [line](double l) { return l < line; }));
  };
  for (std::size_t i = 0; i < t.lines.size(); ++i) {
    if (std::find(leftOut.begin(), leftOut.end(), static_cast<double>(i)) != leftOut.end()) continue;
    FillTemplateLine(page, t.lines[i], top + moved(static_cast<double>(i)), values, b, placed, widened);
  }
  for (const Rule& r : t.rules) b.rules.push_back(Rule{r.col1, moved(r.line1) + top, r.col2, moved(r.line2) + top});
  b.height = top + std::max<double>(static_cast<double>(t.lines.size() - leftOut.size()), t.lineCount);
  for (const Rule& r : b.rules) b.height = std::max(b.height, std::ceil(std::max(r.line1, r.line2)));
  bool pageFigurePlaced = false;
  for (const TemplateFigure& f : t.figures) {
    std::string name = f.name;
    if (name.empty()) {
      // One template serves pages with a figure and pages without
      // ("VT_803B.PFM"): without one, the place stays empty.
      if (page.figureName.empty()) continue;
      name = page.figureName;
      pageFigurePlaced = true;
    }
    PlaceFigure(b, f.col, top + moved(f.line), name, false);
  }
  // A page's figure that its template does not place stands below it.
  if (!page.figureName.empty() && !pageFigurePlaced) PlaceFigure(b, 0, b.height, page.figureName, true);
  for (const std::string& text : widened) FaultLine(b, text);
}

void Layout::FillTemplateLine(const Page& page, const std::vector<Segment>& segments, double line,
                              const std::map<std::string, const std::string*>& values, Block& b,
                              std::set<std::string>& placed, std::vector<std::string>& widened) {
  double col = 0;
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
    // A value wider than its field is written whole; where it moves what
    // follows it on the line out of its column, the page says so.
    if (Columns(*it->second) > s.width && ShiftsWhatFollows(segments, n, values)) {
      const std::string text = "テンプレート「" + TextFile::ShownName(page.templateName) + "」のキー「" + s.text +
                               "」の値「" + *it->second + "」が欄の幅を超え、同じ行の後の項目がずれています（" +
                               TextFile::ShownName(chapterFile_) + "）。";
      AddOnce(report_.widenedFields, page.templateName + " " + s.text);
      Fault(text);
      widened.push_back(text);
    }
    col += std::max(s.width, Columns(*it->second));
  }
}

void Layout::ValuesWithoutField(const Page& page, const std::set<std::string>& placed, Block& b) {
  const std::string where = TextFile::ShownName(chapterFile_);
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
  const bool newSheet = page.newSheet || pendingNewSheet_;
  pendingNewSheet_ = false;
  std::vector<ContentsEntry> entries;
  Block b = WithPendingHeadings(body, entries);
  if (b.Empty() && entries.empty()) {
    PlaceSpacer(b, newSheet);
    return;
  }
  const bool rowOfTable = tableHeading_.has_value() && !page.tableHeading;
  const bool fits = y_ + b.height <= kLines + 1e-9;
  if (sheet_ && sheetHasContent_ && (newSheet || !fits)) StartNextSheet(rowOfTable && !newSheet);
  if (!sheet_) NewSheet();
  if (y_ + b.height > kLines + 1e-9) RunOn(b, entries);
  else PutWhole(std::move(b), entries, page.tableHeading ? &body : nullptr);
  if (rowOfTable) {
    tableHasRows_ = true;
    headingMark_.reset();
  }
}

Block Layout::WithPendingHeadings(const Block& body, std::vector<ContentsEntry>& entries) {
  Block b;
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
  return b;
}

void Layout::PlaceSpacer(const Block& b, bool newSheet) {
  // A new sheet needs none, and a "$1" spacer only starts one.
  const bool empty = !sheet_ || !sheetHasContent_;
  if (newSheet && !empty) NewSheet();
  else if (y_ + b.height > kLines + 1e-9) return;
  if (!sheet_) NewSheet();
  PutOnSheet(b);
}

void Layout::StartNextSheet(bool continuesTable) {
  // A table's heading left alone at the foot of a sheet goes over with its
  // first row; a table running on repeats its heading.
  if (continuesTable && !tableHasRows_ && headingMark_ && headingMark_->y > 0) {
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
    if (continuesTable) PutOnSheet(*tableHeading_);
  }
}

void Layout::RunOn(const Block& b, std::vector<ContentsEntry>& entries) {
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
  for (;;) {
    const double until = std::min(b.height, offset + room);
    PutOnSheet(LinesOf(b, offset, until));
    offset = until;
    if (offset >= b.height || offset > last) break;
    NewSheet();
    room = kLines;
  }
  for (ContentsEntry& e : entries) contents_.push_back(std::move(e));
}

Block Layout::LinesOf(const Block& b, double from, double until) {
  Block part;
  for (const Text& t : b.texts)
    if (t.line >= from && t.line < until) {
      Text c = t;
      c.line -= from;
      part.texts.push_back(std::move(c));
    }
  for (const Rule& r : b.rules)
    if (std::min(r.line1, r.line2) >= from && std::min(r.line1, r.line2) < until) {
      Rule c = r;
      c.line1 -= from;
      c.line2 -= from;
      part.rules.push_back(c);
    }
  for (const FigureBox& f : b.figures)
    if (f.line >= from && f.line < until) {
      FigureBox c = f;
      c.line -= from;
      part.figures.push_back(std::move(c));
    }
  part.height = until - from;
  return part;
}

void Layout::PutWhole(Block b, std::vector<ContentsEntry>& entries, const Block* tableHeading) {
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
  if (tableHeading) {
    // The heading of a table: repeated on a continued sheet, and moved to
    // the next sheet with the headings placed with it when its first row
    // does not fit below it.
    tableHeading_ = *tableHeading;
    tableHasRows_ = false;
    mark.block = std::move(b);
    headingMark_ = std::move(mark);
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

}  // namespace

// Chapter by chapter, each read whole and then laid out before the next is
// read, so that the first sheets are handed on while later chapters wait.
Report LayOut(const std::filesystem::path& printFolder, const std::filesystem::path& templateFolder,
              const std::function<void(const Sheet&)>& onSheet, const RunFiles* run,
              const TextFile::Folder* programFolder, const std::function<bool()>& keepGoing) {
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

}  // namespace ReportLayout
