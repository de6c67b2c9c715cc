// The first stage of the report's layout (ReportLayout.h, for the print
// file code alone): the print folder's chapter files, and the page files,
// templates and figure files their pages name, each read and checked
// (whose it is, still the file the run wrote, no other name in another
// letter case, not too large) into plain values for the layout, which
// reads nothing itself.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/FileWalk.h"
#include "printfile/ReportLayout.h"
#include "printfile/ReportModel.h"

namespace ReportLayout {

// The name in upper case, as names are looked up in a folder.
std::string Upper(std::string_view s);
// True when a file name a chapter gives is no name within a folder: one
// with a "/" (a path of folders, absolute or through ".."), or "." or
// "..". The layout reads only names within its folders; such a name is
// said as what it is, never as a missing file.
bool NameLeavesFolder(std::string_view name);

// A fault said once, in the order met (each is also printed in place).
void AddFault(Report& report, const std::string& text);
// Adds item to list unless it is there already.
void AddOnce(std::vector<std::string>& list, const std::string& item);

// ------------------------------------------------------------ templates

// A page template (docs/report-templates.md) as values.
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
  // Per line: a "?|" line, shown only where the page has a value for every
  // field on it.
  std::vector<bool> onlyWithValues;
  std::vector<TemplateFigure> figures;
  std::vector<Rule> rules;
  int lineCount = 0;  // @lines
  std::set<std::string> keys;
  std::vector<std::string> faults;  // every damaged line of the template, or why it could not be read
};

// A template that is nothing but its faults (it could not be read): the
// page's values stand as written, below them.
bool OnlyFaults(const PageTemplate& t);

// ------------------------------------------------------------ files

// A folder read once: its files by their names in upper case.
struct FolderFiles {
  TextFile::Folder folder;
  std::filesystem::path path;
  std::map<std::string, std::string> byUpper;
  // Names that differ only in letter case from a name before them.
  std::vector<std::pair<std::string, std::string>> sameButCase;

  const std::string* Find(std::string_view name) const;
  // The file's text in UTF-8: from code page 932, as it stands (utf8), or
  // either as its bytes tell (either: a fixed figure of the templates
  // folder); a cause in Japanese when it cannot be read. st: the file as
  // it was opened.
  std::optional<std::string> Read(const std::string& name, bool utf8, std::string& cause, struct stat& st,
                                  bool either = false) const;
};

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

  const PageTemplate* Template(const std::string& name) const;
  // The figure and why it was not read whole (empty: it was). The reading
  // reads every figure a page places (Reading::PageFiles); one it did not
  // read is said to be missing.
  const Figure* FindFigure(const std::string& name, std::string& fault) const;
  // The page file of the input check list's own that the page command
  // names; null when there is none.
  const std::string* GeneratedPage(const std::string& name) const;
};

// The reading: the print folder's chapter files and the files their pages
// name, and the templates, each read and checked (whose it is, whether it
// is still the file the run wrote, no other name differing only in letter
// case, not too large) into plain values. What it refuses, and the faults
// of the folders, go into the report.
class Reading {
 public:
  Reading(const std::filesystem::path& printFolder, const std::filesystem::path& templateFolder, const RunFiles* run,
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


}  // namespace ReportLayout
