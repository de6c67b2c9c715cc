// The print folder and the files a report run writes into it. Every report
// chapter is a print description file ("PRINT01.PDT" ...), every figure a
// figure file (*.PZK); the report viewer lays them out on its page
// templates.
//
// A report run keeps what it writes into the print folder in a Run, which
// it hands to every chapter writer and figure page: OpenOutput,
// OpenChapter and OpenFigureFile open a file of the run through it and
// GetStampLine stamps a chapter with the run's time. A file written
// outside a report run (the counterfort trace of the reinforcement page,
// a single figure file) is opened with the rights it is to have, on its
// own. Either way an OutputFile owns the file; the chapter writers, figure
// procedures and formula symbols write through the OutputFile they are
// handed. The compute-only output of FigureWriter takes no file at all.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "base/Digits.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "printfile/FigurePlaces.h"

class DesignCase;

namespace ReportFiles {

struct FileRights;
class Run;

// An output file of the print folder, owned: its lines go through this
// object to the file. Moving hands the file on; destruction closes it
// quietly. Call Close to learn of a failed write. An object made by the
// default constructor holds no file, and writing to it throws; the
// compute-only output (ComputeOnly) holds none either, and the figure
// writers that see it write nothing.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(OutputFile&& other) noexcept = default;
  OutputFile& operator=(OutputFile&& other) noexcept = default;
  // Finishes the figure (FinishFigure) and goes, the file quietly closed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // True while the object holds an open file.
  bool IsOpen() const { return writer_ != nullptr; }
  // True for the compute-only output.
  bool ComputeOnly() const { return computeOnly_; }
  // The file name (without folders), for messages: "出力ファイル" for an
  // object that never held a file. Kept after Close.
  const std::string& Name() const { return name_; }
  // The writer of the open file; throws TextFile::Error when the object
  // holds no open file.
  TextFile::Writer& Writer() {
    if (writer_ == nullptr) ThrowNotOpen();
    return *writer_;
  }
  // Finishes the figure (FinishFigure), then closes the file; throws
  // TextFile::Error when a write failed. Nothing when the object holds no
  // file.
  void Close();

  // The compute-only output: figure procedures handed it compute their
  // scales and points and write no record. Stateless, shared by all.
  static OutputFile& ComputeOnlyOutput();

  // The places texts, dimension lines and strokes took on the figure of
  // the file, which later labels keep clear of: every writer that draws
  // into one figure file shares them (FigureWriter::TextClears).
  using FigurePlace = ::FigurePlace;
  ::FigurePlaces& FigurePlaces() { return figurePlaces_; }
  // What finishes the figure of the file once nothing more is drawn into
  // it (FigureWriter cuts every line at the letters of the texts written
  // after it): called once, by Close or on destruction, while the file's
  // text is still in memory.
  using FigureFinish = void (*)(OutputFile&);
  void FinishFigureWith(FigureFinish finish) { finish_ = finish; }
  void FinishFigure();

 private:
  friend OutputFile OpenOutput(std::string_view fileName, const FileRights& rights);
  friend OutputFile OpenOutput(Run& run, std::string_view fileName);

  [[noreturn]] void ThrowNotOpen() const;

  std::unique_ptr<TextFile::Writer> writer_;
  std::string name_ = "出力ファイル";
  bool computeOnly_ = false;
  ::FigurePlaces figurePlaces_;
  FigureFinish finish_ = nullptr;
};

// The most permission bits a file of the print folder is made with, and
// its group; the process's mask narrows the bits further. A value kept
// beside the case (ReportRun::State::rights) and handed to whatever writes
// the case's files: the report run (Run) and the force stage of the
// reinforcement page (OpenOutput).
struct FileRights {
  mode_t bits = 0644;
  // The group a file takes (-1: the process's).
  gid_t group = static_cast<gid_t>(-1);
};
// The rights of the files written for a case: the read and write bits of
// the case's file (caseRights, the bits of the data file the case was read
// from or saved to; 0666 for a case without one), never more than 0644. A
// report of a case its engineer keeps to herself (0600) is hers alone,
// and no report is written for the group or others to change. A file
// takes the group of the case's file too (caseGroup, when known: not -1),
// or, where the user cannot give it that group, no rights of a group: a
// case kept to one group of hers (0640) is not read by another through
// its report.
FileRights RightsOfCaseFile(mode_t caseRights, gid_t caseGroup = static_cast<gid_t>(-1));

// Opens the print folder's file fileName for output under a free number:
// a new file that replaces whatever has that name (a file or a symbolic
// link) and then any file whose name differs only in letter case (the
// rule in full at OpenOutput in ReportFiles.cpp). The print folder is
// opened for this file alone, as Session::OpenPrintFolder opens it
// (created when it is missing), and the file is made with rights: the
// form for a file written outside a report run.
OutputFile OpenOutput(std::string_view fileName, const FileRights& rights = {});

// One report run's files in the print folder: the folder the run opened,
// the names it made, the time its chapters are stamped with and the rights
// its files are made with. The report run makes one for the whole run and
// hands it to every writer that opens a file or stamps a chapter; it ends
// with the run.
//
// The print folder is opened once, by the first file the run clears or
// makes (or by OpenFolder), and every file of the run is removed, made and
// written relative to that open folder: a folder renamed, or put in its
// place, meanwhile (while the run waits in the hanging-bar dialog)
// receives nothing. The letter-case rule stays OpenOutput's: a file made
// replaces the files whose names differ from it only in letter case. In a
// run those files go when the Run ends (however the run ends), all at
// once, instead of after each file (a run writes dozens of files, and
// reading the folder for each of them took a third of the run); once the
// run has cleared the print folder (ClearPrintFiles), from the names that
// the clearing read there and the names made since, without reading the
// folder again, otherwise from one reading of the folder at the end. The
// folder ends as it would have: for each name in any letter case the file
// made last stays and the others go, and nothing in a run reads the print
// folder once it has begun writing files into it. Every file of the run
// is made with the rights the run was given.
class Run {
 public:
  // A run into the print folder folder, as the calculate command took it
  // from the session (Session::ChosenPrintFolder) before the run: the run
  // keeps that value, and nothing the session chooses meanwhile moves it.
  explicit Run(Session::PrintFolderChoice folder, const FileRights& rights = {});
  // A run into the session's print folder as it is now (a chapter or
  // figure written on its own).
  explicit Run(const FileRights& rights = {});
  // The letter-case cleanup of the files the run made.
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // The print folder opened for the run now (created when it is missing),
  // so that a run that cannot have its folder says so before anything
  // else; throws TextFile::Error as OpenOutput does when it cannot be had.
  // Nothing once it is open.
  void OpenFolder();

  // At the end of the run: throws TextFile::Error (FolderReplaced(),
  // naming the print folder) when the print folder's path no longer leads
  // to the folder the run wrote into (it was renamed, or another folder or
  // a link put in its place, while the run wrote): the report is not where
  // the viewer will look. Nothing in a run that opened no folder.
  void ConfirmFolder() const;

  // The print folder the run opened: not open before its first file.
  const TextFile::Folder& Folder() const { return folder_; }
  // The print folder of the run: the one it was given, or, once opened,
  // the user's print folder where "print" beside the program gave way to
  // it (Session::OpenPrintFolder).
  const Session::PrintFolderChoice& PrintFolder() const { return place_; }

  // The names of the files the run has made so far (OpenOutput), each
  // once, as made last in any letter case: its chapters, its figures and
  // its trace.
  std::vector<std::string> Made() const;

  // The chapters of a run are written side by side, each as one piece of
  // the run: while a Piece lives on a thread, the files that thread makes
  // in the run count as that piece's.
  class Piece {
   public:
    Piece(const Run& run, std::size_t piece);
    ~Piece();
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

   private:
    const Run* outerRun_;
    std::size_t outerPiece_;
  };
  // Removes the files that the pieces after piece made, as if they had
  // never been written (a run that stops at a chapter leaves nothing of the
  // chapters after it); quietly, a file that cannot be removed stays. They
  // are no longer among Made().
  void RemoveMadeAfter(std::size_t piece);

 private:
  friend OutputFile OpenOutput(Run& run, std::string_view fileName);
  friend void ClearPrintFiles(Run& run);
  friend std::string GetStampLine(Run& run, const DesignCase& bi);

  // The print folder of the run, opened on first use.
  const TextFile::Folder& OpenedFolder();

  Session::PrintFolderChoice place_;
  TextFile::Folder folder_;
  // The names made in the folder, each under its upper-cased form: for
  // each name in any letter case, the one made last.
  std::map<std::string, std::string> made_;
  // Once the run has cleared the print folder, the names that the
  // clearing found there and left, and every name made since: the end of
  // the run removes the files of another letter case from these, without
  // reading the folder a second time; a file whose name is none of these
  // is made without first removing what had its name.
  std::optional<std::set<std::string>> names_;
  // The time every chapter of the run is stamped with: the time of its
  // first stamp line (a run that waits for the engineer, as the
  // hanging-bar dialog does, would otherwise give its chapters two times).
  std::optional<Platform::LocalTime> stamped_;
  FileRights rights_;
  // The piece that made each name of made_, under its upper-cased form
  // (none for a file made outside a piece).
  std::map<std::string, std::size_t> madeBy_;
  // Chapters of a run are written side by side: the names made and the
  // stamp time are taken under this lock.
  std::mutex mutex_;
};

// Opens the file fileName of the run's print folder as OpenOutput above
// does, in the folder the run opened (opening it first when it is not yet
// open) and with the run's rights; the files of another letter case go
// when the run ends.
OutputFile OpenOutput(Run& run, std::string_view fileName);

// Opens a figure file of the run (OpenOutput) and writes its caption line
// and its size line: width "00" and height " 00", in units of 100 figure
// units.
OutputFile OpenFigureFile(Run& run, std::string_view fileName, std::string_view caption, std::int16_t width,
                          std::int16_t height);
// The same figure file outside a report run, made on its own with the
// rights of any new file (OpenOutput(fileName)).
OutputFile OpenFigureFile(std::string_view fileName, std::string_view caption, std::int16_t width,
                          std::int16_t height);

// Writes one line to an open file; throws TextFile::Error when file holds
// no open file.
inline void WriteLine(OutputFile& file, std::string_view text) { file.Writer().Line(text); }
// Writes one line to an open file: the text build(std::string& out)
// appends to out. The text is built straight into the writer's text,
// without a string of its own (TextFile::Writer::LineFrom); a build that
// throws leaves nothing of its line.
template <typename Build>
void WriteLineFrom(OutputFile& file, Build&& build) {
  file.Writer().LineFrom(std::forward<Build>(build));
}
// Throws CalcError naming file.
[[noreturn]] void ThrowNotFinite(const OutputFile& file);
// Throws CalcError naming file when any value is NaN or infinite: a
// number that is not finite is never written. Inline, as every record and
// value line asks before it writes; the values are tested each on its own
// and the answers joined, without a branch for each value and without one
// test waiting for another.
inline void RequireFinite(const OutputFile& file, std::initializer_list<double> values) {
  bool finite = true;
  for (const double v : values) finite &= std::isfinite(v);
  if (!finite) ThrowNotFinite(file);
}

// A whole-number field of a figure record: the value formatted with mask,
// a run of zeros ("0000", "000", "00", "0"), as mask formatting does it
// (rounded half away from zero on its 15-digit decimal form, a number
// wider than the mask written whole), except that a negative value that
// rounds to zero is written without a minus sign ("0000", not "-0000").
std::string FigureField(double value, std::string_view mask);
// The same field appended to out.
void AppendFigureField(std::string& out, double value, std::string_view mask);

// The field of a mask of `places` zeros (1 to 16) written at `at` without
// the general formatter: the number of characters written, or 0 when the
// value must go to the formatter (it lies within 1e-6 of a half, its
// magnitude reaches a million, or it is not a number). It writes at most
// 1 + max(places, 7) characters, a minus sign and then the digits, and
// there must be room for that many.
//
// The field is the same as the formatter's. It rounds the 15-digit
// decimal form of the value; away from a half, rounding the binary value
// gives the same whole number, so the formatter is needed only near a
// half. Below a million the whole part fits a long long, and a magnitude
// farther than 1e-6 from a half rounds to its sum with a half truncated
// (the sum is off by far less than that distance). A magnitude exactly on
// a half has at most seven digits before the point and one after it,
// which its 15-digit form holds exactly: it rounds away from zero, to the
// whole part plus one.
[[gnu::always_inline]] inline std::size_t ShortFigureField(char* at, double value, std::size_t places) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < 1e6)) return 0;
  const auto whole = static_cast<long long>(magnitude);
  const double fraction = magnitude - static_cast<double>(whole);
  long long rounded;
  if (fraction == 0.5)
    rounded = whole + 1;
  else if (std::fabs(fraction - 0.5) > 1e-6)
    rounded = static_cast<long long>(magnitude + 0.5);
  else
    return 0;
  const auto n = static_cast<std::uint64_t>(rounded);  // a million at most
  char* p = at;
  // A negative value that rounds to zero is zero.
  if (value < 0 && n != 0) *p++ = '-';
  // The mask's places, or more when the number has more digits (seven at
  // most); the places before the digits take zeros.
  return static_cast<std::size_t>(Digits::PutDigits(p, n, places) - at);
}

// Deletes every "*.pdt" file of the print folder (any letter case; a link
// of such a name goes itself); figure files, templates and other files
// stay. A file "dummy.pdt" is made first and goes with them, so a print
// folder that takes no new file fails here. Throws TextFile::Error when
// the folder cannot be opened, made or read, or a file not made or
// deleted. The folder is read once. In a report run: the folder the run
// opened (opened now when it is not yet open), the dummy file made with
// the run's rights, and the names of the files the folder keeps handed to
// the run's letter-case cleanup.
void ClearPrintFiles(Run& run);
// The same outside a report run: the print folder opened as OpenOutput
// opens it (created when it is missing), the dummy file made with rights.
void ClearPrintFiles(const FileRights& rights = {});
// The second line of every print description file: "  yy  mm  dd  hh  mm  ss"
// padded with blanks to 32 characters, followed by the data title of the
// case. Every stamp line of a run carries the time of the run's first.
std::string GetStampLine(Run& run, const DesignCase& bi);
// The same stamp line with the time of now.
std::string GetStampLine(const DesignCase& bi);
// The name of the case's data file without folders, cut at its first
// ".VT2" in any letter case, or failing that its first ".ZAV", as the
// report prints it (ReportTitleOf).
std::string GetDataTitle(const DesignCase& bi);
// The same name of any path for the window caption: each control character
// in it replaced by "?" (TextFile::ShownName).
std::string DataTitleOf(std::string_view pathName);
// The same name of any path as the report files print it, in their code
// page: each character that the code page cannot hold (one that would not
// come back the same from it), each control character (a line feed never
// breaks a line of a report file) and each byte that is no UTF-8 printed
// as its code between two "/", "/U+20BB7/" or "/x8F/". No file name holds
// a "/", so such a code is never a part of a name: names that differ in
// such characters never print alike (nor as a name of "?" does).
std::string ReportTitleOf(std::string_view pathName);

// Opens the print description file FileName of a report chapter of the
// case in the run and writes its head: Title, the run's stamp line, "$M0 "
// followed by Heading, and "$1  1行.pfm".
OutputFile OpenChapter(Run& run, const DesignCase& bi, std::string_view FileName, std::string_view Title,
                       std::string_view Heading);

// The lines of a print description file: a key text, then the line's
// value. A line with a number checks it first, so a number that is not
// finite throws CalcError naming the file and writes nothing.

// The key text of a value line: Format(Key, Mask), the mask "000 ",
// "00  " or any other.
std::string KeyText(int Key, std::string_view Mask);
// The three-digit key text of a value line: Format(Key, "000 ").
std::string Key3(int Key);
// The two-digit key text of a value line: Format(Key, "00  ").
std::string Key2(int Key);
// FormatFixed(Value, Mask) and FormatNumber(Value, Mask) for a number that
// goes into the open file Out: a value that is not finite throws
// CalcError naming the file.
std::string FixedText(const OutputFile& Out, double Value, std::string_view Mask);
std::string PlainText(const OutputFile& Out, double Value, std::string_view Mask);
// Key "00  " followed by FormatFixed(Value, Mask), checked as FixedText.
void PrintValueLine(OutputFile& Out, std::int16_t Key, std::string_view Mask, double Value);
// Key (a key text such as "002 " or "60  ") followed by
// FormatFixed(Value, Mask), checked as FixedText.
void PrintFixedLine(OutputFile& Out, std::string_view Key, std::string_view Mask, double Value);
// Key "00  " followed by FormatNumber(Value, Mask), checked as PlainText.
void PrintPlainLine(OutputFile& Out, int Key, std::string_view Mask, double Value);
// Key "000 " followed by Text.
void PrintTextLine(OutputFile& Out, std::int16_t Key, std::string_view Text);
// A judgement line: Key "00  ", four blanks and the judgement as stored
// ("OK", "OUT" or three blanks).
void PrintJudgeLine(OutputFile& Out, int Key, std::string_view Judge);

}  // namespace ReportFiles
